#include "levels/choice.h"

#include <algorithm>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/playstep.h"
#include "cards/stock.h"
#include "shell/players.h"

namespace {

constexpr int plannodes = 300;  // the model player's patience when it plans a chain
constexpr int maxvisible = 51;

// Which rank may follow which on the stable, asked of the rules once.
bool follows[14][14];
bool followsknown = false;

// What the player sees in one look over the board: the free face-up rank cards, and the
// first extra of each kind that may be taken.
struct View {
    int ranks[maxvisible], slots[maxvisible];
    int n = 0;
    int reveal = 0, plant = 0, cash = 0, slap = 0;
};

void look(View& v) {
    int p = prow();
    for (int slot = 1; slot <= SLOTS; ++slot) {
        int kind = cardkind(p, slot);
        if (kind == KIND_NONE) continue;
        if (isrank(kind)) {
            if (cardfree(p, slot) == 1 && cardflip(p, slot) == 1 && v.n < maxvisible) {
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
    int p = prow();
    bool used[maxvisible] = {};
    int best = 0, bestscore = -1;
    for (int i = 0; i < v.n; ++i) {
        if (playable[v.slots[i]] != 1) continue;
        int budget = plannodes;
        used[i] = true;
        int run = 1 + longestrun(v.ranks[i], v, used, budget);
        used[i] = false;
        int score = run * 64 + std::max(columncount(p, cardcolumn(p, v.slots[i])), 0);
        if (score > bestscore) best = v.slots[i], bestscore = score;
    }
    return best;
}

}  // namespace

void learnfollows() {
    if (followsknown) return;
    int p = prow();
    int keepcode = stablecode[p], keeprank = stablerank[p];
    for (int s = 1; s <= 13; ++s) {
        stablecode[p] = s;  // rank s of the first suit
        stablerank[p] = s;
        for (int k = 1; k <= 13; ++k) follows[s][k] = fitsstable(k);
    }
    stablecode[p] = keepcode;
    stablerank[p] = keeprank;
    followsknown = true;
}

// Extras that leave the stable alone come first; a fish slap is kept for a dead end.
int choosecard() {
    int p = prow();
    View v;
    look(v);
    for (int slot : {v.reveal, v.plant, v.cash})
        if (slot > 0) return slot;
    int slot = bestrankcard(v);
    if (slot > 0) return slot;
    if (v.slap > 0 && (v.n > 0 || stockcount[p] <= 1)) return v.slap;
    return 0;
}

// A plant is worth its place on the bar only when it opens a run of two, or when the stock
// is spent and it opens any take at all.
int chooseplant() {
    int p = prow();
    View v;
    look(v);
    bool used[maxvisible] = {};
    int best = 0, bestrun = 0;
    for (int k = 1; k <= 8; ++k) {
        if (plantowned(p, k) <= 0) continue;
        int budget = plannodes;
        int run = longestrun(k, v, used, budget);
        if (run > bestrun) best = k, bestrun = run;
    }
    return bestrun >= 2 || (bestrun >= 1 && stockcount[p] <= 1) ? best : 0;
}
