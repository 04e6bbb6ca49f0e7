// Points with the multiplier, the best run, the long drive and the pool of signs.
#include <gtest/gtest.h>

#include "cards/cardstate.h"
#include "cards/scoring.h"
#include "shell/players.h"
#include "tests/levelfixture.h"

namespace {

// Tests points, runs and signs without starting a game: each case resets the board, sets the
// globals it needs and calls the scoring functions directly. The draw functions also advance their
// timers, so calling one in a loop stands for running frames.
struct PointsCase {
    int points, x, y, multiplier, added;
};

class Points : public ::testing::TestWithParam<PointsCase> {};

TEST_P(Points, AreMultipliedAndOnlyCountOnTheScreen) {
    const PointsCase& c = GetParam();
    resetboard(5);
    multiplier[1] = c.multiplier;
    addpoints(c.points, c.x, c.y, 2);
    EXPECT_EQ(score, c.added);
    EXPECT_EQ(scoreflash, c.added > 0 ? 1 : 0);
}

// The edges are tested on both sides: x counts from 1 to 1023 and y from 1 to 767, while 0, 1024
// and 768 pay nothing. Off the screen the multiplier does not matter.
INSTANTIATE_TEST_SUITE_P(Scoring, Points,
                         ::testing::Values(PointsCase{5, 0, 300, 1, 0}, PointsCase{5, 1, 300, 1, 5},
                                           PointsCase{5, 1023, 300, 1, 5}, PointsCase{5, 1024, 300, 1, 0},
                                           PointsCase{5, 500, 0, 1, 0}, PointsCase{5, 500, 767, 1, 5},
                                           PointsCase{5, 500, 768, 1, 0}, PointsCase{5, 500, 300, 2, 10},
                                           PointsCase{50, 500, 300, 2, 100}, PointsCase{25, -5, 300, 2, 0}));

struct ComboCase {
    int best, run;
    int newbest, shown;
};

class Combo : public ::testing::TestWithParam<ComboCase> {};

TEST_P(Combo, ARunAboveTheBestBecomesTheBestOthersAreShown) {
    const ComboCase& c = GetParam();
    resetboard(5);
    bestcombo[1] = c.best;
    // Not zero beforehand, so the check shows that recording a run also starts the count afresh.
    takecount = 9;
    recordcombo(c.run);
    EXPECT_EQ(bestcombo[1], c.newbest);
    EXPECT_EQ(bestcomboanim, c.newbest > c.best ? 1 : 0);
    EXPECT_EQ(showncombo, c.shown);
    EXPECT_EQ(showncomboanim, c.shown > 0 ? 1 : 0);
    EXPECT_EQ(takecount, 0);
}

// A run equal to the best, 6 against 6, is shown as an ordinary run and is not a new best.
INSTANTIATE_TEST_SUITE_P(Scoring, Combo,
                         ::testing::Values(ComboCase{0, 6, 6, 0}, ComboCase{6, 6, 6, 6}, ComboCase{8, 7, 8, 7},
                                           ComboCase{11, 12, 12, 0}));

TEST(Scoring, TheLongDrivePaysOnceAtItsSecondFrameAndEndsAtAHundred) {
    resetboard(5);
    stablerowy = 580;
    striketimer = 1;
    std::vector<int> paid;
    int frames = 0;
    while (striketimer > 0 && frames < 200) {
        int before = score;
        drawstrikesign();
        frames += 1;
        // Notes the timer after each draw that paid, so comparing with {2} checks both the moment
        // and that it happened once.
        if (score != before) paid.push_back(striketimer);
    }
    EXPECT_EQ(paid, std::vector<int>{2});
    EXPECT_EQ(score, 25);
    EXPECT_EQ(frames, 100);
}

TEST(Scoring, SignsLiveFiftyNineFramesAndAFullPoolReusesTheLastSlot) {
    resetboard(5);
    // Each sign carries its number as x, so slot 19 still holding 19 and the last slot holding 22
    // show that only the last one was overwritten.
    for (int i = 1; i <= 22; ++i) addsign(SIGN_INVALID, i, 100);
    EXPECT_EQ(signx[19], 19);
    EXPECT_EQ(signx[SIGNS], 22);
    clearsigns(-9999);
    addsign(SIGN_CLEARED, 300, 200);
    int drawn = 0;
    while (signtimer[1] > 0 && drawn < 100) {
        drawsigns();
        drawn += 1;
    }
    EXPECT_EQ(drawn, 59);
    EXPECT_EQ(signy[1], 0) << "cleared with its slot";
    addsign(SIGN_CLEARED, 300, 200);
    drawsigns();
    drawsigns();
    // Two draws take y from 200 to 196; smaller y is higher on the screen.
    EXPECT_EQ(signy[1], 196) << "the cleared-column sign rises";
}

}  // namespace
