// game/: the in-game bars, meters, plants and result stars. The bars are wooden bands of
// the full 1366 width that look the same wherever the narrower screens cut them.
#include <cmath>
#include <string>

#include "makedata/jobs.h"
#include "makedata/uidraw.h"

namespace makedata {

using namespace style;
using namespace ui;

namespace {

// The bars', meters' and stars' own colours.
namespace tone {
// The bars' planks: their wood and the light top edge.
constexpr uint32_t planktop = 0xa8743f;
constexpr uint32_t plankfoot = 0x7a4c2a;
constexpr uint32_t plankedge = 0xe8c08a;
// The dark recesses, and the recess under each extra slot.
constexpr uint32_t recess = 0x3a2a22;
constexpr uint32_t extrarecess = 0x4a3428;
// The hot end of the combo bar.
constexpr uint32_t combohot = 0xe0583c;
// The flower bars: the hill behind the plants, the front of the box and the shade of its border stones.
constexpr uint32_t hillfoot = 0x3f5a2a;
constexpr uint32_t boxfoot = 0x4e3220;
constexpr uint32_t pebbledark = 0x7a7268;
// The result stars: the empty place and its rim, the gold star, the star with its glow, the grey star.
constexpr uint32_t starhollow = 0x2a1c14;
constexpr uint32_t starhollowrim = 0xfff0d0;
constexpr uint32_t stargold = 0xf8d860;
constexpr uint32_t starglow = 0xffe070;
constexpr uint32_t starbright = 0xf0a81c;
constexpr uint32_t stargrey = 0x9a9aa8;
}  // namespace tone

// Planks across the whole width between y0 and y1, their joints spread unevenly.
void planks(Canvas& c, float y0, float y1, uint32_t seed) {
    float w = static_cast<float>(c.width());
    Canvas b(c.width(), c.height());
    fill(b, rect(0.0f, y0, w, y1 - y0), lineargradient({0, y0}, {0, y1}, rgb(tone::planktop), rgb(tone::plankfoot)));
    grain(b, Grain::wood, 0.22f, 30.0f, seed);
    float h = (y1 - y0) / 2.0f;
    for (int row = 0; row < 2; ++row) {
        float ya = y0 + row * h;
        if (row > 0) stroke(b, line(0.0f, ya, w, ya), 1.5f, fade(ink, 0.55f));
        for (float x = 40.0f + hash01(row, 0, seed) * 120.0f; x < w; x += 150.0f + hash01(static_cast<int>(x), row, seed) * 140.0f) {
            stroke(b, line(x, ya + 2.0f, x, ya + h - 2.0f), 1.5f, fade(ink, 0.5f));
            fill(b, circle(x - 6.0f, ya + h * 0.5f, 1.6f), fade(ink, 0.6f));
            fill(b, circle(x + 6.0f, ya + h * 0.5f, 1.6f), fade(ink, 0.6f));
        }
    }
    // Light top edge, dark rim at the edges.
    stroke(b, line(0.0f, y0 + 2.0f, w, y0 + 2.0f), 1.5f, rgb(tone::plankedge, 0.55f));
    stroke(b, line(0.0f, y0 + 0.5f, w, y0 + 0.5f), 1.5f, ink);
    stroke(b, line(0.0f, y1 - 0.5f, w, y1 - 0.5f), 2.0f, ink);
    draw(c, b, 0.0f, 0.0f);
}

// A garland of leaves hanging along y, repeating every 96 px.
void garland(Canvas& c, float y, bool hangdown, uint32_t seed) {
    float w = static_cast<float>(c.width());
    Path vine;
    for (int x = -8; x <= c.width() + 8; x += 4) {
        float yy = y + 3.0f * std::sin(x * 2.0f * 3.14159265f / 96.0f);
        if (x == -8)
            vine.moveto(static_cast<float>(x), yy);
        else
            vine.lineto(static_cast<float>(x), yy);
    }
    stroke(c, vine, 4.0f, ink);
    stroke(c, vine, 2.4f, style::vinegreen);
    for (float x = 8.0f; x < w; x += 24.0f) {
        int i = static_cast<int>(x / 24.0f);
        float yy = y + 3.0f * std::sin(x * 2.0f * 3.14159265f / 96.0f);
        float a = (hangdown ? 60.0f : -60.0f) + (i % 2 ? 40.0f : -40.0f) + (hash01(i, 5, seed) - 0.5f) * 20.0f;
        stroke(c, leafshape(x, yy, 13.0f, 7.0f, a), 2.2f, ink);
        drawleaf(c, x, yy, 13.0f, 7.0f, a, i % 3 == 0 ? pal::leaflight : pal::leaf);
        if (i % 4 == 2) {
            fill(c, circle(x + 3.0f, yy + (hangdown ? 7.0f : -7.0f), 3.2f), ink);
            fill(c, circle(x + 3.0f, yy + (hangdown ? 7.0f : -7.0f), 2.2f), style::redberry);
        }
    }
}

Canvas gameuiup() {
    Canvas c(1366, 80);
    Canvas band(1366, 80);
    planks(band, 0.0f, 62.0f, 11);
    garland(band, 63.0f, true, 12);
    shadow(c, band, 0.0f, 4.0f, 4.0f, shadowink);
    draw(c, band, 0.0f, 0.0f);
    return c;
}

Canvas gameuidown() {
    Canvas c(1366, 100);
    Canvas band(1366, 100);
    planks(band, 12.0f, 100.0f, 21);
    garland(band, 12.0f, false, 22);
    shadow(c, band, 0.0f, -3.0f, 4.0f, shadowink);
    draw(c, band, 0.0f, 0.0f);
    return c;
}

// A dark recess for light text or a fill: rounded, shadowed inside.
void recess(Canvas& c, float x, float y, float w, float h, float r, Color base = rgb(tone::recess)) {
    fill(c, roundrect(x - 1.5f, y - 1.5f, w + 3.0f, h + 3.0f, r + 1.5f), rgb(tone::plankedge, 0.5f));
    fill(c, roundrect(x, y, w, h, r), lineargradient({0, y}, {0, y + h}, darker(base, 0.3f), base));
    Canvas inner(c.width(), c.height());
    fill(inner, roundrect(x, y + 2.0f, w, h, r), rgb(pal::white));
    Canvas cut(c.width(), c.height());
    fill(cut, roundrect(x, y, w, h, r), rgb(pal::pureblack, 0.5f));
    draw(cut, inner, 0.0f, 0.0f, 1.0f, Blend::erase);
    draw(c, cut, 0.0f, 0.0f);
}

Canvas combobar() {
    Canvas c(310, 60);
    panel(c, 7.0f, 30.0f, 296.0f, 29.0f, [] {
        PanelLook l = woodlook();
        l.radius = 10.0f;
        l.shadowsigma = 2.0f;
        l.shadowdrop = 1.0f;
        return l;
    }());
    recess(c, 14.0f, 37.0f, 282.0f, 20.0f, 8.0f);
    return c;
}

Canvas combofill() {
    Canvas c(280, 18);
    Path bar = roundrect(0.0f, 0.0f, 280.0f, 18.0f, 7.0f);
    fill(c, bar, lineargradient({0, 0}, {280, 0}, {{0.0f, style::sprout}, {0.55f, style::gold}, {1.0f, rgb(tone::combohot)}}));
    // Gloss and a gentle stripe so the meter reads as moving.
    Canvas s(280, 18);
    for (int i = -2; i < 30; ++i) fill(s, polygon({{i * 12.0f, 18}, {i * 12.0f + 6, 18}, {i * 12.0f + 14, 0}, {i * 12.0f + 8, 0}}), rgb(pal::white, 0.12f));
    fill(s, roundrect(3.0f, 2.0f, 274.0f, 6.0f, 3.0f), rgb(pal::white, 0.35f));
    clip(s, fillmask(bar, 280, 18));
    draw(c, s, 0.0f, 0.0f);
    stroke(c, line(0.0f, 17.0f, 280.0f, 17.0f), 1.5f, rgb(pal::pureblack, 0.12f));
    clip(c, fillmask(bar, 280, 18));
    return c;
}

Canvas pointsbar() {
    Canvas c(310, 56);
    PanelLook l = woodlook();
    l.radius = 12.0f;
    l.shadowsigma = 2.0f;
    l.shadowdrop = 1.5f;
    panel(c, 2.0f, 2.0f, 306.0f, 51.0f, l);
    recess(c, 48.0f, 8.0f, 98.0f, 39.0f, 8.0f);   // score, right-aligned at 140
    recess(c, 218.0f, 8.0f, 84.0f, 39.0f, 8.0f);  // cards left, right-aligned at 298
    // Sockets for the coin icon and the three small cards.
    fill(c, circle(25.0f, 27.0f, 20.0f), fade(ink, 0.35f));
    fill(c, roundrect(163.0f, 5.0f, 52.0f, 46.0f, 6.0f), fade(ink, 0.3f));
    return c;
}

Canvas head() {
    Canvas c(30, 30);
    Canvas h(30, 30);
    froghead(h, place(15.0f, 16.0f, 27.0f), style::froggreen, Hat::none, berry);
    shadow(c, h, 0.0f, 1.0f, 1.0f, shadowink);
    draw(c, h, 0.0f, 0.0f);
    return c;
}

Canvas cardometer() {
    Canvas c(64, 56);
    // A small card stack behind the number badge tells what is counted.
    Canvas back(64, 56);
    fill(back, roundrect(40.0f, 4.0f, 20.0f, 28.0f, 3.0f), ink);
    fill(back, roundrect(41.2f, 5.2f, 17.6f, 25.6f, 2.2f), style::cardbackteal);
    stroke(back, roundrect(43.0f, 7.0f, 14.0f, 22.0f, 1.5f), 1.0f, rgb(pal::cardbackline, 0.8f));
    PanelLook l = woodlook();
    l.radius = 16.0f;
    l.shadowsigma = 2.0f;
    l.shadowdrop = 1.5f;
    panel(c, 4.0f, 10.0f, 52.0f, 42.0f, l);
    draw(c, back, 0.0f, 0.0f);
    recess(c, 10.0f, 16.0f, 40.0f, 28.0f, 10.0f);
    return c;
}

// The plant bar: the plants stand on a mossy mound right of the picture's centre; its
// feet line arches like the plants' places (ends low, middle high), and the front
// picture follows the same arch so it hides exactly their feet.
const float moundx0 = 121.0f, moundx1 = 489.0f;

// The feet line in the back picture's coordinates: y at x.
float feetline(float x) {
    float t = (x - 305.0f) / 184.0f;  // -1..1 across the mound
    return 70.0f + 40.0f * t * t;
}

Path arched(float x0, float x1, float dy, float bottom, float oy) {
    Path p;
    p.moveto(x0, bottom);
    for (float x = x0; x <= x1 + 0.1f; x += 4.0f) p.lineto(x, feetline(x) + dy - oy);
    p.lineto(x1, bottom).close();
    return p;
}

Canvas flowerbar() {
    Canvas c(490, 120);
    Canvas p(490, 120);
    // The hill behind the plants rises a little above their feet.
    Path hill = arched(moundx0, moundx1, -16.0f, 120.0f, 0.0f);
    fill(p, hill, lineargradient({0, 50}, {0, 120}, style::foliage, rgb(tone::hillfoot)));
    grain(p, Grain::grass, 0.25f, 6.0f, 17);
    Path ridge;
    for (float x = moundx0; x <= moundx1 + 0.1f; x += 4.0f) {
        if (x == moundx0)
            ridge.moveto(x, feetline(x) - 16.0f);
        else
            ridge.lineto(x, feetline(x) - 16.0f);
    }
    stroke(p, ridge, 2.0f, fade(ink, 0.8f));
    for (int i = 0; i < 30; ++i) {
        float x = moundx0 + 10.0f + hash01(i, 1, 7) * 350.0f;
        float y = feetline(x) - 14.0f + hash01(i, 2, 7) * 10.0f;
        drawleaf(p, x, y, 7.0f + 4.0f * hash01(i, 3, 7), 3.0f, -90.0f + (hash01(i, 4, 7) - 0.5f) * 60.0f, pal::leaflight);
    }
    clip(p, fillmask(hill, 490, 120));
    stroke(p, ridge, 2.0f, fade(ink, 0.8f));
    shadow(c, p, 0.0f, 2.0f, 3.0f, shadowink);
    draw(c, p, 0.0f, 0.0f);
    return c;
}

Canvas flowerbar2() {
    // Its picture lies at the back picture's (121, 70): the same arch, shifted.
    const float ox = 121.0f, oy = 70.0f;
    Canvas c(370, 40);
    Canvas p(370, 40);
    Path front = arched(moundx0, moundx1, 0.0f, 60.0f, oy);
    front.transform(translation(-ox, 0.0f));
    fill(p, front, lineargradient({0, 0}, {0, 40}, style::basketbrown, rgb(tone::boxfoot)));
    grain(p, Grain::stone, 0.2f, 5.0f, 23);
    // A border of round stones along the top of the front.
    for (float x = moundx0 + 4.0f; x < moundx1; x += 11.0f) {
        float y = feetline(x + 5.0f) - oy + 3.0f;
        float r = 5.0f + 1.5f * hash01(static_cast<int>(x), 1, 3);
        fill(p, ellipse(x - ox + 5.0f, y, r + 1.2f, r * 0.8f + 1.2f), ink);
        fill(p, ellipse(x - ox + 5.0f, y, r, r * 0.8f),
             radialgradient({x - ox + 3.0f, y - 2.0f}, r * 1.4f, style::stonepale, rgb(tone::pebbledark)));
    }
    clip(p, fillmask(front, 370, 40));
    for (float x = moundx0 + 4.0f; x < moundx1; x += 11.0f) {
        float y = feetline(x + 5.0f) - oy + 3.0f;
        float r = 5.0f + 1.5f * hash01(static_cast<int>(x), 1, 3);
        fill(p, ellipse(x - ox + 5.0f, y, r + 1.2f, r * 0.8f + 1.2f), ink);
        fill(p, ellipse(x - ox + 5.0f, y, r, r * 0.8f),
             radialgradient({x - ox + 3.0f, y - 2.0f}, r * 1.4f, style::stonepale, rgb(tone::pebbledark)));
        if (static_cast<int>(x) % 3 == 0) drawleaf(p, x - ox + 2.0f, y - 3.0f, 8.0f, 4.0f, -120.0f, pal::leaf);
    }
    draw(c, p, 0.0f, 0.0f);
    return c;
}

Canvas extrabar() {
    Canvas c(340, 80);
    PanelLook l = woodlook();
    l.radius = 12.0f;
    l.shadowsigma = 3.0f;
    l.shadowdrop = 2.0f;
    panel(c, 3.0f, 4.0f, 334.0f, 72.0f, l);
    // A recess under each slot: the card's lower part stands in it (cards end 56 px down).
    for (float x : {18.0f, 120.0f, 222.0f}) {
        recess(c, x, 10.0f, 96.0f, 50.0f, 6.0f, rgb(tone::extrarecess));
        Path dash = roundrect(x + 5.0f, 15.0f, 86.0f, 60.0f, 5.0f);
        stroke(c, dash, 1.2f, rgb(tone::plankedge, 0.25f));
    }
    garland(c, 70.0f, false, 41);
    clip(c, fillmask(roundrect(0.0f, 0.0f, 340.0f, 80.0f, 12.0f), 340, 80));
    return c;
}

Canvas barplant(int k) {
    Canvas c(40, 64);
    Canvas p(40, 64);
    plant(p, k, 20.0f, 61.0f, 58.0f);
    shadow(c, p, 0.0f, 1.0f, 1.0f, rgb(pal::shade, 0.3f));
    draw(c, p, 0.0f, 0.0f);
    return c;
}

// Result stars: 1 the empty place, 2 won, 3 every card cleared (gold), 4 lost.
Canvas resultstar(int n) {
    Canvas c(72, 72);
    Canvas s(72, 72);
    switch (n) {
        case 1: {
            Path p = star(36.0f, 38.0f, 31.0f, 15.5f, 5);
            stroke(s, p, 6.0f, fade(ink, 0.6f));
            fill(s, p, rgb(tone::starhollow, 0.35f));
            stroke(s, star(36.0f, 38.0f, 27.0f, 13.0f, 5), 1.5f, rgb(tone::starhollowrim, 0.35f));
            break;
        }
        case 2: starshape(s, 36.0f, 38.0f, 31.0f, rgb(tone::stargold), 2.0f); break;
        case 3: {
            softglow(c, 36.0f, 38.0f, 36.0f, rgb(tone::starglow, 0.7f));
            starshape(s, 36.0f, 38.0f, 31.0f, rgb(tone::starbright), 2.0f);
            twinkle(s, 54.0f, 20.0f, 9.0f, style::lampcore);
            twinkle(s, 20.0f, 50.0f, 6.0f, style::lampcore);
            break;
        }
        default: {
            starshape(s, 36.0f, 38.0f, 31.0f, rgb(tone::stargrey), 2.0f);
            Path crack = polyline({{30, 10}, {38, 26}, {31, 36}, {42, 48}, {36, 64}});
            stroke(s, crack, 3.0f, fade(ink, 0.85f));
            break;
        }
    }
    if (n != 1) shadow(c, s, 0.0f, 2.0f, 2.0f, shadowink);
    draw(c, s, 0.0f, 0.0f);
    return c;
}

Canvas ball() {
    Canvas c(40, 40);
    softshadow(c, circle(20.0f, 21.0f, 17.0f), 0.0f, 1.0f, 1.2f);
    coin(c, 20.0f, 20.0f, 17.5f, false);
    return c;
}

Canvas balls() {
    Canvas c(48, 48);
    Canvas s(48, 48);
    // A stack of coins seen from the side, one leaning against it.
    for (int i = 0; i < 4; ++i) {
        float y = 38.0f - i * 6.0f;
        fill(s, ellipse(20.0f, y + 2.0f, 14.0f, 5.0f), ink);
        fill(s, rect(6.0f, y - 2.0f, 28.0f, 4.0f), ink);
        fill(s, rect(7.0f, y - 2.0f, 26.0f, 4.0f), lineargradient({7, 0}, {33, 0}, golddark, gold));
        fill(s, ellipse(20.0f, y + 1.0f, 13.0f, 4.0f), lineargradient({7, 0}, {33, 0}, golddark, gold));
        fill(s, ellipse(20.0f, y - 2.0f, 14.0f, 5.0f), ink);
        fill(s, ellipse(20.0f, y - 2.0f, 12.8f, 4.0f), radialgradient({16, y - 4}, 14.0f, goldlight, gold));
    }
    coin(s, 34.0f, 30.0f, 12.0f);
    shadow(c, s, 0.0f, 1.5f, 1.5f, shadowink);
    draw(c, s, 0.0f, 0.0f);
    return c;
}

}  // namespace

std::vector<Job> gamejobs() {
    std::vector<Job> jobs = {
        picture("game/gameui-up.png", gameuiup),
        picture("game/gameui-down.png", gameuidown),
        picture("game/ball.png", ball),
        picture("game/balls.png", balls),
        picture("game/combobar.png", combobar),
        picture("game/combobar-fill.png", combofill),
        picture("game/pointsbar.png", pointsbar),
        picture("game/head.png", head),
        picture("game/cardometer.png", cardometer),
        picture("game/flowerbar.png", flowerbar),
        picture("game/flowerbar2.png", flowerbar2),
        picture("game/extrabar.png", extrabar),
    };
    for (int k = 1; k <= 8; ++k)
        jobs.push_back(picture("game/plant" + std::to_string(k + 1) + ".png", [k] { return barplant(k); }));
    for (int n = 1; n <= 4; ++n)
        jobs.push_back(picture("game/star" + std::to_string(n) + ".png", [n] { return resultstar(n); }));
    return jobs;
}

}  // namespace makedata
