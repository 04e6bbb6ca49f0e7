// The generated backdrops and the pictures around them: bg/, map/, shop/, the map roll of
// story/ and branding/. Each file is there at the size the code places it by, and the
// pictures the code relies on in a particular way (hit shapes, the road under the arrow,
// the clear sky behind the window lights, the splash pages the configuration names) are
// shaped that way.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/internal.h"
#include "tests/datacheck.h"
#include "screens/maprollpath.h"
#include "shell/titlescene.h"

namespace {

// Width of the run of hit-test opaque pixels (alpha >= 128) along row y.
int opaquewidth(const plat::Pixels& px, int y) {
    int n = 0;
    for (int x = 0; x < px.w; ++x) n += pixelalpha(px, x, y) >= 128;
    return n;
}

// ---------------------------------------------------------------------------

TEST(DataBackdrops, BgFolder) {
    std::vector<PictureCase> jpegs = joinpictures({pictureseries("bg/bg", 1, 9, ".jpg", 1366, 768),
                                   {{"bg/titlebg/skya.jpg", 1000, 768}, {"bg/titlebg/skyb.jpg", 1000, 768}}});
    for (PictureCase& r : jpegs) r.opaque = true;
    checkpictures(jpegs);
    checkpictures(joinpictures({{{"bg/titlebg/e2a.png", 1000, 768},
                    {"bg/titlebg/e2b.png", 1100, 768},
                    {"bg/titlebg/e3a.png", 1000, 768},
                    {"bg/titlebg/e3b.png", 1000, 768},
                    {"bg/titlebg/e3c.png", 1000, 768}},
                   pictureseries("bg/titlebg/l", 1, 20, ".png", 16, 20),
                   pictureseries("bg/titlebg/c", 1, 4, ".png", 360, 140)}));
    // Keyed or not, a JPEG must look the same: no pure black in it.
    for (const PictureCase& r : jpegs) EXPECT_FALSE(hasblackpixel(datapixels(r.path))) << r.path;
    // The window lights are drawn over the near layer: it must leave their rows clear.
    for (const char* layer : {"bg/titlebg/e3a.png", "bg/titlebg/e3b.png", "bg/titlebg/e3c.png"}) {
        plat::Pixels px = datapixels(layer);
        for (int y = 0; y < 380 && y < px.h; y += 4)
            for (int x = 0; x < px.w; x += 4) ASSERT_EQ(pixelalpha(px, x, y), 0) << layer << " at " << x << "," << y;
    }
    // Each light's pane shows behind it in the middle layer: the building is there.
    plat::Pixels e2b = datapixels("bg/titlebg/e2b.png");
    namespace sc = scenes::title;
    for (sc::Spot l : sc::lights)
        EXPECT_EQ(pixelalpha(e2b, l.x + sc::lightw / 2, l.y + sc::lighth / 2), 255) << l.x << "," << l.y;
    // Clouds float free: no edge of their picture is cut through.
    for (int n = 1; n <= 4; ++n) {
        plat::Pixels c = datapixels("bg/titlebg/c" + std::to_string(n) + ".png");
        for (int x = 0; x < c.w; ++x) EXPECT_LT(pixelalpha(c, x, 0) + pixelalpha(c, x, c.h - 1), 8) << "c" << n;
        for (int y = 0; y < c.h; ++y) EXPECT_LT(pixelalpha(c, 0, y) + pixelalpha(c, c.w - 1, y), 8) << "c" << n;
    }
}

TEST(DataBackdrops, MapFolder) {
    checkpictures(joinpictures({{{"map/arrowleft.png", 48, 48},
                    {"map/arrowright.png", 48, 48},
                    {"map/mapstory.png", 44, 44},
                    {"map/map-ui-down.png", 1366, 100},
                    {"map/map-ui-up.png", 1366, 90},
                    {"map/stage.png", 220, 140},
                    {"map/selector.png", 20, 20},
                    {"map/selector-full.png", 20, 20},
                    {"map/mapsign.png", 210, 40},
                    {"map/hook.png", 60, 80}},
                   pictureseries("map/mapstar2", 0, 4, ".png", 32, 32),
                   pictureseries("map/map-pic", 1, 9, ".png", 200, 120)}));
    // Every marker is hit-tested with mapstar21: a solid disc narrower than the 40 px
    // between markers, so neighbours never both take the pointer.
    plat::Pixels marker = datapixels("map/mapstar21.png");
    EXPECT_EQ(pixelalpha(marker, 16, 16), 255);
    for (int y = 0; y < marker.h; ++y) EXPECT_LE(opaquewidth(marker, y), 34) << "row " << y;
    EXPECT_GE(opaquewidth(marker, 16), 20);
    // The part dots are hit-tested with selector.png.
    EXPECT_EQ(pixelalpha(datapixels("map/selector.png"), 10, 10), 255);
    // Each arrow points its way: its tip lies further from the head's broad base than
    // the tail end of its shaft does.
    auto pointsleft = [](const plat::Pixels& px) {
        int lo = px.w, hi = -1, tallest = 0, tallx = 0;
        for (int x = 0; x < px.w; ++x) {
            int n = 0;
            for (int y = 0; y < px.h; ++y) {
                const std::uint8_t* p = pixelrgba(px, x, y);
                n += p[3] > 200 && p[0] > 200 && p[1] > 180;
            }
            if (n > 0) lo = std::min(lo, x), hi = std::max(hi, x);
            if (n > tallest) tallest = n, tallx = x;
        }
        return tallx - lo > hi - tallx;
    };
    EXPECT_TRUE(pointsleft(datapixels("map/arrowleft.png")));
    EXPECT_FALSE(pointsleft(datapixels("map/arrowright.png")));
    // The bars are uniform bands: whatever the narrower screens cut off at the sides,
    // the middle looks the same, so their two ends match.
    for (const char* bar : {"map/map-ui-down.png", "map/map-ui-up.png"}) {
        plat::Pixels px = datapixels(bar);
        for (int y = 0; y < px.h; ++y) EXPECT_NEAR(pixelalpha(px, 171, y), pixelalpha(px, px.w - 172, y), 24) << bar << " row " << y;
    }
}

TEST(DataBackdrops, ShopFolder) {
    checkpictures({{"shop/shopbg.jpg", 1366, 768, true},
              {"shop/field.png", 136, 210},
              {"shop/panel.png", 140, 40},
              {"shop/headlinefield.png", 300, 50}});
    EXPECT_FALSE(hasblackpixel(datapixels("shop/shopbg.jpg")));
}

TEST(DataBackdrops, StoryMapRollTitlePanelAndLeaves) {
    checkpictures(joinpictures({{{"story/maproll.png", 192, 768},
                    {"story/mapleft.png", 96, 768},
                    {"story/mapright.png", 96, 768},
                    {"story/mapmiddle.png", 900, 768},
                    {"story/paper.png", 440, 500},
                    {"story/arrow.png", 40, 48},
                    {"story/murklings.png", 90, 50},
                    {"story/maprollsmall.png", 56, 132},
                    {"story/maprollsmall2.png", 56, 132},
                    {"story/storytextfield.png", 540, 130}},
                   pictureseries("story/intro/leaf", 1, 3, ".png", 32, 24)}));
    // The roll ends meet the sheet at their handles: the left end's right edge and the
    // right end's left edge are solid tube at mid height.
    EXPECT_EQ(pixelalpha(datapixels("story/mapleft.png"), maproll::endw - 1, maproll::sheeth / 2), 255);
    EXPECT_EQ(pixelalpha(datapixels("story/mapright.png"), 0, maproll::sheeth / 2), 255);
    // The arrow's tip is the picture's centre, where the game puts the path point.
    plat::Pixels arrow = datapixels("story/arrow.png");
    EXPECT_GE(pixelalpha(arrow, 20, 21), 128);
    EXPECT_EQ(pixelalpha(arrow, 20, 30), 0);
    EXPECT_EQ(pixelalpha(arrow, 20, 40), 0);
    // The closed roll is a hit shape a pointer finds: a solid body of at least 36 x 100,
    // and under the pointer it plainly lights up.
    plat::Pixels roll = datapixels("story/maprollsmall.png"), lit = datapixels("story/maprollsmall2.png");
    for (const plat::Pixels* px : {&roll, &lit})
        for (int y = 16; y <= 116; y += 4)
            for (int x = 10; x <= 46; x += 4) EXPECT_EQ(pixelalpha(*px, x, y), 255) << "roll at " << x << ", " << y;
    double gain = 0;
    for (int y = 16; y <= 116; y += 4)
        for (int x = 10; x <= 46; x += 4) {
            const std::uint8_t *a = pixelrgba(roll, x, y), *b = pixelrgba(lit, x, y);
            gain += (b[0] + b[1] + b[2]) - (a[0] + a[1] + a[2]);
        }
    EXPECT_GT(gain / (26 * 10 * 3), 40.0) << "the lit roll's body is brighter by that much per channel";
    int halo = 0;
    for (int y = 0; y < lit.h; ++y) halo += opaquewidth(lit, y) > opaquewidth(roll, y) ? 1 : 0;
    EXPECT_GT(halo, 100) << "rows where the lit roll's halo reaches past its body";
    // The road on the sheet runs through every point the arrow and the horde walk to.
    plat::Pixels sheet = datapixels("story/mapmiddle.png");
    for (int k = 0; k < maproll::pathpoints; ++k) {
        const std::uint8_t* p = pixelrgba(sheet, maproll::path[k].x, maproll::path[k].y);
        EXPECT_NEAR(p[0], 0xf1, 24) << "point " << k;
        EXPECT_NEAR(p[1], 0xdc, 24) << "point " << k;
        EXPECT_NEAR(p[2], 0xa8, 30) << "point " << k;
    }
    // Each stage mark stays within the sheet from its corner and shows something.
    for (int s = 1; s <= 27; ++s) {
        plat::Pixels m = datapixels("story/mark" + std::to_string(s) + ".png");
        EXPECT_LE(m.w, 120) << s;
        EXPECT_LE(m.h, 120) << s;
        EXPECT_LE(maproll::marks[s].x + m.w, 900) << s;
        EXPECT_LE(maproll::marks[s].y + m.h, 768) << s;
        int solid = 0;
        for (int y = 0; y < m.h; ++y) solid += opaquewidth(m, y);
        EXPECT_GT(solid, 200) << s;
    }
}

TEST(DataBackdrops, MapRollPathKeepsItsGivenRows) {
    struct Fixed {
        int k, x, y;
    };
    static constexpr Fixed fixed[] = {{0, 35, 630},  {1, 75, 655},   {2, 110, 650}, {10, 20, 597}, {50, 615, 435},
                                      {56, 405, 405}, {100, 712, 44}, {103, 703, 12}, {104, 703, 12}};
    for (const Fixed& f : fixed) {
        EXPECT_EQ(maproll::path[f.k].x, f.x) << f.k;
        EXPECT_EQ(maproll::path[f.k].y, f.y) << f.k;
    }
    for (int k = 0; k < maproll::pathpoints; ++k) {
        EXPECT_GE(maproll::path[k].x, 20) << k;
        EXPECT_LE(maproll::path[k].x, 850) << k;
        EXPECT_GE(maproll::path[k].y, 12) << k;
        EXPECT_LE(maproll::path[k].y, 655) << k;
        if (k > 0) {
            float d = std::hypot(static_cast<float>(maproll::path[k].x - maproll::path[k - 1].x),
                                 static_cast<float>(maproll::path[k].y - maproll::path[k - 1].y));
            EXPECT_LE(d, 71.0f) << k;
        }
    }
    for (int k = maproll::pathpoints; k < maproll::pathslots; ++k) {
        EXPECT_EQ(maproll::path[k].x, 0);
        EXPECT_EQ(maproll::path[k].y, 0);
    }
}

// The splash configuration as the splash screen reads it: key in columns 1-4, value from
// column 6, pages split by ";---".
TEST(DataBackdrops, BrandingPagesMatchTheirConfiguration) {
    std::ifstream in(datafolder() + "/branding/splashconfig.txt");
    ASSERT_TRUE(in.good());
    struct Page {
        std::string file;
        int time = 0;
    };
    std::vector<Page> pages(1);
    std::string line, last;
    int lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        ASSERT_EQ(line.find('\r'), std::string::npos) << "line " << lines;
        std::string key = line.substr(0, 4), value = line.size() > 5 ? line.substr(5) : "";
        if (key == ";---") pages.emplace_back();
        if (key == "file") pages.back().file = value;
        if (key == "time") pages.back().time = std::atoi(value.c_str());
        last = key;
    }
    EXPECT_LE(lines, 29);
    EXPECT_LE(pages.size(), 6u);
    EXPECT_NE(last, ";---") << "a trailing separator makes an empty page that never ends";
    for (const Page& p : pages) {
        ASSERT_NE(p.file, "none");
        EXPECT_GE(p.time, 1) << p.file;
        PictureRow row{nullptr, 1366, 768};
        std::string rel = "branding/" + p.file;
        row.path = rel.c_str();
        EXPECT_EQ(checkpicture(row), "") << rel;
    }
}

}  // namespace
