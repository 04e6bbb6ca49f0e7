// The per-user folder, the settings file and the choice of display mode.
#include <filesystem>

#include <gtest/gtest.h>

#include "shell/display.h"
#include "shell/players.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "tests/fixtures.h"
#include "tests/harness.h"

namespace {

// Ten lines, each ended by CR LF, in the order fullscreen, videomode, musicsetting, soundsetting,
// curplayer, reservedsetting, cursormode, levelhelpon, coinmode, cardhighlight. A curplayer of -1
// means that no profile is chosen.
const char* defaults = "1\r\n1\r\n280\r\n280\r\n-1\r\n0\r\n1\r\n1\r\n-1\r\n1\r\n";

TEST(Settings, AFirstRunMakesTheFolderAndWritesTheDefaults) {
    Harness game;
    // Tells that the folder was missing, not the file: with the folder there and no settings file,
    // newuser is 0.
    EXPECT_EQ(newuser, 1);
    EXPECT_EQ(readfile(game.userfolder() + "/settings.txt"), defaults);
    EXPECT_EQ(curplayer, -1);
    EXPECT_EQ(musicvolume, 280);
    // The mask drops the special bits such as set-group-id, which a parent folder can pass on.
    // What is left must be 0700: the owner alone may enter.
    EXPECT_EQ(std::filesystem::status(game.userfolder()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST(Settings, SavedValuesReadBackAndTheSpareLineSurvives) {
    Harness game;
    // All ten values differ from the defaults, so a line that fell back to its default would show.
    fullscreen = 0, videomode = 4, musicsetting = 12, soundsetting = 0, curplayer = 7, reservedsetting = -123456;
    cursormode = 3, levelhelpon = 0, coinmode = 1, cardhighlight = -1;
    savesettings(0);
    EXPECT_EQ(readfile(game.userfolder() + "/settings.txt"),
              "0\r\n4\r\n12\r\n0\r\n7\r\n-123456\r\n3\r\n0\r\n1\r\n-1\r\n");
    // Overwrites what is in memory, so the values checked next must come from the file.
    fullscreen = videomode = musicsetting = soundsetting = curplayer = reservedsetting = 99;
    loadsettings();
    EXPECT_EQ(fullscreen, 0);
    EXPECT_EQ(videomode, 4);
    EXPECT_EQ(musicsetting, 12);
    // Loading sets the volume at once; it does not climb to the setting in steps as it does while
    // the game runs.
    EXPECT_EQ(musicvolume, 12);
    EXPECT_EQ(curplayer, 7);
    EXPECT_EQ(reservedsetting, -123456);
    EXPECT_EQ(cursormode, 3);
    EXPECT_EQ(coinmode, 1);
    EXPECT_EQ(cardhighlight, -1);
}

// The text of a settings file and the values expected once the game has started on it. The numbers
// follow the order of the file from its third line on, with soundsetting left out.
struct DamagedCase {
    const char* what;
    const char* file;
    int musicsetting, curplayer, reservedsetting, cursormode, levelhelpon, coinmode, cardhighlight;
};

// GoogleTest finds this by the argument's type and prints the words instead of the raw bytes of
// the struct.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.what; }

class DamagedSettings : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSettings, GiveDefaultsOrClampedValues) {
    const DamagedCase& c = GetParam();
    // The start is held back because the settings are read during it: the damaged file must be in
    // place first.
    Harness game(Harness::Options{.start = false});
    std::filesystem::create_directories(game.userfolder());
    writefile(game.userfolder() + "/settings.txt", c.file);
    game.start();
    // The folder was already there, so even an empty settings file does not count as a first run.
    EXPECT_EQ(newuser, 0);
    EXPECT_EQ(musicsetting, c.musicsetting);
    EXPECT_EQ(curplayer, c.curplayer);
    EXPECT_EQ(reservedsetting, c.reservedsetting);
    EXPECT_EQ(cursormode, c.cursormode);
    EXPECT_EQ(levelhelpon, c.levelhelpon);
    EXPECT_EQ(coinmode, c.coinmode);
    EXPECT_EQ(cardhighlight, c.cardhighlight);
}

// Missing lines take their defaults. A number is read after leading blanks and up to the first
// other character, so "  42abc" gives 42. Out of range, 9999 becomes 280 for the music, while
// profile 16 becomes -1 and cursor mode 9 becomes 1. Zero is valid for levelhelpon but not for
// coinmode or cardhighlight, which go back to -1 and 1. The reserved value is kept as read.
INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedSettings,
    ::testing::Values(
        DamagedCase{"cut after line 4", "1\r\n3\r\n100\r\n100\r\n", 100, -1, 0, 1, 1, -1, 1},
        DamagedCase{"empty", "", 280, -1, 0, 1, 1, -1, 1},
        DamagedCase{"profile 0 and zeros", "1\n3\n280\n280\n0\n0\n0\n0\n0\n0\n", 280, -1, 0, 1, 0, -1, 1},
        DamagedCase{"out of range", "1\n3\n9999\n-5\n16\n7\n9\n1\n5\n-7\n", 280, -1, 7, 1, 1, -1, 1},
        DamagedCase{"blanks, digits and letters", "1\n3\n  42abc\n280\nxyz\n  77 \n2\n1\n1\n-1\n", 42, -1, 77, 2, 1, 1, -1},
        DamagedCase{"LF only, a profile nobody named", "1\n3\n280\n280\n15\n0\n3\n1\n-1\n1\n", 280, -1, 0, 3, 1, -1, 1}));

TEST(Settings, ANamedCurrentProfileIsKept) {
    // Declared outside the block, so the copied files outlive the first Harness.
    TempFolder saved;
    {
        Harness first;
        playername[4] = "Anna";
        // The name must be on disk too: a current profile without a name is set back to -1 at the
        // start, as the last damaged case shows.
        saveplayer(4);
        curplayer = 4;
        savesettings(0);
        std::filesystem::copy(first.userfolder(), saved.path(), std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    }
    // The next start of the program on the same files.
    Harness second(Harness::Options{.start = false});
    std::filesystem::create_directories(second.userfolder());
    std::filesystem::copy(saved.path(), second.userfolder(), std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    // Has to follow the copy, since players and settings are read here.
    second.start();
    EXPECT_EQ(curplayer, 4);
    EXPECT_EQ(playername[4], "Anna");
}

TEST(Settings, AFileDeletedSinceTheFirstRunComesBackWithTheDefaults) {
    Harness game(Harness::Options{.start = false});
    // A folder without a settings file: the game must write the defaults again but not greet a new
    // user.
    std::filesystem::create_directories(game.userfolder());
    game.start();
    EXPECT_EQ(newuser, 0);
    EXPECT_EQ(cursormode, 1);
    EXPECT_EQ(readfile(game.userfolder() + "/settings.txt"), defaults);
}

// ---------------------------------------------------------------------------
// Display modes

struct DesktopCase {
    int w, h;
    // Entry 0 is unused, so that the index is the mode number.
    int offered[7];  // 1..6: what the display offers
    int available[7];
    // The lowest usable number, as lower modes are better; 6 when nothing is usable.
    int best;
};

void PrintTo(const DesktopCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class Desktop : public ::testing::TestWithParam<DesktopCase> {};

TEST_P(Desktop, ChoosesTheUsableModesAndTheBest) {
    const DesktopCase& c = GetParam();
    desktopw = c.w, desktoph = c.h;
    // The array is input and output at once: the display's offer goes in, and choosemodes clears
    // the modes that do not suit the desktop.
    for (int i = 1; i <= 6; ++i) modeavailable[i] = c.offered[i];
    choosemodes();
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(modeavailable[i], c.available[i]) << "mode " << i;
    EXPECT_EQ(bestmode, c.best);
}

// The shape of the desktop does not decide alone: 1024 x 600 is wider in shape (1.71) than 1280 x
// 768 (1.67) but keeps fewer modes. A desktop of 0 x 0 rules nothing out.
INSTANTIATE_TEST_SUITE_P(
    Display, Desktop,
    ::testing::Values(DesktopCase{1024, 768, {0, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1}, 3},  // 4:3
                      DesktopCase{1280, 1024, {0, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1}, 3},  // 5:4
                      DesktopCase{1280, 768, {0, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1, 1}, 2},
                      DesktopCase{1024, 600, {0, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1}, 4},
                      DesktopCase{1920, 1080, {0, 1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1}, 1},
                      DesktopCase{1920, 1080, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, 6},
                      DesktopCase{0, 0, {0, 1, 1, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0}, 1}));  // ratio 1

struct OpenCase {
    const char* settings;
    // The display size and the screen size are separate: at a display of 800 x 600 the screen
    // still measures 1024 x 768.
    int videomode, displayw, displayh, screenw, screenh;
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << "mode " << c.videomode; }

class OpenDisplayFromSettings : public ::testing::TestWithParam<OpenCase> {};

// The test desktop is 1024 x 768, so the best mode is 3.
TEST_P(OpenDisplayFromSettings, Opens) {
    const OpenCase& c = GetParam();
    Harness game(Harness::Options{.start = false});
    std::filesystem::create_directories(game.userfolder());
    writefile(game.userfolder() + "/settings.txt", c.settings);
    game.start();
    EXPECT_EQ(bestmode, 3);
    EXPECT_EQ(videomode, c.videomode);
    EXPECT_EQ(displayw, c.displayw);
    EXPECT_EQ(displayh, c.displayh);
    EXPECT_EQ(screenw, c.screenw);
    EXPECT_EQ(screenh, c.screenh);
    EXPECT_NE(windowhandle, 0);
}

// The first two numbers of each text are fullscreen and videomode. In the last row the window is
// 800 x 600 while videomode stays 3, so the window does not take its size from the mode.
INSTANTIATE_TEST_SUITE_P(
    Display, OpenDisplayFromSettings,
    ::testing::Values(OpenCase{"1\n1\n280\n280\n-1\n0\n1\n1\n-1\n1\n", 3, 1024, 768, 1024, 768},  // lowered to the best
                      OpenCase{"1\n5\n280\n280\n-1\n0\n1\n1\n-1\n1\n", 5, 800, 600, 1024, 768},  // a worse one stays
                      OpenCase{"1\n9\n280\n280\n-1\n0\n1\n1\n-1\n1\n", 3, 1024, 768, 1024, 768},  // no such mode
                      OpenCase{"0\n3\n280\n280\n-1\n0\n1\n1\n-1\n1\n", 3, 800, 600, 1024, 768}));  // the window

TEST(Display, SwitchingPausesAndRewritesTheSettings) {
    Harness game;
    game.frames(2);
    // Set to running first, so the check below shows that the switch itself pauses the game.
    paused = -1;
    togglescreensize(0, 0);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(fullscreen, 0);
    EXPECT_EQ(displayw, 800);
    EXPECT_EQ(screenw, 1024);
    // The first line of the file is fullscreen, so the switch has already been saved.
    EXPECT_EQ(readfile(game.userfolder() + "/settings.txt").substr(0, 3), "0\r\n");
    // The first argument is the mode and the second is fullscreen.
    togglescreensize(5, 1);
    EXPECT_EQ(fullscreen, 1);
    EXPECT_EQ(videomode, 5);
    EXPECT_EQ(displayw, 800);
    togglescreensize(1, 1);  // better than the best usable: lowered to it
    EXPECT_EQ(videomode, 3);
    EXPECT_EQ(displayw, 1024);
}

}  // namespace
