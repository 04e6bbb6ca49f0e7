// The three text files: their format, section addressing, the F7 reread, and the game's
// own files holding every line the code reads, within the room it is drawn in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/testing.h"
#include "shell/fonts.h"
#include "shell/texts.h"
#include "tests/datacheck.h"
#include "tests/fixtures.h"
#include "tests/harness.h"

namespace {

// A data/texts folder of our own, so that the loaders read fixtures.
class TextFiles : public ::testing::Test {
protected:
    // The section tables outlive a load, because a loader overwrites a start only when it finds
    // the marker. Without clearing them, starts from an earlier test would show up where these
    // tests expect 0.
    void SetUp() override {
        std::filesystem::create_directories(folder.path() + "/data/texts");
        SetBaseFolder(folder.path());
        menusection.clear(), storysection.clear(), gamesection.clear();
    }
    // The base folder is global and this one is deleted with the fixture, so later tests need the
    // build's folder back.
    void TearDown() override { SetBaseFolder(Harness::buildfolder()); }
    // The last line gets the ending too. An existing file of that name is replaced, which the
    // reread test uses to change a file under the running game.
    void write(const std::string& name, const std::vector<std::string>& lines, const std::string& end = "\r\n") {
        std::string bytes;
        for (const std::string& line : lines) bytes += line + end;
        writefile(folder.path() + "/data/texts/" + name, bytes);
    }
    TempFolder folder;
};

const std::vector<std::string> menufixture = {
    "about        a header line",
    "---001---    Quit",
    "m01.01       Quit the Game",
    "m01.02",
    "m01.03       Second line   \t ",
    "---003---    Title of three",
    "m03.01       first of three",
    "---029---    past the last section: an ordinary line",
    "---1---      not three digits",
    "---000---    no section 0",
    "-- 002---    not a marker",
    "1234567890123",
    "---003---    the later marker wins",
    "m03.01       again",
};

TEST_F(TextFiles, SectionsAddressTheLinesBelowTheirMarkers) {
    write("menutexts.txt", menufixture);
    loadmenutexts();
    EXPECT_EQ(menusection[1], 2);
    EXPECT_EQ(menusection[3], 13);  // two markers of one section: the later wins
    // The line that names 002 begins with two dashes and a space, so it sets no start. A section
    // without a marker stays at 0.
    EXPECT_EQ(menusection[2], 0);
    EXPECT_EQ(menusection[29], 0);
    struct {
        int section, k;
        const char* text;
    } cases[] = {
        {1, 0, "Quit"},  // the marker line's own text
        {1, 1, "Quit the Game"},
        {1, 2, ""},  // a label alone
        {1, 3, "Second line"},
        {1, 6, "past the last section: an ordinary line"},
        {1, 10, ""},  // exactly 13 characters: the label alone
        {3, 0, "the later marker wins"},
        {3, 1, "again"},
        {3, 2, ""},  // past the end of the file
    };
    for (const auto& c : cases) EXPECT_EQ(menuline(c.section, c.k), c.text) << c.section << "+" << c.k;
    // Lines above the first marker are kept in the table as well; they just belong to no section.
    EXPECT_EQ(menutext[1], "a header line");
}

TEST_F(TextFiles, CrLfAndLfReadAlike) {
    write("menutexts.txt", menufixture, "\n");
    loadmenutexts();
    // A copy is needed because the second load writes into the same menutext.
    Table<std::string, menulines + 1> lf = menutext;
    write("menutexts.txt", menufixture, "\r\n");
    loadmenutexts();
    for (int i = 1; i <= menulines; ++i) ASSERT_EQ(menutext[i], lf[i]) << "line " << i;
    // Two empty tables would also be equal, so one known line is checked as well.
    EXPECT_EQ(menutext[3], "Quit the Game");
}

TEST_F(TextFiles, EachFileKnowsOnlyItsOwnSections) {
    write("storytexts.txt", {"---011---    roll", "s11.01       title", "---012---    not a section here"});
    write("gametexts.txt", {"---006---    finish", "---007---    not a section here", "g06.02       tip"});
    loadstorytexts();
    loadgametexts();
    EXPECT_EQ(storysection[11], 1);
    EXPECT_EQ(storysection[12], 0);
    EXPECT_EQ(storyline(11, 1), "title");
    EXPECT_EQ(gamesection[6], 1);
    EXPECT_EQ(gamesection[7], 0);
    EXPECT_EQ(gameline(6, 2), "tip");
}

TEST_F(TextFiles, AZeroByteEndsALine) {
    // The length is given because a string built from the literal alone would stop at the zero
    // byte. It counts 16 characters up to "one", the zero, "two" and CR LF: 16 + 1 + 3 + 2 = 22.
    writefile(folder.path() + "/data/texts/gametexts.txt", std::string("g01.01       one\0two\r\n", 22) + "g01.02       three\r\n");
    loadgametexts();
    EXPECT_EQ(gametext[1], "one");
    EXPECT_EQ(gametext[2], "");  // "two": shorter than the label column
    EXPECT_EQ(gametext[3], "three");
}

TEST_F(TextFiles, ShortFilesAndReadsPastTheTableGiveEmptyLines) {
    write("storytexts.txt", {"---001---", "s01.01       a"});
    loadstorytexts();
    for (int i = 3; i <= storylines; ++i) ASSERT_EQ(storytext[i], "") << "line " << i;
    EXPECT_EQ(storyline(1, 1), "a");
    EXPECT_EQ(storyline(1, storylines), "");  // past the table, not past its end
    EXPECT_EQ(storyline(1, -5), "");
    EXPECT_EQ(storyline(0, 1), "");
    EXPECT_EQ(storyline(101, 1), "");
    EXPECT_EQ(menuline(28, 500), "");
}

TEST_F(TextFiles, LatinBytesAreKeptAsTheyAre) {
    // Three single bytes above 127, which must come through without being turned into another
    // encoding. The space after \xe9 also ends that escape, which would otherwise take in any hex
    // digits that follow it.
    write("gametexts.txt", {"g01.01       Caf\xe9 \xdf\xff"});
    loadgametexts();
    EXPECT_EQ(gametext[1], "Caf\xe9 \xdf\xff");
}

TEST_F(TextFiles, AMissingFileReadsAsEmptyAndKeepsTheSections) {
    write("gametexts.txt", {"x", "---005---    five", "g05.01       title"});
    loadgametexts();
    ASSERT_EQ(gamesection[5], 2);
    std::filesystem::remove(folder.path() + "/data/texts/gametexts.txt");
    loadgametexts();
    EXPECT_EQ(gamesection[5], 2);
    EXPECT_EQ(gametext[3], "");
}

// The order matters: building the harness loads the build's texts, so the folder is switched and
// the menu file loaded after it. Sections 1 and 3 are the ones checked because the fixture has
// markers for them; other sections may still hold starts from the build's file.
TEST_F(TextFiles, F7RereadsWhileHeldAndASectionKeepsItsStartWhenItsMarkerGoes) {
    write("menutexts.txt", menufixture);
    write("storytexts.txt", {});
    write("gametexts.txt", {});
    Harness game;  // reads the build's data folder; ours takes over below
    SetBaseFolder(folder.path());
    loadmenutexts();
    game.frames(1);
    write("menutexts.txt", {"x", "x", "x", "---001---    moved", "m01.01       changed"});
    game.frames(1);
    EXPECT_EQ(menuline(1, 1), "Quit the Game");  // not reread without F7
    game.hold(118);
    game.frames(2);
    EXPECT_EQ(menusection[1], 4);
    EXPECT_EQ(menuline(1, 1), "changed");
    EXPECT_EQ(menusection[3], 13);  // its marker is gone: the old start stays
    // The frames after the release let the game see the key go up before the file changes again;
    // otherwise a last reread could pick up the new text.
    game.release(118);
    game.frames(2);
    write("menutexts.txt", {"m01.01       once more"});
    game.frames(1);
    EXPECT_EQ(menuline(1, 1), "changed");
}

// ---- the game's own text files

struct SectionSize {
    // The letter is m, s or g for the menu, story or game file, the same one that begins the
    // labels in it.
    char file;
    // The marker line is not counted in lines, so a section takes up lines + 1 lines of its file.
    int section, lines;
};

// Every section of the three files with the lines it holds, in file order.
const SectionSize sectionsizes[] = {
    {'m', 1, 5},  {'m', 2, 6},  {'m', 3, 5},  {'m', 4, 8},   {'m', 5, 5},  {'m', 6, 5},  {'m', 7, 19},
    {'m', 8, 3},  {'m', 9, 9},  {'m', 10, 2}, {'m', 11, 0},  {'m', 12, 8}, {'m', 13, 9}, {'m', 14, 23},
    {'m', 15, 5}, {'m', 16, 3}, {'m', 17, 4}, {'m', 18, 8},  {'m', 19, 11}, {'m', 20, 5}, {'m', 21, 10},
    {'m', 22, 4}, {'m', 23, 13}, {'m', 24, 28}, {'m', 25, 11}, {'m', 26, 5}, {'m', 27, 5}, {'m', 28, 46},
    {'s', 1, 9},  {'s', 2, 11}, {'s', 3, 15}, {'s', 4, 7},   {'s', 5, 11}, {'s', 6, 14}, {'s', 7, 7},
    {'s', 8, 10}, {'s', 9, 7},  {'s', 10, 3}, {'s', 11, 11},
    {'g', 1, 15}, {'g', 2, 27}, {'g', 3, 12}, {'g', 4, 0},   {'g', 5, 5},  {'g', 6, 3},
};

// Lines first..last of a section, drawn in `font` within `room` pixels, or wrapped at
// `room` into at most `maxlines` lines.
struct Addressed {
    char file;
    // With maxlines at 0 the text must fit on one line; otherwise it is wrapped. A line drawn in
    // two places has two entries: g06.02 must wrap into at most 3 lines at 370 pixels and into at
    // most 2 at 600.
    int section, first, last, font, room, maxlines = 0;
};

// Rooms: the picture a text sits on (data-manifest.md) or its budget in text-lines.md,
// at 8, 10 and 12 px a character for the small, medium and large fonts.
const Addressed addressed[] = {
    // menu: popups
    {'m', 1, 1, 1, 4, 240}, {'m', 1, 2, 3, 7, 384}, {'m', 1, 4, 5, 1, 130},
    {'m', 2, 1, 1, 4, 240}, {'m', 2, 2, 3, 7, 384}, {'m', 2, 4, 6, 1, 130},
    {'m', 3, 1, 1, 4, 240}, {'m', 3, 2, 3, 7, 384}, {'m', 3, 4, 5, 1, 130},
    {'m', 4, 1, 1, 4, 240}, {'m', 4, 2, 2, 1, 80}, {'m', 4, 4, 6, 1, 130}, {'m', 4, 7, 7, 1, 60},
    {'m', 4, 8, 8, 7, 480},
    {'m', 5, 1, 1, 4, 240}, {'m', 5, 2, 2, 7, 384}, {'m', 5, 3, 4, 1, 130}, {'m', 5, 5, 5, 1, 131},
    {'m', 6, 1, 1, 4, 240}, {'m', 6, 2, 3, 7, 384}, {'m', 6, 4, 5, 1, 130},
    {'m', 7, 1, 1, 4, 240}, {'m', 7, 2, 3, 2, 300}, {'m', 7, 6, 6, 2, 300}, {'m', 7, 13, 13, 2, 300},
    {'m', 7, 7, 8, 7, 88},  {'m', 7, 9, 9, 7, 128}, {'m', 7, 10, 11, 7, 88}, {'m', 7, 12, 12, 7, 128},
    {'m', 7, 16, 16, 1, 130}, {'m', 7, 18, 18, 7, 208}, {'m', 7, 19, 19, 7, 128},
    {'m', 8, 2, 3, 4, 144},
    {'m', 9, 1, 1, 4, 240}, {'m', 9, 2, 2, 7, 480}, {'m', 9, 3, 6, 2, 100}, {'m', 9, 7, 7, 7, 104},
    {'m', 9, 8, 8, 7, 88},  {'m', 9, 9, 9, 1, 130},
    {'m', 10, 1, 1, 4, 360}, {'m', 10, 2, 2, 7, 400},
    {'m', 12, 1, 2, 1, 160}, {'m', 12, 4, 4, 1, 130}, {'m', 12, 5, 5, 1, 160}, {'m', 12, 6, 6, 3, 216},
    {'m', 12, 8, 8, 3, 216},
    {'m', 13, 1, 1, 4, 240}, {'m', 13, 2, 2, 7, 384}, {'m', 13, 3, 9, 1, 130},
    // menu: map, level caption and result panel
    {'m', 14, 1, 1, 2, 140}, {'m', 14, 2, 2, 2, 80}, {'m', 14, 6, 6, 1, 140}, {'m', 14, 7, 7, 2, 120},
    {'m', 14, 8, 8, 7, 160}, {'m', 14, 11, 11, 7, 88}, {'m', 14, 12, 12, 7, 48}, {'m', 14, 16, 17, 7, 176},
    {'m', 14, 18, 18, 1, 140}, {'m', 14, 19, 19, 7, 136}, {'m', 14, 21, 22, 7, 64}, {'m', 14, 23, 23, 7, 80},
    {'m', 15, 1, 1, 4, 240}, {'m', 15, 2, 3, 7, 384}, {'m', 15, 4, 5, 1, 130},
    {'m', 16, 1, 1, 4, 240}, {'m', 16, 2, 3, 7, 384},
    {'m', 17, 1, 1, 4, 240}, {'m', 17, 2, 3, 7, 384}, {'m', 17, 4, 4, 1, 130},
    {'m', 18, 1, 1, 4, 240}, {'m', 18, 2, 7, 7, 384}, {'m', 18, 8, 8, 1, 130},
    {'m', 19, 1, 1, 4, 240}, {'m', 19, 4, 4, 2, 100}, {'m', 19, 5, 5, 2, 140}, {'m', 19, 6, 7, 2, 100},
    {'m', 19, 10, 10, 1, 130}, {'m', 19, 11, 11, 2, 400},
    {'m', 20, 3, 5, 1, 130},
    {'m', 21, 1, 1, 4, 360}, {'m', 21, 2, 2, 1, 140}, {'m', 21, 5, 6, 1, 260}, {'m', 21, 8, 8, 7, 360},
    {'m', 21, 9, 10, 7, 170},
    {'m', 22, 1, 1, 7, 384}, {'m', 22, 2, 2, 7, 356, 4}, {'m', 22, 3, 3, 7, 384}, {'m', 22, 4, 4, 7, 356, 4},
    {'m', 23, 1, 1, 4, 240}, {'m', 23, 2, 2, 2, 120}, {'m', 23, 3, 4, 2, 500}, {'m', 23, 5, 5, 7, 480},
    {'m', 23, 6, 6, 2, 500}, {'m', 23, 7, 7, 7, 480}, {'m', 23, 9, 9, 2, 500}, {'m', 23, 10, 10, 7, 480},
    {'m', 23, 11, 11, 2, 500}, {'m', 23, 12, 12, 7, 480}, {'m', 23, 13, 13, 1, 130},
    // menu: help and tutorials
    {'m', 24, 1, 1, 4, 480}, {'m', 24, 2, 9, 7, 720}, {'m', 24, 11, 11, 4, 480}, {'m', 24, 12, 17, 7, 560},
    {'m', 24, 18, 18, 4, 480}, {'m', 24, 19, 19, 7, 720}, {'m', 24, 20, 23, 7, 480}, {'m', 24, 24, 24, 4, 480},
    {'m', 24, 25, 27, 1, 130}, {'m', 24, 28, 28, 7, 296},
    {'m', 25, 1, 1, 7, 384}, {'m', 25, 2, 3, 7, 96}, {'m', 25, 4, 11, 7, 356, 4},
    {'m', 26, 1, 1, 7, 384}, {'m', 26, 2, 3, 7, 96}, {'m', 26, 4, 5, 7, 356, 4},
    {'m', 27, 1, 1, 7, 384}, {'m', 27, 2, 3, 7, 96}, {'m', 27, 4, 5, 7, 356, 4},
    // menu: plants and items; the one-line description stands alone at 356 px
    {'m', 28, 1, 1, 4, 312}, {'m', 28, 2, 2, 7, 356}, {'m', 28, 3, 4, 7, 384},
    {'m', 28, 5, 5, 4, 312}, {'m', 28, 6, 6, 7, 356}, {'m', 28, 7, 8, 7, 384},
    {'m', 28, 9, 9, 4, 312}, {'m', 28, 10, 10, 7, 356}, {'m', 28, 11, 12, 7, 384},
    {'m', 28, 13, 13, 4, 312}, {'m', 28, 14, 14, 7, 356}, {'m', 28, 15, 16, 7, 384},
    {'m', 28, 17, 17, 4, 312}, {'m', 28, 18, 18, 7, 356}, {'m', 28, 19, 20, 7, 384},
    {'m', 28, 21, 21, 4, 312}, {'m', 28, 22, 22, 7, 356}, {'m', 28, 23, 24, 7, 384},
    {'m', 28, 25, 25, 4, 312}, {'m', 28, 26, 26, 7, 356}, {'m', 28, 27, 28, 7, 384},
    {'m', 28, 29, 29, 4, 312}, {'m', 28, 30, 30, 7, 356}, {'m', 28, 31, 32, 7, 384},
    {'m', 28, 33, 33, 4, 312}, {'m', 28, 34, 34, 7, 356}, {'m', 28, 35, 36, 7, 384},
    {'m', 28, 37, 37, 4, 312}, {'m', 28, 38, 38, 7, 356}, {'m', 28, 39, 40, 7, 384},
    {'m', 28, 41, 41, 4, 312}, {'m', 28, 42, 42, 7, 356}, {'m', 28, 43, 44, 7, 384},
    {'m', 28, 45, 46, 7, 170},
    // story: title panels and captions
    {'s', 1, 1, 1, 4, 384}, {'s', 1, 2, 2, 7, 520, 3}, {'s', 1, 3, 3, 7, 480}, {'s', 1, 4, 4, 3, 600},
    {'s', 1, 5, 5, 4, 384}, {'s', 1, 6, 6, 7, 520, 3}, {'s', 1, 7, 7, 7, 480}, {'s', 1, 8, 9, 7, 360},
    {'s', 2, 1, 1, 4, 384}, {'s', 2, 2, 2, 7, 520, 3}, {'s', 2, 3, 3, 7, 480}, {'s', 2, 4, 6, 7, 360},
    {'s', 2, 8, 11, 7, 360},
    {'s', 3, 1, 1, 4, 384}, {'s', 3, 2, 2, 7, 520, 3}, {'s', 3, 3, 3, 7, 480}, {'s', 3, 4, 8, 7, 360},
    {'s', 3, 10, 10, 7, 360}, {'s', 3, 12, 15, 7, 360},
    {'s', 4, 1, 1, 4, 384}, {'s', 4, 2, 2, 7, 520, 3}, {'s', 4, 3, 3, 7, 480}, {'s', 4, 4, 7, 7, 360},
    {'s', 5, 1, 1, 4, 384}, {'s', 5, 2, 2, 7, 520, 3}, {'s', 5, 3, 3, 7, 480}, {'s', 5, 5, 11, 7, 360},
    {'s', 6, 1, 1, 4, 384}, {'s', 6, 2, 2, 7, 520, 3}, {'s', 6, 3, 3, 7, 480}, {'s', 6, 4, 5, 7, 360},
    {'s', 6, 9, 14, 7, 360},
    {'s', 7, 1, 1, 4, 384}, {'s', 7, 2, 2, 7, 520, 3}, {'s', 7, 3, 3, 7, 480}, {'s', 7, 4, 4, 7, 360},
    {'s', 7, 7, 7, 7, 360},
    {'s', 8, 1, 1, 4, 384}, {'s', 8, 2, 2, 7, 520, 3}, {'s', 8, 3, 3, 7, 480}, {'s', 8, 4, 10, 7, 360},
    {'s', 9, 1, 1, 4, 384}, {'s', 9, 2, 2, 7, 520, 3}, {'s', 9, 3, 3, 7, 480}, {'s', 9, 4, 7, 7, 360},
    {'s', 10, 1, 1, 4, 384}, {'s', 10, 2, 2, 7, 520, 3}, {'s', 10, 3, 3, 7, 480},
    // story: the map roll's paper
    {'s', 11, 1, 1, 8, 360}, {'s', 11, 2, 10, 8, 380, 1}, {'s', 11, 11, 11, 1, 130},
    // game: result panel, stage names, in-game screen, no more moves, finish
    {'g', 1, 1, 2, 1, 160}, {'g', 1, 4, 4, 1, 160}, {'g', 1, 5, 5, 1, 40}, {'g', 1, 8, 8, 7, 136},
    {'g', 1, 11, 13, 4, 360}, {'g', 1, 14, 14, 1, 130}, {'g', 1, 15, 15, 3, 288},
    {'g', 2, 1, 27, 2, 160},
    {'g', 3, 3, 3, 1, 100}, {'g', 3, 7, 9, 1, 80}, {'g', 3, 10, 11, 7, 80}, {'g', 3, 12, 12, 7, 280},
    {'g', 5, 1, 1, 7, 384}, {'g', 5, 2, 2, 7, 380, 3}, {'g', 5, 3, 4, 7, 96}, {'g', 5, 5, 5, 1, 130},
    {'g', 6, 1, 1, 4, 360}, {'g', 6, 2, 2, 7, 370, 3}, {'g', 6, 2, 2, 7, 600, 2}, {'g', 6, 3, 3, 1, 130},
};

// Any letter other than m or s is read from the game file.
std::string line(char file, int section, int k) {
    return file == 'm' ? menuline(section, k) : file == 's' ? storyline(section, k) : gameline(section, k);
}

// Builds the label a line should carry, with both numbers padded to two digits: 'm', 1, 2 gives
// "m01.02". The tests use it in their messages and to check the labels in the files.
std::string address(char file, int section, int k) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%c%02d.%02d", file, section, k);
    return buffer;
}

class GameTexts : public ::testing::Test {
protected:
    // The fonts are loaded as well because textwidth, wraplines and fontframe measure and look up
    // glyphs in them.
    void SetUp() override {
        SetBaseFolder(Harness::buildfolder());
        loadfonts();
        loadmenutexts();
        loadstorytexts();
        loadgametexts();
    }
};

TEST_F(GameTexts, TheDataFolderHoldsTheSourceFilesUnchanged) {
    for (const char* name : {"menutexts.txt", "storytexts.txt", "gametexts.txt"}) {
        std::string source = readfile(std::string(MORVANDEL_SOURCE_DIR) + "/datasrc/texts/" + name);
        std::string copy = readfile(datafolder() + "/texts/" + name);
        ASSERT_FALSE(source.empty()) << name;
        // Ends at the first differing byte or at the end of the shorter file. Both sizes are
        // compared with it afterwards, so a copy that is merely cut short fails too, and the
        // message gives the place.
        std::size_t at = 0;
        while (at < source.size() && at < copy.size() && source[at] == copy[at]) ++at;
        EXPECT_TRUE(at == source.size() && at == copy.size()) << name << " differs from byte " << at;
    }
}

// Gives the line number of a section's marker, or 0 if none was found.
int sectionstart(char file, int section) {
    return file == 'm' ? menusection[section] : file == 's' ? storysection[section] : gamesection[section];
}

TEST_F(GameTexts, SectionsFollowEachOtherWithTheirLinesAndUnusedOnesAreEmpty) {
    const SectionSize* previous = nullptr;
    for (const SectionSize& s : sectionsizes) {
        int start = sectionstart(s.file, s.section);
        // This stops the test, since a start of 0 would make the sums that follow meaningless.
        ASSERT_GT(start, 0) << "no marker for " << address(s.file, s.section, 0);
        if (previous && previous->file == s.file) {
            EXPECT_EQ(start, sectionstart(s.file, previous->section) + previous->lines + 1)
                << address(s.file, previous->section, 0) << " does not hold " << previous->lines << " lines";
        }
        previous = &s;
        for (int k = 1; k <= s.lines; ++k) {
            bool used = false;
            for (const Addressed& a : addressed)
                used = used || (a.file == s.file && a.section == s.section && k >= a.first && k <= a.last);
            if (!used) {
                EXPECT_EQ(line(s.file, s.section, k), "") << address(s.file, s.section, k) << " is read by no one";
            }
        }
    }
}

// The checks go on after a failure, so one run reports every line that is missing or too wide,
// with its address and its text.
TEST_F(GameTexts, EveryAddressedLineExistsAndFitsItsRoom) {
    for (const Addressed& a : addressed)
        for (int k = a.first; k <= a.last; ++k) {
            std::string text = line(a.file, a.section, k);
            std::string where = address(a.file, a.section, k) + " \"" + text + "\"";
            EXPECT_FALSE(text.empty()) << where << " is missing";
            if (a.maxlines == 0) {
                EXPECT_LE(textwidth(text, a.font), a.room) << where << " in font " << a.font;
            } else {
                // wraplines fills this table and returns the number of lines it made; just the
                // number matters here.
                Table<std::string, maxwrappedlines + 1> lines;
                EXPECT_LE(wraplines(text, a.room, a.font, lines), a.maxlines) << where << " wrapped at " << a.room;
            }
        }
}

// Some texts are put together with a number or a name before they are drawn, and parts that fit
// one by one can still be too wide together. m28.45 and m28.46 may each take 170 pixels, and with
// " 50 " between them they must stay within 360.
TEST_F(GameTexts, JoinedLinesFitWithTheirNumbers) {
    // As long a name as the name field takes: 15 letters under 132 px in font 1.
    const std::string longname = "Maximilian Bogg";
    // Makes sure the sample is a name the field would really take; a wider one would make the sign
    // fail for a case that cannot happen.
    ASSERT_LT(textwidth(longname, 1), 132);
    struct {
        std::string text;
        int font, room;
    } cases[] = {
        {"- " + menuline(14, 2) + " 103 -", 2, 130},  // the in-game level caption, the tightest
        {menuline(8, 2) + " " + longname, 4, 320},  // the welcome sign
        {menuline(8, 2) + " " + menuline(8, 3), 4, 320},
        {menuline(9, 8) + " 30", 7, 104},
        {menuline(21, 9) + " 10000 " + menuline(21, 10), 7, 360},
        {menuline(28, 45) + " 50 " + menuline(28, 46), 7, 360},
        {menuline(24, 28) + " 50", 7, 320},
        {menuline(4, 2) + " 103", 1, 190},
        {"- " + gameline(2, 24) + " -", 7, 160},
        {menuline(5, 5), 1, 131},
    };
    for (const auto& c : cases) EXPECT_LE(textwidth(c.text, c.font), c.room) << "\"" << c.text << "\"";
}

// Reads the raw bytes instead of using the loaders, because those drop the label column this test
// is about. It counts the lines below each marker itself and compares the label with the address
// that count gives, so a line added or removed without relabelling the rest of its section is
// noticed.
TEST_F(GameTexts, LabelsNameTheirAddresses) {
    for (const char* name : {"menutexts.txt", "storytexts.txt", "gametexts.txt"}) {
        std::string bytes = readfile(datafolder() + "/texts/" + name);
        ASSERT_FALSE(bytes.empty()) << name;
        int section = 0, k = 0;
        std::size_t at = 0;
        for (int n = 1; at < bytes.size(); ++n) {
            std::size_t end = bytes.find('\n', at);
            // The last line needs a line end as well, or the search for it comes back empty.
            ASSERT_NE(end, std::string::npos) << name << " line " << n << " has no line end";
            std::string raw = bytes.substr(at, end - at);
            at = end + 1;
            ASSERT_FALSE(raw.empty() || raw.back() != '\r') << name << " line " << n << " does not end in CR LF";
            // The CR has to go before the glyph check, which accepts the space and codes that have
            // a frame in font 2.
            raw.pop_back();
            // Taken as unsigned, because a plain char may be negative for codes above 127 and
            // would then ask for the wrong glyph.
            for (unsigned char c : raw)
                ASSERT_TRUE(c == ' ' || fontframe(2, c) > 0) << name << " line " << n << ": no glyph for code " << int(c);
            if (raw.compare(0, 3, "---") == 0) {
                section = std::stoi(raw.substr(3, 3));
                k = 0;
                continue;
            }
            if (section == 0) continue;  // the header above the first section
            k += 1;
            // The label runs to the first space within the 13 columns. A line with a label alone
            // may have no space; the search then gives npos and the whole line is compared. A
            // blank line inside a section fails, since it needs a label too. The first letter of
            // the file name is the letter its labels begin with.
            EXPECT_EQ(raw.substr(0, 13).substr(0, raw.find(' ')), address(name[0], section, k)) << name << " line " << n;
        }
    }
}

}  // namespace
