// The generated scene pictures of story chapters 1 to 4: every file at the size the scenes
// place it by, and the pictures that must line up with each other (a hiding place painted
// into the room and its picture, a door over what it hides, a tool in a car's boot) or
// that the scenes hit-test are shaped that way.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/internal.h"
#include "screens/scenes/chapter1.h"
#include "screens/scenes/chapter2.h"
#include "screens/scenes/chapter3.h"
#include "screens/scenes/chapter4.h"
#include "tests/datacheck.h"

namespace {

// A picture placed in the scene with its top-left corner at (x, y).
struct Placed {
    plat::Pixels px;
    int x, y;
    int at(int sx, int sy) const { return pixelalpha(px, sx - x, sy - y); }
};

Placed centred(const std::string& rel, int x, int y) {
    plat::Pixels px = datapixels(rel);
    return {px, x - px.w / 2, y - px.h / 2};
}

// Share of the box's pixels that are hit-test opaque (alpha >= 128).
float filled(const Placed& p, int x0, int y0, int x1, int y1) {
    int n = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) n += p.at(x, y) >= 128;
    return all ? static_cast<float>(n) / all : 0.0f;
}

// Every hit-test opaque pixel of `under` lies under a hit-test opaque pixel of `over`.
bool covers(const Placed& over, const Placed& under) {
    for (int y = 0; y < under.px.h; ++y)
        for (int x = 0; x < under.px.w; ++x)
            if (pixelalpha(under.px, x, y) >= 128 && over.at(under.x + x, under.y + y) < 128) return false;
    return true;
}

// ---------------------------------------------------------------------------

TEST(DataStoryA, EveryFileHasItsSize) {
    std::vector<PictureCase> jpegs = {{"story/1-home/bg.jpg", 1366, 768}, {"story/2/bga.jpg", 1366, 768}, {"story/2/bgb.jpg", 1366, 768},
                              {"story/3/bga.jpg", 1366, 768},     {"story/3/bgb.jpg", 1366, 768}, {"story/4/bga.jpg", 1366, 768},
                              {"story/4/bgb.jpg", 1366, 768}};
    for (PictureCase& r : jpegs) r.opaque = true;
    checkpictures(jpegs);
    for (const PictureCase& r : jpegs) EXPECT_FALSE(hasblackpixel(datapixels(r.path))) << r.path;
    checkpictures(joinpictures({{{"story/1-home/v1-2.png", 300, 90},
                    {"story/1-home/pillow1.png", 120, 80},
                    {"story/1-home/pillow1-2.png", 120, 80},
                    {"story/1-home/pillow2.png", 120, 80},
                    {"story/1-home/pillow2-2.png", 120, 80},
                    {"story/1-home/clock.png", 80, 120},
                    {"story/1-home/clock-2.png", 80, 120}},
                   pictureseries("story/1-home/v", 2, 7, ".png", 300, 150)}));
    checkpictures(joinpictures({{{"story/1/sky1.png", 1366, 768, true},
                    {"story/1/sky2.png", 1620, 768, true},
                    {"story/1/bga.png", 1366, 768},
                    {"story/1/bgb.png", 1366, 768},
                    {"story/1/ch1.png", 250, 272},
                    {"story/1/news.png", 800, 560},
                    {"story/1/balloon.png", 120, 160}},
                   pictureseries("story/1/cloud", 1, 5, ".png", 250, 100),
                   pictureseries("story/1/ch2", 1, 3, ".png", 250, 362)}));
    checkpictures(joinpictures({{{"story/2/iron.png", 98, 72},
                    {"story/2/iron-glow.png", 98, 72},
                    {"story/2/plank1.png", 226, 48},
                    {"story/2/plank1-glow.png", 226, 48},
                    {"story/2/plank2.png", 202, 100},
                    {"story/2/plank2-glow.png", 202, 100},
                    {"story/2/mower.png", 200, 240},
                    {"story/2/mower-glow.png", 200, 240},
                    {"story/2/door1-glow.png", 78, 194},
                    {"story/2/plank.png", 112, 394},
                    {"story/2/plank-glow.png", 122, 404},
                    {"story/2/crow1-glow.png", 126, 100},
                    {"story/2/murkling2.png", 40, 40},
                    {"story/2/murkling2-glow.png", 40, 40},
                    {"story/2/murkling1.png", 160, 150}},
                   pictureseries("story/2/door", 1, 3, ".png", 68, 184),
                   pictureseries("story/2/crow", 1, 3, ".png", 126, 100)}));
    checkpictures(joinpictures({{{"story/3/tree1.png", 420, 740},
                    {"story/3/tree1-glow.png", 430, 750},
                    {"story/3/tree4.png", 420, 740},
                    {"story/3/treesh.png", 950, 120},
                    {"story/3/pliers.png", 90, 40},
                    {"story/3/pliers-glow.png", 90, 40},
                    {"story/3/canister.png", 80, 90},
                    {"story/3/canister-glow.png", 80, 90},
                    {"story/3/saw1.png", 150, 70},
                    {"story/3/saw2.png", 150, 70},
                    {"story/3/saw1-glow.png", 150, 70},
                    {"story/3/plane.png", 600, 110},
                    {"story/3/plane-glow.png", 600, 110},
                    {"story/3/cardoor1-glow.png", 200, 150},
                    {"story/3/murkling.png", 316, 140},
                    {"story/3/murkling-glow.png", 316, 140},
                    {"story/3/murklingsh.png", 320, 60},
                    {"story/3/murklingsplash.png", 320, 60},
                    {"story/3/car.png", 700, 440},
                    {"story/3/nail.png", 10, 30}},
                   pictureseries("story/3/cardoor", 1, 4, ".png", 200, 150)}));
    checkpictures({{"story/4/0.png", 200, 90},
              {"story/4/1.png", 150, 120},
              {"story/4/2.png", 170, 200},
              {"story/4/3.png", 200, 90},
              {"story/4/e3.png", 180, 80},
              {"story/4/rain.png", 4, 40}});
}

// Chapter 1's room: the carpet and Uncle Barnaby are painted in it, so what the scene
// tests and draws over them must sit on them.
TEST(DataStoryA, RoomPicturesLineUpWithThePaintedRoom) {
    namespace sc = scenes::chapter1;
    plat::Pixels room = datapixels("story/1-home/bg.jpg");
    // The character's click box shows the murkling: greener than anything red or brown.
    const std::uint8_t* uncle = pixelrgba(room, (sc::unclex0 + sc::unclex1) / 2, (sc::uncley0 + sc::uncley1) / 2);
    EXPECT_GT(uncle[1], uncle[0]) << "character box";
    // The carpet under its pointer picture: red there, and the highlight solid over it.
    const int cx = sc::roomw / 2 + sc::carpetdx, cy = sc::carpety;
    const std::uint8_t* rug = pixelrgba(room, cx + 100, cy);
    EXPECT_GT(rug[0], rug[1] + 40) << "carpet";
    Placed highlight = centred("story/1-home/v1-2.png", cx, cy);
    EXPECT_GT(filled(highlight, cx - 100, cy - 17, cx + 100, cy + 17), 0.95f);
    // Every pull frame hides all of the painted carpet, or the rug would show twice.
    for (int k = 2; k <= 7; ++k) {
        Placed pull = centred("story/1-home/v" + std::to_string(k) + ".png", cx, sc::pully);
        for (int y = cy - 35; y <= cy + 35; y += 5)
            for (int x = cx - 127; x <= cx + 127; x += 6) {
                float dx = (x - cx) / 138.0f, dy = (y - cy) / 38.0f;
                if (dx * dx + dy * dy > 1.0f) continue;
                ASSERT_EQ(pull.at(x, y), 255) << "v" << k << " at " << x << "," << y;
            }
    }
    // The last frame shows bare floor where the carpet was: no red left in the middle.
    plat::Pixels bare = datapixels("story/1-home/v7.png");
    const std::uint8_t* floor = pixelrgba(bare, 150 - 80, 105);
    EXPECT_LT(floor[0], floor[1] + 80) << "floor under the carpet";
}

// The "-2" pictures are hit shape and highlight at once: opaque wherever the object is.
TEST(DataStoryA, RoomHighlightsAreOpaqueOverTheirObjects) {
    for (const char* name : {"clock", "pillow1", "pillow2"}) {
        plat::Pixels plain = datapixels(std::string("story/1-home/") + name + ".png");
        plat::Pixels lit = datapixels(std::string("story/1-home/") + name + "-2.png");
        int solid = 0;
        for (int y = 0; y < plain.h; ++y)
            for (int x = 0; x < plain.w; ++x) {
                if (pixelalpha(plain, x, y) < 200) continue;
                ++solid;
                ASSERT_GE(pixelalpha(lit, x, y), 128) << name << " at " << x << "," << y;
            }
        EXPECT_GT(solid, plain.w * plain.h / 3) << name;
    }
}

TEST(DataStoryA, IntroLandscapeLeavesTheSkyOpenAndTheCharacterStands) {
    for (const char* half : {"story/1/bga.png", "story/1/bgb.png"}) {
        plat::Pixels px = datapixels(half);
        for (int x = 0; x < px.w; x += 8) {
            EXPECT_EQ(pixelalpha(px, x, 60), 0) << half << " sky at " << x;
            EXPECT_EQ(pixelalpha(px, x, 767), 255) << half << " ground at " << x;
        }
    }
    // Both forms stand on the screen's bottom edge.
    for (const char* form : {"story/1/ch1.png", "story/1/ch21.png", "story/1/ch22.png", "story/1/ch23.png"}) {
        plat::Pixels px = datapixels(form);
        int foot = 0;
        for (int y = px.h - 12; y < px.h; ++y)
            for (int x = 0; x < px.w; ++x) foot += pixelalpha(px, x, y) >= 128;
        EXPECT_GT(foot, 200) << form;
    }
}

// Chapter 2's box-tested objects about fill their boxes, and the door hides murkling2
// until it is open.
TEST(DataStoryA, ChapterTwoObjectsFillTheirBoxesAndTheDoorHidesTheEyes) {
    struct Box {
        const char* path;
        int hw, hh;  // half-widths of the click box about the centre
        float least;
    };
    namespace sc = scenes::chapter2;
    static constexpr Box boxes[] = {{"story/2/iron.png", sc::ironhw, sc::ironhh, 0.4f},
                                    {"story/2/plank1.png", sc::plank1hw, sc::plank1hh, 0.6f},
                                    {"story/2/plank2.png", sc::plank2hw, sc::plank2hh, 0.25f},
                                    {"story/2/murkling2.png", sc::eyeshw, sc::eyeshh, 0.4f}};
    for (const Box& b : boxes) {
        Placed p = centred(b.path, 1000, 1000);
        EXPECT_GT(filled(p, 1000 - b.hw, 1000 - b.hh, 1000 + b.hw, 1000 + b.hh), b.least) << b.path;
    }
    Placed eyes = centred("story/2/murkling2.png", sc::eyesx, sc::eyesy);
    Placed shut{datapixels("story/2/door1.png"), sc::doorx, sc::doory};
    Placed open{datapixels("story/2/door3.png"), sc::doorx, sc::doory};
    EXPECT_GT(filled(shut, sc::doorx, sc::doory, sc::doorx + sc::doorw, sc::doory + sc::doorh), 0.95f);
    EXPECT_TRUE(covers(shut, eyes));
    EXPECT_LT(filled(open, sc::eyesx - sc::eyeshw, sc::eyesy - 15, sc::eyesx + sc::eyeshw, sc::eyesy + 15), 0.05f);
    // The plank stands on its foot handle and reaches up to the crow on its top.
    plat::Pixels plank = datapixels("story/2/plank.png");
    EXPECT_EQ(pixelalpha(plank, sc::plankfootx, sc::plankfooty - 4), 255);
    EXPECT_EQ(pixelalpha(plank, sc::plankfootx, sc::plankfooty - (sc::planky - 340)), 255);
    plat::Pixels crow = datapixels("story/2/crow1.png");
    EXPECT_GE(pixelalpha(crow, 62, 50), 128);
}

// Chapter 3: the saw waits in the car's boot behind its door; the oak's trunk stands
// behind the car; the tarpaulin lies over the can with a nail at each of its corners.
TEST(DataStoryA, ChapterThreeToolsSitWhereTheScenePutsThem) {
    namespace sc = scenes::chapter3;
    Placed saw = centred("story/3/saw1.png", sc::sawx, sc::sawy);
    Placed shut = centred("story/3/cardoor1.png", sc::cardoorx, sc::cardoory);
    Placed open = centred("story/3/cardoor4.png", sc::cardoorx, sc::cardoory);
    EXPECT_TRUE(covers(shut, saw));
    EXPECT_LT(filled(open, sc::sawx - 38, sc::sawy - 22, sc::sawx + 42, sc::sawy + 8), 0.1f);
    Placed car = centred("story/3/car.png", sc::carx, sc::cary);
    EXPECT_LT(filled(car, sc::treex - 40, 250, sc::treex + 40, sc::treefoot), 0.01f)
        << "the car stands in front of the trunk's foot";
    EXPECT_GT(filled(car, 1950, 560, 2350, 640), 0.95f);
    Placed tarp = centred("story/3/plane.png", sc::planex, sc::planey);
    Placed can = centred("story/3/canister.png", sc::canisterx, sc::canistery);
    EXPECT_TRUE(covers(tarp, can));
    EXPECT_EQ(tarp.x, sc::planex - sc::planew / 2);
    EXPECT_EQ(tarp.y, sc::planey - sc::planeh / 2);
    for (sc::Spot n : sc::nails) EXPECT_GE(tarp.at(tarp.x + n.x, tarp.y + n.y), 128) << n.x << "," << n.y;
    // The trees stand on their foot handles; the pixel-tested tools are solid at their middle.
    EXPECT_EQ(pixelalpha(datapixels("story/3/tree1.png"), sc::standingfoot.x, sc::standingfoot.y - 6), 255);
    EXPECT_EQ(pixelalpha(datapixels("story/3/tree4.png"), sc::felledfoot.x, sc::felledfoot.y - 5), 255);
    for (const char* tool : {"story/3/pliers.png", "story/3/canister.png", "story/3/saw1.png", "story/3/cardoor1.png"}) {
        Placed p = centred(tool, 0, 0);
        EXPECT_GT(filled(p, -8, -4, 8, 4), 0.6f) << tool;
    }
    // The shadow reaches left from its handle.
    plat::Pixels sh = datapixels("story/3/treesh.png");
    EXPECT_GT(pixelalpha(sh, 300, sc::shadowfoot.y), 40);
    EXPECT_LT(pixelalpha(sh, sc::shadowfoot.x + 40, sc::shadowfoot.y), 20);
}

// Chapter 4's hotspots are shown only under the pointer over the scene: see-through
// highlights, never solid blocks; the gully's cover covers the gully.
TEST(DataStoryA, ChapterFourHotspotsAreHighlights) {
    for (const char* spot : {"story/4/1.png", "story/4/2.png", "story/4/3.png"}) {
        plat::Pixels px = datapixels(spot);
        int clear = 0;
        for (size_t i = 3; i < px.rgba.size(); i += 4) clear += px.rgba[i] < 255;
        EXPECT_GT(clear, px.w * px.h / 4) << spot;
    }
    namespace sc = scenes::chapter4;
    Placed grate{datapixels("story/4/0.png"), sc::gullyx, sc::gullyy};
    Placed cover{datapixels("story/4/e3.png"), sc::heapx, sc::heapy};
    EXPECT_GT(filled(cover, 1990, 700, 2080, 740), 0.9f);
    EXPECT_GT(filled(grate, 1950, 690, 2110, 750), 0.9f);
}

}  // namespace
