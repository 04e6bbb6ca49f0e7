// Each level tuned to its place on the ramp of difficulty: the share of deals the model
// player wins at the level's target, with the plants a player on the ordinary road has
// on the bar by then. Inside each band the share falls from the band's first level to its
// last; a stage's last level is its hardest, and a chapter's first level eases off.
#pragma once

#include <string>
#include <vector>

#include "levels/layouts.h"
#include "levels/simulate.h"

struct Band {
    float lo = 0, hi = 1, aim = 1;
};
Band bandoflevel(int level);

struct TunedLevel {
    int level = 0;
    std::vector<LevelCard> slots;
    BoardSize size;
    int extras = 0;
    int plants = 0;    // the plants brought on the bar, as bits 1 << k
    SimResult result;  // the final count, with those plants
    SimResult bare;    // the same deals without plants
};

// The plants a player on the ordinary road has at the start of the level after `t`: as many
// as its won deals end with on the bar on average, those they keep most often; and on
// level 2, the three plants the level gives a new player.
int roadplants(const TunedLevel& t);
int giftedplants(int level, int plants);
// Searches boards and extras for the level against the simulator on the given number of
// final deals, skipping boards that `taken` already holds; of those that win more often
// than `above` and less often than `below`, the nearest the aim. Writes the chosen level
// file. An empty layout when no board of the level's formation could be built.
TunedLevel tunelevel(int level, int plants, int finaldeals, const std::vector<std::vector<int>>& taken, float above = -1,
                     float below = 2);
// The level as the table chose it, counted on the final deals with and without plants.
// False in `found` when the table does not hold it.
TunedLevel buildlevel(int level, int finaldeals, bool& found);
// Where a board lies: its cards' places, in order, for telling boards apart.
std::vector<int> boardplaces(const std::vector<LevelCard>& slots);
// The board, extras and plants the tuning chose for each level, kept in tunedlevels.inc;
// false for a level the table does not hold.
bool tunedchoice(int level, BoardSize& size, int& extras, int& plants);
// The table's text for tunedlevels.inc.
std::string tunedtable(const std::vector<TunedLevel>& levels);
// Writes one level's file; false when it could not be written.
bool writelevel(int level, const std::vector<LevelCard>& slots);
std::string levelfilename(int level);
