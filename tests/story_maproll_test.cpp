// The map roll frame by frame: its flight, unrolling, the marks of the stages reached, the
// arrow and the horde on the road, and its closing on the map and in the story.
#include <gtest/gtest.h>

#include <cmath>

#include "cards/leveltables.h"
#include "screens/maproll.h"
#include "screens/maprollpath.h"
#include "screens/story.h"
#include "shell/effects.h"
#include "shell/fade.h"
#include "shell/players.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/harness.h"
#include "tests/storyplay.h"

namespace {

// The roll drawn by hand on a started game, with profile 1 at `level`, on screen `on`.
class MapRoll : public ::testing::Test {
protected:
    void SetUp() override {
        curplayer = 1;
        paused = -1;
        fadestate = 1;
        readmouse = 1;
    }
    void at(int level, int on) {
        playerlevel[1] = maxlevel[1] = level;
        screen = on;
    }
    // One frame of the roll with no click.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            mhit1 = 0;
            framecount += 1;
            drawmaproll();
        }
    }
    void clickcontinue() {
        mx = maprollx + 370;
        my = maprolly + 330;
        mhit1 = 1;
        framecount += 1;
        drawmaproll();
        mhit1 = 0;
    }
    Harness game{Harness::drawn()};
};

TEST_F(MapRoll, FliesInUnrollsAndPlacesItsWalkersOnSchedule) {
    at(10, 18);
    openmaproll(-50, screenh + 50);
    int flight = 0;
    while (maprollunroll == 0 && flight < 100) frame(), flight += 1;
    EXPECT_EQ(flight, 59);
    EXPECT_EQ(maprollopen, 60);
    EXPECT_EQ(maprollangle, 360);
    EXPECT_EQ(maprollx, centerx);
    EXPECT_EQ(maprolly, centery);
    while (maprollunroll < 40) frame();
    EXPECT_EQ(maprollhalf, maproll::sheetw / 2) << "the roll opens to the sheet's whole width";
    EXPECT_EQ(maprollarrowlevel, 10);
    EXPECT_EQ(uilayer, 2);
    // Arrow: still for 50 frames, then 50 steps onto its point.
    const maproll::Spot from = maproll::path[9], to = maproll::path[10];
    EXPECT_FLOAT_EQ(maprollarrowx, static_cast<float>(from.x));
    frame(49);
    EXPECT_FLOAT_EQ(maprollarrowx, static_cast<float>(from.x));
    frame(50);
    EXPECT_EQ(maprollarrowtime, 100);
    EXPECT_EQ(maprollarrowx, static_cast<float>(to.x));
    EXPECT_EQ(maprollarrowy, static_cast<float>(to.y));
    // Horde: one point behind, 50 frames later.
    EXPECT_FLOAT_EQ(maprollhordex, static_cast<float>(maproll::path[8].x));
    frame(50);
    EXPECT_EQ(maprollhordex, static_cast<float>(maproll::path[9].x));
    EXPECT_EQ(maprollhordey, static_cast<float>(maproll::path[9].y));
    EXPECT_LT(maprollhordedx, 0.0f) << "this stretch runs left: the horde is drawn mirrored";
    EXPECT_GT(maprollpapertime, 1);
    EXPECT_EQ(maprollpapery, 250);
    game.capture("maproll-open");
}

TEST_F(MapRoll, EveryWalkLevelLandsExactlyOnItsPoint) {
    at(1, 13);
    for (int level = 1; level <= 104; ++level) {
        maxlevel[1] = level;
        openmaproll(0, 0);
        maprollunroll = 39;
        maprollopen = 60;
        frame(101);
        EXPECT_EQ(maprollarrowx, static_cast<float>(maproll::path[level].x)) << level;
        EXPECT_EQ(maprollarrowy, static_cast<float>(maproll::path[level].y)) << level;
    }
}

TEST_F(MapRoll, MarksAndChapterNamesFollowTheProfilesLevel) {
    struct Case {
        int level, mark, walk;
    };
    const Case cases[] = {{0, 1, 1}, {1, 1, 1}, {40, 12, 40}, {104, 28, 104}, {500, 28, 104}};
    for (const Case& c : cases) {
        at(c.level, 13);
        EXPECT_EQ(maprollcurrentmark(), c.mark) << c.level;
        EXPECT_EQ(maprollwalklevel(), c.walk) << c.level;
    }
    // In the story the marks follow the level being played, the arrow the highest reached.
    playerlevel[1] = 1;
    maxlevel[1] = 40;
    screen = SCREEN_STORY;
    EXPECT_EQ(maprollcurrentmark(), 1);
    EXPECT_EQ(maprollwalklevel(), 40);
}

TEST_F(MapRoll, HordeStandsForTheFirstLevelAndIsGonePastTheLast) {
    struct Case {
        int level, hordepoint;
        bool walks;
    };
    const Case cases[] = {{1, 0, true}, {104, 103, false}};
    for (const Case& c : cases) {
        at(c.level, 13);
        openmaproll(0, 0);
        maprollunroll = 39;
        maprollopen = 60;
        frame(151);
        EXPECT_EQ(maprollhordepoint, c.hordepoint) << c.level;
        EXPECT_EQ(maprollhordetime > 0, c.walks) << c.level;
    }
    EXPECT_EQ(maprollarrowx, static_cast<float>(maproll::path[104].x));
}

TEST_F(MapRoll, ContinueClosesItInNinetyFramesToItsRestingPlace) {
    struct Case {
        int on, restdx, resty;
    };
    const Case cases[] = {{13, 220, -bary - 10}, {18, 0, 50}};
    for (const Case& c : cases) {
        at(10, c.on);
        storychapter = 2;
        storyhomepart = 0;
        openmaproll(100, 100);
        frame(59 + 61 + 25);
        ASSERT_GT(maprollpapertime, 20);
        clickcontinue();
        ASSERT_EQ(maprollclose, 2) << c.on;
        int closing = 1;
        while (maprollopen > 0 && closing < 200) frame(), closing += 1;
        EXPECT_EQ(closing, 89) << c.on;
        EXPECT_EQ(maprollclose, 0);
        EXPECT_EQ(maprollunroll, 0);
        EXPECT_EQ(maprollpapertime, 0);
        int restx = c.on == 13 ? centerx + c.restdx : -50;
        EXPECT_EQ(maprollx, restx) << c.on;
        // The eased flight ends a few pixels short in y; it has faded into the small roll by then.
        EXPECT_NEAR(maprolly, screenh + c.resty, 6) << c.on;
        EXPECT_EQ(storyleave, 0);
    }
}

TEST_F(MapRoll, ContinueInTheHomePartLeavesTheChapterWithTheRollOpen) {
    at(1, 18);
    storychapter = 1;
    storyhomepart = 240;  // well past its first frame
    storyleave = 0;
    openmaproll(400, 500);
    frame(59 + 61 + 25);
    clickcontinue();
    EXPECT_EQ(storyleave, 1);
    EXPECT_EQ(maprollclose, 0);
    EXPECT_EQ(maprollopen, 60);
    storyleave = 0;
}

TEST_F(MapRoll, OpeningStartsFromTheFixedPoseWhateverTheCallerSet) {
    maprollangle = 90;
    maprollstartscale = 0.07f;
    maprollhordepoint = 12;
    openmaproll(300, 592);
    EXPECT_EQ(maprollangle, 30);
    EXPECT_FLOAT_EQ(maprollstartscale, 0.15f);
    EXPECT_EQ(maprollhordepoint, -1);
    EXPECT_EQ(maprollpapery, -250);
    EXPECT_EQ(maprollopen, 1);
}

// Chapter 1's room with the game's own pictures: the found roll, however small the place it
// lies in draws it, takes a click near its end and lights up under the pointer.
TEST(MapRollFound, TheRollInTheRoomTakesAClickNearItsEnd) {
    Harness game(Harness::drawn());
    game.frames(2);
    curplayer = 1;
    playerlevel[1] = maxlevel[1] = 0;
    readmouse = 1;
    goscreen(SCREEN_STORY, 1);
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_STORY && fadestate == 1; }, 80));
    ASSERT_TRUE(game.framesuntil([] { return storyend > 0; }, 1400));
    ASSERT_TRUE(game.framesuntil([] { return storyhomepart > 0 && storyfadestate == 0; }, 400));
    bool opened = false;
    auto checks = [&](int step) {
        if (step != 10) return;
        game.frames(20);
        // In picture pixels 40 from the centre towards the upper end and 14 to the side (a
        // body only 20 wide misses there), turned and scaled as the room draws it.
        float a = static_cast<float>(maprollangle) * 3.14159265f / 180.0f;
        float k = maprollstartscale * 10.0f * 0.666f, along = 40.0f * k, side = 14.0f * k;
        int x = TruncateToInt(static_cast<float>(maprollx) + along * std::sin(a) + side * std::cos(a));
        int y = TruncateToInt(static_cast<float>(maprolly) - along * std::cos(a) + side * std::sin(a));
        game.move(x, y);
        game.frames(2);
        game.capture("story-ch1-roll-lit");
        game.click(x, y);
        game.frames(1);
        opened = maprollopen > 0;
    };
    ASSERT_TRUE(solvestory(game, 1, checks));
    EXPECT_TRUE(opened) << "a click near the end of the found roll opens it";
}

TEST(MapRollPath, StageEndsMatchTheLevelTables) {
    initstagetable();
    for (int s = 0; s <= 27; ++s) EXPECT_EQ(maproll::stageend[s], stageend[s]) << "stage " << s;
}

}  // namespace
