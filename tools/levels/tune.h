// Each level tuned into its band of wins: the share of deals the model player wins at the
// level's target, easing at a chapter's first level and tightening at a stage's last.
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
    SimResult result;  // the final count, on deals the tuning did not see
};

// Writes the level's file under the base folder as it tries boards, and leaves the chosen
// one there. An empty layout when no board of the level's shape could be built.
TunedLevel tunelevel(int level, int finaldeals);
// The level as the table chose it, counted on the same fresh deals; tuned afresh when the
// table does not hold it.
TunedLevel buildlevel(int level, int finaldeals);
// The board and extras the tuning chose for each level, kept in tunedlevels.inc; false
// for a level the table does not hold.
bool tunedchoice(int level, BoardSize& size, int& extras);
// The table's text for tunedlevels.inc.
std::string tunedtable(const std::vector<TunedLevel>& levels);
// Writes one level's file; false when it could not be written.
bool writelevel(int level, const std::vector<LevelCard>& slots);
std::string levelfilename(int level);
