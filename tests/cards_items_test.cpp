// Items and plants on small fixture boards: what each item does when it arrives and while
// it acts, which extras may start, the knock-out of a card by its kind, and the plants.
#include <gtest/gtest.h>

#include <memory>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/hud.h"
#include "cards/items.h"
#include "cards/playstep.h"
#include "cards/scoring.h"
#include "cards/stock.h"
#include "platform/platform.h"
#include "shell/effects.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/fixtures.h"
#include "tests/harness.h"
#include "tests/levelfixture.h"

namespace {

// The game started for its pictures and sounds; the rules then work on a fixture board.
class Items : public ::testing::Test {
   protected:
    // Harness comes first: it starts the game, and the lines after it then overwrite the globals
    // the tests read. The stable shows a 3 at its resting place, and the pointer waits at (1, 1)
    // with no click, so nothing is taken until a test moves it.
    void SetUp() override {
        game = std::make_unique<Harness>();
        userpath = dir.path() + "/";
        resetboard(12);
        clearitemtimers();
        for (int k = 1; k <= 10; ++k) itemfly[k] = plantfly[k] = plantearn[k] = 0;
        for (int k = 1; k <= 10; ++k) plantowned(1, k) = itemslot(1, k) = 0;
        flyingcard = flytimer[1] = 0;
        stockdrawpending = 0;
        score = takecount = 0;
        paused = -1;
        popupfade = 0;
        mhit1 = 0;
        mx = my = 1;
        stablerowy = 580;
        stablex = 532, stabley = 580;
        stablecode[1] = 3, stablerank[1] = 3;
        cleareffects();
    }
    // The pointer over a card's middle with a click this frame.
    static void clickon(int slot) {
        // The stored x lacks the side offset of a wide screen, so wideoffx2 is added. No frame
        // runs afterwards to clear the click: it stays at 1 until a rule takes it, which is what
        // the mhit1 checks rely on.
        mx = cardx(1, slot) + wideoffx2 + 48;
        my = cardy(1, slot) + 71;
        mhit1 = 1;
    }
    // Declared before game so that it is destroyed after it: members go in reverse order, and the
    // folder that userpath points to must outlive the running game.
    TempFolder dir;
    std::unique_ptr<Harness> game;
};

int itemslotx(int j) { return 19 + 102 * (j - 1); }

struct Arrival {
    int id, code;
    int* timer;
};

TEST_F(Items, EachItemArrivesWithItsCodeAndStartsItsAction) {
    // The codes don't follow the ids in order: 3 and 4 have 127 and 126, and 6 and 10 have 133 and
    // 129. A code therefore can't be worked out as 123 + id.
    const Arrival arrivals[] = {
        {1, 124, nullptr},          {2, 125, &killertimer},
        {3, 127, &turnalluptimer},  {4, 126, &blastertimer},
        {5, 128, nullptr},          {6, 133, &newstabletimer},
        {7, 130, &jokertimer},      {8, 131, &randomextratimer},
        {9, 132, &doublesunstimer}, {10, 129, &suddenstriketimer},
    };
    for (const Arrival& a : arrivals) {
        SCOPED_TRACE(a.id);
        // Item 5 sets the pending draw and the best run, and most others leave a timer at 1.
        // Without these resets an item's checks could pass or fail on what the one before it left.
        clearitemtimers();
        stockdrawpending = 0;
        bestcombo[1] = 0;
        itemslot(1, 2) = a.id;
        // 14 is the last step of a flight, so the single drawitemslots() below lands the item
        // without the click and the way there.
        itemfly[2] = 14;
        drawitemslots();
        EXPECT_EQ(itemfly[2], 0);
        EXPECT_EQ(itemslot(1, 2), 0) << "used up";
        EXPECT_EQ(stablecode[1], a.code);
        EXPECT_EQ(stablerank[1], RANK_ITEM) << "no card fits an item";
        if (a.timer) {
            EXPECT_EQ(*a.timer, 1);
        }
        EXPECT_EQ(itemactionrunning(), a.timer != nullptr);
        if (a.id == 5) {
            EXPECT_EQ(bestcombo[1], 12) << "the max bonus counts as a run of twelve";
            EXPECT_EQ(stockdrawpending, 1) << "and draws at once";
        }
    }
}

TEST_F(Items, AClickedItemFliesToTheStableAndTakesTheClick) {
    itemslot(1, 1) = 7;
    mx = itemslotx(1) + 48, my = screenh - 166 + 71;
    mhit1 = 1;
    drawitemslots();
    EXPECT_EQ(itemfly[1], 1);
    EXPECT_EQ(mhit1, 0) << "nothing under the item may take the same click";
    EXPECT_EQ(takecount, 1);
    EXPECT_EQ(score, 5);
    // The click's own draw makes step 1, 13 more make 14, and the next one lands the item, so the
    // flight takes 15 draws in all.
    for (int i = 0; i < 13; ++i) drawitemslots();
    EXPECT_EQ(itemfly[1], 14);
    drawitemslots();
    EXPECT_EQ(extraflyx, stablex);
    EXPECT_EQ(extraflyy, stabley);
    EXPECT_EQ(stablecode[1], 130);
}

// An extra waits while anything else is on its way or the stable is busy.
struct Busy {
    const char* what;
    void (*make)();
};

class ItemsBusy : public Items, public ::testing::WithParamInterface<Busy> {};

// Item and plant are both there and the pointer is on the item, so the condition set by make() is
// all that holds it back. The click must stay at 1, as a refused extra mustn't use it up.
TEST_P(ItemsBusy, NoExtraStarts) {
    itemslot(1, 1) = 2;
    plantowned(1, 1) = 1;
    GetParam().make();
    mx = itemslotx(1) + 48, my = screenh - 166 + 71;
    mhit1 = 1;
    drawitemslots();
    EXPECT_EQ(itemfly[1], 0);
    EXPECT_EQ(mhit1, 1);
    EXPECT_FALSE(extrasidle());
}

INSTANTIATE_TEST_SUITE_P(Items, ItemsBusy,
                         ::testing::Values(Busy{"card", [] { flytimer[1] = 5, flyingcard = 1; }},
                                           Busy{"stable", [] { stabletimer[1] = 12; }},
                                           Busy{"draw", [] { stockdrawpending = 1; }},
                                           Busy{"plant", [] { plantfly[1] = 3; }}),
                         [](const ::testing::TestParamInfo<Busy>& info) { return std::string(info.param.what); });

TEST_F(Items, NoCardIsTakenWhileAnExtraFlies) {
    placecard(1, 4, 1, 1, 100, 100);
    itemfly[3] = 4;
    itemslot(1, 3) = 2;
    clickon(1);
    updatecolumncards();
    EXPECT_EQ(cardkind(1, 1), 4);
    EXPECT_EQ(flytimer[1], 0);
}

struct Ready {
    int slot1, slot2, slot3, itemready;
};

class ItemsReady : public Items, public ::testing::WithParamInterface<Ready> {};

// itemready and plantready are worked out while the bars are drawn, so each change of slots or
// plants needs a draw before its flag is read.
TEST_P(ItemsReady, OnlyTheMaxBonusAndDoubleSunsLeaveNothingToUse) {
    itemslot(1, 1) = GetParam().slot1, itemslot(1, 2) = GetParam().slot2, itemslot(1, 3) = GetParam().slot3;
    drawitemslots();
    drawplantbar();
    EXPECT_EQ(itemready, GetParam().itemready);
    EXPECT_EQ(plantready, 0);
    plantowned(1, 6) = 1;
    drawplantbar();
    EXPECT_EQ(plantready, 1);
}

// Items 5 and 9 by themselves leave itemready at 0. One other item is enough for 1, wherever it
// lies: 10 in slot 3, or 3 between 9 and 5.
INSTANTIATE_TEST_SUITE_P(Items, ItemsReady,
                         ::testing::Values(Ready{0, 0, 0, 0}, Ready{5, 9, 0, 0}, Ready{5, 5, 9, 0}, Ready{1, 0, 0, 1},
                                           Ready{0, 0, 10, 1}, Ready{9, 3, 5, 1}));

// A card knocked out by the zapper, by what kind it is.
struct Knock {
    const char* what;
    // param is the plant's number or the kind of cash, depending on the card's kind; plant is the
    // plant expected to be owned, 0 for none.
    int kind, param, points, multiplier, plant;
};

class ItemsKnockout : public Items, public ::testing::WithParamInterface<Knock> {};

TEST_P(ItemsKnockout, TheZapperTakesOneCardAndItsBonus) {
    const Knock& k = GetParam();
    placecard(1, 9, 1, 1, 100, 100);
    placecard(2, k.kind, 2, 1, 300, 100);
    cardparam(1, 2) = k.param;
    killertimer = 1;
    clickon(2);
    runkiller();
    EXPECT_EQ(cardkind(1, 2), 0);
    EXPECT_EQ(cardkind(1, 1), 9) << "one card a shot";
    EXPECT_EQ(columncount(1, 2), 0);
    EXPECT_EQ(score, k.points);
    EXPECT_EQ(multiplier[1], k.multiplier);
    if (k.plant > 0) {
        EXPECT_EQ(plantowned(1, k.plant), 1) << "owned at once";
    }
    EXPECT_EQ(killertimer, 0);
    EXPECT_EQ(stockdrawpending, 1);
    EXPECT_EQ(mhit1, 0);
}

// Each knocked out card pays 5, and a cash card its bonus on top: 5 + 50 for param 1, 5 + 100 for
// param 2. Param 3 pays 5 + 50 too and raises the multiplier to 2, which doesn't double these
// points.
INSTANTIATE_TEST_SUITE_P(Items, ItemsKnockout,
                         ::testing::Values(Knock{"rank", 9, 0, 5, 1, 0}, Knock{"plant", KIND_PLANT, 6, 5, 1, 6},
                                           Knock{"cash", KIND_CASH, 1, 55, 1, 0},
                                           Knock{"doublecash", KIND_CASH, 2, 105, 1, 0},
                                           Knock{"doublesuns", KIND_CASH, 3, 55, 2, 0},
                                           Knock{"reveal", KIND_REVEAL, 1, 5, 1, 0}),
                         [](const ::testing::TestParamInfo<Knock>& info) { return std::string(info.param.what); });

TEST_F(Items, TheZapperOnAPigTurnsItsLockGroup) {
    placecard(1, 5, 1, 1, 100, 100);
    placecard(2, KIND_REVEAL, 1, 2, 100, 116);
    cardparam(1, 2) = 1;
    cardgroup(1, 1) = 1, cardfree(1, 1) = 0, cardflip(1, 1) = 0, cardshown(1, 1) = 0, cardturns(1, 1) = 0;
    killertimer = 1;
    clickon(2);
    runkiller();
    // cardflip is 0 face down and 1 face up; a larger value is a turn under way. The expected 28
    // means that the shot itself has started the turn.
    EXPECT_EQ(cardflip(1, 1), 30 - 2 * 1);
    EXPECT_EQ(cardturns(1, 1), 1) << "a locked card keeps turning until it shows";
}

TEST_F(Items, TheZapperWaitsForAClickOnAFreeCard) {
    placecard(1, 9, 1, 1, 100, 100);
    placecard(2, 10, 1, 2, 100, 116);
    cardfree(1, 1) = 0;
    killertimer = 1;
    mx = 148, my = 105;  // only the covered card's top edge
    mhit1 = 1;
    runkiller();
    EXPECT_EQ(killertimer, 1);
    EXPECT_EQ(cardkind(1, 1), 9);
    clickon(2);
    runkiller();
    EXPECT_EQ(cardkind(1, 2), 0);
    EXPECT_EQ(cardkind(1, 1), 9);
}

// Cards of four columns lie under the pointer at (170, 150); slot 6 lies elsewhere.
TEST_F(Items, TheZapperShakesEveryCardItCouldHitAndTakesTheTopmost) {
    placecard(1, 9, 1, 1, 100, 100);
    placecard(2, 10, 1, 2, 100, 116);  // covers slot 1
    cardfree(1, 1) = 0;
    placecard(3, KIND_REVEAL, 2, 1, 150, 130);  // a pig, face down
    cardflip(1, 3) = 0;
    placecard(4, 4, 3, 1, 120, 110);  // free but face down
    cardflip(1, 4) = 0;
    placecard(5, 6, 4, 1, 140, 120);
    placecard(6, 7, 5, 1, 400, 100);
    // Indexed by slot, with entry 0 unused. Slots 2 and 5 are free and face up, and the pig in
    // slot 3 counts though face down. Slot 1 is covered, slot 4 is a plain card face down, and
    // slot 6 is away from the pointer.
    const int shaking[] = {0, 0, 20, 20, 0, 20, 0};
    killertimer = 1;
    // Plain screen pixels without wideoffx2, so the layout counts on a side offset of 0, as on a
    // screen 1024 wide.
    mx = 170, my = 150;
    runkiller();
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(shaketimer(1, slot), shaking[slot]) << "slot " << slot;
    EXPECT_EQ(killertimer, 1) << "pointing is not shooting";
    mhit1 = 1;
    runkiller();
    EXPECT_EQ(cardkind(1, 5), 0) << "the topmost card takes the shot";
    for (int slot : {1, 2, 3, 4, 6}) EXPECT_GT(cardkind(1, slot), 0) << "slot " << slot;
    EXPECT_EQ(killertimer, 0);
}

TEST_F(Items, TheBlasterTakesTheWholeColumnFaceDownCardsToo) {
    placecard(1, 9, 1, 1, 100, 100);
    placecard(2, 4, 1, 2, 100, 116);
    placecard(3, 6, 1, 3, 100, 132);
    placecard(4, 7, 2, 1, 300, 100);
    cardfree(1, 1) = cardfree(1, 2) = 0;
    cardflip(1, 1) = cardflip(1, 2) = 0;
    cardshown(1, 1) = cardshown(1, 2) = 0;
    blastertimer = 1;
    // The click is on the free card at the column's end; the two it covers go along with it. Three
    // cards at 5 points make the 15 below.
    clickon(3);
    runblaster();
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(cardkind(1, slot), 0) << slot;
    EXPECT_EQ(cardkind(1, 4), 7);
    EXPECT_EQ(columncount(1, 1), 0);
    EXPECT_EQ(score, 15);
    EXPECT_EQ(blastertimer, 0);
    EXPECT_EQ(stockdrawpending, 1);
}

// The card parts lie where the card was, whatever the width of the screen.
class ItemsWidth : public Items, public ::testing::WithParamInterface<int> {};

TEST_P(ItemsWidth, TheKnockedOutCardBreaksWhereItLay) {
    screenw = GetParam();
    // The offset is half of what the screen has beyond 1024: (1366 - 1024) / 2 = 171 and (1280 -
    // 1024) / 2 = 128. It must be set before clickon(), which adds it to the pointer.
    wideoffx2 = screenw == 1366 ? 171 : (screenw == 1280 ? 128 : 0);
    centerx = screenw / 2;
    placecard(1, 9, 1, 1, 400, 100);
    killertimer = 1;
    clickon(1);
    runkiller();
    ASSERT_EQ(cardkind(1, 1), 0);
    int parts = 0;
    // 898 marks the parts of a broken card. Their x is a screen position, so at 1366 they must lie
    // from 570 to 668; with the offset left out or added twice they would fall outside.
    for (int e = 1; e <= EFFECTS; ++e) {
        if (effectkind[e] != 898) continue;
        parts += 1;
        EXPECT_GE(effectx[e], 400 + wideoffx2 - 1);
        EXPECT_LE(effectx[e], 400 + wideoffx2 + 97);
    }
    EXPECT_GT(parts, 0);
}

INSTANTIATE_TEST_SUITE_P(Items, ItemsWidth, ::testing::Values(1024, 1280, 1366));

TEST_F(Items, TheSuddenStrikeClearsTheBoardByFrameTwoHundred) {
    for (int slot = 1; slot <= 12; ++slot) placecard(slot, slot, slot % 4 + 1, slot / 4 + 1, 60 * slot, 100);
    suddenstriketimer = 1;
    // t is the value the timer should have after the call: it starts at 1, so 49 calls bring it to
    // 50.
    for (int t = 2; t <= 50; ++t) runsuddenstrike();
    int left = 0;
    for (int slot = 1; slot <= 12; ++slot) left += cardkind(1, slot) > 0;
    EXPECT_EQ(left, 12) << "nothing falls in the first fifty frames";
    while (suddenstriketimer < 200) runsuddenstrike();
    for (int slot = 1; slot <= 12; ++slot) EXPECT_EQ(cardkind(1, slot), 0) << slot;
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(columncount(1, c), 0);
    EXPECT_EQ(score, 5 * 12);
}

TEST_F(Items, NewStablePutsTheDrawnCardsBackInTheStock) {
    stockstart[1] = 30, stockcount[1] = 3;
    // 2 marks a card drawn from the stock, 1 a card on the board. Only the 2s may go back, or the
    // stock could deal a card that still lies in a column.
    cardused(1, 7) = 2, cardused(1, 8) = 1, cardused(1, 40) = 2;
    newstabletimer = 1;
    for (int t = 2; t <= 50; ++t) runnewstable();
    EXPECT_EQ(cardused(1, 7), 0);
    EXPECT_EQ(cardused(1, 40), 0);
    EXPECT_EQ(cardused(1, 8), 1) << "a card on the board stays held";
    EXPECT_EQ(stockcount[1], 30);
    // The stock is full again by 50, but the draw waits until the timer has run out, when the
    // stable row is back in place.
    EXPECT_EQ(stockdrawpending, 0);
    while (newstabletimer > 0) runnewstable();
    EXPECT_EQ(stockdrawpending, 1) << "the refilled stock deals a new card";
    EXPECT_EQ(stablerowy, 580) << "the stable row is back";
}

TEST_F(Items, TurnAllUpActsOnlyOnCardsStillOnTheBoard) {
    placecard(1, 5, 1, 1, 100, 100);
    placecard(2, 8, 1, 2, 100, 116);
    placecard(3, KIND_REVEAL, 2, 1, 300, 100);
    cardparam(1, 3) = 2;
    cardflip(1, 3) = cardshown(1, 3) = 0;  // a reveal card shows its own back
    cardgroup(1, 1) = 2, cardfree(1, 1) = 0, cardflip(1, 1) = 0, cardshown(1, 1) = 0, cardturns(1, 1) = 0;
    // Kind 0 makes the slot empty, while group and depth keep old values, so a rule that looked at
    // the group alone would turn a card that isn't there.
    cardgroup(1, 4) = 1;  // a locked card already gone from the board
    cardkind(1, 4) = 0, carddepth(1, 4) = 3;
    turnalluptimer = 1;
    runturnallup();
    EXPECT_EQ(cardflip(1, 1), 28);
    EXPECT_EQ(cardturns(1, 1), 1);
    EXPECT_EQ(cardflip(1, 4), 0);
    EXPECT_EQ(cardkind(1, 3), KIND_CASH);
    EXPECT_EQ(cardparam(1, 3), 1);
    EXPECT_GT(cardflip(1, 3), 1) << "the free cash card turns to show its face";
    int feathers = 0;
    for (int e = 1; e <= EFFECTS; ++e) feathers += effectkind[e] == 870;
    EXPECT_EQ(feathers, 0) << "no particles where no card lies";
    EXPECT_EQ(turnalluptimer, 0);
    EXPECT_EQ(stockdrawpending, 1);
    // runturnallup() only starts the turns; finishturns() brings them to their end, where
    // cardshown reads 1.
    finishturns();
    EXPECT_EQ(cardshown(1, 1), 1);
    EXPECT_EQ(cardshown(1, 3), 1);
}

TEST_F(Items, TheRandomExtraBecomesAnotherItem) {
    // The outcome is random, so forty runs are made; 131 is the item's own code, and 124 to 133 is
    // the full range of item codes.
    for (int run = 0; run < 40; ++run) {
        clearitemtimers();
        stablecode[1] = 131;
        randomextratimer = 1;
        for (int t = 2; t <= 50; ++t) runrandomextra();
        EXPECT_EQ(randomextratimer, 0);
        EXPECT_NE(stablecode[1], 131);
        EXPECT_GE(stablecode[1], 124);
        EXPECT_LE(stablecode[1], 133);
        EXPECT_EQ(stablerank[1], RANK_ITEM);
    }
}

TEST_F(Items, DoubleSunsAndTheJokerEndWithADraw) {
    doublesunstimer = 1;
    // After 48 calls the multiplier is still 1; the 49th raises it, pays 50 points and asks for
    // the draw, all in one call.
    for (int i = 0; i < 48; ++i) rundoublesuns();
    EXPECT_EQ(multiplier[1], 1);
    rundoublesuns();
    EXPECT_EQ(multiplier[1], 2);
    EXPECT_EQ(score, 50);
    EXPECT_EQ(stockdrawpending, 1);
    stockdrawpending = 0;
    jokertimer = 1;
    placecard(1, 9, 1, 1, 100, 100);
    EXPECT_EQ(cardaction(1), ACTION_FLY) << "any free card fits while the joker runs";
    for (int i = 0; i < 199; ++i) runjoker();
    EXPECT_EQ(jokertimer, 200);
    runjoker();
    EXPECT_EQ(jokertimer, 0);
    EXPECT_EQ(stockdrawpending, 1);
}

TEST_F(Items, APlantCardIsOwnedAsSoonAsItIsTaken) {
    placecard(1, KIND_PLANT, 1, 1, 100, 100);
    cardparam(1, 1) = 4;
    takecard(1);
    EXPECT_EQ(plantowned(1, 4), 1);
    EXPECT_EQ(plantearn[4], 1) << "the animation still shows it";
}

TEST_F(Items, TheEarnAnimationOwnsThePlantAtItsMiddleAndEnds) {
    plantearn[2] = 1;
    for (int i = 0; i < 23; ++i) drawplantbar();
    EXPECT_EQ(plantowned(1, 2), 0);
    drawplantbar();
    EXPECT_EQ(plantowned(1, 2), 1);
    while (plantearn[2] > 0) drawplantbar();
    EXPECT_EQ(plantowned(1, 2), 1);
}

// Two plants made to overlap: the click goes to the one drawn on top, and only to it.
TEST_F(Items, APlantClickGoesToTheTopmostPlantAlone) {
    std::string big = writepng(dir.file("big.png"), makepixels(200, 200, [](int, int) {
                                   return Rgba{0, 200, 0, 255};
                               }));
    TImage wide = LoadImageFile(big, -1);
    ASSERT_TRUE(wide);
    // Plant p has its picture at index p + 1. Both get the 200 pixel picture, far wider than the
    // 45 pixels between them, so they overlap.
    plantimg(2, 2) = wide;  // plant 1
    plantimg(2, 3) = wide;  // plant 2, 45 pixels to its right
    plantowned(1, 1) = plantowned(1, 2) = 1;
    // 30 pixels right of the point where the next test clicks plant 1, so still over plant 1 and,
    // with 45 between them, over plant 2 as well.
    mx = screenw - 246 - 140 + 47 + 30;
    my = screenh - 57 - 40 + 62 - 10;
    mhit1 = 1;
    drawplantbar();
    EXPECT_EQ(plantfly[1], 1);
    EXPECT_EQ(plantfly[2], 0);
    EXPECT_EQ(mhit1, 0);
    EXPECT_EQ(score, 5);
    for (int i = 0; i < 14; ++i) drawplantbar();
    EXPECT_EQ(stablecode[1], CODE_PLANT + 1);
    EXPECT_EQ(stablerank[1], 1) << "the plant plays as a card of its rank";
    EXPECT_EQ(plantowned(1, 1), 0);
    EXPECT_EQ(plantowned(1, 2), 1);
}

TEST_F(Items, PlantsRestWhileTheNoMovesQuestionShows) {
    std::string big = writepng(dir.file("big.png"), makepixels(200, 200, [](int, int) {
                                   return Rgba{0, 200, 0, 255};
                               }));
    plantimg(2, 2) = LoadImageFile(big, -1);
    plantowned(1, 1) = 1;
    mx = screenw - 246 - 140 + 47, my = screenh - 57 - 40 + 62;
    mhit1 = 1;
    nomovesframe = 3;
    drawplantbar();
    EXPECT_EQ(plantfly[1], 0);
    // Clearing the first blocker leaves input off as the only one, so each is checked alone.
    nomovesframe = 0;
    inputon = 0;
    drawplantbar();
    EXPECT_EQ(plantfly[1], 0) << "nor while input is off";
    nomovesframe = 0;
}

// Leaving keeps every effect: no menu while something acts, and a save lands a flight.
TEST_F(Items, LeavingWaitsForFlightsAndItemActions) {
    EXPECT_FALSE(gamemenulocked());
    jokertimer = 5;
    EXPECT_TRUE(gamemenulocked());
    jokertimer = 0;
    plantfly[3] = 2;
    EXPECT_TRUE(gamemenulocked());
    plantfly[3] = 0;
    killertimer = 1;
    EXPECT_TRUE(gamemenulocked());
}

TEST_F(Items, ASaveDuringACardFlightLandsTheCardFirst) {
    placecard(1, 4, 1, 1, 100, 100);
    placecard(2, 9, 2, 1, 300, 100);
    takecard(1);
    ASSERT_EQ(flytimer[1], 1);
    // The save is taken as in the middle of a level, and it must then mark the level for resuming.
    screen = SCREEN_GAME;
    saveplayer(1);
    EXPECT_EQ(flytimer[1], 0);
    EXPECT_EQ(cardkind(1, 1), 0) << "the card is on the stable, not back in its column";
    EXPECT_EQ(stablecode[1], 4);
    EXPECT_EQ(resumeflag[1], 1);
    // A wrong value in memory, so that the 0 read after loadplayers() can only come from the save.
    cardkind(1, 1) = 99;
    loadplayers(0);
    EXPECT_EQ(cardkind(1, 1), 0);
    EXPECT_EQ(columncount(1, 1), 0);
    EXPECT_EQ(stablerank[1], 4);
    screen = SCREEN_SPLASH;
}

}  // namespace
