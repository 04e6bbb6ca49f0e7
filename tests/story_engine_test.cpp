// The story screen around its scenes: captions, the clock, the chapter 1 fade, the ways
// out, and the clicks a scene must not see. Driven through the real frame loop.
#include <vector>

#include <gtest/gtest.h>

#include "cards/leveltables.h"
#include "popups/popupframes.h"
#include "screens/maproll.h"
#include "screens/scenes/chapter2.h"
#include "screens/story.h"
#include "shell/effects.h"
#include "shell/fade.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "tests/harness.h"
#include "tests/storyplay.h"

namespace {

// Profile 1 at `level` enters a chapter the way golevel sends it there.
void enterchapter(Harness& game, int chapter, int level = 10) {
    // The level goes into the profile's current level, its highest level and the selected one, so
    // the three agree whatever an earlier case left behind.
    curplayer = 1;
    playerlevel[1] = maxlevel[1] = level;
    selectedlevel = level;
    readmouse = 1;
    goscreen(SCREEN_STORY, chapter);
    // goscreen only asks for the change. The wait lasts until the new screen is up and the fade is
    // over, since clicks during a fade do not reach the scene. A failed ASSERT ends this helper
    // but not the test that called it.
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_STORY && fadestate == 1; }, 80));
}

// Chapters 2 to 9 open the map roll at frame 40; close it with its continue button.
void closeroll(Harness& game) { ASSERT_TRUE(closeopenroll(game)); }

// Where chapter 2's top plank lies on the screen now.
int plank2x() { return scenes::chapter2::pilex + storyscroll; }

// A fresh fixture is built for each test, so each has a Harness of its own. Some tests call the
// caption functions directly; the others run whole frames.
class StoryEngine : public ::testing::Test {
protected:
    Harness game{Harness::drawn()};
};

// --- Captions -------------------------------------------------------------------------

TEST_F(StoryEngine, CaptionFadesInHoldsAndFadesOutOverItsDuration) {
    // No screen is opened here. The test calls drawcaption itself, and each call moves the timer
    // on by one.
    storychapter = 2;
    showcaption(500, 400, 3, 100);
    // A caption is placed 80 pixels above the point it is given: 400 - 80 = 320.
    EXPECT_EQ(captiony, 320);
    std::vector<float> alphas;
    // The limit of 200 ends the loop if the caption never closes. The draw that closes it adds no
    // value, so alphas[i] belongs to timer i + 2.
    for (int i = 0; i < 200 && captiontimer > 0; ++i) {
        drawcaption();
        if (captiontimer > 0) alphas.push_back(captionalpha());
    }
    // Drawn with timers 2..100; the last draw closes it.
    ASSERT_EQ(alphas.size(), 98u);
    // Fading in, the alpha is timer / 20: 2 / 20 = 0.1, and full at 20. Fading out, it is the
    // frames left / 20: at timer 81 that is 19 / 20 = 0.95, at 99 it is 1 / 20 = 0.05.
    EXPECT_FLOAT_EQ(alphas[0], 0.1f);
    EXPECT_FLOAT_EQ(alphas[1], 0.15f);
    EXPECT_FLOAT_EQ(alphas[18], 1.0f);  // timer 20
    EXPECT_FLOAT_EQ(alphas[78], 1.0f);  // timer 80
    EXPECT_NEAR(alphas[79], 0.95f, 1e-6f);
    EXPECT_NEAR(alphas[97], 0.05f, 1e-6f);  // timer 99
    EXPECT_EQ(captionnum, 0);
}

TEST_F(StoryEngine, CaptionPositionIsClampedWhenDrawn) {
    struct Case {
        int x, y, wantx, wanty;
    };
    // The 80 pixels come off y before the limits apply. In the first case 60 - 80 = -20 is raised
    // to 50 and x goes from 10 to 200. The second is inside the limits, and the third is pulled
    // back from the right and bottom edges.
    const Case cases[] = {
        {10, 60, 200, 50},
        {500, 400, 500, 320},
        {screenw + 40, screenh + 400, screenw - 200, screenh - 50},
    };
    storychapter = 2;
    for (const Case& c : cases) {
        showcaption(c.x, c.y, 1, 100);
        drawcaption();
        EXPECT_EQ(captionx, c.wantx) << c.x << "," << c.y;
        EXPECT_EQ(captiony, c.wanty) << c.x << "," << c.y;
    }
}

TEST_F(StoryEngine, NewCaptionReplacesTheOpenOneAndShortOnesStillClose) {
    storychapter = 2;
    showcaption(300, 300, 1, 100);
    for (int i = 0; i < 30; ++i) drawcaption();
    showcaption(600, 500, 4, 100);
    // Thirty draws had taken the timer to 31. The new caption starts again at 1 and does not
    // inherit the old one's age.
    EXPECT_EQ(captiontimer, 1);
    EXPECT_EQ(captionnum, 4);
    EXPECT_EQ(captionx, 600);
    // A caption of one frame must not stay open for ever.
    showcaption(300, 300, 2, 1);
    drawcaption();
    EXPECT_EQ(captiontimer, 0);
    EXPECT_EQ(captionnum, 0);
}

TEST_F(StoryEngine, OnlyChapterFourCaptionsLeaveTheClickUntaken) {
    for (int chapter : {2, 4}) {
        storychapter = chapter;
        // Cleared for each chapter, because the first caption sets it to 1 and that would spoil
        // the chapter 4 case.
        storyclickdone = 0;
        showcaption(300, 300, 1, 100);
        EXPECT_EQ(storyclickdone, chapter == 4 ? 0 : 1) << chapter;
    }
}

// --- Clock and fade -------------------------------------------------------------------

TEST_F(StoryEngine, ClockStandsUnderAPopupWhileTheEndCounts) {
    enterchapter(game, 2);
    EXPECT_EQ(storyframe, 1);
    // The roll holds the clock as well, so it has to be gone before the popup can be shown to be
    // the cause.
    closeroll(game);
    openpopup(POPUP_OPTIONS);
    ASSERT_TRUE(game.framesuntil([] { return popupfade > 0.0f; }, 20));
    int frame = storyframe;
    storyend = 1;
    game.frames(30);
    EXPECT_EQ(storyframe, frame);
    // The end counts on from 1 through the 30 frames the clock stood still: 31.
    EXPECT_EQ(storyend, 31);
}

TEST_F(StoryEngine, EventsOfAStoryFrameFireOnceWhileTheClockStands) {
    enterchapter(game, 2);
    // Paused in the very frame the roll opens: it flies on and does not restart.
    ASSERT_TRUE(game.framesuntil([] { return maprollopen > 0; }, 100));
    // A roll that started again on each paused frame would stay near its first value. Growing by
    // exactly 30 over 30 frames shows that the opening fired once, though the clock still reads
    // 40.
    int flown = maprollopen;
    paused = 1;
    game.frames(30);
    EXPECT_EQ(maprollopen, flown + 30);
    EXPECT_EQ(storyframe, 40);
    paused = -1;
    closeroll(game);
    // Paused on frame 100: the murkling starts rising once and rises to its stop.
    ASSERT_TRUE(game.framesuntil([] { return storyframe == 100; }, 200));
    paused = 1;
    game.frames(60);
    EXPECT_EQ(storyframe, 100);
    // The rise does not need the clock: it runs on during the 60 paused frames and stops at 50.
    // Started afresh each frame, it would never get there.
    EXPECT_EQ(ch2rise, 50);
}

TEST_F(StoryEngine, SolvedSceneAsksToLeave98FramesLater) {
    enterchapter(game, 2);
    closeroll(game);
    // The scene counts as solved in the frame after the call. Solved at frame 51, for example, the
    // fade to the game starts at 51 + 98 = 149.
    int solved = storyframe + 1;
    storysolved();
    while (screen == SCREEN_STORY && fadestate != 2 && storyframe < solved + 200) game.frames(1);
    EXPECT_EQ(storyframe, solved + 98);
    EXPECT_EQ(storyend, 101);
    EXPECT_EQ(fadetarget, SCREEN_GAME);
}

TEST_F(StoryEngine, ChapterOneFadeCountsFramesInSinglePrecision) {
    enterchapter(game, 1);
    game.frames(20);
    // One short of the end, so the next frame reaches 100. In chapter 1 that starts the fade to
    // black and does not leave the screen.
    storyend = 99;
    game.frames(1);  // the end: the fade-out starts from full brightness
    ASSERT_EQ(storyfadestate, 1);
    EXPECT_FLOAT_EQ(storyfadelevel, 1.0f);
    addeffect(100.0f, 100.0f, 868, 1.0f, 1.0f);
    int fading = 0;
    while (storyfadestate == 1 && fading < 20) game.frames(1), fading += 1;
    // Ten steps of 0.1 taken from 1.0 end just below zero in single precision. In double they end
    // just above it, and one more frame would be needed.
    EXPECT_EQ(fading, 10);
    EXPECT_EQ(storyfadestate, 2);
    EXPECT_EQ(storyblackcount, 1);
    int live = 0;
    // The effect slots run from 1 to EFFECTS, both included. One effect was added just before the
    // fade, so there was something to clear.
    for (int i = 1; i <= EFFECTS; ++i) live += effectkind[i] != 0;
    EXPECT_EQ(live, 0) << "the intro's particles go with it";
    // The skip button stays until the home part: a click in the black pause fades out again.
    game.frames(40);
    game.click(screenw - 80, screenh - 30);
    game.frames(1);
    ASSERT_EQ(storyfadestate, 1);
    EXPECT_FLOAT_EQ(storyfadelevel, 1.0f);
    while (storyfadestate == 1) game.frames(1);
    // Starts at 1 because the frame that ended the loop above was already black. The full 150 are
    // counted again after the second fade: the 40 black frames before the click do not shorten it.
    int black = 1;
    while (storyfadestate == 2 && black < 200) game.frames(1), black += 1;
    EXPECT_EQ(black, 150);
    EXPECT_GT(storyhomepart, 0);
    int brightening = 0;
    while (storyfadestate == 3 && brightening < 20) game.frames(1), brightening += 1;
    EXPECT_EQ(brightening, 10);
    EXPECT_EQ(storyfadestate, 0);
    game.capture("story-home-start");
}

// --- Ways out -------------------------------------------------------------------------

TEST_F(StoryEngine, EveryExitLeadsWhereItShould) {
    enum How { END, SKIP, TOMAP };
    struct Case {
        int chapter;
        How how;
        int target;
    };
    const Case cases[] = {
        {2, END, SCREEN_GAME},  {10, END, SCREEN_MENU}, {10, SKIP, SCREEN_MENU},
        {2, TOMAP, SCREEN_MAP}, {10, TOMAP, SCREEN_MAP}, {1, TOMAP, SCREEN_MAP},
    };
    for (const Case& c : cases) {
        enterchapter(game, c.chapter);
        // Chapters 1 and 10 open no roll, so there is nothing to close.
        if (c.chapter != 1 && c.chapter != 10) closeroll(game);
        if (c.how == END) storyend = 99;
        if (c.how == SKIP) game.click(screenw - 80, screenh - 30);
        if (c.how == TOMAP) game.click(80, screenh - 30);
        EXPECT_TRUE(game.framesuntil([&] { return screen == c.target; }, 120)) << c.chapter << " " << c.how;
    }
}

TEST_F(StoryEngine, LeavingGivesANewProfileItsFirstLevelOnly) {
    struct Case {
        int level, wantlevel, wantselected;
    };
    const Case cases[] = {{0, 1, 1}, {40, 40, 40}};
    for (const Case& c : cases) {
        enterchapter(game, 1, c.level);
        // Reset for each case, because the first one sets it and the second must show that it
        // stays 0.
        newgamestarted = 0;
        game.click(80, screenh - 30);
        ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_MAP; }, 120));
        EXPECT_EQ(playerlevel[1], c.wantlevel);
        EXPECT_EQ(maxlevel[1], c.wantlevel);
        EXPECT_EQ(selectedlevel, c.wantselected);
        EXPECT_EQ(newgamestarted, c.level == 0 ? 1 : 0);
    }
}

TEST_F(StoryEngine, SkipToMapSilencesEveryStorySound) {
    enterchapter(game, 4);
    PlayS_storychannel(STORYSOUND_STORYRAIN, centerx);  // the rain loop
    // The second play overwrites storychannel, so the first loop can be reached only through this
    // copy. Stopping storychannel alone would leave the first one playing.
    TChannel first = storychannel;
    PlayS_storychannel(STORYSOUND_STORYRAIN, centerx);  // a second loop, now the story channel
    TChannel second = storychannel;
    ASSERT_EQ(IsChannelPlaying(first), 1);
    ASSERT_EQ(IsChannelPlaying(second), 1);
    game.click(80, screenh - 30);
    // Checked while the fade to the map is still under way: the sounds stop at the click, not with
    // the change of screen. The last line looks again once the map is up.
    game.frames(2);
    EXPECT_EQ(IsChannelPlaying(first), 0);
    EXPECT_EQ(IsChannelPlaying(second), 0);
    EXPECT_FALSE(storysound[STORYSOUND_STORYRAIN]);
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_MAP; }, 120));
    EXPECT_EQ(IsChannelPlaying(first), 0);
}

TEST_F(StoryEngine, EveryChapterStartsUnscrolled) {
    for (int chapter = 1; chapter <= 10; ++chapter) {
        // Values such as a scrolled chapter leaves behind. Both the whole-number scroll and its
        // float have to be cleared, or a chapter would open shifted.
        storyscroll = -900;
        storyscrollf = -300.0f;
        preparestory(chapter);
        EXPECT_EQ(storyscroll, 0) << chapter;
        EXPECT_EQ(storyscrollf, 0.0f) << chapter;
    }
    // The same once more through the real way in, not by calling preparestory directly.
    storyscroll = -900;
    enterchapter(game, 2);
    EXPECT_EQ(storyscroll, 0);
}

// --- Clicks the scene must not see ------------------------------------------------------

TEST_F(StoryEngine, ClicksOnThePauseAPopupOrTheFadeOutDoNotReachTheScene) {
    enum Block { NONE, PAUSE, POPUP, FADEOUT };
    // NONE is the control: the same click with nothing in the way must move the plank, or the
    // other three rounds would prove nothing.
    for (Block block : {NONE, PAUSE, POPUP, FADEOUT}) {
        enterchapter(game, 2);
        closeroll(game);
        ASSERT_TRUE(game.framesuntil([] { return storyframe > 360; }, 400));
        if (block == PAUSE) paused = 1;
        if (block == POPUP) {
            openpopup(POPUP_OPTIONS);
            ASSERT_TRUE(game.framesuntil([] { return popupfade >= POPUPFULL; }, 40));
        }
        // One frame lets the fade-out begin before the click is made.
        if (block == FADEOUT) goscreen(SCREEN_MAP, 0), game.frames(1);
        game.click(plank2x(), scenes::chapter2::piley);
        game.frames(1);
        EXPECT_EQ(ch2plank2 > 0, block == NONE) << block;
        if (block == PAUSE) {
            EXPECT_EQ(paused, -1) << "the click still closes the pause";
        }
        if (block != NONE) {
            EXPECT_EQ(captiontimer, 0) << block;
        }
        // Gives the popup or fade of this round up to 120 frames to finish. The result is not
        // checked; the ASSERT after the return to the menu makes sure that the next round starts
        // clean.
        game.framesuntil([] { return popupfade <= 0.0f && fadestate == 1; }, 120);
        goscreen(SCREEN_MENU, 0);
        ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_MENU && fadestate == 1; }, 120));
    }
}

}  // namespace
