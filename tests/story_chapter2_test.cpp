// Chapter 2 played with the mouse: the planks, the iron, the throw at the crow, and the way
// on to the card game; and the shared scroll of the picture scenes.
#include <gtest/gtest.h>

#include "cards/leveltables.h"
#include "screens/chapters.h"
#include "screens/maproll.h"
#include "screens/scenes/chapter2.h"
#include "screens/story.h"
#include "shell/fade.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/harness.h"
#include "tests/storyplay.h"

namespace {

class ChapterTwo : public ::testing::Test {
protected:
    void SetUp() override {
        curplayer = 1;
        playerlevel[1] = maxlevel[1] = 10;
        selectedlevel = 10;
        readmouse = 1;
        goscreen(SCREEN_STORY, 2);
        ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_STORY && fadestate == 1; }, 80));
    }
    void closeroll() {
        ASSERT_TRUE(closeopenroll(game));
    }
    void ready() {
        closeroll();
        ASSERT_TRUE(game.framesuntil([this] { return storyframe > scrolltime; }, 600));
    }
    // Scene position to screen.
    int sx(int x) const { return x + storyscroll; }
    void clickat(int x, int y, int after = 1) {
        game.click(x, y);
        game.frames(after);
    }

    Harness game{Harness::drawn()};
    int scrolltime = storyscrolltime(280, 300, 350);
};

TEST_F(ChapterTwo, PuzzleSolvedByClicksLeadsOnToTheLevel) {
    const int heap = scenes::chapter2::pilex, heapy = scenes::chapter2::piley, plank = scenes::chapter2::plankx;
    auto checks = [&](int step) {
        switch (step) {
            case 0:
                EXPECT_EQ(storyscroll, screenw == 1024 ? -927 : storyscroll);
                game.capture("story-ch2-ready");
                break;
            case 1:  // the iron waits under both planks; the top plank takes the click
                EXPECT_EQ(ch2plank2, 1);
                EXPECT_EQ(ch2plank1, 0);
                EXPECT_EQ(ch2iron, 0);
                // Without the iron the plank only answers.
                clickat(sx(plank), 600);
                EXPECT_EQ(ch2fall, 0);
                EXPECT_EQ(captionnum, CAPTION_CH2_WONTBUDGE);
                break;
            case 2:
                EXPECT_EQ(ch2plank1, 1);
                EXPECT_EQ(ch2iron, 0) << "the iron waits until the second plank has faded";
                break;
            case 3:
                EXPECT_EQ(ch2iron, 1);
                EXPECT_EQ(captionnum, CAPTION_CH2_IRON);
                break;
            case 4: game.capture("story-ch2-carrying"); break;
            default: break;
        }
    };
    // The throw: the crow is hit, the plank falls and the iron is gone for good.
    ASSERT_TRUE(solvestory(game, 2, checks));
    EXPECT_EQ(ch2crowgone, 1);
    EXPECT_EQ(ch2fall, 1);
    EXPECT_EQ(ch2iron, 2);
    clickat(sx(heap), heapy, 5);
    EXPECT_EQ(ch2iron, 2) << "a thrown iron does not come back";
    int frames = 0;
    while (storyend == 0 && frames < 400) game.frames(1), frames += 1;
    EXPECT_EQ(ch2fall, 201);
    EXPECT_EQ(frames + 5, 199) << "solved 199 frames after the throw";
    game.capture("story-ch2-fallen");
    EXPECT_TRUE(game.framesuntil([] { return screen == SCREEN_GAME; }, 200));
}

TEST_F(ChapterTwo, SideObjectsAnswerAndTheMowerStopsOnceThePlankFalls) {
    ready();
    namespace sc = scenes::chapter2;
    clickat(sx(sc::eyesx), sc::eyesy);  // murkling2 behind the closed door: the door takes it
    EXPECT_EQ(ch2door, 1);
    game.frames(12);
    EXPECT_EQ(ch2door, 11);
    clickat(sx(sc::eyesx), sc::eyesy);
    EXPECT_EQ(captionnum, CAPTION_CH2_MURKLING);
    clickat(sx(sc::plankx) - 15, 300);  // the crow on the plank's top
    EXPECT_EQ(captionnum, CAPTION_CH2_CROWHIGH);
    EXPECT_EQ(ch2crowgone, 0);
    clickat(centerx, 150);  // nothing there
    EXPECT_EQ(captionnum, CAPTION_CH2_MUD);
    ch2iron = 1;
    clickat(sx(sc::plankx), 600);
    ASSERT_EQ(ch2fall, 1);
    clickat(sx(1450), 410);
    EXPECT_EQ(ch2mower, 0) << "the mower cannot be set rolling once the plank falls";
}

TEST_F(ChapterTwo, MowerRollsDownAndGrowsOverTwoHundredFrames) {
    ready();
    clickat(sx(1450), 410);
    EXPECT_EQ(ch2mower, 1);
    EXPECT_EQ(captionnum, CAPTION_CH2_MOWER);
    game.frames(250);
    EXPECT_EQ(ch2mower, 200);
    clickat(sx(1650), 610);
    EXPECT_EQ(ch2mower, 200);
}

TEST(StoryScroll, SlidesByTheWidthsScrollTime) {
    struct Case {
        int width, distance;
    };
    const Case cases[] = {{1366, 717}, {1280, 777}, {1024, 927}, {800, 0}};
    Harness game;
    int width = screenw;
    for (const Case& c : cases) {
        screenw = c.width;
        int until = storyscrolltime(280, 300, 350);
        storyscroll = -50;
        for (storyframe = 1; storyframe <= until + 20; ++storyframe) storyscrollstep(40, until);
        EXPECT_EQ(storyscroll, -c.distance) << c.width;
    }
    screenw = width;
}

}  // namespace
