// The branding pages: what the configuration says, and how the pages run from it.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "screens/loadscreen.h"
#include "screens/splash.h"
#include "shell/fade.h"
#include "shell/startup.h"
#include "tests/fixtures.h"
#include "tests/harness.h"

namespace fs = std::filesystem;

namespace {

// Expected state after one configuration is read. Pages 1 and 2 are spelled out field by field,
// and count stands apart from them because a page can hold a file name and still not be counted.
struct ConfigCase {
    const char* name;
    std::string text;
    int count;
    std::string file1;
    int time1, skip1;
    std::string file2;
    int time2, skip2;
};

void PrintTo(const ConfigCase& c, std::ostream* os) { *os << c.name; }

// The line may contain a newline of its own: lines(8, "file p.png\n;---") yields sixteen lines,
// eight files each followed by a separator.
std::string lines(int n, const std::string& line) {
    std::string s;
    for (int i = 0; i < n; ++i) s += line + "\n";
    return s;
}

class SplashConfig : public ::testing::TestWithParam<ConfigCase> {};

// The page tables are globals with entries counted from 1. Page 2 is compared even when the count
// is 1, so a reader that left an earlier case's values in place would fail here.
TEST_P(SplashConfig, ReadsPagesFieldsAndCount) {
    const ConfigCase& c = GetParam();
    TempFolder folder;
    writefile(folder.file("splashconfig.txt"), c.text);
    readintrosettingsfrom(folder.file("splashconfig.txt"));
    EXPECT_EQ(intropagecount, c.count);
    EXPECT_EQ(introfile[1], c.file1);
    EXPECT_EQ(introtime[1], c.time1);
    EXPECT_EQ(introskip[1], c.skip1);
    EXPECT_EQ(introfile[2], c.file2);
    EXPECT_EQ(introtime[2], c.time2);
    EXPECT_EQ(introskip[2], c.skip2);
}

// Numbers are read up to the first character that does not fit: $64 is hexadecimal, 6 * 16 + 4 =
// 100, %101 is binary 5, and 12ab gives 12. Values keep trailing spaces, so "true " does not count
// as true, while a carriage return at the line end is dropped. Keys are case-sensitive, which
// leaves "File a.png" ignored.
INSTANTIATE_TEST_SUITE_P(
    Splash, SplashConfig,
    ::testing::Values(
        ConfigCase{"two pages", "page one\nfile a.png\ntime 100\nskip true\n;---\nfile b.png\ntime 150\n", 2, "a.png",
                   100, 1, "b.png", 150, 0},
        ConfigCase{"number forms", "time $64\n;---\ntime 12ab\n", 2, "", 100, 0, "", 12, 0},
        ConfigCase{"binary time", "time %101\n", 1, "", 5, 0, "", 0, 0},
        ConfigCase{"values untrimmed", "file a.png  \nskip true \n", 1, "a.png  ", 0, 0, "", 0, 0},
        ConfigCase{"line ends", "file a.png\r\ntime 7\r\nskip true\r\n", 1, "a.png", 7, 1, "", 0, 0},
        ConfigCase{"short lines", "file\nskip\n", 1, "", 0, 0, "", 0, 0},
        ConfigCase{"unknown keys", "File a.png\nname x\nfile b.png\n", 1, "b.png", 0, 0, "", 0, 0},
        ConfigCase{"none among pages", "file a.png\n;---\nfile none\n;---\nfile c.png\n", 2, "a.png", 0, 0, "none", 0,
                   0},
        ConfigCase{"none after pages", "file a.png\n;---\nfile none\n", 1, "a.png", 0, 0, "none", 0, 0},
        ConfigCase{"more than six pages", lines(8, "file p.png\n;---"), 6, "p.png", 0, 0, "p.png", 0, 0},
        ConfigCase{"thirtieth line unread", lines(29, "page x") + "file late.png\n", 1, "", 0, 0, "", 0, 0}));

// The count has to be set to 0 even when there is no file to open, or pages read by an earlier
// test would still be counted.
TEST(Splash, AMissingConfigurationHasNoPages) {
    TempFolder folder;
    readintrosettingsfrom(folder.file("nothing.txt"));
    EXPECT_EQ(intropagecount, 0);
}

TEST(Splash, OnlyPlainNamesInsideTheBrandingFolderArePictures) {
    // Dots inside a name are harmless: "..png" passes, while exactly "." and ".." are refused
    // below.
    for (const char* name : {"page1.png", "a b.png", "..png"}) EXPECT_TRUE(plainbrandingname(name)) << name;
    // Backslashes and colons are refused on every platform, not just where they separate folders
    // or drives.
    for (const char* name : {"", ".", "..", "../ui/logo.png", "..\\ui\\logo.png", "/etc/passwd", "c:logo.png", "sub/a.png"})
        EXPECT_FALSE(plainbrandingname(name)) << name;
}

// The game started on a data folder whose branding configuration the test writes.
class SplashRun : public ::testing::Test {
protected:
    // Everything in the built data folder is linked except branding, which is a real folder here.
    // A configuration written by a test therefore stays in the temporary folder, and the link loop
    // must skip branding because that name is already taken.
    void SetUp() override {
        fs::path data = fs::path(folder.path()) / "data";
        fs::path built = fs::path(Harness::buildfolder()) / "data";
        fs::create_directories(data / "branding");
        for (const fs::directory_entry& e : fs::directory_iterator(built))
            if (e.path().filename() != "branding") fs::create_symlink(e.path(), data / e.path().filename());
        fs::copy_file(built / "branding" / "page1.png", data / "branding" / "page1.png");
    }
    // A null config leaves the file out altogether, which differs from an empty string, which
    // would write an empty file.
    void start(const std::string* config) {
        if (config) writefile(folder.path() + "/data/branding/splashconfig.txt", *config);
        game = std::make_unique<Harness>(Harness::Options{.start = false});
        // Set between construction and start(), so that the game starts on the temporary data
        // folder.
        SetBaseFolder(folder.path());
        game->start();
    }
    void TearDown() override { game.reset(); }

    // Declared before game, so it is destroyed after it and the files outlast the running game.
    TempFolder folder;
    std::unique_ptr<Harness> game;
};

// Frames until the screen leaves the splash pages.
int framestoload(Harness& game) {
    // The bound of 2000 turns a splash page that never ends into a failed limit in the caller
    // instead of an endless loop.
    int n = 0;
    while (screen != SCREEN_LOAD && n < 2000) game.frames(1), n += 1;
    return n;
}

TEST_F(SplashRun, ASkippablePageEndsOnAKeyAndTheNextRunsItsFullTime) {
    std::string config = "file page1.png\ntime 100\nskip true\n;---\nfile page1.png\ntime 150\n";
    start(&config);
    ASSERT_EQ(screen, SCREEN_SPLASH);
    EXPECT_TRUE(introimg[1]);
    game->frames(3);
    // Enter stays down through the whole of page 2, so that page is tested against a held key as
    // well.
    game->hold(13);
    game->frames(1);
    EXPECT_EQ(fadestate, 2) << "Enter ends a skippable page at once";
    ASSERT_TRUE(game->framesuntil([] { return intropage == 2; }, 20));
    ASSERT_TRUE(game->framesuntil([] { return fadestate == 2; }, 400));
    EXPECT_EQ(introtimer, 150) << "a page that is not skippable runs its time, keys or not";
    game->release(13);
    // The fade-out has just begun, and darkening takes nine frames before the next screen is set
    // up.
    EXPECT_LE(framestoload(*game), 9);
}

TEST_F(SplashRun, WithoutAConfigurationTheLoadScreenFollows) {
    start(nullptr);
    EXPECT_EQ(screen, SCREEN_LOAD);
    game->frames(300);
    EXPECT_EQ(screen, SCREEN_MENU);
}

TEST_F(SplashRun, APageWithoutATimeEndsInsteadOfHanging) {
    std::string config = "file page1.png\n;---\n";  // the trailing line opens an empty page too
    start(&config);
    EXPECT_EQ(intropagecount, 2);
    EXPECT_LE(framestoload(*game), 30);
}

TEST_F(SplashRun, AFileOutsideTheBrandingFolderIsNotLoaded) {
    std::string config = "file ../ui/logo.png\ntime 20\n;---\nfile page1.png\ntime 20\n";
    start(&config);
    EXPECT_FALSE(introimg[1]);
    EXPECT_TRUE(introimg[2]);
    // The two pages take 20 frames each, which leaves 40 of the 80 for their fades.
    EXPECT_LE(framestoload(*game), 80) << "its page shows black for its time";
}

TEST_F(SplashRun, F3SwitchesTheDeveloperModeOnForTheRun) {
    std::string config = "file page1.png\ntime 20\n";
    start(&config);
    game->frames(2);
    EXPECT_EQ(debugflag, 0);
    game->tap(114);
    game->frames(1);
    EXPECT_EQ(debugflag, 1);
    // Leaving the splash pages and running on for 50 frames shows that a change of screen does not
    // clear the flag.
    framestoload(*game);
    game->frames(50);
    EXPECT_EQ(debugflag, 1);
}

}  // namespace
