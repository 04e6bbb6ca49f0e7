/*
 * Runs the main menu. Entry through instmenu releases other screens' pictures, loads the menu's
 * own and puts each moving part at its starting place off the screen. After that showmenu draws
 * one frame per call, and menuframe, which it counts up, times the fades and the hand-over from
 * the load screen. The helpers ease ropes, sign and buttons towards their resting places and turn
 * clicks into popups or a level start. What play does depends on the current profile, which
 * menuplayaction sorts into three cases.
 */
#include "screens/menu.h"

#include <algorithm>

#include "cards/leveltables.h"
#include "cards/result.h"
#include "screens/loadscreen.h"
#include "shell/backgrounds.h"
#include "shell/effects.h"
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

TImage welcomesignimg, ropeimg, scores2img, createplayerimg, playermenuimg, barimg;

int menuframe = 0;
float welcomesigny = -120.0f;
int ropey = -300, ropetargety = -300;
Table<float, 4> menubuttony, menubuttontargety, menubuttondrawy;
int menubottomy = 0;

namespace {

// Holds the address of a picture global, so that loading and releasing walk the same table and a
// picture added there is covered by both.
struct Picture {
    TImage* image;
    const char* file;
};

const Picture menupictures[] = {
    {&welcomesignimg, "data\\ui\\welcomesign.png"}, {&ropeimg, "data\\ui\\rope.png"},
    {&scores2img, "data\\ui\\scores2.png"},         {&createplayerimg, "data\\ui\\createplayer.png"},
    {&playermenuimg, "data\\ui\\playermenu.png"},   {&barimg, "data\\ui\\bar.png"},
};

// The bottom buttons' distance from the screen edges by width; other widths stand at the edge.
struct EdgeGap {
    int width, gap;
};
constexpr EdgeGap edgegaps[] = {{1366, 136}, {1280, 135}, {1024, 144}};

float f(int v) { return static_cast<float>(v); }

// The first profile nobody has named, so a named profile is never taken over.
int firstfreeprofile() {
    for (int p = 1; p <= 12; ++p)
        if (TrimSpaces(playername[p]).empty()) return p;
    return 1;
}

// Each frame covers a tenth of the distance left: button 1 starts at -150 and is aimed at 390, so
// its first step takes it to -96. Under a popup the bottom row is put back below the screen every
// frame, and it rises again once the popup has gone.
void slidemenubuttons() {
    for (int i = 1; i <= 3; ++i) {
        if (uilayer == 2) {
            menubuttontargety[i] = -200.0f + 50.0f * f(i);
            menubottomy = screenh + 100;
        }
        menubuttontargety[1] = 390.0f;
        menubuttontargety[3] = 480.0f;
        menubuttony[i] = menubuttony[i] - (menubuttony[i] - menubuttontargety[i]) * 0.1f;
        menubuttondrawy[i] = menubuttony[i];
    }
}

void menuplay() {
    switch (menuplayaction()) {
        case 1: createfirstplayer(); break;
        case 2: golevel(1); break;
        default: openpopup(POPUP_RESUME); break;
    }
}

void menubuttons() {
    if (button(f(centerx), menubuttondrawy[1], 1, 1, menuline(12, 6)) == BUTTON_CLICKED) menuplay();
    if (button(f(centerx), menubuttondrawy[3], 1, 1, menuline(12, 8)) == BUTTON_CLICKED) openpopup(POPUP_HIGHSCORES);
    int x = menubottomx(screenw);
    // Moves a fifth of the way to 710 per frame. On a 768-high screen it starts at 868 and the
    // first step gives 836.
    menubottomy = TruncateToInt(f(menubottomy) - f(menubottomy - 710) * 0.2f);
    if (button(f(x), f(menubottomy), 2, 1, menuline(12, 2)) == BUTTON_CLICKED) openpopup(POPUP_OPTIONS);
    if (button(f(screenw - x), f(menubottomy), 2, 1, menuline(12, 1)) == BUTTON_CLICKED) openpopup(POPUP_QUIT);
}

}  // namespace

// The range test comes first because curplayer indexes playerlevel. Level 0 is a profile that has
// not begun; leaving a story chapter raises it to 1, and from then on play asks to resume.
int menuplayaction() {
    if (curplayer < 1 || curplayer > 15) return 1;
    if (playerlevel[curplayer] == 0) return 2;
    return 3;
}

// At width 1366 the gap is 136, so the two buttons stand at x 136 and 1230.
int menubottomx(int width) {
    for (const EdgeGap& e : edgegaps)
        if (e.width == width) return e.gap;
    return 0;
}

void loadmenustuff_dynamic() {
    for (const Picture& p : menupictures) *p.image = loadimagechecked(p.file);
}

void deletemenustuff_dynamic() {
    for (const Picture& p : menupictures) p.image->reset();
}

// The screen being left stays in the variable screen until the last line, because the music test
// below still reads it.
void instmenu() {
    prevscreen = screen;
    if (cursormode == 2) ShowMousePointer();
    // The load screen's pictures are kept too, since showmenu goes on drawing its bar for the
    // first 100 frames.
    releasepicturesbut(PICTURES_MENU | PICTURES_LOAD | PICTURES_TITLEBG);
    CollectGarbage();
    loadmenustuff_dynamic();
    if (prevscreen != SCREEN_LOAD) {
        loadtitlebg();
        // The logo stays loaded for the whole run: only the load screen's menu shows it.
        logoalpha = 0.0f;
    }
    cleareffects();
    welcomesigny = -120.0f;
    helppage = 1;
    readmouse = 1;
    ropey = -300;
    ropetargety = -300;
    popupfade = 0;
    paused = -1;
    menuframe = 0;
    // Coming from the map, the music is left playing instead of being restarted.
    if (screen != SCREEN_MAP) {
        musicvolume = 0;
        playmusicfile("/music/menu.ogg", 1);
    }
    for (int i = 1; i <= 3; ++i) {
        menubuttontargety[i] = -200.0f + 50.0f * f(i);
        menubuttony[i] = menubuttontargety[i];
    }
    resulttimer = 0;
    menubottomy = screenh + 100;
    if (prevscreen != SCREEN_LOAD) fadein();
    screen = SCREEN_MENU;
}

void showmenu() {
    SetColor(fadelevel, fadelevel, fadelevel);
    effectalpha = 1.0f;
    SetBlend(BLEND_ALPHA);
    SetAlpha(1);
    drawtitlebg(-1266.0f - 0.06f * f(mx));
    if (menuframe < 100) drawloadbar(TruncateToInt(titlescroll + 683.0f + f(wideoffx)), 540, loadprogress - 50);
    if (menuframe < 20) drawlogo();
    // The bar was last drawn at frame 99, so its pictures can go now. The counter passes 100 once
    // per entry, so this runs once.
    if (menuframe == 100) deleteloadstuff_dynamic();
    if (soundok == 0 && nosoundshown == 0) {
        nosoundshown = 1;
        openpopup(POPUP_NOSOUND);
    }
    drawmenuropes();
    welcomesigny = welcomesigny - (welcomesigny - 120.0f) * 0.2f;
    drawmenuplayerbox(centerx, TruncateToInt(welcomesigny));
    menuframe += 1;
    // Must be set before slidemenubuttons, which reads it to decide whether the bottom row is
    // hidden.
    uilayer = popupfade > 0 ? 2 : 1;
    SetAlpha(std::min(f(menuframe) * 0.05f, 1.0f));
    slidemenubuttons();
    menubuttons();
    SetAlpha(1);
    draweff();
    drawpopup();
}

void drawmenuropes() {
    ropetargety = 240;
    // A tenth of the remaining way per frame, so the first step goes from -300 to -246.
    ropey = TruncateToInt(f(ropey) - f(ropey - 240) * 0.1f);
    drawimagechecked(ropeimg, f(centerx - 70), f(ropey));
    drawimagechecked(ropeimg, f(centerx + 70), f(ropey));
}

// The text and button fade in over 40 frames, while the sign itself is drawn at the caller's
// alpha. Alpha is back at 1 on return.
void drawmenuplayerbox(int x, int y) {
    drawimagechecked(welcomesignimg, f(x), f(y));
    SetAlpha(std::min(f(menuframe) * 0.025f, 1.0f));
    bool named = curplayer >= 1 && curplayer <= 15;
    std::string who = named ? playername[curplayer] : menuline(8, 3);
    drawtext(menuline(8, 2) + " " + who, f(x), f(y + 20), 3, 4);
    if (button(f(x), f(y + 80), 8, 1, menuline(12, 5)) == BUTTON_CLICKED) menuplayerbutton();
    SetAlpha(1);
}

void menuplayerbutton() {
    if (curplayer < 1 || curplayer > 15) {
        createfirstplayer();
        return;
    }
    openpopup(POPUP_PLAYERLIST);
}

// For the first 20 frames after loading this overrides the mouse position, so mx and my hold the
// set place and not the player's movement.
void menubeforepointer() {
    // After the load screen the pointer rises at the foot of the screen with the menu.
    if (prevscreen != SCREEN_LOAD || menuframe >= 20) return;
    SetAlpha(static_cast<float>(menuframe) * 0.05f);
    mx = centerx;
    my = screenh - 100;
    placepointer(mx, my);
}

// The profile becomes the current one before it has a name; newplayerentry tells the name popup's
// code that this is a new entry.
void createfirstplayer() {
    curplayer = firstfreeprofile();
    playername[curplayer] = "";
    namelength = 0;
    newplayerentry = 1;
    nameclash = 0;
    openpopup(POPUP_NAMEENTRY);
}

// Every global of this file back to its value at start.
void resetmenuglobals() {
    // The three globals whose start value is not zero are assigned by hand below.
    resettostart(welcomesignimg, ropeimg, scores2img, createplayerimg, playermenuimg,
                 barimg, menuframe, menubuttony, menubuttontargety, menubuttondrawy, menubottomy);
    welcomesigny = -120.0f;
    ropey = -300;
    ropetargety = -300;
}
