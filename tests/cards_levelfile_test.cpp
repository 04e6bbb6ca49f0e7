// Level files: where they lie, how they are read and checked, and the start of a level
// afresh or resumed.
#include <gtest/gtest.h>

#include <functional>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/ingame.h"
#include "cards/levelfile.h"
#include "cards/leveltables.h"
#include "cards/scoring.h"
#include "cards/stock.h"
#include "platform/testing.h"
#include "shell/players.h"
#include "tests/levelfixture.h"

namespace {

// Checks level loading at two depths: checklevel runs on words in memory and answers with a
// message, empty when the layout is good, while loadlevel runs on files written for the test and
// answers true or false. Layouts start as a regular grid, which a test then alters at chosen
// cards. A load either deals the file afresh or, with the resume flag set, takes over the state
// already on the board. The fixture resets the board and sets the base folder first, since
// loadlevel takes no arguments and works from shared globals.
class LevelFile : public ::testing::Test {
protected:
    void SetUp() override {
        resetboard(5);
        // levelpath gives a relative path, so the base folder has to point at the fixture's data
        // before the first load.
        SetBaseFolder(data.folder());
    }
    FixtureData data;
};

TEST(LevelPath, IsThreeDigitsInTheLevelFolder) {
    EXPECT_EQ(levelpath(7), "data\\levelz/007.lvl");
    EXPECT_EQ(levelpath(42), "data\\levelz/042.lvl");
    EXPECT_EQ(levelpath(103), "data\\levelz/103.lvl");
}

TEST_F(LevelFile, RecordsLandInTheirFieldsWithPositionsDoubled) {
    std::vector<FixtureCard> cards = gridlayout(5, 4);
    // The vector counts from 0 and slots from 1, so entry 6 lands in slot 7. The grid runs row by
    // row, five to a row, which puts that entry in column 2 at depth 2.
    cards[0] = {KIND_PLANT, 4, 40, 48, 1, 1, 1, 0};
    cards[6] = {7, 0, 104, 56, 1, 2, 2, 0};
    cards[12] = {KIND_RANDOM, 0, 168, 64, 0, 3, 3, 1};
    data.writelevel(5, cards);
    ASSERT_TRUE(loadlevel());

    EXPECT_EQ(cardkind(1, 7), 7);
    EXPECT_EQ(cardx(1, 7), 208);
    EXPECT_EQ(cardy(1, 7), 112);
    EXPECT_EQ(cardcolumn(1, 7), 2);
    EXPECT_EQ(carddepth(1, 7), 2);
    EXPECT_EQ(cardturns(1, 13), 0);
    EXPECT_EQ(cardgroup(1, 13), 1);
    EXPECT_TRUE(isrank(cardkind(1, 13))) << "a random card is dealt a rank";
    // Only the range 1 to 8 is required here, not the 4 written in the file, because the plants
    // already owned influence what the load puts there.
    EXPECT_GE(cardparam(1, 1), 1);
    EXPECT_LE(cardparam(1, 1), 8);
    EXPECT_EQ(cardkind(1, 21), KIND_NONE);
    EXPECT_EQ(cardkind(1, 52), KIND_NONE);
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(columncount(1, c), 4) << "column " << c;
    EXPECT_EQ(maxcolumn[1], 5);
    EXPECT_EQ(gamestate, 1);
    EXPECT_EQ(dealframe, 0);
    EXPECT_EQ(stockdrawpending, 1) << "the first stable card is asked for";
}

// A valid layout broken in one way each; the loader must refuse it.
struct BrokenLayout {
    // Serves both as the label of the case and as text that must occur in checklevel's answer, so
    // rewording a message means changing its row too.
    const char* what;
    int level;
    std::function<void(std::vector<FixtureCard>&)> breakit;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenLayout; without it a failing case is printed as raw bytes.
void PrintTo(const BrokenLayout& b, std::ostream* os) { *os << b.what; }

class BrokenLevel : public LevelFile, public ::testing::WithParamInterface<BrokenLayout> {};

TEST_P(BrokenLevel, IsRefusedAndLeavesTheProfilesStateAlone) {
    const BrokenLayout& b = GetParam();
    std::vector<FixtureCard> cards = gridlayout(5, 4);
    // Shows that the grid passes at this level first, so the refusal below can only come from
    // breakit.
    EXPECT_EQ(checklevel(levelwords(cards), b.level), "") << "the unbroken layout is valid";
    b.breakit(cards);
    EXPECT_NE(checklevel(levelwords(cards), b.level).find(b.what), std::string::npos)
        << checklevel(levelwords(cards), b.level);

    selectedlevel = curlevel = b.level;
    data.writelevel(b.level, cards);
    // Marks the board with values a successful fresh load would replace: it sets gamestate to 1,
    // so a surviving 2 shows the refused file changed nothing.
    cardkind(1, 3) = 11;
    gamestate = 2;
    EXPECT_FALSE(loadlevel());
    EXPECT_EQ(cardkind(1, 3), 11);
    EXPECT_EQ(gamestate, 2);
}

// Each row should trip one rule alone. The group 3 row therefore clears turns as well, since a
// locked card that turns is refused on its own account.
const BrokenLayout brokenlayouts[] = {
    {"kind 14", 5, [](auto& c) { c[3].kind = 14; }},
    {"x 0", 5, [](auto& c) { c[3].x = 0; }},
    {"x 465", 5, [](auto& c) { c[3].x = 465; }},
    {"y 219", 5, [](auto& c) { c[3].y = 219; }},
    {"turns 2", 5, [](auto& c) { c[3].turns = 2; }},
    {"column 21", 5, [](auto& c) { c[3].column = 21; }},
    {"column 0", 5, [](auto& c) { c[3].column = 0; }},
    {"depth 15", 5, [](auto& c) { c[19].depth = 15; }},
    {"group 3", 5, [](auto& c) { c[15].turns = 0, c[15].group = 3; }},
    {"reveal card of group 0", 5, [](auto& c) { c[15].kind = KIND_REVEAL, c[15].param = 0; }},
    {"locked reveal card", 5, [](auto& c) { c[15] = {KIND_REVEAL, 1, c[15].x, c[15].y, 0, c[15].column, 4, 1}; }},
    {"locked card that turns", 5, [](auto& c) { c[15].group = 1; }},
    {"card that never turns", 5, [](auto& c) { c[15].turns = 0; }},
    {"column 3 is empty", 5,
     [](auto& c) {
         // Moves the four cards of column 3 to column 6, which leaves a gap between used columns
         // while the total stays at 20.
         for (auto& card : c)
             if (card.column == 3) card.column = 6;
     }},
    {"column 3 has no base card", 5, [](auto& c) { c[2].depth = 5; }},
    {"5 cards of rank 7", 5,
     [](auto& c) {
         // Four cards of one rank pass, as the 13s in the valid layout below show; the fifth is
         // one more than a 52-card deck holds.
         for (int i = 0; i < 5; ++i) c[static_cast<std::size_t>(i)].kind = 7;
     }},
    {"only 19 cards", 5, [](auto& c) { c.pop_back(); }},
    {"a fixed rank on level 1", 1, [](auto& c) { c[5].kind = 3; }},
    {"face 6 on level 1", 1, [](auto& c) { c = gridlayout(5, 9); }},
};
INSTANTIATE_TEST_SUITE_P(LevelFile, BrokenLevel, ::testing::ValuesIn(brokenlayouts));

TEST(LevelCheck, TakesTheLayoutsTheGameIsMadeOf) {
    // No fixture runs here, so the stage table is filled explicitly before checklevel is called.
    initstagetable();
    std::vector<FixtureCard> cards = gridlayout(7, 4);
    // In a grid seven wide the fourth row starts at index 21. The replaced cards keep their grid
    // positions, such as x = 40 + 6 * 64 = 424 for index 27, and this card's param 2 matches the
    // lock group of index 27.
    cards[21] = {KIND_REVEAL, 2, 40, 72, 1, 1, 4, 0};
    cards[27] = {KIND_RANDOM, 0, 424, 72, 0, 7, 4, 2};
    cards[23] = {KIND_CASH, 2, 168, 72, 1, 3, 4, 0};
    cards[24] = {KIND_FISHSLAP, 0, 232, 72, 1, 4, 4, 0};
    cards[25] = {KIND_PLANT, 0, 296, 72, 1, 5, 4, 0};
    for (int i = 0; i < 4; ++i) cards[i].kind = 13;
    EXPECT_EQ(checklevel(levelwords(cards), 40), "");
    std::vector<FixtureCard> full = gridlayout(5, 10);
    EXPECT_EQ(checklevel(levelwords(full), 12), "") << "50 rank cards leave a stock of 2";
    // Depth 11 at y = 48 + 10 * 8 = 128 simply continues column 1, so the count of 51 is the one
    // thing wrong.
    full.push_back({KIND_RANDOM, 0, 40, 128, 1, 1, 11, 0});
    EXPECT_EQ(checklevel(levelwords(full), 12), "51 rank cards leave no stock");
}

TEST_F(LevelFile, AMissingShortOrLongFileIsRefused) {
    std::string good = levelbytes(gridlayout(5, 4));
    EXPECT_FALSE(loadlevel()) << "missing";
    data.writebytes(5, good.substr(0, LEVELBYTES - 1));
    EXPECT_FALSE(loadlevel()) << "short";
    data.writebytes(5, good + "x");
    EXPECT_FALSE(loadlevel()) << "long";
    data.writebytes(5, good);
    EXPECT_TRUE(loadlevel());
}

TEST_F(LevelFile, AFreshDealForgetsTheLastAttempt) {
    data.writelevel(5, gridlayout(5, 4));
    // Leftovers of an earlier attempt: multiplier goes back to 1, the combo and the time to 0, and
    // newstablecount to 1.
    multiplier[1] = 2, bestcombo[1] = 9, leveltime[1] = 77, newstablecount[1] = 3;
    takecount = 8;
    ASSERT_TRUE(loadlevel());
    EXPECT_EQ(multiplier[1], 1);
    EXPECT_EQ(bestcombo[1], 0);
    EXPECT_EQ(leveltime[1], 0);
    EXPECT_EQ(newstablecount[1], 1);
    EXPECT_EQ(takecount, 0);
}

TEST_F(LevelFile, PlantCardsFavourPlantsNotOwned) {
    std::vector<FixtureCard> cards = gridlayout(5, 4);
    for (int i = 15; i < 20; ++i) cards[static_cast<std::size_t>(i)].kind = KIND_PLANT;
    data.writelevel(5, cards);
    // With plants 1 to 7 owned before the load, 8 is the one left to favour, which makes the
    // outcome predictable. All five cards get it, so a board may repeat a plant.
    for (int k = 1; k <= 7; ++k) plantowned(1, k) = 1;
    ASSERT_TRUE(loadlevel());
    for (int slot = 16; slot <= 20; ++slot) EXPECT_EQ(cardparam(1, slot), 8) << "slot " << slot;
}

TEST_F(LevelFile, AResumedLevelKeepsItsStateAndSkipsTheDeal) {
    placecard(4, 9, 2, 1, 200, 100);
    stockcount[1] = 17;
    stablecode[1] = 20;
    // This test writes no level file, so loadlevel can succeed only through this flag, which the
    // load then clears.
    resumeflag[1] = 1;
    score = 340;
    ASSERT_TRUE(loadlevel()) << "no file is read for a resumed level";
    EXPECT_EQ(cardkind(1, 4), 9);
    EXPECT_EQ(stockcount[1], 17);
    EXPECT_EQ(stablecode[1], 20);
    EXPECT_EQ(score, 340);
    EXPECT_EQ(gamestate, 2);
    EXPECT_EQ(dealframe, 190);
    EXPECT_EQ(resumeflag[1], 0);
}

// A saved level comes from the player file; each bad value is brought into range.
struct BadValue {
    const char* what;
    std::function<void()> spoil;
    std::function<int()> read;
    int expected;
};

void PrintTo(const BadValue& b, std::ostream* os) { *os << b.what; }

class ResumedValue : public LevelFile, public ::testing::WithParamInterface<BadValue> {};

TEST_P(ResumedValue, IsClampedBeforeItIndexesATable) {
    // Gives each bad value a fitting card: slot 4 holds a rank, slot 5 a plant and slot 6 a reveal
    // card, because the range of param depends on the kind.
    placecard(4, 9, 2, 1, 200, 100);
    placecard(5, KIND_PLANT, 3, 1, 400, 100);
    placecard(6, KIND_REVEAL, 4, 1, 600, 100);
    stockcount[1] = 5;
    stablecode[1] = 20;
    resumeflag[1] = 1;
    GetParam().spoil();
    ASSERT_TRUE(loadlevel());
    EXPECT_EQ(GetParam().read(), GetParam().expected);
    // The board runs on it without reading past a table.
    stabletimer[1] = 20;
    for (int i = 0; i < 30; ++i) playframe();
}

// Most rows expect the nearest bound, such as column 99 to COLUMNS or plant 12 to 8. A bad stable
// code has no sensible neighbour and becomes 0, as does a flight timer that has no flying card.
const BadValue badvalues[] = {
    {"column", [] { cardcolumn(1, 4) = 99; }, [] { return cardcolumn(1, 4); }, COLUMNS},
    {"negative column", [] { cardcolumn(1, 4) = -3; }, [] { return cardcolumn(1, 4); }, 0},
    {"suit", [] { cardsuit(1, 4) = 7; }, [] { return cardsuit(1, 4); }, 4},
    {"plant", [] { cardparam(1, 5) = 12; }, [] { return cardparam(1, 5); }, 8},
    {"reveal group", [] { cardparam(1, 6) = 0; }, [] { return cardparam(1, 6); }, 1},
    {"lock group", [] { cardgroup(1, 4) = 5; }, [] { return cardgroup(1, 4); }, 2},
    {"stable code", [] { stablecode[1] = 77; }, [] { return stablecode[1]; }, 0},
    {"earlier stable code", [] { prevstable[1] = 1009; }, [] { return prevstable[1]; }, 0},
    {"stock", [] { stockcount[1] = 1 << 30; }, [] { return stockcount[1]; }, SLOTS},
    {"highest column", [] { maxcolumn[1] = 40; }, [] { return maxcolumn[1]; }, COLUMNS},
    {"flight without its card", [] { flytimer[1] = 12; }, [] { return flytimer[1]; }, 0},
    {"stable turn", [] { stabletimer[1] = -5; }, [] { return stabletimer[1]; }, 0},
};
INSTANTIATE_TEST_SUITE_P(LevelFile, ResumedValue, ::testing::ValuesIn(badvalues));

}  // namespace
