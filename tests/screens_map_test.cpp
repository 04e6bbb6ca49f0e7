// The adventure map: stages and markers, the level panel, the bars' buttons, the hook and
// the shop hint, on the real screen through frames and clicks.
#include <gtest/gtest.h>

#include "cards/cardstate.h"
#include "cards/leveltables.h"
#include "cards/result.h"
#include "screens/map.h"
#include "screens/maproll.h"
#include "shell/effects.h"
#include "shell/fade.h"
#include "shell/players.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/texts.h"
#include "tests/harness.h"

namespace {

TEST(Map, StageOfLevel) {
    initstagetable();
    // Levels outside the table are clamped: 0 counts as stage 1, and 300 gives the same stage 27
    // as 103 and 104.
    for (auto [level, stage] : {std::pair{0, 1}, {1, 1}, {3, 1}, {4, 2}, {22, 7}, {23, 8}, {103, 27}, {104, 27}, {300, 27}})
        EXPECT_EQ(stageoflevel(level), stage) << "level " << level;
}

TEST(Map, EveryLevelHasOneMarkerInItsOwnStage) {
    initstagetable();
    // next counts the levels across all stages. Matching it against stageend[s - 1] + k proves
    // that the stages follow each other without gap or overlap, and that stageend[0] is 0. The
    // check after the loops proves that the stages together hold exactly LASTLEVEL levels.
    int next = 1;
    for (int s = 1; s <= STAGES; ++s)
        for (int k = 1; k <= stagelevels[s]; ++k, ++next) {
            EXPECT_EQ(stageend[s - 1] + k, next);
            EXPECT_EQ(stageoflevel(next), s);
        }
    EXPECT_EQ(next, LASTLEVEL + 1);
    // Row n - 3 belongs to a stage of n levels: markers 40 apart, centred on the stage. The
    // shorter rows are filled up with zeros that the loop never reads, since k stops at n.
    const int offsets[3][5] = {{-40, 0, 40}, {-60, -20, 20, 60}, {-80, -40, 0, 40, 80}};
    for (int n = 3; n <= 5; ++n)
        for (int k = 1; k <= n; ++k) EXPECT_EQ(markeroffset(n, k), offsets[n - 3][k - 1]) << n << " levels, k " << k;
}

// Profile 1 on the map, the bars in and the panel allowed (after map frame 60).
class MapScreen : public ::testing::Test {
protected:
    // level is the profile's current level, newest the highest it has reached. The profile is
    // filled in before the map is asked for, because the map opens on the part that holds the
    // newest level.
    void enter(int level, int newest) {
        game.frames(2);
        curplayer = 1;
        playername[1] = "Anna";
        playerlevel[1] = level;
        maxlevel[1] = newest;
        // 100 is the value a click leaves behind when it dismisses the hint, so the hint does not
        // cover the markers. Tests of the hint set it back to 0 after enter().
        shophint[1] = 100;
        goscreen(SCREEN_MAP, 0);
        ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_MAP; }, 20));
    }
    void settle() { game.frames(80); }
    // The centre of a level's marker as the map places it this frame.
    std::pair<int, int> marker(int level) {
        // k is the level's place in its stage, counted from 1. Level 8 lies in stage 3, which
        // follows level 6, so k is 2. The position must be worked out anew for each use, as stagex
        // belongs to the current frame.
        int s = stageoflevel(level), k = level - stageend[s - 1];
        return {TruncateToInt(stagex[s] + markeroffset(stagelevels[s], k)), stagey[s] - 4};
    }
    void pointat(int level) {
        auto [x, y] = marker(level);
        game.move(x, y);
        game.frames(2);
    }
    void clickat(int level) {
        auto [x, y] = marker(level);
        game.click(x, y);
        game.frames(1);
    }
    // The play button's distance to the right of the centre: 400 at a width of 1024, 470 from 1280
    // up, and 0 at other widths.
    int o() { return screenw == 1024 ? 400 : (screenw >= 1280 ? 470 : 0); }
    void clickplay() {
        game.click(centerx + o(), screenh - bary - 25);
        game.frames(1);
    }

    // GoogleTest builds a new fixture for each test, so each one starts with its own Harness.
    Harness game{Harness::drawn()};
};

TEST_F(MapScreen, PointingAtAMarkerNamesItsLevel) {
    enter(14, 14);
    settle();
    // 14 is the newest level, so 22, 23 and 27 are still locked; they must name themselves too.
    for (int level : {1, 3, 4, 14, 22, 23, 27}) {
        pointat(level);
        EXPECT_EQ(maphoverlevel, level);
        EXPECT_GT(levelinfofade, 0) << "the panel shows under level " << level;
    }
    // No marker lies this near the top edge. The panel has to go within one frame, without fading
    // out.
    game.move(centerx, 5);
    game.frames(1);
    EXPECT_EQ(maphoverlevel, 0);
    EXPECT_EQ(levelinfofade, 0);
}

TEST_F(MapScreen, ALockedLevelShowsItsPanelButDoesNotStart) {
    enter(5, 5);
    settle();
    pointat(7);
    game.capture("map-panel-locked");
    clickat(7);
    // fadestate 1 means that no fade is running, so the click has started nothing.
    EXPECT_EQ(fadestate, 1);
    EXPECT_EQ(levelrecordtext(7), "- / 8");
    EXPECT_EQ(levelresultword(7), "Not won");
}

TEST_F(MapScreen, AWonLevelShowsItsRecordAndStartsAfresh) {
    enter(5, 5);
    // Two stars read as won and three as perfect. levelfewest supplies the number before the
    // slash, so 3 becomes "3 / 8" and 0 becomes "0 / 8".
    levelstars(1, 2) = 2;
    levelfewest(1, 2) = 3;
    levelstars(1, 3) = 3;
    levelfewest(1, 3) = 0;
    // A level in progress with two lost attempts, so that the checks below can see the click clear
    // both values.
    levelattempts[1] = 2;
    resumeflag[1] = 1;
    settle();
    EXPECT_EQ(levelrecordtext(2), "3 / 8");
    EXPECT_EQ(levelresultword(2), "-Won-");
    EXPECT_EQ(levelrecordtext(3), "0 / 8");
    EXPECT_EQ(levelresultword(3), "-Perfect-");
    pointat(2);
    game.capture("map-panel-won");
    clickat(2);
    // fadestate 2 is the fade towards fadetarget. Level 2 goes straight to the game, while level
    // 10 in the next test passes through its chapter.
    EXPECT_EQ(fadestate, 2);
    EXPECT_EQ(fadetarget, SCREEN_GAME);
    EXPECT_EQ(selectedlevel, 2);
    EXPECT_EQ(playerlevel[1], 2);
    EXPECT_EQ(resumeflag[1], 0) << "the running level is discarded";
    EXPECT_EQ(levelattempts[1], 0);
}

TEST_F(MapScreen, TheNewestLevelStartsFromItsMarkerThroughItsChapter) {
    enter(9, 10);
    settle();
    pointat(10);
    game.capture("map-panel-newest");
    clickat(10);
    EXPECT_EQ(fadetarget, SCREEN_STORY) << "level 10 opens chapter 2 first";
    // fadearg carries the number of the chapter to show.
    EXPECT_EQ(fadearg, 2);
    EXPECT_EQ(selectedlevel, 10);
}

TEST_F(MapScreen, PlayResumesTheNewestLevelOrDropsAnOlderOne) {
    enter(5, 5);
    // The current level is also the newest one here, which is what lets play keep the flag. The
    // next test has the profile on an older level.
    resumeflag[1] = 1;
    settle();
    clickplay();
    EXPECT_EQ(fadetarget, SCREEN_GAME);
    EXPECT_EQ(resumeflag[1], 1) << "the saved newest level resumes";
}

TEST_F(MapScreen, PlayDoesNotCarryAnOlderLevelsLostAttempts) {
    // The profile stands on level 2 while 5 is the newest. Play moves it to 5, and the two
    // attempts belong to level 2, so they must not count against level 5.
    enter(2, 5);
    levelattempts[1] = 2;
    resumeflag[1] = 0;
    settle();
    clickplay();
    EXPECT_EQ(fadetarget, SCREEN_GAME);
    EXPECT_EQ(playerlevel[1], 5);
    EXPECT_EQ(selectedlevel, 5);
    EXPECT_EQ(levelattempts[1], 0);
}

TEST_F(MapScreen, TheRightPanelNamesTheNewestLevelsStage) {
    enter(2, 8);  // stage 3 holds levels 7 to 9
    settle();
    // curstage follows the profile's current level, 2, in stage 1. The panel follows the newest
    // level, 8, which is the second level of stage 3.
    EXPECT_EQ(curstage, 1);
    EXPECT_EQ(mapinfostage(), 3);
    EXPECT_EQ(mapinfolevel(), 2);
}

TEST_F(MapScreen, OpensOnTheNewestPartAndScrollsThere) {
    enter(40, 40);
    EXPECT_EQ(mappart, 2);
    // The scroll has already begun in the first frame. Each part is 1300 wide, so part 2 comes to
    // rest at 1300 and part 3 at 2600.
    EXPECT_EQ(mapscroll, 66);
    game.frames(300);
    EXPECT_EQ(mapscroll, 1300);
    EXPECT_EQ(bary, 51);
    game.click(centerx + 120, screenh - bary);  // right arrow
    game.frames(1);
    EXPECT_EQ(mappart, 3);
    game.click(centerx + 120, screenh - bary);
    game.frames(1);
    EXPECT_EQ(mappart, 3) << "part 3 is the last";
    EXPECT_EQ(maptargetx, 2600);
}

TEST_F(MapScreen, AFinishedStageDropsItsHookAndAnUnfinishedOneDoesNot) {
    enter(3, 4);  // stage 1 (levels 1..3) is behind the profile
    // A run of 1 is a hook still waiting. From map frame 51 it counts up by one each frame: 2 in
    // frame 51, 40 in frame 89, and back to 0 in frame 90.
    maphookstage = 1;
    maphookrun = 1;
    game.frames(49);  // map frames 2..50
    EXPECT_EQ(maphookrun, 1) << "the hook waits for the map to settle";
    game.frames(1);
    EXPECT_EQ(maphookrun, 2);
    game.frames(38);
    EXPECT_EQ(maphookrun, 40);
    game.frames(1);
    EXPECT_EQ(maphookrun, 0) << "it lands in map frame 90";
    EXPECT_EQ(maphookstage, 0);

    // With level 3 as the newest, stage 1 is not behind the profile, so the waiting hook is
    // dropped in the next frame without a run.
    maxlevel[1] = 3;  // as after a loss at the stage's last level
    maphookstage = 1;
    maphookrun = 1;
    game.frames(1);
    EXPECT_EQ(maphookstage, 0);
    EXPECT_EQ(maphookrun, 0);
}

TEST_F(MapScreen, TheShopHintShowsOncePastTheFirstLevelUntilAClick) {
    enter(2, 2);
    // The hint's course: 0 while it waits, then rising to 80, where it holds until a click sets it
    // to 100.
    shophint[1] = 0;
    game.frames(60);
    EXPECT_EQ(shophint[1], 0);
    game.frames(30);
    EXPECT_GT(shophint[1], 1);
    game.frames(60);
    EXPECT_EQ(shophint[1], 80);
    game.capture("map-shophint");
    pointat(1);
    EXPECT_EQ(maphoverlevel, 0) << "the hint holds the markers";
    game.click(centerx, centery + 90);
    game.frames(1);
    EXPECT_EQ(shophint[1], 100);
}

// Item 2 (the 1200 item) is the cheapest; entry k is item k - 1, entry 1 the plant set (6400).
TEST_F(MapScreen, TheShopHintOffersPointsOnlyWhenTheyBuySomething) {
    enter(2, 2);
    struct Case {
        const char* what;
        int points, unlockedentry, filledslots, line;
    } cases[] = {
        {"every item locked, points for several", 5000, 0, 0, 3},
        {"the cheapest unlocked, 778 points", 778, 3, 0, 3},
        {"the cheapest unlocked and affordable", 1200, 3, 0, 1},
        {"affordable but every slot full", 1200, 3, 3, 3},
        {"the plant set unlocked, too dear", 6399, 1, 0, 3},
        {"the plant set unlocked and affordable", 6400, 1, 3, 1},
    };
    // The plants are marked as not owned, so that the plant set still counts as something to buy.
    for (int k = 1; k <= 8; ++k) plantowned(1, k) = 0;
    for (const Case& c : cases) {
        totalscore[1] = c.points;
        for (int k = 1; k <= 11; ++k) itemearned(1, k) = k == c.unlockedentry ? 1 : 0;
        for (int slot = 1; slot <= 3; ++slot) itemslot(1, slot) = slot <= c.filledslots ? 1 : 0;
        EXPECT_EQ(shophintline(), c.line) << c.what;
    }
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(menuline(22, k).empty()) << "hint line " << k;
    EXPECT_NE(menuline(22, 3), menuline(22, 1));

    // The start of the game: 778 points, nothing unlocked; the capture shows the other words.
    totalscore[1] = 778;
    for (int k = 1; k <= 11; ++k) itemearned(1, k) = 0;
    for (int slot = 1; slot <= 3; ++slot) itemslot(1, slot) = 0;
    // The hint starts only now, after the profile has its final points and items.
    shophint[1] = 0;
    game.frames(150);
    EXPECT_EQ(shophint[1], 80);
    game.capture("map-shophint-nothing-to-buy");
}

// The closed roll at the bottom bar, tilted 30 degrees clockwise, takes a click anywhere on
// its body: near both ends and both sides, not only at its centre.
TEST_F(MapScreen, TheRollButtonTakesAClickAllOverItsBody) {
    enter(5, 5);
    settle();
    // Unit vectors along the roll's axis and across it, with y growing downwards. A spot 46 along
    // the axis lies 23 to the right of the centre and about 40 above it.
    const float along[2] = {0.5f, -0.866f}, across[2] = {0.866f, 0.5f};
    struct Spot {
        const char* what;
        float a, c;
    } spots[] = {{"centre", 0, 0}, {"upper end", 46, 0}, {"lower end", -46, 0}, {"left side", 0, -15}, {"right side", 0, 15},
                 {"upper end, right side", 40, 14}};
    for (const Spot& s : spots) {
        int x = TruncateToInt(static_cast<float>(maprollx) + s.a * along[0] + s.c * across[0]);
        int y = TruncateToInt(static_cast<float>(maprolly) + s.a * along[1] + s.c * across[1]);
        game.move(x, y);
        game.frames(2);
        if (s.a == 0 && s.c == 0) game.capture("map-roll-button-lit");
        game.click(x, y);
        game.frames(1);
        EXPECT_GT(maprollopen, 0) << s.what;
        // Each spot must start with the roll closed and the pointer away from it. Left open, the
        // roll would satisfy the check for the next spot even if its click missed.
        openmaproll(0, 0);
        maprollopen = 0;
        game.move(centerx, centery);
        game.frames(2);
    }
    game.capture("map-roll-button");
}

TEST_F(MapScreen, AFirstLevelProfileSeesNoShopHint) {
    enter(1, 1);
    shophint[1] = 0;
    // Longer than the 150 frames in which the hint comes up fully in the tests above, so a 0 here
    // means that it stays away.
    game.frames(200);
    EXPECT_EQ(shophint[1], 0);
}

TEST_F(MapScreen, DeveloperF4WinsEveryLevel) {
    enter(1, 1);
    debugflag = 1;
    // The key acts only as a developer's key, with debugflag set, and is held over two frames. The
    // newest level jumps from 1 to 102, and level 57 gets the two stars that read as won.
    game.hold(115);
    game.frames(2);
    game.release(115);
    EXPECT_EQ(maxlevel[1], 102);
    EXPECT_EQ(levelstars(1, 57), 2);
}

TEST_F(MapScreen, ProfileValuesOutsideTheTablesDrawSafely) {
    enter(300, 300);
    game.frames(100);
    EXPECT_EQ(mappart, 3);
    clickplay();
    EXPECT_EQ(fadestate, 1) << "past level 120 the play button rests";
    // No profile is current now, and -1 is no valid index into the profile tables. The map has to
    // keep running its frames without leaving the screen.
    curplayer = -1;
    game.frames(20);
    EXPECT_EQ(screen, SCREEN_MAP);
}

}  // namespace
