// Story chapters 3 to 10 played as a player would: clicks at the objects, from the first
// frame to where each chapter leads. Pictures that are hit-tested by their opaque pixels, or
// whose size is their hotspot, are replaced by opaque blocks of the size the data folder
// promises, so the tests follow the promised sizes and not the look of the drawings.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cards/leveltables.h"
#include "platform/testing.h"
#include "screens/chapters.h"
#include "screens/maproll.h"
#include "screens/scenes/chapter3.h"
#include "screens/scenes/chapter4.h"
#include "screens/scenes/chapter5.h"
#include "screens/scenes/chapter6.h"
#include "screens/scenes/chapter7.h"
#include "screens/scenes/chapter8.h"
#include "screens/scenes/chapter9.h"
#include "screens/story.h"
#include "shell/fade.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "tests/fixtures.h"
#include "tests/harness.h"
#include "tests/levelfixture.h"
#include "tests/storyplay.h"

namespace fs = std::filesystem;

namespace {

// A picture in the chapter's folder, by file name, and the width and height of the opaque block
// written in its place.
struct Block {
    const char* file;
    int w, h;
};

// Base of the chapter tests. A test or its SetUp calls enter first, then clicks at scene points
// and reads the story's global variables. The game's data folder is rearranged on the way in, so
// each test can have pictures of its own without changing the built ones.
class StoryChapter : public FixtureGame {
protected:
    StoryChapter() { drawn = true; }  // its tests look at the screen
    // The chapter's pictures named in `blocks` are replaced first; then the game starts at
    // the chapter's level and golevel opens it.
    void enter(int chapter, const std::vector<Block>& blocks) {
        blockpictures(chapter, blocks);
        enterchapter(chapter);
    }

    // The member hides the free function of the same name, so the leading :: is needed. Without it
    // the call would find only this two-argument member and not compile.
    void clickscene(int x, int y) { ::clickscene(*game, x, y); }
    void clickpanned(int x, int y) { ::clickpanned(*game, x, y); }

    // The chapter's end runs out and the game goes where the chapter leads.
    void expectleadsto(int target) {
        // Two waits, so a failure tells which half went wrong: the end never began, or it led to
        // another screen. A failing ASSERT leaves only this helper; the calling test goes on to
        // its next line.
        ASSERT_TRUE(game->framesuntil([] { return storyend > 0; }, 1000));
        ASSERT_TRUE(game->framesuntil([target] { return screen == target; }, 300));
        EXPECT_EQ(IsChannelPlaying(storychannel), 0) << "a story loop plays on after the chapter";
    }

private:
    // The chapter's folder becomes a folder of its own: links to the built pictures, and
    // opaque blocks in place of the listed ones.
    void blockpictures(int chapter, const std::vector<Block>& blocks) {
        // Where story is a link, fs::remove takes away the link and not the folder behind it. It
        // has to go before create_directories, which would accept a link to a folder as it stands,
        // and the blocks would then be written into the built pictures. A real folder with files
        // in it would make fs::remove throw.
        fs::path story = fs::path(data.folder()) / "data" / "story";
        fs::path built = fs::path(Harness::buildfolder()) / "data" / "story";
        fs::remove(story);
        fs::create_directories(story);
        std::string mine = std::to_string(chapter);
        // Every other chapter is linked as a whole. This chapter's name must stay free, because
        // its folder is made below as a real one and filled file by file.
        for (const fs::directory_entry& e : fs::directory_iterator(built))
            if (e.path().filename() != mine) fs::create_symlink(e.path(), story / e.path().filename());
        fs::path folder = story / mine;
        fs::create_directories(folder);
        // A chapter without a built folder is no error: its folder then holds just the blocks.
        if (fs::exists(built / mine))
            for (const fs::directory_entry& e : fs::directory_iterator(built / mine))
                fs::create_symlink(e.path(), folder / e.path().filename());
        for (const Block& b : blocks) {
            // The link goes first, since writing to its path would follow it and overwrite the
            // built picture. A block whose file was never there is fine too: fs::remove then does
            // nothing.
            fs::remove(folder / b.file);
            // The same colour at alpha 255 for each pixel, so a hit test by opaque pixels accepts
            // any point within w by h.
            writepng((folder / b.file).string(),
                     makepixels(b.w, b.h, [](int, int) { return Rgba{200, 170, 90, 255}; }));
        }
    }
};

// One click and its answer. The text in what is printed when the check fails, to tell the cases of
// a loop apart.
struct CaptionCase {
    const char* what;
    int x, y;     // scene point clicked
    int caption;  // the caption it opens
};

// Compares the open caption only and does not click. The caller clicks first, and x and y are not
// read here, which is why some callers pass 0, 0.
void expectcaption(const CaptionCase& c) { EXPECT_EQ(captionnum, c.caption) << c.what; }

// --- Chapter 3 -------------------------------------------------------------------------

const std::vector<Block> chapter3blocks = {{"tree1.png", 420, 740},  {"pliers.png", 90, 40},
                                           {"canister.png", 80, 90}, {"saw1.png", 150, 70},
                                           {"plane.png", 600, 110},  {"cardoor1.png", 200, 150}};

// Scene points inside each object's promised shape.
constexpr int treex = scenes::chapter3::treex, treey = 300;
constexpr int pliersx = scenes::chapter3::pliersx, pliersy = scenes::chapter3::pliersy;
constexpr int canisterx = scenes::chapter3::canisterx, canistery = scenes::chapter3::canistery;
constexpr int sawx = scenes::chapter3::sawx, sawy = scenes::chapter3::sawy;
// This x is picked by hand, like treey and the car door and empty points below. They do not follow
// the scene's constants, so a change of the scene's layout means choosing them again.
constexpr int planex = 700, planey = scenes::chapter3::planey;
constexpr int cardoorx = 2420, cardoory = 560;
// A point with no object under it. The wrong-tool test clicks it twice and expects another caption
// the second time.
constexpr int nothingx = 1300, nothingy = 300;

TEST_F(StoryChapter, Chapter3FellsTheTreeWithTheToolChainAndGoesOnToTheLevel) {
    enter(3, chapter3blocks);
    // The checks also run the game on: step 4 lets 120 frames pass before solvestory continues.
    // Steps without a case fall through to default unchecked.
    auto checks = [&](int step) {
        switch (step) {
            case 1:
                EXPECT_EQ(ch3pliers, 1);
                EXPECT_EQ(captionnum, CAPTION_CH3_PLIERS);
                break;
            case 2:
                // A tool's variable is 1 once it is taken and 2 once it is used up. The canister
                // goes the same way: 1 at step 3, then 2 at step 4 when the saw is taken.
                EXPECT_EQ(ch3pliers, 2) << "the pliers pull the nails";
                EXPECT_EQ(captiontimer, 0) << "pulling the nails closes the caption and opens none";
                break;
            case 3: EXPECT_EQ(ch3canister, 1); break;
            case 4:
                EXPECT_EQ(ch3saw, 1);
                EXPECT_EQ(ch3canister, 2);
                game->frames(120);
                EXPECT_EQ(IsChannelPlaying(storychannel), 1) << "the running saw's loop";
                game->capture("story-3-saw");
                break;
            default: break;
        }
    };
    ASSERT_TRUE(solvestory(*game, 3, checks));
    // The last click only starts the fall. ch3tree is 1 here and climbs to 239, by which time the
    // end is already counting and the timber caption is open.
    EXPECT_EQ(ch3tree, 1);
    game->frames(2);
    EXPECT_EQ(IsChannelPlaying(storychannel), 0) << "felling stops the saw's loop";
    ASSERT_TRUE(game->framesuntil([] { return ch3tree >= 239; }, 300));
    EXPECT_GT(storyend, 0);
    EXPECT_EQ(captionnum, CAPTION_CH3_TIMBER);
    game->capture("story-3-felled");
    expectleadsto(SCREEN_GAME);
    // Chapters 3 to 9 lead to levels 12 apart, 12 times the chapter less 16: 36 - 16 = 20 here,
    // and 108 - 16 = 92 for chapter 9.
    EXPECT_EQ(selectedlevel, 20);
}

TEST_F(StoryChapter, Chapter3AnswersWrongToolsAndEmptyClicksWithTheirCaptions) {
    enter(3, chapter3blocks);
    // No solvestory here, so the test closes the roll itself. An open roll holds the story clock,
    // and the wait on the next line would run out.
    closechapterroll();
    ASSERT_TRUE(game->framesuntil([] { return storyframe > 51; }, 100));
    // In this order: the first two before any tool is held, the saw once the boot is open.
    const CaptionCase cases[] = {
        {"nothing, before any tool", nothingx, nothingy, CAPTION_CH3_LOOKAROUND},
        {"the murkling", 1720, 480, CAPTION_CH3_SNORES},
        {"the plane without the pliers", planex, planey, CAPTION_CH3_NAILEDDOWN},
        {"the tree without the saw", treex, treey, CAPTION_CH3_TOOTHICK},
    };
    for (const CaptionCase& c : cases) {
        clickpanned(c.x, c.y);
        expectcaption(c);
    }
    // The refused clicks must answer without starting anything: both counters are still at zero.
    EXPECT_EQ(ch3plane, 0);
    EXPECT_EQ(ch3tree, 0);
    clickpanned(cardoorx, cardoory);
    // The saw lies behind the car door, so the door has to swing to 12 before the saw is clicked.
    ASSERT_TRUE(game->framesuntil([] { return ch3cardoor >= 12; }, 30));
    clickpanned(sawx, sawy);
    expectcaption({"the saw without the canister", sawx, sawy, CAPTION_CH3_NEEDSFUEL});
    EXPECT_EQ(ch3saw, 0);
    clickpanned(pliersx, pliersy);
    // The same empty point as in the first case. With the pliers now held it gives the "nothing
    // useful" caption in place of "look around".
    clickpanned(nothingx, nothingy);
    expectcaption({"nothing, once a tool is held", nothingx, nothingy, CAPTION_CH3_NOTHINGUSEFUL});
}

// --- Chapter 4 -------------------------------------------------------------------------

const std::vector<Block> chapter4blocks = {{"1.png", 150, 120}, {"2.png", 170, 200}, {"3.png", 200, 90}};

// The side clicks come at step 0, before the gully is touched, because an open gully ends all
// answers.
TEST_F(StoryChapter, Chapter4AnswersItsPlacesAndEndsAtTheGully) {
    enter(4, chapter4blocks);
    auto checks = [&](int step) {
        if (step != 0) return;
        EXPECT_EQ(IsChannelPlaying(storychannel), 1) << "the rain's loop";
        const CaptionCase cases[] = {
            {"the first place", scenes::chapter4::puddlex + 75, scenes::chapter4::puddley + 60, CAPTION_CH4_PUDDLE},
            {"the second place", scenes::chapter4::cloudx + 40, 100, CAPTION_CH4_CLOUDS},
            {"nothing", 2300, 600, CAPTION_CH4_SPLASH},
        };
        // The clicks follow each other without waiting for a caption to run out, so each must also
        // replace the one before it.
        for (const CaptionCase& c : cases) {
            clickscene(c.x, c.y);
            expectcaption(c);
        }
        EXPECT_EQ(ch4gully, 0);
        game->capture("story-4");
    };
    ASSERT_TRUE(solvestory(*game, 4, checks));
    // The click was the last one solvestory made, so the point is left at 0, 0.
    expectcaption({"the gully", 0, 0, CAPTION_CH4_GULLY});
    EXPECT_EQ(ch4gully, 2);
    // This point gave the splash caption at step 0. Now it must leave the gully's caption alone.
    clickscene(2300, 600);
    EXPECT_EQ(captionnum, CAPTION_CH4_GULLY) << "once the gully is open, clicks do nothing";
    ASSERT_TRUE(game->framesuntil([] { return ch4gully >= 200; }, 250));
    EXPECT_GT(storyend, 0);
    expectleadsto(SCREEN_GAME);
    EXPECT_EQ(selectedlevel, 32);
}

TEST_F(StoryChapter, Chapter4sRainStopsWhenTheChapterIsLeftForTheMap) {
    enter(4, chapter4blocks);
    closechapterroll();
    game->frames(5);
    // An ASSERT, because the silence checked at the end would prove nothing if the rain had never
    // played.
    ASSERT_EQ(IsChannelPlaying(storychannel), 1) << "the rain's loop";
    // The map button sits in the bottom left corner. Its y is counted from screenh, so the click
    // fits any screen height.
    game->click(80, screenh - 30);
    ASSERT_TRUE(game->framesuntil([] { return screen == SCREEN_MAP; }, 100));
    EXPECT_EQ(IsChannelPlaying(storychannel), 0);
}

// --- Chapter 5 -------------------------------------------------------------------------

const std::vector<Block> chapter5blocks = {{"box2.png", 200, 150}, {"box1.png", 160, 120}};

// Below box1's reach on box2, above box2's on box1: the two overlap once box2 has moved.
void clickbox2(StoryChapter&, Harness& game) {
    // Screen x is the scene x, plus how far the box has slid, plus the scroll, which is zero or
    // negative. After four pushes ch5box2x is 520, so the click follows the box 520 pixels to the
    // right of its start.
    game.click(scenes::chapter5::box2x + ch5box2x + storyscroll, 440);
    game.frames(1);
}
void clickbox1(Harness& game) {
    // ch5box1x is a float, unlike box2's. The sum is made in float and truncated before the
    // whole-number scroll is added.
    game.click(TruncateToInt(static_cast<float>(scenes::chapter5::box1x) + ch5box1x) + storyscroll, 300);
    game.frames(1);
}

// Starts each test with the roll closed and the opening scroll finished. The push helpers wait for
// a slide to end and then click, so a test can call them back to back.
class Chapter5 : public StoryChapter {
protected:
    void SetUp() override {
        enter(5, chapter5blocks);
        closechapterroll();
        int t = storyscrolltime(380, 400, 450);
        ASSERT_TRUE(game->framesuntil([t] { return storyframe > t + 1; }, 800));
    }
    void pushbox2() {
        // A sliding box takes no click. Without this wait the second of two quick pushes would be
        // lost and the push count would fall behind.
        ASSERT_TRUE(game->framesuntil([] { return ch5box2move == 0; }, 100));
        clickbox2(*this, *game);
    }
    void pushbox1() {
        ASSERT_TRUE(game->framesuntil([] { return ch5box1move == 0; }, 100));
        clickbox1(*game);
    }
};

TEST_F(Chapter5, PushingBox2FourTimesThenBox1TwiceSolvesIt) {
    auto checks = [&](int step) {
        if (step == 0) {
            // The skeleton is a side click. Done at step 0, it must not disturb the pushes counted
            // in the steps after it.
            clickscene(scenes::chapter5::bodyx, scenes::chapter5::bodyy);
            EXPECT_EQ(captionnum, CAPTION_CH5_OOPS) << "the skeleton";
            EXPECT_EQ(ch5skull, 2);
        } else if (step <= 4) {
            EXPECT_EQ(ch5box2pushes, step);
        } else if (step == 5) {
            // Four pushes have carried box2 520 pixels, 130 a push on average.
            EXPECT_EQ(ch5box2x, 520);
        }
    };
    ASSERT_TRUE(solvestory(*game, 5, checks));
    EXPECT_EQ(ch5box1pushes, 2);
    EXPECT_EQ(storyend, 0) << "solved when the slide ends, not at the click";
    game->capture("story-5");
    ASSERT_TRUE(game->framesuntil([] { return storyend > 0; }, 45));
    // Compared exactly, not within a tolerance: the slide has to stop on 160 itself.
    EXPECT_EQ(ch5box1x, 160.0f);
    expectleadsto(SCREEN_GAME);
    EXPECT_EQ(selectedlevel, 44);
}

TEST_F(Chapter5, WrongOrderClicksAnswerWithTheirCaptions) {
    // Clicks directly and not through pushbox1, as no slide is under way yet.
    clickbox1(*game);
    EXPECT_EQ(captionnum, CAPTION_CH5_TOOHIGH) << "box1 before box2 has gone";
    EXPECT_EQ(ch5box1pushes, 0);
    clickscene(700, 200);
    EXPECT_EQ(captionnum, CAPTION_CH5_COBWEBS) << "nothing";
    // The captions of pushes one to four, in order; the first differs from the other three.
    const int box2captions[] = {CAPTION_CH5_ITMOVES, CAPTION_CH5_HNNNG, CAPTION_CH5_HNNNG, CAPTION_CH5_HNNNG};
    for (int caption : box2captions) {
        pushbox2();
        EXPECT_EQ(captionnum, caption) << "push " << ch5box2pushes;
        // No wait here: this click is meant to hit box2 while it slides. It falls through to the
        // scene and gets the empty place's caption.
        clickbox2(*this, *game);
        EXPECT_EQ(captionnum, CAPTION_CH5_COBWEBS) << "a sliding box takes no click";
    }
    pushbox2();
    EXPECT_EQ(captionnum, CAPTION_CH5_STUCK) << "a fifth push";
    EXPECT_EQ(ch5box2pushes, 4);
    // Three pushes asked for, two allowed. The end begins when the second slide stops, so the
    // third click comes when the scene is already solved, and box1 still answers it.
    pushbox1();
    pushbox1();
    pushbox1();
    EXPECT_EQ(captionnum, CAPTION_CH5_NOFURTHER) << "a third push of box1";
    EXPECT_EQ(ch5box1pushes, 2);
}

TEST_F(Chapter5, AClickUnderAPopupOrThePauseDoesNotReachTheScene) {
    openpopup(POPUP_OPTIONS);
    // The popup must be fully faded in before the click, and storyframe is read only then, so the
    // comparison below covers just the frames under the popup.
    ASSERT_TRUE(game->framesuntil([] { return popupfade >= POPUPFULL; }, 60));
    int frame = storyframe;
    clickbox2(*this, *game);
    EXPECT_EQ(ch5box2pushes, 0);
    EXPECT_EQ(captiontimer, 0);
    EXPECT_EQ(storyframe, frame) << "the story clock stands still under a popup";
    popupdir = 2;
    ASSERT_TRUE(game->framesuntil([] { return popupfade <= 0.0f; }, 60));
    // Suspending and resuming is what brings up the pause here: paused reads 1 two frames after
    // the resume.
    game->suspend();
    game->frames(2);
    game->resume();
    game->frames(2);
    ASSERT_EQ(paused, 1);
    clickbox2(*this, *game);
    EXPECT_EQ(ch5box2pushes, 0) << "the click that ends the pause";
    EXPECT_EQ(captiontimer, 0);
    game->frames(2);
    ASSERT_EQ(paused, -1);
    // The same click as the two blocked ones, with nothing in front. That it now pushes the box
    // shows the point was right and the blocks were what stopped the others.
    clickbox2(*this, *game);
    EXPECT_EQ(ch5box2pushes, 1);
}

// --- Chapter 6 -------------------------------------------------------------------------

const std::vector<Block> chapter6blocks = {{"window1.png", 200, 150}};

// Opens each test with the roll closed and the clock past the scroll time, as for chapter 5.
class Chapter6 : public StoryChapter {
protected:
    void SetUp() override {
        enter(6, chapter6blocks);
        closechapterroll();
        int t = storyscrolltime(480, 500, 550);
        ASSERT_TRUE(game->framesuntil([t] { return storyframe > t + 1; }, 800));
    }
};

constexpr int windowx = scenes::chapter6::windowx, windowy = scenes::chapter6::windowy;

TEST_F(Chapter6, TheLadderComesDownAndTwoStonesBreakTheWindow) {
    auto checks = [](int step) {
        switch (step) {
            case 1: EXPECT_EQ(captionnum, CAPTION_CH6_LEVER) << "the door"; break;
            case 2: EXPECT_EQ(ch6lever, 1); break;
            case 3:
                EXPECT_EQ(ch6stone1, 1);
                EXPECT_EQ(captionnum, CAPTION_CH6_STONE);
                break;
            case 4:
                EXPECT_EQ(ch6window, 1);
                EXPECT_EQ(captionnum, CAPTION_CH6_CRACK);
                break;
            case 5: EXPECT_EQ(ch6stone2, 1); break;
            default: break;
        }
    };
    ASSERT_TRUE(solvestory(*game, 6, checks));
    EXPECT_EQ(ch6window, 2);
    EXPECT_EQ(captionnum, CAPTION_CH6_CRASH);
    // The end needs both the broken window and the ladder at the bottom. The window is at 2 here
    // but ch6ladder is still short of 200, so nothing may count yet.
    EXPECT_EQ(storyend, 0) << "the ladder is not down yet";
    game->capture("story-6");
    ASSERT_TRUE(game->framesuntil([] { return storyend > 0; }, 150));
    EXPECT_GE(ch6ladder, 200);
    EXPECT_EQ(captionnum, CAPTION_CH6_LADDERDOWN);
    expectleadsto(SCREEN_GAME);
    EXPECT_EQ(selectedlevel, 56);
}

TEST_F(Chapter6, WrongClicksAnswerWithTheirCaptions) {
    const CaptionCase before[] = {
        {"the window without a stone", windowx, windowy, CAPTION_CH6_SHUTTIGHT},
        {"nothing", 1300, 400, CAPTION_CH6_WEEDS},
    };
    for (const CaptionCase& c : before) {
        clickscene(c.x, c.y);
        expectcaption(c);
    }
    clickscene(scenes::chapter6::stone1x, scenes::chapter6::stone1y);
    // The cases below are about carrying a stone, so the test stops if the first one was not
    // picked up.
    ASSERT_EQ(ch6stone1, 1);
    const CaptionCase carrying[] = {
        {"nothing, with a stone", 1300, 400, CAPTION_CH6_SAVESTONE},
        {"the other stone, with one carried", scenes::chapter6::stone2x, scenes::chapter6::stone2y, CAPTION_CH6_SAVESTONE},
    };
    for (const CaptionCase& c : carrying) {
        clickscene(c.x, c.y);
        expectcaption(c);
    }
    // Only one stone can be carried: the second stays on the ground.
    EXPECT_EQ(ch6stone2, 0);
    clickscene(windowx, windowy);
    // The first click throws the carried stone and cracks the window, 0 to 1. The second has no
    // stone to throw, so the window must stay at 1 and not break to 2.
    clickscene(windowx, windowy);
    expectcaption({"the cracked window without a stone", windowx, windowy, CAPTION_CH6_CRACK});
    EXPECT_EQ(ch6window, 1);
    EXPECT_EQ(ch6lever, 0);
}

// --- Chapter 7 -------------------------------------------------------------------------

class Chapter7 : public StoryChapter {
protected:
    void SetUp() override {
        // No blocks: this chapter is played with the built pictures as they are.
        enter(7, {});
        closechapterroll();
        int t = storyscrolltime(300, 300, 340);
        ASSERT_TRUE(game->framesuntil([t] { return storyframe > t + 1; }, 800));
    }
};

constexpr int lockx = scenes::chapter7::lockx, locky = scenes::chapter7::locky;

TEST_F(Chapter7, TheKeyOpensTheLockAndTheCraneLiftsTheContainerOut) {
    auto checks = [](int step) {
        switch (step) {
            case 1:
                EXPECT_GT(ch7box, 0);
                EXPECT_EQ(captiontimer, 0) << "the box takes back the empty click's caption";
                break;
            case 2: EXPECT_EQ(ch7key, 1); break;
            default: break;
        }
    };
    ASSERT_TRUE(solvestory(*game, 7, checks));
    EXPECT_EQ(ch7lock, 1);
    // The key is 1 when found and 2 after it has turned in the lock.
    EXPECT_EQ(ch7key, 2);
    // The stages follow one another: the door has reached 260 by the time the crane passes 60, the
    // picture is taken past 250, and the end starts after the container is up at -600, above the
    // top of the scene.
    ASSERT_TRUE(game->framesuntil([] { return ch7crane > 60; }, 250));
    EXPECT_EQ(ch7door, 260);
    EXPECT_EQ(IsChannelPlaying(storychannel), 1) << "the crane's loop";
    ASSERT_TRUE(game->framesuntil([] { return ch7crane > 250; }, 250));
    game->capture("story-7-crane");
    ASSERT_TRUE(game->framesuntil([] { return storyend > 0; }, 400));
    EXPECT_EQ(ch7containery, -600);
    expectleadsto(SCREEN_GAME);
    EXPECT_EQ(selectedlevel, 68);
}

TEST_F(Chapter7, EmptyClicksAndTheLockedLockAnswerWithTheirCaptions) {
    clickscene(700, 200);
    expectcaption({"nothing", 700, 200, CAPTION_CH7_LOOKAROUND});
    // Lets the empty click's caption run out, so the lock is clicked with none open.
    ASSERT_TRUE(game->framesuntil([] { return captiontimer == 0; }, 120));
    clickscene(lockx, locky);
    expectcaption({"the lock without the key", lockx, locky, CAPTION_CH7_LOCKED});
    clickscene(700, 200);
    // Unlike in chapter 4, an empty click here does not replace an open caption; the lock's stays.
    expectcaption({"nothing, while a caption is open", 700, 200, CAPTION_CH7_LOCKED});
    EXPECT_EQ(ch7lock, 0);
}

// --- Chapter 8 -------------------------------------------------------------------------

const std::vector<Block> chapter8blocks = {{"b1.png", 130, 60}, {"gen-glow.png", 250, 200}};

class Chapter8 : public StoryChapter {
protected:
    void SetUp() override {
        enter(8, chapter8blocks);
        closechapterroll();
        ASSERT_TRUE(game->framesuntil([] { return storyframe > 51; }, 100));
    }
};

// The lid is clicked at the trunk's x and its own y. The socket likewise takes its y from the
// plug.
constexpr int lidx = scenes::chapter8::trunkx, lidy = scenes::chapter8::lidy;
constexpr int cablex = scenes::chapter8::cablex, cabley = scenes::chapter8::cabley;
constexpr int socketx = scenes::chapter8::socketx, sockety = scenes::chapter8::plugy;
constexpr int genx = scenes::chapter8::genx, geny = scenes::chapter8::geny;

// The usual order, cable before generator; the test with the generator started first is further
// down. ch8cable is 1 while carried and 2 once plugged in.
TEST_F(Chapter8, CableAndGeneratorLightTheBoathouse) {
    auto checks = [](int step) {
        switch (step) {
            case 1: EXPECT_EQ(captionnum, CAPTION_CH8_LIDOPEN); break;
            case 2:
                EXPECT_EQ(ch8cable, 1);
                EXPECT_EQ(captionnum, CAPTION_CH8_LONGCABLE);
                break;
            case 3:
                EXPECT_EQ(ch8cable, 2) << "anywhere near the socket";
                EXPECT_EQ(captionnum, CAPTION_CH8_PLUGGEDIN);
                break;
            default: break;
        }
    };
    ASSERT_TRUE(solvestory(*game, 8, checks));
    EXPECT_GT(ch8gen, 0);
    EXPECT_EQ(captionnum, CAPTION_CH8_ITRUNS);
    game->frames(15);
    EXPECT_EQ(IsChannelPlaying(storychannel), 1) << "the generator's loop";
    // The lights count up for a while before the scene is solved, and the last caption opens only
    // with the end.
    ASSERT_TRUE(game->framesuntil([] { return ch8lights > 100; }, 200));
    game->capture("story-8-lights");
    ASSERT_TRUE(game->framesuntil([] { return storyend > 0; }, 200));
    EXPECT_EQ(captionnum, CAPTION_CH8_LIGHT);
    expectleadsto(SCREEN_GAME);
    EXPECT_EQ(selectedlevel, 80);
}

TEST_F(Chapter8, EmptyClicksAndTheGeneratorUnderTheCableAnswerWithTheirCaptions) {
    clickpanned(socketx, sockety);
    expectcaption({"the socket without the cable", socketx, sockety, CAPTION_CH8_TOODARK});
    clickpanned(lidx, lidy);
    // The cable lies in the trunk, so the lid has to be past 30 before it is clicked.
    ASSERT_TRUE(game->framesuntil([] { return ch8lid > 30; }, 40));
    clickpanned(cablex, cabley);
    ASSERT_EQ(ch8cable, 1);
    const CaptionCase carrying[] = {
        {"the generator, with the cable carried", genx, geny, CAPTION_CH8_FINDSOCKET},
        {"nothing, with the cable carried", 1900, 200, CAPTION_CH8_FINDSOCKET},
    };
    for (const CaptionCase& c : carrying) {
        clickpanned(c.x, c.y);
        expectcaption(c);
    }
    // With the cable in hand, the click on the generator gives a caption and must not start it.
    EXPECT_EQ(ch8gen, 0);
}

TEST_F(Chapter8, AGeneratorStartedFirstLightsUpWhenTheCableGoesIn) {
    clickpanned(genx, geny);
    ASSERT_GT(ch8gen, 0);
    // Sixty frames with the engine running but no cable: the lights need both.
    game->frames(60);
    EXPECT_EQ(ch8lights, 0) << "no cable, no lights";
    clickpanned(lidx, lidy);
    ASSERT_TRUE(game->framesuntil([] { return ch8lid > 30; }, 40));
    clickpanned(cablex, cabley);
    clickpanned(socketx, sockety);
    // An exact count, so lights that start in a later frame than the plugging would show up as
    // another number.
    EXPECT_EQ(ch8lights, 2) << "the lights start in the frame the cable goes in";
}

// --- Chapter 9 -------------------------------------------------------------------------

const std::vector<Block> chapter9blocks = {{"door1.png", 70, 120}};

class Chapter9 : public StoryChapter {
protected:
    // The roll is left open on purpose: the first test needs it to hold the clock. The other tests
    // close it themselves.
    void SetUp() override { enter(9, chapter9blocks); }
    int t() const { return storyscrolltime(280, 260, 320); }
    // Points on board, taken where the ship is now; it moves at most 3 pixels a frame.
    void clicklever() { clickat(scenes::chapter9::lever.x, scenes::chapter9::lever.y - 20); }
    void clickdoor() { clickat(scenes::chapter9::door.x, scenes::chapter9::door.y); }
    // Turns an offset from the ship's own position into a screen point. The ship's floats are
    // truncated first, and only x takes the scroll, as the scene moves sideways only. With the
    // ship at 2600, 250 and no scroll, the click lands at 2600 + dx, 250 + dy.
    void clickat(int dx, int dy) {
        game->click(TruncateToInt(ch9shipx) + dx + storyscroll, TruncateToInt(ch9shipy) + dy);
        game->frames(1);
    }
};

TEST_F(Chapter9, TheShipWaitsForFrame100ThenTheLeverOpensItsDoor) {
    auto checks = [&](int step) {
        if (step == 0) {
            // 150 frames would take a free clock past 100 and set the ship moving. The open roll
            // stops the clock first, so the ship must still be at its start.
            game->frames(150);
            EXPECT_EQ(ch9shipx, 2600.0f) << "the ship waits while the roll holds the clock";
            EXPECT_EQ(ch9shipy, 250.0f);
        } else if (step == 1) {
            // Stops on frame 100 exactly, the last with the ship at rest; ten frames later it has
            // moved left.
            ASSERT_TRUE(game->framesuntil([] { return storyframe == 100; }, 100));
            EXPECT_EQ(ch9shipx, 2600.0f);
            game->frames(10);
            EXPECT_LT(ch9shipx, 2600.0f);
        }
    };
    ASSERT_TRUE(solvestory(*game, 9, checks));
    EXPECT_EQ(captionnum, CAPTION_CH9_CLUNK);
    EXPECT_GT(ch9lever, 0);
    ASSERT_TRUE(game->framesuntil([] { return storydoor > 0; }, 120));
    EXPECT_EQ(ch9lights, 80) << "the door opens 80 frames after the lamps start";
    // The lever starts the lamps, the lamps open the door, and the end waits until the door is
    // fully open at 36.
    ASSERT_TRUE(game->framesuntil([] { return storyend > 0; }, 200));
    EXPECT_EQ(captionnum, CAPTION_CH9_ALLABOARD);
    EXPECT_EQ(storydoor, 36);
    game->capture("story-9");
    expectleadsto(SCREEN_GAME);
    EXPECT_EQ(selectedlevel, 92);
}

TEST_F(Chapter9, TheShipComesToRestAtItsMooringAndTheAnchorChainFallsSilent) {
    closechapterroll();
    // Waiting for equality works because the counter passes through each value. The chain is heard
    // at 100 and must be silent by 300.
    ASSERT_TRUE(game->framesuntil([] { return ch9anchor == 100; }, 1500));
    EXPECT_EQ(IsChannelPlaying(storychannel), 1) << "the anchor's chain";
    ASSERT_TRUE(game->framesuntil([] { return ch9anchor == 300; }, 300));
    EXPECT_EQ(IsChannelPlaying(storychannel), 0);
    game->frames(600);
    EXPECT_NEAR(ch9shipx, 1350.0f, 0.5f);
    EXPECT_NEAR(ch9shipy, 380.0f, 5.0f) << "sinking slowly toward 380";
    // Together with the line above this keeps y between 375 and 380: the ship may still be a
    // little high, but never below its mooring.
    EXPECT_LE(ch9shipy, 380.0f);
}

TEST_F(Chapter9, TheDoorAndEmptyClicksAnswerWithTheirCaptions) {
    closechapterroll();
    int scrolled = t();
    ASSERT_TRUE(game->framesuntil([scrolled] { return storyframe > scrolled + 10; }, 800));
    // Ten frames after the scroll the ship is not ready, so the door and the lever both answer
    // like open water. From t() + 250 on the door has a caption of its own.
    clickdoor();
    expectcaption({"the door before the ship is ready", 0, 0, CAPTION_CH9_WATER});
    clicklever();
    expectcaption({"the lever before the ship is ready", 0, 0, CAPTION_CH9_WATER});
    EXPECT_EQ(ch9lever, 0);
    int after = t() + 250;
    ASSERT_TRUE(game->framesuntil([after] { return storyframe > after + 1; }, 800));
    clickdoor();
    expectcaption({"the door", 0, 0, CAPTION_CH9_SHUTTIGHT});
    EXPECT_EQ(storydoor, 0) << "a click does not open the door";
    clickscene(700, 650);
    expectcaption({"nothing", 700, 650, CAPTION_CH9_WATER});
}

// --- Chapter 10 ------------------------------------------------------------------------

class Chapter10 : public StoryChapter {
protected:
    void SetUp() override { enter(10, {}); }
    int t() const { return storyscrolltime(683, 726, 569); }
};

TEST_F(Chapter10, TheEndingRunsItsCourseAndReturnsToTheMenu) {
    auto checks = [&](int) {
        EXPECT_EQ(maprollopen, 0);
        // Takes the clock well past frame 40, where chapters 2 to 9 open their roll.
        game->frames(100);
        EXPECT_EQ(maprollopen, 0) << "the ending opens no map roll";
        int scrolled = t();
        ASSERT_TRUE(game->framesuntil([scrolled] { return storyframe > scrolled; }, 1000));
        int slide[] = {0, 0, 0};
        // The scroll that brings the scene's right end to the screen's edge: 1366 + 1362 and 1280
        // + 1448 both make 2728, and 1024 + 1701 makes 2725. Any other width expects no scroll.
        if (screenw == 1366) slide[0] = -1362;
        if (screenw == 1280) slide[0] = -1448;
        if (screenw == 1024) slide[0] = -1701;
        EXPECT_EQ(storyscroll, slide[0]);
        game->capture("story-10");
        game->click(centerx, centery);
        game->frames(1);
        EXPECT_EQ(captiontimer, 0) << "nothing to click in the ending";
        int end = t() + 1200;
        ASSERT_TRUE(game->framesuntil([end] { return storyframe == end; }, 1500));
        EXPECT_EQ(storyend, 2);
    };
    ASSERT_TRUE(solvestory(*game, 10, checks));
    expectleadsto(SCREEN_MENU);
}

TEST_F(Chapter10, ThePopupThatHoldsTheClockOnTheLastFrameDoesNotHoldTheEnd) {
    int end = t() + 1200;
    // The limit is larger than in the test above, because this wait covers the whole ending from
    // its first frames.
    ASSERT_TRUE(game->framesuntil([end] { return storyframe == end; }, 2500));
    openpopup(POPUP_OPTIONS);
    game->frames(60);
    EXPECT_EQ(storyframe, end) << "the clock stands still under the popup";
    // storyend has to go on counting although storyframe stands still. Sixty frames were run, so
    // more than 55 leaves room for a few lost at the start.
    EXPECT_GT(storyend, 55);
}

TEST_F(Chapter10, TheSkipButtonEndsItEarlyForTheMenu) {
    game->frames(60);
    game->click(screenw - 80, screenh - 30);
    game->frames(1);
    // The click takes storyend straight to 100, the count at which a chapter is left, instead of
    // letting it climb there.
    EXPECT_GE(storyend, 100);
    ASSERT_TRUE(game->framesuntil([] { return screen == SCREEN_MENU; }, 100));
}

}  // namespace
