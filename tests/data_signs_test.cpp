// The word pictures and point numerals of texts/: each file there at the size the code
// centres and scales it by; the numerals leave the coin under them showing, and the buy
// button fills the box its clicks are tested against.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <algorithm>

#include "cards/ingame.h"
#include "popups/popupframes.h"
#include "shell/fade.h"
#include "shell/images.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/harness.h"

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

// The result ribbons also label the help's legend at a fifth of their size, the won one just
// left of a text line 35 pixels right of its centre: the banner keeps within the middle 272
// pixels, and its word stands at least 45 pixels tall (9 on that page).
TEST(DataSigns, ResultRibbonsReadAtAFifthOfTheirSize) {
    for (const char* sign : {"texts/solvedsign.png", "texts/strikesign.png", "texts/failsign.png"}) {
        plat::Pixels px = datapixels(sign);
        int left = px.w, right = -1, top = px.h, bottom = -1;
        for (int y = 0; y < px.h; ++y)
            for (int x = 0; x < px.w; ++x) {
                if (alpha(px, x, y) >= 128) left = std::min(left, x), right = std::max(right, x);
                // The word is the paper-light ink on the cloth.
                const std::uint8_t* p = pixelrgba(px, x, y);
                if (p[3] == 255 && p[0] > 220 && p[1] > 200 && p[2] > 150) top = std::min(top, y), bottom = std::max(bottom, y);
            }
        EXPECT_GE(left, 74) << sign;
        EXPECT_LE(right, 346) << sign;
        EXPECT_GE(bottom - top, 45) << sign << ": the word's height";
    }
}

// Help page 1 with the ribbons loaded, as the in-game help shows it.
TEST(DataSigns, HelpLegendCapture) {
    Harness game(Harness::drawn());
    game.frames(2);
    curplayer = 1;
    goscreen(SCREEN_MAP, 0);
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_MAP; }, 400));
    solvedsignimg = loadimagechecked("data\\texts\\solvedsign.png");
    strikesignimg = loadimagechecked("data\\texts\\strikesign.png");
    failsignimg = loadimagechecked("data\\texts\\failsign.png");
    helppage = 1;
    openpopup(POPUP_HELP);
    game.move(10, 10);
    game.frames(20);
    game.capture("help1-legend");
    EXPECT_EQ(popupid, POPUP_HELP);
}
