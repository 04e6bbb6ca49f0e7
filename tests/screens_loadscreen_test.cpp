// The load screen: the bar's timed course, the logo, and the hand-over to the menu.
#include <map>

#include <gtest/gtest.h>

#include "screens/loadscreen.h"
#include "screens/menu.h"
#include "shell/fade.h"
#include "shell/startup.h"
#include "tests/harness.h"

namespace {

// The game on the load screen's first frame.
void toload(Harness& game) {
    game.frames(2);
    // goscreen() only asks for the change, so the screen is awaited for up to 20 frames. The wait
    // stops at the first frame that meets it, which is why loadframe can be checked for exactly 1.
    goscreen(SCREEN_LOAD, 0);
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_LOAD; }, 20));
    ASSERT_EQ(loadframe, 1);
}

TEST(LoadScreen, TheBarRunsItsCourseAndTheMenuTakesOverWithoutAFade) {
    Harness game;
    toload(game);
    // Frame 1 is stored here because the loop below steps a frame before it stores one.
    std::map<int, int> progress{{loadframe, loadprogress}};
    float scale31 = 0, alpha31 = 0;
    // The bound of 400 ends the loop if the menu never takes over. Stepping one frame at a time
    // gives each loadframe its own entry.
    while (screen == SCREEN_LOAD && loadframe < 400) {
        game.frames(1);
        progress[loadframe] = loadprogress;
        if (loadframe == 31) scale31 = logoscale, alpha31 = logoalpha;
    }
    // The first and last frame of each stretch: the bar gains 1 per frame and rests at 31 (frames
    // 60 to 69), 72 (110 to 139) and 103 (170 to 179). From 104 in frame 180 it climbs 95 steps to
    // 199 in frame 275.
    const std::map<int, int> expected{{1, 0},     {29, 0},    {30, 1},    {31, 2},    {60, 31},   {69, 31},
                                      {70, 32},   {110, 72},  {111, 72},  {139, 72},  {140, 73},  {170, 103},
                                      {179, 103}, {180, 104}, {275, 199}, {276, 200}};
    for (const auto& [frame, value] : expected) EXPECT_EQ(progress[frame], value) << "frame " << frame;
    EXPECT_EQ(loadframe, 276);
    EXPECT_EQ(screen, SCREEN_MENU);
    EXPECT_EQ(prevscreen, SCREEN_LOAD);
    EXPECT_EQ(fadestate, 1) << "no fade between the load screen and the menu";
    EXPECT_NEAR(scale31, 1.291f, 1e-4f);
    EXPECT_NEAR(alpha31, 0.03f, 1e-4f);
}

TEST(LoadScreen, TheMarkerFollowsTheProgressBetweenItsEnds) {
    // The offset is twice the progress past 50, held at both ends: 51 gives 2, 100 gives 100, and
    // from 180 on it stays at 260.
    for (auto [progress, offset] : std::map<int, int>{{0, 0}, {40, 0}, {50, 0}, {51, 2}, {100, 100}, {180, 260}, {200, 260}})
        EXPECT_EQ(loadmarker(progress), offset) << "progress " << progress;
}

TEST(LoadScreen, TheMenuFadesTheLogoOutAndReleasesOnlyTheBar) {
    Harness game;
    toload(game);
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_MENU; }, 300));
    float before = logoalpha;
    EXPECT_GT(before, 0.9f);
    game.frames(16);
    EXPECT_EQ(logoalpha, 0.0f);
    EXPECT_TRUE(loadbarimg);
    // The bar's pictures outlive the logo's fade, so they are checked once before and once after
    // menu frame 100.
    ASSERT_TRUE(game.framesuntil([] { return menuframe > 100; }, 200));
    EXPECT_FALSE(loadbarimg);
    EXPECT_FALSE(loadfillimg);
    EXPECT_TRUE(logoimg) << "the logo stays for the run";
    EXPECT_TRUE(logoglowimg) << "the result panel still draws the glow";
}

TEST(LoadScreen, ACloseRequestEndsTheProgram) {
    Harness game;
    toload(game);
    game.frames(20);
    game.closewindow();
    game.frames(1);
    EXPECT_EQ(quitgame, 1);
}

}  // namespace
