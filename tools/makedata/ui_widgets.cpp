// ui/: the panels, signs, buttons and bars every screen and popup is built from. Text on
// them is light with a dark rim (the image fonts), so panels are dark felt inside a wooden
// frame and buttons are mid-toned faces; labels are drawn by the game, centred.
#include <cmath>
#include <string>

#include "makedata/uidraw.h"

namespace makedata::ui {

using namespace style;

namespace {

// The interface's own colours, by what they paint.
namespace tone {
// The green felt inside the boards, and the plum felt of the small headline.
constexpr uint32_t felt = 0x2f5a52;
constexpr uint32_t feltplum = 0x3a3048;
// The wooden plaque over a popup's top: its face and light edge.
constexpr uint32_t plaquetop = 0xc08850;
constexpr uint32_t plaquefoot = 0x8a5a30;
constexpr uint32_t plaqueedge = 0xf0c890;
// The welcome sign: its ropes and their iron rings.
constexpr uint32_t signrope = 0xc8a068;
constexpr uint32_t ring = 0xb8bcc4;
// The menu's ropes and the twists of their strands.
constexpr uint32_t ropelight = 0xd8b07a;
constexpr uint32_t ropedark = 0x9a7040;
constexpr uint32_t ropetwist = 0xf0d8a8;
// The bronze of the highscore medals, beside the palette's gold and silver.
constexpr uint32_t medalbronze = 0xd08a4a;
// The fields: the name field, the options track, the checkbox and its tick.
constexpr uint32_t fieldtop = 0x1f3a36;
constexpr uint32_t tracktop = 0x1f2a24;
constexpr uint32_t trackfoot = 0x4a5a48;
constexpr uint32_t checkboxfoot = 0xd8c090;
constexpr uint32_t checkboxwelltop = 0x2a4a44;
constexpr uint32_t checkboxwellfoot = 0x3f6a60;
constexpr uint32_t tick = 0x8ee06a;
// The board buttons: their wood and the nail heads.
constexpr uint32_t boardtop = 0xb8844e;
constexpr uint32_t nailhead = 0xe0e4ea;
constexpr uint32_t nailheaddark = 0x8a8e98;
// The arrow buttons' face.
constexpr uint32_t arrowtop = 0xfffbe8;
constexpr uint32_t arrowfoot = 0xe8d4a0;
// The loading bar's slot.
constexpr uint32_t slottop = 0x1a2a24;
constexpr uint32_t slotfoot = 0x34463c;
}  // namespace tone

// A wooden frame around dark green felt, with brass studs in the corners.
void board(Canvas& c, float x, float y, float w, float h, float frame, float radius, bool studs = true,
           uint32_t felt = tone::felt, float shadowsigma = 4.0f) {
    PanelLook l = woodlook();
    l.radius = radius;
    l.shadowsigma = shadowsigma;
    l.shadowdrop = shadowsigma * 0.8f;
    panel(c, x, y, w, h, l);
    float ix = x + frame, iy = y + frame, iw = w - 2.0f * frame, ih = h - 2.0f * frame;
    float ir = std::max(2.0f, radius - frame * 0.6f);
    Color base = rgb(felt);
    Canvas f(c.width(), c.height());
    fill(f, roundrect(ix - 1.5f, iy - 1.5f, iw + 3.0f, ih + 3.0f, ir + 1.5f), ink);
    fill(f, roundrect(ix, iy, iw, ih, ir),
         radialgradient({ix + iw * 0.5f, iy + ih * 0.35f}, iw * 0.75f, ih * 0.9f, {{0.0f, lighter(base, 0.12f)}, {1.0f, darker(base, 0.3f)}}));
    grain(f, Grain::cloth, 0.05f, 3.0f, 5);
    // Inner shade along the top edge: the felt lies below the frame.
    Canvas shade(c.width(), c.height());
    fill(shade, roundrect(ix, iy, iw, ih, ir), rgb(pal::pureblack, 0.35f));
    fill(shade, roundrect(ix, iy + 4.0f, iw, ih, ir), rgb(pal::white), Blend::erase);
    draw(f, blurred(shade, 1.5f), 0.0f, 0.0f);
    clip(f, fillmask(roundrect(ix - 1.5f, iy - 1.5f, iw + 3.0f, ih + 3.0f, ir + 1.5f), c.width(), c.height()));
    draw(c, f, 0.0f, 0.0f);
    if (studs && frame >= 7.0f) {
        float s = frame * 0.5f;
        for (Point p : {Point{x + s, y + s}, Point{x + w - s, y + s}, Point{x + s, y + h - s}, Point{x + w - s, y + h - s}}) {
            fill(c, circle(p.x, p.y, 3.2f), ink);
            fill(c, circle(p.x, p.y, 2.3f), radialgradient({p.x - 0.8f, p.y - 0.8f}, 2.8f, goldlight, golddark));
        }
    }
}

Canvas boardpicture(int w, int h, float frame, float radius, float margin, uint32_t felt = tone::felt) {
    Canvas c(w, h);
    board(c, margin, margin * 0.5f, w - 2.0f * margin, h - 2.0f * margin, frame, radius, true, felt, margin * 0.6f);
    return c;
}

// A sprig of leaves and a berry: the corner ornament of the big panels.
void sprig(Canvas& c, float x, float y, float degrees, float size) {
    for (int i = 0; i < 3; ++i) {
        float a = degrees - 35.0f + i * 35.0f;
        stroke(c, leafshape(x, y, size, size * 0.5f, a), 2.4f, ink);
        drawleaf(c, x, y, size, size * 0.5f, a, i == 1 ? pal::leaflight : pal::leaf);
    }
    fill(c, circle(x, y, size * 0.22f + 1.2f), ink);
    fill(c, circle(x, y, size * 0.22f), radialgradient({x - 1, y - 1}, size * 0.25f, style::rosy, rgb(pal::berrydeep)));
}

Canvas popupmedium() {
    // The body is opaque: only the shadow margin outside the frame is soft.
    Canvas c(600, 540);
    board(c, 8.0f, 6.0f, 584.0f, 524.0f, 14.0f, 22.0f, false, tone::felt, 4.0f);
    sprig(c, 22.0f, 20.0f, 45.0f, 22.0f);
    sprig(c, 578.0f, 20.0f, 135.0f, 22.0f);
    sprig(c, 22.0f, 516.0f, -45.0f, 22.0f);
    sprig(c, 578.0f, 516.0f, -135.0f, 22.0f);
    return c;
}

Canvas headlinesmall() {
    // A wooden plaque with notched ends, hung over a popup's top edge.
    Canvas c(320, 56);
    Path plaque = Path().moveto(14, 6).lineto(306, 6).lineto(316, 28).lineto(306, 50).lineto(14, 50).lineto(4, 28).close();
    Canvas p(320, 56);
    fill(p, plaque, ink);
    Path inner = Path().moveto(16, 9).lineto(304, 9).lineto(312.5f, 28).lineto(304, 47).lineto(16, 47).lineto(7.5f, 28).close();
    fill(p, inner, lineargradient({0, 9}, {0, 47}, rgb(tone::plaquetop), rgb(tone::plaquefoot)));
    grain(p, Grain::wood, 0.18f, 30.0f, 3);
    stroke(p, Path().moveto(18, 12).lineto(302, 12), 1.2f, rgb(tone::plaqueedge, 0.6f));
    for (float x : {22.0f, 298.0f}) {
        fill(p, circle(x, 28.0f, 3.5f), ink);
        fill(p, circle(x, 28.0f, 2.5f), radialgradient({x - 1, 27}, 3.0f, goldlight, golddark));
    }
    shadow(c, p, 0.0f, 2.5f, 2.5f, shadowink);
    draw(c, p, 0.0f, 0.0f);
    return c;
}

Canvas field() {
    // Fills its ±105 x ±30 box: the finish button's hover area is exactly this picture.
    Canvas c(210, 60);
    board(c, 1.0f, 1.0f, 208.0f, 58.0f, 6.0f, 14.0f, false, tone::felt, 0.0f);
    return c;
}

Canvas tooltip() {
    Canvas c(400, 60);
    board(c, 4.0f, 3.0f, 392.0f, 53.0f, 5.0f, 16.0f, false, tone::feltplum, 2.0f);
    return c;
}

Canvas quickhelpsign() { return boardpicture(420, 110, 9.0f, 18.0f, 5.0f); }
Canvas tutorialsign() {
    Canvas c = boardpicture(420, 150, 10.0f, 18.0f, 5.0f);
    sprig(c, 16.0f, 12.0f, 45.0f, 14.0f);
    sprig(c, 404.0f, 12.0f, 135.0f, 14.0f);
    return c;
}

Canvas welcomesign() {
    // A board hanging from the menu's two ropes (at ±70), which run off the top.
    Canvas c(360, 240);
    Canvas p(360, 240);
    for (float x : {110.0f, 250.0f}) {
        stroke(p, makedata::line(x, 0.0f, x, 40.0f), 7.0f, ink);
        stroke(p, makedata::line(x, 0.0f, x, 40.0f), 5.0f, rgb(tone::signrope));
        for (float y = 2.0f; y < 40.0f; y += 6.0f) stroke(p, makedata::line(x - 2.5f, y, x + 2.5f, y + 4.0f), 1.0f, fade(wooddark, 0.7f));
    }
    board(p, 8.0f, 30.0f, 344.0f, 200.0f, 12.0f, 20.0f, false, tone::felt, 0.0f);
    for (float x : {110.0f, 250.0f}) {
        stroke(p, circle(x, 38.0f, 6.0f), 4.5f, ink);
        stroke(p, circle(x, 38.0f, 6.0f), 2.8f, rgb(tone::ring));
    }
    sprig(p, 24.0f, 214.0f, -45.0f, 18.0f);
    sprig(p, 336.0f, 214.0f, -135.0f, 18.0f);
    shadow(c, p, 0.0f, 4.0f, 4.0f, shadowink);
    draw(c, p, 0.0f, 0.0f);
    return c;
}

Canvas rope() {
    Canvas c(16, 520);
    fill(c, rect(4.0f, 0.0f, 8.0f, 520.0f), ink);
    fill(c, rect(5.0f, 0.0f, 6.0f, 520.0f), lineargradient({5, 0}, {11, 0}, rgb(tone::ropelight), rgb(tone::ropedark)));
    // Twists of the strands.
    for (float y = -4.0f; y < 520.0f; y += 6.0f) {
        stroke(c, makedata::line(5.0f, y, 11.0f, y + 5.0f), 1.2f, fade(style::twig, 0.8f));
        stroke(c, makedata::line(5.5f, y + 1.5f, 9.0f, y + 4.5f), 0.8f, rgb(tone::ropetwist, 0.5f));
    }
    return c;
}

Canvas scores2() {
    // Eight rows 35 px apart from y 22 (the text's line), columns from x 19 to 414. The rank
    // digit is centred at x 22 and the name starts at x 62: the medals of the first three
    // ranks sit in the gap between, level with the digits.
    Canvas c(430, 300);
    board(c, 2.0f, 2.0f, 426.0f, 294.0f, 9.0f, 16.0f, true, tone::felt, 0.0f);
    for (int i = 0; i < 8; ++i) {
        float y = 14.0f + 35.0f * i;
        if (i % 2 == 0) fill(c, roundrect(16.0f, y, 398.0f, 30.0f, 6.0f), rgb(pal::white, 0.06f));
    }
    for (int i = 0; i < 3; ++i) {
        float y = 26.0f + 35.0f * i;
        static const uint32_t medals[] = {pal::gold, pal::silverlight, tone::medalbronze};
        fill(c, circle(44.0f, y, 7.5f), ink);
        fill(c, circle(44.0f, y, 6.5f), radialgradient({42, y - 2}, 8.0f, lighter(rgb(medals[i]), 0.5f), rgb(medals[i])));
    }
    return c;
}

Canvas createplayer() {
    Canvas c(300, 44);
    PanelLook l = woodlook();
    l.radius = 12.0f;
    l.shadowsigma = 0.0f;
    panel(c, 1.0f, 1.0f, 298.0f, 42.0f, l);
    fill(c, roundrect(7.0f, 7.0f, 286.0f, 30.0f, 8.0f), ink);
    fill(c, roundrect(8.5f, 8.5f, 283.0f, 27.0f, 7.0f), lineargradient({0, 8}, {0, 36}, rgb(tone::fieldtop), rgb(tone::felt)));
    stroke(c, makedata::line(12.0f, 34.0f, 288.0f, 34.0f), 1.0f, rgb(pal::white, 0.12f));
    return c;
}

Canvas playermenu() {
    // Twelve rows 26 px apart from y 12, text from x 9 to 469.
    Canvas c(480, 330);
    board(c, 1.0f, 1.0f, 478.0f, 328.0f, 7.0f, 14.0f, true, tone::felt, 0.0f);
    for (int i = 1; i < 12; ++i) {
        float y = 7.0f + 26.0f * i;
        stroke(c, makedata::line(14.0f, y, 466.0f, y), 1.0f, rgb(pal::white, 0.08f));
    }
    return c;
}

Canvas bar() {
    Canvas c(464, 24);
    fill(c, roundrect(1.0f, 1.0f, 462.0f, 22.0f, 11.0f),
         lineargradient({0, 0}, {464, 0}, {{0.0f, rgb(pal::gold, 0.1f)}, {0.15f, rgb(pal::gold, 0.55f)}, {0.85f, rgb(pal::gold, 0.55f)}, {1.0f, rgb(pal::gold, 0.1f)}}));
    stroke(c, roundrect(1.5f, 1.5f, 461.0f, 21.0f, 10.5f), 1.2f, rgb(pal::goldlight, 0.6f));
    return c;
}

Canvas optionstrack() {
    Canvas c(300, 16);
    fill(c, roundrect(0.0f, 1.0f, 300.0f, 14.0f, 7.0f), ink);
    fill(c, roundrect(1.5f, 2.5f, 297.0f, 11.0f, 5.5f), lineargradient({0, 2}, {0, 14}, rgb(tone::tracktop), rgb(tone::trackfoot)));
    for (int i = 1; i < 10; ++i) fill(c, circle(10.0f + i * 28.0f, 8.0f, 1.3f), rgb(pal::white, 0.25f));
    stroke(c, makedata::line(6.0f, 12.5f, 294.0f, 12.5f), 1.0f, rgb(pal::white, 0.15f));
    return c;
}

Canvas checkbox() {
    Canvas c(24, 24);
    fill(c, roundrect(1.0f, 1.0f, 22.0f, 22.0f, 5.0f), ink);
    fill(c, roundrect(2.5f, 2.5f, 19.0f, 19.0f, 4.0f), lineargradient({0, 2}, {0, 22}, style::paper, rgb(tone::checkboxfoot)));
    fill(c, roundrect(4.0f, 4.0f, 16.0f, 16.0f, 3.0f), lineargradient({0, 4}, {0, 20}, rgb(tone::checkboxwelltop), rgb(tone::checkboxwellfoot)));
    return c;
}

Canvas tick() {
    Canvas c(24, 24);
    Path t = polyline({{5.0f, 12.5f}, {10.0f, 18.0f}, {20.0f, 4.5f}});
    stroke(c, t, 5.5f, ink);
    stroke(c, t, 3.2f, rgb(tone::tick));
    stroke(c, polyline({{6.5f, 12.5f}, {10.0f, 16.0f}}), 1.0f, rgb(pal::white, 0.6f));
    return c;
}

// ---- buttons: faces that fill their boxes.

Canvas plainbutton(int w, int h, uint32_t colour) { return buttonpicture(w, h, rgb(colour)); }

// A wooden board button; the main menu's big ones hang on the ropes at ±70.
Canvas boardbutton(int w, int h, bool hooks) {
    Canvas c(w, h);
    PanelLook l = woodlook();
    l.radius = 14.0f;
    l.shadowsigma = 0.0f;
    l.top = rgb(tone::boardtop);
    l.bottom = rgb(tone::plaquefoot);
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    panel(c, 0.0f, 0.0f, fw, fh, l);
    fill(c, roundrect(9.0f, 9.0f, fw - 18.0f, fh - 18.0f, 9.0f), rgb(pal::pureblack, 0.12f));
    if (hooks)
        for (float x : {fw * 0.5f - 70.0f, fw * 0.5f + 70.0f}) {
            fill(c, circle(x, 7.0f, 4.5f), ink);
            fill(c, circle(x, 7.0f, 3.4f), radialgradient({x - 1, 6}, 4.0f, rgb(tone::nailhead), rgb(tone::nailheaddark)));
        }
    return c;
}

Canvas arrowbutton(bool left) {
    Canvas c(40, 40);
    buttonface(c, 0.0f, 0.0f, 40.0f, 40.0f, moss, 20.0f);
    // Drawn pointing right, mirrored for left: at 0 degrees button6 points left.
    Path a = polygon({{14, 10}, {29, 20}, {14, 30}});
    Canvas g(40, 40);
    stroke(g, a, 4.0f, ink);
    fill(g, a, lineargradient({0, 10}, {0, 30}, rgb(tone::arrowtop), rgb(tone::arrowfoot)));
    stroke(g, a, 1.2f, ink);
    draw(c, g, 0.0f, 0.0f);
    return left ? mirrored(c) : c;
}

Canvas knob() {
    Canvas c(24, 36);
    fill(c, roundrect(1.0f, 1.0f, 22.0f, 34.0f, 8.0f), ink);
    fill(c, roundrect(2.5f, 2.5f, 19.0f, 31.0f, 6.5f), lineargradient({2, 0}, {22, 0}, goldlight, golddark));
    for (float y : {13.0f, 18.0f, 23.0f}) {
        stroke(c, makedata::line(7.0f, y, 17.0f, y), 1.4f, fade(ink, 0.6f));
        stroke(c, makedata::line(7.0f, y + 1.2f, 17.0f, y + 1.2f), 0.8f, rgb(pal::white, 0.5f));
    }
    return c;
}

// ---- the load bar

// Its fill slot lies from (24, 5) to (282, 25); vines hang from it.
Canvas loadbar() {
    Canvas c(300, 100);
    Canvas p(300, 100);
    PanelLook l = woodlook();
    l.radius = 12.0f;
    l.shadowsigma = 0.0f;
    panel(p, 14.0f, 0.0f, 278.0f, 30.0f, l);
    fill(p, roundrect(22.5f, 3.5f, 261.0f, 23.0f, 9.0f), ink);
    fill(p, roundrect(24.0f, 5.0f, 258.0f, 20.0f, 8.0f), lineargradient({0, 5}, {0, 25}, rgb(tone::slottop), rgb(tone::slotfoot)));
    // Vines hanging from the bar, each with a few leaves and a berry.
    static const float vines[][2] = {{40, 52}, {92, 34}, {150, 62}, {208, 38}, {262, 50}};
    for (const auto& v : vines) {
        float x = v[0], len = v[1];
        Path s = Path().moveto(x, 26).cubicto(x - 6, 26 + len * 0.4f, x + 6, 26 + len * 0.7f, x - 2, 26 + len);
        stroke(p, s, 3.6f, ink);
        stroke(p, s, 2.0f, style::vinegreen);
        for (int i = 1; i <= 3; ++i) {
            float y = 26.0f + len * i / 3.5f;
            float a = i % 2 ? 30.0f : 150.0f;
            stroke(p, leafshape(x, y, 11.0f, 6.0f, a), 2.0f, ink);
            drawleaf(p, x, y, 11.0f, 6.0f, a, i == 2 ? pal::leaflight : pal::leaf);
        }
        fill(p, circle(x - 2.0f, 28.0f + len, 3.6f), ink);
        fill(p, circle(x - 2.0f, 28.0f + len, 2.6f), style::redberry);
    }
    shadow(c, p, 0.0f, 2.0f, 2.5f, shadowink);
    draw(c, p, 0.0f, 0.0f);
    return c;
}

Canvas loadfill() {
    // Cell i is the i-th 2-px column: a glossy green-to-gold run, so the bar ripens as it fills.
    Canvas c(260, 20);
    fill(c, rect(0.0f, 0.0f, 260.0f, 20.0f), lineargradient({0, 0}, {260, 0}, style::sprout, style::gold));
    Canvas g(260, 20);
    fill(g, rect(0.0f, 0.0f, 260.0f, 20.0f),
         lineargradient({0, 0}, {0, 20}, {{0.0f, rgb(pal::white, 0.45f)}, {0.4f, rgb(pal::white, 0.1f)}, {0.75f, rgb(pal::pureblack, 0.0f)}, {1.0f, rgb(pal::pureblack, 0.25f)}}));
    draw(c, g, 0.0f, 0.0f);
    return c;
}

Canvas loadover() {
    // A golden leaf riding on the bar's top edge, its tip pointing down into the fill.
    Canvas c(20, 30);
    Canvas p(20, 30);
    Path l = Path().moveto(10, 28).cubicto(2, 20, 1, 8, 10, 2).cubicto(19, 8, 18, 20, 10, 28).close();
    stroke(p, l, 2.6f, ink);
    fill(p, l, lineargradient({0, 2}, {0, 28}, goldlight, golddark));
    stroke(p, makedata::line(10.0f, 5.0f, 10.0f, 24.0f), 1.0f, fade(golddark, 0.9f));
    fill(p, ellipse(7.5f, 11.0f, 1.8f, 4.0f), rgb(pal::white, 0.55f));
    shadow(c, p, 0.0f, 1.0f, 1.0f, shadowink);
    draw(c, p, 0.0f, 0.0f);
    return c;
}

// Arrows over help page 1's mini table: from the playable 3 and 5 to the stable 4. In this
// picture the 3's face is centred at (19, 131), the 5's at (179, 131), the 4's at (419, 123);
// the tops of the columns lie at y 70, the stock's and the stable's at 80. The page's text
// runs down to y 49, so both arrows rise off their card and run in the band between: the 3's
// above, the 5's nested under it; both heads land between the 4's two corner indices.
Canvas helplines() {
    Canvas c(440, 160);
    Canvas p(440, 160);
    struct Arrow {
        Point from;
        Point seg[3][3];  // three cubic pieces: rise, run, drop; each c1, c2, end
    };
    const Arrow arrows[] = {
        {{19, 106}, {{{19, 76}, {34, 58}, {70, 58}}, {{170, 57}, {300, 57}, {384, 59}}, {{414, 59}, {427, 66}, {427, 88}}}},
        {{179, 106}, {{{179, 84}, {190, 70}, {222, 70}}, {{300, 70}, {360, 70}, {384, 72}}, {{398, 72}, {410, 77}, {410, 88}}}},
    };
    for (const Arrow& a : arrows) {
        Path curve = Path().moveto(a.from.x, a.from.y);
        for (const auto& s : a.seg) curve.cubicto(s[0].x, s[0].y, s[1].x, s[1].y, s[2].x, s[2].y);
        stroke(p, curve, 6.0f, ink);
        stroke(p, curve, 3.5f, style::glint);
        // Head along the last piece's direction.
        Point to = a.seg[2][2], c2 = a.seg[2][1];
        float dx = to.x - c2.x, dy = to.y - c2.y, len = std::sqrt(dx * dx + dy * dy);
        dx /= len;
        dy /= len;
        Point tip{to.x + dx * 11.0f, to.y + dy * 11.0f};
        Path head = polygon({tip, {to.x - dy * 7.5f, to.y + dx * 7.5f}, {to.x + dy * 7.5f, to.y - dx * 7.5f}});
        stroke(p, head, 3.0f, ink);
        fill(p, head, style::glint);
        fill(p, circle(a.from.x, a.from.y, 5.0f), ink);
        fill(p, circle(a.from.x, a.from.y, 3.5f), style::glint);
    }
    shadow(c, p, 0.0f, 2.0f, 2.0f, shadowink);
    draw(c, p, 0.0f, 0.0f);
    return c;
}

}  // namespace

std::vector<Job> widgetjobs() {
    return {
        picture("ui/popupmedium.png", popupmedium),
        picture("ui/headlinesmall.png", headlinesmall),
        picture("ui/field.png", field),
        picture("ui/tooltip.png", tooltip),
        picture("ui/quickhelpsign.png", quickhelpsign),
        picture("ui/tutorialsign.png", tutorialsign),
        picture("ui/welcomesign.png", welcomesign),
        picture("ui/rope.png", rope),
        picture("ui/scores2.png", scores2),
        picture("ui/createplayer.png", createplayer),
        picture("ui/playermenu.png", playermenu),
        picture("ui/bar.png", bar),
        picture("ui/optionstrack.png", optionstrack),
        picture("ui/cb.png", checkbox),
        picture("ui/h.png", tick),
        picture("ui/button1.png", [] { return boardbutton(280, 64, true); }),
        picture("ui/button2.png", [] { return boardbutton(220, 56, false); }),
        picture("ui/button3.png", [] { return plainbutton(150, 48, pal::grassgreen); }),
        picture("ui/button4.png", [] { return plainbutton(150, 48, pal::berry); }),
        picture("ui/button5.png", knob),
        picture("ui/button6.png", [] { return arrowbutton(true); }),
        picture("ui/button7.png", [] { return arrowbutton(false); }),
        picture("ui/button8.png", [] { return plainbutton(200, 52, pal::grassgreen); }),
        picture("ui/button10.png", [] { return plainbutton(150, 40, pal::wood); }),
        picture("ui/button11.png", [] { return plainbutton(130, 40, pal::wood); }),
        picture("ui/button12.png", [] { return plainbutton(180, 50, pal::grassgreen); }),
        picture("ui/button15.png", [] { return plainbutton(110, 32, pal::marsh); }),
        picture("ui/loadbar.png", loadbar),
        picture("ui/loadfill.png", loadfill),
        picture("ui/loadover.png", loadover),
        picture("ui/tableauhelplines.png", helplines),
    };
}

}  // namespace makedata::ui
