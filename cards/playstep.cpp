/*
 * Runs one frame of a level. playstep first settles whether input counts, then deals, plays or
 * tallies by gamestate 1, 2 or 3, and afterwards runs the item actions and looks for a stuck or
 * finished level. The item timers, plantready and itemready are shared with the items code. The
 * finish button, the no-moves panel and autoend set gamestate 3, and tallyresult then judges the
 * result.
 */
#include "cards/playstep.h"

#include <algorithm>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/ingame.h"
#include "cards/items.h"
#include "cards/leveltables.h"
#include "cards/result.h"
#include "cards/scoring.h"
#include "cards/stock.h"
#include "platform/platform.h"
#include "shell/effects.h"
#include "shell/fonts.h"
#include "shell/images.h"
#include "shell/interface.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/texts.h"

int inputon = 0, itemrunning = 0, finishtimer = 0, finishhover = 0;
int nomovesidle = 0, nomovesframe = 0, nomovesdone = 0, autoendidle = 0, stars = 0;

namespace {

// The item actions in the order they run; the joker and the max bonus leave input on.
struct ItemAction {
    int* timer;
    void (*run)();
    bool blocksinput;
};
// An action missing from this table would be neither run nor cleared by clearitemtimers.
const ItemAction itemactions[] = {
    {&suddenstriketimer, runsuddenstrike, true},
    {&newstabletimer, runnewstable, true},
    {&killertimer, runkiller, true},
    {&blastertimer, runblaster, true},
    {&turnalluptimer, runturnallup, true},
    {&randomextratimer, runrandomextra, true},
    {&doublesunstimer, rundoublesuns, true},
    {&jokertimer, runjoker, false},
    {&maxbonustimer, runmaxbonus, false},
};

constexpr int giftplants[] = {3, 5, 7};
constexpr int nomovesdelay = 40;
constexpr int autoenddelay = 29;
constexpr int tallyframes = 30;

bool blockingitem() {
    for (const ItemAction& a : itemactions)
        if (a.blocksinput && *a.timer > 0) return true;
    return false;
}

void levelgift() {
    int p = prow();
    if (curlevel != 2 || maxlevel[p] != 2 || gameframe != 100) return;
    // Starting the earn animation is enough, as earnframe makes the plant owned.
    for (int k : giftplants)
        if (plantowned(p, k) == 0) plantearn[k] = 1;
}

void runitems() {
    itemrunning = 0;
    for (const ItemAction& a : itemactions) {
        // The timer is tested as the loop gets to it: double suns started by the random extra run
        // in the same frame, a killer in the next one.
        if (*a.timer <= 0) continue;
        itemrunning = 1;
        a.run();
    }
}

bool stockspent() { return stockcount[prow()] < 2; }
bool stableidle() { return stabletimer[prow()] == 20; }

// Nothing can be taken and the stock is spent, but a plant or an item could still help.
void nomovespanel() {
    bool stuck =
        gamestate != 3 && nomovesdone == 0 && stableidle() && stockspent() && anyplayable == 0 && itemrunning == 0;
    // One frame that is not stuck starts the count again; the panel appears on frame 41.
    nomovesidle = stuck ? nomovesidle + 1 : 0;
    if (nomovesidle <= nomovesdelay || (plantready == 0 && itemready == 0)) return;
    nomovesframe += 1;
    if (nomovesframe == 1) playsound(SOUND_TURNUP, centerx);
    SetAlpha(std::min(1.0f, 0.05f * nomovesframe));
    uilayer = 2;
    coverboard(0, 0, screenw, screenh);
    float cx = static_cast<float>(centerx), cy = static_cast<float>(centery);
    drawimagechecked(tutorialsignimg, cx, cy);
    drawtext(gameline(5, 1), cx, cy - 51, 3, 7);
    drawtextwrapped(gameline(5, 2), cx, cy - 40, 380, 20, 3, 7);
    if (button(cx - 60, cy + 41, 15, 2, gameline(5, 4)) == 3) {
        nomovesdone = 1;
        gamestate = 3;
    }
    if (button(cx + 60, cy + 41, 15, 2, gameline(5, 3)) == 3) {
        nomovesdone = 1;
        // usableplant refuses all plants while this is above 0, so playing on needs it cleared.
        nomovesframe = 0;
        burstcolour(centerx, centery + 110, 1);
    }
}

// With nothing left to use, the level ends 30 frames after the last move.
void autoend() {
    if (gamestate == 3) return;
    // Covers the case in which the panel does not appear: no plant or item is ready.
    bool idle = plantready == 0 && itemready == 0 && anyplayable == 0 && itemrunning == 0;
    autoendidle = idle ? autoendidle + 1 : 0;
    if (autoendidle > autoenddelay && stableidle() && stockspent() && endtimer == 0) {
        endtimer = 0;
        gamestate = 3;
        gameresult = 0;
    }
}

void finishtooltip(int x) {
    SetAlpha(std::min(1.0f, 0.05f * (finishhover - 50)));
    float tx = static_cast<float>(std::min(x, screenw - 200));
    SetScale(1, 1.2f);
    drawimagechecked(quickhelpsignimg, tx, static_cast<float>(screenh - 330));
    SetScale(1, 1);
    drawtext(gameline(6, 1), tx, static_cast<float>(screenh - 377), 3, 7);
    drawtextwrapped(gameline(6, 2), tx, static_cast<float>(screenh - 348), 370, 18, 3, 7);
}

}  // namespace

void clearitemtimers() {
    for (const ItemAction& a : itemactions) *a.timer = 0;
}

// Later lines override earlier ones. With target 8, none left gives result 1 and 3 stars, 1 to 5
// left result 3 and 2 stars, 6 to 8 result 3 and 1 star, 9 or more result 2 and no star.
void judgeresult(int left, int target, int& result, int& starcount) {
    result = 3;
    starcount = 2;
    if (left >= target - 2) starcount = 1;
    if (left == 0) result = 1, starcount = 3;
    if (left > target) result = 2, starcount = 0;
}

void playstep() {
    turnboardcovers();
    inputon = 1;
    levelgift();
    // Blocking items are looked at before they run, so input comes back one frame after such an
    // item has ended.
    if (popupfade > 0 || paused == 1 || blockingitem()) inputon = 0;
    switch (gamestate) {
        case 1: dealcards(); break;
        case 2: playframe(); break;
        case 3: tallyresult(); break;
        default: break;
    }
    drawsigns();
    runitems();
    nomovespanel();
    // The panel leaves its fading alpha behind.
    SetAlpha(1);
    autoend();
}

void tallyresult() {
    // Judged on the first frame alone, while endtimer is still 0.
    if (endtimer == 0) judgeresult(remaining, targetof(curlevel), gameresult, stars);
    endtimer += 1;
    // The step grows by 5 each frame, 5, 10, 15, so the row sinks faster and faster.
    stablerowy += 5 * endtimer;
    updatestock();
    updatecolumncards();
    if (endtimer == tallyframes) resulttimer = 1;
}

void drawfinishbutton() {
    finishtimer += 1;
    // Slides in from the right at 6 pixels a frame; on frame 32 it is 2 pixels from its resting
    // place.
    int x = std::max(screenw - 80, screenw + 114 - 6 * finishtimer);
    int y = screenh - 200;
    if (finishtimer == 32)
        for (int i = 0; i < 5; ++i) addpoints(10, x, y, 2);
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    drawimagechecked(fieldimg, fx, fy);
    // Keeps a click on the button from also reaching a card beneath it.
    coverboard(x - 105, screenh - 230, x + 105, screenh - 170);
    bool over = x - 105 < mx && mx < x + 105 && screenh - 230 < my && my < screenh - 170;
    finishhover = over && paused != 1 ? finishhover + 1 : 0;
    if (button(fx, fy, 3, 1, gameline(6, 3)) == 3 && paused != 1) {
        playsound(SOUND_TURNUP, mx);
        gamestate = 3;
        burstcolour(x, y, 5);
    }
    if (finishhover > 50) finishtooltip(x);
    SetAlpha(1);
}

// Every global of this file back to its value at start.
void resetplaystepglobals() {
    resettostart(inputon, itemrunning, finishtimer, finishhover, nomovesidle, nomovesframe, nomovesdone, autoendidle,
                 stars);
}
