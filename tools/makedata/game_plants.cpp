// The eight plants of the plant bar, drawn upward from their foot: design units run
// 100 from the foot (y 0) to the top (y -100), about +-30 across.
#include <algorithm>
#include <cmath>

#include "makedata/uidraw.h"

namespace makedata::ui {

using namespace style;

namespace {

// The plants' own colours, by what they paint.
namespace tone {
// The stems and leaves.
constexpr uint32_t stem = 0x4f8a34;
constexpr uint32_t leaf = 0x6aa842;
// The clover's light veins and flower.
constexpr uint32_t clovervein = 0xd8f0b0;
// The tulip.
constexpr uint32_t tulip = 0xe0483c;
// The sunflower: petals, heart and seeds.
constexpr uint32_t sunpetal = 0xf6c832;
constexpr uint32_t sunheart = 0x7a4a22;
constexpr uint32_t sunseed = 0x4a2a12;
// The daisy.
constexpr uint32_t daisypetal = 0xfbf6ec;
constexpr uint32_t daisyheart = 0xf4c02c;
// The bluebell's bells.
constexpr uint32_t bluebell = 0x6a7fd8;
// The fern's leaflets.
constexpr uint32_t fernleaflet = 0x5ea83e;
// The lotus: its glow, petals and the pale middle petal.
constexpr uint32_t lotusglow = 0xffe6f0;
constexpr uint32_t lotuspetal = 0xf4a0c4;
constexpr uint32_t lotuspale = 0xfbc8dc;
}  // namespace tone

const float pi = 3.14159265f;

Color stemgreen() { return rgb(tone::stem); }

// Two passes along one centre line, ink first and green over it. The extra 2 in the ink width
// isn't scaled, so 1 of ink shows on either side at any plant size.
void stem(Canvas& c, const Affine& m, Path p, float w) {
    float u = unit(m);
    line(c, p, m, w * u + 2.0f, ink);
    line(c, p, m, w * u, stemgreen());
}

// Two curves, base to tip and back, with control points mirrored across the axis. Canvas y grows
// downward, so a deg of -90 points up. For leafat(0, -58, 34, 14, -90) the tip is (0, -92) and the
// control points sit 8.4 and 7 off the axis; the curves stay inside them, so wid 14 gives a petal
// about 11.6 wide.
Path leafat(float x, float y, float len, float wid, float deg) {
    float r = deg * pi / 180.0f;
    float dx = std::cos(r), dy = std::sin(r), nx = -dy, ny = dx;
    float h = wid * 0.5f;
    Point tip{x + dx * len, y + dy * len};
    return Path()
        .moveto(x, y)
        .cubicto(x + dx * len * 0.3f + nx * h * 1.2f, y + dy * len * 0.3f + ny * h * 1.2f, x + dx * len * 0.75f + nx * h,
                 y + dy * len * 0.75f + ny * h, tip.x, tip.y)
        .cubicto(x + dx * len * 0.75f - nx * h, y + dy * len * 0.75f - ny * h, x + dx * len * 0.3f - nx * h * 1.2f,
                 y + dy * len * 0.3f - ny * h * 1.2f, x, y)
        .close();
}

void leaf(Canvas& c, const Affine& m, float x, float y, float len, float wid, float deg, Color col = rgb(tone::leaf)) {
    float u = unit(m);
    // The floor keeps the outline visible on small plants; it takes over once u drops below about
    // 0.32.
    shaded(c, leafat(x, y, len, wid, deg), m, col, std::max(0.7f, u * 2.2f));
    float r = deg * pi / 180.0f;
    line(c, Path().moveto(x, y).lineto(x + std::cos(r) * len * 0.8f, y + std::sin(r) * len * 0.8f), m,
         std::max(0.6f, u * 1.6f), fade(lighter(col, 0.5f), 0.7f));
}

void petals(Canvas& c, const Affine& m, float cx, float cy, int n, float len, float wid, Color col, float turn = 0.0f) {
    float u = unit(m);
    for (int i = 0; i < n; ++i) {
        float a = turn + i * 360.0f / n;
        shaded(c, leafat(cx, cy, len, wid, a), m, col, std::max(0.6f, u * 2.0f));
    }
}

void clover(Canvas& c, const Affine& m) {
    stem(c, m, Path().moveto(0, 0).cubicto(2, -20, -4, -40, 0, -58), 4.0f);
    leaf(c, m, 0, -12, 22, 10, -150);
    Path heart = Path().moveto(0, 0).cubicto(-6, -8, -22, -14, -20, -26).cubicto(-18, -36, -4, -34, 0, -24)
                     .cubicto(4, -34, 18, -36, 20, -26).cubicto(22, -14, 6, -8, 0, 0).close();
    float u = unit(m);
    for (int i = 0; i < 3; ++i) {
        // Each leaflet turns about its own point at the origin before it moves to the stem's top;
        // moving first would swing it around the plant's foot. The angles come to -60, 60 and 180,
        // so two leaflets lean up and one hangs over the stem.
        Affine at = then(then(rotation(-120.0f + i * 120.0f + 60.0f), translation(0, -60)), m);
        shaded(c, heart, at, style::sprout, std::max(0.7f, u * 2.4f));
        line(c, Path().moveto(0, -2).lineto(0, -20), at, std::max(0.6f, u * 1.6f), rgb(tone::clovervein, 0.7f));
    }
    shape(c, circle(0, -60, 3), m, rgb(tone::clovervein));
}

void tulip(Canvas& c, const Affine& m) {
    // The stem runs on to -70, past the cup's lowest point at -64, so the cup painted later hides
    // its end.
    stem(c, m, Path().moveto(0, 0).quadto(-3, -40, 0, -70), 4.0f);
    leaf(c, m, 0, -4, 44, 14, -110);
    leaf(c, m, 0, -8, 40, 13, -72);
    float u = unit(m);
    Path cup = Path().moveto(-18, -92).lineto(-9, -84).lineto(0, -96).lineto(9, -84).lineto(18, -92)
                   .cubicto(20, -74, 12, -64, 0, -64).cubicto(-12, -64, -20, -74, -18, -92).close();
    shaded(c, cup, m, rgb(tone::tulip), std::max(0.7f, u * 2.4f));
    shape(c, Path().moveto(-4, -66).cubicto(-12, -72, -12, -84, -8, -88).cubicto(-4, -80, -2, -72, -4, -66).close(), m,
          rgb(pal::white, 0.3f));
}

void sunflower(Canvas& c, const Affine& m) {
    stem(c, m, Path().moveto(0, 0).quadto(3, -36, 0, -62), 5.0f);
    leaf(c, m, 0, -18, 30, 16, -160);
    leaf(c, m, 0, -30, 28, 15, -20);
    petals(c, m, 0, -78, 14, 24, 10, rgb(tone::sunpetal), 8.0f);
    float u = unit(m);
    shaded(c, circle(0, -78, 12), m, rgb(tone::sunheart), std::max(0.7f, u * 2.2f));
    // Two rows of three: i % 3 picks the column and i / 3 the row, so i = 4 lands at (0, -75).
    for (int i = 0; i < 6; ++i)
        shape(c, circle(-5.0f + (i % 3) * 5.0f, -82.0f + (i / 3) * 7.0f, 1.6f), m, rgb(tone::sunseed, 0.8f));
}

void cattail(Canvas& c, const Affine& m) {
    leaf(c, m, -2, 0, 70, 9, -112, style::leafgreen);
    leaf(c, m, 2, 0, 64, 9, -66, style::leafgreen);
    stem(c, m, Path().moveto(0, 0).lineto(0, -100), 3.0f);
    float u = unit(m);
    // The head ends at -88 while the stem goes on to -100, which leaves a 12-unit spike on top.
    shaded(c, roundrect(-7, -88, 14, 40, 7), m, style::capbrown, std::max(0.7f, u * 2.2f));
    shape(c, roundrect(-4, -84, 4, 30, 2), m, rgb(pal::white, 0.2f));
}

void daisy(Canvas& c, const Affine& m) {
    stem(c, m, Path().moveto(0, 0).cubicto(-4, -24, 6, -48, 0, -70), 3.5f);
    leaf(c, m, 0, -14, 26, 12, -150);
    leaf(c, m, 1, -30, 24, 11, -30);
    petals(c, m, 0, -78, 12, 22, 9, rgb(tone::daisypetal));
    float u = unit(m);
    shaded(c, circle(0, -78, 9), m, rgb(tone::daisyheart), std::max(0.7f, u * 2.0f));
}

void bluebell(Canvas& c, const Affine& m) {
    Path arch = Path().moveto(0, 0).cubicto(-2, -50, 6, -90, 22, -86);
    stem(c, m, arch, 3.5f);
    leaf(c, m, 0, -2, 50, 10, -100, style::grassgreen);
    float u = unit(m);
    // Each point anchors one bell: its stalk starts 8 above and its rim hangs to 19 below. The
    // last two overlap, so their order decides which lies in front.
    static const Point bells[] = {{-6, -62}, {4, -80}, {18, -78}};
    for (Point b : bells) {
        line(c, Path().moveto(b.x + 4, b.y - 8).lineto(b.x + 2, b.y - 2), m, std::max(0.7f, u * 2.0f), stemgreen());
        Path bell = Path().moveto(b.x - 8, b.y + 14).lineto(b.x - 10, b.y + 18).lineto(b.x - 4, b.y + 15).lineto(b.x, b.y + 19)
                        .lineto(b.x + 4, b.y + 15).lineto(b.x + 10, b.y + 18).lineto(b.x + 8, b.y + 14)
                        .cubicto(b.x + 9, b.y + 2, b.x + 5, b.y - 2, b.x, b.y - 2).cubicto(b.x - 5, b.y - 2, b.x - 9, b.y + 2, b.x - 8, b.y + 14)
                        .close();
        shaded(c, bell, m, rgb(tone::bluebell), std::max(0.7f, u * 2.0f));
    }
}

void fern(Canvas& c, const Affine& m) {
    // Three fronds fanning out, each with leaflets that shrink toward its curled tip.
    static const float ends[][4] = {{-26, -40, -34, -84}, {0, -50, 2, -100}, {26, -40, 34, -84}};
    // e holds the control point, then the tip. A frond starts at (0, 0), so the curve formulas
    // below need no term for the start.
    for (const auto& e : ends) {
        Path frond = Path().moveto(0, 0).quadto(e[0], e[1], e[2], e[3]);
        stem(c, m, frond, 2.6f);
        for (int i = 1; i < 8; ++i) {
            // Dividing by 8.5 keeps t between about 0.12 and 0.82, so no leaflet sits on the foot
            // or the tip.
            float t = i / 8.5f, mt = 1.0f - t;
            float x = 2 * mt * t * e[0] + t * t * e[2], y = 2 * mt * t * e[1] + t * t * e[3];
            // The curve's derivative gives the direction of growth at t; the leaflets lean 70
            // degrees to either side of it and so follow the bend.
            float dx = 2 * mt * e[0] + 2 * t * (e[2] - e[0]), dy = 2 * mt * e[1] + 2 * t * (e[3] - e[1]);
            float dir = std::atan2(dy, dx) * 180.0f / pi;
            float len = 15.0f * (1.0f - t * 0.65f);
            leaf(c, m, x, y, len, 6, dir - 70.0f, rgb(tone::fernleaflet));
            leaf(c, m, x, y, len, 6, dir + 70.0f, rgb(tone::fernleaflet));
        }
    }
}

void lotus(Canvas& c, const Affine& m) {
    float u = unit(m);
    // softglow is given no matrix, so its centre is mapped to the canvas by hand and its radius
    // scaled by u.
    softglow(c, apply(m, {0, -70}).x, apply(m, {0, -70}).y, 30.0f * u, rgb(tone::lotusglow, 0.55f));
    stem(c, m, Path().moveto(0, 0).quadto(-4, -30, 0, -56), 4.0f);
    Path pad = Path().moveto(0, -14).cubicto(30, -24, 36, -4, 20, 0).lineto(-20, 0).cubicto(-36, -4, -30, -24, 0, -14).close();
    shaded(c, pad, m, style::padgreen, std::max(0.7f, u * 2.2f));
    // The fan runs from -162 to -18 degrees in steps of 24, with lengths 25, 28, 31, 34, 31, 28,
    // 25.
    for (int i = 0; i < 7; ++i) {
        float a = -90.0f + (i - 3) * 24.0f;
        shaded(c, leafat(0, -58, 34 - std::abs(i - 3) * 3.0f, 14, a), m, rgb(tone::lotuspetal), std::max(0.6f, u * 2.0f));
    }
    // Four units shorter than the upright petal behind it, so that one's tip still shows.
    shaded(c, leafat(0, -58, 30, 14, -90), m, rgb(tone::lotuspale), std::max(0.6f, u * 2.0f));
    shape(c, circle(0, -62, 4), m, gold);
}

}  // namespace

// Design y is already negative upward, so a uniform scale and a shift are enough, without a flip.
// A height of 58 with the foot at 61 puts the design top, -100, at y 3. The scale has to come
// before the shift, or cx and foot would be scaled too.
void plant(Canvas& c, int k, float cx, float foot, float height) {
    Affine m = then(scaling(height / 100.0f, height / 100.0f), translation(cx, foot));
    // Numbers out of range draw the nearest plant: 0 gives the clover, 9 the lotus.
    switch (std::clamp(k, 1, 8)) {
        case 1: clover(c, m); break;
        case 2: tulip(c, m); break;
        case 3: sunflower(c, m); break;
        case 4: cattail(c, m); break;
        case 5: daisy(c, m); break;
        case 6: bluebell(c, m); break;
        case 7: fern(c, m); break;
        default: lotus(c, m); break;
    }
}

}  // namespace makedata::ui
