/*
 * Runs one popup at a time over the current screen and supplies the button widget. openpopup sets
 * popupid and starts the fade; drawpopup then advances the fade on each call, dims the screen and
 * runs the frame function registered under that id. A popup closes by setting popupdir to 2, after
 * which the fade counts down to 0 and popupid is cleared. Opening the quit popup first saves the
 * profile and the settings. Buttons share the mouse click through mhit1, which the first active
 * one consumes.
 */
#include "shell/popups.h"

#include <vector>

#include "shell/fade.h"
#include "shell/fonts.h"
#include "shell/images.h"
#include "shell/players.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/startup.h"

int popupid = 0;
float popupfade = 0;
int popupdir = 1;
int musicdrag = 0, sounddrag = 0;
int helppage = 1;
int newgamestarted = 0;

TImage blackimg, popupmediumimg, headlinesmallimg;
Table<TImage, 16> buttonimg;

namespace {

struct ButtonLook {
    const char* file;
    int font;
    int offset;  // of the label below the centre
};
// Indexed by the image number given to button. Entry 0 is a filler that keeps the numbers aligned;
// loadpopupimages starts at 1.
const ButtonLook buttonlooks[16] = {
    {"", 1, -10},
    {"data\\ui\\button1.png", 3, -10},
    {"data\\ui\\button2.png", 1, -10},
    {"data\\ui\\button3.png", 1, -10},
    {"data\\ui\\button4.png", 1, -10},
    {"data\\ui\\button5.png", 1, -10},
    {"data\\ui\\button6.png", 1, -10},
    {"data\\ui\\button7.png", 1, -10},
    {"data\\ui\\button8.png", 1, -10},
    {"data\\texts\\button9.png", 1, -10},
    {"data\\ui\\button10.png", 7, -6},
    {"data\\ui\\button11.png", 1, -10},
    {"data\\ui\\button12.png", 1, -10},
    {"data\\map\\arrowleft.png", 1, -10},
    {"data\\map\\arrowright.png", 1, -10},
    {"data\\ui\\button15.png", 7, -6},
};

// The slider knob and arrows of the options popup: they report a held button.
bool sliderimage(int image) { return image >= 5 && image <= 7; }

struct PopupFrame {
    int id;
    void (*frame)();
};
// The wiring of the popups, not game state: it stays when the game state is reset.
std::vector<PopupFrame> popupframes;

void drawdimming() {
    for (int i = 0; i <= 6; ++i)
        for (int j = 0; j <= 3; ++j)
            drawimagechecked(blackimg, static_cast<float>(100 + 200 * i), static_cast<float>(100 + 200 * j));
}

// The id is passed by value, so a frame that opens another popup does not make the new one run in
// the same pass. An id without a registered frame shows the dimming alone.
void runpopupframe(int id) {
    for (const PopupFrame& p : popupframes)
        if (p.id == id) p.frame();
}

void drawlabel(const std::string& label, float x, float y, int image) {
    if (!label.empty()) drawtext(label, x - 2, y + static_cast<float>(buttonlooks[image].offset), 3, buttonlooks[image].font);
}

}  // namespace

void loadpopupimages() {
    blackimg = loadimagechecked("data\\ui\\black.png");
    popupmediumimg = loadimagechecked("data\\ui\\popupmedium.png");
    headlinesmallimg = loadimagechecked("data\\ui\\headlinesmall.png");
    for (int i = 1; i <= 15; ++i) buttonimg[i] = loadimagechecked(buttonlooks[i].file);
}

void registerpopup(int id, void (*frame)()) {
    registerentry(popupframes, {id, frame}, [id](const PopupFrame& p) { return p.id == id; });
}

void savebeforequit() {
    // A half-made profile must not outlive the name entry that the quit replaces.
    bool naming = popupid == POPUP_NAMEENTRY || popupid == POPUP_NAMEEXISTS;
    // A popup that is already closing keeps its popupid during the fade, so the direction is
    // tested too. This runs first because it changes curplayer, which the two saves below use: one
    // to pick the profile, the other as a settings line.
    if (naming && popupfade > 0 && popupdir == 1) dropnewprofile();
    if (screen > SCREEN_MENU && curplayer >= 0) saveplayer(curplayer);
    savesettings(0);
}

void openpopup(int id) {
    // Must run while popupid still names the popup being replaced, since savebeforequit looks at
    // it.
    if (id == POPUP_QUIT) savebeforequit();
    keyenter = 0;
    FlushKeyboard();
    if (id == POPUP_PLAYERLIST) sortplayers();
    musicdrag = 0;
    sounddrag = 0;
    playsound(SOUND_TURNUP, centerx);
    keyesc = 0;
    // Starts at 1 because drawpopup takes 0 as nothing open and would clear popupid.
    popupfade = 1;
    popupdir = 1;
    popupid = id;
}

void drawpopup() {
    // A save that failed is told on the screen where it happened, once nothing else is
    // asked of the player there.
    if (unsavednews == 1 && popupfade == 0 && fadestate == 1 && paused == -1) {
        unsavednews = 0;
        openpopup(POPUP_NOTSAVED);
    }
    float a0 = GetAlpha();
    if (popupfade == 0) {
        popupid = 0;
        return;
    }
    if (popupdir == 1 && popupfade < POPUPFULL) popupfade += 1;
    // The step that reaches 0 still runs the frame once, at alpha 0; popupid is cleared on the
    // following call.
    if (popupdir == 2) popupfade -= 1;
    // Scales the caller's alpha instead of replacing it: at a fade of 4 the popup is drawn at
    // 4/16, a quarter of a0.
    SetAlpha(a0 * popupfade / POPUPFULL);
    drawdimming();
    runpopupframe(popupid);
    SetAlpha(a0);
}

void drawpopupframe_small(int x, int y, const std::string& title) {
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    SetScale(0.7607f, 0.75f);
    drawimagechecked(popupmediumimg, fx, fy);
    // The scale goes back to 1 before the headline, so the panel shrinks but its headline and
    // title keep their size.
    SetScale(1, 1);
    drawimagechecked(headlinesmallimg, fx, fy - 180);
    drawtext(title, fx, fy - 191, 3, 4);
}

void drawpopupframe_medium(int x, int y, const std::string& title) {
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    drawimagechecked(popupmediumimg, fx, fy);
    drawimagechecked(headlinesmallimg, fx, fy - 250);
    drawtext(title, fx, fy - 261, 3, 4);
}

int button(float x, float y, int image, int layer, const std::string& label) {
    if (image < 1 || image > 15) return BUTTON_IDLE;
    int r, g, b;
    GetColor(r, g, b);
    float a0 = GetAlpha();
    const TImage& img = buttonimg[image];
    // A picture that failed to load gets half sizes of 0, and the strict comparisons below can
    // then never hold, so the button stays idle.
    int hw = img ? GetImageWidth(img) / 2 : 0;
    int hh = img ? GetImageHeight(img) / 2 : 0;
    float fmx = static_cast<float>(mx), fmy = static_cast<float>(my);
    // The edges do not count: a 200 wide picture centred at x 400 reacts from 301 to 499.
    bool active = x - hw < fmx && fmx < x + hw && y - hh < fmy && fmy < y + hh && layer == uilayer &&
                  fadestate == 1 && paused == -1;
    int result = BUTTON_IDLE;
    if (active) {
        result = BUTTON_HOVER;
        if (mhit1 == 1) {
            result = BUTTON_CLICKED;
            // Clearing the hit stops buttons drawn later in the frame from seeing the same click.
            mhit1 = 0;
            playsound(SOUND_CLICK, TruncateToInt(x));
        }
        // Comes after the click test, so a slider image pressed in the options popup reports held
        // even on the frame of the click.
        if (popupid == POPUP_OPTIONS && mdown1 == 1 && sliderimage(image)) result = BUTTON_HELD;
    }
    SetScale(1, 1);
    // The colour is handled as a grey taken from the red channel: 200 is drawn as 100 when the
    // button is off the input layer, and 200 is set again at the end.
    int shade = layer == uilayer ? r : TruncateToInt(r * 0.5f);
    SetColor(shade, shade, shade);
    drawimageculled(img, x, y);
    drawlabel(label, x, y, image);
    // A hovered or pressed button is drawn a second time, label included, at 15 percent alpha to
    // light it up.
    if (result != BUTTON_IDLE) {
        SetBlend(BLEND_LIGHT);
        SetAlpha(a0 * 0.15f);
        drawimagechecked(img, x, y);
        drawlabel(label, x, y, image);
        SetBlend(BLEND_ALPHA);
    }
    SetColor(r, r, r);
    SetAlpha(a0);
    return result;
}

// Every global of this file back to its value at start.
void resetpopupsglobals() {
    resettostart(popupid, popupfade, musicdrag, sounddrag, blackimg, popupmediumimg, headlinesmallimg, buttonimg,
                 newgamestarted);
    // Set separately because these two start at 1.
    popupdir = 1;
    helppage = 1;
}
