/*
 * Holds the grouping of levels into thirty stages, the most cards a level may leave for a win and
 * the level that earns each item, and sends a level start to the story or the game screen.
 * initstagetable and inititemlevels fill the tables and must run before these are read;
 * targetforlevel works from the constants alone.
 */
#include "cards/leveltables.h"

#include <algorithm>

#include "cards/cardstate.h"
#include "screens/map.h"
#include "shell/fade.h"
#include "shell/players.h"
#include "shell/settings.h"
#include "shell/startup.h"

Table<int, 31> stagelevels, stageend;
Table<int, 301> leveltarget;
Table<int, 12> itemlevel;
int selectedlevel = 0;

namespace {

constexpr int stages = 30;
constexpr int levelsofstage[stages + 1] = {0, 3, 3, 3, 3, 3, 4, 3, 4, 5, 3, 4, 5, 3, 4, 5,
                                           3, 4, 5, 3, 4, 5, 3, 4, 5, 3, 4, 5, 5, 5, 5};
constexpr int itemlevels[12] = {0, 1, 2, 4, 6, 10, 15, 20, 25, 35, 42, 50};

struct ChapterStart {
    int level, chapter;
};
constexpr ChapterStart chapterstarts[] = {{1, 1},  {10, 2}, {20, 3}, {32, 4}, {44, 5},
                                          {56, 6}, {68, 7}, {80, 8}, {92, 9}, {104, 10}};

// Targets step down after the last level of stages 3, 6 and 9.
struct TargetBand {
    int laststage, target;
};
constexpr TargetBand targetbands[] = {{3, 8}, {6, 7}, {9, 6}};
constexpr int latertarget = 5;

int lastlevelofstage(int stage) {
    int end = 0;
    for (int s = 1; s <= stage; ++s) end += levelsofstage[s];
    return end;
}

}  // namespace

int targetforlevel(int level) {
    // Stages 3, 6 and 9 end with levels 9, 19 and 31, so level 20 fails the first two bands and
    // gets target 6.
    for (const TargetBand& band : targetbands)
        if (level <= lastlevelofstage(band.laststage)) return band.target;
    return latertarget;
}

int targetof(int level) { return leveltarget[std::clamp(level, 1, 300)]; }

int chapteroflevel(int level) {
    // Matches just the first level of a chapter: level 10 gives 2, level 11 gives 0.
    for (const ChapterStart& c : chapterstarts)
        if (c.level == level) return c.chapter;
    return 0;
}

void initstagetable() {
    stagelevels[0] = 0;
    stageend[0] = 0;
    for (int s = 1; s <= stages; ++s) {
        stagelevels[s] = levelsofstage[s];
        // Builds on the entry before, so the stages must be filled in ascending order from
        // stageend[0] = 0.
        stageend[s] = stageend[s - 1] + stagelevels[s];
    }
    for (int level = 1; level <= 300; ++level) leveltarget[level] = targetforlevel(level);
}

void updatecurstage() {
    curstage = 1;
    if (curplayer > -1) curstage = stageoflevel(playerlevel[curplayer]);
}

void inititemlevels() {
    for (int k = 1; k <= 11; ++k) itemlevel[k] = itemlevels[k];
}

void golevel(int level) {
    // Past the last level file only the last chapter is left to see.
    if (level > LASTLEVEL) {
        goscreen(SCREEN_STORY, LASTCHAPTER);
        return;
    }
    int chapter = chapteroflevel(level);
    // A chapter opens only before the first attempt; a retry goes straight to the game.
    if (levelattempts[prow()] == 0 && chapter > 0)
        goscreen(SCREEN_STORY, chapter);
    else
        goscreen(SCREEN_GAME, 0);
}

// Every global of this file back to its value at start.
void resetleveltablesglobals() { resettostart(stagelevels, stageend, leveltarget, itemlevel, selectedlevel); }
