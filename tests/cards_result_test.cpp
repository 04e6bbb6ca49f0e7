// The result panel and the level's outcome: the run factor, the buttons offered, what the
// timeline stores and adds, the resets, and whole levels won and lost through the panel.
#include <gtest/gtest.h>

#include <memory>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/ingame.h"
#include "cards/items.h"
#include "cards/leveltables.h"
#include "cards/playstep.h"
#include "cards/result.h"
#include "cards/scoring.h"
#include "cards/stock.h"
#include "platform/platform.h"
#include "shell/players.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/fixtures.h"
#include "tests/harness.h"
#include "tests/levelfixture.h"

namespace {

// Tests what happens once a level is over, from single rules up to a level finished by clicks.
// Tables check the pure rules for the run factor and the panel's buttons. For the timed steps the
// panel fixture sets the shared game globals by hand and calls makewin once per frame, so a test
// can stop right before or after a given count of resulttimer. The reset tests call winreset or
// losereset directly and read the player file back. The scenarios start a fixture level, end it by
// items or keys, and then click the panel's buttons.
struct RunRow {
    int bestrun;
    const char* label;
    int total;  // of 333 points
};

class RunFactor : public ::testing::TestWithParam<RunRow> {};

TEST_P(RunFactor, TheBestRunMultipliesTheLevelScore) {
    EXPECT_EQ(runlabel(GetParam().bestrun), GetParam().label);
    EXPECT_EQ(runtotal(333, GetParam().bestrun), GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(Result, RunFactor,
                         ::testing::Values(RunRow{0, "x 1.0", 333}, RunRow{4, "x 1.0", 333}, RunRow{5, "x 1.25", 416},
                                           RunRow{6, "x 1.5", 499}, RunRow{7, "x 1.75", 582}, RunRow{8, "x 2.0", 666},
                                           RunRow{9, "x 2.25", 749}, RunRow{10, "x 2.5", 832},
                                           RunRow{11, "x 2.75", 915}, RunRow{12, "x 3.0", 999},
                                           RunRow{30, "x 3.0", 999}));

struct ButtonRow {
    const char* what;
    int level, newest, stageend;
    bool lost;
    int buttons;
};

class ResultButtons : public ::testing::TestWithParam<ButtonRow> {};

TEST_P(ResultButtons, NextOrRetryOnlyWhereTheyLeadSomewhere) {
    const ButtonRow& r = GetParam();
    EXPECT_EQ(decidebuttons(r.level, r.newest, r.stageend, r.lost), r.buttons);
}

// Two buttons need the newest level, and then either a loss or a win that is not at the stage's
// end. Level 103 is the exception: its first win offers two although it ends its stage. Once the
// newest level stands at 104, a replay of 103 counts as an older level and offers one.
INSTANTIATE_TEST_SUITE_P(
    Result, ResultButtons,
    ::testing::Values(ButtonRow{"NewestWon", 5, 5, 6, false, 2}, ButtonRow{"NewestLost", 5, 5, 6, true, 2},
                      ButtonRow{"StageEndWon", 6, 6, 6, false, 1}, ButtonRow{"StageEndLost", 6, 6, 6, true, 2},
                      ButtonRow{"OlderWon", 4, 9, 9, false, 1}, ButtonRow{"OlderLost", 4, 9, 9, true, 1},
                      ButtonRow{"LastLevelWon", 103, 103, 103, false, 2},
                      ButtonRow{"LastLevelReplayed", 103, 104, 103, false, 1}),
    [](const ::testing::TestParamInfo<ButtonRow>& info) { return std::string(info.param.what); });

// The game started for its pictures and sounds; the panel then runs frame by frame.
class ResultPanel : public ::testing::Test {
   protected:
    void SetUp() override {
        game = std::make_unique<Harness>();
        // The panel writes the player file while it runs, so the user path has to point at this
        // fixture's own folder before the first makewin.
        userpath = dir.path() + "/";
        resetboard(5);
        initstagetable();
        playerlevel[1] = maxlevel[1] = 5;
        curstage = 2;
        gamestate = 3;
        // -1 is the running state and 1 the paused one; with 1 here the timeline would not
        // advance.
        paused = -1;
        score = 0;
        totalscore[1] = 0;
        bestcombo[1] = 0;
    }
    // The timer starts at 1 and makewin adds one per running frame, so n frames leave it at n + 1:
    // 99 frames end at 100. The frame counts in the tests below are chosen with that offset in
    // mind.
    void runpanel(int result, int starcount, int frames) {
        gameresult = result;
        stars = starcount;
        resulttimer = 1;
        more(frames);
    }
    // Stops early once the timer reaches 600, so a large frame count is an upper limit and not a
    // promise.
    static void more(int frames) {
        for (int i = 0; i < frames && resulttimer < 600; ++i) makewin();
    }
    // Declared before the game because members are destroyed in reverse order: the game goes
    // first, while its folder is still there.
    TempFolder dir;
    std::unique_ptr<Harness> game;
};

struct StoreRow {
    int before, result, stars, after;
    int fewestbefore, left, fewestafter;
};

class ResultStore : public ResultPanel, public ::testing::WithParamInterface<StoreRow> {};

TEST_P(ResultStore, TheBestValuesOnlyImprove) {
    const StoreRow& r = GetParam();
    levelstars(1, 5) = r.before;
    levelfewest(1, 5) = r.fewestbefore;
    remaining = r.left;
    // 198 frames leave the timer at 199; the single frame that follows takes it to 200, where the
    // values are stored.
    runpanel(r.result, r.stars, 198);
    EXPECT_EQ(levelstars(1, 5), r.before) << "nothing is stored before frame 200";
    more(1);
    EXPECT_EQ(levelstars(1, 5), r.after);
    EXPECT_EQ(levelfewest(1, 5), r.fewestafter);
}

// Stars keep the higher value and cards left the lower one, independently of each other. A loss
// (result 2) still counts for the cards left: 12 falls to 10 while the one star stays.
INSTANTIATE_TEST_SUITE_P(Result, ResultStore,
                         ::testing::Values(StoreRow{0, 3, 1, 1, 99, 7, 7}, StoreRow{2, 3, 1, 2, 5, 7, 5},
                                           StoreRow{1, 3, 2, 2, 9, 4, 4}, StoreRow{2, 1, 3, 3, 3, 0, 0},
                                           StoreRow{1, 2, 0, 1, 12, 10, 10}, StoreRow{0, 2, 0, 0, 8, 11, 8}));

struct TotalRow {
    int result, score, bestrun, scoreat301, total;
};

class ResultTotal : public ResultPanel, public ::testing::WithParamInterface<TotalRow> {};

TEST_P(ResultTotal, TheFireworkPaysBeforeTheScoreIsTakenAndTheTotalIsAdded) {
    const TotalRow& r = GetParam();
    score = r.score;
    bestcombo[1] = r.bestrun;
    // Ends at timer 301, after the last firework shot; the 79 frames that follow reach 380, by
    // which time the score has moved into the total.
    runpanel(r.result, 2, 300);
    EXPECT_EQ(score, r.scoreat301) << "nine shots on the right, eight on the left";
    more(79);
    EXPECT_EQ(shownscore, r.scoreat301);
    EXPECT_EQ(totalscore[1], r.total);
    EXPECT_EQ(score, 0);
}

// Seventeen shots pay 10 points each for result 3 and 25 for result 1; a loss pays none. So 100 +
// 17 * 25 = 525, and a best run of 12 triples it to 1575. With result 3, no score and a run of 6
// it is 170 * 1.5 = 255.
INSTANTIATE_TEST_SUITE_P(Result, ResultTotal,
                         ::testing::Values(TotalRow{3, 100, 0, 270, 270}, TotalRow{1, 100, 12, 525, 1575},
                                           TotalRow{2, 100, 8, 100, 200}, TotalRow{3, 0, 6, 170, 255}));

TEST_F(ResultPanel, TheAnnouncementHoldsTheTimelineUntilItIsCollected) {
    selectedlevel = curlevel = 4;
    itemearned(1, 3) = 0;
    // The timer needs 449 frames to get to 450 and then stands still. The other 251 frames go to
    // the announcement, which is why its own counter is past 200 and the limit of 600 is never
    // met.
    runpanel(3, 2, 700);
    EXPECT_EQ(resulttimer, 450);
    EXPECT_GT(itemearnanim, 200);
    itemearned(1, 3) = 1;  // as its button does
    for (int i = 0; i < 20; ++i) makewin();
    EXPECT_EQ(resulttimer, 470);
}

TEST_F(ResultPanel, NoAnnouncementAfterALossOrOnceSeen) {
    selectedlevel = curlevel = playerlevel[1] = maxlevel[1] = 4;
    itemearned(1, 3) = 0;
    // Entry 3 is still unearned here, so it is the loss alone that keeps the announcement away.
    // The second run is a win with the entry already earned, which covers the other reason.
    runpanel(2, 0, 470);
    EXPECT_EQ(resulttimer, 471);
    EXPECT_EQ(itemearned(1, 3), 0);
    itemearned(1, 3) = 1;
    runpanel(3, 1, 470);
    EXPECT_EQ(resulttimer, 471);
    EXPECT_EQ(resultbuttons, 2);
    EXPECT_EQ(itemearnanim, 0);
}

TEST_F(ResultPanel, APauseStopsTheTimeline) {
    runpanel(3, 1, 99);
    paused = 1;
    for (int i = 0; i < 50; ++i) makewin();
    EXPECT_EQ(resulttimer, 100);
    paused = -1;
    makewin();
    EXPECT_EQ(resulttimer, 101);
}

struct ResetRow {
    const char* what;
    int selected, newest, stage;
    bool won;
    int selectedafter, newestafter, attemptsafter;
};

class ResultReset : public ResultPanel, public ::testing::WithParamInterface<ResetRow> {};

// A win clears the attempts even on an older level, while a loss adds one only at the newest: 2
// becomes 3 there and stays 2 elsewhere. The multiplier, best run, resume flag and score are reset
// in all the cases.
TEST_P(ResultReset, OnlyTheNewestLevelMovesOnOrCountsALoss) {
    const ResetRow& r = GetParam();
    // The map sets the profile's level to the level it starts.
    selectedlevel = curlevel = playerlevel[1] = r.selected;
    maxlevel[1] = r.newest;
    curstage = r.stage;
    levelattempts[1] = 2;
    multiplier[1] = 2, bestcombo[1] = 9, resumeflag[1] = 1, score = 40;
    if (r.won)
        winreset();
    else
        losereset();
    EXPECT_EQ(selectedlevel, r.selectedafter);
    EXPECT_EQ(maxlevel[1], r.newestafter);
    // The profile's level follows the newest one only when the level just played was the newest; a
    // replay of 4 with 9 open leaves it at 4.
    EXPECT_EQ(playerlevel[1], r.selected == r.newest ? r.newestafter : r.selected);
    EXPECT_EQ(levelattempts[1], r.attemptsafter);
    EXPECT_EQ(multiplier[1], 1);
    EXPECT_EQ(bestcombo[1], 0);
    EXPECT_EQ(resumeflag[1], 0);
    EXPECT_EQ(score, 0);
    // Cleared so that the value checked next can only have come from the file.
    maxlevel[1] = 0;
    loadplayers(0);
    EXPECT_EQ(maxlevel[1], r.newestafter) << "written to the player file";
}

INSTANTIATE_TEST_SUITE_P(Result, ResultReset,
                         ::testing::Values(ResetRow{"WonMidStage", 5, 5, 2, true, 6, 6, 0},
                                           ResetRow{"WonStageEnd", 6, 6, 2, true, 7, 7, 0},
                                           ResetRow{"WonOlder", 4, 9, 2, true, 4, 9, 0},
                                           ResetRow{"LostNewest", 5, 5, 2, false, 5, 5, 3},
                                           ResetRow{"LostOlder", 4, 9, 2, false, 4, 9, 2}),
                         [](const ::testing::TestParamInfo<ResetRow>& info) { return std::string(info.param.what); });

// Whole levels through the panel, by clicks.
class ResultScenario : public FixtureGame {
   protected:
    ResultScenario() { drawn = true; }  // its tests look at the screen
    void open(int level) {
        // The following level is written too, because a win goes straight on into it.
        for (int l = level; l <= level + 1; ++l) data.writelevel(l, gridlayout(5, 4));
        startat(level);
    }
    void play(int level) {
        selectedlevel = level;
        golevel(level);
        ASSERT_TRUE(game->framesuntil([] { return screen == SCREEN_GAME && gamestate == 2; }, 400));
    }
    // The developer's Enter ends the level as lost; waits for the panel's buttons.
    void loseonenter() {
        debugflag = 1;
        // The key is held for a single frame, so it is up again before the panel takes input.
        game->hold(13);
        game->frames(1);
        game->release(13);
        ASSERT_TRUE(game->framesuntil([] { return resulttimer > 520; }, 700));
    }
    void clickbutton(int x, int y) {
        game->move(x, y);
        game->frames(1);
        game->click(x, y);
        game->frames(2);
    }
    // True when the stable has come to rest, no stock card is being drawn and nothing extra is in
    // flight; the scenario waits for this before it uses an item.
    static bool stableready() { return stabletimer[1] == 20 && stockdrawpending == 0 && !extraflying(); }
};

TEST_F(ResultScenario, AWinWithItemsLeadsThroughTheAnnouncementToTheNextLevel) {
    open(4);
    itemslot(1, 1) = itemslot(1, 2) = itemslot(1, 3) = 4;  // three blasters
    play(4);
    for (int j = 1; j <= 3; ++j) {
        ASSERT_TRUE(game->framesuntil([&] { return stableready() && playactive == 1; }, 400));
        // Item slots are 102 pixels apart from x = 19, and 48 and 71 lead to the middle of a 96 by
        // 142 card. Slot 2 is therefore clicked at x = 169.
        game->click(19 + 102 * (j - 1) + 48, screenh - 166 + 71);
        ASSERT_TRUE(game->framesuntil([] { return blastertimer == 1; }, 40)) << "item " << j;
        int slot = 0;
        // Finds the free card of column j. The loop runs on after a match, so the highest slot
        // wins, and the assertion below catches a column without one.
        for (int s = 1; s <= SLOTS; ++s)
            if (cardkind(1, s) > 0 && cardfree(1, s) == 1 && cardcolumn(1, s) == j) slot = s;
        ASSERT_GT(slot, 0);
        int x = cardx(1, slot) + wideoffx2 + 48, y = cardy(1, slot) + 71;
        game->move(x, y);
        game->frames(2);
        if (j == 1) game->capture("items-blaster-aimed");
        game->click(x, y);
        game->frames(2);
        EXPECT_EQ(blastertimer, 0);
        EXPECT_EQ(columncount(1, j), -1) << "the column is gone";
    }
    // Three columns of four are gone from the twenty cards, which leaves eight.
    ASSERT_TRUE(game->framesuntil([] { return remaining == 8; }, 10));
    ASSERT_TRUE(game->framesuntil([] { return finishtimer > 40 && stableready(); }, 400));
    clickbutton(screenw - 80, screenh - 200);
    ASSERT_TRUE(game->framesuntil([] { return resulttimer == 250; }, 400));
    EXPECT_EQ(gameresult, 3);
    EXPECT_EQ(stars, 1);
    game->capture("result-win-stars");
    ASSERT_TRUE(game->framesuntil([] { return itemearnanim > 30; }, 400));
    // The timer waits here until the click on the announcement's button marks entry 3 as earned.
    EXPECT_EQ(resulttimer, 450);
    game->capture("result-win-announcement");
    clickbutton(centerx, centery + 145);
    EXPECT_EQ(itemearned(1, 3), 1);
    ASSERT_TRUE(game->framesuntil([] { return resulttimer > 520; }, 200));
    EXPECT_EQ(resultbuttons, 2);
    EXPECT_EQ(levelstars(1, 4), 1);
    EXPECT_GT(totalscore[1], 0);
    game->capture("result-win");
    clickbutton(centerx + 110, centery + 215);
    EXPECT_EQ(maxlevel[1], 5);
    ASSERT_TRUE(game->framesuntil([] { return screen == SCREEN_GAME && curlevel == 5 && gamestate == 1; }, 100));
    EXPECT_EQ(resulttimer, 0);
    EXPECT_EQ(maphookrun, 0);
}

TEST_F(ResultScenario, ALossOffersARetryOfTheSameLevel) {
    open(6);
    play(6);
    loseonenter();
    EXPECT_EQ(gameresult, 2);
    // Level 6 ends its stage, yet a loss there still offers the second button, unlike a win.
    EXPECT_EQ(resultbuttons, 2) << "retry beside the map at the newest level";
    game->capture("result-loss");
    clickbutton(centerx + 110, centery + 215);
    EXPECT_EQ(levelattempts[1], 1);
    ASSERT_TRUE(game->framesuntil([] { return screen == SCREEN_GAME && gamestate == 1 && resulttimer == 0; }, 100));
    EXPECT_EQ(curlevel, 6);
    EXPECT_EQ(maxlevel[1], 6);
}

// The map's stage-finished animation follows a win at the stage's last level, never a loss.
TEST_F(ResultScenario, TheStageHookIsArmedOnlyAfterAWin) {
    open(6);
    // Otherwise the announcement would hold the timer at 450 after the win below, and the wait for
    // 520 would run out.
    itemearned(1, 4) = 1;  // this level's announcement was seen
    play(6);
    loseonenter();
    clickbutton(centerx - 110, centery + 215);
    EXPECT_EQ(maphookrun, 0);
    ASSERT_TRUE(game->framesuntil([] { return screen == SCREEN_MAP; }, 100));

    // The same level again, this time won, so the hook's change from 0 to 1 comes from the outcome
    // and not from the level.
    play(6);
    game->hold(114);  // the sudden strike
    game->frames(1);
    game->release(114);
    ASSERT_TRUE(game->framesuntil([] { return resulttimer > 520; }, 1200));
    EXPECT_EQ(gameresult, 1);
    EXPECT_EQ(resultbuttons, 1) << "the last level of a stage leads back to the map";
    // A lone button sits in the middle, where a pair stands 110 pixels to either side.
    clickbutton(centerx, centery + 215);
    EXPECT_EQ(maphookrun, 1);
    EXPECT_EQ(maphookstage, 2);
    EXPECT_EQ(maxlevel[1], 7);
}

}  // namespace
