// The word pictures and point numerals of texts/: each file there at the size the code
// centres and scales it by; the numerals leave the coin under them showing, and the buy
// button fills the box its clicks are tested against.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/internal.h"
#include "tests/datacheck.h"

namespace {

struct Row {
    std::string path;
    int width, height;
};

const int pointvalues[] = {1, 2, 3, 5, 10, 20, 25, 30, 50};

std::string numeralpath(int v) { return "texts/n" + std::to_string(v) + ".png"; }

int alpha(const plat::Pixels& px, int x, int y) { return px.rgba[(static_cast<size_t>(y) * px.w + x) * 4 + 3]; }

}  // namespace

TEST(DataSigns, WordPicturesAndNumeralsHaveTheirSizes) {
    std::vector<Row> rows = {
        {"texts/button9.png", 48, 32},          {"texts/solvedsign.png", 420, 110},
        {"texts/strikesign.png", 420, 110},     {"texts/failsign.png", 420, 110},
        {"texts/invalid-sign.png", 160, 50},    {"texts/cleared-sign.png", 220, 60},
        {"texts/longdrive-sign.png", 500, 140}, {"texts/play.png", 360, 120},
        {"texts/play-sign.png", 300, 100},      {"texts/enddrive.png", 80, 60},
        {"texts/censored.png", 260, 90},
    };
    for (int v : pointvalues) rows.push_back({numeralpath(v), 40, 40});
    for (const Row& r : rows) EXPECT_EQ(checkpicture({r.path.c_str(), r.width, r.height}), "") << r.path;

    // A numeral lies over the coin at the same size: its corners and rim must stay clear,
    // and its middle must hold the figure.
    for (int v : pointvalues) {
        plat::Pixels px;
        ASSERT_TRUE(plat::LoadPixels(datafolder() + "/" + numeralpath(v), px)) << v;
        for (int k : {0, 39}) {
            EXPECT_EQ(alpha(px, k, 0), 0) << v;
            EXPECT_EQ(alpha(px, k, 39), 0) << v;
            EXPECT_EQ(alpha(px, 20, k), 0) << v;
            EXPECT_EQ(alpha(px, k, 20), 0) << v;
        }
        int inked = 0;
        for (int y = 12; y < 28; ++y)
            for (int x = 10; x < 30; ++x) inked += alpha(px, x, y) > 200;
        EXPECT_GT(inked, 40) << v;
    }

    // The buy button is clicked anywhere in its box, so its face reaches every edge.
    plat::Pixels buy;
    ASSERT_TRUE(plat::LoadPixels(datafolder() + "/texts/button9.png", buy));
    for (int x = 0; x < buy.w; ++x) EXPECT_EQ(alpha(buy, x, buy.h / 2), 255) << "x " << x;
    for (int y = 0; y < buy.h; ++y) EXPECT_EQ(alpha(buy, buy.w / 2, y), 255) << "y " << y;
}
