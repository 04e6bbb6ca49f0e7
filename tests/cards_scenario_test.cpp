// A level dealt, played to its end and judged through frames and clicks, as a player
// would: the game reads its own level file from a data folder and draws the real cards.
#include <gtest/gtest.h>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/ingame.h"
#include "cards/leveltables.h"
#include "cards/playstep.h"
#include "cards/result.h"
#include "cards/scoring.h"
#include "cards/stock.h"
#include "platform/testing.h"
#include "shell/players.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/harness.h"
#include "tests/levelfixture.h"

namespace {

// Plays a level through the real frame loop with a simple player that clicks a card that fits, or
// else the stock, until the result panel starts. The board, score and signs are then compared with
// what the clicks should have produced. The level file has to be written before golevel is called,
// and the second test leaves it out on purpose to follow the way back to the map.
constexpr int level = 5;

// The game started on a fixture data folder, with profile 1 at the level.
class CardScenario : public FixtureGame {
protected:
    CardScenario() { drawn = true; }  // its tests look at the screen
    void SetUp() override { startat(level); }
};

int cardsleft() {
    int n = 0;
    for (int slot = 1; slot <= SLOTS; ++slot) n += cardkind(1, slot) > 0;
    return n;
}

// The card a player would take now: free, face up and fitting the stable.
int takeable() {
    // Slots count from 1, so 0 can mean that no card fits. A KIND_REVEAL card qualifies without
    // being face up.
    for (int slot = SLOTS; slot >= 1; --slot)
        if (cardkind(1, slot) > 0 && cardfree(1, slot) == 1 &&
            (cardflip(1, slot) == 1 || cardkind(1, slot) == KIND_REVEAL) && fitsstable(cardkind(1, slot)))
            return slot;
    return 0;
}

// Clicks wait for this because fitsstable judges against the stable's present card, which a flying
// or drawn card is about to replace.
bool idle() { return gamestate == 2 && stabletimer[1] == 20 && flytimer[1] == 0 && stockdrawpending == 0; }

// The card's picture covers the box the click is tested against.
void expectdrawnover(const Harness& game, int slot) {
    int left = cardx(1, slot) + wideoffx2, top = cardy(1, slot);
    int lit = 0;
    // Samples 25 points from (8, 8) to (88, 132) inside the 96 by 142 picture. The mask drops
    // alpha, so black counts as unlit, and five dark points are tolerated.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) lit += (game.pixel(left + 8 + 20 * i, top + 8 + 31 * j) & 0xffffff00u) != 0;
    EXPECT_GE(lit, 20) << "slot " << slot << " is not drawn where it is clicked";
}

TEST_F(CardScenario, PlaysASmallLevelToItsEndByClicks) {
    std::vector<FixtureCard> cards = gridlayout(5, 4);
    cards[15].kind = KIND_CASH;
    cards[17].kind = KIND_PLANT;
    data.writelevel(level, cards);
    ASSERT_EQ(GetImageWidth(cardfaceimg[0]), 96) << "the hit box is the card picture's size";
    ASSERT_EQ(GetImageHeight(cardfaceimg[0]), 142);

    selectedlevel = level;
    golevel(level);
    ASSERT_TRUE(game->framesuntil([] { return screen == SCREEN_GAME; }, 50));
    EXPECT_EQ(gamestate, 1);
    ASSERT_TRUE(game->framesuntil([] { return gamestate == 2; }, 200));
    EXPECT_EQ(dealleft[1], 0);
    EXPECT_EQ(cardsleft(), 20);

    int takes = 0, frames = 0;
    bool looked = false, astray = false;
    while (resulttimer == 0 && frames < 4000) {
        if (idle()) {
            int slot = takeable();
            if (slot > 0) {
                if (!looked) game->capture("cards-scenario"), expectdrawnover(*game, slot), looked = true;
                game->click(cardx(1, slot) + wideoffx2 + 48, cardy(1, slot) + 71);
                takes += 1;
            } else if (stockcount[1] > 1 && playactive == 1) {
                game->click(stocktopx + 48, stablerowy + 71);
            }
        }
        game->frames(1);
        frames += 1;
        for (int s = 1; s <= SIGNS; ++s) astray = astray || (signtimer[s] > 0 && signkind[s] == SIGN_INVALID);
    }
    ASSERT_GE(resulttimer, 1) << "play did not end";
    EXPECT_EQ(gamestate, 3);
    EXPECT_GT(takes, 0);
    EXPECT_FALSE(astray) << "a click fell on a card that does not fit";
    EXPECT_EQ(remaining, cardsleft());
    EXPECT_EQ(cardsleft(), 20 - takes) << "every click took one card";
    EXPECT_TRUE(cardsleft() == 0 || stockcount[1] <= 1) << "play ended with the board empty or the stock spent";
    int result = 0, starcount = 0;
    judgeresult(remaining, targetof(level), result, starcount);
    EXPECT_EQ(gameresult, result);
    EXPECT_EQ(stars, starcount);
    EXPECT_GE(score, 5 * takes) << "at least five a card";
}

TEST_F(CardScenario, AMissingLevelFileLeadsBackToTheMap) {
    selectedlevel = level;
    playerlevel[1] = maxlevel[1] = level;
    golevel(level);
    ASSERT_TRUE(game->framesuntil([] { return screen == SCREEN_MAP; }, 50));
    EXPECT_EQ(maxlevel[1], level) << "the profile's progress is kept";
    game->frames(20);
    EXPECT_EQ(screen, SCREEN_MAP);
}

}  // namespace
