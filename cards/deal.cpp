#include "cards/deal.h"

#include <algorithm>

#include "cards/cardstate.h"
#include "cards/leveltables.h"
#include "platform/platform.h"
#include "shell/startup.h"

namespace {

// Enough draws that a free suit or face is all but certain to come up; past them the
// layout holds more cards of a face than the pack has, and a free face is chosen instead.
constexpr int suitdraws = 64;
constexpr int facedraws = 1000;
constexpr int gridstep = 16;

int codeof(int rank, int suit) { return rank + (suit - 1) * 13; }

void takeface(int p, int slot, int code) {
    cardkind(p, slot) = rankofcode(code);
    cardsuit(p, slot) = (code - 1) / 13 + 1;
    cardused(p, code) = 1;
}

void fallbackface(int p, int slot, int rank) {
    int code = freefacenear(rank);
    if (code == 0) return;
    PrintLine("preparecards: no free face for slot " + FormatInt(slot) + ", dealt " + FormatInt(code));
    takeface(p, slot, code);
}

// A fixed rank gets a free suit.
void dealsuit(int p, int slot) {
    int rank = cardkind(p, slot);
    for (int draw = 0; draw < suitdraws; ++draw) {
        int suit = GetRandomInt(1, 4);
        if (cardused(p, codeof(rank, suit)) == 0) {
            takeface(p, slot, codeof(rank, suit));
            return;
        }
    }
    fallbackface(p, slot, rank);
}

// A random card gets a free face; on level 1 each slot has its own fixed face.
void dealrandom(int p, int slot) {
    bool fixed = selectedlevel == 1;
    int rank = 1;
    for (int draw = 0; draw < facedraws; ++draw) {
        rank = fixed ? slot % 13 + 1 : GetRandomInt(1, 13);
        int suit = fixed ? slot % 4 + 1 : GetRandomInt(1, 4);
        if (cardused(p, codeof(rank, suit)) == 0) {
            takeface(p, slot, codeof(rank, suit));
            return;
        }
        if (fixed) break;  // the same face would come again
    }
    fallbackface(p, slot, rank);
}

void dealsuits(int p) {
    for (int slot = 1; slot <= SLOTS; ++slot) {
        if (cardturns(p, slot) == 0) cardshown(p, slot) = 0;
        if (isrank(cardkind(p, slot))) dealsuit(p, slot);
    }
}

// Column bases and counts, then the faces of random cards; gives the rank cards placed.
int placecards(int p) {
    int placed = 0, rankcards = 0;
    for (int slot = 1; slot <= SLOTS; ++slot) {
        int kind = cardkind(p, slot);
        if (kind <= 0 || cardx(p, slot) <= 0) continue;
        int column = std::clamp(cardcolumn(p, slot), 0, COLUMNS);
        carddrawx(p, slot) = 0;
        carddrawy(p, slot) = 0;
        maxcolumn[p] = std::max(maxcolumn[p], column);
        if (carddepth(p, slot) == 1) {
            columnx(p, column) = cardx(p, slot);
            columny(p, column) = cardy(p, slot);
        }
        columncount(p, column) += 1;
        placed += 1;
        if (isrank(kind) || kind == KIND_RANDOM) rankcards += 1;
        if (kind == KIND_CASH) cardparam(p, slot) = GetRandomInt(1, 3);
        if (kind == KIND_RANDOM) dealrandom(p, slot);
    }
    dealleft[p] = placed;
    return rankcards;
}

// The deal sweeps the 16-pixel grid from the right edge to the left, each column of the
// grid from the top down; a card off the grid flies in with the first.
void orderdeal(int p) {
    for (int slot = 1; slot <= SLOTS; ++slot) dealorder(p, slot) = 0;
    int n = 0;
    int w = (screenw / gridstep) * gridstep;
    int h = (screenh / gridstep) * gridstep;
    for (int x = w - gridstep; x >= 0; x -= gridstep)
        for (int y = gridstep; y <= h; y += gridstep)
            for (int slot = 1; slot <= SLOTS; ++slot)
                if (cardkind(p, slot) > 0 && cardx(p, slot) == x && cardy(p, slot) == y) dealorder(p, slot) = ++n;
}

}  // namespace

int freefacenear(int rank) {
    int p = prow();
    for (int distance = 0; distance < 13; ++distance)
        for (int r : {rank - distance, rank + distance}) {
            if (r < 1 || r > 13) continue;
            for (int suit = 1; suit <= 4; ++suit)
                if (cardused(p, codeof(r, suit)) == 0) return codeof(r, suit);
        }
    return 0;
}

void preparecards() {
    int p = prow();
    PrintLine("preparecards() ");
    maxcolumn[p] = 0;
    for (int code = 1; code <= 52; ++code) cardused(p, code) = 0;
    SeedRandom(GetMillisecs());
    for (int c = 1; c <= COLUMNS; ++c) {
        columnx(p, c) = -1;
        columny(p, c) = -1;
        columncount(p, c) = 0;
    }
    dealsuits(p);
    int rankcards = placecards(p);
    orderdeal(p);
    stockcount[p] = 52 - rankcards;
    stockstart[p] = stockcount[p];
    stablecode[p] = 0;
    prevstable[p] = 0;
    flytimer[p] = 0;
}
