/*
 * Draws the bars, combo meter, score panel, caption and buttons around the board, and steps its
 * own animations while drawing, so drawgamehud() belongs in a frame just once. It eases bary
 * first, because the parts drawn after it place themselves from that value. The glow counters are
 * 0 when idle; a value above 0 runs until the drawing code sets it back to 0. Two buttons feed
 * back into play: one opens the game menu, the other sets gamestate to 3.
 */
#include "cards/hud.h"

#include <algorithm>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/ingame.h"
#include "cards/items.h"
#include "cards/leveltables.h"
#include "cards/playstep.h"
#include "cards/result.h"
#include "cards/scoring.h"
#include "cards/stock.h"
#include "cards/tutorial.h"
#include "shell/effects.h"
#include "shell/fonts.h"
#include "shell/images.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/startup.h"
#include "shell/texts.h"

// Width of the run glow, worked out on the first frame of showncomboglow() and held until that
// glow ends.
int showncombow = 0;
TImage combobarimg, combofillcellsimg, combofillimg, pointsbarimg;

namespace {

constexpr int barrest = 60;
// Full width in pixels, reached by a run of 12: 35 pixels for each take past the fourth.
constexpr int combofull = 280;
// 16 cells of 17 pixels make 272, so the cells alone end 8 pixels short of combofull.
constexpr int combocell = 17;
constexpr int combocells = 16;
constexpr int menubutton = 11;
constexpr int giveupbutton = 4;

// Stays loaded when deletehudimages() releases the other pictures, hence the test before loading
// it.
TImage ballsimg;

float f(int v) { return static_cast<float>(v); }

// The combo fill of a width: the whole picture when full, else its 17-pixel cells.
void drawcombofill(int width, float xs, float y) {
    if (width >= combofull) {
        drawimagechecked(combofillimg, xs, y);
        return;
    }
    // A width of 40 draws two cells (40 / 17 = 2); a width below 17, or a negative one, draws
    // none.
    for (int i = 0; i <= width / combocell - 1; ++i)
        drawimageframechecked(combofillcellsimg, xs + f(combocell * i), y, i, combocells);
}

void growcombometer(int target) {
    // The added pixel makes up for the truncation, which would stall the last few pixels: toward
    // 140, a width of 135 gives 135.5, cut to 135, then 136. A lower target leaves the width as it
    // is.
    if (combometerw < target) combometerw = TruncateToInt(combometerw - (combometerw - target) * 0.1f) + 1;
    combometerw = std::min(combometerw, combofull);
}

void bestcomboglow(float xs, float yb) {
    if (bestcomboanim <= 0) return;
    // Three degrees a frame make half a sine wave in 60 frames: the glow swells until frame 30,
    // then fades.
    setdrawstate(0, 1, 1.5f, BLEND_LIGHT, SinDeg(3.0f * bestcomboanim));
    drawcombofill(combometerw, xs, yb + 8);
    setdrawstate(0, 1, 1, BLEND_ALPHA, 1);
    bestcomboanim += 1;
    if (bestcomboanim >= 60) bestcomboanim = 0;
    if (bestcomboanim < 40 && GetRandomInt(0, 4) == 1) {
        int vy = GetRandomInt(-10, 10);
        int vx = GetRandomInt(-30, 30);
        addeffect(xs + f(combometerw - 35), yb + 3, 105, vx * 0.1f, vy * 0.1f);
    }
}

void showncomboglow(float xs, float yb) {
    if (showncomboanim <= 0) return;
    // Fixed on the first frame, so a later change of showncombo does not resize a running glow. A
    // run of 6 gives 70 pixels, four cells; 4 or less gives nothing to draw.
    if (showncomboanim == 1) showncombow = TruncateToInt((showncombo - 4) * 280 * 0.125f);
    setdrawstate(0, 1, 1.1f, BLEND_LIGHT, SinDeg(3.0f * showncomboanim));
    drawcombofill(showncombow, xs, yb + 8);
    setdrawstate(0, 1, 1, BLEND_ALPHA, 1);
    showncomboanim += 1;
    if (showncomboanim >= 60) showncomboanim = 0;
    PrintLine("comboact: " + FormatInt(showncombo));
    PrintLine("comboactrun: " + FormatInt(showncomboanim));
}

void drawlevelcaption() {
    float x = f(centerx - 50);
    drawtext(menuline(23, 2), x, f(bary - 36), 3, 2);
    drawtext("- " + menuline(14, 2) + " " + FormatInt(curlevel) + " -", x, f(bary - 13), 3, 2);
}

void drawmenubutton() {
    // showgame() sets uilayer to 1 or 2, and -1 is neither. Escape does not pass through the
    // button, so it tests the lock and the popup again itself.
    int layer = gamemenulocked() || popupfade > 0 ? -1 : 1;
    if (button(f(centerx + 80), f(bary - 15), menubutton, layer, gameline(3, 3)) == BUTTON_CLICKED)
        openpopup(POPUP_GAMEMENU);
    if (keyesc == 1 && popupfade == 0 && !gamemenulocked()) openpopup(POPUP_GAMEMENU);
}

void drawgiveupbutton() {
    if (nomovesdone != 1 || gamestate != 2) return;
    float x = f(centerx), y = f(centery + 110) + 3 * SinDeg(2.0f * framecount);
    const TImage& img = buttonimg[giveupbutton];
    // A missing picture counts as size 0. The marked box takes in the 3-pixel bob both ways (107
    // to 113), so it stands still while the button moves.
    int hw = img ? GetImageWidth(img) / 2 : 0, hh = img ? GetImageHeight(img) / 2 : 0;
    // The board must not take a card through the button.
    coverboard(centerx - hw, centery + 107 - hh, centerx + hw, centery + 113 + hh);
    if (button(x, y, giveupbutton, 1, gameline(5, 5)) == BUTTON_CLICKED) gamestate = 3;
}

}  // namespace

// A best run of 8 gives 140, and 12 or more gives 280. Below 4 the result is negative, which
// growcombometer() ignores.
int combotarget(int best) { return std::min(TruncateToInt((best - 4) * 280 * 0.125f), combofull); }

bool gamemenulocked() {
    // Neither a flight nor an item's action is saved, so leaving now would lose it.
    return resulttimer > 0 || gamestate == 3 || flytimer[prow()] > 0 || flyingcard != 0 || extraflying() ||
           itemactionrunning();
}

void loadhudimages() {
    combobarimg = loadimagechecked("data\\game/combobar.png");
    // The same file is loaded as cells and as a whole; handles at the top left let both start from
    // the same left edge.
    combofillcellsimg = loadanimimagechecked("data\\game/combobar-fill.png", combocell, 18, combocells);
    if (combofillcellsimg) SetImageHandlePoint(combofillcellsimg, 0, 0);
    combofillimg = loadimagechecked("data\\game/combobar-fill.png");
    if (combofillimg) SetImageHandlePoint(combofillimg, 0, 0);
    pointsbarimg = loadimagechecked("data\\game/pointsbar.png");
    // The coin stack is one of the shared interface pictures; the score panel needs it first.
    if (!ballsimg) ballsimg = loadimagechecked("data\\game\\balls.png");
}

void deletehudimages() {
    combobarimg.reset();
    combofillcellsimg.reset();
    combofillimg.reset();
    pointsbarimg.reset();
}

void drawgamehud() {
    bartargety = barrest;
    // Covers a tenth of the way each frame: from -120 the first step gives -102.
    bary = TruncateToInt(bary - (bary - barrest) * 0.1f);
    drawimagechecked(gameuiupimg, f(centerx), f(bary - 12));
    drawimagechecked(gameuidownimg, f(centerx), f(screenh - bary + 41));
    drawcombometer();
    drawscorepanel();
    drawitemslots();
    drawplantbar();
    drawitemtooltip();
    if (gamestate == 2) drawstockcounter();
    drawlevelcaption();
    drawmenubutton();
    drawgiveupbutton();
}

void drawcombometer() {
    int x0 = screenw - 167;
    float yb = f(bary - 9), xs = f(x0 - 140);
    drawimagechecked(combobarimg, f(x0), yb);
    growcombometer(combotarget(bestcombo[prow()]));
    drawcombofill(combometerw, xs, yb + 8);
    bestcomboglow(xs, yb);
    showncomboglow(xs, yb);
    SetScale(1, 1);
    drawimagechecked(headimg, xs + f(combometerw - 15), f(bary - 10));
    drawtext(gameline(3, 12), f(x0 - 2), f(bary - 42), 3, 7);
}

void drawscorepanel() {
    int p = prow();
    float y = f(bary - 11);
    drawimagechecked(pointsbarimg, 172, y);
    drawimagechecked(ballsimg, 42, y);
    if (scoreflash > 0) {
        // Nine degrees a frame bring the flash up and back to nothing in 20 frames.
        setdrawstate(0, 1, 1, BLEND_LIGHT, 0.6f * SinDeg(9.0f * scoreflash));
        drawimagechecked(ballsimg, 42, y);
        setdrawstate(0, 1, 1, BLEND_ALPHA, 1);
        scoreflash += 1;
        if (scoreflash > 20) scoreflash = 0;
    }
    if (multiplier[p] == 2) {
        setdrawstate(f(framecount), 0.7f, 0.7f, BLEND_LIGHT, 0.6f + 0.1f * SinDeg(2.0f * framecount));
        drawimagechecked(gloimg[5], 69, y + 9);
        setdrawstate(0, 1, 1, BLEND_ALPHA, 1);
        drawtext("x2", 67, y - 1, 3, 2);
    }
    drawtext(gameline(3, 10), 157, y - 20, 2, 7);
    // The level's running score is shown on top of the profile's total.
    drawtext(FormatInt(totalscore[p] + score), 157, y + 5, 2, 7);
    SetScale(0.3f, 0.3f);
    drawimagechecked(cardfaceimg[1], 186, y - 25);
    drawimagechecked(cardfaceimg[12], 194, y - 19);
    drawimagechecked(cardfaceimg[3], 202, y - 25);
    SetScale(1, 1);
    drawtext(gameline(3, 11), 315, y - 20, 2, 7);
    drawtext(FormatInt(remaining) + " / " + FormatInt(targetof(curlevel)), 315, y + 5, 2, 7);
}

// Every global of this file back to its value at start.
void resethudglobals() {
    resettostart(showncombow, combobarimg, combofillcellsimg, combofillimg, pointsbarimg, ballsimg);
}
