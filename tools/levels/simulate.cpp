#include "levels/simulate.h"

#include "levels/choice.h"

#include <algorithm>

#include "cards/cardstate.h"
#include "cards/items.h"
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
    // The timers count from the clock's start, so a clock started afresh gets new ones:
    // the same seed then gives the same deal whatever ran before it.
    if (ms < clockms || clockms < 0) {
        UseManualClock(true);
        secondtimer = CreateTickTimer(1, 0);
        millitimer = CreateTickTimer(1000, 0);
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
void setupplayer(int level, int plants) {
    curplayer = player;
    screenw = screenh = 16, centerx = centery = 8, wideoffx = wideoffx2 = 0;
    cleareffects();
    selectedlevel = curlevel = level;
    resumeflag[player] = 0;
    multiplier[player] = 1;
    cardback[player] = 1;
    for (int k = 1; k <= 10; ++k) plantowned(player, k) = plants >> k & 1;
    tutorialon = tutorialpage = 0;
    score = 0;
    framecount = 0;  // some draws look at the frame, so every deal starts from the same one
    playactive = inputon = 1;
}

enum Move { NOTHING, TAKE, PLANT, DRAW };

// A take, else a plant from the bar, else a draw.
Move move() {
    int slot = choosecard();
    if (slot > 0) {
        takecard(slot);
        if (flyingslot() > 0) landflight();
        return TAKE;
    }
    if (int k = chooseplant(); k > 0) {
        takecount += 1;
        arriveplant(player, k);
        return PLANT;
    }
    if (stockcount[player] > 1) {
        drawstock();
        return DRAW;
    }
    return NOTHING;
}

// Which cards lie on which: drawn later and overlapping. Built once a deal, since the
// cards never move.
struct Cover {
    int count[SLOTS + 1];
    int by[SLOTS + 1][SLOTS];
};
Cover cover;

void findcovers() {
    int p = player;
    for (int s = 1; s <= SLOTS; ++s) {
        cover.count[s] = 0;
        if (cardkind(p, s) == KIND_NONE) continue;
        for (int t = s + 1; t <= SLOTS; ++t)
            if (cardkind(p, t) != KIND_NONE && std::abs(cardx(p, s) - cardx(p, t)) < CARDW &&
                std::abs(cardy(p, s) - cardy(p, t)) < CARDH)
                cover.by[s][cover.count[s]++] = t;
    }
}

// A card that nothing left lies on must be free, and a card under one must not be.
int falsefree() {
    int p = player, wrong = 0;
    for (int s = 1; s <= SLOTS; ++s) {
        if (cardkind(p, s) == KIND_NONE || s == flyingslot()) continue;
        bool covered = false;
        for (int i = 0; i < cover.count[s] && !covered; ++i) covered = cardkind(p, cover.by[s][i]) != KIND_NONE;
        wrong += covered == (cardfree(p, s) == 1);
    }
    return wrong;
}

}  // namespace

int playdeal(int level, int seed, int plants, SimResult* seen) {
    setupplayer(level, plants);
    setclock(seed);
    if (!loadlevel()) return -1;
    learnfollows();
    if (seen) findcovers();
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
            if (seen) seen->falsefree += falsefree();
            checkcolumns();
            if (gamestate == 3) break;
        }
        markplayable();
        last = move();
        if (seen && last == PLANT) seen->plantsused += 1;
    }
    checkcolumns();
    return remaining;
}

SimResult simulatelevel(int level, int deals, int firstseed, int plants) {
    SimResult r;
    clockms = -1;  // whatever ran the clock before, the first deal starts it afresh
    initstagetable();
    inititemlevels();
    int target = targetof(level);
    for (int i = 0; i < deals; ++i) {
        int left = playdeal(level, firstseed + i, plants, &r);
        if (left < 0) {
            r.failed += 1;
            continue;
        }
        r.deals += 1;
        r.leftsum += left;
        if (left <= target) {
            r.wins += 1;
            for (int k = 1; k <= 8; ++k) r.endowned[k] += plantowned(player, k) > 0;
        }
        if (left == 0) r.cleared += 1;
    }
    return r;
}
