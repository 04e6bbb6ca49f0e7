// The frame loop: keys, the mouse scale, the fade, suspend and the ways back from it,
// close requests, the end signals and the pointer.
#include <csignal>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "shell/display.h"
#include "shell/fade.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/fixtures.h"
#include "tests/harness.h"

namespace {

std::string settingsfile(const Harness& game) { return game.userfolder() + "/settings.txt"; }

TEST(FrameLoop, StartsHeadlessAndRunsAtFiftyFramesASecond) {
    Harness game;
    game.frames(200);
    EXPECT_EQ(framecount, 200);
    EXPECT_EQ(fps, 50);
    EXPECT_EQ(screen, SCREEN_SPLASH);  // the first splash page
    EXPECT_EQ(fadelevel, 256);
    EXPECT_EQ(quitgame, 0);
}

TEST(FrameLoop, HeldEscapeActsOnceAndThenEveryThirtyFrames) {
    Harness game;
    // The load screen, where Escape changes nothing (it would skip a splash page).
    goscreen(SCREEN_LOAD, 0);
    // Held only once the switch is over: a screen's set-up flushes the keyboard.
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_LOAD && fadestate == 1; }, 200));
    game.hold(27);
    std::vector<int> acted;
    for (int frame = 1; frame <= 100; ++frame) {
        game.frames(1);
        ASSERT_EQ(keyesc, 1);
        if (esccooldown == 30) acted.push_back(frame);
    }
    EXPECT_EQ(acted, (std::vector<int>{1, 31, 61, 91}));
}

// The display size is the window's and the virtual size is the one the game draws at. The window
// position goes in, and x and y are the mx and my expected.
struct MouseCase {
    int displayw, displayh, virtw, virth;
    int windowx, windowy, x, y;
};

// GoogleTest finds this by argument lookup and prints the case in words instead of raw bytes.
void PrintTo(const MouseCase& c, std::ostream* os) {
    *os << c.displayw << "x" << c.displayh << " at " << c.windowx << "," << c.windowy;
}

class MouseScale : public ::testing::TestWithParam<MouseCase> {};

// The position is multiplied by virtual size over window size and the fraction dropped: 599 * 1024
// / 600 is 1022.3 and becomes 1022. Equal sizes leave it unchanged.
TEST_P(MouseScale, WindowPixelsBecomeVirtualPixels) {
    const MouseCase& c = GetParam();
    Harness game;
    // Without this flag the position would not be read at all, as on the splash pages.
    readmouse = 1;
    game.movewindow(c.windowx, c.windowy);
    displayw = c.displayw, displayh = c.displayh, screenw = c.virtw, screenh = c.virth;
    Cls();
    // Called directly and not through a frame, so no screen logic runs between setting the sizes
    // and reading the result.
    readinput();
    EXPECT_EQ(mx, c.x);
    EXPECT_EQ(my, c.y);
}

INSTANTIATE_TEST_SUITE_P(FrameLoop, MouseScale,
                         ::testing::Values(MouseCase{600, 450, 1024, 768, 599, 449, 1022, 766},
                                           MouseCase{800, 600, 1024, 768, 25, 25, 31, 31},  // 1.28 lies below 1.28
                                           MouseCase{800, 600, 1024, 768, 799, 599, 1022, 766},
                                           MouseCase{1024, 600, 1366, 768, 1023, 599, 1364, 766},
                                           MouseCase{1024, 768, 1024, 768, 1023, 767, 1023, 767},
                                           MouseCase{640, 480, 640, 480, 300, 200, 300, 200}));

TEST(FrameLoop, TheMouseIsNotReadBeforeTheMenu) {
    Harness game;
    game.click(300, 300);
    game.frames(2);
    EXPECT_EQ(mx, 0);
    EXPECT_EQ(mhit1, 0);
}

TEST(Fade, DarkensInNineFramesRunsTheSetUpAndBrightensInEight) {
    Harness game;
    game.frames(20);
    goscreen(SCREEN_MAP, 0);
    std::vector<int> levels;
    int setupframe = 0;
    for (int frame = 1; frame <= 17; ++frame) {
        game.frames(1);
        levels.push_back(fadelevel);
        if (screen == SCREEN_MAP && setupframe == 0) setupframe = frame;
    }
    EXPECT_EQ(setupframe, 9);
    EXPECT_EQ(levels, (std::vector<int>{224, 192, 160, 128, 96, 64, 32, 0, 0, 32, 64, 96, 128, 160, 192, 224, 256}));
    EXPECT_EQ(fadestate, 1);
}

TEST(Fade, ANewRequestDuringTheFadeOutStartsItAgain) {
    Harness game;
    game.frames(20);
    goscreen(SCREEN_MAP, 0);
    game.frames(5);
    goscreen(SCREEN_SHOP, 0);
    EXPECT_EQ(fadelevel, 256);
    game.frames(8);
    EXPECT_EQ(screen, SCREEN_SPLASH);
    game.frames(1);
    EXPECT_EQ(screen, SCREEN_SHOP);
}

TEST(Fade, QuitTargetEndsTheLoopAtTheDarkEnd) {
    Harness game;
    game.frames(20);
    goscreen(SCREEN_QUIT, 0);
    game.frames(8);
    EXPECT_EQ(quitgame, 0);
    game.frames(1);
    EXPECT_EQ(quitgame, 1);
}

TEST(Fade, TheRequestingClickAndKeysAreUsedUp) {
    Harness game;
    game.frames(2);
    mhit1 = 1;
    goscreen(SCREEN_MENU, 0);
    EXPECT_EQ(mhit1, 0);
}

// Where a suspend finds the game: the settings are always written and the game pauses.
class Suspend : public ::testing::TestWithParam<int> {};

TEST_P(Suspend, PausesAndSavesOnEveryScreen) {
    Harness game;
    game.frames(20);
    // Set directly, without a fade or a set-up, because the suspend must work whatever the screen
    // has prepared.
    screen = GetParam();
    // With the old file gone, its presence later proves a fresh save.
    std::filesystem::remove(settingsfile(game));
    game.suspend();
    game.frames(1);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(suspendstate, 2);
    EXPECT_TRUE(std::filesystem::exists(settingsfile(game)));
    game.resume();
    game.frames(1);
    EXPECT_EQ(suspendstate, 0);
    EXPECT_EQ(paused, 1);  // until a click on the overlay
}

INSTANTIATE_TEST_SUITE_P(FrameLoop, Suspend, ::testing::Values(-2, -1, 0, 12, 13, 18, 21));

// The save must not depend on the change from running to paused.
TEST(FrameLoop, ASuspendWhileAlreadyPausedStillSaves) {
    Harness game;
    game.frames(20);
    paused = 1;
    std::filesystem::remove(settingsfile(game));
    game.suspend();
    game.frames(1);
    EXPECT_TRUE(std::filesystem::exists(settingsfile(game)));
}

TEST(FrameLoop, AClickOnThePauseOverlayResumes) {
    Harness game;
    game.frames(2);
    goscreen(SCREEN_MAP, 0);  // the map reads the mouse
    game.frames(20);
    paused = 1;
    game.click(500, 400);
    game.frames(1);
    EXPECT_EQ(paused, -1);
}

// Paused on the map for a lost focus: the suspend was handled, and nothing is shown over
// the last picture until a way back.
class FocusLost : public ::testing::Test {
protected:
    void SetUp() override {
        game.frames(2);
        goscreen(SCREEN_MAP, 0);  // the map reads the mouse
        game.frames(20);
        game.suspend();
        game.frames(2);
        ASSERT_EQ(suspendstate, 2);
        ASSERT_EQ(paused, 1);
    }
    Harness game;
};

enum class WayBack { focus, click, windowstillshown };

struct WayBackCase {
    const char* name;
    WayBack way;
};

void PrintTo(const WayBackCase& c, std::ostream* os) { *os << c.name; }

class FocusWayBack : public FocusLost, public ::testing::WithParamInterface<WayBackCase> {};

TEST_P(FocusWayBack, ShowsThePauseAndGoesOn) {
    switch (GetParam().way) {
        case WayBack::focus:
            game.resume();
            game.frames(1);
            break;
        case WayBack::click:  // in the window, with the focus still elsewhere: one click goes on
            break;
        case WayBack::windowstillshown:  // nothing minimised it: no window manager
            game.frames(5);
            ASSERT_EQ(suspendstate, 2) << "a window manager is given time to minimise";
            ASSERT_TRUE(game.framesuntil([] { return suspendstate == 0; }, 15));
            break;
    }
    if (GetParam().way != WayBack::click) {
        EXPECT_EQ(suspendstate, 0);
        EXPECT_EQ(paused, 1) << "the overlay is up";
    }
    game.click(500, 400);
    game.frames(1);
    EXPECT_EQ(suspendstate, 0);
    EXPECT_EQ(paused, -1);
}

INSTANTIATE_TEST_SUITE_P(FrameLoop, FocusWayBack,
                         ::testing::Values(WayBackCase{"focus", WayBack::focus}, WayBackCase{"click", WayBack::click},
                                           WayBackCase{"windowstillshown", WayBack::windowstillshown}),
                         [](const ::testing::TestParamInfo<WayBackCase>& info) { return info.param.name; });

TEST_F(FocusLost, AWindowOutOfViewStaysSuspended) {
    SDL_HideWindow(plat::GameWindow());  // as a window manager minimises it
    game.frames(50);
    EXPECT_EQ(suspendstate, 2);
}

// The ways a run is asked to end. The window's close button asks first; the end of the
// session (SIGTERM) and Ctrl-C (SIGINT) save what the question would and end at once.
struct EndCase {
    const char* name;
    int signal;  // 0: the window's close button
    int screen;
    bool playerwritten;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndRequest : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndRequest, SavesAndEndsOrAsksFirst) {
    const EndCase& c = GetParam();
    Harness game;
    game.frames(5);
    curplayer = 1;
    playername[1] = "Anna";
    if (c.screen != screen) {
        goscreen(c.screen, 0);
        ASSERT_TRUE(game.framesuntil([&] { return screen == c.screen && fadestate == 1 && fadelevel >= 255; }, 40));
    }
    popupid = 0, popupfade = 0;  // a no-sound message, where the machine has no device
    std::string playerfile = game.userfolder() + "/players1.ppp";
    std::filesystem::remove(settingsfile(game));
    std::filesystem::remove(playerfile);
    if (c.signal != 0) std::raise(c.signal);
    else game.closewindow();
    game.frames(1);
    if (c.signal != 0) {
        EXPECT_EQ(quitgame, 1);
        EXPECT_EQ(popupid, 0) << "no question asked";
        EXPECT_EQ(popupfade, 0);
    } else {
        EXPECT_EQ(quitgame, 0);
        EXPECT_EQ(popupid, POPUP_QUIT);
    }
    EXPECT_TRUE(std::filesystem::exists(settingsfile(game)));
    EXPECT_EQ(readfile(playerfile).find("Anna") != std::string::npos, c.playerwritten);
}

INSTANTIATE_TEST_SUITE_P(CloseRequest, EndRequest,
                         ::testing::Values(EndCase{"closebutton", 0, SCREEN_MAP, true},
                                           EndCase{"sigterm", SIGTERM, SCREEN_MAP, true},
                                           EndCase{"sigint", SIGINT, SCREEN_MAP, true},
                                           EndCase{"sigtermonthesplash", SIGTERM, SCREEN_SPLASH, false},
                                           EndCase{"sigintonthemenu", SIGINT, SCREEN_MENU, false}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

TEST(CloseRequest, OnTheSplashPagesItSavesAndQuits) {
    Harness game;
    game.frames(5);
    std::filesystem::remove(settingsfile(game));
    game.closewindow();
    game.frames(1);
    EXPECT_EQ(quitgame, 1);
    EXPECT_TRUE(std::filesystem::exists(settingsfile(game)));
}

TEST(CloseRequest, DuringAFadeOutItWaitsForTheNewScreen) {
    Harness game;
    game.frames(5);
    goscreen(SCREEN_MAP, 0);
    game.frames(20);
    goscreen(SCREEN_SHOP, 0);
    game.frames(2);
    game.closewindow();
    game.frames(3);
    EXPECT_NE(popupid, POPUP_QUIT);  // the set-up ahead would wipe it
    game.frames(6);
    EXPECT_EQ(screen, SCREEN_SHOP);
    EXPECT_EQ(popupid, POPUP_QUIT);
    EXPECT_EQ(quitgame, 0);
}

// SDL sends this event when the device and its textures are lost. The game saves and ends rather
// than loading its pictures again.
TEST(FrameLoop, ALostDisplaySavesAndEnds) {
    Harness game;
    game.frames(5);
    std::filesystem::remove(settingsfile(game));
    SDL_Event e{};
    e.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&e);
    game.frames(1);
    EXPECT_EQ(quitgame, 1);
    EXPECT_TRUE(std::filesystem::exists(settingsfile(game)));
}

TEST(Pointer, AMissingCursorPictureShowsTheSystemPointer) {
    Harness game;
    game.frames(2);
    HideMousePointer();
    cursorimg.reset();
    goscreen(SCREEN_MENU, 0);
    game.frames(12);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST(Pointer, PlacedAtTheMenuStartWhereTheGameMeansIt) {
    // An 800 x 600 window drawing at 1024 x 768: the pointer must land in the window.
    Harness game(Harness::Options{.start = false});
    std::filesystem::create_directories(game.userfolder());
    writefile(game.userfolder() + "/settings.txt", "0\r\n3\r\n280\r\n280\r\n-1\r\n0\r\n1\r\n1\r\n-1\r\n1\r\n");
    game.start();
    ASSERT_EQ(displayw, 800);
    game.frames(2);
    goscreen(SCREEN_MENU, 0);
    game.frames(9);
    prevscreen = SCREEN_LOAD;  // as when the load screen hands over
    game.frames(1);
    EXPECT_LT(GetMouseY(), 600);
    game.frames(1);
    EXPECT_NEAR(mx, centerx, 1);
    EXPECT_NEAR(my, screenh - 100, 1);
}

}  // namespace
