/*
 * Runs the load screen as a timed show: instload loads the pictures and zeroes the counters, and
 * showload then advances one frame per call. Each frame loadcourse turns the frame number into
 * loadprogress, and that one value drives the logo, the bar and its marker. When it reaches 200
 * the menu is entered. drawlogo also handles the menu screen, where it fades the logo out, so
 * loadprogress has to keep its final value after this screen.
 */
#include "screens/loadscreen.h"

#include <algorithm>

#include "shell/backgrounds.h"
#include "shell/fade.h"
#include "shell/images.h"
#include "shell/interface.h"
#include "shell/sound.h"
#include "shell/startup.h"

TImage loadfillimg, loadbarimg, loadoverimg;
int loadprogress = 0, loadframe = 0;
float logox = 0.0f, logoy = 0.0f, logoscale = 1.0f, logoalpha = 0.0f;

namespace {

constexpr int fullbar = 200;
constexpr int fillcolumns = 130;

// The bar holds still while the frame lies inside one of these spans (bounds excluded,
// except the first, which holds every frame before it).
struct Pause {
    // Both bounds are excluded: {60, 70} holds frames 61 to 69.
    int after, before;
};
constexpr Pause pauses[] = {{-1, 30}, {60, 70}, {110, 140}, {170, 180}};

bool heldat(int frame) {
    for (const Pause& p : pauses)
        if (frame > p.after && frame < p.before) return true;
    return false;
}

float f(int v) { return static_cast<float>(v); }

}  // namespace

// The pauses cost 29 + 9 + 29 + 9 = 76 frames when counting starts at frame 1, so progress 200 is
// reached at frame 276.
int loadcourse(int frame, int progress) { return heldat(frame) ? progress : progress + 1; }

// Two pixels per step from progress 50 on, at the right end from progress 180: 2 * 130 = 260.
int loadmarker(int progress) { return std::clamp(2 * (progress - 50), 0, 260); }

void loadloadstuff_dynamic() {
    // The fill columns are loaded with centring off, so drawloadbar places them by their corner.
    // It is switched back on before the bar pictures load.
    SetAutoCenterHandle(0);
    loadfillimg = loadanimimagechecked("data\\ui\\loadfill.png", 2, 20, fillcolumns);
    SetAutoCenterHandle(1);
    CollectGarbage();
    loadtitlebg();
    loadbarimg = loadimagechecked("data\\ui\\loadbar.png");
    loadoverimg = loadimagechecked("data\\ui\\loadover.png");
}

// The logo and its glow stay: the result panel draws the glow long after this screen.
void deleteloadstuff_dynamic() {
    loadbarimg.reset();
    loadfillimg.reset();
    loadoverimg.reset();
}

void instload() {
    HideMousePointer();
    loadprogress = 0;
    loadframe = 0;
    // The splash pages are done with.
    releasepicturesbut(~PICTURES_INTRO);
    CollectGarbage();
    loadloadstuff_dynamic();
    playsound(SOUND_LOADING, centerx);
    screen = SCREEN_LOAD;
    fadein();
}

void showload() {
    SetBlend(BLEND_ALPHA);
    drawtitlebg(0);
    loadframe += 1;
    loadprogress = loadcourse(loadframe, loadprogress);
    drawlogo();
    drawloadbar(TruncateToInt(titlescroll + 683.0f + f(wideoffx)), 540, loadprogress - 50);
    SetBlend(BLEND_ALPHA);
    SetRotation(0);
    SetScale(1, 1);
    SetAlpha(1);
    if (keyf3 == 1) debugflag = 1;
    // Tested after drawing, so the full bar is still shown on this frame.
    if (loadprogress == fullbar) enterscreen(SCREEN_MENU, 0);
}

void drawloadbar(int x, int y, int n) {
    drawimagechecked(loadbarimg, f(x), f(y));
    // Columns are 2 pixels apart and start at 1, so the bar stays empty until n is 2, which is
    // progress 52, and is full at n 130.
    for (int i = 1; i < fillcolumns && i < n; ++i)
        drawimageframechecked(loadfillimg, f(x - 128 + 2 * i), f(y - 45), i, fillcolumns);
    // The marker follows the global loadprogress rather than n, so callers must pass an n that
    // matches it.
    drawimagechecked(loadoverimg, f(x - 131 + loadmarker(loadprogress)), f(y - 41));
}

void drawlogo() {
    // Sets the starting pose and draws nothing yet. No pause falls on progress 1 or 3, so the pose
    // is set and the sound played on one frame each.
    if (loadprogress == 1) {
        logoy = 150.0f;
        logox = f(centerx);
        logoscale = 1.3f;
        logoalpha = 0.0f;
    }
    if (loadprogress > 1) {
        if (loadprogress == 3) playsound(SOUND_LOGOAPPEAR, centerx);
        logoy = logoy - (logoy - 150.0f) * 0.1f;
        logoscale = logoscale - (logoscale - 1.0f) * 0.03f;
        // Each frame closes 3 percent of the gap to full. On the menu the alpha shrinks by a tenth
        // a frame instead and is cut to 0 below 0.2, after about 16 frames.
        if (screen == SCREEN_LOAD) logoalpha = logoalpha - (logoalpha - 1.0f) * 0.03f;
        if (screen == SCREEN_MENU && prevscreen == SCREEN_LOAD) {
            logoalpha = logoalpha * 0.9f;
            if (logoalpha < 0.2f) logoalpha = 0.0f;
        }
        SetScale(logoscale, logoscale);
        SetRotation(5.0f * SinDeg(f(framecount)));
        SetAlpha(logoalpha * (0.8f + 0.2f * SinDeg(2.0f * f(framecount))));
        drawimagechecked(logoglowimg, logox, logoy);
        SetRotation(0);
        SetAlpha(logoalpha);
        drawimagechecked(logoimg, logox, logoy);
    }
    SetScale(1, 1);
    SetAlpha(1);
    resetdrawstate();
}

// Every global of this file back to its value at start.
void resetloadscreenglobals() {
    resettostart(loadfillimg, loadbarimg, loadoverimg, loadprogress, loadframe, logox, logoy, logoalpha);
    logoscale = 1.0f;
}
