// The help pages, the confirmations, the in-game menu, the messages and the text page.
#include "cards/cardstate.h"
#include "cards/ingame.h"
#include "cards/leveltables.h"
#include "platform/platform.h"
#include "popups/popupframes.h"
#include "screens/map.h"
#include "shell/fade.h"
#include "shell/fonts.h"
#include "shell/images.h"
#include "shell/interface.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/texts.h"

namespace {

// Pages 1 and 2 have drawings of their own; the ten items, three to a page, fill 3 to 6. The page
// arithmetic in drawitempage rests on this.
constexpr int HELPPAGES = 6;
constexpr int HELP = 24, ITEMTEXTS = 28;  // menu sections

float f(int v) { return static_cast<float>(v); }

// Guards the tables indexed by profile, since curplayer can lie outside 1..PLAYERS.
bool realplayer(int p) { return p >= 1 && p <= PLAYERS; }

// Escape held: these popups act in every frame of it.
bool escapeheld() { return keyesc == 1; }

struct Line {
    int k;   // text k of the section
    int dy;  // below the centre
    int font;
};

// Lines centred on the popup's centre line.
template <int N>
void drawcentred(int section, const Line (&lines)[N], int cy) {
    for (const Line& l : lines) drawtext(menuline(section, l.k), f(centerx), f(cy + l.dy), 3, l.font);
}

// Only sets the direction, so the rest of the calling popup still runs in this frame.
void close() { popupdir = 2; }

constexpr int NOSOUND = 17, NOTSAVED = 18;  // menu sections of the messages

// A message: its title and first line from the section, a second line, and the button
// that closes it (Escape does the same).
void drawmessage(int section, const std::string& second, int ok) {
    int cx = centerx, cy = centery;
    drawpopupframe_small(cx, cy, menuline(section, 1));
    drawtext(menuline(section, 2), f(cx), f(cy - 40), 3, 7);
    drawtext(second, f(cx), f(cy), 3, 7);
    // The button call stands left of the ||, because with Escape first a held key would skip the
    // call and the button with it.
    if (button(f(cx), f(cy + 160), 3, 2, menuline(section, ok)) == BUTTON_CLICKED || escapeheld()) close();
}

// ---- help

struct Picture {
    // The address of the image variable, so drawing uses the image it holds at that moment.
    const TImage* image;
    int dx, dy;
};

// The little table of page 1 at scale 0.6: four columns of three backs and an open card,
// the stock and the stable card.
void drawhelptable(int cx, int cy) {
    static const int columnx[4] = {-300, -220, -140, -60};
    static const int openface[4] = {11, 2, 8, 4};  // a queen, a three, a nine and a five
    SetScale(0.6f, 0.6f);
    for (int c = 0; c < 4; ++c) {
        // The backs lie 6 apart at -135, -129 and -123; the open card at -117 is the next step
        // and, drawn last, lies on top.
        for (int d = 0; d < 3; ++d) drawimagechecked(cardbackimg[1], f(cx + columnx[c]), f(cy - 135 + 6 * d));
        drawimagechecked(cardfaceimg[openface[c]], f(cx + columnx[c]), f(cy - 117));
    }
    for (int d = 0; d < 4; ++d) drawimagechecked(cardbackimg[1], f(cx + 100 + 2 * d), f(cy - 125));
    drawimagechecked(cardfaceimg[3], f(cx + 180), f(cy - 125));
    // The scale stays in force for later draws, so it goes back to 1 before the lines picture,
    // which is drawn at full size.
    SetScale(1, 1);
    drawimagechecked(helplinesimg, f(cx + 10), f(cy - 125));
}

void drawhelppage1(int cx, int cy) {
    // The first number names a text of the section, not a place in this array, so the numbering
    // may skip: 10 is not drawn here.
    static const Line lines[] = {{1, -300, 4}, {2, -260, 7}, {3, -240, 7}, {4, -210, 7}, {5, -190, 7},
                                 {6, -170, 7}, {7, -10, 7},  {8, 10, 7},   {9, 30, 7},   {11, 60, 4}};
    drawcentred(HELP, lines, cy);
    drawhelptable(cx, cy);
    static const int rulesy[6] = {100, 125, 145, 170, 195, 215};
    // Texts 12 to 17, starting at cx - 200 to stay right of the star and sign pictures, whose last
    // column is at cx - 235.
    for (int i = 0; i < 6; ++i) drawtext(menuline(HELP, 12 + i), f(cx - 200), f(cy + rulesy[i]), 1, 7);
    const Picture stars[] = {{&mapstarimg[2], -345, 180}, {&mapstarimg[4], -290, 120}, {&mapstarimg[3], -235, 180}};
    for (const Picture& p : stars) drawimagechecked(*p.image, f(cx + p.dx), f(cy + p.dy));
    // Each sign shares its column with a star and lies 40 below it, as with 180 and 220 at -345.
    // Move them in pairs.
    const Picture signs[] = {{&failsignimg, -345, 220}, {&strikesignimg, -290, 160}, {&solvedsignimg, -235, 220}};
    SetScale(0.2f, 0.2f);
    for (const Picture& p : signs) drawimagechecked(*p.image, f(cx + p.dx), f(cy + p.dy));
    SetScale(1, 1);
}

// A locked pile of page 2: four locks, three backs and the card that reveals them.
void drawlockedpile(int cx, int y, int group) {
    // The group picks both the lock and the revealing card, so the two match. Four locks stand
    // against four cards, at the same steps of 6.
    for (int d = 0; d < 4; ++d) drawimagechecked(lockimg[group], f(cx - 300), f(y + 6 * d));
    for (int d = 0; d < 3; ++d) drawimagechecked(cardbackimg[1], f(cx - 200), f(y + 6 * d));
    drawimagechecked(revealcardimg[group], f(cx - 200), f(y + 18));
}

void drawhelppage2(int cx, int cy) {
    static const Line titles[] = {{18, -300, 4}, {19, -260, 7}};
    drawcentred(HELP, titles, cy);
    static const Line left[] = {{20, -200, 7}, {21, -180, 7}, {22, -80, 7}, {23, -60, 7}};
    for (const Line& l : left) drawtext(menuline(HELP, l.k), f(cx - 110), f(cy + l.dy), 1, l.font);
    drawtext(menuline(ITEMTEXTS, 1), f(cx), f(cy + 20), 3, 4);
    // Texts 2 to 4 of the item section belong to this page; the items' own texts begin at 5.
    for (int i = 0; i < 3; ++i) drawtext(menuline(ITEMTEXTS, 2 + i), f(cx - 10), f(cy + 90 + 20 * i), 1, 7);
    SetScale(0.6f, 0.6f);
    drawlockedpile(cx, cy - 230, 1);
    drawlockedpile(cx, cy - 110, 2);
    struct Plant {
        int row, k, dx, dy;
    };
    static const Plant plants[] = {{1, 3, -350, 80},  {1, 5, -310, 60},  {1, 8, -270, 80},
                                   {2, 3, -160, 180}, {2, 5, -110, 160}, {2, 8, -60, 180}};
    for (const Plant& p : plants) drawimagechecked(plantimg(p.row, p.k), f(cx + p.dx), f(cy + p.dy));
    SetScale(1, 1);
}

// Items count from 1, so entry 0 is a null filler. drawhelpitem dereferences its entry unchecked
// and relies on drawitempage to pass only 1..10.
const TImage* const itempictures[11] = {nullptr,      &fishslapimg,    &killerimg,      &turnallupimg,
                                        &blasterimg,  &maxbonusimg,    &newstableimg,   &jokerimg,
                                        &randomextraimg, &doublesunsimg, &suddenstrikeimg};

// Item k with its four lines and the level that earns it.
void drawhelpitem(int k, int x0, int y0) {
    drawimagechecked(*itempictures[k], f(x0), f(y0));
    static const int linedy[4] = {10, 40, 60, 80};
    // Four texts per item, after the four that page 2 uses: item 1 has 5 to 8, item 10 has 41 to
    // 44.
    for (int i = 0; i < 4; ++i) drawtext(menuline(ITEMTEXTS, 4 * k + 1 + i), f(x0 + 120), f(y0 + linedy[i]), 1, 7);
    // The level table runs one ahead of the item numbers: item 1 reads itemlevel[2].
    drawtext(menuline(HELP, 28) + " " + FormatInt(itemlevel[k + 1]), f(x0 + 120), f(y0 + 110), 1, 7);
}

// The finishing button, shown as it appears in the game.
void drawfinishhint(int cx, int cy) {
    drawtext(gameline(6, 1), f(cx), f(cy - 20), 3, 4);
    drawtextwrapped(gameline(6, 2), f(cx), f(cy + 90), 600, 30, 3, 7);
    // Field, button and caption are laid over one another at nearly the same point, so their order
    // decides what stays visible.
    drawimagechecked(fieldimg, f(cx), f(cy + 60));
    drawimagechecked(buttonimg[3], f(cx), f(cy + 60));
    drawtext(gameline(6, 3), f(cx), f(cy + 51), 3, 1);
}

void drawitempage(int page, int cx, int cy) {
    drawtext(menuline(HELP, 24), f(cx), f(cy - 300), 3, 4);
    for (int r = 1; r <= 3; ++r) {
        // Page 3 gives items 1 to 3 and page 5 gives 7 to 9. Page 6 gives 10 to 12, of which the
        // test below drops 11 and 12; that leaves the lower part of the page free for the
        // finishing hint.
        int k = r + 3 * (page - 3);
        if (k >= 1 && k <= 10) drawhelpitem(k, cx - 268, cy + 150 * r - 391);
    }
    if (page == HELPPAGES) drawfinishhint(cx, cy);
}

void drawhelpbuttons(int cx, int cy) {
    float y = f(cy + 273);
    // Held Escape passes all three tests in this function: the page goes down one, up one again,
    // and the popup closes. The two steps cancel out, so taking Escape from just one of them would
    // leave the page changed.
    if (button(f(cx - 200), y, 3, helppage == 1 ? -1 : 2, menuline(HELP, 26)) == BUTTON_CLICKED || escapeheld())
        helppage -= 1;
    if (button(f(cx + 200), y, 3, helppage == HELPPAGES ? -1 : 2, menuline(HELP, 25)) == BUTTON_CLICKED ||
        escapeheld())
        helppage += 1;
    if (button(f(cx), y, 3, 2, menuline(HELP, 27)) == BUTTON_CLICKED || escapeheld()) close();
}

}  // namespace

void popup_quitconfirm() {
    int cx = centerx, cy = centery;
    drawpopupframe_small(cx, cy, menuline(1, 1));
    drawtext(menuline(1, 2), f(cx), f(cy - 40), 3, 7);
    // Progress is kept only while the last saves went through; otherwise this tells why not.
    std::string unsaved = unsavedline();
    // Cleared only in frames where the reason is really shown to the player.
    if (!unsaved.empty()) unsavednews = 0;
    drawtext(unsaved.empty() ? menuline(1, 3) : unsaved, f(cx), f(cy), 3, 7);
    if (button(f(cx - 82), f(cy + 160), 3, 2, menuline(1, 4)) == BUTTON_CLICKED || escapeheld()) close();
    if (button(f(cx + 82), f(cy + 160), 4, 2, menuline(1, 5)) == BUTTON_CLICKED) {
        // The profile is saved before the screen changes to quitting; a negative curplayer means
        // there is none to save.
        if (curplayer >= 0) saveplayer(curplayer);
        stopmusic();
        goscreen(SCREEN_QUIT, 0);
    }
}

void popup_info440() { drawmessage(NOSOUND, menuline(NOSOUND, 3), 4); }

// The reason is asked for anew each frame, so the text follows a change while the popup is open.
void popup_notsaved() { drawmessage(NOTSAVED, unsavedline(), 8); }

std::string unsavedline() {
    int reason = unsavedreason();
    // The text number is the reason plus 2, so the section's texts must keep the order of the
    // FILE_ reasons. A reason outside the range gives "", which popup_quitconfirm takes as
    // everything being saved.
    return reason >= FILE_NOSPACE && reason <= FILE_FAILED ? menuline(NOTSAVED, 2 + reason) : "";
}

void popup_resumegame() {
    int cx = centerx, cy = centery;
    drawpopupframe_small(cx, cy, menuline(2, 1));
    static const Line lines[] = {{2, -32, 7}, {3, 8, 7}};
    drawcentred(2, lines, cy);
    // Setting popupid swaps one popup for the other without closing; the rest of this function
    // still runs in this frame.
    if (button(f(cx - 82), f(cy + 160), 3, 2, menuline(2, 6)) == BUTTON_CLICKED) popupid = POPUP_NEWGAME;
    // Without a real profile the click does nothing, as playerlevel and resumeflag are indexed by
    // it below.
    if (button(f(cx + 82), f(cy + 160), 3, 2, menuline(2, 4)) == BUTTON_CLICKED && realplayer(curplayer)) {
        newgamestarted = 1;
        selectedlevel = playerlevel[curplayer];
        close();
        PrintLine("resume game: " + FormatInt(resumeflag[curplayer]));
        goscreen(resumeflag[curplayer] == 1 ? 12 : 13, 0);
    }
    if (button(f(cx), f(cy + 98), 3, 2, menuline(2, 5)) == BUTTON_CLICKED || escapeheld()) close();
}

void popup_newgameconfirm() {
    int cx = centerx, cy = centery;
    drawpopupframe_small(cx, cy, menuline(3, 1));
    static const Line lines[] = {{2, -40, 7}, {3, 0, 7}};
    drawcentred(3, lines, cy);
    if (button(f(cx - 82), f(cy + 160), 3, 2, menuline(3, 4)) == BUTTON_CLICKED && realplayer(curplayer)) {
        newgamestarted = 1;
        // The profile is reset before golevel enters level 1.
        newgame(curplayer);
        // The new game starts at the first level, whatever was chosen before.
        selectedlevel = 1;
        golevel(1);
    }
    // The way back leads to the resume popup rather than closing, and Escape is not handled here.
    if (button(f(cx + 82), f(cy + 160), 4, 2, menuline(3, 5)) == BUTTON_CLICKED) popupid = POPUP_RESUME;
}

void popup_gamemenu() {
    int cx = centerx, cy = centery;
    drawpopupframe_small(cx, cy - 50, menuline(13, 1));
    drawtext(menuline(13, 2), f(cx), f(cy - 170), 3, 7);
    if (button(f(cx), f(cy - 100), 3, 2, menuline(13, 7)) == BUTTON_CLICKED) {
        // Help opens at its first page from here, wherever it was last left.
        helppage = 1;
        popupid = POPUP_HELP;
    }
    if (button(f(cx - 82), f(cy - 40), 3, 2, menuline(13, 6)) == BUTTON_CLICKED) popupid = POPUP_OPTIONS;
    if (button(f(cx + 82), f(cy - 40), 3, 2, menuline(13, 5)) == BUTTON_CLICKED) popupid = POPUP_CARDBACK;
    if (button(f(cx - 82), f(cy + 20), 3, 2, menuline(13, 3)) == BUTTON_CLICKED) {
        close();
        // Both ways out of the game save the profile before they change the screen.
        saveplayer(curplayer);
        goscreen(SCREEN_MAP, 0);
    }
    if (button(f(cx + 82), f(cy + 20), 3, 2, menuline(13, 9)) == BUTTON_CLICKED) popupid = POPUP_RESTART;
    if (button(f(cx - 82), f(cy + 100), 4, 2, menuline(13, 4)) == BUTTON_CLICKED) {
        close();
        saveplayer(curplayer);
        goscreen(SCREEN_MENU, 0);
    }
    bool resume = button(f(cx + 82), f(cy + 100), 3, 2, menuline(13, 8)) == BUTTON_CLICKED;
    // Unlike the popups that use escapeheld, this one also wants esccooldown at exactly 30, so
    // holding the key does not close the menu in every frame.
    if (resume || (keyesc == 1 && esccooldown == 30)) {
        close();
        paused = -1;
    }
}

void popup_restartconfirm() {
    int cx = centerx, cy = centery;
    drawpopupframe_small(cx, cy - 50, menuline(15, 1));
    static const Line lines[] = {{2, -90, 7}, {3, -50, 7}};
    drawcentred(15, lines, cy);
    // Escape goes one step back to the game menu here, instead of closing.
    if (button(f(cx - 82), f(cy + 110), 3, 2, menuline(15, 5)) == BUTTON_CLICKED || escapeheld())
        popupid = POPUP_GAMEMENU;
    if (button(f(cx + 82), f(cy + 110), 4, 2, menuline(15, 4)) == BUTTON_CLICKED) {
        // Reset first and write no resume mark: the abandoned deal must not come back.
        resetlevel();
        // This calls saveprofile, where the game menu's exits call saveplayer; the two are not
        // interchangeable here.
        saveprofile(curplayer);
        goscreen(SCREEN_GAME, 0);
    }
}

void popup_textpage() {
    int cx = centerx, cy = centery;
    drawpopupframe_medium(cx, cy, menuline(23, 1));
    static const Line lines[] = {{2, -160, 2}, {3, -130, 2}, {4, -90, 2}, {5, -60, 7},  {6, -20, 2},
                                 {7, 10, 7},   {9, 50, 2},   {10, 80, 7}, {11, 120, 2}, {12, 150, 7}};
    drawcentred(23, lines, cy);
    if (button(f(cx), f(cy + 220), 3, 2, menuline(23, 13)) == BUTTON_CLICKED || escapeheld()) close();
}

void showhelp() {
    int cx = centerx, cy = centery;
    // Brings a page outside 1..6 back to the first before anything is drawn from it.
    if (helppage < 1 || helppage > HELPPAGES) helppage = 1;
    // The medium frame is stretched to make room for the help pages. The scale is reset at once,
    // as the page texts are drawn before the pages set scales of their own.
    SetScale(1.49f, 1.23f);
    drawimagechecked(popupmediumimg, f(cx), f(cy));
    SetScale(1, 1);
    if (helppage == 1) drawhelppage1(cx, cy);
    if (helppage == 2) drawhelppage2(cx, cy);
    if (helppage >= 3) drawitempage(helppage, cx, cy);
    // The buttons come last because they change helppage: this frame's drawing is then all of one
    // page, and the new page appears in the next frame.
    drawhelpbuttons(cx, cy);
}
