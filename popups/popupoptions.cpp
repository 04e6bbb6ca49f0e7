// The options, the choice of card back and the highscore table.
#include <algorithm>

#include "cards/cardstate.h"
#include "platform/platform.h"
#include "popups/popupframes.h"
#include "screens/menu.h"
#include "shell/backgrounds.h"
#include "shell/display.h"
#include "shell/fonts.h"
#include "shell/images.h"
#include "shell/interface.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/texts.h"

int cardbackhover = 0;
Table<std::string, 11> hsname;
Table<int, 11> hslevel, hsscore;

namespace {

constexpr int VOLUMEMAX = 280;
constexpr int HSENTRIES = 10, HSROWS = 8;
constexpr int HSSCOREX = 140, HSLEVELX = 205;  // right ends of the points and level columns

float f(int v) { return static_cast<float>(v); }

bool realplayer(int p) { return p >= 1 && p <= PLAYERS; }

// ---- sliders

struct Slider {
    int* value;
    int* drag;       // set while its knob is dragged
    int* otherdrag;  // the other slider's: while it is set this one does not react
    int label, labeldy, trackdy;
};

void drawslider(const Slider& s) {
    int cx = centerx, cy = centery;
    drawtext(menuline(7, s.label), f(cx), f(cy + s.labeldy), 3, 2);
    drawimagechecked(optionstrackimg, f(cx), f(cy + s.trackdy));
    float y = f(cy + s.trackdy + 3);
    bool free = *s.otherdrag == 0;
    if (button(f(cx - 190), y, 6, 2, "") == BUTTON_HELD && free) *s.value -= 10;
    if (button(f(cx + 190), y, 7, 2, "") == BUTTON_HELD && free) *s.value += 10;
    *s.value = std::clamp(*s.value, 0, VOLUMEMAX);
    if (button(f(cx - 140 + *s.value), y, 5, 2, "") == BUTTON_HELD && free) *s.drag = 1;
    // The knob follows the pointer, but a volume never leaves its range, even for a frame
    // in which the popup is closed and the settings written.
    if (*s.drag == 1) *s.value = std::clamp(mx - cx + 140, 0, VOLUMEMAX);
}

// ---- option boxes

bool widemode() { return fullscreen != 0 && (videomode == 1 || videomode == 2 || videomode == 4); }
bool narrowmode() { return fullscreen != 0 && (videomode == 3 || videomode == 5); }

// The display asked for, as the display switch will adjust it; nothing happens when that
// is the display already open (a click would only pause the game).
void switchdisplay(int mode, int fullsc) {
    int wanted = std::max(mode, bestmode);
    if (fullsc == 1 && fullscreen != 0 && wanted == videomode) return;
    if (fullsc == 0 && fullscreen == 0) return;
    togglescreensize(mode, fullsc);
    loadgamebg_dynamic(screen);
    // The display change pauses the game; this click must not end that pause too.
    mhit1 = 0;
}

// A switch read from a damaged file as neither on nor off still turns on.
void toggle(int& v) { v = v == 1 ? -1 : 1; }

void setcursor(int mode) {
    cursormode = mode;
    if (mode == 2)
        ShowMousePointer();
    else
        HideMousePointer();
}

struct OptionBox {
    int dx, dy;  // its point
    int label;
    void (*act)();
    bool (*marked)();
};

const OptionBox optionboxes[8] = {
    {-180, 30, 7, [] { if (!widemode()) switchdisplay(bestmode, 1); }, widemode},
    {-40, 30, 8, [] { if (!narrowmode()) switchdisplay(3, 1); }, narrowmode},
    {100, 30, 9, [] { if (fullscreen != 0) switchdisplay(0, 0); }, [] { return fullscreen == 0; }},
    {-180, 160, 10, [] { setcursor(1); }, [] { return cursormode == 1; }},
    {-40, 160, 11, [] { setcursor(2); }, [] { return cursormode == 2; }},
    {100, 160, 12, [] { setcursor(3); }, [] { return cursormode == 3; }},
    {-180, 75, 18, [] { toggle(coinmode); }, [] { return coinmode == 1; }},
    {100, 75, 19, [] { toggle(cardhighlight); }, [] { return cardhighlight == 1; }},
};

// The boxes take no click from the buttons: the click stays for whatever follows.
void drawoptionbox(const OptionBox& box, int x, int y) {
    float fx = f(x), fy = f(y);
    drawimagechecked(cbimg, fx, fy);
    drawtext(menuline(7, box.label), f(x + 25), f(y - 8), 1, 7);
    bool near = x - 20 < mx && mx < x + 20 && y - 20 < my && my < y + 20;
    if (musicdrag == 0 && sounddrag == 0 && near) {
        SetBlend(BLEND_LIGHT);
        drawimagechecked(cbimg, fx, fy);
        SetBlend(BLEND_ALPHA);
        // The click that ends the pause overlay toggles nothing.
        if (mhit1 == 1 && paused == -1) box.act();
    }
    if (box.marked()) drawimagechecked(himg, fx, fy);
}

void drawoptionboxes() {
    bool nowide = modeavailable[1] == 0 && modeavailable[2] == 0;
    for (int i = 0; i < 8; ++i) {
        if (i == 0 && nowide) continue;
        const OptionBox& point = i == 1 && nowide ? optionboxes[0] : optionboxes[i];
        drawoptionbox(optionboxes[i], centerx + point.dx, centery + point.dy);
    }
}

// ---- card backs

constexpr int cardbackneeds[5] = {0, 0, 6, 12, 30};  // the highest level that unlocks each

// Gives whether the pointer rests on this back.
bool drawcardback(int i, int x, float a0) {
    int cy = centery;
    int p = curplayer;
    int reached = realplayer(p) ? maxlevel[p] : 0;
    bool locked = reached < cardbackneeds[i];
    float dim = locked ? 0.5f : 1.0f;
    if (realplayer(p) && cardback[p] == i) {
        SetScale(1.02f, 1.02f);
        for (int k = 0; k < 4; ++k) drawimagechecked(cardglowimg, f(x - 52), f(cy - 95));
        SetScale(1, 1);
    }
    SetAlpha(a0 * dim);
    drawimagechecked(cardbackimg[i], f(x - 48), f(cy - 91));
    bool over = !locked && TestImagesOverlap(cardbackimg[i], f(x - 48), f(cy - 91), 0, coll2img, f(mx), f(my), 0);
    if (over) {
        SetAlpha(a0 * clamphigh(cardbackhover * 0.1f) * dim);
        drawimagechecked(cardglowimg, f(x - 51), f(cy - 94));
        // The click that ends the pause overlay chooses nothing.
        if (mhit1 == 1 && paused == -1 && realplayer(p)) {
            cardback[p] = i;
            playsound(SOUND_CLICK, mx);
        }
    }
    SetAlpha(a0 * dim);
    drawtext(menuline(9, 2 + i), f(x), f(cy - 121), 3, 2);
    if (locked) {
        drawtext(menuline(9, 7), f(x), f(cy + 61), 3, 7);
        drawtext(menuline(9, 8) + " " + FormatInt(cardbackneeds[i]), f(x), f(cy + 81), 3, 7);
    }
    SetAlpha(a0);
    return over;
}

}  // namespace

void popup_options() {
    int cx = centerx, cy = centery;
    drawpopupframe_medium(cx, cy, menuline(7, 1));
    drawslider(Slider{&musicsetting, &musicdrag, &sounddrag, 2, -193, -155});
    drawslider(Slider{&soundsetting, &sounddrag, &musicdrag, 3, -113, -75});
    drawtext(menuline(7, 13), f(cx), f(cy - 25), 3, 2);
    drawtext(menuline(7, 6), f(cx), f(cy + 105), 3, 2);
    drawoptionboxes();
    if (mdown1 == 0) musicdrag = 0, sounddrag = 0;
    bool overmenu = screen == SCREEN_MENU;
    if (button(f(overmenu ? cx + 100 : cx), f(cy + 225), 3, 2, menuline(7, 16)) == BUTTON_CLICKED || keyesc == 1) {
        savesettings(0);
        popupdir = 2;
    }
    if (overmenu && button(f(cx - 100), f(cy + 225), 3, 2, menuline(12, 4)) == BUTTON_CLICKED)
        popupid = POPUP_TEXTPAGE;
}

void popup_choice444() {
    int cx = centerx, cy = centery;
    float a0 = GetAlpha();
    drawpopupframe_medium(cx, cy, menuline(9, 1));
    drawtext(menuline(9, 2), f(cx), f(cy - 190), 3, 7);
    static const int backx[5] = {0, -180, -60, 60, 180};
    bool over = false;
    for (int i = 1; i <= 4; ++i) over = drawcardback(i, cx + backx[i], a0) || over;
    cardbackhover = over ? cardbackhover + 1 : 0;
    if (button(f(cx), f(cy + 225), 3, 2, menuline(9, 9)) == BUTTON_CLICKED || keyesc == 1) {
        savesettings(0);
        popupdir = 2;
    }
}

void buildhighscores() {
    for (int i = 1; i <= HSENTRIES; ++i) hsname[i] = "", hslevel[i] = -1, hsscore[i] = 0;
    // Every profile that has a name, as the list shows them, with the level the list shows.
    int ranked[PLAYERS];
    int n = 0;
    for (int p = 1; p <= PLAYERS; ++p)
        if (!TrimSpaces(playername[p]).empty()) ranked[n++] = p;
    std::stable_sort(ranked, ranked + n, [](int a, int b) { return maxlevel[a] > maxlevel[b]; });
    for (int i = 0; i < n && i < HSENTRIES; ++i) {
        hsname[i + 1] = playername[ranked[i]];
        hslevel[i + 1] = maxlevel[ranked[i]];
        hsscore[i + 1] = totalscore[ranked[i]];
    }
}

void popup_highscores() {
    int cx = centerx, cy = centery;
    buildhighscores();
    drawpopupframe_medium(cx, cy, menuline(19, 1));
    drawtext(menuline(19, 11), f(cx), f(cy - 185), 3, 2);
    // The heads of the two number columns end where their right-aligned values end, so
    // they stand over numbers of any width; the rank and name heads are centred.
    struct Head {
        int dx, align;
    };
    static const Head heads[4] = {{-188, 3}, {-56, 3}, {HSSCOREX, 2}, {HSLEVELX, 2}};
    for (int k = 0; k < 4; ++k) drawtext(menuline(19, 4 + k), f(cx + heads[k].dx), f(cy - 133), heads[k].align, 7);
    drawimagechecked(scores2img, f(cx + 3), f(cy + 28));
    for (int i = 1; i <= HSROWS; ++i) {
        float y = f(cy - 100 + 35 * (i - 1));
        drawtext(FormatInt(i), f(cx - 190), y, 3, 7);
        // A profile that has not won its first level yet keeps its row empty.
        bool shown = hslevel[i] >= 2;
        drawtext(shown ? hsname[i] : "---", f(cx - 150), y, 1, 7);
        drawtext(shown ? FormatInt(hsscore[i]) : "---", f(cx + HSSCOREX), y, 2, 7);
        drawtext(shown ? FormatInt(hslevel[i]) : "---", f(cx + HSLEVELX), y, 2, 7);
    }
    if (button(f(cx), f(cy + 220), 3, 2, menuline(19, 10)) == BUTTON_CLICKED || keyesc == 1) popupdir = 2;
}

// Every global of this file back to its value at start.
void resetpopupoptionsglobals() { resettostart(cardbackhover, hsname, hslevel, hsscore); }
