// The in-game screen: the deal's timing, the HUD's meter and bar, the red tint of a loss,
// when the tutorial starts, what locks the in-game menu, and a level played on screen.
#include <gtest/gtest.h>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/hud.h"
#include "cards/ingame.h"
#include "cards/items.h"
#include "cards/leveltables.h"
#include "cards/playstep.h"
#include "cards/result.h"
#include "cards/scoring.h"
#include "cards/stock.h"
#include "cards/tutorial.h"
#include "platform/testing.h"
#include "screens/map.h"
#include "screens/maproll.h"
#include "shell/effects.h"
#include "shell/fade.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/harness.h"
#include "tests/levelfixture.h"

namespace {

// dealcards() is called directly, with no screen loop around it, and each of the twenty cards has
// a column to itself. The test notes the frame in which each one leaves.
TEST(Deal, CardNLeavesAtFrameFiftyPlusTwoNAndPlayStartsAt190) {
    resetboard(5);
    constexpr int cards = 20;
    for (int slot = 1; slot <= cards; ++slot) {
        placecard(slot, 5, slot, 1, 100 + 10 * slot, 100);
        dealorder(1, slot) = cards - slot;  // dealt in reverse, so order and slot differ
        dealtimer(1, slot) = 0;
    }
    dealleft[1] = cards;
    stockcount[1] = 10;
    gamestate = 1;
    dealframe = 0;
    std::vector<int> leftat(cards + 1, 0);
    int playat = 0;
    // The limit of 200 lies past the expected 190, so a deal that never ends fails the playat
    // check instead of looping forever.
    for (int frame = 1; frame <= 200 && playat == 0; ++frame) {
        dealcards();
        for (int slot = 1; slot <= cards; ++slot)
            if (dealtimer(1, slot) == 2) leftat[slot] = dealframe;  // it moves in the frame it leaves
        if (gamestate == 2) playat = dealframe;
    }
    // Slot 20 has order 0 and leaves at 50; slot 1 has order 19 and leaves at 50 + 38 = 88, which
    // keeps about a hundred frames for the last flights before play starts.
    for (int slot = 1; slot <= cards; ++slot) EXPECT_EQ(leftat[slot], 50 + 2 * dealorder(1, slot)) << "slot " << slot;
    EXPECT_EQ(dealleft[1], 0);
    EXPECT_EQ(playat, 190);
    for (int slot = 1; slot <= cards; ++slot) {
        EXPECT_EQ(carddrawx(1, slot), cardx(1, slot)) << "every card has arrived by the end of the deal";
        EXPECT_EQ(carddrawy(1, slot), cardy(1, slot));
    }
}

struct TutorialCase {
    int level, total, attempts;
    bool resumed, on;
};

class Tutorial : public ::testing::TestWithParam<TutorialCase> {};

TEST_P(Tutorial, StartsOnTheFirstLevelsOfANewProfile) {
    const TutorialCase& c = GetParam();
    EXPECT_EQ(tutorialwanted(c.level, c.total, c.attempts, c.resumed), c.on);
}

// Level 1 asks for a total of 0 and ignores attempts: 3 attempts still start the tutorial, 5
// points stop it. Levels 2 and 3 go by attempts instead, so 500 points do no harm but one attempt
// on level 3 does. Level 4 and a resumed level get none.
INSTANTIATE_TEST_SUITE_P(InGame, Tutorial,
                         ::testing::Values(TutorialCase{1, 0, 3, false, true}, TutorialCase{1, 5, 0, false, false},
                                           TutorialCase{2, 500, 0, false, true}, TutorialCase{3, 500, 0, false, true},
                                           TutorialCase{3, 0, 1, false, false}, TutorialCase{4, 0, 0, false, false},
                                           TutorialCase{1, 0, 0, true, false}));

struct TintCase {
    int timer, result, green;
};

class LossTint : public ::testing::TestWithParam<TintCase> {};

TEST_P(LossTint, PulsesTowardRedAfterALossAndStaysRed) {
    const TintCase& c = GetParam();
    EXPECT_EQ(backgroundgreen(255, c.timer, c.result), c.green);
}

// Result 2 is the one that tints. Green falls from 255 to 0 by timer 18, has risen back to 209 at
// 36 and reads 0 at 200 and 250. Results 1 and 3 leave it at 255 even at timer 18, where the tint
// is deepest.
INSTANTIATE_TEST_SUITE_P(InGame, LossTint,
                         ::testing::Values(TintCase{0, 2, 255}, TintCase{1, 2, 251}, TintCase{18, 2, 0},
                                           TintCase{36, 2, 209}, TintCase{200, 2, 0}, TintCase{250, 2, 0},
                                           TintCase{18, 3, 255}, TintCase{18, 1, 255}));

struct MeterCase {
    int best, width;
};

class ComboMeter : public ::testing::TestWithParam<MeterCase> {};

// The width is read after 200 draws, which gives the meter time to reach its final value. The
// starting width and both animation counters are cleared so that an earlier test's meter can't
// count.
TEST_P(ComboMeter, GrowsToThirtyFivePixelsATakeAboveFour) {
    resetboard(5);
    bary = 51;
    combometerw = 0;
    bestcomboanim = showncomboanim = 0;
    bestcombo[1] = GetParam().best;
    for (int i = 0; i < 200; ++i) drawcombometer();
    EXPECT_EQ(combometerw, GetParam().width);
}

// The width is 35 * (best - 4), held between 0 and 280: 4 gives 0, 6 gives 70, 12 gives 8 * 35 =
// 280, and 15 would give 385 but stays at 280.
INSTANTIATE_TEST_SUITE_P(InGame, ComboMeter,
                         ::testing::Values(MeterCase{0, 0}, MeterCase{4, 0}, MeterCase{5, 35}, MeterCase{6, 70},
                                           MeterCase{12, 280}, MeterCase{15, 280}));

TEST(ComboMeterWidth, OnlyGrowsDuringALevel) {
    resetboard(5);
    bary = 51;
    combometerw = 0;
    bestcombo[1] = 8;
    for (int i = 0; i < 200; ++i) drawcombometer();
    EXPECT_EQ(combometerw, 140);
    bestcombo[1] = 5;
    drawcombometer();
    EXPECT_EQ(combometerw, 140);
}

// What stops Escape from opening the in-game menu on a board in play.
struct LockCase {
    // Also the case's name in the test output, where googletest takes only letters, digits and
    // underscores, hence resultpanel in one word.
    const char* name;
    void (*set)();
    bool opens;
};

class MenuLock : public ::testing::TestWithParam<LockCase> {};

TEST_P(MenuLock, EscapeOpensTheMenuOnlyWhilePlayCanStop) {
    Harness game;
    resetboard(5);
    popupid = 0, popupfade = 0, resulttimer = 0, nomovesdone = 0;
    flyingcard = 0, flytimer[1] = 0;
    // Runs after the reset and before the key, so the condition it sets is the only difference
    // from the playing case, which sets nothing and must open the menu.
    GetParam().set();
    keyesc = 1;
    drawgamehud();
    EXPECT_EQ(popupid == POPUP_GAMEMENU, GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(
    InGame, MenuLock,
    ::testing::Values(LockCase{"playing", [] {}, true}, LockCase{"tally", [] { gamestate = 3; }, false},
                      LockCase{"resultpanel", [] { resulttimer = 5; }, false},
                      LockCase{"cardflying", [] { flyingcard = 3, flytimer[1] = 4; }, false},
                      LockCase{"itemflying", [] { itemfly[2] = 6; }, false},
                      LockCase{"plantflying", [] { plantfly[8] = 6; }, false},
                      LockCase{"popupup", [] { popupfade = 3; }, false}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return info.param.name; });

TEST(MenuLock, TheMenuButtonDoesNotTakeAClickDuringTheTally) {
    Harness game;
    resetboard(5);
    popupid = 0, popupfade = 0, resulttimer = 0;
    fadestate = 1, paused = -1, uilayer = 1;
    gamestate = 3;
    bary = 51;
    mx = centerx + 80, my = bary - 15, mhit1 = 1;
    drawgamehud();
    EXPECT_EQ(popupid, 0);
    EXPECT_EQ(mhit1, 1);
    // Only the state changes here. The click was left at 1, so the same click now opens the menu,
    // which shows that the pointer was on the button all along and the tally alone refused it.
    gamestate = 2;
    drawgamehud();
    EXPECT_EQ(popupid, POPUP_GAMEMENU);
}

TEST(GiveUp, AfterGoingOnPastNoMoreMovesTheButtonEndsTheLevel) {
    Harness game;
    resetboard(5);
    popupid = 0, popupfade = 0, resulttimer = 0;
    fadestate = 1, paused = -1, uilayer = 1;
    framecount = 0;  // the button bobs with it
    mx = centerx, my = centery + 110, mhit1 = 1;
    nomovesdone = 0;
    drawgamehud();
    EXPECT_EQ(gamestate, 2) << "no button before the question was answered";
    nomovesdone = 1;
    turnboardcovers();
    drawgamehud();
    EXPECT_EQ(gamestate, 3);
    // The turn follows the drawgamehud() that showed the button, so boardcovered() answers for
    // that draw.
    turnboardcovers();
    EXPECT_TRUE(boardcovered(mx, my)) << "the board leaves a click on the button to it";
}

// The hook of a just finished stage runs from map frame 51 and opens the roll at 90; a
// level started before that must leave neither behind for a later map visit.
TEST(InGameEntry, ALevelStartedFromTheMapDropsThePendingHookAndClosesTheRoll) {
    Harness game;
    game.frames(2);
    curplayer = 1;
    playername[1] = "Anna";
    playerlevel[1] = maxlevel[1] = 4;  // level 3 ended stage 1
    shophint[1] = 100;
    maphookstage = 1;
    maphookrun = 1;
    goscreen(SCREEN_MAP, 0);
    // Map frame 70 lies between 51, where the hook starts, and 90, where it opens the roll, so the
    // level is started with the hook half done.
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_MAP && mapframe == 70; }, 100));
    ASSERT_GT(maphookrun, 1) << "the hook is on its way";
    int x = TruncateToInt(stagex[2] + markeroffset(stagelevels[2], 1)), y = stagey[2] - 4;
    game.click(x, y);
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_GAME; }, 40));
    EXPECT_EQ(maphookrun, 0);
    EXPECT_EQ(maphookstage, 0);
    EXPECT_EQ(maprollopen, 0);

    goscreen(SCREEN_MAP, 0);
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_MAP; }, 40));
    for (int i = 0; i < 150; ++i) {
        game.frames(1);
        ASSERT_EQ(maprollopen, 0) << "map frame " << mapframe << ": the old hook opened the roll";
    }

    // The roll is now opened by hand and the screen changed without a click on a marker, so it is
    // the entry to the game screen that must close it.
    openmaproll(300, 300);
    maprollopen = 60;
    goscreen(SCREEN_GAME, 0);
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_GAME; }, 40));
    EXPECT_EQ(maprollopen, 0) << "a level starts with the roll closed";
    EXPECT_EQ(maprollunroll, 0);
}

constexpr int level = 5;

// The game started on a fixture data folder, with profile 1 entering a small level.
class InGameScreen : public FixtureGame {
protected:
    InGameScreen() { drawn = true; }  // its tests look at the screen
    // The layout is written before golevel(), so that the level entered is the small grid.
    void SetUp() override {
        startat(level);
        totalscore[1] = 120;
        data.writelevel(level, gridlayout(5, 4));
        selectedlevel = level;
        golevel(level);
    }

    bool entered() { return game->framesuntil([] { return screen == SCREEN_GAME && fadestate == 1; }, 100); }
    // The topmost free card that fits the stable, 0 when none.
    static int takeable() {
        // Slots are searched from the highest down because a higher slot lies on top where cards
        // overlap. 0 can mean none since slots start at 1. A card still turning has a cardflip
        // other than 1 and is passed over.
        for (int slot = SLOTS; slot >= 1; --slot)
            if (cardkind(1, slot) > 0 && cardfree(1, slot) == 1 && cardflip(1, slot) == 1 &&
                fitsstable(cardkind(1, slot)))
                return slot;
        return 0;
    }
    static bool idle() {
        // At rest the stable's timer reads 20. The tests click a card only in this state, so that
        // no click falls into a flight or a draw still to come.
        return gamestate == 2 && stabletimer[1] == 20 && flytimer[1] == 0 && stockdrawpending == 0 &&
               flyingcard == 0;
    }
    // cardx() doesn't include the side offset of a wide screen, so wideoffx2 is added; 48 and 71
    // lead from the corner to the card's middle. A card at (100, 100) with an offset of 171 is
    // clicked at (319, 171).
    void clickcard(int slot) { game->click(cardx(1, slot) + wideoffx2 + 48, cardy(1, slot) + 71); }
};

TEST_F(InGameScreen, DealsShowsTheHudAndPlaysToTheEnd) {
    ASSERT_TRUE(entered());
    EXPECT_EQ(gamestate, 1);
    EXPECT_EQ(uilayer, 1);
    ASSERT_TRUE(game->framesuntil([] { return dealframe == 130; }, 200));
    game->capture("ingame-deal");
    ASSERT_TRUE(game->framesuntil([] { return gamestate == 2; }, 200));
    EXPECT_EQ(dealframe, 190);
    game->frames(30);
    EXPECT_EQ(bary, 51) << "the truncated easing holds the top bar short of 60";
    EXPECT_FLOAT_EQ(effectalpha, 1.0f);
    game->capture("ingame-dealt");

    int frames = 0;
    while (resulttimer == 0 && frames < 4000) {
        if (idle() && playactive == 1) {
            // A fitting card goes before a draw, and a draw is clicked only with more than one
            // card in the stock. With neither, the loop lets frames pass until the no moves
            // question shows.
            int slot = takeable();
            if (slot > 0) clickcard(slot);
            else if (stockcount[1] > 1) game->click(stocktopx + 48, stablerowy + 71);
        }
        if (nomovesframe > 20 && nomovesdone == 0) game->click(centerx - 60, centery + 41);  // ends the level
        game->frames(1);
        frames += 1;
    }
    ASSERT_GT(resulttimer, 0) << "play did not end";
    game->frames(5);
    EXPECT_LT(effectalpha, 1.0f) << "the board fades out behind the result";
    game->capture("ingame-end");
}

TEST_F(InGameScreen, EscapeOpensTheMenuAndTheGameWaitsBehindIt) {
    ASSERT_TRUE(game->framesuntil([] { return screen == SCREEN_GAME && gameframe > 10; }, 100));
    game->hold(27);
    game->frames(1);
    game->release(27);
    ASSERT_EQ(popupid, POPUP_GAMEMENU);
    int stood = gameframe, dealt = dealframe;
    game->frames(20);
    EXPECT_EQ(gameframe, stood) << "the start sign and the input gate wait under a popup";
    EXPECT_EQ(uilayer, 2);
    EXPECT_GT(dealframe, dealt) << "the deal itself goes on";
    game->click(centerx + 82, centery + 100);  // resume
    game->frames(20);
    EXPECT_EQ(popupid, 0);
    EXPECT_GT(gameframe, stood);
}

TEST_F(InGameScreen, TheClickThatEndsThePauseActsOnNothingElse) {
    ASSERT_TRUE(entered());
    ASSERT_TRUE(game->framesuntil([this] { return idle() && playactive == 1 && takeable() > 0; }, 400));
    // Kept for both clicks: the card must still lie there for the second one, which shows that the
    // first was refused by the pause and not by the card.
    int slot = takeable();
    paused = 1;  // as a display change or a suspend leaves it
    game->frames(3);
    clickcard(slot);
    game->frames(1);
    EXPECT_EQ(paused, -1);
    EXPECT_EQ(mhit1, 0) << "the click is used up before the tutorial and the pause overlay";
    EXPECT_EQ(inputon, 0) << "the extras in the bars ignore it";
    EXPECT_GT(cardkind(1, slot), 0) << "the card stays in its column";
    EXPECT_EQ(flyingcard, 0);
    clickcard(slot);
    game->frames(1);
    EXPECT_EQ(flyingcard, slot) << "the next click takes it";
}

TEST_F(InGameScreen, AResumedLevelKeepsItsScoreAndSkipsTheDeal) {
    ASSERT_TRUE(game->framesuntil([] { return gamestate == 2; }, 300));
    int before = score = 40;
    resumeflag[1] = 1;
    adloadpoints[1] = before;
    goscreen(SCREEN_GAME, 0);
    // The screen is already SCREEN_GAME with fadestate 1, so waiting for 1 straight away would end
    // at once, before the change. Seeing 2 first proves that the fade has begun.
    ASSERT_TRUE(game->framesuntil([] { return fadestate == 2; }, 10));
    ASSERT_TRUE(game->framesuntil([] { return fadestate == 1; }, 100));
    EXPECT_EQ(score, before);
    EXPECT_EQ(dealframe, 190) << "no deal";
    EXPECT_EQ(tutorialon, 0);
}

}  // namespace
