/*
 * Builds the shared drawing pieces on a Canvas in painter's order: dark rim or outline first, then
 * body, then highlights, so later layers hide what should not show of earlier ones. Design-space
 * paths go through an Affine from `place` before they are stroked or filled, which keeps stroke
 * widths in pixels at any size. Cards start with `cardbody` and finish with `cardclip`, which
 * settles the corners after the drawing is done. Effects that must erase or blur work on a scratch
 * canvas first.
 */
#include "makedata/uidraw.h"

#include <algorithm>
#include <cmath>

namespace makedata::ui {

namespace {

// The things' own colours.
namespace tone {
// The solid corners under a card, and the shine on a coin.
constexpr uint32_t cardcorner = 0xf4ead2;
constexpr uint32_t coinshine = 0xfff6cf;
}  // namespace tone

}  // namespace

using namespace style;

Job picture(std::string rel, std::function<Canvas()> make) {
    // Nothing is drawn here: the job holds its own copies of `rel` and `make`, and `make` runs
    // only when the job does.
    return {rel, [rel, make](const Context& ctx) { ctx.png(rel, make()); }};
}

Affine place(float cx, float cy, float size, float degrees) {
    float s = size / 100.0f;
    // Scale and turn come before the move, so both act about the design origin. With size 50 at
    // (48, 71) and no turn, (0, -40) lands on (48, 51).
    return then(then(scaling(s, s), rotation(degrees)), translation(cx, cy));
}

float unit(const Affine& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

void shape(Canvas& c, Path p, const Affine& m, const Paint& paint, float rimwidth, Color rim) {
    p.transform(m);
    // The stroke straddles the outline, so its width is doubled; the fill then covers the inner
    // half and leaves `rimwidth` pixels outside.
    if (rimwidth > 0.0f) stroke(c, p, rimwidth * 2.0f, rim);
    fill(c, p, paint);
}

void shaded(Canvas& c, Path p, const Affine& m, Color base, float rimwidth, Color rim) {
    p.transform(m);
    if (rimwidth > 0.0f) stroke(c, p, rimwidth * 2.0f, rim);
    Mask k = fillmask(p, c.width(), c.height());
    if (k.w == 0) return;
    float y0 = static_cast<float>(k.y), y1 = static_cast<float>(k.y + k.h);
    // The gradient follows the mask's bounds on the canvas, so the lighter end stays at the top
    // however m turns the shape.
    paint(c, k, lineargradient({0.0f, y0}, {0.0f, y1}, lighter(base, 0.25f), darker(base, 0.18f)));
}

void line(Canvas& c, Path p, const Affine& m, float width, Color color) {
    p.transform(m);
    stroke(c, p, width, color);
}

// ---- cards

Canvas cardbody(Color top, Color bottom, bool square, uint32_t seed) {
    Canvas c(cardw, cardh);
    Path outer = roundrect(0.0f, 0.0f, cardw, cardh, cardradius);
    fill(c, square ? rect(0.0f, 0.0f, cardw, cardh) : outer, mix(ink, top, 0.2f));
    Path inner = roundrect(1.5f, 1.5f, cardw - 3.0f, cardh - 3.0f, cardradius - 1.5f);
    fill(c, inner, lineargradient({0.0f, 0.0f}, {0.0f, static_cast<float>(cardh)}, top, bottom));
    grain(c, Grain::paper, 0.045f, 18.0f, seed);
    // A faint light edge just inside the rim lifts the card off the table.
    stroke(c, roundrect(2.5f, 2.5f, cardw - 5.0f, cardh - 5.0f, cardradius - 2.5f), 1.0f, rgb(pal::white, 0.35f));
    return c;
}

void cardclip(Canvas& c, bool square) {
    if (square) {
        // Whatever soft edge a drawing left, the corners stay solid rim.
        Canvas under(cardw, cardh);
        clear(under, mix(ink, rgb(tone::cardcorner), 0.2f));
        draw(under, c, 0.0f, 0.0f);
        // The copy replaces the caller's canvas, which ends up cardw by cardh.
        c = under;
        return;
    }
    clip(c, fillmask(roundrect(0.0f, 0.0f, cardw, cardh, cardradius), cardw, cardh));
}

// ---- things

void coin(Canvas& c, float cx, float cy, float r, bool face) {
    fill(c, circle(cx, cy, r), mix(ink, golddark, 0.45f));
    // The dark disc shows as a rim at least 1 px wide: r = 10 gives 1 px, r = 50 gives 3.
    fill(c, circle(cx, cy, r - std::max(1.0f, r * 0.06f)),
         radialgradient({cx - r * 0.35f, cy - r * 0.4f}, r * 1.5f, r * 1.5f,
                        {{0.0f, goldlight}, {0.45f, gold}, {1.0f, golddark}}));
    float ring = r * 0.78f;
    stroke(c, circle(cx, cy, ring), std::max(1.0f, r * 0.08f), fade(golddark, 0.8f));
    stroke(c, arc(cx, cy, ring + r * 0.08f, ring + r * 0.08f, 200.0f, 290.0f), std::max(1.0f, r * 0.05f),
           rgb(tone::coinshine, 0.8f));
    if (face) {
        Affine m = place(cx, cy, ring * 1.5f, 25.0f);
        Path leafp = Path().moveto(0, -40).cubicto(26, -26, 30, 14, 0, 34).cubicto(-30, 14, -26, -26, 0, -40).close();
        shape(c, leafp, m, fade(golddark, 0.85f));
        line(c, Path().moveto(0, 30).lineto(0, -30), m, std::max(1.0f, r * 0.05f), fade(goldlight, 0.8f));
    }
}

void starshape(Canvas& c, float cx, float cy, float r, Color base, float rim, float degrees) {
    Path p = star(cx, cy, r, r * 0.5f, 5, degrees);
    float round = r * 0.14f;
    // For r = 20 and rim 2 the strokes are 6.8 and 2.8 wide, so 2 px of ink remain visible outside
    // the body colour.
    if (rim > 0.0f) stroke(c, p, round + rim * 2.0f, ink);
    stroke(c, p, round, darker(base, 0.1f));
    fill(c, p, lineargradient({cx, cy - r}, {cx, cy + r}, lighter(base, 0.35f), darker(base, 0.2f)));
    // Sheen on the upper arms.
    Canvas s(c.width(), c.height());
    fill(s, star(cx, cy - r * 0.06f, r * 0.78f, r * 0.38f, 5, degrees), rgb(pal::white, 0.3f));
    // Erasing on `s` trims the lower part of the sheen without cutting into the star already on
    // `c`.
    fill(s, rect(cx - r, cy + r * 0.05f, 2.0f * r, 2.0f * r), rgb(pal::white), Blend::erase);
    draw(c, s, 0.0f, 0.0f);
}

void twinkle(Canvas& c, float cx, float cy, float r, Color color, float degrees) {
    Canvas t(c.width(), c.height());
    fill(t, star(cx, cy, r, r * 0.16f, 4, degrees - 90.0f), color);
    fill(t, star(cx, cy, r * 0.55f, r * 0.1f, 4, degrees - 45.0f), fade(color, 0.7f));
    Canvas halo = blurred(t, std::max(1.0f, r * 0.12f));
    draw(c, halo, 0.0f, 0.0f);
    draw(c, t, 0.0f, 0.0f);
    fill(c, circle(cx, cy, r * 0.16f), radialgradient({cx, cy}, r * 0.16f, rgb(pal::white), fade(color, 0.0f)));
}

void softglow(Canvas& c, float cx, float cy, float r, Color color, float core) {
    // Keep `core` between 0 and 0.6, or the gradient stops fall out of order.
    fill(c, circle(cx, cy, r),
         radialgradient({cx, cy}, r, r,
                        {{0.0f, color}, {core, fade(color, 0.75f)}, {0.6f, fade(color, 0.22f)}, {1.0f, fade(color, 0.0f)}}));
}

}  // namespace makedata::ui
