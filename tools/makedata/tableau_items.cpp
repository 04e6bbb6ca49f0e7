// The ten item pictures, in the 100-unit design space of uidraw.h: the card art, the
// shop's and the item cursors' art.
#include <algorithm>
#include <cmath>

#include "makedata/uidraw.h"

namespace makedata::ui {

using namespace style;

namespace {

// The items' own colours, by what they paint.
namespace tone {
// The fish: tail and fins, body and scales.
constexpr uint32_t fishfin = 0x4a8ac0;
constexpr uint32_t fishbody = 0x6ab0d8;
constexpr uint32_t fishscale = 0x2f6a98;
// The slingshot's stone.
constexpr uint32_t slingstone = 0x9aa0a8;
// The eye's iris, which is also the gift box's blue.
constexpr uint32_t iris = 0x4a9ad0;
// The bowling ball and its finger holes.
constexpr uint32_t ballviolet = 0x9a7ac8;
constexpr uint32_t ballmiddle = 0x5a3f8a;
constexpr uint32_t ballhole = 0x1f1830;
// The jester's hat.
constexpr uint32_t jesterblue = 0x3d7acc;
// The sun: its rays, its cheeks and the smaller second sun; the bolt.
constexpr uint32_t sunray = 0xf08a2a;
constexpr uint32_t suncheek = 0xf07a5a;
constexpr uint32_t secondsun = 0xf8c83a;
// The function bolt() further down has the same name, so the colour has to be written as
// tone::bolt.
constexpr uint32_t bolt = 0xf8d040;
}  // namespace tone

// Rim width on the canvas: three design units scaled by m, but at least 0.8 so that small icons
// keep an outline. A scale of 0.5 gives 1.5; a scale of 0.2 would give 0.6 and is raised to 0.8.
float rimof(const Affine& m) { return std::max(0.8f, unit(m) * 3.0f); }

void fish(Canvas& c, const Affine& m) {
    float r = rimof(m);
    // The tail goes first: it starts at x 26 and the body ends at x 30, so the body covers the
    // joint.
    Path tail = Path().moveto(26, 0).lineto(48, -20).cubicto(42, -6, 42, 6, 48, 20).close();
    shaded(c, tail, m, rgb(tone::fishfin), r);
    Path body = Path().moveto(-46, 0).cubicto(-34, -26, 10, -30, 30, 0).cubicto(10, 30, -34, 26, -46, 0).close();
    shaded(c, body, m, rgb(tone::fishbody), r);
    shaded(c, Path().moveto(-6, -18).cubicto(0, -34, 12, -32, 16, -16).close(), m, rgb(tone::fishfin), r * 0.7f);
    shape(c, Path().moveto(-40, 4).cubicto(-26, 18, 6, 18, 24, 4).cubicto(4, 10, -24, 10, -40, 4).close(), m,
          rgb(pal::white, 0.45f));
    // The arcs are centred at x -4, 6 and 16 and run from -60 to 60 degrees, so each scale bulges
    // toward the tail.
    for (int i = 0; i < 3; ++i) line(c, arc(-4.0f + i * 10.0f, 0, 8, 10, -60, 60), m, r * 0.5f, rgb(tone::fishscale, 0.6f));
    shape(c, circle(-30, -4, 5.5f), m, rgb(pal::white), r * 0.5f);
    shape(c, circle(-31, -4, 2.8f), m, ink);
    line(c, Path().moveto(-44, 4).quadto(-40, 8, -36, 6), m, r * 0.6f, ink);
}

void slingshot(Canvas& c, const Affine& m) {
    float r = rimof(m);
    Path fork = Path().moveto(-6, 46).lineto(6, 46).lineto(6, 6).lineto(30, -30).lineto(22, -36).lineto(0, -6)
                    .lineto(-22, -36).lineto(-30, -30).lineto(-6, 6).close();
    // The ink stroke is wider than the band by r, which leaves a rim of r / 2 on either side. Both
    // strokes come before the fork so that the prongs cover the band's ends at (±26, -33).
    line(c, Path().moveto(-26, -33).quadto(0, 4, 26, -33), m, unit(m) * 4.0f + r, ink);
    line(c, Path().moveto(-26, -33).quadto(0, 4, 26, -33), m, unit(m) * 4.0f, berry);
    shaded(c, fork, m, wood, r);
    line(c, Path().moveto(-2, 40).lineto(-2, 10), m, r * 0.6f, fade(woodlight, 0.7f));
    shaded(c, roundrect(-8, 14, 16, 10, 3), m, berrydark, r * 0.6f);
    // The curve of the band passes through y -14.5 at x 0, not through its control point at y 4.
    // The stone's centre follows that; move both together.
    shaded(c, circle(0, -14, 9), m, rgb(tone::slingstone), r);
}

void eye(Canvas& c, const Affine& m) {
    float r = rimof(m);
    Path lid = Path().moveto(-46, 0).cubicto(-24, -34, 24, -34, 46, 0).cubicto(24, 34, -24, 34, -46, 0).close();
    shape(c, lid, m, style::eyewhite, r);
    // Nothing clips the iris to the lid. It fits because the lid reaches y ±25.5 at x 0 and the
    // radius is 20; a flatter lid or a larger iris would spill over.
    shaded(c, circle(0, 0, 20), m, rgb(tone::iris), 0.0f);
    shape(c, circle(0, 0, 10), m, ink);
    shape(c, circle(6, -6, 4.5f), m, rgb(pal::white));
    // Only the upper curve is stroked again, left open, so the top lid looks heavier while the
    // lower one keeps the plain rim.
    line(c, Path().moveto(-46, 0).cubicto(-24, -34, 24, -34, 46, 0), m, r * 1.4f, ink);
    for (int i = -2; i <= 2; ++i) {
        // The lashes fan out 28 degrees apart around straight up, which is -90 because y grows
        // downward: -146, -118, -90, -62 and -34. The middle one runs from (0, -30) to (0, -40).
        float a = (-90.0f + i * 28.0f) * 3.14159265f / 180.0f;
        line(c, Path().moveto(38 * std::cos(a), 4 + 34 * std::sin(a)).lineto(48 * std::cos(a), 4 + 44 * std::sin(a)), m,
             r * 0.9f, ink);
    }
}

void bowlingball(Canvas& c, const Affine& m) {
    float r = rimof(m);
    shape(c, circle(0, 0, 44), m,
          radialgradient({-14, -16}, 60, 60, {{0.0f, rgb(tone::ballviolet)}, {0.5f, rgb(tone::ballmiddle)}, {1.0f, style::violetdeep}}), r);
    for (Point h : {Point{-8, -18}, Point{8, -20}, Point{0, -4}}) shape(c, circle(h.x, h.y, 5.5f), m, rgb(tone::ballhole));
    shape(c, ellipse(-18, -24, 10, 6), m, rgb(pal::white, 0.35f));
}

void trophy(Canvas& c, const Affine& m) {
    float r = rimof(m);
    // Both handles get their wider ink stroke first and their gold after it. The cup follows, so
    // its own rim lies over the handles where they meet.
    line(c, arc(-30, -14, 14, 16, 90, 270), m, unit(m) * 6.0f + r, ink);
    line(c, arc(30, -14, 14, 16, -90, 90), m, unit(m) * 6.0f + r, ink);
    line(c, arc(-30, -14, 14, 16, 90, 270), m, unit(m) * 6.0f, gold);
    line(c, arc(30, -14, 14, 16, -90, 90), m, unit(m) * 6.0f, gold);
    Path cup = Path().moveto(-30, -34).lineto(30, -34).cubicto(30, 0, 16, 12, 6, 14).lineto(6, 26).lineto(-6, 26).lineto(-6, 14)
                   .cubicto(-16, 12, -30, 0, -30, -34).close();
    shaded(c, cup, m, gold, r);
    shaded(c, roundrect(-20, 26, 40, 14, 4), m, wood, r);
    // starshape takes no transform, so the centre is mapped through m and the radius scaled by
    // hand.
    starshape(c, apply(m, {0, -14}).x, apply(m, {0, -14}).y, unit(m) * 11.0f, goldlight, r * 0.5f);
    shape(c, Path().moveto(-24, -30).lineto(-16, -30).cubicto(-16, -12, -12, -4, -8, 0).cubicto(-18, -4, -24, -16, -24, -30).close(),
          m, rgb(pal::white, 0.4f));
}

void newcard(Canvas& c, const Affine& m) {
    float r = rimof(m);
    // The rotation acts in design space before m places the card. It turns about the origin, not
    // the card's own centre, so changing the angle also shifts the card a little.
    shaded(c, roundrect(-34, -40, 50, 70, 6), then(rotation(-12), m), style::cardbackteal, r);
    shaded(c, roundrect(-20, -34, 50, 70, 6), then(rotation(8), m), style::cardface, r);
    // The two bars of the plus share the centre (6, -3) and use the front card's rotation, so they
    // stay square to it. Change the angle in all three calls together.
    shape(c, roundrect(-6, -6, 24, 6, 2), then(rotation(8), m), mossdark);
    shape(c, roundrect(3, -15, 6, 24, 2), then(rotation(8), m), mossdark);
    Point t = apply(m, {26, -36});
    twinkle(c, t.x, t.y, unit(m) * 16.0f, style::twinklelight);
}

void jesterhat(Canvas& c, const Affine& m) {
    float r = rimof(m);
    Path left = Path().moveto(-34, 20).cubicto(-40, -6, -46, -22, -44, -36).cubicto(-26, -30, -12, -12, -4, 16).close();
    Path mid = Path().moveto(-12, 18).cubicto(-10, -10, -4, -30, 0, -46).cubicto(4, -30, 10, -10, 12, 18).close();
    Path right = Path().moveto(34, 20).cubicto(40, -6, 46, -22, 44, -36).cubicto(26, -30, 12, -12, 4, 16).close();
    shaded(c, left, m, berry, r);
    shaded(c, right, m, rgb(tone::jesterblue), r);
    // The middle point is drawn after the side ones to overlap them, and the band after all three
    // to hide their feet, which end between y 16 and 20 while the band covers y 14 to 30.
    shaded(c, mid, m, gold, r);
    shaded(c, roundrect(-38, 14, 76, 16, 7), m, plum, r);
    // Each bell sits two units above the tip of its point, so it has to move with the path.
    for (Point b : {Point{-44, -38}, Point{0, -48}, Point{44, -38}}) shaded(c, circle(b.x, b.y, 7), m, goldlight, r * 0.8f);
    for (int i = 0; i < 5; ++i) shape(c, circle(-28.0f + i * 14.0f, 22, 3), m, goldlight);
}

void giftbox(Canvas& c, const Affine& m) {
    float r = rimof(m);
    shaded(c, roundrect(-36, -10, 72, 50, 5), m, rgb(tone::iris), r);
    // The lid reaches down to y -6 and the box starts at y -10, so the overlap hides the box's top
    // edge.
    shaded(c, roundrect(-42, -24, 84, 18, 5), m, style::skyblue, r);
    // One strip from y -24 to 40 crosses lid and box alike, so it must come after both.
    shape(c, rect(-7, -24, 14, 64), m, berry, 0.0f);
    line(c, Path().moveto(0, -24).cubicto(-30, -50, -36, -24, 0, -24), m, unit(m) * 6.0f, berry);
    line(c, Path().moveto(0, -24).cubicto(30, -50, 36, -24, 0, -24), m, unit(m) * 6.0f, berry);
    LabelLook q;
    q.size = unit(m) * 34.0f;
    q.fill = goldlight;
    // Label sizes are given in canvas pixels, hence the scaling by unit(m); the rim never gets
    // thinner than one pixel.
    q.rimwidth = std::max(1.0f, unit(m) * 2.5f);
    q.shadowdrop = 0.0f;
    q.serif = true;
    Point p = apply(m, {-20, 16});
    label(c, "?", p.x, p.y, q);
    p = apply(m, {20, 16});
    label(c, "?", p.x, p.y, q);
}

// The caller's scale is already in m, so rim, glow and face shrink together. base colours the
// disc, and the rays are the same colour taken 30% toward orange.
void sun(Canvas& c, const Affine& m, Color base) {
    float r = rimof(m);
    Point o = apply(m, {0, 0});
    float u = unit(m);
    softglow(c, o.x, o.y, 46.0f * u, fade(goldlight, 0.6f));
    Path rays = star(0, 0, 40, 26, 12, 0.0f);
    shaded(c, rays, m, mix(base, rgb(tone::sunray), 0.3f), r);
    // The disc is drawn over the middle of the star, so only the tips of the rays show around the
    // face.
    shaded(c, circle(0, 0, 26), m, base, r);
    shape(c, circle(-9, -5, 3), m, ink);
    shape(c, circle(9, -5, 3), m, ink);
    line(c, Path().moveto(-10, 7).quadto(0, 15, 10, 7), m, r * 0.9f, ink);
    shape(c, circle(-15, 4, 4), m, rgb(tone::suncheek, 0.45f));
    shape(c, circle(15, 4, 4), m, rgb(tone::suncheek, 0.45f));
}

void twosuns(Canvas& c, const Affine& m) {
    // Scaling comes before the shift, so the offsets are in full design units: the point (10, 0)
    // lands at (-11.8, 16). The larger sun is drawn second and overlaps this one.
    sun(c, then(then(scaling(0.62f, 0.62f), translation(-18, 16)), m), rgb(tone::secondsun));
    sun(c, then(then(scaling(0.7f, 0.7f), translation(16, -16)), m), style::sungold);
}

void bolt(Canvas& c, const Affine& m) {
    float r = rimof(m);
    Point o = apply(m, {0, 0});
    softglow(c, o.x, o.y, 48.0f * unit(m), rgb(pal::twinklelight, 0.5f));
    Path p = polygon({{10, -48}, {-26, 6}, {-4, 6}, {-14, 48}, {26, -8}, {4, -8}, {18, -48}});
    shaded(c, p, m, rgb(tone::bolt), r);
    // The highlight is a separate polygon inside the upper half of the bolt; it does not follow
    // changes to the outline above.
    shape(c, polygon({{8, -42}, {-18, 2}, {-8, 2}, {12, -42}}), m, rgb(pal::white, 0.5f));
}

}  // namespace

void itemicon(Canvas& c, int item, const Affine& m) {
    switch (item) {
        case 1: fish(c, m); break;
        case 2: slingshot(c, m); break;
        case 3: eye(c, m); break;
        case 4: bowlingball(c, m); break;
        case 5: trophy(c, m); break;
        case 6: newcard(c, m); break;
        case 7: jesterhat(c, m); break;
        case 8: giftbox(c, m); break;
        case 9: twosuns(c, m); break;
        // Item 10 has no case of its own and arrives here, as does any number outside 1 to 9, so
        // an unknown item draws a bolt instead of failing.
        default: bolt(c, m); break;
    }
}

}  // namespace makedata::ui
