/*
 * Sets up levels for tests in two ways. FixtureGame runs the whole game through a Harness on a
 * FixtureData folder, whose level files the test writes before the game loads them. resetboard and
 * placecard instead fill the game's global card tables directly, with no frame run; resetboard
 * comes first, because placecard adds to its counts.
 */
#include "tests/levelfixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "cards/cardstate.h"
#include "cards/ingame.h"
#include "cards/leveltables.h"
#include "cards/playstep.h"
#include "screens/maproll.h"
#include "screens/story.h"
#include "platform/testing.h"
#include "shell/players.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/harness.h"
#include "tests/storyplay.h"

namespace fs = std::filesystem;

// Defined here because unique_ptr needs the complete Harness to destroy it, and the header only
// declares that class.
FixtureGame::FixtureGame() = default;
FixtureGame::~FixtureGame() = default;

void FixtureGame::startat(int level) {
    Harness::Options options;
    // The Harness constructor points the game at the build's data, so start-up waits until the
    // base folder is changed below.
    options.start = false;
    options.drawing = drawn;
    game = std::make_unique<Harness>(options);
    SetBaseFolder(data.folder());
    game->start();
    curplayer = 1;
    playerlevel[1] = maxlevel[1] = level;
    cardback[1] = 1;
    multiplier[1] = 1;
    readmouse = 1;
}

void FixtureGame::enterchapter(int chapter) {
    // Looks for the first level that opens the chapter. LASTLEVEL + 1 is allowed, for a chapter
    // that follows the last level; ending at LASTLEVEL + 2 means none was found.
    int level = 1;
    while (level <= LASTLEVEL + 1 && chapteroflevel(level) != chapter) ++level;
    ASSERT_LE(level, LASTLEVEL + 1) << "no level opens chapter " << chapter;
    if (level <= LASTLEVEL) data.writelevel(level, gridlayout(5, 4));
    // The profile and the selection stay within the real levels, while golevel below gets the
    // level as found.
    startat(std::min(level, LASTLEVEL));
    selectedlevel = std::min(level, LASTLEVEL);
    golevel(level);
    ASSERT_TRUE(game->framesuntil([] { return screen == SCREEN_STORY && storyframe > 1; }, 200));
    ASSERT_EQ(storychapter, chapter);
}

void FixtureGame::closechapterroll() {
    ASSERT_TRUE(game->framesuntil([] { return maprollopen > 0; }, 100));
    ASSERT_TRUE(closeopenroll(*game));
}

// Ends the game while its data folder still exists.
void FixtureGame::TearDown() { game.reset(); }

std::vector<FixtureCard> gridlayout(int columns, int layers) {
    std::vector<FixtureCard> cards;
    // Depth is the outer loop, so lower layers take the lower slots: with 5 columns and 4 layers,
    // slots 1 to 5 are the base and slot 20 is the top card of column 5, at x 296, y 72. These are
    // file units, half a board pixel's count.
    for (int d = 1; d <= layers; ++d)
        for (int c = 1; c <= columns; ++c) {
            FixtureCard card;
            card.x = 40 + 64 * (c - 1);
            card.y = 48 + 8 * (d - 1);
            card.column = c;
            card.depth = d;
            cards.push_back(card);
        }
    return cards;
}

FixtureData::FixtureData() {
    std::string pattern = (fs::temp_directory_path() / "morvandel-levels-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    fs::path data = fs::path(folder_) / "data";
    fs::create_directories(data / "levelz");
    fs::path built = fs::path(Harness::buildfolder()) / "data";
    if (!fs::exists(built)) return;
    // Links the build's entries instead of copying them. levelz stays a real folder, so level
    // files written by a test never land in the build.
    for (const fs::directory_entry& e : fs::directory_iterator(built))
        if (e.path().filename() != "levelz") fs::create_symlink(e.path(), data / e.path().filename());
}

FixtureData::~FixtureData() {
    std::error_code ignored;
    // remove_all deletes the links themselves, not what they point to.
    fs::remove_all(folder_, ignored);
}

std::string FixtureData::levelfile(int level) const {
    // Names have at least three digits: level 7 is 007.lvl.
    std::string name = std::to_string(level);
    while (name.size() < 3) name = "0" + name;
    return folder_ + "/data/levelz/" + name + ".lvl";
}

void FixtureData::writelevel(int level, const std::vector<FixtureCard>& cards) const {
    writebytes(level, levelbytes(cards));
}

void FixtureData::writebytes(int level, const std::string& bytes) const {
    // Opening truncates, so a test can write the same level again. The bytes are not checked,
    // which lets a test store a malformed file.
    std::ofstream out(levelfile(level), std::ios::binary);
    out << bytes;
}

void resetboard(int level) {
    curplayer = 1;
    screenw = 1024, screenh = 768, centerx = 512, centery = 384, wideoffx2 = 0;
    initstagetable();
    inititemlevels();
    selectedlevel = curlevel = level;
    multiplier[1] = 1;
    cardback[1] = 1;
    clearcards(-9999);
    maxcolumn[1] = 0;
    // placecard counts upward from these zeros.
    for (int c = 1; c <= COLUMNS; ++c) columncount(1, c) = 0;
    stabletimer[1] = 20;
    gamestate = 2;
    inputon = 1;
}

void placecard(int slot, int kind, int column, int depth, int x, int y) {
    cardkind(1, slot) = kind;
    cardsuit(1, slot) = 1;
    cardcolumn(1, slot) = column;
    carddepth(1, slot) = depth;
    // The drawn position is set with the real one, so the card already stands in its place.
    cardx(1, slot) = carddrawx(1, slot) = x;
    cardy(1, slot) = carddrawy(1, slot) = y;
    cardturns(1, slot) = 1;
    cardfree(1, slot) = 1;
    cardflip(1, slot) = 1;
    cardshown(1, slot) = 1;
    // Each call adds one, even for a slot already filled, so use a slot once after each
    // resetboard.
    columncount(1, column) += 1;
    if (column > maxcolumn[1]) maxcolumn[1] = column;
}
