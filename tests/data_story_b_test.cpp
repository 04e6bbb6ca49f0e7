// The scene pictures of story chapters 5 to 10: each file at the size its scene places it
// by, and the pictures whose shape the scenes rely on (hit shapes, openings other pictures
// show through, things painted in the background that a picture must line up with) shaped
// that way.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cards/leveltables.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "screens/chapters.h"
#include "screens/maproll.h"
#include "screens/scenes/chapter10.h"
#include "screens/scenes/chapter5.h"
#include "screens/scenes/chapter6.h"
#include "screens/scenes/chapter8.h"
#include "screens/scenes/chapter9.h"
#include "screens/story.h"
#include "shell/startup.h"
#include "tests/datacheck.h"
#include "tests/storyplay.h"
#include "tests/harness.h"
#include "tests/levelfixture.h"

extern int ch5box2pushes, ch6stone1, ch6window, ch8lid, ch8gen;
extern float ch9shipx, ch9shipy;

namespace {

std::vector<PictureCase> halves(int chapter, bool jpeg) {
    std::string dir = "story/" + std::to_string(chapter) + "/";
    std::string ext = jpeg ? ".jpg" : ".png";
    return {{dir + "bga" + ext, 1366, 768, jpeg}, {dir + "bgb" + ext, 1366, 768, jpeg}};
}

std::vector<PictureCase> allrows() {
    std::vector<std::vector<PictureCase>> parts = {
        halves(5, true),
        {{"story/5/skel2.png", 300, 220}, {"story/5/skel2-glow.png", 312, 232}, {"story/5/skel1.png", 60, 60},
         {"story/5/skel1-glow.png", 70, 70}, {"story/5/box2.png", 200, 150}, {"story/5/box2-glow.png", 212, 162},
         {"story/5/box2-shadow.png", 220, 60}, {"story/5/box1.png", 160, 120}, {"story/5/box1-glow.png", 172, 132}},
        halves(6, true),
        {{"story/6/door1.png", 600, 320}, {"story/6/door2.png", 310, 266}, {"story/6/door2-glow.png", 310, 266},
         {"story/6/framework.png", 560, 440}, {"story/6/s1.png", 20, 70}, {"story/6/s1-glow.png", 30, 80},
         {"story/6/ladder.png", 80, 400}, {"story/6/stone1.png", 50, 40}, {"story/6/stone1-glow.png", 50, 40},
         {"story/6/stone2.png", 50, 40}, {"story/6/stone2-glow.png", 50, 40}, {"story/6/window1.png", 200, 150},
         {"story/6/window2.png", 200, 150}, {"story/6/window-glow.png", 210, 160}},
        pictureseries("story/6/sl", 1, 3, ".png", 40, 40),
        pictureseries("story/6/p", 1, 3, ".png", 20, 20),
        halves(7, true),
        pictureseries("story/7/bdoor", 1, 6, ".png", 76, 126),
        {{"story/7/bdoor7.png", 86, 136}, {"story/7/key.png", 62, 26}, {"story/7/key2.png", 72, 36},
         {"story/7/lock1.png", 50, 72}, {"story/7/lock2.png", 50, 72}, {"story/7/lock3.png", 60, 82},
         {"story/7/lamplight.png", 200, 250}, {"story/7/door.png", 260, 350}, {"story/7/cranelights.png", 200, 80},
         {"story/7/cranelight.png", 80, 80}, {"story/7/crane.png", 150, 820}, {"story/7/container.png", 250, 120}},
        halves(8, true),
        pictureseries("story/8/b", 1, 4, ".png", 130, 60),
        pictureseries("story/8/l", 1, 7, ".png", 60, 60),
        {{"story/8/box.png", 120, 100}, {"story/8/b1-glow.png", 140, 70}, {"story/8/cable.png", 40, 40},
         {"story/8/cable-glow.png", 50, 50}, {"story/8/cablepart.png", 60, 120}, {"story/8/gen-glow.png", 250, 200},
         {"story/8/light.png", 10, 10}},
        halves(9, true),
        pictureseries("story/9/door", 1, 10, ".png", 70, 120),
        {{"story/9/ship.png", 1000, 400}, {"story/9/steg.png", 1400, 300}, {"story/9/anchor.png", 60, 80},
         {"story/9/door1-glow.png", 80, 130}, {"story/9/lever.png", 20, 60}, {"story/9/lever-glow.png", 30, 70},
         {"story/9/light.png", 16, 16}},
        halves(10, false),
        {{"story/10/ship.png", 324, 244}},
    };
    return joinpictures(parts);
}

// Share of the picture that a pixel-exact hit test counts (alpha >= 128).
float solidshare(const plat::Pixels& px) {
    int n = 0;
    for (int y = 0; y < px.h; ++y)
        for (int x = 0; x < px.w; ++x) n += pixelalpha(px, x, y) >= 128;
    return static_cast<float>(n) / static_cast<float>(std::max(1, px.w * px.h));
}

// ---------------------------------------------------------------------------

TEST(DataStoryLate, EveryPictureAtItsSize) { checkpictures(allrows()); }

TEST(DataStoryLate, BackgroundHalvesKeepPureBlackOut) {
    for (const PictureCase& r : allrows()) {
        if (!r.opaque) continue;
        EXPECT_FALSE(hasblackpixel(datapixels(r.path))) << r.path;
    }
}

// Pictures tested pixel by pixel at the pointer: their body is solid, not a faint halo.
TEST(DataStoryLate, PixelTestedPicturesHaveASolidBody) {
    struct Case {
        const char* path;
        float share;  // at least this much of the picture is solid
    };
    static const Case cases[] = {
        {"story/5/box2.png", 0.7f},  {"story/5/box1.png", 0.7f},  {"story/6/window1.png", 0.85f},
        {"story/8/b1.png", 0.45f},   {"story/8/gen-glow.png", 0.5f}, {"story/9/door1.png", 0.85f},
    };
    for (const Case& k : cases) {
        plat::Pixels px = datapixels(k.path);
        EXPECT_GE(solidshare(px), k.share) << k.path;
        EXPECT_GE(pixelalpha(px, px.w / 2, px.h / 2), 128) << k.path << " at its centre";
    }
}

// A highlight is drawn over its object: the object must still show through its middle,
// except for the generator's, which is the generator itself brightened (its hit shape).
TEST(DataStoryLate, HighlightsLetTheirObjectShowThrough) {
    static const char* glows[] = {"story/5/box2-glow.png", "story/5/box1-glow.png", "story/5/skel1-glow.png",
                                  "story/6/door2-glow.png", "story/6/window-glow.png", "story/6/stone1-glow.png",
                                  "story/7/bdoor7.png",     "story/7/lock3.png",      "story/8/b1-glow.png",
                                  "story/9/door1-glow.png"};
    for (const char* g : glows) {
        plat::Pixels px = datapixels(g);
        EXPECT_LT(pixelalpha(px, px.w / 2, px.h / 2), 128) << g;
        int rim = 0;
        for (int y = 0; y < px.h; ++y)
            for (int x = 0; x < px.w; ++x) rim = std::max(rim, pixelalpha(px, x, y));
        EXPECT_GT(rim, 60) << g << " shows no rim";
    }
    plat::Pixels gen = datapixels("story/8/gen-glow.png");
    EXPECT_EQ(pixelalpha(gen, 125, 120), 255);
}

// Levers turn about their handle point: it lies on the lever, and the highlight, larger
// and drawn with its own handle, covers the same place.
TEST(DataStoryLate, LeversTurnAboutAPointOnThem) {
    struct Case {
        const char* lever;
        int hx, hy;
        const char* glow;
        int gx, gy;
    };
    namespace ch6 = scenes::chapter6;
    static const Case cases[] = {{"story/6/s1.png", ch6::leverpivotx, ch6::leverpivoty, "story/6/s1-glow.png",
                                  ch6::leverglowpivotx, ch6::leverglowpivoty},
                                 {"story/9/lever.png", scenes::chapter9::leverpivot.x, scenes::chapter9::leverpivot.y,
                                  "story/9/lever-glow.png", 11, 56}};
    for (const Case& k : cases) {
        EXPECT_GE(pixelalpha(datapixels(k.lever), k.hx, k.hy), 128) << k.lever;
        EXPECT_LT(pixelalpha(datapixels(k.glow), k.gx, k.gy), 128) << k.glow << " should be hollow over the pivot";
    }
}

// Chapter 6: the door frame leaves its opening clear, so the panel, the lever and its lamps
// behind it show, and hides the panel where it slides to the right.
TEST(DataStoryLate, DoorFrameOpensOnItsLeft) {
    namespace sc = scenes::chapter6;
    plat::Pixels frame = datapixels("story/6/door1.png");  // by its top-left corner
    EXPECT_EQ(frame.w, sc::framew);
    EXPECT_EQ(frame.h, sc::frameh);
    for (auto [sx, sy] : {std::pair{sc::leverx, sc::levery}, std::pair{sc::lampsx, sc::lampsy},
                          std::pair{sc::panelx, sc::panely}, std::pair{2140, 460}})
        EXPECT_EQ(pixelalpha(frame, sx - sc::framex, sy - sc::framey), 0) << sx << "," << sy;
    for (auto [sx, sy] : {std::pair{2500, sc::panely}, std::pair{2700, 460}, std::pair{sc::panelx, 420}})
        EXPECT_EQ(pixelalpha(frame, sx - sc::framex, sy - sc::framey), 255) << sx << "," << sy;
}

// Chapter 6: the whole window is painted in the wall; the cracked picture drawn over it
// lines up with it, frame on frame.
TEST(DataStoryLate, WindowPictureLinesUpWithThePaintedWindow) {
    plat::Pixels wall = datapixels("story/6/bgb.jpg");  // scene x 1366 on
    plat::Pixels win = datapixels("story/6/window1.png");
    for (auto [wx, wy] : {std::pair{8, 75}, std::pair{190, 40}, std::pair{100, 8}, std::pair{100, 145}}) {
        const std::uint8_t* a = pixelrgba(win, wx, wy);
        const std::uint8_t* b =
            pixelrgba(wall, scenes::chapter6::windowx - 100 + wx - 1366, scenes::chapter6::windowy - 75 + wy);
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(a[ch], b[ch], 28) << wx << "," << wy;
    }
}

// Chapter 8: the seven generator lamps sit on the painted generator, whose highlight is
// its hit shape; the lamps' places lie inside it.
TEST(DataStoryLate, GeneratorLampsSitOnTheGenerator) {
    namespace sc = scenes::chapter8;
    plat::Pixels gen = datapixels("story/8/gen-glow.png");  // centred on the generator
    ASSERT_EQ(gen.w, sc::genw);
    ASSERT_EQ(gen.h, sc::genh);
    for (int k = 0; k < 7; ++k) {
        int dx = sc::genlampdx + sc::genlampstepx * k, dy = sc::genlampdy + sc::genlampstepy * k;
        EXPECT_EQ(pixelalpha(gen, sc::genw / 2 + dx, sc::genh / 2 + dy), 255) << "lamp " << k + 1;
    }
}

// Chapter 7: the crane's hook block reaches the bottom of its picture, where it meets the
// container's top; the container's lifting eyes are at its top edge.
TEST(DataStoryLate, CraneHookMeetsTheContainer) {
    plat::Pixels crane = datapixels("story/7/crane.png");
    int lowest = 0;
    for (int y = 0; y < crane.h; ++y)
        for (int x = 0; x < crane.w; ++x)
            if (pixelalpha(crane, x, y) >= 128) lowest = y;
    EXPECT_GE(lowest, crane.h - 16);
    plat::Pixels box = datapixels("story/7/container.png");
    int highest = box.h;
    for (int y = box.h - 1; y >= 0; --y)
        for (int x = 0; x < box.w; ++x)
            if (pixelalpha(box, x, y) >= 128) highest = y;
    EXPECT_LE(highest, 4);
}

// Chapter 9: the ship carries the door, the lever and the four lamps where the scene draws
// them, and the jetty's deck runs the whole width in front of it.
TEST(DataStoryLate, ShipHoldsItsPiecesWhereTheSceneDrawsThem) {
    namespace sc = scenes::chapter9;
    plat::Pixels ship = datapixels("story/9/ship.png");  // centred: offsets from its centre
    ASSERT_EQ(ship.w, sc::shipw);
    ASSERT_EQ(ship.h, sc::shiph);
    for (sc::Spot p : {sc::door, sc::lever, sc::lamps[0], sc::lamps[1], sc::lamps[2], sc::lamps[3]})
        EXPECT_EQ(pixelalpha(ship, sc::shipw / 2 + p.x, sc::shiph / 2 + p.y), 255) << p.x << "," << p.y;
    plat::Pixels jetty = datapixels("story/9/steg.png");
    for (int x = 10; x < jetty.w; x += 7) EXPECT_EQ(pixelalpha(jetty, x, 60), 255) << x;
    // The lever at scene (1820, 450) stands above the jetty, which starts at y 468.
    for (int x = 470; x < 510; ++x) EXPECT_EQ(pixelalpha(jetty, x, 0), 0) << x;
}

// Chapter 10: the sky and the clouds show behind the halves; the land and sea are solid,
// and the ship floats on the sea.
TEST(DataStoryLate, EndingHalvesLeaveTheSkyOpen) {
    for (const char* half : {"story/10/bga.png", "story/10/bgb.png"}) {
        plat::Pixels px = datapixels(half);
        for (int x = 0; x < px.w; x += 5) {
            EXPECT_EQ(pixelalpha(px, x, 150), 0) << half << " at " << x;
            EXPECT_EQ(pixelalpha(px, x, 760), 255) << half << " at " << x;
        }
    }
    plat::Pixels a = datapixels("story/10/bga.png");
    namespace sc = scenes::chapter10;
    EXPECT_EQ(pixelalpha(a, sc::shipx, sc::shipy + sc::shiphandley - 20), 255);
}

// ---------------------------------------------------------------------------
// The drawn pictures in the running game: the objects tested by their opaque pixels take a
// click in the middle of their drawing, where a player aims.

class DrawnScene : public FixtureGame {
protected:
    DrawnScene() { drawn = true; }  // its tests look at the screen
    void settle(int frame) {
        ASSERT_TRUE(game->framesuntil([frame] { return storyframe > frame; }, 2000));
    }
    void clickscene(float x, float y) { ::clickscene(*game, TruncateToInt(x), TruncateToInt(y)); }
    void clickpanned(int x, int y) { ::clickpanned(*game, x, y); }
};

TEST_F(DrawnScene, Chapter5LowerCrateTakesItsPush) {
    enterchapter(5);
    closechapterroll();
    settle(storyscrolltime(380, 400, 450) + 1);
    clickscene(scenes::chapter5::box2x, scenes::chapter5::box2y);
    EXPECT_EQ(ch5box2pushes, 1);
    game->capture("drawn-5");
}

TEST_F(DrawnScene, Chapter6WindowTakesTheStone) {
    enterchapter(6);
    closechapterroll();
    settle(storyscrolltime(480, 500, 550) + 1);
    clickscene(1800, 740);
    ASSERT_EQ(ch6stone1, 1);
    clickscene(scenes::chapter6::windowx, scenes::chapter6::windowy);
    EXPECT_EQ(ch6window, 1);
    game->capture("drawn-6");
}

TEST_F(DrawnScene, Chapter8LidAndGeneratorTakeClicks) {
    enterchapter(8);
    closechapterroll();
    settle(51);
    clickpanned(scenes::chapter8::trunkx, scenes::chapter8::lidy);
    EXPECT_EQ(ch8lid, 1);
    clickpanned(scenes::chapter8::genx, scenes::chapter8::geny);
    EXPECT_EQ(ch8gen, 1);
    game->capture("drawn-8");
}

TEST_F(DrawnScene, Chapter9DoorAnswersOnTheShip) {
    enterchapter(9);
    closechapterroll();
    settle(storyscrolltime(280, 260, 320) + 251);
    clickscene(ch9shipx + static_cast<float>(scenes::chapter9::door.x), ch9shipy + static_cast<float>(scenes::chapter9::door.y));
    EXPECT_EQ(captionnum, CAPTION_CH9_SHUTTIGHT);
    game->capture("drawn-9");
}

}  // namespace
