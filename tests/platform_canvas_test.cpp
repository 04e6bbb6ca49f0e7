// The canvas composes only what changed, the same whichever way it is composed, and the
// window shows the whole picture in its shape.
#include <cmath>
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/fixtures.h"

namespace {

class Composer : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        InitPlatform();
        OpenDisplay(320, 240, 0, 60, 0);
        SetAutoCenterHandle(1);
        writepng(dir.file("ball.png"), makepixels(24, 24, [](int x, int y) {
                     int dx = x - 12, dy = y - 12;
                     auto a = static_cast<std::uint8_t>(std::max(0, 255 - (dx * dx + dy * dy) * 2));
                     return Rgba{static_cast<std::uint8_t>(10 * x), static_cast<std::uint8_t>(200 - 5 * y), 90, a};
                 }));
        writepng(dir.file("wall.png"), makepixels(320, 240, [](int x, int y) {
                     return Rgba{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 60, 255};
                 }));
        ball = LoadImageFile(dir.file("ball.png"), -1);
        wall = LoadImageFile(dir.file("wall.png"), -1);
        ASSERT_TRUE(ball && wall);
    }
    void TearDown() override {
        SetComposeSplit(ComposeSplit::automatic);
        ShutdownPlatform();
    }

    static std::vector<std::uint32_t> canvas() {
        std::vector<std::uint32_t> px;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) px.push_back(ReadCanvasPixel(x, y));
        return px;
    }

    // A busy frame: the wall, balls in every blend, tint, alpha, scale and turn the game uses.
    void busyframe(int t) {
        Cls();
        DrawImageFrame(wall, 160, 120, 0);
        for (int i = 0; i < 40; ++i) {
            float x = static_cast<float>((i * 37 + t * (i % 5)) % 340 - 10), y = static_cast<float>((i * 53 + t) % 250);
            SetBlend(i % 7 == 0 ? BLEND_LIGHT : BLEND_ALPHA);
            SetAlpha(i % 3 == 0 ? 0.6f : 1.0f);
            SetColor(255, i % 4 == 0 ? 120 : 255, 255);
            SetScale(i % 2 ? 0.75f : 1.0f, i % 2 ? 0.75f : 1.0f);
            SetRotation(i % 9 == 0 ? static_cast<float>(t * 7 + i) : 0.0f);
            DrawImageFrame(ball, x, y + 0.5f, 0);
        }
        SetBlend(BLEND_ALPHA), SetAlpha(1), SetColor(255, 255, 255), SetScale(1, 1), SetRotation(0);
    }

    TempFolder dir;
    TImage ball, wall;
};

TEST_F(Composer, AFrameLikeTheLastPresentsNothing) {
    // (The first frames also settle which scaled balls are drawn ahead.)
    for (int t = 0; t < 3; ++t) {
        busyframe(3);
        Flip(1);
    }
    EXPECT_EQ(LastPresentedPixels(), 0);
    // One ball moved a pixel: only the boxes around it go out again, not the window.
    Cls();
    DrawImageFrame(wall, 160, 120, 0);
    DrawImageFrame(ball, 100, 100, 0);
    Flip(1);
    Cls();
    DrawImageFrame(wall, 160, 120, 0);
    DrawImageFrame(ball, 101, 100, 0);
    Flip(1);
    EXPECT_GT(LastPresentedPixels(), 0);
    EXPECT_LT(LastPresentedPixels(), 320 * 240 / 4);
}

// Every frame composed from what changed looks exactly as if it were composed whole, on
// one thread or many: order, removals and moves all reach the tiles they touch.
TEST_F(Composer, ComposingWhatChangedMatchesComposingItAll) {
    struct Case {
        const char* name;
        ComposeSplit split;
    };
    for (const Case& c : {Case{"one thread", ComposeSplit::never}, Case{"many threads", ComposeSplit::always}}) {
        SetComposeSplit(c.split);
        for (int t = 0; t < 12; ++t) {
            busyframe(t);
            if (t == 5) DrawImageFrame(ball, 50, 50, 0);  // a ball that comes for one frame only
            Flip(1);
            std::vector<std::uint32_t> changed = canvas();
            ComposeEverythingAgain();
            EXPECT_EQ(changed, canvas()) << c.name << ", frame " << t;
        }
    }
    SetComposeSplit(ComposeSplit::never);
    busyframe(20);
    std::vector<std::uint32_t> alone = canvas();
    SetComposeSplit(ComposeSplit::always);
    ComposeEverythingAgain();
    EXPECT_EQ(alone, canvas());
}

// A scale drawn again and again is drawn ahead once; it lands where the scaled draw did.
TEST_F(Composer, APictureDrawnAheadAtItsScaleLooksAsDrawnScaled) {
    auto scaled = [&](float s) {
        Cls();
        SetScale(s, s);
        DrawImageFrame(ball, 100, 80, 0);
        SetScale(1, 1);
        return canvas();
    };
    // Channels far apart: a copy out of place by a pixel or more shows at its rim.
    auto farapart = [](const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        int differ = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            for (int shift = 8; shift < 32; shift += 8)
                differ += std::abs(static_cast<int>((a[i] >> shift) & 255) - static_cast<int>((b[i] >> shift) & 255)) > 40;
        return differ;
    };
    std::vector<std::uint32_t> first = scaled(0.75f);
    for (int i = 0; i < 4; ++i) scaled(0.75f);
    EXPECT_LT(farapart(first, scaled(0.75f)), 24) << "the copy drawn ahead is out of place";

    // A handle moved after the copy was made places the picture by the new handle.
    SetAutoCenterHandle(0);
    TImage corner = LoadImageFile(dir.file("ball.png"), -1);
    Cls();
    SetScale(0.75f, 0.75f);
    DrawImageFrame(corner, 100, 80, 0);
    SetScale(1, 1);
    std::vector<std::uint32_t> bycorner = canvas();
    SetImageHandlePoint(ball, 0, 0);
    EXPECT_LT(farapart(bycorner, scaled(0.75f)), 24) << "the copy kept its old handle";
    // Scale 1.01 of a 24-pixel picture changes it by less than half a pixel: drawn plain.
    std::vector<std::uint32_t> nearone = scaled(1.01f), one = scaled(1.0f);
    EXPECT_EQ(nearone, one);
}

// The tint darkens the picture but never what lies under its clear parts.
TEST_F(Composer, ATintedHalfClearPictureKeepsWhatItCovers) {
    Cls();
    DrawImageFrame(wall, 160, 120, 0);
    std::uint32_t under = ReadCanvasPixel(100 - 12, 80 - 12);  // a clear corner of the ball
    SetColor(40, 40, 40);
    DrawImageFrame(ball, 100, 80, 0);
    SetColor(255, 255, 255);
    EXPECT_EQ(ReadCanvasPixel(100 - 12, 80 - 12), under);
    std::uint32_t centre = ReadCanvasPixel(100, 80);
    for (int shift = 8; shift < 32; shift += 8) EXPECT_LE((centre >> shift) & 255, 40u);
}

// In a window of another shape the picture keeps the display's shape, centred between
// black bars, and the pointer reads through the same box.
TEST_F(Composer, TheWindowShowsTheWholePictureBetweenBars) {
    Cls();
    DrawImageFrame(wall, 160, 120, 0);
    Flip(1);
    std::int32_t ww, wh;
    GetWindowPixels(ww, wh);
    ASSERT_EQ(ww, 320);
    EXPECT_EQ(ReadWindowPixel(300, 200), ReadCanvasPixel(300, 200));
    // A desktop that makes the window 640 x 240: the picture is 320 x 240 in its middle.
    SDL_SetWindowSize(plat::GameWindow(), 640, 240);
    SDL_PumpEvents();
    Cls();
    DrawImageFrame(wall, 160, 120, 0);
    Flip(1);
    EXPECT_EQ(ReadWindowPixel(10, 120), 0x000000ffu);
    EXPECT_EQ(ReadWindowPixel(630, 120), 0x000000ffu);
    EXPECT_EQ(ReadWindowPixel(160 + 200, 100), ReadCanvasPixel(200, 100));
}

}  // namespace
