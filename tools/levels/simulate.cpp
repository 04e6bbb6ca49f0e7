#include "levels/simulate.h"

#include "levels/choice.h"

#include <algorithm>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/ingame.h"
#include "cards/levelfile.h"
#include "cards/leveltables.h"
#include "cards/playstep.h"
#include "cards/scoring.h"
#include "cards/stock.h"
#include "cards/tutorial.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "shell/effects.h"
#include "shell/players.h"
#include "shell/settings.h"
#include "shell/startup.h"

namespace {

constexpr int player = 1;
constexpr int maxsteps = 600;      // a deal takes at most 51 cards and 50 draws

// The deal seeds itself from the millisecond clock; a manual clock set to the seed makes
// each deal repeatable.
TTimer secondtimer, millitimer;
int clockms = -1;

void setclock(int ms) {
    if (!secondtimer) {
        secondtimer = CreateTickTimer(1, 0);
        millitimer = CreateTickTimer(1000, 0);
    }
    if (ms < clockms || clockms < 0) {
        UseManualClock(true);
        clockms = 0;
    }
    while (clockms + 1000 <= ms) {
        WaitForTimerTick(secondtimer);
        clockms += 1000;
    }
    while (clockms < ms) {
        WaitForTimerTick(millitimer);
        clockms += 1;
    }
}

// Nothing is drawn: a screen of one deal-grid cell skips the deal's flight order and the
// coins, which are presentation only, and the particles of a deal die with it.
void setupplayer(int level) {
    curplayer = player;
    screenw = screenh = 16, centerx = centery = 8, wideoffx = wideoffx2 = 0;
    cleareffects();
    selectedlevel = curlevel = level;
    resumeflag[player] = 0;
    multiplier[player] = 1;
    cardback[player] = 1;
    for (int k = 1; k <= 10; ++k) plantowned(player, k) = 0;
    tutorialon = tutorialpage = 0;
    score = 0;
    playactive = inputon = 1;
}

enum Move { NOTHING, TAKE, DRAW };

// A take, else a draw.
Move move() {
    int slot = choosecard();
    if (slot > 0) {
        takecard(slot);
        if (flyingslot() > 0) landflight();
        return TAKE;
    }
    if (stockcount[player] > 1) {
        drawstock();
        return DRAW;
    }
    return NOTHING;
}

}  // namespace

int playdeal(int level, int seed) {
    setupplayer(level);
    setclock(seed);
    if (!loadlevel()) return -1;
    learnfollows();
    gamestate = 2;  // the deal's flight is only shown
    // A draw leaves the columns as they were, so they are looked at again only after a take.
    Move last = TAKE;
    for (int step = 0; step < maxsteps && last != NOTHING; ++step) {
        framecount += 1;
        servestockdraw();
        stabletimer[player] = 20;  // the new card's turn onto the stable is only shown
        if (last == TAKE) {
            uncovercards();
            finishturns();
            checkcolumns();
            if (gamestate == 3) break;
        }
        markplayable();
        last = move();
    }
    checkcolumns();
    return remaining;
}

SimResult simulatelevel(int level, int deals, int firstseed) {
    SimResult r;
    clockms = -1;  // whatever ran the clock before, the first deal starts it afresh
    initstagetable();
    inititemlevels();
    int target = targetof(level);
    for (int i = 0; i < deals; ++i) {
        int left = playdeal(level, firstseed + i);
        if (left < 0) {
            r.failed += 1;
            continue;
        }
        r.deals += 1;
        r.leftsum += left;
        if (left <= target) r.wins += 1;
        if (left == 0) r.cleared += 1;
    }
    return r;
}
