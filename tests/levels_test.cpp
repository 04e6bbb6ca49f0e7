// The shipped level files, the board geometry they keep, and the model player that tunes
// them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/ingame.h"
#include "cards/levelfile.h"
#include "cards/leveltables.h"
#include "levels/layouts.h"
#include "levels/simulate.h"
#include "levels/tune.h"
#include "platform/testing.h"
#include "shell/players.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/harness.h"
#include "tests/levelfixture.h"

namespace {

// Points the global base folder at the build, which also holds for whatever loads next. A refused
// file is a non-fatal failure, so the caller goes on with the words as the reader left them.
LevelWords shipped(int level) {
    SetBaseFolder(Harness::buildfolder());
    LevelWords words{};
    EXPECT_EQ(readlevelfile(levelpath(level), words), "") << "level " << level;
    return words;
}

int countkind(const LevelWords& w, bool (*pick)(const LevelCard&)) {
    int n = 0;
    // Kind 0 marks an empty slot and is left out before pick is asked.
    for (const LevelCard& c : levelslots(w)) n += c.kind != 0 && pick(c);
    return n;
}

bool anycard(const LevelCard&) { return true; }
// A random card is dealt a rank, so it uses up one of the 52 cards just as a fixed rank does.
bool rankcard(const LevelCard& c) { return isrank(c.kind) || c.kind == KIND_RANDOM; }

TEST(ShippedLevels, EveryFileLoadsThroughTheGamesLoaderAndDeals) {
    for (int level = 1; level <= LASTLEVEL; ++level) {
        LevelWords words = shipped(level);
        ASSERT_EQ(checklevel(words, level), "") << "level " << level;
        EXPECT_EQ(checkgeometry(levelslots(words), level), "") << "level " << level;
        resetboard(level);
        SetBaseFolder(Harness::buildfolder());
        ASSERT_TRUE(loadlevel()) << "level " << level;
        EXPECT_EQ(dealleft[1], countkind(words, anycard)) << "level " << level;
        EXPECT_EQ(stockcount[1], 52 - countkind(words, rankcard)) << "level " << level;
        EXPECT_EQ(cardkind(1, 52), 0);
        Table<int, 53> faces;
        for (int slot = 1; slot <= SLOTS; ++slot) {
            int kind = cardkind(1, slot);
            if (!isrank(kind)) continue;
            EXPECT_EQ(faces[facecode(slot)]++, 0) << "level " << level << ": face dealt twice";
        }
    }
}

// Extras come in as the player earns what explains them: nothing but plain cards on the
// first level, locks once the pig has been shown on level 3.
TEST(ShippedLevels, ExtrasAndLocksComeInStepWithTheItems) {
    auto kindsof = [](int level, int kind) {
        int n = 0;
        for (const LevelCard& c : levelslots(shipped(level))) n += c.kind == kind;
        return n;
    };
    auto locks = [](int level) {
        int n = 0;
        for (const LevelCard& c : levelslots(shipped(level))) n += c.group > 0;
        return n;
    };
    for (int kind : {KIND_PLANT, KIND_REVEAL, KIND_FISHSLAP, KIND_CASH}) EXPECT_EQ(kindsof(1, kind), 0);
    EXPECT_GE(kindsof(2, KIND_PLANT), 1) << "level 2's tutorial is about plants";
    EXPECT_EQ(kindsof(2, KIND_FISHSLAP), 0) << "the fish slap is earned on level 2";
    for (int level = 4; level <= 6; ++level) EXPECT_EQ(locks(level), 0) << "turn all up comes with level 6";
    // lockedlate counts levels, not cards: a level with ten locked cards adds 1. fruit counts
    // single cards of group 2.
    int lockedlate = 0, fruit = 0;
    for (int level = 60; level <= LASTLEVEL; ++level) {
        lockedlate += locks(level) > 0;
        for (const LevelCard& c : levelslots(shipped(level))) fruit += c.group == 2;
    }
    EXPECT_GT(lockedlate, 20);
    EXPECT_GT(fruit, 0);
}

// Every locked group has its reveal card, which no locked card of its group lies on.
TEST(ShippedLevels, EveryLockHasAReachableRevealCard) {
    for (int level = 1; level <= LASTLEVEL; ++level) {
        std::vector<LevelCard> slots = levelslots(shipped(level));
        for (int group = 1; group <= 2; ++group) {
            // The groups are judged apart, and a level without cards of a group passes for that
            // group.
            bool locked = false, reveal = false;
            for (const LevelCard& c : slots) locked = locked || (c.kind != 0 && c.group == group);
            // A group may have several reveal cards, and one that is not buried is enough.
            for (const LevelCard& r : slots) {
                if (r.kind != KIND_REVEAL || r.param != group) continue;
                // In one column the greater depth lies on top. A reveal card at depth 2 below a
                // card of its own group at depth 3 is buried: the upper card would need the reveal
                // before it could go.
                bool buried = false;
                for (const LevelCard& c : slots)
                    buried = buried || (c.kind != 0 && c.group == group && c.column == r.column && c.depth > r.depth);
                reveal = reveal || !buried;
            }
            EXPECT_TRUE(!locked || reveal) << "level " << level << ", group " << group;
        }
    }
}

// Every level lays its cards out in places of its own.
TEST(ShippedLevels, NoTwoLevelsShareABoard) {
    std::map<std::vector<int>, int> seen;
    for (int level = 1; level <= LASTLEVEL; ++level) {
        auto [at, fresh] = seen.emplace(boardplaces(levelslots(shipped(level))), level);
        EXPECT_TRUE(fresh) << "level " << level << " lies as level " << at->second;
    }
}

// From the fourth stage on, every stage has a level with ranks laid by hand.
TEST(ShippedLevels, EveryStageFromTheFourthHasAnOpening) {
    initstagetable();
    for (int stage = 4; stage <= 27; ++stage) {
        int fixed = 0;
        for (int level = stageend[stage - 1] + 1; level <= stageend[stage]; ++level)
            for (const LevelCard& c : levelslots(shipped(level))) fixed += isrank(c.kind);
        EXPECT_GE(fixed, 2) << "stage " << stage;
    }
}

// What looks free is free: through simulated play of every level, a card that no card
// left lies on can be taken, and one under a card cannot.
TEST(ShippedLevels, ACardThatLooksFreeIsFreeThroughPlay) {
    for (int level = 1; level <= LASTLEVEL; ++level) {
        BoardSize size;
        int extras = 0, plants = 0;
        ASSERT_TRUE(tunedchoice(level, size, extras, plants)) << "level " << level;
        SetBaseFolder(Harness::buildfolder());
        SimResult r = simulatelevel(level, 20, 1, plants);
        EXPECT_EQ(r.deals, 20) << "level " << level;
        EXPECT_EQ(r.falsefree, 0) << "level " << level;
    }
}

// The build's report of the shipped levels: the rate the bands apply to falls through each
// band, every stage's last level is its hardest, and a chapter's first level is easier
// than the one before it.
TEST(ShippedLevels, TheReportShowsARampOfDifficulty) {
    initstagetable();
    std::ifstream in(Harness::buildfolder() + "/levels-report.txt");
    ASSERT_TRUE(in) << "the build writes the report";
    std::string line, header;
    std::getline(in, header);
    std::istringstream names(header);
    std::vector<std::string> columns;
    for (std::string name; names >> name;) columns.push_back(name);
    auto wonat = std::find(columns.begin(), columns.end(), "won") - columns.begin();
    ASSERT_LT(wonat, static_cast<long>(columns.size()));
    std::map<int, float> won;
    while (std::getline(in, line) && !line.empty()) {
        std::istringstream row(line);
        std::vector<std::string> cells;
        for (std::string cell; row >> cell;) cells.push_back(cell);
        won[std::stoi(cells[0])] = std::stof(cells[static_cast<std::size_t>(wonat)]);
    }
    ASSERT_EQ(won.size(), static_cast<std::size_t>(LASTLEVEL));
    for (int stage = 1; stage <= 27; ++stage)
        for (int level = stageend[stage - 1] + 1; level < stageend[stage]; ++level)
            EXPECT_LT(won[stageend[stage]], won[level]) << "stage " << stage << ", level " << level;
    for (int level = 2; level <= LASTLEVEL; ++level)
        if (chapteroflevel(level) > 0) {
            EXPECT_GT(won[level], won[level - 1]) << "level " << level;
        }
    // Each band's first stage is easier than its middle one, and that than its last.
    const int bands[][2] = {{4, 9}, {10, 18}, {19, 27}};
    auto stagemean = [&](int stage) {
        float sum = 0;
        for (int level = stageend[stage - 1] + 1; level <= stageend[stage]; ++level) sum += won[level];
        return sum / static_cast<float>(stageend[stage] - stageend[stage - 1]);
    };
    for (const auto& b : bands) {
        int mid = (b[0] + b[1]) / 2;
        EXPECT_GT(stagemean(b[0]), stagemean(mid)) << "stages " << b[0] << "-" << b[1];
        EXPECT_GT(stagemean(mid), stagemean(b[1])) << "stages " << b[0] << "-" << b[1];
    }
}

// Level 1: the stock's first card is the 6; the 7 lies under the page-2 arrow at board
// (895, 350). The tutorial's three takes are the only ones the board offers, one card at a
// time, so the page that sends the player to the stock comes when nothing else fits.
TEST(TutorialLevels, LevelOneOffersOneChainFromTheArrowToTheStock) {
    resetboard(1);
    SetBaseFolder(Harness::buildfolder());
    ASSERT_TRUE(loadlevel());
    gamestate = 2;
    stablerank[1] = 6;
    auto fitting = [] {
        uncovercards();
        finishturns();
        std::vector<int> slots;
        for (int slot = 1; slot <= SLOTS; ++slot)
            if (cardkind(1, slot) > 0 && cardfree(1, slot) == 1 && cardflip(1, slot) == 1 &&
                fitsstable(cardkind(1, slot)))
                slots.push_back(slot);
        return slots;
    };
    for (int rank : {7, 8, 9}) {
        std::vector<int> slots = fitting();
        ASSERT_EQ(slots.size(), 1u) << "on the stable " << stablerank[1];
        int slot = slots[0];
        EXPECT_EQ(cardkind(1, slot), rank);
        if (rank == 7) {
            int x = cardx(1, slot), y = cardy(1, slot);
            EXPECT_TRUE(x < 895 && 895 < x + 96 && y + 142 < 350 && y + 142 > 310) << "the arrow's card";
        }
        cardkind(1, slot) = 0;
        stablerank[1] = rank;
    }
    EXPECT_TRUE(fitting().empty()) << "only the stock is left";
}

// Level 3: the pig card the first page points at (board 128..224, bottom near 380) is free,
// and the cards it opens are locked by birds.
TEST(TutorialLevels, LevelThreeHasThePigUnderItsArrow) {
    std::vector<LevelCard> slots = levelslots(shipped(3));
    int pigs = 0, birds = 0;
    for (const LevelCard& c : slots) {
        // File coordinates are doubled into board pixels: x 64 spans 128 to 224 and so takes in
        // 175. The bottom edge falls in 360 to 400 for y from 109 to 129.
        if (c.kind == KIND_REVEAL && c.param == 1 && 2 * c.x < 175 && 175 < 2 * c.x + 96 && 2 * c.y + 142 <= 400 &&
            2 * c.y + 142 >= 360) {
            bool covered = false;
            for (const LevelCard& o : slots) covered = covered || (o.kind != 0 && o.column == c.column && o.depth > c.depth);
            // Only an uncovered pig counts, and the check below wants exactly one, so a second
            // free one near the arrow fails too.
            pigs += !covered;
        }
        birds += c.group == 1;
    }
    EXPECT_EQ(pigs, 1);
    EXPECT_GE(birds, 1);
}

// A board and the exact message checkgeometry must give for it. Messages number slots from 1 in
// list order, so reordering a board's cards changes its expected text.
struct GeometryCase {
    const char* name;
    std::vector<LevelCard> slots;
    const char* fault;  // "" when the board is sound
};

// The kind keeps LevelCard's default, which must count as a card for the geometry check to look at
// it.
LevelCard at(int x, int y, int column, int depth) {
    LevelCard c;
    c.x = x, c.y = y, c.column = column, c.depth = depth;
    return c;
}

const GeometryCase geometrycases[] = {
    {"sound", {at(40, 48, 1, 1), at(40, 56, 1, 2), at(104, 48, 2, 1)}, ""},
    {"into the HUD", {at(40, 40, 1, 1)}, "slot 1 lies off the board"},
    {"onto the stock row", {at(40, 216, 1, 1)}, "slot 1 lies off the board"},
    {"low, clear of the buttons", {at(40, 208, 1, 1), at(400, 192, 2, 1)}, ""},
    {"under the give-up button", {at(232, 168, 1, 1)}, "slot 1 lies off the board"},
    {"under the finish button", {at(416, 200, 1, 1)}, "slot 1 lies off the board"},
    {"past the right edge", {at(464, 48, 1, 1)}, "slot 1 lies off the board"},
    {"off the deal grid", {at(44, 48, 1, 1)}, "slot 1 lies off the deal's grid"},
    {"over another column", {at(40, 48, 1, 1), at(80, 56, 2, 1)}, "slot 2 lies over another column"},
    {"cover drawn beneath", {at(40, 56, 1, 2), at(40, 48, 1, 1)}, "slot 2 lies over a card it does not cover"},
    {"one layer overlapping", {at(40, 48, 1, 1), at(64, 48, 1, 1)}, "slot 2 lies over a card it does not cover"},
    // A column frees a layer only once the whole layer above it is gone.
    {"a crown of two on one card", {at(64, 48, 1, 1), at(40, 64, 1, 2), at(88, 64, 1, 2)}, ""},
    {"a keystone on two cards", {at(40, 48, 1, 1), at(88, 48, 1, 1), at(64, 64, 1, 2)}, ""},
    {"a layer that shows one card too soon", {at(40, 48, 1, 1), at(88, 48, 1, 1), at(40, 64, 1, 2)},
     "slot 2 shows free while slot 3 holds it"},
    {"a peak whose lower row is wider", {at(64, 48, 1, 1), at(40, 64, 1, 2), at(88, 64, 1, 2), at(16, 80, 1, 3),
                                          at(64, 80, 1, 3), at(112, 80, 1, 3)},
     "slot 2 shows free while slot 6 holds it"},
};

class Geometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(Geometry, IsJudged) { EXPECT_EQ(checkgeometry(GetParam().slots), GetParam().fault); }

// On the first three levels the tutorial's panel lies over the lower board.
TEST(Layouts, TheTutorialLevelsKeepAboveTheirPanel) {
    std::vector<LevelCard> low = {at(40, 160, 1, 1)};
    EXPECT_EQ(checkgeometry(low, 4), "");
    for (int level : {1, 2, 3}) EXPECT_EQ(checkgeometry(low, level), "slot 1 lies off the board") << level;
}

INSTANTIATE_TEST_SUITE_P(Levels, Geometry, ::testing::ValuesIn(geometrycases),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "into
                             // the HUD" becomes into_the_HUD.
                             std::string n = info.param.name;
                             for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

// Every tuned board keeps its geometry, whatever its size and extras.
TEST(Layouts, EverySizeOfEveryLevelIsASoundBoard) {
    initstagetable();
    inititemlevels();
    for (int level = 2; level <= LASTLEVEL; ++level) {
        std::vector<BoardSize> sizes = boardsizes(level);
        ASSERT_FALSE(sizes.empty()) << "level " << level;
        int fewest = 0, most = 0;
        extrarange(level, fewest, most);
        for (BoardSize size : {sizes.front(), sizes.back()})
            for (int extras : {fewest, most}) {
                std::vector<LevelCard> slots = designlevel(level, size, extras);
                EXPECT_EQ(checkgeometry(slots, level), "") << "level " << level;
                EXPECT_EQ(checklevel(slotwords(slots), level), "") << "level " << level;
            }
    }
}

// Gives each test an empty board for level 12 and a fixture folder of its own. The base folder
// must point there before simulatelevel runs, and the test must write the level file first.
class Simulator : public ::testing::Test {
protected:
    void SetUp() override {
        resetboard(level);
        SetBaseFolder(data.folder());
    }
    static constexpr int level = 12;  // target 7, no assisted draws
    FixtureData data;
};

TEST_F(Simulator, AKnownBoardGivesAKnownResultForAFixedSeed) {
    data.writelevel(level, gridlayout(7, 5));
    SimResult a = simulatelevel(level, 200, 7);
    SimResult b = simulatelevel(level, 200, 7);
    EXPECT_EQ(a.deals, 200);
    EXPECT_EQ(a.failed, 0);
    EXPECT_EQ(a.wins, b.wins);
    EXPECT_EQ(a.leftsum, b.leftsum);
    // These figures hold for this layout, this seed and the present order of random draws. A
    // change to the dealing or to the model player may move them even when the rules stay right,
    // and they then have to be taken anew.
    EXPECT_EQ(a.wins, 167);
    EXPECT_EQ(a.cleared, 45);
    EXPECT_EQ(a.leftsum, 760);
    EXPECT_NE(simulatelevel(level, 200, 1007).leftsum, a.leftsum) << "another seed, other deals";
}

// Extras are always taken: a board of them is always cleared. Locked cards without their
// reveal card can never be taken: such a board is always lost.
TEST_F(Simulator, ClearsAnAllExtrasBoardAndLosesAnAllLockedOne) {
    std::vector<FixtureCard> cash = gridlayout(5, 4);
    for (FixtureCard& c : cash) c.kind = KIND_CASH, c.param = 1;
    data.writelevel(level, cash);
    SimResult r = simulatelevel(level, 20, 1);
    EXPECT_EQ(r.cleared, 20);
    EXPECT_EQ(r.wins, 20);

    std::vector<FixtureCard> locked = gridlayout(5, 4);
    // Face down and in group 1, with no reveal card on the board, so no card can be taken.
    for (FixtureCard& c : locked) c.turns = 0, c.group = 1;
    data.writelevel(level, locked);
    r = simulatelevel(level, 20, 1);
    EXPECT_EQ(r.wins, 0);
    // All 5 x 4 cards stay in each of the 20 deals: 400 / 20 is exactly 20, so comparing floats
    // for equality holds.
    EXPECT_EQ(r.meanleft(), 20.0f);
}

// The player plays a plant from the bar when no card fits and it opens a run: on a board of
// twos to sixes the ace plant is played, and used up, while a stock card far off stands.
TEST_F(Simulator, PlaysAPlantFromTheBarWhenItOpensARun) {
    std::vector<FixtureCard> low;
    for (int rank = 2; rank <= 6; ++rank)
        for (int n = 0; n < 4; ++n) {
            FixtureCard c;
            c.kind = rank;
            c.x = 8 + 24 * static_cast<int>(low.size());
            c.column = static_cast<int>(low.size()) + 1;
            low.push_back(c);
        }
    data.writelevel(level, low);
    SimResult bare = simulatelevel(level, 40, 1, 0);
    SimResult ace = simulatelevel(level, 40, 1, 1 << 1);
    EXPECT_EQ(bare.plantsused, 0);
    EXPECT_GT(ace.plantsused, 0);
    EXPECT_LT(ace.endowned[1], ace.wins) << "the ace plant is used up";
}

// The looks through play catch a column that frees a card before the card on it is gone.
TEST_F(Simulator, CountsACardThatShowsFreeWhileItsColumnHoldsIt) {
    std::vector<FixtureCard> peaks = gridlayout(7, 3);
    FixtureCard wide;  // a card on the first column that covers nothing of it
    wide.x = 40, wide.y = 160, wide.column = 1, wide.depth = 4;
    peaks.push_back(wide);
    data.writelevel(level, peaks);
    EXPECT_GT(simulatelevel(level, 5, 1).falsefree, 0);
    data.writelevel(level, gridlayout(7, 3));
    EXPECT_EQ(simulatelevel(level, 5, 1).falsefree, 0);
}

TEST_F(Simulator, CountsARefusedFileAsNoDeal) {
    data.writebytes(level, "short");
    SimResult r = simulatelevel(level, 5, 1);
    EXPECT_EQ(r.failed, 5);
    EXPECT_EQ(r.deals, 0);
    // With no deals the rate is a plain 0, not a division by zero.
    EXPECT_EQ(r.winrate(), 0.0f);
}

// Boards on screen across the stages, as captures to look at.
TEST(LevelCaptures, BoardsAcrossTheStagesAreDrawn) {
    Harness game(Harness::drawn());
    curplayer = 1;
    cardback[1] = 1;
    multiplier[1] = 1;
    for (int level : {2, 9, 11, 17, 20, 28, 36, 45, 53, 63, 72, 84, 92, 99, 103}) {
        selectedlevel = level;
        playerlevel[1] = maxlevel[1] = level;
        levelattempts[1] = 1;  // straight to the cards, past any chapter
        resetlevel();
        levelattempts[1] = 1;
        golevel(level);
        gamestate = 0;
        ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_GAME && gamestate == 1; }, 400)) << "level " << level;
        ASSERT_TRUE(game.framesuntil([] { return gamestate == 2; }, 400)) << "level " << level;
        game.frames(60);
        EXPECT_FALSE(game.capture("level-" + std::to_string(level)).empty());
        EXPECT_GT(remaining, 0) << "level " << level;
    }
}

}  // namespace
