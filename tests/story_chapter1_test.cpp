// Chapter 1 played through: the timed intro, the fade into the home part, the search of the
// room for the map roll, and its continue button on to the first level.
#include <string>

#include <gtest/gtest.h>

#include "cards/leveltables.h"
#include "platform/platform.h"
#include "popups/popupframes.h"
#include "screens/chapters.h"
#include "screens/maproll.h"
#include "screens/scenes/chapter1.h"
#include "screens/story.h"
#include "shell/fade.h"
#include "shell/images.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/fixtures.h"
#include "tests/harness.h"
#include "tests/storyplay.h"

namespace {

// The hiding places as opaque boxes of the sizes their pictures are drawn at, so the pointer
// tests do not depend on how the pictures look.
struct Stand {
    // The object and variant pick the picture in storyimg(); w and h are the size of its box in
    // pixels.
    int object, variant, w, h;
};
constexpr Stand stands[] = {
    {PIC_HOME_CARPET, 2, 300, 90},
    {PIC_HOME_PILLOW1, 1, 120, 80}, {PIC_HOME_PILLOW1, 2, 120, 80},
    {PIC_HOME_PILLOW2, 1, 120, 80}, {PIC_HOME_PILLOW2, 2, 120, 80},
    {PIC_HOME_CLOCK, 1, 80, 120},   {PIC_HOME_CLOCK, 2, 80, 120},
};

// Writes a box of one opaque colour to a PNG in the test's folder and loads it the way the game
// loads its pictures. A name used twice would overwrite the earlier file.
TImage box(const TempFolder& dir, const std::string& name, int w, int h) {
    std::string path = writepng(dir.file(name + ".png"), makepixels(w, h, [](int, int) { return Rgba{200, 90, 40, 255}; }));
    // Set before the load, because it acts on pictures loaded after it: the box is then placed by
    // its centre.
    SetAutoCenterHandle(1);
    return loadimagechecked(path);
}

class ChapterOne : public ::testing::Test {
protected:
    void SetUp() override {
        // The harness has already started the game by now, so these globals are set on a running
        // program. They must be in place before goscreen() leads to the story screen.
        curplayer = 1;
        playerlevel[1] = maxlevel[1] = 0;  // a new game
        selectedlevel = 0;
        newgamestarted = 0;
        readmouse = 1;
        goscreen(SCREEN_STORY, 1);
        ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_STORY && fadestate == 1; }, 80));
    }
    void standins() {
        // Puts the boxes into the globals that hold the scene's pictures. The variant is the last
        // digit of each file name, so no two boxes share a file.
        for (const Stand& s : stands)
            storyimg(s.object, s.variant) = box(dir, "s" + std::to_string(s.object) + std::to_string(s.variant), s.w, s.h);
        maprollsmallimg = box(dir, "roll", 30, 116);
    }
    // Runs at least one frame by default, so the scene has answered the click before the test
    // looks.
    void clickat(int x, int y, int after = 1) {
        game.click(x, y);
        game.frames(after);
    }
    void tohome() {
        // Waits out the intro, then the fade into the room, and only then swaps the pictures. A
        // failed wait returns from this method alone, not from the test that called it.
        ASSERT_TRUE(game.framesuntil([] { return storyend > 0; }, 1400));
        ASSERT_TRUE(game.framesuntil([] { return storyhomepart > 0 && storyfadestate == 0; }, 400));
        standins();
    }

    // Declared before the game so that it is destroyed after it, and the picture files outlast the
    // harness.
    TempFolder dir;
    Harness game{Harness::drawn()};
};

TEST_F(ChapterOne, IntroRunsItsTimeThenTheHomePartHidesTheRoll) {
    // The intro's length depends on the scroll time, so every later moment is counted from it:
    // pictures at d + 400 and d + 560, the end at d + 800.
    int d = storyscrolltime(460, 500, 430);
    std::string shots[] = {"story-ch1-landscape", "story-ch1-changed", "story-ch1-news"};
    // Must be in rising order, since the frames only run forward and each wait is for one exact
    // frame.
    int at[] = {300, d + 400, d + 560};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(game.framesuntil([&] { return storyframe == at[i]; }, 1400));
        game.capture(shots[i]);
    }
    ASSERT_TRUE(game.framesuntil([] { return storyend > 0; }, 1400));
    EXPECT_EQ(storyframe, d + 800);
    EXPECT_EQ(storyend, 2) << "set by the scene, then stepped in the same frame";
    ASSERT_TRUE(game.framesuntil([] { return storyhomepart > 0 && storyfadestate == 0; }, 400));
    // The scene picks one of four places, so only the range is checked here; the other tests set
    // the place themselves.
    EXPECT_GE(storyhidingplace, 1);
    EXPECT_LE(storyhidingplace, 4);
    game.frames(60);
    game.capture("story-ch1-home");
}

TEST_F(ChapterOne, SearchingTheRoomFindsTheRollAndItsContinueLeavesForTheFirstLevel) {
    tohome();
    // Set after tohome(), once the scene has made its own pick, so that the search takes the same
    // steps in every run.
    storyhidingplace = 3;  // the second pillow
    const int cx = centerx;
    // solvestory() plays the chapter and calls this with the number of the step reached. The clock
    // and the first pillow come before the roll's place, so both must be moved with nothing found.
    auto checks = [&](int step) {
        switch (step) {
            case 1:  // the clock: moved, nothing under it
                EXPECT_EQ(homeclock, 2);
                EXPECT_EQ(homerollfound, 0);
                break;
            case 2:  // the first pillow
                EXPECT_EQ(homepillow1, 2);
                EXPECT_EQ(homerollfound, 0);
                break;
            case 3:  // the second pillow: the roll lies there
                EXPECT_EQ(homepillow2, 2);
                EXPECT_EQ(homerollfound, 2);
                break;
            case 10:
                // The pose of hiding place 3, the same numbers as its row in the pose test below.
                EXPECT_EQ(maprollx, cx - 110);
                EXPECT_EQ(maprolly, 434);
                EXPECT_EQ(maprollangle, -25);
                EXPECT_FLOAT_EQ(maprollstartscale, 0.07f);
                clickat(maprollx, maprolly);  // too early: it is still coming into view
                EXPECT_EQ(maprollopen, 0);
                game.capture("story-ch1-found");
                break;
            case 11:
                // The roll has grown from 0.07 to its full starting size, and from here on it can
                // be clicked.
                EXPECT_FLOAT_EQ(maprollstartscale, 0.15f);
                break;
            case 12: game.capture("story-ch1-roll"); break;
            case 13:
                EXPECT_EQ(storyleave, 1) << "the continue button leaves the home part";
                // The roll is not closed first: the button leaves the room with the roll still
                // open.
                EXPECT_EQ(maprollclose, 0);
                break;
            default: break;
        }
    };
    ASSERT_TRUE(solvestory(game, 1, checks));
    EXPECT_EQ(homecarpet, 0) << "the search stops where the roll lies";
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_GAME; }, 120));
    // All three stood at 0 in SetUp(), so finishing the chapter raised the level and chose it for
    // play.
    EXPECT_EQ(playerlevel[1], 1);
    EXPECT_EQ(maxlevel[1], 1);
    EXPECT_EQ(selectedlevel, 1);
}

TEST_F(ChapterOne, EachHidingPlaceShowsTheRollInItsOwnPose) {
    struct Case {
        // The dx values are counted from the middle of the screen, the y values from its top.
        // Place 3 thus puts the roll at centerx - 110, 434.
        int place, clickdx, clicky, rolldx, rolly, angle;
        float scale;
    };
    namespace sc = scenes::chapter1;
    const Case cases[] = {
        {1, sc::carpetdx, sc::carpety, -66, 592, 90, 0.1f},
        {2, sc::pillow1dx, sc::pillow1y, -20, 444, 25, 0.07f},
        {3, sc::pillow2dx, sc::pillow2y, -110, 434, -25, 0.07f},
        {4, sc::clockdx, sc::clocky, -21, 285, -15, 0.06f},
    };
    tohome();
    for (const Case& c : cases) {
        // Makes the room unsearched again for each place. With the roll still marked as found from
        // the case before, the next click would prove nothing.
        homecarpet = homeclock = homepillow1 = homepillow2 = homerollfound = 0;
        storyhidingplace = c.place;
        clickat(centerx + c.clickdx, c.clicky);
        EXPECT_GT(homerollfound, 0) << c.place;
        EXPECT_EQ(maprollx, centerx + c.rolldx) << c.place;
        EXPECT_EQ(maprolly, c.rolly) << c.place;
        EXPECT_EQ(maprollangle, c.angle) << c.place;
        // Looked at one frame after the click, while the roll still has the size it starts from.
        EXPECT_FLOAT_EQ(maprollstartscale, c.scale) << c.place;
    }
    // Shows the last case only, the roll from behind the clock.
    game.frames(12);
    game.capture("story-ch1-opened");
}

TEST_F(ChapterOne, RoomAnswersTheCharacterAndClicksOnNothing) {
    tohome();
    // The middle of the character's span, moved by wideoffx because the scene's positions shift
    // with the screen's width.
    clickat(wideoffx + (scenes::chapter1::unclex0 + scenes::chapter1::unclex1) / 2, 340);
    EXPECT_EQ(captionnum, CAPTION_CH1_GRRR);
    clickat(centerx + 400, 150);
    EXPECT_EQ(captionnum, CAPTION_CH1_DUST);
    // Neither click may move a hiding place; a sum of 0 covers all four at once.
    EXPECT_EQ(homeclock + homepillow1 + homepillow2 + homecarpet, 0);
}

}  // namespace
