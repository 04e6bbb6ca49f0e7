// The level, stage and item tables, the start of a level through its chapter, and the
// outcome of a level for the profile.
#include <gtest/gtest.h>

#include "cards/cardstate.h"
#include "cards/ingame.h"
#include "cards/leveltables.h"
#include "cards/result.h"
#include "cards/scoring.h"
#include "shell/fade.h"
#include "shell/players.h"
#include "shell/startup.h"
#include "tests/levelfixture.h"

namespace {

// The listed cases sit on both sides of each step: level 9 still has target 8 and level 10 has 7,
// 19 and 20 part at 7 and 6, 31 and 32 at 6 and 5. Level 300 checks that the last value holds far
// beyond the final step.
struct TargetCase {
    int level, target;
};

class Target : public ::testing::TestWithParam<TargetCase> {};

TEST_P(Target, StepsDownWhereTheChaptersOpen) {
    initstagetable();
    // The table is indexed directly, so the case for level 300 needs leveltarget to have at least
    // 301 entries. The function below must agree with it.
    EXPECT_EQ(leveltarget[GetParam().level], GetParam().target);
    EXPECT_EQ(targetforlevel(GetParam().level), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(Tables, Target,
                         ::testing::Values(TargetCase{1, 8}, TargetCase{9, 8}, TargetCase{10, 7}, TargetCase{19, 7},
                                           TargetCase{20, 6}, TargetCase{31, 6}, TargetCase{32, 5}, TargetCase{103, 5},
                                           TargetCase{300, 5}));

TEST(Tables, StagesEndWhereTheMapExpects) {
    initstagetable();
    inititemlevels();
    // Entry s is the last level of stage s, and entry 0 is a zero that lets stage 1 begin at level
    // 1. Stage 2 therefore runs from ends[1] + 1 = 4 to ends[2] = 6.
    const int ends[31] = {0,  3,  6,  9,  12, 15, 19, 22, 26, 31, 34, 38,  43,  46,  50, 55,
                          58, 62, 67, 70, 74, 79, 82, 86, 91, 94, 98, 103, 108, 113, 118};
    for (int s = 0; s <= 30; ++s) EXPECT_EQ(stageend[s], ends[s]) << "stage " << s;
    const int items[12] = {0, 1, 2, 4, 6, 10, 15, 20, 25, 35, 42, 50};
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(itemlevel[k], items[k]) << "entry " << k;
}

struct GoLevelCase {
    int level, attempts;
    int target, arg;
};

class GoLevel : public ::testing::TestWithParam<GoLevelCase> {};

TEST_P(GoLevel, OpensTheChapterOfALevelNotYetLost) {
    resetboard(5);
    // An attempt already lost skips the story: level 10 opens chapter 2 with 0 attempts but goes
    // straight to the game with 1. From level 104 on, the attempts make no difference and chapter
    // 10 opens.
    levelattempts[1] = GetParam().attempts;
    golevel(GetParam().level);
    EXPECT_EQ(fadetarget, GetParam().target);
    EXPECT_EQ(fadearg, GetParam().arg);
}

INSTANTIATE_TEST_SUITE_P(Tables, GoLevel,
                         ::testing::Values(GoLevelCase{1, 0, SCREEN_STORY, 1}, GoLevelCase{10, 0, SCREEN_STORY, 2},
                                           GoLevelCase{10, 1, SCREEN_GAME, 0}, GoLevelCase{92, 0, SCREEN_STORY, 9},
                                           GoLevelCase{21, 0, SCREEN_GAME, 0}, GoLevelCase{103, 0, SCREEN_GAME, 0},
                                           GoLevelCase{104, 0, SCREEN_STORY, 10}, GoLevelCase{104, 3, SCREEN_STORY, 10},
                                           GoLevelCase{130, 1, SCREEN_STORY, 10}));

struct LossCase {
    int level, maxlevel, attempts;
};

class Loss : public ::testing::TestWithParam<LossCase> {};

TEST_P(Loss, CountsAnAttemptOnlyAtTheNewestLevel) {
    resetboard(GetParam().level);
    maxlevel[1] = playerlevel[1] = GetParam().maxlevel;
    levelattempts[1] = 0;
    // Each value differs from what losereset must leave, so a field it failed to reset would show
    // up below.
    multiplier[1] = 2, bestcombo[1] = 9, resumeflag[1] = 1, score = 300;
    losereset();
    EXPECT_EQ(levelattempts[1], GetParam().attempts);
    EXPECT_EQ(multiplier[1], 1);
    EXPECT_EQ(bestcombo[1], 0);
    EXPECT_EQ(resumeflag[1], 0);
    EXPECT_EQ(score, 0);
}

// Level 7 with newest level 7 counts the loss. Level 4 with newest level 7 is a replay and leaves
// the count at 0.
INSTANTIATE_TEST_SUITE_P(Tables, Loss, ::testing::Values(LossCase{7, 7, 1}, LossCase{4, 7, 0}, LossCase{103, 104, 0}));

struct WinCase {
    int level, playerlevel, maxlevel, stage;
    int next;
};

class Win : public ::testing::TestWithParam<WinCase> {};

TEST_P(Win, AdvancesAProfileThatPlayedItsNewestLevel) {
    const WinCase& c = GetParam();
    resetboard(c.level);
    playerlevel[1] = c.playerlevel, maxlevel[1] = c.maxlevel;
    // The stage is set by hand and has to match the level: levels 4 and 6 lie in stage 2, and 103
    // is the end of stage 27.
    curstage = c.stage;
    levelattempts[1] = 2;
    winreset();
    EXPECT_EQ(selectedlevel, c.next);
    // The newest level moves exactly as far as the selected one. Winning 4 as the newest gives 4 +
    // (5 - 4) = 5; replaying 4 with newest level 7 gives 7 + 0.
    EXPECT_EQ(maxlevel[1], c.maxlevel + (c.next - c.level));
    EXPECT_EQ(levelattempts[1], 0);
}

INSTANTIATE_TEST_SUITE_P(Tables, Win,
                         ::testing::Values(WinCase{4, 4, 4, 2, 5}, WinCase{6, 6, 6, 2, 7}, WinCase{4, 4, 7, 2, 4},
                                           WinCase{103, 103, 103, 27, 104}));

}  // namespace
