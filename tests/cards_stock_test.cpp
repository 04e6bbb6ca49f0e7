// The stock: a draw and what it closes, the turn of the new card, and the choice of the
// next stable card with its help on the first levels.
#include <gtest/gtest.h>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/ingame.h"
#include "cards/leveltables.h"
#include "cards/scoring.h"
#include "cards/stock.h"
#include "cards/tutorial.h"
#include "platform/testing.h"
#include "shell/players.h"
#include "shell/startup.h"
#include "tests/levelfixture.h"

namespace {

// Every face held by the layout but the ones given.
void holdallbut(std::initializer_list<int> free) {
    // Marks all 52 faces with 1 and then frees the listed ones. A face taken by a stock draw gets
    // 2 instead, so the two kinds of use can be told apart.
    for (int code = 1; code <= 52; ++code) cardused(1, code) = 1;
    for (int code : free) cardused(1, code) = 0;
}

struct DrawCase {
    int stock, left, shake;
    bool newcard;
};

class StockDraw : public ::testing::TestWithParam<DrawCase> {};

// drawstock saves the old stable card in prevstable; the other results are checked after
// servestockdraw. The script gives face 20, of rank 7, and then 2, which misses the fish slap
// roll. A stabletimer of 0 means the new card begins its turn, 20 that none is under way.
TEST_P(StockDraw, TakesOneCardAndShakesTheCounterByWhatIsLeft) {
    resetboard(5);
    holdallbut({10, 20, 30});
    stockcount[1] = GetParam().stock;
    stablecode[1] = 3;
    stablerank[1] = 3;
    ScriptRandom({20, 2});
    drawstock();
    EXPECT_EQ(prevstable[1], 3);
    servestockdraw();
    EXPECT_EQ(stockcount[1], GetParam().left);
    EXPECT_EQ(stockshake, GetParam().shake);
    EXPECT_EQ(stablecode[1], GetParam().newcard ? 20 : 3);
    EXPECT_EQ(stablerank[1], GetParam().newcard ? 7 : 3);
    EXPECT_EQ(cardused(1, 20), GetParam().newcard ? 2 : 0);
    EXPECT_EQ(stabletimer[1], GetParam().newcard ? 0 : 20);
}

// With 3 or fewer left the shake is 90 - 20 * left: 3 gives 30, 0 gives 90, -1 gives 110. A count
// of 1 or 0 still goes down but brings no new card, and a count of -1 stays put without a shake.
INSTANTIATE_TEST_SUITE_P(Stock, StockDraw,
                         ::testing::Values(DrawCase{10, 9, 0, true}, DrawCase{4, 3, 30, true}, DrawCase{3, 2, 50, true},
                                           DrawCase{2, 1, 70, true}, DrawCase{1, 0, 90, false},
                                           DrawCase{0, -1, 110, false}, DrawCase{-1, -1, 0, false}));

TEST(Stock, AClickDrawsOnlyWhileMoreThanOneCardIsLeft) {
    resetboard(5);
    holdallbut({10, 20, 30, 40});
    stablerowy = 580;
    playactive = 1;
    stockcount[1] = 2;
    // The click moves with the count by 2 * (count - 1): 2 here for two cards, 8 in the tests with
    // five.
    mx = centerx - 120 + 2 + 40, my = 650, mhit1 = 1;
    updatestock();
    EXPECT_EQ(stockcount[1], 1);
    EXPECT_EQ(mhit1, 0) << "the draw used the click";
    // Marks the turn of the drawn card as finished, so the refused second click is due to the
    // count alone.
    stabletimer[1] = 20;
    mhit1 = 1;
    updatestock();
    EXPECT_EQ(stockcount[1], 1) << "the last card of the count is never drawn";
    EXPECT_EQ(mhit1, 1);
}

TEST(Stock, OnceTheLevelHasEndedAClickDrawsNothingAndClosesNoRun) {
    resetboard(5);
    holdallbut({10, 20});
    stablerowy = 580;
    playactive = 1;
    stockcount[1] = 5;
    // Seven takes would set bestcombo if a draw closed them, so the 0 below shows that the click
    // closed nothing.
    takecount = 7;
    gamestate = 3;
    mx = centerx - 120 + 8 + 40, my = 650, mhit1 = 1;
    updatestock();
    EXPECT_EQ(stockcount[1], 5);
    EXPECT_EQ(bestcombo[1], 0);
    EXPECT_EQ(mhit1, 1);
}

TEST(Stock, DrawingWhileACardCouldBeTakenWobblesIt) {
    resetboard(5);
    holdallbut({10});
    stablerowy = 580;
    playactive = 1;
    stockcount[1] = 5;
    placecard(3, 8, 1, 1, 100, 100);
    playable[3] = 1;
    mx = centerx - 120 + 8 + 40, my = 650, mhit1 = 1;
    updatestock();
    EXPECT_EQ(wobble[3], 1);
    EXPECT_EQ(stockcount[1], 4);
}

struct RunCase {
    int takes;
    bool strike;
};

class RunOfTakes : public ::testing::TestWithParam<RunCase> {};

// The run is closed by drawstock itself, without servestockdraw. Five takes leave bestcombo at 0
// and six set it to 6; takecount goes back to 0 either way.
TEST_P(RunOfTakes, OfMoreThanFiveEndsInTheLongDrive) {
    resetboard(5);
    stockcount[1] = 9;
    takecount = GetParam().takes;
    drawstock();
    EXPECT_EQ(striketimer, GetParam().strike ? 1 : 0);
    EXPECT_EQ(bestcombo[1], GetParam().strike ? GetParam().takes : 0);
    EXPECT_EQ(takecount, 0);
}

INSTANTIATE_TEST_SUITE_P(Stock, RunOfTakes,
                         ::testing::Values(RunCase{0, false}, RunCase{5, false}, RunCase{6, true}, RunCase{11, true}));

struct PickCase {
    const char* what;
    int level;
    int frame;
    std::vector<int> script;  // the random draws
    int picked;
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.what; }

class Pick : public ::testing::TestWithParam<PickCase> {};

TEST_P(Pick, ChoosesTheNextStableCard) {
    const PickCase& c = GetParam();
    resetboard(c.level);
    // The free ranks are 3, 9, 8, 9 and 13, as a rank is (code - 1) % 13 + 1: 48 gives 47 % 13 + 1
    // = 9.
    holdallbut({3, 9, 21, 48, 52});
    maxcolumn[1] = 2;
    columntop(1, 1) = 11;  // wants a 10 or a 12: codes 23, 36, 49 are held, 48 (9 of suit 4) is not
    columntop(1, 2) = 8;   // wants a 7 or a 9: code 9 and code 48
    framecount = c.frame;
    ScriptRandom(c.script);
    EXPECT_EQ(pickstockcard(), c.picked);
}

// An assisted pick without a fit has already spent a number: on the even frame of level 3 the King
// 52 fits neither column, the 3 is not kept although face 3 is free, and 21 is drawn. At level 5
// the number after the face is the fish slap roll, which 1 hits.
INSTANTIATE_TEST_SUITE_P(
    Stock, Pick,
    ::testing::Values(PickCase{"a free face at random", 5, 1, {7, 21, 5}, 21},
                      PickCase{"from level 3 one draw in thirty is the fish slap", 5, 1, {21, 1}, CODE_FISHSLAP},
                      PickCase{"no fish slap on level 2", 2, 1, {21, 1}, 9},
                      PickCase{"level 2: the lowest free face that fits a column", 2, 1, {52, 9}, 9},
                      PickCase{"level 3, odd frame: from the lowest", 3, 1, {3, 9}, 9},
                      PickCase{"level 3, even frame: only 52 is tried", 3, 2, {3, 21, 9}, 21},
                      PickCase{"level 4, odd frame: from the lowest", 4, 1, {3, 9}, 9}));

TEST(Stock, TheAssistedPickHasNoWrapBetweenKingAndAce) {
    resetboard(2);
    holdallbut({1, 26});  // an Ace and a King
    maxcolumn[1] = 1;
    // A King on top wants a Queen; the Ace would fit only if the ranks wrapped around.
    columntop(1, 1) = 13;
    ScriptRandom({1, 1, 9});
    EXPECT_EQ(pickstockcard(), 1) << "no fit: drawn at random";
    columntop(1, 1) = 12;
    ScriptRandom({1, 9});
    EXPECT_EQ(pickstockcard(), 26);
}

TEST(Stock, TheFirstTutorialPageAlwaysTurnsUpTheSix) {
    resetboard(1);
    holdallbut({6, 30, 40});
    tutorialon = 1;
    tutorialpage = 0;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(pickstockcard(), 6);
    tutorialpage = 1;
    maxcolumn[1] = 1;
    columntop(1, 1) = -11;  // nothing fits a cleared column
    ScriptRandom({30, 30, 9});
    EXPECT_EQ(pickstockcard(), 30);
}

TEST(Stock, AFishSlapFromTheStockLeavesTheRankAndTheFacesAlone) {
    resetboard(5);
    holdallbut({30});
    stockcount[1] = 5;
    stablecode[1] = 4, stablerank[1] = 4;
    // Face 30 is drawn first and the 1 then turns the draw into a fish slap, so 30 has to stay
    // free.
    ScriptRandom({30, 1});
    drawstock();
    servestockdraw();
    EXPECT_EQ(stablecode[1], CODE_FISHSLAP);
    EXPECT_EQ(stablerank[1], 4);
    EXPECT_EQ(cardused(1, 30), 0);
}

TEST(Stock, TheNewCardTurnsInOverTwentyFrames) {
    resetboard(5);
    holdallbut({30});
    stablerowy = 580;
    stockcount[1] = 5;
    ScriptRandom({30, 2});
    drawstock();
    int frames = 0;
    updatestock();
    while (stabletimer[1] < 20 && frames < 100) {
        EXPECT_EQ(stablecode[1], 30);
        updatestock();
        frames += 1;
    }
    // One call before the loop and 19 in it make the twenty; the limit of 100 ends the loop if the
    // turn stalls.
    EXPECT_EQ(frames, 19);
    EXPECT_EQ(stablex, 532);
    EXPECT_EQ(stabley, 580);
}

TEST(Stock, EveryFaceHeldDrawsNothingInsteadOfHanging) {
    resetboard(5);
    // The empty list leaves no face free, so a search that redraws until it hits a free one would
    // not end.
    holdallbut({});
    stockcount[1] = 5;
    stablecode[1] = 8, stablerank[1] = 8;
    drawstock();
    servestockdraw();
    EXPECT_EQ(stablecode[1], 8);
    EXPECT_EQ(stabletimer[1], 20);
}

}  // namespace
