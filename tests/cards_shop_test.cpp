// The shop through its own screen: prices, what a purchase needs, the slot it fills, the
// points after buying and selling, when a click is refused, and what reaches the player file.
#include <gtest/gtest.h>

#include <array>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/ingame.h"
#include "cards/items.h"
#include "cards/leveltables.h"
#include "cards/shop.h"
#include "cards/stock.h"
#include "platform/platform.h"
#include "shell/fade.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/harness.h"
#include "tests/levelfixture.h"

namespace {

// Drives the shop as a player does: the fixture gives profile 1 a known, empty state, opens the
// screen and waits for its fade, and the tests then set points, earned entries and slots before
// they click. Results are read from the shared profile globals, from the player file after a
// reload, or from canvas pixels where the look matters. Tests that read no pixels run the harness
// undrawn. The last test carries a bought item through the map into a level and uses it there.
constexpr int f3 = 114;

// An item's buy button, below-right of where the item stands.
int buyx(int item) { return centerx + shopitems[item].x + 39; }
int buyy(int item) { return shopitems[item].y + 79; }
int plantbuyx() { return centerx + 350 + 39; }
constexpr int plantbuyy = 557;
// The middle of an item slot, counted from 1: slot 2 is at centerx - 493 + 102 + 48, which is
// centerx - 343.
int slotx(int slot) { return centerx - 493 + 102 * (slot - 1) + 48; }
int sloty() { return screenh - 166 + 71; }

// Slots count from 1 and the array from 0, hence the shift by one.
void setslots(std::array<int, 3> items) {
    for (int s = 1; s <= 3; ++s) itemslot(1, s) = items[static_cast<std::size_t>(s - 1)];
}

// Profile 1 in the shop, with no item earned, no plant and no points.
class ShopScreen : public ::testing::Test {
protected:
    ShopScreen() = default;
    // For the tests that read no pixels.
    explicit ShopScreen(Harness::Options undrawn) : game(undrawn) {}
    // Sets all the profile state the shop's rules look at, so no test depends on what the loaded
    // profile held.
    void SetUp() override {
        curplayer = 1;
        readmouse = 1;
        debugflag = 0;
        totalscore[1] = 0;
        for (int e = 1; e <= 11; ++e) itemearned(1, e) = 0;
        for (int k = 1; k <= 8; ++k) plantowned(1, k) = 0;
        setslots({0, 0, 0});
        goscreen(SCREEN_SHOP, 0);
        // A click during a fade is refused, so the tests must not start before the screen is fully
        // lit.
        ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_SHOP && fadelevel >= 255; }, 60));
    }
    void click(int x, int y) {
        game.click(x, y);
        game.frames(2);
    }
    // The profile as its player file holds it now.
    void reread() {
        // Values the file would not hold are put in first; if the load did not replace them, the
        // checks after it would fail.
        totalscore[1] = -1;
        setslots({-1, -1, -1});
        loadplayers(0);
    }
    // This drawn harness is the default; the constructor that takes options replaces it.
    Harness game{Harness::drawn()};
};

TEST_F(ShopScreen, PricesAreFixedPerItemAndTheRefundIsThePrice) {
    const int prices[11] = {0, 2000, 1200, 1500, 3000, 3500, 3500, 5000, 2500, 3500, 12000};
    for (int item = 0; item <= 10; ++item) EXPECT_EQ(itemprice(item), prices[item]) << "item " << item;
    EXPECT_EQ(itemprice(11), 0);
}

// One purchase: the state before it, the item clicked, and the slots and points expected after it.
// A refused purchase has the same points on both sides.
struct BuyCase {
    const char* name;
    int points;
    bool earned, developer;
    std::array<int, 3> slots;
    int item;
    std::array<int, 3> after;
    int pointsafter;
};

void PrintTo(const BuyCase& c, std::ostream* os) { *os << c.name; }

class Buy : public ShopScreen, public ::testing::WithParamInterface<BuyCase> {
protected:
    Buy() : ShopScreen(Harness::Options{}) {}
};

TEST_P(Buy, TakesThePriceAndFillsTheLowestFreeSlot) {
    const BuyCase& c = GetParam();
    totalscore[1] = c.points;
    // Entries are one ahead of items: item 1 needs entry 2, and item 10 needs entry 11. Entry 1
    // belongs to the plant set.
    itemearned(1, c.item + 1) = c.earned ? 1 : 0;
    setslots(c.slots);
    if (c.developer) {
        debugflag = 1;
        // The key needs a frame of its own so that it already counts as held when the click
        // arrives.
        game.hold(f3);
        game.frames(1);
    }
    click(buyx(c.item), buyy(c.item));
    if (c.developer) game.release(f3);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(itemslot(1, s), c.after[static_cast<std::size_t>(s - 1)]) << "slot " << s;
    EXPECT_EQ(totalscore[1], c.pointsafter);
    // A refused purchase ends here, as there is nothing new to look for in the file.
    if (c.pointsafter == c.points) return;
    reread();
    EXPECT_EQ(totalscore[1], c.pointsafter) << "the player file holds the purchase at once";
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(itemslot(1, s), c.after[static_cast<std::size_t>(s - 1)]) << "saved slot " << s;
}

// The lowest empty slot is filled even between two full ones: {3, 0, 5} takes item 2 in the
// middle, and 5000 - 1200 leaves 3800. Points equal to the price are enough. The developer key
// replaces the earned entry but not the points, so 11999 does not buy an item of 12000.
INSTANTIATE_TEST_SUITE_P(Shop, Buy,
                         ::testing::Values(BuyCase{"fishslap", 2500, true, false, {0, 0, 0}, 1, {1, 0, 0}, 500},
                                           BuyCase{"gapinthemiddle", 5000, true, false, {3, 0, 5}, 2, {3, 2, 5}, 3800},
                                           BuyCase{"slotsfull", 99999, true, false, {1, 2, 3}, 4, {1, 2, 3}, 99999},
                                           BuyCase{"notearned", 99999, false, false, {0, 0, 0}, 10, {0, 0, 0}, 99999},
                                           BuyCase{"short", 1999, true, false, {0, 0, 0}, 1, {0, 0, 0}, 1999},
                                           BuyCase{"exact", 12000, true, false, {0, 0, 7}, 10, {10, 0, 7}, 0},
                                           BuyCase{"developer", 12000, false, true, {0, 0, 0}, 10, {10, 0, 0}, 0},
                                           BuyCase{
                                               "developershort", 11999, false, true, {0, 0, 0}, 10, {0, 0, 0}, 11999}),
                         [](const ::testing::TestParamInfo<BuyCase>& info) { return info.param.name; });

TEST_F(ShopScreen, ABuyThatLeavesTooFewPointsCannotRepeatInTheNextFrame) {
    totalscore[1] = 2500;
    itemearned(1, 2) = 1;
    // The first click leaves 2500 - 2000 = 500 points. Slot 2 is still free and the entry still
    // earned, so the missing points are the one thing that stops the second click.
    game.click(buyx(1), buyy(1));
    game.frames(1);
    game.click(buyx(1), buyy(1));
    game.frames(2);
    EXPECT_EQ(totalscore[1], 500);
    EXPECT_EQ(itemslot(1, 1), 1);
    EXPECT_EQ(itemslot(1, 2), 0);
}

// A buy button that cannot buy is drawn dimmed; one that can is not.
TEST_F(ShopScreen, AButtonThatCannotBuyDoesNotLookAsIfItCould) {
    // Adds red, green and blue over fifteen points, five across and three down, around the
    // button's middle. The lowest byte of a pixel is left out, as it holds no colour.
    auto brightness = [&] {
        int sum = 0;
        for (int dx = -16; dx <= 16; dx += 8)
            for (int dy = -8; dy <= 8; dy += 8) {
                std::uint32_t c = game.pixel(buyx(1) + dx, buyy(1) + dy);
                sum += static_cast<int>((c >> 24) & 255) + static_cast<int>((c >> 16) & 255) +
                       static_cast<int>((c >> 8) & 255);
            }
        return sum;
    };
    // The pointer is parked away from the button, so that hovering cannot change its brightness
    // between the two readings.
    game.move(centerx, 20);
    totalscore[1] = 5000;
    itemearned(1, 2) = 1;
    game.frames(2);
    int live = brightness();
    // Points and entry stay as they were; full slots are the only reason left for the button to be
    // dim.
    setslots({4, 5, 6});
    game.frames(2);
    int full = brightness();
    // In whole numbers, this asks for less than 70 percent of the live brightness.
    EXPECT_LT(full * 10, live * 7) << "live " << live << ", with every slot full " << full;
}

// Fish slap (entry 2, 2000 points) as the profile's points and its entry leave it.
struct LookCase {
    const char* name;
    int points;
    // What is expected to look different: the picture darkened, the price in red, the button
    // dimmed.
    bool earned, dark, red, dim;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class Look : public ShopScreen, public ::testing::WithParamInterface<LookCase> {
protected:
    // Summed r + g + b over a box of the canvas, every fourth pixel.
    int light(int x0, int y0, int x1, int y1) {
        int sum = 0;
        for (int x = x0; x <= x1; x += 4)
            for (int y = y0; y <= y1; y += 4) {
                std::uint32_t c = game.pixel(x, y);
                sum += static_cast<int>((c >> 24) & 255) + static_cast<int>((c >> 16) & 255) +
                       static_cast<int>((c >> 8) & 255);
            }
        return sum;
    }
    int picture() { return light(centerx - 430, 210, centerx - 370, 300); }
    int button() { return light(buyx(1) - 16, buyy(1) - 8, buyx(1) + 16, buyy(1) + 8); }
    // Pixels of the price that are plainly red.
    int redprice() {
        int n = 0;
        for (int x = centerx - 400 - 40; x <= centerx - 400 + 12; ++x)
            for (int y = 260 + 60; y <= 260 + 88; ++y) {
                std::uint32_t c = game.pixel(x, y);
                int r = static_cast<int>((c >> 24) & 255), g = static_cast<int>((c >> 16) & 255);
                // Red must be strong and more than twice the green, so white or yellow lettering
                // does not count: 255 with 255 fails, 200 with 60 passes.
                if (r > 150 && g < r / 2) n += 1;
            }
        return n;
    }
};

TEST_P(Look, ALockedOrUnaffordableItemLooksSo) {
    const LookCase& c = GetParam();
    game.move(centerx, 20);
    // First measures the item as earned and affordable. The case's state is then compared with
    // these readings from the same run, so no fixed pixel values are needed.
    totalscore[1] = 2500;
    itemearned(1, 2) = 1;
    game.frames(2);
    int livepicture = picture(), livebutton = button();
    EXPECT_EQ(redprice(), 0) << "a price the points cover";
    totalscore[1] = c.points;
    itemearned(1, 2) = c.earned ? 1 : 0;
    game.frames(2);
    game.capture(std::string("shop-look-") + c.name);
    if (c.dark)
        EXPECT_LT(picture() * 10, livepicture * 7) << "a locked item's picture";
    else
        EXPECT_EQ(picture(), livepicture);
    if (c.red)
        EXPECT_GT(redprice(), 20);
    else
        EXPECT_EQ(redprice(), 0);
    if (c.dim)
        EXPECT_LT(button() * 10, livebutton * 7) << "a button that cannot buy";
    else
        EXPECT_EQ(button(), livebutton);
}

// The picture depends on the entry and the price colour on the points, while the button is dim if
// either is missing. 2000 points for a price of 2000 still look live, and 1999 do not.
INSTANTIATE_TEST_SUITE_P(Shop, Look,
                         ::testing::Values(LookCase{"Live", 2000, true, false, false, false},
                                           LookCase{"Short", 1999, true, false, true, true},
                                           LookCase{"Locked", 2500, false, true, false, true},
                                           LookCase{"LockedAndShort", 100, false, true, true, true}),
                         [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

// A purchase of the plant set, with the price it should have before the click and the state after
// it.
struct PlantCase {
    const char* name;
    int owned;  // plants 1..owned are on the bar
    int points;
    bool earned;
    int price, pointsafter;
    bool allowned;
};

void PrintTo(const PlantCase& c, std::ostream* os) { *os << c.name; }

class Plants : public ShopScreen, public ::testing::WithParamInterface<PlantCase> {
protected:
    Plants() : ShopScreen(Harness::Options{}) {}
};

TEST_P(Plants, TheSetCostsEightHundredForEachPlantStillMissing) {
    const PlantCase& c = GetParam();
    for (int k = 1; k <= c.owned; ++k) plantowned(1, k) = 1;
    totalscore[1] = c.points;
    // The set needs entry 1.
    itemearned(1, 1) = c.earned ? 1 : 0;
    EXPECT_EQ(plantsetprice(), c.price);
    click(plantbuyx(), plantbuyy);
    EXPECT_EQ(totalscore[1], c.pointsafter);
    bool all = true;
    for (int k = 1; k <= 8; ++k) all = all && plantowned(1, k) == 1;
    EXPECT_EQ(all, c.allowned);
}

// Eight missing plants cost 8 * 800 = 6400, so 7000 points leave 600; with three owned it is 5 *
// 800 = 4000. A full bar has a price of 0, and a click then changes nothing.
INSTANTIATE_TEST_SUITE_P(Shop, Plants,
                         ::testing::Values(PlantCase{"none", 0, 7000, true, 6400, 600, true},
                                           PlantCase{"three", 3, 4000, true, 4000, 0, true},
                                           PlantCase{"short", 3, 3999, true, 4000, 3999, false},
                                           PlantCase{"notearned", 0, 9000, false, 6400, 9000, false},
                                           PlantCase{"all", 8, 100, true, 0, 100, true}),
                         [](const ::testing::TestParamInfo<PlantCase>& info) { return info.param.name; });

TEST_F(ShopScreen, AClickOnAFilledSlotSellsItBackForItsPriceAndSaves) {
    totalscore[1] = 300;
    setslots({2, 10, 0});
    // Item 10 brings back its full 12000, so 300 points become 12300, and the emptied slot stays
    // empty without the others moving up.
    click(slotx(2), sloty());
    EXPECT_EQ(totalscore[1], 12300);
    EXPECT_EQ(itemslot(1, 2), 0);
    EXPECT_EQ(itemslot(1, 1), 2) << "one click sells one item";
    reread();
    EXPECT_EQ(totalscore[1], 12300);
    EXPECT_EQ(itemslot(1, 2), 0);
    EXPECT_EQ(itemslot(1, 1), 2);
}

struct RefusedCase {
    const char* name;
    // Puts the game into the state that must refuse the click. A plain function pointer is enough
    // because the lambdas below capture nothing.
    void (*block)(Harness& game);
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class Refused : public ShopScreen, public ::testing::WithParamInterface<RefusedCase> {
protected:
    Refused() : ShopScreen(Harness::Options{}) {}
};

// A click the screen may not take changes nothing; the same click afterwards sells.
TEST_P(Refused, ASaleWaitsWhileInputIsClosed) {
    totalscore[1] = 0;
    // The slot holds the dearest item, so a sale that slipped through would show in both the slot
    // and the points.
    setslots({0, 0, 10});
    GetParam().block(game);
    click(slotx(3), sloty());
    EXPECT_EQ(itemslot(1, 3), 10);
    EXPECT_EQ(totalscore[1], 0);
}

// The popup gets 20 frames to open before the click. The fade needs no frames first, as the click
// has to fall while the change to the map is still under way.
INSTANTIATE_TEST_SUITE_P(Shop, Refused,
                         ::testing::Values(RefusedCase{"popup",
                                                       [](Harness& g) {
                                                           openpopup(POPUP_OPTIONS);
                                                           g.frames(20);
                                                       }},
                                           RefusedCase{"paused", [](Harness&) { paused = 1; }},
                                           RefusedCase{"fading", [](Harness&) { goscreen(SCREEN_MAP, 0); }}),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(ShopScreen, TooltipsStayOnTheScreen) {
    game.move(centerx - 400, 260);
    game.frames(25);
    // The tip keeps 250 pixels between its x and the screen's edge. With centerx at 512 the item
    // stands at 112, so the tip is moved to 250.
    EXPECT_EQ(shoptipx, 250) << "an item near the left edge";
    EXPECT_EQ(shoptipy, 391);
    EXPECT_GE(shoptipfade, 20) << "it has faded in";
    int c = centerx + 350;
    game.move(c, 300);
    game.frames(2);
    // The same limit on the right: with centerx 512 and a width of 1024, c is 862, and as 862 +
    // 250 passes the edge the tip goes to 774. On a wider screen it can stay at c.
    EXPECT_EQ(shoptipx, c + 250 > screenw ? screenw - 250 : c);
    EXPECT_EQ(shoptipy, 610);
    // A spot with no item under it; the tip must be gone within two frames instead of fading out
    // slowly.
    game.move(centerx, 700);
    game.frames(2);
    EXPECT_EQ(shoptipfade, 0);
}

TEST_F(ShopScreen, ShowsItemsPlantsSlotsAndTheBalance) {
    totalscore[1] = 7300;
    for (int e = 1; e <= 6; ++e) itemearned(1, e) = 1;
    plantowned(1, 2) = plantowned(1, 5) = 1;
    setslots({1, 0, 9});
    game.move(centerx - 255, 230);
    game.frames(40);
    game.capture("shop");
    EXPECT_EQ(shophint[1], 100) << "the map's shop hint is over";
}

TEST_F(ShopScreen, TheBackButtonSavesAndReturnsToTheMap) {
    totalscore[1] = 4321;
    click(centerx, screenh - 45);
    EXPECT_EQ(fadestate, 2);
    EXPECT_EQ(fadetarget, SCREEN_MAP);
    // The fade to the map has only just begun, so the file must have been written by the click
    // itself and not on arrival.
    reread();
    EXPECT_EQ(totalscore[1], 4321);
}

// Bought in the shop, the item comes along into a level and works there.
class ShopToLevel : public FixtureGame {};

TEST_F(ShopToLevel, BuysAnItemInTheShopAndUsesItInALevel) {
    constexpr int level = 5;
    // The level file has to exist before the game starts and the map leads into it.
    data.writelevel(level, gridlayout(5, 4));
    startat(level);
    totalscore[1] = 2600;
    itemearned(1, 2) = 1;
    goscreen(SCREEN_SHOP, 0);
    ASSERT_TRUE(game->framesuntil([] { return screen == SCREEN_SHOP && fadelevel >= 255; }, 60));
    game->click(buyx(1), buyy(1));
    game->frames(2);
    ASSERT_EQ(itemslot(1, 1), 1);
    EXPECT_EQ(totalscore[1], 600);
    game->click(centerx, screenh - 45);
    ASSERT_TRUE(game->framesuntil([] { return screen == SCREEN_MAP; }, 60));

    selectedlevel = level;
    golevel(level);
    // The playing state alone is not enough; the wait also runs past frame 160 and then until the
    // stable is at rest, so the item click is taken.
    ASSERT_TRUE(game->framesuntil([] { return screen == SCREEN_GAME && gamestate == 2 && gameframe > 160; }, 400));
    ASSERT_TRUE(game->framesuntil([] { return stabletimer[1] == 20; }, 40));
    EXPECT_EQ(itemslot(1, 1), 1) << "the item waits in its slot";
    int before = stablecode[1];
    // In a level the slots are placed from the screen's left edge, not from its centre as in the
    // shop.
    game->click(19 + 48, screenh - 166 + 71);
    ASSERT_TRUE(game->framesuntil([] { return stablecode[1] == CODE_FISHSLAP; }, 40)) << "stable was " << before;
    EXPECT_EQ(itemslot(1, 1), 0) << "used up on arrival";
    game->frames(5);
    // The fish slap lets any free face-up card be taken, whatever its rank.
    int slot = 0;
    // Searches from the highest slot down and stops at the first match. Special cards are passed
    // over, since the point is a rank card taken regardless of its rank.
    for (int s = SLOTS; s >= 1 && slot == 0; --s)
        if (cardkind(1, s) > 0 && cardfree(1, s) == 1 && cardflip(1, s) == 1 && isrank(cardkind(1, s))) slot = s;
    ASSERT_GT(slot, 0);
    game->click(cardx(1, slot) + wideoffx2 + 48, cardy(1, slot) + 71);
    game->frames(2);
    // The chosen card being the one in flight shows that the click took it.
    EXPECT_EQ(flyingcard, slot);
}

}  // namespace
