// The tutorial of the first three levels: when it starts, how the player's takes, draws
// and its own buttons move its pages, where its arrow points, and the extras' tooltips.
#include <gtest/gtest.h>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/ingame.h"
#include "cards/leveltables.h"
#include "cards/playstep.h"
#include "cards/result.h"
#include "cards/scoring.h"
#include "cards/stock.h"
#include "cards/tutorial.h"
#include "shell/fade.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/harness.h"
#include "tests/levelfixture.h"

namespace {

// The tutorial of a level shown at a page, as its start leaves it.
void showpage(int level, int page) {
    // The board is reset first and the tutorial's state is laid over it. Page 0 means the tutorial
    // is armed but not yet started, which is why its arrow counter is 0 and not 60.
    resetboard(level);
    tutorialon = 1;
    tutorialpage = page;
    tutoriallast = level == 1 ? 8 : 2;
    tutorialarrow = page > 0 ? 60 : 0;
    // 20 is the value idle() waits for further down, so the stable counts as settled from the
    // start.
    stabletimer[1] = 20;
    stablecode[1] = 6, stablerank[1] = 6;
}

// The screen's input is open: the tutorial's buttons may react.
void openinput() {
    // The score is cleared here too, so a test that wants points must set them after this call, as
    // the Start test does.
    popupid = 0, popupfade = 0, resulttimer = 0, score = 0;
    fadestate = 1, paused = -1, uilayer = 1;
}

enum Action { TAKE, DRAW, NOTHINGFITS, NEXT, SKIP };

// Takes, draws and the check for playable cards reach the tutorial through the game's own
// functions. The two buttons have no function to call: the mouse is put on them with a click
// pending, and drawtutorial reacts while it draws.
void act(Action a) {
    switch (a) {
        case TAKE:
            placecard(1, 7, 1, 1, 100, 100);
            takecard(1);
            break;
        case DRAW:
            drawstock();
            break;
        case NOTHINGFITS:
            markplayable();
            break;
        case NEXT:
            openinput();
            mx = centerx + 60, my = centery + 146, mhit1 = 1;
            drawtutorial();
            break;
        case SKIP:
            openinput();
            // The skip button shares its row with the next button on page 1 and from page 7 on, so
            // it lies 60 left of the centre there. On the pages between, it stands alone in the
            // centre.
            mx = tutorialpage == 1 || tutorialpage >= 7 ? centerx - 60 : centerx;
            if (selectedlevel > 1 && tutorialpage != 1) mx = centerx;
            my = centery + 146, mhit1 = 1;
            drawtutorial();
            break;
    }
}

struct FlowCase {
    const char* name;
    int level, page;
    Action action;
    int after;  // the page afterwards
    bool on;    // the tutorial still runs
};

void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

class Flow : public ::testing::TestWithParam<FlowCase> {};

TEST_P(Flow, APageMovesOnOnlyByTheActionItWaitsFor) {
    const FlowCase& c = GetParam();
    Harness game;
    showpage(c.level, c.page);
    act(c.action);
    EXPECT_EQ(tutorialpage, c.after);
    EXPECT_EQ(tutorialon == 1, c.on);
}

// In level 1, skipping from page 1 or 3 jumps to page 7, from 7 to 8, and from 8 ends the tutorial
// with the page number kept. Moving on from the last page instead steps past it: 8 becomes 9 in
// level 1, and 2 becomes 3 in levels 2 and 3. Page 5 waits for a draw, while page 6 accepts a take
// or a draw.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, Flow,
    ::testing::Values(FlowCase{"l1p1next", 1, 1, NEXT, 2, true}, FlowCase{"l1p1skip", 1, 1, SKIP, 7, true},
                      FlowCase{"l1p2take", 1, 2, TAKE, 3, true}, FlowCase{"l1p3take", 1, 3, TAKE, 4, true},
                      FlowCase{"l1p3skip", 1, 3, SKIP, 7, true}, FlowCase{"l1p4take", 1, 4, TAKE, 5, true},
                      FlowCase{"l1p4nothingfits", 1, 4, NOTHINGFITS, 5, true},
                      FlowCase{"l1p3nothingfitswaits", 1, 3, NOTHINGFITS, 3, true},
                      FlowCase{"l1p5takewaits", 1, 5, TAKE, 5, true}, FlowCase{"l1p5draw", 1, 5, DRAW, 6, true},
                      FlowCase{"l1p6take", 1, 6, TAKE, 7, true}, FlowCase{"l1p6draw", 1, 6, DRAW, 7, true},
                      FlowCase{"l1p7next", 1, 7, NEXT, 8, true}, FlowCase{"l1p7skip", 1, 7, SKIP, 8, true},
                      FlowCase{"l1p8next", 1, 8, NEXT, 9, false}, FlowCase{"l1p8skip", 1, 8, SKIP, 8, false},
                      FlowCase{"l2p1next", 2, 1, NEXT, 2, true}, FlowCase{"l2p1draw", 2, 1, DRAW, 2, true},
                      FlowCase{"l2p1skip", 2, 1, SKIP, 1, false}, FlowCase{"l2p2take", 2, 2, TAKE, 3, false},
                      FlowCase{"l3p2skip", 3, 2, SKIP, 2, false}, FlowCase{"l3p2draw", 3, 2, DRAW, 3, false},
                      FlowCase{"l2beforestarttake", 2, 0, TAKE, 0, true},
                      FlowCase{"l3beforestartdraw", 3, 0, DRAW, 0, true}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return info.param.name; });

// Whatever the last page of an earlier level was, a take before the start neither ends the
// tutorial nor shows a page early.
TEST(Tutorial, ATakeBeforeTheStartLeavesNoTraceWhateverAnEarlierLevelLeft) {
    Harness game;
    for (int stale : {0, 2, 8}) {
        showpage(2, 0);
        // This overwrites the 2 that showpage sets. If a take wrongly counted page 0 up to 1, a
        // leftover 0 would end the tutorial at once, while 2 or 8 would show page 1 early, so the
        // values cover both ways to go wrong.
        tutoriallast = stale;
        act(TAKE);
        act(DRAW);
        EXPECT_EQ(tutorialpage, 0) << "left " << stale;
        EXPECT_EQ(tutorialon, 1) << "left " << stale;
        EXPECT_EQ(tutorialarrow, 0) << "left " << stale;
    }
}

struct StartCase {
    const char* name;
    int level, total, score, frame;
    int page, last;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class Start : public ::testing::TestWithParam<StartCase> {};

TEST_P(Start, BeginsAtFrameTwoHundredOnAnUntouchedLevel) {
    const StartCase& c = GetParam();
    Harness game;
    showpage(c.level, 0);
    // 5 is the last page of no level here, so finding 8 or 2 afterwards proves that the start
    // itself set it.
    tutoriallast = 5;
    openinput();
    totalscore[1] = c.total;
    // Set after openinput, which would otherwise put the score back to 0.
    score = c.score;
    gameframe = c.frame;
    mhit1 = 0;
    drawtutorial();
    EXPECT_EQ(tutorialpage, c.page);
    EXPECT_EQ(tutorialarrow > 0, c.page == 1);
    // The last page is only compared when the tutorial started; the 0 in the other cases is a
    // filler.
    if (c.page == 1) {
        EXPECT_EQ(tutoriallast, c.last);
    }
}

// The start needs frame 200 exactly: 199 and 201 both leave page 0. Level 1 also wants a profile
// without points, so a total of 400 stops it, whereas level 2 starts with the same total. Points
// scored in the level itself stop level 2, and level 4 has no tutorial.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, Start,
    ::testing::Values(StartCase{"level1", 1, 0, 0, 200, 1, 8}, StartCase{"level1withpoints", 1, 400, 0, 200, 0, 0},
                      StartCase{"level2", 2, 400, 0, 200, 1, 2}, StartCase{"level2scored", 2, 0, 5, 200, 0, 0},
                      StartCase{"level3early", 3, 0, 0, 199, 0, 0}, StartCase{"level3late", 3, 0, 0, 201, 0, 0},
                      StartCase{"level3", 3, 0, 0, 200, 1, 2}, StartCase{"level4", 4, 0, 0, 200, 0, 0}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST(Tutorial, WaitsWhileAPopupThePauseOrTheResultIsUp) {
    Harness game;
    // Lambdas without captures convert to plain function pointers, so they fit in one array. Each
    // runs after openinput and is therefore the only thing holding the tutorial back.
    void (*const blocks[])() = {[] { popupfade = 4; }, [] { paused = 1; }, [] { resulttimer = 3; }};
    for (auto block : blocks) {
        showpage(1, 1);
        openinput();
        block();
        // The same click as act(NEXT), which would turn page 1 to page 2 if the panel were shown.
        mx = centerx + 60, my = centery + 146, mhit1 = 1;
        drawtutorial();
        EXPECT_EQ(tutorialpage, 1);
        EXPECT_EQ(tutorialarrow, 60) << "the panel is not shown, so it does not count";
    }
}

struct ArrowCase {
    int level, page, x, y, angle;
};

// A page without an arrow of its own keeps the one before it; the sequence runs in order.
TEST(Tutorial, EachPagePointsItsArrowAndAPageWithoutOneKeepsTheLast) {
    Harness game;
    // The numbers belong to a screen of 1024 x 768 without a wide offset. The stable is put at
    // 532, 580 below, so page 1 of level 1 expects 532 + 120 = 652 and 580 + 71 = 651. Page 6
    // expects the same 382, 651 as page 5, so the order of the rows matters.
    const ArrowCase arrows[] = {
        {1, 1, 532 + 120, 580 + 71, 0}, {1, 2, 895, 350, 90},        {1, 3, 895, 350, 90},
        {1, 4, 895, 350, 90},           {1, 5, 532 - 150, 651, 180}, {1, 6, 382, 651, 180},
        {1, 7, 142, 100, 90},           {1, 8, 302, 100, 90},        {2, 1, 1024 - 155, 768 - 160, 270},
        {2, 2, 1024 - 170, 100, 90},    {3, 1, 175, 400, 90},        {3, 2, 512 + 80, 100, 90},
    };
    for (const ArrowCase& a : arrows) {
        // The arrow left by the previous row is carried across showpage, so a page that sets none
        // is tested against what the page before it left, whatever the reset does.
        int keptx = tutorialarrowx, kepty = tutorialarrowy, kepta = tutorialarrowangle;
        showpage(a.level, a.page);
        tutorialarrowx = keptx, tutorialarrowy = kepty, tutorialarrowangle = kepta;
        stablex = 532, stabley = 580;
        openinput();
        // Without a pending click no button can turn the page before the arrow is read.
        mhit1 = 0;
        drawtutorial();
        EXPECT_EQ(tutorialarrowx, a.x) << "level " << a.level << " page " << a.page;
        EXPECT_EQ(tutorialarrowy, a.y) << "level " << a.level << " page " << a.page;
        EXPECT_EQ(tutorialarrowangle, a.angle) << "level " << a.level << " page " << a.page;
    }
}

TEST(Tutorial, ThePanelKeepsItsClicksFromTheBoardWhileItShows) {
    Harness game;
    showpage(1, 7);
    openinput();
    mhit1 = 0;
    // One turn comes before the drawing and one after it, so the answers below reflect the panel
    // drawn in between. The same draw and turn are repeated once the tutorial is off, to see its
    // cover disappear.
    turnboardcovers();
    drawtutorial();
    turnboardcovers();
    EXPECT_TRUE(boardcovered(centerx, centery + 100));
    EXPECT_TRUE(boardcovered(centerx + 60, centery + 146)) << "its buttons lie on it";
    // A point as far above the centre as the first one is below it: the panel covers only the
    // lower part, and the board above must stay clickable.
    EXPECT_FALSE(boardcovered(centerx, centery - 100));
    tutorialon = 0;
    drawtutorial();
    turnboardcovers();
    EXPECT_FALSE(boardcovered(centerx, centery + 100)) << "an ended tutorial covers nothing";
}

struct TipCase {
    const char* name;
    int rest;    // frames the mouse rests on the extra
    bool moved;  // it moves in the last frame
    int arrow;   // the level's tutorial was shown
    int expecttimer;
};

void PrintTo(const TipCase& c, std::ostream* os) { *os << c.name; }

class Tooltip : public ::testing::TestWithParam<TipCase> {};

TEST_P(Tooltip, ShowsAfterTheMouseRestsAndHidesAtOnceWhenItMoves) {
    const TipCase& c = GetParam();
    Harness game;
    resetboard(5);
    openinput();
    tooltiptimer = 0;
    // Page 9 with a running arrow counter is what a finished level 1 tutorial leaves behind. In
    // that case the timer must stay at 0 however long the mouse rests.
    tutorialpage = c.arrow > 0 ? 9 : 0;
    tutorialarrow = c.arrow;
    mx = 60, my = 640;
    for (int i = 1; i <= c.rest; ++i) {
        // The movement comes only in the last frame, after 119 resting ones, so the expected 0
        // shows that one move discards the whole rest.
        mousemoved = c.moved && i == c.rest ? 1 : 0;
        tooltipitem = 2;  // the item slots set it every frame the mouse lies on one
        drawitemtooltip();
    }
    // The timer grows by one per frame: 120 resting frames give 120.
    EXPECT_EQ(tooltiptimer, c.expecttimer);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, Tooltip,
                         ::testing::Values(TipCase{"resting", 120, false, 0, 120}, TipCase{"moved", 120, true, 0, 0},
                                           TipCase{"aftertutorial", 120, false, 61, 0}),
                         [](const ::testing::TestParamInfo<TipCase>& info) { return info.param.name; });

// The first three levels as they ship, played through the real screen: the tutorial comes
// up at frame 200 and its pages answer the player's clicks.
class TutorialLevel : public ::testing::Test {
protected:
    void play(int level) {
        curplayer = 1;
        playerlevel[1] = maxlevel[1] = level;
        cardback[1] = 1, multiplier[1] = 1;
        // Level 1 begins its tutorial only for a profile without points, so the total must be
        // cleared before the screen opens.
        totalscore[1] = 0, levelattempts[1] = 0, resumeflag[1] = 0;
        readmouse = 1;
        selectedlevel = level;
        goscreen(SCREEN_GAME, 0);
        ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_GAME; }, 50));
        // The limit of 260 frames leaves room beyond frame 200, where the first page comes up. The
        // check after it pins the exact frame.
        ASSERT_TRUE(game.framesuntil([] { return tutorialpage == 1; }, 260));
        EXPECT_EQ(gameframe, 200);
        game.frames(60);  // the panel has faded in
    }
    // A click may only be sent once the level is in play, the stable has settled, no card is
    // flying to it and no draw is pending. The result is false if that does not happen within 100
    // frames.
    bool idle() {
        return game.framesuntil(
            [] { return gamestate == 2 && stabletimer[1] == 20 && flytimer[1] == 0 && stockdrawpending == 0; }, 100);
    }
    // A free face-up card that fits the stable, clicked as the player would.
    bool takeone() {
        // The return value is false both when the board does not settle and when no card can be
        // taken.
        if (!idle()) return false;
        // Slots are tried from the highest down, and the first card that is present, free, face up
        // and fitting is clicked. The point tested with boardcovered is the very point clicked, so
        // a card under the tutorial's panel is passed over.
        for (int slot = SLOTS; slot >= 1; --slot)
            if (cardkind(1, slot) > 0 && cardfree(1, slot) == 1 && cardflip(1, slot) == 1 &&
                fitsstable(cardkind(1, slot)) && !boardcovered(cardx(1, slot) + wideoffx2 + 48, cardy(1, slot) + 71)) {
                game.click(cardx(1, slot) + wideoffx2 + 48, cardy(1, slot) + 71);
                game.frames(2);
                return true;
            }
        return false;
    }
    void drawfromstock() {
        // ASSERT macros return from the function without a value, so they need a void one; idle
        // and takeone report through a bool instead.
        ASSERT_TRUE(idle());
        game.click(stocktopx + 48, stablerowy + 71);
        game.frames(2);
    }
    void next() {
        // The same spot as in act(NEXT), but here the click travels through the harness and whole
        // frames, and two frames let the screen answer it.
        game.click(centerx + 60, centery + 146);
        game.frames(2);
    }
    Harness game{Harness::drawn()};
};

TEST_F(TutorialLevel, LevelOneTeachesPageByPage) {
    play(1);
    EXPECT_EQ(tutoriallast, 8);
    game.capture("tutorial-level1-page1");
    next();
    ASSERT_EQ(tutorialpage, 2);
    game.frames(20);
    game.capture("tutorial-level1-page2");
    ASSERT_TRUE(idle());
    game.click(wideoffx2 + 895, 330);  // the card the arrow points at
    game.frames(2);
    ASSERT_EQ(tutorialpage, 3);
    // Two frames after the click the card may still be on its way, so either a 7 on the stable or
    // a running flight counts as taken.
    EXPECT_EQ(rankofcode(stablecode[1]) == 7 || flytimer[1] > 0, true);
    game.frames(30);
    game.capture("tutorial-level1-page3");
    ASSERT_TRUE(takeone());
    ASSERT_EQ(tutorialpage, 4);
    ASSERT_TRUE(takeone());
    ASSERT_EQ(tutorialpage, 5);
    game.frames(40);  // the uncovered card has turned
    // The draw page must be reached with nothing left to take, or its text would be untrue of the
    // level as it ships.
    EXPECT_FALSE(takeone()) << "the page says no card fits now";
    game.capture("tutorial-level1-page5");
    drawfromstock();
    ASSERT_EQ(tutorialpage, 6);
    game.frames(20);
    game.capture("tutorial-level1-page6");
    // The card just drawn may fit nothing on the board. A second draw serves as well, since page 6
    // moves on for either action.
    if (!takeone()) drawfromstock();
    ASSERT_EQ(tutorialpage, 7);
    game.frames(20);
    game.capture("tutorial-level1-page7");
    next();
    ASSERT_EQ(tutorialpage, 8);
    game.capture("tutorial-level1-page8");
    // Remembered before the closing click: had it also reached a card beneath the panel, the score
    // would have changed.
    int before = score;
    next();
    EXPECT_EQ(tutorialon, 0);
    EXPECT_EQ(score, before) << "no click on the panel reached a card";
    // The cover belongs to frames already drawn, so a few more must pass before the board is asked
    // again.
    game.frames(5);
    EXPECT_FALSE(boardcovered(centerx, centery + 100)) << "the ended tutorial leaves the board open";
}

TEST_F(TutorialLevel, LevelTwoPointsAtThePlantsThenTheComboMeter) {
    play(2);
    // Measured from the right edge of the screen, so it holds for any width; at 1024 it is the 869
    // of the arrow table.
    EXPECT_EQ(tutorialarrowx, screenw - 155);
    EXPECT_EQ(tutorialarrowangle, 270);
    game.capture("tutorial-level2-page1");
    next();
    game.frames(20);
    EXPECT_EQ(tutorialpage, 2);
    game.capture("tutorial-level2-page2");
    // Page 2 is the last one here and its single button lies in the centre, not 60 to the right as
    // next() would click.
    game.click(centerx, centery + 146);
    game.frames(2);
    EXPECT_EQ(tutorialon, 0);
}

TEST_F(TutorialLevel, LevelThreePointsAtItsPigCardThenTheMenu) {
    play(3);
    // The wide offset is added because the arrow points at a card of the board, which shifts with
    // it. The second page's arrow is measured from the centre instead.
    EXPECT_EQ(tutorialarrowx, wideoffx2 + 175);
    EXPECT_EQ(tutorialarrowy, 400);
    game.capture("tutorial-level3-page1");
    next();
    game.frames(20);
    EXPECT_EQ(tutorialpage, 2);
    EXPECT_EQ(tutorialarrowx, centerx + 80);
    game.capture("tutorial-level3-page2");
    game.click(centerx, centery + 146);
    game.frames(2);
    EXPECT_EQ(tutorialon, 0);
}

// On a level without a tutorial the item slots and the plant bar explain themselves.
class TooltipInLevel : public FixtureGame {
protected:
    TooltipInLevel() { drawn = true; }  // its tests look at the screen
};

TEST_F(TooltipInLevel, AnItemSlotShowsItsTooltipAfterTheMouseRests) {
    // Level 5 has no tutorial, and an arrow counter left above 0 would keep the tooltips from
    // showing.
    data.writelevel(5, gridlayout(5, 4));
    startat(5);
    itemslot(1, 1) = 7;
    plantowned(1, 4) = 1;
    selectedlevel = 5;
    goscreen(SCREEN_GAME, 0);
    ASSERT_TRUE(game->framesuntil([] { return screen == SCREEN_GAME && gamestate == 2 && gameframe > 160; }, 400));
    game->move(19 + 48, screenh - 166 + 71);
    game->frames(90);
    // The slot holds 7 and the tooltip entry is 8, so entries run one ahead of the item numbers.
    EXPECT_EQ(tooltipitem, 8) << "the joker's entry";
    int rested = tooltiptimer;
    // A few of the 90 frames may pass before the rest begins, so the first count has a margin.
    // From there the count must be exact, one per frame for 40 frames.
    EXPECT_GE(rested, 85);
    game->frames(40);
    EXPECT_EQ(tooltiptimer, rested + 40);
    game->capture("tooltip-item");
    // Moves just 12 pixels to the right, from 48 to 60, so a small shift is enough to start the
    // rest over.
    game->move(19 + 60, screenh - 166 + 71);
    game->frames(3);
    EXPECT_LT(tooltiptimer, 3) << "a move hides it at once, and the rest starts over";
}

}  // namespace
