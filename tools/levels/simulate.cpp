#include "levels/simulate.h"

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
constexpr int plannodes = 300;     // the model player's patience when it plans a chain
constexpr int maxvisible = 51;

// Which rank may follow which on the stable, asked of the rules once.
bool follows[14][14];
bool followsknown = false;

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

void learnfollows() {
    if (followsknown) return;
    int keepcode = stablecode[player], keeprank = stablerank[player];
    for (int s = 1; s <= 13; ++s) {
        stablecode[player] = s;  // rank s of the first suit
        stablerank[player] = s;
        for (int k = 1; k <= 13; ++k) follows[s][k] = fitsstable(k);
    }
    stablecode[player] = keepcode;
    stablerank[player] = keeprank;
    followsknown = true;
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

// What the player sees in one look over the board: the free face-up rank cards, and the
// first extra of each kind that may be taken.
struct View {
    int ranks[maxvisible], slots[maxvisible];
    int n = 0;
    int reveal = 0, plant = 0, cash = 0, slap = 0;
};

void look(View& v) {
    for (int slot = 1; slot <= SLOTS; ++slot) {
        int kind = cardkind(player, slot);
        if (kind == KIND_NONE) continue;
        if (isrank(kind)) {
            if (cardfree(player, slot) == 1 && cardflip(player, slot) == 1 && v.n < maxvisible) {
                v.ranks[v.n] = kind;
                v.slots[v.n] = slot;
                v.n += 1;
            }
            continue;
        }
        if (playable[slot] != 1) continue;
        int* first = kind == KIND_REVEAL ? &v.reveal : kind == KIND_PLANT ? &v.plant : kind == KIND_CASH ? &v.cash : &v.slap;
        if (*first == 0) *first = slot;
    }
}

// The longest run of takes from a stable rank over the cards in view, within a budget.
int longestrun(int from, const View& v, bool* used, int& budget) {
    int best = 0;
    for (int i = 0; i < v.n && budget > 0; ++i) {
        if (used[i] || (from > 0 && !follows[from][v.ranks[i]])) continue;
        budget -= 1;
        used[i] = true;
        best = std::max(best, 1 + longestrun(v.ranks[i], v, used, budget));
        used[i] = false;
    }
    return best;
}

// The rank card that opens the longest run; a card with more beneath it breaks a tie.
int bestrankcard(const View& v) {
    bool used[maxvisible] = {};
    int best = 0, bestscore = -1;
    for (int i = 0; i < v.n; ++i) {
        if (playable[v.slots[i]] != 1) continue;
        int budget = plannodes;
        used[i] = true;
        int run = 1 + longestrun(v.ranks[i], v, used, budget);
        used[i] = false;
        int score = run * 64 + std::max(columncount(player, cardcolumn(player, v.slots[i])), 0);
        if (score > bestscore) best = v.slots[i], bestscore = score;
    }
    return best;
}

// Extras that leave the stable alone come first; a fish slap is kept for a dead end.
int choosecard() {
    View v;
    look(v);
    for (int slot : {v.reveal, v.plant, v.cash})
        if (slot > 0) return slot;
    int slot = bestrankcard(v);
    if (slot > 0) return slot;
    if (v.slap > 0 && (v.n > 0 || stockcount[player] <= 1)) return v.slap;
    return 0;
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
