// The generated interface pictures (ui/, game/, tableau/, effects/): every file the game
// loads is there at the size and cell grid the code cuts, and the pictures the code tests
// by their pixels (cards, probes, the dimming tile, the glows drawn by light) have the
// transparency it relies on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/internal.h"
#include "tests/datacheck.h"

namespace {

// Rows whose paths are built from series ("tableau/a" 1..13 ".png") own their strings.
struct Rows {
    std::vector<std::string> paths;
    std::vector<PictureRow> rows;
    void add(const std::string& path, int w, int h, bool opaque = false, int cw = 0, int ch = 0, int cells = 0) {
        paths.push_back(path);
        rows.push_back({nullptr, w, h, cw, ch, cells, opaque});
    }
    void series(const std::string& prefix, int from, int to, int w, int h, bool opaque = false) {
        for (int i = from; i <= to; ++i) add(prefix + std::to_string(i) + ".png", w, h, opaque);
    }
    void check() {
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].path = paths[i].c_str();
            EXPECT_EQ(checkpicture(rows[i]), "") << paths[i];
        }
    }
};

plat::Pixels load(const std::string& rel) {
    plat::Pixels px;
    EXPECT_TRUE(plat::LoadPixels(datafolder() + "/" + rel, px)) << rel;
    return px;
}

int alpha(const plat::Pixels& px, int x, int y) { return px.rgba[(static_cast<size_t>(y) * px.w + x) * 4 + 3]; }

const char* const cardfiles[] = {
    "card_back1", "card_back2", "card_back3", "card_back4", "bird",       "fruit",           "pig",
    "ninjacard",  "losecard",   "cash",       "cash2",      "fishslap",   "murklingkiller", "murklingblaster",
    "turnallup",  "maxbonus",   "suddenstrike", "joker",    "randomextra", "doublesuns",    "newstable",
};

std::vector<std::string> allcards() {
    std::vector<std::string> out;
    for (char s : std::string("abcd"))
        for (int r = 1; r <= 13; ++r) out.push_back(std::string("tableau/") + s + std::to_string(r) + ".png");
    for (const char* f : cardfiles) out.push_back(std::string("tableau/") + f + ".png");
    for (int k = 2; k <= 9; ++k) out.push_back("tableau/plant" + std::to_string(k) + ".png");
    return out;
}

}  // namespace

TEST(DataUi, InterfacePicturesHaveTheirSizes) {
    Rows r;
    r.add("ui/cursor.png", 38, 50);
    r.add("ui/cursordot.png", 16, 16);
    r.add("ui/logo.png", 600, 200);
    r.add("ui/glow.png", 720, 280);
    r.add("ui/loadfill.png", 260, 20, false, 2, 20, 130);
    r.add("ui/loadbar.png", 300, 100);
    r.add("ui/loadover.png", 20, 30);
    r.add("ui/coll.png", 3, 3, true);
    r.add("ui/coll2.png", 3, 3, true);
    r.add("ui/coll3.png", 3, 3, true);
    r.add("ui/field.png", 210, 60);
    r.add("ui/tableauhelplines.png", 440, 160);
    r.add("ui/tooltip.png", 400, 60);
    r.add("ui/quickhelpsign.png", 420, 110);
    r.add("ui/popupmedium.png", 600, 540);
    r.add("ui/headlinesmall.png", 320, 56);
    r.add("ui/optionstrack.png", 300, 16);
    r.add("ui/cb.png", 24, 24);
    r.add("ui/h.png", 24, 24);
    r.add("ui/button1.png", 280, 64);
    r.add("ui/button2.png", 220, 56);
    r.add("ui/button3.png", 150, 48);
    r.add("ui/button4.png", 150, 48);
    r.add("ui/button5.png", 24, 36);
    r.add("ui/button6.png", 40, 40);
    r.add("ui/button7.png", 40, 40);
    r.add("ui/button8.png", 200, 52);
    r.add("ui/button10.png", 150, 40);
    r.add("ui/button11.png", 130, 40);
    r.add("ui/button12.png", 180, 50);
    r.add("ui/button15.png", 110, 32);
    r.add("ui/black.png", 200, 200);
    r.add("ui/welcomesign.png", 360, 240);
    r.add("ui/rope.png", 16, 520);
    r.add("ui/scores2.png", 430, 300);
    r.add("ui/createplayer.png", 300, 44);
    r.add("ui/playermenu.png", 480, 330);
    r.add("ui/bar.png", 464, 24);
    r.add("ui/tutorialsign.png", 420, 150);
    r.check();
}

TEST(DataUi, GamePicturesHaveTheirSizes) {
    Rows r;
    r.add("game/ball.png", 40, 40);
    r.add("game/balls.png", 48, 48);
    r.add("game/gameui-up.png", 1366, 80);
    r.add("game/gameui-down.png", 1366, 100);
    r.add("game/combobar.png", 310, 60);
    r.add("game/combobar-fill.png", 280, 18, false, 17, 18, 16);
    r.add("game/pointsbar.png", 310, 56);
    r.add("game/head.png", 30, 30);
    r.add("game/cardometer.png", 64, 56);
    r.add("game/flowerbar.png", 490, 120);
    r.add("game/flowerbar2.png", 370, 40);
    r.add("game/extrabar.png", 340, 80);
    r.series("game/plant", 2, 9, 40, 64);
    r.series("game/star", 1, 4, 72, 72);
    r.check();
}

TEST(DataUi, CardPicturesHaveTheirSizes) {
    Rows r;
    for (const std::string& card : allcards()) r.add(card, 96, 142, card == "tableau/a2.png");
    r.add("tableau/glow.png", 100, 146);
    r.add("tableau/murklingkillercursor.png", 64, 64);
    r.add("tableau/murklingblastercursor.png", 64, 64);
    r.add("tableau/extracardglow.png", 130, 176);
    r.add("tableau/pigcannon.png", 100, 80);
    r.series("tableau/pig", 1, 3, 48, 40);
    r.series("tableau/ninja", 1, 4, 120, 140);
    r.check();
}

TEST(DataUi, EffectPicturesHaveTheirSizes) {
    Rows r;
    r.add("effects/question.png", 48, 48);
    r.add("effects/sparkle.png", 64, 64);
    r.add("effects/sparkle-green.png", 64, 64);
    r.add("effects/star.png", 32, 32);
    r.series("effects/glb", 1, 9, 32, 32);
    r.series("effects/glo", 1, 9, 96, 96);
    r.series("effects/star", 1, 9, 32, 32);
    r.series("effects/blood", 1, 3, 72, 72);
    r.series("effects/cardpart", 1, 3, 48, 64);
    r.series("effects/konfetti", 1, 5, 12, 12);
    r.series("effects/fruitpart", 1, 6, 32, 32);
    r.series("effects/feather", 1, 5, 40, 20);
    r.check();
}

// Cards are hit-tested and overlap one another: the whole card but its rounded corners
// must be solid, or clicks fall through and the card below shows through.
TEST(DataUi, CardsAreSolidOutsideTheirCorners) {
    const int corner = 6;
    for (const std::string& card : allcards()) {
        plat::Pixels px = load(card);
        if (px.w != 96 || px.h != 142) continue;  // reported by the size test
        int holes = 0;
        for (int y = 0; y < px.h; ++y)
            for (int x = 0; x < px.w; ++x) {
                bool incorner = (x < corner || x >= px.w - corner) && (y < corner || y >= px.h - corner);
                if (!incorner && alpha(px, x, y) != 255) ++holes;
            }
        EXPECT_EQ(holes, 0) << card;
    }
}

// Drawn 7 x 4 times edge to edge behind every popup whose fade reaches alpha 1: one flat
// see-through tone, or the tiles' seams show and the screen goes black.
TEST(DataUi, DimmingTileIsFlatAndSeeThrough) {
    plat::Pixels px = load("ui/black.png");
    ASSERT_FALSE(px.rgba.empty());
    for (size_t i = 0; i < px.rgba.size(); i += 4) {
        ASSERT_EQ(std::vector<uint8_t>(px.rgba.begin() + i, px.rgba.begin() + i + 4),
                  std::vector<uint8_t>(px.rgba.begin(), px.rgba.begin() + 4))
            << "pixel " << i / 4;
    }
    EXPECT_GE(px.rgba[3], 115);
    EXPECT_LE(px.rgba[3], 165);
    EXPECT_LT(px.rgba[0] + px.rgba[1] + px.rgba[2], 60);
}

// Light-blended glows add their whole picture to the screen: an edge that is not fully
// transparent shows as a box around them.
TEST(DataUi, GlowsFadeOutBeforeTheirEdges) {
    std::vector<std::string> glows = {"ui/glow.png", "tableau/extracardglow.png", "effects/sparkle.png",
                                      "effects/sparkle-green.png"};
    for (int n = 1; n <= 9; ++n) {
        glows.push_back("effects/glb" + std::to_string(n) + ".png");
        glows.push_back("effects/glo" + std::to_string(n) + ".png");
    }
    for (const std::string& g : glows) {
        plat::Pixels px = load(g);
        int worst = 0;
        for (int x = 0; x < px.w; ++x) worst = std::max({worst, alpha(px, x, 0), alpha(px, x, px.h - 1)});
        for (int y = 0; y < px.h; ++y) worst = std::max({worst, alpha(px, 0, y), alpha(px, px.w - 1, y)});
        EXPECT_LE(worst, 4) << g;
    }
}

// The card highlight is drawn over the card: its middle must let the card show.
TEST(DataUi, CardHighlightIsARingAroundTheCard) {
    plat::Pixels px = load("tableau/glow.png");
    ASSERT_EQ(px.w, 100);
    EXPECT_EQ(alpha(px, 50, 73), 0);
    EXPECT_EQ(alpha(px, 20, 40), 0);
    // The ring lies on the card's edge, 2 px in from the picture's.
    EXPECT_GT(alpha(px, 2, 73), 128);
    EXPECT_GT(alpha(px, 97, 73), 128);
    EXPECT_GT(alpha(px, 50, 2), 128);
}

// The sliders and the tutorial pointer rely on it: button6 points left at 0 degrees,
// button7 right. An arrowhead is wide at its back, narrow at its tip.
TEST(DataUi, SliderArrowsPointTheirWay) {
    auto lightcolumn = [](const plat::Pixels& px, int x) {
        int n = 0;
        for (int y = 0; y < px.h; ++y) {
            const uint8_t* p = &px.rgba[(static_cast<size_t>(y) * px.w + x) * 4];
            if (p[3] == 255 && p[0] > 225 && p[1] > 205 && p[2] > 150) ++n;
        }
        return n;
    };
    plat::Pixels left = load("ui/button6.png"), right = load("ui/button7.png");
    ASSERT_EQ(left.w, 40);
    ASSERT_EQ(right.w, 40);
    EXPECT_GT(lightcolumn(left, 23), lightcolumn(left, 13) + 6);
    EXPECT_GT(lightcolumn(right, 16), lightcolumn(right, 26) + 6);
}

// The popups draw their text and previews over the frame's body, which must hide the
// screen beneath.
TEST(DataUi, PopupBodyIsOpaque) {
    plat::Pixels px = load("ui/popupmedium.png");
    ASSERT_EQ(px.w, 600);
    int holes = 0;
    for (int y = 24; y < 516; ++y)
        for (int x = 24; x < 576; ++x)
            if (alpha(px, x, y) != 255) ++holes;
    EXPECT_EQ(holes, 0);
}

// The bar plants are their own hit shapes: each needs a solid body to click, and clear
// air at its top corners where the neighbours stand.
TEST(DataUi, BarPlantsHaveASolidBodyAndClearSides) {
    for (int k = 2; k <= 9; ++k) {
        std::string path = "game/plant" + std::to_string(k) + ".png";
        plat::Pixels px = load(path);
        if (px.w != 40 || px.h != 64) continue;
        int solid = 0;
        for (int y = 0; y < px.h; ++y)
            for (int x = 0; x < px.w; ++x) solid += alpha(px, x, y) >= 128;
        EXPECT_GT(solid, 150) << path;
        for (int y = 0; y < 4; ++y)
            for (int x : {0, 1, 38, 39}) EXPECT_LT(alpha(px, x, y), 128) << path << " at " << x << "," << y;
    }
}

namespace {

// The strongest alpha in a box of the picture (x0..x1, y0..y1 inclusive).
int maxalpha(const plat::Pixels& px, int x0, int y0, int x1, int y1) {
    int worst = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) worst = std::max(worst, alpha(px, x, y));
    return worst;
}

// Medal pixels: the felt and the frame are dark, gold, silver and bronze all have a strong red.
int medalpixels(const plat::Pixels& px, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += px.rgba[(static_cast<size_t>(y) * px.w + x) * 4] > 150;
    return n;
}

}  // namespace

// Help page 1 draws the arrows centred 80 px below its text rows, whose glyphs reach the
// picture's row 49; the arrows start on the 3 and the 5 and end on the stable 4, and leave
// the 9 between them uncovered.
TEST(DataUi, HelpArrowsRunBelowTheTextToTheStableCard) {
    plat::Pixels px = load("ui/tableauhelplines.png");
    ASSERT_EQ(px.w, 440);
    ASSERT_EQ(px.h, 160);
    EXPECT_LE(maxalpha(px, 0, 0, 439, 51), 8) << "over the text rows";
    EXPECT_LE(maxalpha(px, 72, 72, 126, 159), 8) << "over the 9";
    struct Spot {
        const char* what;
        int x0, y0, x1, y1;
    };
    const Spot ends[] = {{"from the 3", 10, 95, 28, 115}, {"from the 5", 170, 95, 188, 115},
                         {"onto the 4, left", 392, 80, 420, 110}, {"onto the 4, right", 420, 80, 439, 110}};
    for (const Spot& s : ends) EXPECT_EQ(maxalpha(px, s.x0, s.y0, s.x1, s.y1), 255) << s.what;
}

// The highscore popup centres the rank digits 22 px into the table and starts the names at
// 62, on rows 35 px apart whose glyphs span rows 22..30: the medals of ranks 1..3 belong in
// the gap, not under the digit.
TEST(DataUi, ScoreMedalsSitBesideTheRankDigits) {
    plat::Pixels px = load("ui/scores2.png");
    ASSERT_EQ(px.w, 430);
    ASSERT_EQ(px.h, 300);
    for (int row = 0; row < 8; ++row) {
        int y = 22 + 35 * row;
        EXPECT_EQ(medalpixels(px, 14, y - 2, 30, y + 10), 0) << "under rank " << row + 1;
        EXPECT_EQ(medalpixels(px, 58, y - 2, 80, y + 10), 0) << "under name " << row + 1;
        EXPECT_EQ(medalpixels(px, 34, y, 54, y + 8) > 50, row < 3) << "beside rank " << row + 1;
    }
}
