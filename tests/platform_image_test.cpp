// Picture decoding, cells, drawing state and the pixel-exact overlap test.
#include <cstdlib>

#include <gtest/gtest.h>
#include <png.h>

#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/fixtures.h"

namespace {

// Writes small PNGs with known pixels, loads them through the platform functions and checks what
// comes out. The Decode tests look at the decoded bytes, the Canvas tests draw on a 64 x 48
// headless display and read single pixels back, and the Overlap tests ask TestImagesOverlap
// without opening a display. A picture's handle is settled when it is loaded, so
// SetAutoCenterHandle has to come before LoadImageFile. Scale, rotation, tint, alpha and blend are
// shared state that applies to later calls, so a test sets them just before a draw and puts them
// back before the next check that expects plain drawing.
constexpr Rgba red{220, 30, 30, 255}, blue{30, 40, 210, 255}, clear{0, 0, 0, 0};

// A picture of w x h with one colour; handle at its top-left.
TImage solid(const TempFolder& dir, const std::string& name, int w, int h, Rgba c) {
    writepng(dir.file(name), makepixels(w, h, [&](int, int) { return c; }));
    // Must come before the load, and stays off for pictures loaded later.
    SetAutoCenterHandle(0);
    return LoadImageFile(dir.file(name), -1);
}

TEST(Decode, PngKeepsSizePixelsAndAlpha) {
    TempFolder dir;
    writepng(dir.file("a.png"), makepixels(5, 3, [](int x, int y) {
                 return Rgba{static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 100), 7,
                             static_cast<std::uint8_t>(x == 4 ? 0 : 200)};
             }));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(plat::ReadWholeFile(dir.file("a.png"), bytes));
    plat::Pixels px;
    ASSERT_TRUE(plat::DecodePicture(bytes.data(), bytes.size(), px));
    EXPECT_EQ(px.w, 5);
    EXPECT_EQ(px.h, 3);
    // Rows are packed without padding, four bytes a pixel, so (3, 2) starts at (2 * 5 + 3) * 4 =
    // 52. Its colour must be 3 * 50 = 150 and 2 * 100 = 200 although its alpha is 200: the decoder
    // doesn't multiply colour by alpha.
    const std::uint8_t* p = &px.rgba[(2 * 5 + 3) * 4];  // pixel (3, 2)
    EXPECT_EQ(p[0], 150);
    EXPECT_EQ(p[1], 200);
    EXPECT_EQ(p[2], 7);
    EXPECT_EQ(p[3], 200);
    // Pixel (4, 0), in the column written with alpha 0.
    EXPECT_EQ(px.rgba[(0 * 5 + 4) * 4 + 3], 0);
}

TEST(Decode, PngWithoutAlphaIsOpaque) {
    TempFolder dir;
    // libpng's simplified API needs the struct zeroed and the version set before any call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 2, image.height = 2;
    image.format = PNG_FORMAT_RGB;
    // Four pixels of three bytes; the row stride of 0 below tells libpng that the rows are packed
    // tightly.
    const std::uint8_t rgb[12] = {10, 20, 30, 0, 0, 0, 1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(png_image_write_to_file(&image, dir.file("rgb.png").c_str(), 0, rgb, 0, nullptr));
    plat::Pixels px;
    ASSERT_TRUE(plat::LoadPixels(dir.file("rgb.png"), px));
    // The decoded picture has four bytes a pixel even when the file has three, so the second
    // pixel's alpha is at 4 + 3.
    EXPECT_EQ(px.rgba[3], 255);
    EXPECT_EQ(px.rgba[4 + 3], 255);  // black stays opaque: there is no colour key
    EXPECT_EQ(px.rgba[0], 10);
}

TEST(Decode, BrokenFilesGiveNull) {
    TempFolder dir;
    writepng(dir.file("whole.png"), makepixels(8, 8, [](int, int) { return red; }));
    std::string whole = readfile(dir.file("whole.png"));
    // The first half keeps a valid signature, so the failure has to be noticed further into the
    // decoding than with text.png.
    writefile(dir.file("cut.png"), whole.substr(0, whole.size() / 2));
    writefile(dir.file("text.png"), "this is not a picture");
    // The start of a JPEG header and nothing more; the length is given because the text holds a
    // zero byte.
    writefile(dir.file("cut.jpg"), std::string("\xff\xd8\xff\xe0\x00\x10JFIF", 10));
    writefile(dir.file("empty.png"), "");
    for (const char* name : {"cut.png", "text.png", "cut.jpg", "empty.png", "missing.png"})
        EXPECT_FALSE(LoadImageFile(dir.file(name), -1)) << name;
    // The uncut picture loads, so the refusals above come from the contents and not from the
    // folder or the writer.
    EXPECT_TRUE(LoadImageFile(dir.file("whole.png"), -1));
}

TEST(Images, HandlesFollowAutoCentreWhenLoaded) {
    TempFolder dir;
    writepng(dir.file("c.png"), makepixels(10, 6, [](int, int) { return red; }));
    // The same file is loaded under both settings: the centred handle is half the size, 10 / 2 = 5
    // and 6 / 2 = 3, the other is 0. Changing the setting later doesn't move the handle of a
    // loaded picture.
    SetAutoCenterHandle(1);
    TImage centred = LoadImageFile(dir.file("c.png"), -1);
    SetAutoCenterHandle(0);
    TImage corner = LoadImageFile(dir.file("c.png"), -1);
    EXPECT_EQ(centred->handlex, 5);
    EXPECT_EQ(centred->handley, 3);
    EXPECT_EQ(corner->handlex, 0);
    CenterImageHandle(corner);
    EXPECT_EQ(corner->handley, 3);
    // A handle may lie at the full width, one past the last column; it isn't held inside the
    // picture.
    SetImageHandlePoint(corner, GetImageWidth(corner), GetImageHeight(corner));
    EXPECT_EQ(corner->handlex, 10);
    EXPECT_EQ(GetImageWidth(nullptr), 0);
}

// ---------------------------------------------------------------------------
// Drawing onto a real (headless) canvas

class Canvas : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        InitPlatform();
        OpenDisplay(64, 48, 0, 60, 0);
        SetAutoCenterHandle(0);
        Cls();
    }
    void TearDown() override { ShutdownPlatform(); }

    // Packs a colour as ReadCanvasPixel returns it: red in the top byte, then green, blue and
    // alpha. Alpha is fixed at 255 because the canvas is opaque. Red is widened first, since
    // shifting 128 or more by 24 would overflow a signed int.
    static std::uint32_t rgb(Rgba c) { return (std::uint32_t{c.r} << 24) | (c.g << 16) | (c.b << 8) | 255u; }
    TempFolder dir;
};

// Six 4x4 cells in a 12x8 sheet, each its own colour.
Rgba cellcolour(int k) { return Rgba{static_cast<std::uint8_t>(40 * k + 20), 100, static_cast<std::uint8_t>(250 - 40 * k), 255}; }

TEST_F(Canvas, CellsAreCutLeftToRightThenDown) {
    // Gives each pixel the number of its cell: (5, 6) is in row 6 / 4 = 1 and column 5 / 4 = 1, so
    // cell 1 * 3 + 1 = 4.
    writepng(dir.file("sheet.png"), makepixels(12, 8, [](int x, int y) { return cellcolour(y / 4 * 3 + x / 4); }));
    TImage cells = LoadImageCells(dir.file("sheet.png"), 4, 4, 0, 6, -1);
    ASSERT_TRUE(cells);
    for (int k = 0; k < 6; ++k) {
        // Drawn 8 apart with cells 4 wide, so no frame covers the pixel checked for another.
        DrawImageFrame(cells, static_cast<float>(k * 8), 0, k);
        EXPECT_EQ(ReadCanvasPixel(k * 8 + 1, 1), rgb(cellcolour(k))) << "frame " << k;
    }
    DrawImageFrame(cells, 0, 20, 6);  // beyond the last frame: nothing
    EXPECT_EQ(ReadCanvasPixel(1, 21), 0x000000ffu);
    // The sheet holds 3 * 2 = 6 cells. Asking for seven, or for cells of no width, refuses the
    // whole load instead of giving fewer frames.
    EXPECT_FALSE(LoadImageCells(dir.file("sheet.png"), 4, 4, 0, 7, -1));
    EXPECT_FALSE(LoadImageCells(dir.file("sheet.png"), 0, 4, 0, 1, -1));
}

TEST_F(Canvas, ACellDoesNotBleedIntoItsNeighbours) {
    // A green cell between two red ones, drawn magnified at a fractional position.
    writepng(dir.file("row.png"), makepixels(12, 4, [](int x, int) { return x / 4 == 1 ? Rgba{20, 200, 20, 255} : red; }));
    TImage cells = LoadImageCells(dir.file("row.png"), 4, 4, 0, 3, -1);
    // 4 pixels become 22, and the fractional position puts the cell's edges between canvas pixels,
    // where smoothing would reach for a neighbour's colour.
    SetScale(5.5f, 5.5f);
    DrawImageFrame(cells, 10.3f, 10.6f, 1);
    SetScale(1, 1);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint32_t p = ReadCanvasPixel(x, y);
            // The green cell has 20 of red and its neighbours 220, so a fifth of a neighbour mixed
            // in gives 20 + 0.2 * 200 = 60 and fails.
            ASSERT_LT(p >> 24, 60u) << "red at " << x << "," << y;
        }
}

TEST_F(Canvas, StateIsClamped) {
    std::int32_t r, g, b;
    // Values are cut off at the ends of 0..255, not wrapped: 256 as a byte would turn into 0.
    SetColor(-32, 256, 300);
    GetColor(r, g, b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 255);
    SetAlpha(1.7f);
    EXPECT_EQ(GetAlpha(), 1.0f);
    SetAlpha(-0.2f);
    EXPECT_EQ(GetAlpha(), 0.0f);
}

TEST_F(Canvas, RotationTurnsClockwiseAndNegativeScaleMirrorsAboutTheHandle) {
    // A 9x3 arrow whose left end is red: handle at its middle.
    writepng(dir.file("arrow.png"), makepixels(9, 3, [](int x, int) { return x < 3 ? red : blue; }));
    TImage arrow = LoadImageFile(dir.file("arrow.png"), -1);
    CenterImageHandle(arrow);  // (4, 1)

    // With the handle (4, 1) at (32, 24) the arrow covers columns 28 to 36, and its red end
    // columns 28 to 30.
    DrawImageFrame(arrow, 32, 24, 0);
    EXPECT_EQ(ReadCanvasPixel(29, 24), rgb(red));  // points left at 0 degrees

    Cls();
    SetRotation(90);
    DrawImageFrame(arrow, 32, 24, 0);
    SetRotation(0);
    EXPECT_EQ(ReadCanvasPixel(32, 21) >> 24, red.r);  // up at 90
    EXPECT_EQ(ReadCanvasPixel(32, 27) >> 24, blue.r);

    Cls();
    // The red end reaches from 4 to 1 left of the handle; mirrored it reaches from 1 to 4 right of
    // it, which is columns 33 to 35.
    SetScale(-1, 1);
    DrawImageFrame(arrow, 32, 24, 0);
    SetScale(1, 1);
    EXPECT_EQ(ReadCanvasPixel(35, 24), rgb(red));  // mirrored: the red end on the right
    EXPECT_EQ(ReadCanvasPixel(29, 24), rgb(blue));

    Cls();
    // A scale of 0 on one axis leaves no area, so nothing is drawn and the cleared black remains.
    SetScale(0, 1);
    DrawImageFrame(arrow, 32, 24, 0);
    SetScale(1, 1);
    EXPECT_EQ(ReadCanvasPixel(32, 24), 0x000000ffu);
}

TEST_F(Canvas, BlendModesTintAndAlpha) {
    TImage grey = solid(dir, "grey.png", 4, 4, Rgba{100, 100, 100, 255});
    TImage ghost = solid(dir, "ghost.png", 4, 4, Rgba{200, 200, 200, 0});
    TImage faint = solid(dir, "faint.png", 4, 4, Rgba{200, 200, 200, 100});

    SetBlend(BLEND_LIGHT);  // adds
    // 100 + 100 = 200 stays below 255, so the sum shows in full; alpha blending would have left
    // 100.
    DrawImageFrame(grey, 0, 0, 0);
    DrawImageFrame(grey, 0, 0, 0);
    EXPECT_EQ(ReadCanvasPixel(1, 1) >> 24, 200u);

    SetBlend(BLEND_ALPHA);
    SetAlpha(0.5f);
    DrawImageFrame(grey, 10, 0, 0);
    SetAlpha(1);
    // Half of 100 over black is 50; the margin of 2 allows for rounding.
    EXPECT_NEAR(static_cast<int>(ReadCanvasPixel(11, 1) >> 24), 50, 2);

    SetBlend(BLEND_SOLID);  // copies, ignoring the picture's own alpha, but keeps the tint
    SetColor(255, 0, 255);
    // The picture's alpha is 100, so blending over black would give about 200 * 100 / 255 = 78. A
    // copy gives 200, and the tint takes the green to 0.
    DrawImageFrame(faint, 20, 0, 0);
    SetColor(255, 255, 255);
    SetBlend(BLEND_ALPHA);
    EXPECT_NEAR(static_cast<int>(ReadCanvasPixel(21, 1) >> 24), 200, 2);
    EXPECT_EQ((ReadCanvasPixel(21, 1) >> 16) & 255, 0u);
    EXPECT_NEAR(static_cast<int>((ReadCanvasPixel(21, 1) >> 8) & 255), 200, 2);

    // The picture's colour is 200 with alpha 0, so any light here would mean that its alpha was
    // ignored.
    DrawImageFrame(ghost, 30, 0, 0);  // transparent under alpha blending
    EXPECT_EQ(ReadCanvasPixel(31, 1), 0x000000ffu);
}

TEST_F(Canvas, ViewportClipsAndClsClearsEverything) {
    TImage grey = solid(dir, "grey.png", 64, 48, Rgba{100, 100, 100, 255});
    // A viewport 32 wide from x 0 has column 31 as its last, so 31 is drawn and 32 isn't.
    SetViewport(0, 0, 32, 48);
    DrawImageFrame(grey, 0, 0, 0);
    EXPECT_EQ(ReadCanvasPixel(31, 10) >> 24, 100u);
    EXPECT_EQ(ReadCanvasPixel(32, 10) >> 24, 0u);
    Cls();
    EXPECT_EQ(ReadCanvasPixel(10, 10), 0x000000ffu);
    SetViewport(0, 0, 64, 48);
}

// ---------------------------------------------------------------------------
// Overlap

class Overlap : public ::testing::Test {
protected:
    void SetUp() override {
        // A 10x10 picture: opaque but for its transparent left half of the top row band.
        writepng(dir.file("card.png"), makepixels(10, 10, [](int x, int y) { return (y < 3 && x < 5) ? clear : red; }));
        writepng(dir.file("dot.png"), makepixels(1, 1, [](int, int) { return red; }));
        writepng(dir.file("probe.png"), makepixels(3, 3, [](int, int) { return red; }));
        // Clear but for its last four columns, so a hit tells where that end went after scaling,
        // mirroring or turning.
        writepng(dir.file("bar.png"), makepixels(20, 2, [](int x, int) { return x >= 16 ? red : clear; }));
        SetAutoCenterHandle(0);
        card = LoadImageFile(dir.file("card.png"), -1);
        dot = LoadImageFile(dir.file("dot.png"), -1);
        probe = LoadImageFile(dir.file("probe.png"), -1);
        bar = LoadImageFile(dir.file("bar.png"), -1);
    }
    // The overlap test reads the shared scale and rotation, so they are put back here even when a
    // test returns early.
    void TearDown() override {
        SetScale(1, 1);
        SetRotation(0);
    }
    TempFolder dir;
    TImage card, dot, probe, bar;
};

// px and py place the dot; the card stays at (100, 100), covering 100 to 109 both ways.
struct OverlapCase {
    const char* what;
    float px, py;
    bool hit;
};

TEST_F(Overlap, AtScaleOneItIsAnExactPixelTest) {
    const OverlapCase cases[] = {
        {"apart", 30, 30, false},
        {"touching the right edge from outside", 110, 105, false},
        {"one pixel inside the right edge", 109, 105, true},
        {"one pixel inside the bottom-right corner", 109, 109, true},
        {"diagonal corner just outside", 110, 110, false},
        {"over the transparent band", 101, 100, false},
        {"the first opaque pixel of the band", 105, 100, true},
        {"fractional positions are truncated", 109.9f, 109.9f, true},
    };
    // The clear band covers columns 100 to 104 of rows 100 to 102, so a dot at (101, 100) misses
    // and one at (105, 100) hits. Rounded, 109.9 would be 110 and miss; cut to 109 it hits.
    for (const auto& c : cases) EXPECT_EQ(TestImagesOverlap(card, 100, 100, 0, dot, c.px, c.py, 0), c.hit) << c.what;
    // The probe of 3x3 reaching one pixel into the card from the left.
    EXPECT_TRUE(TestImagesOverlap(card, 100, 100, 0, probe, 98, 105, 0));
    // From 97 the probe covers columns 97 to 99, one short of the card; from 98 it reaches column
    // 100.
    EXPECT_FALSE(TestImagesOverlap(card, 100, 100, 0, probe, 97, 105, 0));
}

TEST_F(Overlap, AbsentPicturesFramesAndZeroScaleNeverHit) {
    EXPECT_FALSE(TestImagesOverlap(nullptr, 100, 100, 0, dot, 105, 105, 0));
    EXPECT_FALSE(TestImagesOverlap(card, 100, 100, 0, nullptr, 105, 105, 0));
    // Frame 1 is past the end of a one-frame picture. The dot at (105, 105) would hit otherwise,
    // so each miss here comes from the one bad argument or the scale.
    EXPECT_FALSE(TestImagesOverlap(card, 100, 100, 1, dot, 105, 105, 0));
    EXPECT_FALSE(TestImagesOverlap(card, 100, 100, 0, dot, 105, 105, -1));
    SetScale(0, 1);
    EXPECT_FALSE(TestImagesOverlap(card, 100, 100, 0, dot, 105, 105, 0));
}

TEST_F(Overlap, FollowsScaleMirrorAndRotation) {
    // The bar's only opaque part is x 16..19, drawn from a handle at its top-left.
    EXPECT_TRUE(TestImagesOverlap(bar, 0, 0, 0, dot, 17, 1, 0));
    EXPECT_FALSE(TestImagesOverlap(bar, 0, 0, 0, dot, 5, 1, 0));

    SetScale(2, 2);  // now x 32..39, y 0..3; the probe is scaled too
    EXPECT_TRUE(TestImagesOverlap(bar, 0, 0, 0, dot, 35, 3, 0));
    // Column 20 holds the opaque end's reach only at scale one's neighbourhood; doubled, the
    // columns up to 31 are clear.
    EXPECT_FALSE(TestImagesOverlap(bar, 0, 0, 0, dot, 20, 1, 0));

    SetScale(-1, 1);  // mirrored about the handle at x 50: the opaque end lies at x 31..34
    EXPECT_TRUE(TestImagesOverlap(bar, 50, 0, 0, dot, 32, 1, 0));
    // 67 is where the opaque end would lie without the mirroring.
    EXPECT_FALSE(TestImagesOverlap(bar, 50, 0, 0, dot, 67, 1, 0));

    SetScale(1, 1);
    SetRotation(90);  // clockwise: the bar hangs down from its handle, over x 48..49
    EXPECT_TRUE(TestImagesOverlap(bar, 50, 50, 0, dot, 49.5f, 67, 0));
    // (67, 50) is on the opaque end of the bar before it turns, so a test that left out the
    // rotation would hit here.
    EXPECT_FALSE(TestImagesOverlap(bar, 50, 50, 0, dot, 67, 50, 0));

    SetRotation(30);  // the opaque end's centre: 18 along the bar at 30 degrees
    // 18 is the middle of the opaque stretch, which runs from 16 to 20. At 30 degrees it lands
    // near (65.6, 59), and the 1 taken off below moves the probe's top-left back so that its body
    // lies over that point.
    float ex = 50 + 18 * CosDeg(30), ey = 50 + 18 * SinDeg(30);
    EXPECT_TRUE(TestImagesOverlap(bar, 50, 50, 0, probe, ex - 1, ey - 1, 0));
    EXPECT_FALSE(TestImagesOverlap(bar, 50, 50, 0, probe, 50 + 18 - 1, 50 - 1 - 4, 0));
}

}  // namespace
