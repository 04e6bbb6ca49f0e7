// The play step: what blocks input, each way play ends, and the result against the target.
#include <gtest/gtest.h>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/ingame.h"
#include "cards/items.h"
#include "cards/leveltables.h"
#include "cards/playstep.h"
#include "cards/result.h"
#include "cards/scoring.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/startup.h"
#include "tests/levelfixture.h"

namespace {

// A level in play whose stock is spent and whose one card does not fit the stable.
void stuckboard() {
    resetboard(5);
    placecard(1, 9, 1, 1, 100, 100);
    // A 9 does not go on a 3. Code and rank are set together so that they describe the same card.
    stablecode[1] = 3, stablerank[1] = 3;
    // A count of 1 already leaves nothing to draw, so play can end with it.
    stockcount[1] = 1;
    // -1 means running and 1 means paused.
    paused = -1;
}

// Returns the number of the step, counted from 1, on which gamestate becomes 3, or -1 if play
// outlasts the limit. The result is not judged yet at that point; that takes a further playstep.
int framesuntilend(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
        playstep();
        if (gamestate == 3) return frame;
    }
    return -1;
}

struct TallyCase {
    // The target comes first here, while judgeresult takes the cards left first.
    int target, left, result, stars;
};

class Tally : public ::testing::TestWithParam<TallyCase> {};

TEST_P(Tally, JudgesTheCardsLeftAgainstTheTarget) {
    // Starts at -1, a value no row expects, so an output left unset fails the test.
    int result = -1, starcount = -1;
    judgeresult(GetParam().left, GetParam().target, result, starcount);
    EXPECT_EQ(result, GetParam().result);
    EXPECT_EQ(starcount, GetParam().stars);
}

// Result 1 is a cleared board, 2 a missed target and 3 a target met. In these rows the second star
// comes at three cards below the target: 8 gives it at 5 but not at 6, and 5 gives it at 2 but not
// at 3.
INSTANTIATE_TEST_SUITE_P(PlayStep, Tally,
                         ::testing::Values(TallyCase{8, 9, 2, 0}, TallyCase{8, 8, 3, 1}, TallyCase{8, 6, 3, 1},
                                           TallyCase{8, 5, 3, 2}, TallyCase{8, 1, 3, 2}, TallyCase{8, 0, 1, 3},
                                           TallyCase{5, 6, 2, 0}, TallyCase{5, 3, 3, 1}, TallyCase{5, 2, 3, 2},
                                           TallyCase{5, 0, 1, 3}, TallyCase{2, 1, 3, 1}, TallyCase{2, 0, 1, 3}));

TEST(PlayStep, TheTallyStartsTheResultThirtyFramesAfterPlayEnds) {
    resetboard(32);
    remaining = 4;
    gamestate = 3;
    stablerowy = 580;
    int frames = 0;
    // The cap of 100 keeps the loop from hanging if resulttimer never starts.
    while (resulttimer == 0 && frames < 100) {
        tallyresult();
        frames += 1;
    }
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(gameresult, 3);
    EXPECT_EQ(stars, 1) << "target 5: 3 to 5 left is one star";
    // The row drops 5 further on each frame, 5 + 10 + ... + 150 = 2325, so it ends at 2905.
    EXPECT_EQ(stablerowy, 580 + 5 * (30 * 31 / 2)) << "the stock row falls away";
}

TEST(PlayStep, WithNothingLeftToUseTheLevelEndsThirtyFramesAfterTheLastMove) {
    stuckboard();
    EXPECT_EQ(framesuntilend(100), 30);
    EXPECT_EQ(nomovesframe, 0) << "the question never came";
    playstep();
    EXPECT_EQ(gameresult, 3) << "one card left against a target of eight";
    EXPECT_EQ(stars, 2);
}

TEST(PlayStep, AnExtraStillInHandAsksInsteadOfEnding) {
    stuckboard();
    itemready = 1;
    // The limit passes the 30 frames that would end a board with no extra, and stops on the frame
    // the question appears.
    EXPECT_EQ(framesuntilend(41), -1);
    EXPECT_EQ(nomovesframe, 1) << "shown at the forty-first idle frame";
    EXPECT_EQ(uilayer, 2);
    // Aims at the card placed at 100, 100. A click that was used would clear mhit1.
    mx = 150, my = 170, mhit1 = 1;
    playstep();
    EXPECT_EQ(mhit1, 1) << "the board under the question takes no click";
    EXPECT_EQ(signtimer[1], 0);
}

TEST(PlayStep, AFittingCardKeepsPlayGoing) {
    stuckboard();
    // An 8 takes the 9 on the board, so a move exists although the stock is spent.
    stablecode[1] = 8, stablerank[1] = 8;
    EXPECT_EQ(framesuntilend(200), -1);
}

TEST(PlayStep, AnEmptyBoardEndsPlay) {
    resetboard(5);
    maxcolumn[1] = 1;
    // An emptied board is given here as one column with a count of -1. Play then ends on the first
    // step, without the thirty-frame wait of a stuck board.
    columncount(1, 1) = -1;
    EXPECT_EQ(framesuntilend(1), 1);
    EXPECT_EQ(gameresult, 0) << "tallied from the next frame on";
    playstep();
    EXPECT_EQ(gameresult, 1);
    EXPECT_EQ(stars, 3);
}

TEST(PlayStep, EnterEndsTheLevelInDeveloperMode) {
    resetboard(5);
    placecard(1, 9, 1, 1, 100, 100);
    // Cards left in the stock keep the level from ending for lack of moves, so Enter is the one
    // possible cause.
    stockcount[1] = 10;
    keyenter = 1;
    EXPECT_EQ(framesuntilend(5), -1);
    debugflag = 1;
    EXPECT_EQ(framesuntilend(1), 1);
}

struct InputCase {
    const char* what;
    // Points at the item's global timer, so that one test body can start any of the items.
    int* timer;
    int inputon;
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.what; }

class ItemInput : public ::testing::TestWithParam<InputCase> {};

TEST_P(ItemInput, OnlyTheJokerAndTheMaxBonusLeaveCardsClickable) {
    resetboard(5);
    placecard(1, 9, 1, 1, 100, 100);
    stockcount[1] = 10;
    *GetParam().timer = 5;
    playstep();
    EXPECT_EQ(inputon, GetParam().inputon);
    EXPECT_EQ(itemrunning, 1);
}

INSTANTIATE_TEST_SUITE_P(
    PlayStep, ItemInput,
    ::testing::Values(InputCase{"killer", &killertimer, 0}, InputCase{"blaster", &blastertimer, 0},
                      InputCase{"sudden strike", &suddenstriketimer, 0}, InputCase{"new stable", &newstabletimer, 0},
                      InputCase{"turn all up", &turnalluptimer, 0}, InputCase{"random extra", &randomextratimer, 0},
                      InputCase{"double suns", &doublesunstimer, 0}, InputCase{"joker", &jokertimer, 1},
                      InputCase{"max bonus", &maxbonustimer, 1}));

TEST(PlayStep, APopupOrThePauseTurnsInputOff) {
    resetboard(5);
    popupfade = 0.5f;
    playstep();
    EXPECT_EQ(inputon, 0);
    // Clears the first cause before setting the second, so that each is seen to block input by
    // itself.
    popupfade = 0;
    paused = 1;
    playstep();
    EXPECT_EQ(inputon, 0);
    paused = -1;
    playstep();
    EXPECT_EQ(inputon, 1);
}

TEST(PlayStep, TheFinishButtonComesAfterFrameTwoHundredAndPaysItsBonusOnce) {
    resetboard(5);
    placecard(1, 9, 1, 1, 100, 100);
    stockcount[1] = 10;
    gameframe = 200;
    playframe();
    EXPECT_EQ(finishtimer, 0);
    gameframe = 201;
    suddenstriketimer = 3;
    playframe();
    EXPECT_EQ(finishtimer, 0) << "not while a sudden strike runs";
    suddenstriketimer = 0;
    playframe();
    EXPECT_EQ(finishtimer, 1);
    std::vector<int> paid;
    // Drawing the button also advances finishtimer and pays the bonus, so it should run once a
    // frame. Sixty calls go well past the payment at 32 and would reveal a second one.
    for (int frame = 0; frame < 60; ++frame) {
        int before = score;
        drawfinishbutton();
        if (score != before) paid.push_back(finishtimer);
    }
    EXPECT_EQ(paid, std::vector<int>{32});
    EXPECT_EQ(score, 50);
}

TEST(PlayStep, ACardUnderTheFinishButtonIsLeftToTheButton) {
    resetboard(5);
    int x = screenw - 80, y = screenh - 200;
    placecard(1, 9, 1, 1, x - 48, y - 100);  // the layout check keeps cards off there; a saved level may not
    stablecode[1] = 8, stablerank[1] = 8;
    stockcount[1] = 10;
    finishtimer = 40;
    // Drawn before the mouse is placed, so the button cannot take the click itself. The card would
    // fit the 8, so only the button's claim on that spot keeps it in place.
    drawfinishbutton();
    mx = x, my = y, mhit1 = 1;
    playstep();
    EXPECT_EQ(cardkind(1, 1), 9);
    EXPECT_EQ(flytimer[1], 0);
    EXPECT_EQ(mhit1, 1);
}

TEST(PlayStep, ALevelTwoProfileGetsThreePlantsAtFrameHundred) {
    resetboard(2);
    maxlevel[1] = 2;
    // Plant 5 is owned already and is not earned again, which leaves 3 and 7.
    plantowned(1, 5) = 1;
    stockcount[1] = 10;
    gameframe = 99;
    playstep();
    EXPECT_EQ(plantearn[3], 0);
    gameframe = 100;
    playstep();
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(plantearn[k], k == 3 || k == 7 ? 1 : 0) << "plant " << k;
}

}  // namespace
