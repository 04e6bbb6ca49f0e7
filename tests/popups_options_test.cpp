// The options with their sliders and boxes, the card-back choice and the highscores,
// driven over the main menu; and the options found again after the program restarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

#include "cards/cardstate.h"
#include "platform/internal.h"
#include "popups/popupframes.h"
#include "screens/menu.h"
#include "shell/display.h"
#include "shell/fade.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/harness.h"
#include "tests/xserver.h"

namespace fs = std::filesystem;

namespace {

// Shared by the fixture and by the restart test, which has no fixture. A failed ASSERT returns
// from this function alone; in SetUp it also keeps the test body from running.
void entermenu(Harness& game) {
    instmenu();
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_MENU && fadestate == 1 && fadelevel >= 255; }, 100));
    game.frames(30);
    popupid = 0, popupfade = 0;  // a no-sound message, where the machine has no device
    game.frames(1);
}

class Options : public ::testing::Test {
protected:
    // Takes the drawn harness named at the member below; the other constructor replaces it.
    Options() = default;
    // For the tests that read no pixels.
    explicit Options(Harness::Options undrawn) : game(undrawn) {}
    void SetUp() override { entermenu(game); }
    void open(int id) {
        openpopup(id);
        game.frames(16);
    }
    void clickat(int dx, int dy) {
        game.click(centerx + dx, centery + dy);
        game.frames(1);
    }
    // Holds the left button at a point for n frames, then lets go.
    void holdat(int dx, int dy, int n) {
        // With n at 0 the press and the release both come before the next frame, as in a quick
        // click. The last frame lets the game see the button up.
        game.press(centerx + dx, centery + dy);
        game.frames(n);
        game.release(centerx + dx, centery + dy);
        game.frames(1);
    }

    Harness game{Harness::drawn()};
};

struct SliderCase {
    const char* name;
    // Points at the game's own variable, so one test serves both sliders.
    int* setting;
    // The row comes before the arrow's column here, the reverse of the x, y order that holdat
    // takes.
    int rowdy;
    int arrowdx;
    // Start value, frames the button is held, and the value expected, for example 280 held for 3
    // frames ends at 250.
    int from, frames, to;
};

class Sliders : public Options, public ::testing::WithParamInterface<SliderCase> {
protected:
    // Inside the class the plain name Options means the fixture, so the harness's settings must be
    // written Harness::Options.
    Sliders() : Options(Harness::Options{}) {}
};

TEST_P(Sliders, AnArrowHeldMovesTenAFrameWithinTheRange) {
    const SliderCase& c = GetParam();
    *c.setting = c.from;
    open(POPUP_OPTIONS);
    // The frame after the release must add nothing: three frames held take 280 to 250, not to 240.
    holdat(c.arrowdx, c.rowdy, c.frames);
    EXPECT_EQ(*c.setting, c.to);
}

// The floor and ceiling cases hold the arrow longer than the range allows: from 20, five frames
// would reach -30 and must stop at 0; from 270, four would reach 310 and must stop at 280.
INSTANTIATE_TEST_SUITE_P(
    Popups, Sliders,
    ::testing::Values(SliderCase{"musicdown", &musicsetting, -152, -190, 280, 3, 250},
                      SliderCase{"musicfloor", &musicsetting, -152, -190, 20, 5, 0},
                      SliderCase{"musicup", &musicsetting, -152, 190, 100, 2, 120},
                      SliderCase{"soundceiling", &soundsetting, -72, 190, 270, 4, 280},
                      SliderCase{"sounddown", &soundsetting, -72, -190, 200, 1, 190},
                      // Pressed and let go before one frame: a quick click still moves it.
                      SliderCase{"musicquickclick", &musicsetting, -152, 190, 100, 0, 110},
                      SliderCase{"soundquickclick", &soundsetting, -72, -190, 200, 0, 190},
                      // Ten a frame: the whole range in 28 frames, a little over half a second.
                      SliderCase{"musicsweepup", &musicsetting, -152, 190, 0, 28, 280},
                      SliderCase{"soundsweepdown", &soundsetting, -72, -190, 280, 14, 140}),
    [](const ::testing::TestParamInfo<SliderCase>& info) { return info.param.name; });

// Clicks the two sliders in turn, each in its own direction, so a click that were lost, counted
// twice or given to the other slider would show at once.
TEST_F(Options, EachQuickClickOnAnArrowMovesOneStep) {
    musicsetting = 280;
    soundsetting = 0;
    open(POPUP_OPTIONS);
    for (int k = 1; k <= 5; ++k) {
        clickat(-190, -152);
        EXPECT_EQ(musicsetting, 280 - 10 * k) << "click " << k;
        clickat(190, -72);
        EXPECT_EQ(soundsetting, 10 * k) << "click " << k;
    }
    // Idle frames after the last click: a button the game still took for held would move the
    // values on, ten a frame.
    game.frames(5);
    EXPECT_EQ(musicsetting, 230) << "a click let go moves nothing more";
    EXPECT_EQ(soundsetting, 50);
    game.capture("popup-options-fiveclicks");
}

// Only the knob and the two arrows react; a click on the bare track moves nothing.
TEST_F(Options, AClickOnTheTrackBesideTheKnobMovesNothing) {
    musicsetting = 140;
    soundsetting = 140;
    open(POPUP_OPTIONS);
    // Half the knob's width. At 140, the middle of the range 0 to 280, the knob stands at the
    // centre of the screen, so the points tried next lie beside it on both sides, close by and
    // near the ends.
    const int hw = GetImageWidth(buttonimg[5]) / 2;
    for (int dx : {-130, -hw - 20, hw + 20, 130}) {
        clickat(dx, -152);
        clickat(dx, -72);
        EXPECT_EQ(musicsetting, 140) << "music track at " << dx;
        EXPECT_EQ(soundsetting, 140) << "sound track at " << dx;
        // Neither slider may have been grabbed; a drag begun here would move the knob with the
        // next motion of the pointer.
        EXPECT_EQ(musicdrag + sounddrag, 0);
    }
    // A click on the knob itself takes it to the pointer.
    clickat(hw / 2, -152);
    // One pixel is one unit and the centre is 140, so the setting is 140 plus the pointer's
    // offset.
    EXPECT_EQ(musicsetting, 140 + hw / 2);
    game.frames(2);
    EXPECT_EQ(musicdrag, 0);
    EXPECT_EQ(musicsetting, 140 + hw / 2);
}

TEST_F(Options, AKnobDraggedPastTheTrackNeverLeavesTheRange) {
    musicsetting = 140;
    open(POPUP_OPTIONS);
    game.press(centerx, centery - 152);
    game.frames(1);
    ASSERT_EQ(musicdrag, 1);
    // At 180 right of the centre the pointer asks for 320, which must be cut to 280.
    game.move(centerx + 180, centery - 152);
    game.frames(1);
    EXPECT_EQ(musicsetting, 280) << "even in the frame of the drag";
    // At 300 to the left it asks for -160, cut to 0. The row changes too, to show that a held knob
    // follows the pointer even over the other slider and that the other one is not picked up.
    game.move(centerx - 300, centery - 72);  // over the sound slider
    game.frames(1);
    EXPECT_EQ(musicsetting, 0);
    EXPECT_EQ(sounddrag, 0) << "one knob at a time";
    game.release(centerx - 300, centery - 72);
    game.frames(1);
    EXPECT_EQ(musicdrag, 0) << "letting go anywhere ends the drag";
    // Back over the track with the button up: the value must stay at 0.
    game.move(centerx, centery - 152);
    game.frames(1);
    EXPECT_EQ(musicsetting, 0);
}

struct BoxCase {
    const char* name;
    int dx, dy;
    // The game's variable that the box switches.
    int* setting;
    // The value before the click and after it. For the switches 1 is on and -1 off; 0 is neither
    // and stands for a damaged setting.
    int from, to;
};

class Boxes : public Options, public ::testing::WithParamInterface<BoxCase> {
protected:
    Boxes() : Options(Harness::Options{}) {}
};

TEST_P(Boxes, SwitchAtOnceAndLeaveTheClick) {
    const BoxCase& c = GetParam();
    *c.setting = c.from;
    open(POPUP_OPTIONS);
    clickat(c.dx, c.dy);
    EXPECT_EQ(*c.setting, c.to);
}

// The coins and highlight boxes flip between 1 and -1, and a click on the damaged 0 gives 1. The
// three cursor boxes are a choice instead: each sets its own number, 1, 2 or 3, whatever was set
// before.
INSTANTIATE_TEST_SUITE_P(Popups, Boxes,
                         ::testing::Values(BoxCase{"coinson", -180, 75, &coinmode, -1, 1},
                                           BoxCase{"coinsoff", -180, 75, &coinmode, 1, -1},
                                           BoxCase{"coinsdamaged", -180, 75, &coinmode, 0, 1},
                                           BoxCase{"highlightoff", 100, 75, &cardhighlight, 1, -1},
                                           BoxCase{"highlightdamaged", 100, 75, &cardhighlight, 0, 1},
                                           BoxCase{"systempointer", -40, 160, &cursormode, 1, 2},
                                           BoxCase{"dotcursor", 100, 160, &cursormode, 2, 3},
                                           BoxCase{"cursorimage", -180, 160, &cursormode, 3, 1}),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

TEST_F(Options, TheClickThatEndsThePauseTogglesNothing) {
    coinmode = -1;
    open(POPUP_OPTIONS);
    // Paused by hand after the options are up. The click then falls on the coins box, which would
    // turn -1 into 1 if the same click counted for both.
    paused = 1;
    clickat(-180, 75);
    EXPECT_EQ(paused, -1);
    EXPECT_EQ(coinmode, -1);
}

// First clicks the box of the display in use, which must change nothing, and then the box of
// another. It works out both places from the game's state, as the display opened depends on the
// desktop.
TEST_F(Options, TheDisplayBoxesSwitchOnlyToAnotherDisplay) {
    open(POPUP_OPTIONS);
    game.capture("popup-options");
    // The harness's desktop: whichever display the game opened, a box for it does nothing.
    int wasfull = fullscreen, wasmode = videomode;
    if (fullscreen == 0) {
        clickat(100, 30);
    } else {
        // In full screen, modes 3 and 5 belong to the middle box and the rest to the left one.
        clickat(videomode == 3 || videomode == 5 ? -40 : -180, 30);
    }
    EXPECT_EQ(paused, -1) << "no change, no pause";
    EXPECT_EQ(fullscreen, wasfull);
    EXPECT_EQ(videomode, wasmode);
    // The window, from full screen, or full screen from the window; the change pauses the
    // game, and the same click does not end that pause.
    clickat(fullscreen == 0 ? (modeavailable[1] == 0 && modeavailable[2] == 0 ? -180 : -40) : 100, 30);
    EXPECT_NE(fullscreen, wasfull);
    EXPECT_EQ(paused, 1);
    // Two more frames show that the pause lasts until a new click and is not ended by what is left
    // of the old one.
    game.frames(2);
    EXPECT_EQ(paused, 1);
    clickat(0, 300);
    EXPECT_EQ(paused, -1);
    game.capture("popup-options-switched");
}

TEST_F(Options, OverTheGameTheOkButtonIsCentredAndThereIsNoTextPage) {
    open(POPUP_OPTIONS);
    screen = SCREEN_GAME;  // as the in-game menu hands over; the menu's frame still draws the layer
    // Where the text page button stands over the main menu; over the game a click here must not
    // open it.
    clickat(-100, 225);
    EXPECT_NE(popupid, POPUP_TEXTPAGE);
    clickat(0, 225);
    EXPECT_EQ(popupdir, 2);
    // Puts back the screen that is really running before the fixture ends.
    screen = SCREEN_MENU;
}

// On a real X server, as a player clicks: XTest's press and release reach the game
// together, before the frame that reads them.
TEST(OptionsOnXServer, FiveShortClicksOnAnArrowMoveFiveSteps) {
    if (!XServer::installed()) GTEST_SKIP() << "Xvfb is not installed: the clicks are not tested on an X server";
    XServer x(1024, 768);
    // Comes before the harness, so that the game opens its window on this server.
    x.use();
    Harness game(Harness::drawn());  // a fresh install: full screen
    game.frames(2);
    goscreen(SCREEN_MENU, 0);
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_MENU && fadestate == 1; }, 100));
    game.frames(70);
    popupid = 0, popupfade = 0;  // a no-sound message, where the machine has no device
    game.frames(1);
    // Frames, with the real time the server needs to deliver its events, until it holds.
    auto settle = [&](auto condition) {
        // Runs up to 500 frames with a pause of 4 ms after each that fails, so the server gets
        // about two seconds at least. Without the pauses the frames could all be over before a
        // click arrives.
        return game.framesuntil(
            [&] {
                if (condition()) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(4));
                return false;
            },
            500);
    };
    // Turns a point of the game's screen into a point of the server's, undoing the scaling and the
    // bars around the picture. In a 1024 by 768 window a 1280 by 720 display is scaled by 0.8 to
    // 1024 by 576, with 96 rows free above it.
    auto clickat = [&](int vx, int vy) {
        XServer::Box w = x.where(plat::GameWindow());
        double scale = std::min(static_cast<double>(w.w) / displayw, static_cast<double>(w.h) / displayh);
        int pw = static_cast<int>(std::lround(displayw * scale)), ph = static_cast<int>(std::lround(displayh * scale));
        int px = w.x + (w.w - pw) / 2, py = w.y + (w.h - ph) / 2;
        // The half aims at the middle of the virtual pixel, so cutting off the fraction does not
        // fall into the one before.
        x.click(px + static_cast<int>((vx + 0.5) * pw / screenw), py + static_cast<int>((vy + 0.5) * ph / screenh));
    };
    clickat(menubottomx(screenw), 710);
    ASSERT_TRUE(settle([] { return popupid == POPUP_OPTIONS; })) << "the Options button took no click";
    // Waits for the full fade before using the arrows.
    game.frames(POPUPFULL);
    musicsetting = 280;
    for (int k = 1; k <= 5; ++k) {
        clickat(centerx - 190, centery - 152);
        EXPECT_TRUE(settle([k] { return musicsetting == 280 - 10 * k; })) << "click " << k << ": " << musicsetting;
        // The wait above ends as soon as the value is right; these frames give a second, wrong
        // step the time to show.
        game.frames(3);
        EXPECT_EQ(musicsetting, 280 - 10 * k) << "click " << k << " moved it more than one step";
    }
    game.capture("xserver-options-fiveclicks");
}

TEST(OptionsRestart, AreFoundAgainAfterTheProgramStarts) {
    // Lies outside the harness's own folder, so the files are still there for the second game. The
    // process id keeps test runs at the same time apart.
    std::string kept = (fs::temp_directory_path() / ("morvandel-kept-" + std::to_string(getpid()))).string();
    {
        Harness game;
        entermenu(game);
        musicsetting = 280, soundsetting = 100;
        coinmode = -1, cardhighlight = 1, cursormode = 1;
        openpopup(POPUP_OPTIONS);
        game.frames(16);
        game.press(centerx - 190, centery - 152);  // music down by 20
        // Two frames held, ten each: 280 goes to 260.
        game.frames(2);
        game.release(centerx - 190, centery - 152);
        game.frames(1);
        game.click(centerx - 180, centery + 75);  // coins on
        game.frames(1);
        game.click(centerx + 100, centery + 75);  // highlight off
        game.frames(1);
        game.click(centerx + 100, centery + 160);  // the second cursor
        game.frames(1);
        game.click(centerx + 100, centery + 225);  // OK
        game.frames(20);
        // Clears what an earlier run may have left; this copy does not overwrite and would fail on
        // files that exist.
        fs::remove_all(kept);
        fs::copy(game.userfolder(), kept, fs::copy_options::recursive);
    }
    // None of the values expected below is 0, so what is found later must have come from the
    // files.
    musicsetting = soundsetting = coinmode = cardhighlight = cursormode = 0;
    Harness::Options later;
    // The harness is made without starting the game, so the kept files can be put in its folder
    // before the program reads them.
    later.start = false;
    Harness game(later);
    fs::create_directories(game.userfolder());
    fs::copy(kept, game.userfolder(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove_all(kept);
    game.start();
    EXPECT_EQ(musicsetting, 260);
    EXPECT_EQ(soundsetting, 100);
    EXPECT_EQ(coinmode, 1);
    EXPECT_EQ(cardhighlight, -1);
    EXPECT_EQ(cursormode, 3);
}

// ---- card backs

class CardBacks : public Options {
protected:
    void SetUp() override {
        Options::SetUp();
        playername[1] = "Al";
        curplayer = 1;
        // Back 1 is the current choice, so a refused click shows as a value still at 1.
        cardback[1] = 1;
    }
    void clickback(int i) {
        // Indexed by the number of the back, with entry 0 unused; the backs stand 120 apart.
        static const int x[5] = {0, -180, -60, 60, 180};
        clickat(x[i], -20);
    }
};

struct LockCase {
    int level;
    int back;
    // Whether the click is taken; if not, back 1 must remain.
    bool chosen;
};

class CardBackLocks : public CardBacks, public ::testing::WithParamInterface<LockCase> {};

TEST_P(CardBackLocks, OpenAtTheirLevels) {
    maxlevel[1] = GetParam().level;
    open(POPUP_CARDBACK);
    clickback(GetParam().back);
    EXPECT_EQ(cardback[1], GetParam().chosen ? GetParam().back : 1);
}

// Each lock is tried one level below and exactly at its level: back 2 opens at 6, back 3 at 12 and
// back 4 at 30.
INSTANTIATE_TEST_SUITE_P(Popups, CardBackLocks,
                         ::testing::Values(LockCase{5, 2, false}, LockCase{6, 2, true}, LockCase{11, 3, false},
                                           LockCase{12, 3, true}, LockCase{29, 4, false}, LockCase{30, 4, true}),
                         [](const ::testing::TestParamInfo<LockCase>& info) {
                             return "back" + std::to_string(info.param.back) + "atlevel" +
                                    std::to_string(info.param.level);
                         });

TEST_F(CardBacks, TheChoiceIsKeptAndTheClickThatEndsThePauseChoosesNone) {
    // Level 12 opens back 3, so the first click can be refused for no reason but the pause; the
    // same click right after it is taken.
    maxlevel[1] = 12;
    open(POPUP_CARDBACK);
    game.capture("popup-cardbacks");
    paused = 1;
    clickback(3);
    EXPECT_EQ(paused, -1);
    EXPECT_EQ(cardback[1], 1);
    clickback(3);
    EXPECT_EQ(cardback[1], 3);
    clickat(0, 225);
    EXPECT_EQ(popupdir, 2);
}

// ---- highscores

class Highscores : public Options {
protected:
    void SetUp() override {
        Options::SetUp();
        // Empties all profiles, so only those a test names can be ranked.
        for (int p = 1; p <= PLAYERS; ++p) resetplayer(p);
    }
    static void name(int p, const std::string& n, int level, int score) {
        playername[p] = n;
        maxlevel[p] = level;
        totalscore[p] = score;
    }
};

// Named out of order to show that neither the profile number nor the score leads: Ix with 300
// points stands below Bo with 10, because Bo's level is higher. Al and Bo share level 5, and
// profile 1 comes before 2.
TEST_F(Highscores, RankByLevelWithTiesInProfileOrder) {
    name(3, "Cy", 10, 50);
    name(1, "Al", 5, 900);
    name(2, "Bo", 5, 10);
    name(12, "Lu", 7, 0);
    name(14, "No", 20, 1);
    name(9, "Ix", 1, 300);
    buildhighscores();
    // The ranking counts from 1, hence the empty entry in front.
    const char* order[] = {"", "No", "Cy", "Lu", "Al", "Bo", "Ix"};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(hsname[i], order[i]) << "entry " << i;
    EXPECT_EQ(hslevel[2], 10) << "the level the player list shows";
    EXPECT_EQ(hsscore[4], 900);
    EXPECT_EQ(hslevel[7], -1) << "unnamed profiles are not ranked";
    open(POPUP_HIGHSCORES);
    game.capture("popup-highscores-ranked");
}

// The right end of the light letters in a band of rows and columns around the screen
// centre; -1000 where there are none.
int rightmostletter(Harness& game, int dy0, int dy1, int dx0, int dx1) {
    // Lies left of any column searched, so the caller's check against dx0 fails when a band has no
    // letters.
    int right = -1000;
    for (int y = centery + dy0; y < centery + dy1; ++y)
        for (int x = centerx + dx0; x < centerx + dx1; ++x) {
            std::uint32_t c = game.pixel(x, y);
            // A pixel counts when its three upper bytes are all above 200; the lowest byte is not
            // looked at.
            if ((c >> 24) > 200 && (c >> 16 & 255) > 200 && (c >> 8 & 255) > 200) right = std::max(right, x - centerx);
        }
    return right;
}

// The two profiles have numbers of different lengths, 900 and 31250, 5 and 12. Their right ends
// agree with the head only if the columns are aligned to the right.
TEST_F(Highscores, ThePointsAndLevelHeadsStandOverTheirValues) {
    name(1, "Al", 5, 900);
    name(2, "Bo", 12, 31250);
    open(POPUP_HIGHSCORES);
    game.move(10, 10);
    game.frames(1);
    game.capture("popup-highscores-heads");
    // The heads' row, then the two rows of values; the points column, then the level column.
    struct Column {
        const char* name;
        int dx0, dx1;
    };
    for (const Column& c : {Column{"Points", 50, 150}, Column{"Level", 160, 215}}) {
        int head = rightmostletter(game, -135, -118, c.dx0, c.dx1);
        // One band covers both rows, so this is the right end of the longer reaching value.
        int values = rightmostletter(game, -102, -52, c.dx0, c.dx1);
        ASSERT_GT(head, c.dx0) << c.name;
        ASSERT_GT(values, c.dx0) << c.name;
        EXPECT_LE(std::abs(head - values), 2) << c.name << " ends at " << head << ", its values at " << values;
    }
}

TEST_F(Highscores, KeepTheTenBest) {
    // The level equals the profile number, so the order is turned round: P15 comes first, P6
    // tenth, and P5 down to P1 drop out.
    for (int p = 1; p <= PLAYERS; ++p) name(p, "P" + std::to_string(p), p, 0);
    buildhighscores();
    EXPECT_EQ(hsname[1], "P15");
    EXPECT_EQ(hsname[10], "P6");
}

}  // namespace
