// Column cards: free and playable cards, the match against the stable, what a take does,
// the flight to the stable, emptied columns, and a click that is used once.
#include <gtest/gtest.h>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/items.h"
#include "cards/leveltables.h"
#include "cards/playstep.h"
#include "cards/scoring.h"
#include "cards/stock.h"
#include "cards/tutorial.h"
#include "platform/testing.h"
#include "shell/players.h"
#include "shell/startup.h"
#include "tests/levelfixture.h"

namespace {

// Writes code and rank apart, because the two need not agree: an item has a code but RANK_ITEM as
// its rank, and the fish slap keeps the rank of the card beneath. The stable's timer is not
// touched, so a click may follow at once.
void setstable(int code, int rank) {
    stablecode[1] = code;
    stablerank[1] = rank;
}

// A click at a point of the board, seen by one pass over the column cards.
void clickat(int x, int y) {
    // The pointer and the click have to be in place before the pass reads them. A used click comes
    // back as mhit1 == 0, which the tests check afterwards. The pass also moves a started flight
    // one step on, so a click that takes a card costs a frame.
    mx = x, my = y, mhit1 = 1;
    updatecolumncards();
}

struct MatchCase {
    int kind, stablecode, stablerank;
    bool fits;
};

// GoogleTest finds this through the namespace of its argument, so it must stay beside MatchCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << "kind " << c.kind << " on " << c.stablecode << "/" << c.stablerank;
}

class Match : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Match, TakesRanksNextToTheStableWithKingAndAceNeighbours) {
    resetboard(5);
    // No card is placed, since fitsstable gets the kind as its argument and compares it with the
    // stable.
    setstable(GetParam().stablecode, GetParam().stablerank);
    EXPECT_EQ(fitsstable(GetParam().kind), GetParam().fits);
}

// Rank decides, not code: 34 is 8 + 2 * 13, the 8 of suit 3, and a 7 fits it. King and ace are
// neighbours, so 1 goes on 13 and 13 on 1. Kinds 11 and 12 guard against RANK_ITEM passing for a
// neighbour of a high rank. A KIND_RANDOM card that has no face yet is refused even on the fish
// slap, which takes any real rank.
INSTANTIATE_TEST_SUITE_P(
    Columns, Match,
    ::testing::Values(MatchCase{1, 2, 2, true}, MatchCase{1, 13, 13, true}, MatchCase{1, 3, 3, false},
                      MatchCase{1, 1, 1, false}, MatchCase{13, 1, 1, true}, MatchCase{13, 12, 12, true},
                      MatchCase{13, 2, 2, false}, MatchCase{7, 6, 6, true}, MatchCase{7, 34, 8, true},
                      MatchCase{7, 5, 5, false}, MatchCase{7, 7, 7, false}, MatchCase{4, CODE_FISHSLAP, 9, true},
                      MatchCase{12, 125, RANK_ITEM, false}, MatchCase{11, 125, RANK_ITEM, false},
                      MatchCase{4, CODE_PLANT + 3, 3, true}, MatchCase{KIND_PLANT, 125, RANK_ITEM, true},
                      MatchCase{KIND_REVEAL, 5, 5, true}, MatchCase{KIND_FISHSLAP, 0, 0, true},
                      MatchCase{KIND_CASH, 9, 9, true}, MatchCase{KIND_RANDOM, CODE_FISHSLAP, 5, false}));

struct PlayableCase {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; they change the
    // globals after the board is laid out.
    void (*set)();
    int playable;
};

void PrintTo(const PlayableCase& c, std::ostream* os) { *os << c.what; }

class Playable : public ::testing::TestWithParam<PlayableCase> {};

TEST_P(Playable, NeedsAFreeFaceUpCardThatFits) {
    resetboard(5);
    // A 7 on a 6 fits, so the base board is playable and each case that expects 0 spoils exactly
    // one condition.
    setstable(6, 6);
    placecard(1, 7, 1, 1, 100, 100);
    GetParam().set();
    // With one card on the board the returned value and the card's own flag have to agree.
    EXPECT_EQ(markplayable(), GetParam().playable);
    EXPECT_EQ(playable[1], GetParam().playable);
}

// A cardflip of 0 is face down, 1 is face up and a larger number is a turn still running, hence
// the 4. The reveal card is the exception that may be taken at 0.
INSTANTIATE_TEST_SUITE_P(Columns, Playable,
                         ::testing::Values(PlayableCase{"free and fitting", [] {}, 1},
                                           PlayableCase{"covered", [] { cardfree(1, 1) = 0; }, 0},
                                           PlayableCase{"face down", [] { cardflip(1, 1) = 0; }, 0},
                                           PlayableCase{"turning", [] { cardflip(1, 1) = 4; }, 0},
                                           PlayableCase{"face-down reveal card",
                                                        [] { cardkind(1, 1) = KIND_REVEAL, cardflip(1, 1) = 0; }, 1},
                                           PlayableCase{"not fitting", [] { setstable(9, 9); }, 0},
                                           PlayableCase{"play ended", [] { gamestate = 3; }, 0}));

// A greater depth lies higher in the pile. Column 1 has depths 1, 2, 2, so slot 1 is covered and
// slots 2 and 3 are both free. In column 2 the deeper slot 5 is in flight and no longer counts.
TEST(Columns, ACardIsFreeWhenNothingDeeperLiesInItsColumn) {
    resetboard(5);
    placecard(1, 3, 1, 1, 100, 100);
    placecard(2, 4, 1, 2, 100, 116);
    placecard(3, 5, 1, 2, 160, 116);  // one layer: free together
    placecard(4, 6, 2, 1, 300, 100);
    placecard(5, 8, 2, 2, 300, 116);
    // Clears what placecard set, so that any 1 found below was put there by uncovercards.
    for (int slot = 1; slot <= 5; ++slot) cardfree(1, slot) = 0, cardflip(1, slot) = 0, cardshown(1, slot) = 0;
    // No turning of its own plus a lock group makes this a locked card: being uncovered does not
    // turn it.
    cardturns(1, 5) = 0;
    cardgroup(1, 5) = 1;
    flyingcard = 5;
    flytimer[1] = 3;
    uncovercards();
    EXPECT_EQ(cardfree(1, 1), 0);
    EXPECT_EQ(cardfree(1, 2), 1);
    EXPECT_EQ(cardfree(1, 3), 1);
    EXPECT_EQ(cardflip(1, 2), 10) << "a freed card starts turning";
    EXPECT_EQ(cardfree(1, 4), 1) << "the flying card covers nothing";
    EXPECT_EQ(cardflip(1, 5), 0) << "a locked card stays face down";
    // 5 is the kind of slot 3, not the 4 of slot 2: where two cards share the top layer, the later
    // slot gives the column its top value.
    EXPECT_EQ(columntop(1, 1), 5);
}

// The flight is counted in calls: the click frame leaves the timer at 2, 17 more passes bring it
// to 19, and the next one lands the card and sets it back to 0.
TEST(Columns, ATakenCardFliesTwentyFramesAndBecomesTheStableCard) {
    resetboard(5);
    setstable(6, 6);
    placecard(1, 9, 1, 1, 100, 80);
    cardfree(1, 1) = 0;
    placecard(2, 5, 1, 2, 100, 100);
    // Suit 3 makes the landed code 5 + 2 * 13 = 31, which shows that the suit survives the flight.
    // With suit 1 code and rank would be equal and prove nothing.
    cardsuit(1, 2) = 3;
    stablex = 532, stabley = 580;
    clickat(120, 150);
    EXPECT_EQ(flyingcard, 2);
    EXPECT_EQ(flytimer[1], 2) << "the click frame already shows the second step";
    // The column loses its card when it is taken, not when it lands, so the count, the takes and
    // the score change in the click frame while the stable still shows the 6.
    EXPECT_EQ(columncount(1, 1), 1);
    EXPECT_EQ(takecount, 1);
    EXPECT_EQ(score, 5);
    for (int frame = 0; frame < 17; ++frame) updatecolumncards();
    EXPECT_EQ(flytimer[1], 19);
    EXPECT_EQ(stablecode[1], 6);
    updatecolumncards();
    EXPECT_EQ(flytimer[1], 0);
    EXPECT_EQ(stablecode[1], 5 + 2 * 13);
    EXPECT_EQ(stablerank[1], 5);
    EXPECT_EQ(cardkind(1, 2), KIND_NONE);
}

TEST(Columns, TheFishSlapTakesAnyRankAndKeepsTheRankBeneath) {
    resetboard(5);
    setstable(9, 9);
    placecard(1, KIND_FISHSLAP, 1, 1, 100, 100);
    placecard(2, 5, 2, 1, 300, 100);
    // takecard starts the flight and landflight finishes it at once, so the rule is tested without
    // counting frames.
    takecard(1);
    landflight();
    EXPECT_EQ(stablecode[1], CODE_FISHSLAP);
    EXPECT_EQ(stablerank[1], 9);
    // A 5 is no neighbour of 9, so this can only come from the fish slap's code. Landing the 5
    // then replaces both code and rank, and normal matching is back.
    EXPECT_EQ(markplayable(), 1);
    takecard(2);
    landflight();
    EXPECT_EQ(stablecode[1], 5);
    EXPECT_EQ(stablerank[1], 5);
}

struct SpecialCase {
    const char* what;
    int kind, param;
    int points, multiplier;
    // 0 means that no plant is earned; the loop over the eight plants then expects all zeros.
    int plantearned;
};

void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.what; }

class Special : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(Special, IsTakenWhateverTheStableShowsAndNeverFlies) {
    const SpecialCase& c = GetParam();
    resetboard(5);
    // No rank fits an item, so a take here cannot be owed to a match.
    setstable(125, RANK_ITEM);
    placecard(1, c.kind, 1, 1, 100, 100);
    cardparam(1, 1) = c.param;
    placecard(2, 4, 2, 1, 300, 100);
    clickat(150, 170);
    EXPECT_EQ(cardkind(1, 1), KIND_NONE);
    EXPECT_EQ(flytimer[1], 0);
    // The column is empty by now, yet its 25 points are not in the sum: they come from
    // checkcolumns, which this test does not call. The plant's plain 10 shows it.
    EXPECT_EQ(score, c.points);
    EXPECT_EQ(multiplier[1], c.multiplier);
    EXPECT_EQ(takecount, 1);
    EXPECT_EQ(columncount(1, 1), 0);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(plantearn[k], k == c.plantearned ? 1 : 0) << "plant " << k;
}

// For KIND_CASH the param picks the reward: 1 gives 50, 2 gives 100, and 3 gives 25 and doubles
// the multiplier. The 25 itself is not doubled.
INSTANTIATE_TEST_SUITE_P(Columns, Special,
                         ::testing::Values(SpecialCase{"plant", KIND_PLANT, 6, 10, 1, 6},
                                           SpecialCase{"cash", KIND_CASH, 1, 50, 1, 0},
                                           SpecialCase{"double cash", KIND_CASH, 2, 100, 1, 0},
                                           SpecialCase{"double suns", KIND_CASH, 3, 25, 2, 0},
                                           SpecialCase{"pig", KIND_REVEAL, 1, 25, 1, 0}));

TEST(Columns, DoubleSunsDoubleEveryLaterAward) {
    resetboard(5);
    placecard(1, KIND_CASH, 1, 1, 100, 100);
    cardparam(1, 1) = 3;
    takecard(1);
    // The multiplier is applied inside addpoints: 5 becomes 10, for a total of 35.
    addpoints(5, 100, 100, 2);
    EXPECT_EQ(score, 25 + 10);
}

// A turn starts at 60 less twice the depth and counts down, so depth 1 starts at 58 and depth 10
// at 40. The higher card therefore shows first.
TEST(Columns, ARevealTurnsItsGroupHigherCardsFirstCoveredOnesToo) {
    resetboard(5);
    placecard(1, KIND_REVEAL, 1, 1, 100, 100);
    cardparam(1, 1) = 1;
    cardflip(1, 1) = 0, cardshown(1, 1) = 0;
    const int depths[] = {1, 10};
    for (int i = 0; i < 2; ++i) {
        int slot = 2 + i;
        placecard(slot, 8 + i, 2 + i, depths[i], 300 + 200 * i, 100);
        cardturns(1, slot) = 0, cardgroup(1, slot) = 1, cardflip(1, slot) = 0, cardshown(1, slot) = 0;
    }
    cardfree(1, 2) = 0;  // covered by the card above it
    placecard(4, 3, 2, 2, 300, 116);
    placecard(5, 11, 5, 1, 800, 100);
    // Group 2 does not match the reveal card's param of 1.
    cardturns(1, 5) = 0, cardgroup(1, 5) = 2, cardflip(1, 5) = 0, cardshown(1, 5) = 0;
    takecard(1);
    EXPECT_EQ(cardflip(1, 2), 58);
    EXPECT_EQ(cardflip(1, 3), 40);
    EXPECT_EQ(cardflip(1, 5), 0) << "the other group stays locked";
    // Sixty frames outlast the longest count, 58. Both calls are needed per frame, as in play: one
    // frees cards, the other runs their turns.
    for (int frame = 0; frame < 60; ++frame) {
        uncovercards();
        updatecolumncards();
    }
    EXPECT_EQ(cardshown(1, 2), 1) << "the covered card turned in place";
    EXPECT_EQ(cardgroup(1, 2), 0);
    EXPECT_EQ(playable[2], 0);
    // Removing the cover by hand and putting a 7 on the stable makes the 8 in slot 2 both free and
    // fitting.
    cardkind(1, 4) = KIND_NONE;
    setstable(7, 7);
    uncovercards();
    markplayable();
    EXPECT_EQ(playable[2], 1) << "freed, it can be taken";
}

TEST(Columns, AnEmptiedColumnScoresOnceAndAnEmptyBoardEndsPlay) {
    resetboard(5);
    placecard(1, 4, 1, 1, 100, 100);
    placecard(2, 9, 2, 1, 300, 100);
    // Raises the number of columns looked at, so that checkcolumns meets a column whose count is 0
    // from the start.
    maxcolumn[1] = 3;  // column 3 never held a card
    checkcolumns();
    // These 25 points are column 3's. Its count then becomes -1, the mark of a column already
    // paid, which is what keeps a later call from paying it again.
    EXPECT_EQ(score, 25);
    EXPECT_EQ(remaining, 2);
    EXPECT_EQ(columncount(1, 3), -1);
    EXPECT_EQ(columntop(1, 3), -11);
    columncount(1, 1) = 0;
    checkcolumns();
    // The second call must add nothing: 25 for column 3 and 25 for column 1 make 50.
    checkcolumns();
    EXPECT_EQ(score, 50);
    EXPECT_EQ(signkind[1], SIGN_CLEARED);
    EXPECT_EQ(gamestate, 2);
    // Only the counts are set to 0 while both cards keep their kinds, so the end of play is
    // decided by the column counts.
    columncount(1, 2) = 0;
    checkcolumns();
    EXPECT_EQ(gamestate, 3);
    // Ending play and deciding the result are separate steps; here the result is still open.
    EXPECT_EQ(gameresult, 0);
    EXPECT_EQ(remaining, 0);
}

TEST(Columns, AClickTakesOnlyTheTopmostCardUnderThePointer) {
    resetboard(5);
    setstable(6, 6);
    // Both cards are special and need no match, so the choice between them rests on which lies on
    // top. The point (160, 150) is 60 pixels into the first card and 10 into the second.
    placecard(1, KIND_CASH, 1, 1, 100, 100);
    cardparam(1, 1) = 1;
    placecard(2, KIND_PLANT, 2, 1, 150, 120);
    cardparam(1, 2) = 2;
    clickat(160, 150);
    EXPECT_EQ(cardkind(1, 2), KIND_NONE);
    EXPECT_EQ(cardkind(1, 1), KIND_CASH);
    EXPECT_EQ(mhit1, 0) << "the take used the click";
    EXPECT_EQ(takecount, 1);
}

TEST(Columns, AClickOnACardThatDoesNotFitShowsTheSignAndChangesNothingElse) {
    resetboard(5);
    setstable(6, 6);
    placecard(1, 9, 1, 1, 100, 100);
    clickat(148, 171);
    EXPECT_EQ(signkind[1], SIGN_INVALID);
    EXPECT_EQ(signx[1], 148);
    EXPECT_EQ(signy[1], 171);
    EXPECT_EQ(cardkind(1, 1), 9);
    EXPECT_EQ(flytimer[1], 0);
    EXPECT_EQ(score, 0);
    // A refused card uses the click up as well, unlike the gates tested below, which leave it
    // alone.
    EXPECT_EQ(mhit1, 0);
}

struct GateCase {
    const char* what;
    void (*set)();
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.what; }

class Gate : public ::testing::TestWithParam<GateCase> {};

TEST_P(Gate, KeepsTheClickOffTheCards) {
    resetboard(5);
    setstable(6, 6);
    // The 7 fits the 6, so nothing but the gate can stop the take.
    placecard(1, 7, 1, 1, 100, 100);
    GetParam().set();
    clickat(148, 171);
    EXPECT_EQ(cardkind(1, 1), 7);
    // Not compared with 0, because the case with a card in flight sets flyingcard to 9 itself.
    EXPECT_NE(flyingcard, 1);
    EXPECT_EQ(takecount, 0);
    EXPECT_EQ(signtimer[1], 0);
    EXPECT_EQ(mhit1, 1) << "the click is left to whatever lies over the board";
}

INSTANTIATE_TEST_SUITE_P(
    Columns, Gate,
    ::testing::Values(GateCase{"stable turning", [] { stabletimer[1] = 12; }},
                      GateCase{"card in flight", [] { flytimer[1] = 5, flyingcard = 9, cardkind(1, 9) = 4; }},
                      GateCase{"input off", [] { inputon = 0; }}, GateCase{"play ended", [] { gamestate = 3; }},
                      GateCase{"level 1 before page 2", [] { selectedlevel = 1, tutorialon = 1, tutorialpage = 1; }},
                      GateCase{"a button over the board", [] {
                                   // The box must hold the click at (148, 171), and it counts only
                                   // after the turn that follows.
                                   coverboard(140, 160, 160, 180);
                                   turnboardcovers();
                               }}));

TEST(Columns, ABoxMarkedOverTheBoardHoldsForTheNextFrameOnly) {
    resetboard(5);
    coverboard(10, 10, 20, 20);
    EXPECT_FALSE(boardcovered(15, 15)) << "not yet: the board of this frame ran before it was drawn";
    turnboardcovers();
    EXPECT_TRUE(boardcovered(15, 15));
    // The edges belong to the box: 20 is inside, 21 is outside.
    EXPECT_TRUE(boardcovered(20, 10));
    EXPECT_FALSE(boardcovered(21, 15));
    turnboardcovers();
    EXPECT_FALSE(boardcovered(15, 15));
}

TEST(Columns, TheJokerLetsAnyFreeFaceUpRankBeTaken) {
    resetboard(5);
    setstable(125, RANK_ITEM);
    placecard(1, 9, 1, 1, 100, 100);
    EXPECT_EQ(cardaction(1), 0);
    jokertimer = 5;
    EXPECT_EQ(cardaction(1), ACTION_FLY);
    // The action carries the param, so the caller learns the kind of reward from one number.
    cardkind(1, 1) = KIND_CASH, cardparam(1, 1) = 2;
    EXPECT_EQ(cardaction(1), ACTION_CASH + 2) << "special cards keep their own take";
}

}  // namespace

namespace {

bool onboard(int code) {
    // The kind is tested before the face because special cards have no face to compare.
    for (int slot = 1; slot <= SLOTS; ++slot)
        if (isrank(cardkind(1, slot)) && facecode(slot) == code) return true;
    return false;
}

// A player made of the rules alone, with no frame drawn, as the level simulator plays.
TEST(Columns, ALevelPlaysThroughTheRulesAloneAsASimulatorWould) {
    FixtureData data;
    resetboard(12);
    SetBaseFolder(data.folder());
    std::vector<FixtureCard> cards = gridlayout(6, 5);
    // Index 24 is slot 25. The reveal's param 1 names the group of slot 30, which has no turning
    // of its own and stays locked until then. Coordinates are in half pixels: 40 becomes 80, the
    // left edge of column 1.
    cards[24] = {KIND_REVEAL, 1, 40, 80, 1, 1, 5, 0};
    cards[29] = {KIND_RANDOM, 0, 360, 80, 0, 6, 5, 1};
    cards[26] = {KIND_CASH, 1, 168, 80, 1, 3, 5, 0};
    data.writelevel(12, cards);
    ASSERT_TRUE(loadlevel());
    // Skips the timed deal; the first draw is then served at once to give the stable a card.
    gamestate = 2;
    servestockdraw();
    int takes = 0;
    for (int move = 0; move < 500 && gamestate != 3; ++move) {
        // The order matters: cards are freed first, finishturns completes their turns without
        // frames, and only then can markplayable see them face up.
        uncovercards();
        finishturns();
        if (markplayable() == 1) {
            // The search has no upper bound. It relies on markplayable having returned 1, which
            // means that some flag is set.
            int slot = 1;
            while (playable[slot] == 0) slot += 1;
            takecard(slot);
            landflight();
            takes += 1;
        } else if (stockcount[1] > 1) {
            drawstock();
            servestockdraw();
            // Codes above 52 are not faces of the pack, so they are left out of the comparison.
            if (stablecode[1] <= 52) {
                EXPECT_FALSE(onboard(stablecode[1])) << "the stock gave a face the board holds";
            }
        } else {
            break;
        }
        // Runs after each move, since it is what ends play once the columns are empty.
        checkcolumns();
    }
    int left = 0;
    for (int slot = 1; slot <= SLOTS; ++slot) left += cardkind(1, slot) > 0;
    EXPECT_EQ(left, remaining);
    // Holds for any random course of the game: a take removes exactly one of the 30 cards and a
    // draw removes none.
    EXPECT_EQ(takes + left, 30);
    EXPECT_EQ(cardkind(1, 25), KIND_NONE) << "a reveal card can always be taken";
    EXPECT_TRUE(cardkind(1, 30) == KIND_NONE || (cardshown(1, 30) == 1 && cardgroup(1, 30) == 0))
        << "the reveal unlocked its card";
    EXPECT_GE(score, 5 * takes);
}

}  // namespace
