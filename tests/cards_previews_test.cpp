// The level previews: the layouts read at start, the cards they show open, a file that
// cannot be used, and the small picture drawn for the map's level panel.
#include <gtest/gtest.h>

#include "cards/cardstate.h"
#include "cards/previews.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "shell/images.h"
#include "shell/startup.h"
#include "tests/harness.h"
#include "tests/levelfixture.h"

namespace {

constexpr int known = 7;
constexpr float s = 0.34f;

// Five columns of four; the top row holds one card of each kind the preview tells apart.
std::vector<FixtureCard> knownlayout() {
    std::vector<FixtureCard> cards = gridlayout(5, 4);
    cards[15].kind = KIND_REVEAL, cards[15].param = 2;  // slot 16
    cards[16].kind = KIND_CASH, cards[16].param = 3;    // slot 17: double suns, shown as cash
    cards[17].kind = KIND_PLANT, cards[17].param = 3;   // slot 18
    cards[18].group = 1, cards[18].turns = 0;           // slot 19: locked, free but face down
    cards[19].kind = KIND_FISHSLAP;                     // slot 20
    cards[0].kind = 9;                                  // slot 1: a rank card, covered
    return cards;
}

bool lit(int x, int y) { return (ReadCanvasPixel(x, y) & 0xffffff00u) != 0; }

// A point of a slot's card in a preview drawn at (x, y) that no other card covers: the
// middle of a top card, the strip a covered card shows above the next.
int cx(int slot, int x) { return TruncateToInt(previewx(known, slot) * s + x) + 16; }
int cy(int slot, int y) { return TruncateToInt(previewy(known, slot) * s + y) + (slot > 15 ? 24 : 2); }

class Previews : public FixtureGame {
protected:
    Previews() { drawn = true; }  // its tests look at the screen
    void SetUp() override {
        data.writelevel(known, knownlayout());
        data.writebytes(8, std::string(100, '\1'));  // cut short
        std::vector<FixtureCard> bad = gridlayout(5, 4);
        bad[3].group = 9, bad[3].turns = 0;  // a lock group with no picture
        data.writelevel(9, bad);
        startat(known);  // the previews are read at start
        game->frames(2);
    }
    // The preview drawn alone on a black canvas.
    void drawalone(int x, int y, int level, int onscreen) {
        screen = onscreen;
        Cls();
        setdrawstate(0, 1, 1, BLEND_ALPHA, 1);
        SetColor(255, 255, 255);
        drawlevelpreview(x, y, level);
    }
};

TEST_F(Previews, ReadEachLayoutAndMarkTheCardsThatLieOpen) {
    EXPECT_EQ(previewkind(known, 1), 9);
    EXPECT_EQ(previewx(known, 2), 2 * (40 + 64));
    EXPECT_EQ(previewy(known, 6), 2 * (48 + 8));
    EXPECT_EQ(previewcolumn(known, 20), 5);
    EXPECT_EQ(previewdepth(known, 20), 4);
    EXPECT_EQ(previewkind(known, 21), 0) << "nothing beyond the layout";
    struct Open {
        int slot, flip;
    };
    const Open open[] = {{1, 0}, {6, 0}, {15, 0}, {16, 0}, {17, 10}, {18, 10}, {19, 0}, {20, 10}};
    for (const Open& o : open) EXPECT_EQ(previewflip(known, o.slot), o.flip) << "slot " << o.slot;
}

TEST_F(Previews, AFileThatCannotBeUsedLeavesItsLevelEmpty) {
    for (int level : {1, 8, 9, 103}) {
        bool empty = true;
        for (int slot = 0; slot <= SLOTS; ++slot) empty = empty && previewkind(level, slot) == 0;
        EXPECT_TRUE(empty) << "level " << level;
    }
    EXPECT_GT(previewkind(known, 20), 0) << "the start went on past them";
}

TEST_F(Previews, DrawsTheLayoutAtAThirdOfItsSizeOnTheMap) {
    const int x = 300, y = 200;
    drawalone(x, y, known, 13);
    for (int slot : {1, 6, 16, 17, 18, 19, 20})
        EXPECT_TRUE(lit(cx(slot, x), cy(slot, y))) << "slot " << slot << " is drawn";
    EXPECT_FALSE(lit(x + 5, y + 5)) << "nothing left of the first column";
    EXPECT_FALSE(lit(TruncateToInt(x + 900 * s), cy(1, y))) << "nothing right of the last column";
    int x0 = TruncateToInt(512 * s + x), y0 = TruncateToInt(580 * s + y);
    EXPECT_TRUE(lit(TruncateToInt(x0 - 132 * s) + 10, y0 + 20)) << "the stock";
    EXPECT_TRUE(lit(TruncateToInt(x0 + 18 * s) + 20, y0 + 20)) << "the stable";
    EXPECT_FALSE(lit(x0 + 60, y0 + 60)) << "a card is about a third of its size";
    game->capture("preview-map");
}

// Each kind shows its own picture: the frames differ where the cards lie.
TEST_F(Previews, OpenCardsShowTheirKindAndClosedOnesTheirBack) {
    const int x = 300, y = 200;
    drawalone(x, y, known, 13);
    auto colour = [&](int slot) { return ReadCanvasPixel(cx(slot, x), cy(slot, y)); };
    const int tops[] = {16, 17, 18, 19, 20};
    for (int a : tops)
        for (int b : tops)
            if (a < b) {
                EXPECT_NE(colour(a), colour(b)) << "slots " << a << " and " << b << " look alike";
            }
    EXPECT_EQ(colour(7), colour(8)) << "covered cards both show the back";
}

TEST_F(Previews, AnEmptyLevelShowsOnlyTheStockAndStable) {
    const int x = 300, y = 200;
    drawalone(x, y, 8, 13);
    EXPECT_FALSE(lit(cx(20, x), cy(20, y)));
    int x0 = TruncateToInt(512 * s + x), y0 = TruncateToInt(580 * s + y);
    EXPECT_TRUE(lit(TruncateToInt(x0 + 18 * s) + 20, y0 + 20));
}

TEST_F(Previews, OnlyTheMapAndTheCardGameDrawThem) {
    for (int onscreen : {SCREEN_MENU, SCREEN_STORY, SCREEN_SHOP}) {
        drawalone(300, 200, known, onscreen);
        EXPECT_FALSE(lit(cx(20, 300), cy(20, 200))) << "screen " << onscreen;
        float sx = 0, sy = 0;
        GetScale(sx, sy);
        EXPECT_EQ(sx, 1.0f) << "the scale is put back";
    }
    for (int level : {0, -3, 104, 500}) drawalone(300, 200, level, 13);  // nothing to draw, no fault
}

TEST(ShippedPreviews, EveryLevelThatShipsHasItsLayout) {
    Harness game(Harness::drawn());
    game.frames(2);
    for (int level = 1; level <= PREVIEWLEVELS; ++level) {
        int cards = 0, open = 0;
        for (int slot = 1; slot <= SLOTS; ++slot) {
            cards += previewkind(level, slot) > 0;
            open += previewflip(level, slot) == 10;
        }
        EXPECT_GE(cards, 20) << "level " << level;
        EXPECT_GT(open, 0) << "level " << level;
    }
    screen = SCREEN_MAP;
    Cls();
    setdrawstate(0, 1, 1, BLEND_ALPHA, 1);
    SetColor(255, 255, 255);
    drawlevelpreview(40, 40, 3);
    drawlevelpreview(420, 40, 27);
    drawlevelpreview(40, 340, 60);
    drawlevelpreview(420, 340, 103);
    game.capture("preview-shipped");
}

}  // namespace
