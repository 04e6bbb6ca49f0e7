/*
 * Paints leaves, panels, buttons, rounded shapes and labels, and supplies the text and panel
 * styles they are drawn with. Most painters build their picture in layers on a scratch canvas the
 * size of the target, then draw it over the target at 0,0. Coordinates therefore mean the same on
 * both, and erasing or graining leaves pixels already on the target alone. Labels are drawn and
 * measured from the same path builder, so a fitted size matches what is painted.
 */
#include "makedata/style.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace makedata {

namespace {

// The panels' own shades, beside the palette's.
namespace tone {
// The parchment panels: their paper and the light line inside the rim.
constexpr uint32_t parchmenttop = 0xfbf0d6;
constexpr uint32_t parchmentfoot = 0xe9d2a2;
constexpr uint32_t parchmentinner = 0xfffbea;
// The carved wood panels.
constexpr uint32_t woodtop = 0xae7c4a;
// The marsh plates and the light line inside their rim.
constexpr uint32_t marshtop = 0x5a9a90;
constexpr uint32_t marshinner = 0xc4eadf;
}  // namespace tone

}  // namespace

// The outline goes on a copy first, so the shadow is cast from the outlined body and lies beneath
// it. The result keeps the size of obj, so the object needs enough empty border for both.
Canvas finish(const Canvas& obj, const Look& look) {
    Canvas body = obj;
    if (look.outline > 0.0f) outline(body, look.outline, rgb(look.outlinecolor));
    Canvas out(obj.width(), obj.height());
    if (look.shadowalpha > 0.0f) shadow(out, body, look.shadowx, look.shadowy, look.shadowblur, rgb(pal::shade, look.shadowalpha));
    draw(out, body, 0.0f, 0.0f);
    return out;
}

Path leafshape(float x, float y, float length, float width, float degrees) {
    float h = width / 2.0f;
    Path p;
    // Drawn pointing right from the stalk, then turned into place.
    p.moveto(0.0f, 0.0f);
    // The control points sit near the half width, but the curve stays inside them: with width 20
    // they lie at 11 and 9, and the edge reaches only about 7.5 from the midline.
    p.cubicto(length * 0.25f, -h * 1.1f, length * 0.7f, -h * 0.9f, length, 0.0f);
    p.cubicto(length * 0.7f, h * 0.9f, length * 0.25f, h * 1.1f, 0.0f, 0.0f);
    p.close();
    // Rotation must come first, while the stalk is still at the origin, so that the stalk lands
    // exactly on x, y.
    p.transform(then(rotation(degrees), translation(x, y)));
    return p;
}

void drawleaf(Canvas& c, float x, float y, float length, float width, float degrees, uint32_t colour) {
    float r = degrees * 3.14159265f / 180.0f;
    Point tip{x + length * std::cos(r), y + length * std::sin(r)};
    // Half the width, at right angles to the leaf's axis. The gradient runs along it, so the light
    // edge turns with the leaf: uppermost at 0 degrees, lowermost at 180.
    Point side{-std::sin(r) * width * 0.5f, std::cos(r) * width * 0.5f};
    Color base = rgb(colour);
    fill(c, leafshape(x, y, length, width, degrees),
         lineargradient({x - side.x, y - side.y}, {x + side.x, y + side.y}, lighter(base, 0.25f), darker(base, 0.2f)));
    Path rib;
    // The rib stops at nine tenths of the length and bows slightly towards the lighter edge.
    rib.moveto(x, y).quadto((x + tip.x) / 2.0f - side.x * 0.15f, (y + tip.y) / 2.0f - side.y * 0.15f, tip.x * 0.9f + x * 0.1f,
                            tip.y * 0.9f + y * 0.1f);
    stroke(c, rib, std::max(1.0f, width * 0.07f), darker(base, 0.35f));
}

TextStyle titletext(float size) {
    TextStyle t;
    t.face = Face::serifbold;
    t.size = size;
    t.fill = rgb(pal::cream);
    // The floor keeps small text outlined: size 20 would give 1.2 and gets 1.5, while size 50 gets
    // 3.
    t.outline = std::max(1.5f, size * 0.06f);
    t.outlinecolor = rgb(pal::ink);
    t.shadowcolor = rgb(pal::shade, 0.45f);
    t.shadowy = std::max(1.0f, size * 0.04f);
    t.shadowblur = std::max(1.0f, size * 0.04f);
    t.align = Align::centre;
    return t;
}

TextStyle labeltext(float size) {
    TextStyle t = titletext(size);
    t.face = Face::sansbold;
    t.hinted = size < 24.0f;
    return t;
}

}  // namespace makedata

namespace makedata::style {

PanelLook parchmentlook() {
    PanelLook l;
    l.top = rgb(tone::parchmenttop);
    l.bottom = rgb(tone::parchmentfoot);
    l.rim = wooddark;
    l.rimwidth = 4.0f;
    l.inner = rgb(tone::parchmentinner, 0.7f);
    l.grainkind = Grain::paper;
    l.grainstrength = 0.07f;
    return l;
}

PanelLook woodlook() {
    PanelLook l;
    l.top = rgb(tone::woodtop);
    l.bottom = style::beamwood;
    l.rim = ink;
    l.rimwidth = 3.0f;
    l.inner = rgb(pal::woodgrain, 0.55f);
    l.grainkind = Grain::wood;
    l.grainstrength = 0.16f;
    return l;
}

PanelLook marshlook() {
    PanelLook l;
    l.top = rgb(tone::marshtop);
    l.bottom = style::marshpool;
    l.rim = ink;
    l.rimwidth = 3.0f;
    l.inner = rgb(tone::marshinner, 0.5f);
    l.grainkind = Grain::stone;
    l.grainstrength = 0.05f;
    return l;
}

void softshadow(Canvas& c, const Path& p, float dx, float dy, float sigma, Color color) {
    Canvas s(c.width(), c.height());
    // This fill only gives the shadow a shape to be cast from; the black itself is never drawn
    // onto c.
    fill(s, p, style::pureblack);
    shadow(c, s, dx, dy, sigma, color);
}

void panel(Canvas& c, float x, float y, float w, float h, const PanelLook& look) {
    // Corners can't exceed half the shorter side: a 40 by 30 panel asking for radius 20 gets 15.
    float r = std::min(look.radius, std::min(w, h) * 0.5f);
    Path outer = roundrect(x, y, w, h, r);
    if (look.shadowsigma > 0.0f) softshadow(c, outer, 0.0f, look.shadowdrop, look.shadowsigma, look.shadowcolor);

    float rw = look.rimwidth;
    Canvas body(c.width(), c.height());
    // The rim colour fills the whole shape, and the smaller face painted over it leaves a band
    // rimwidth wide. Both sides must exceed twice the rim, or the face has no size left.
    fill(body, outer, look.rim);
    Path inside = roundrect(x + rw, y + rw, w - 2.0f * rw, h - 2.0f * rw, std::max(1.0f, r - rw));
    fill(body, inside, lineargradient({x, y}, {x, y + h}, look.top, look.bottom));
    // Grain goes on before the inner line, which therefore stays clear of it.
    if (look.grainstrength > 0.0f) grain(body, look.grainkind, look.grainstrength, 24.0f, look.seed);
    if (look.inner.a > 0.0f) {
        float ir = rw + 2.0f;
        stroke(body, roundrect(x + ir, y + ir, w - 2.0f * ir, h - 2.0f * ir, std::max(1.0f, r - ir)), 1.5f,
               look.inner);
    }
    draw(c, body, 0.0f, 0.0f);
}

Canvas panelpicture(int w, int h, const PanelLook& look, float margin) {
    Canvas c(w, h);
    // The panel sits above centre to leave room for a falling shadow: margin 20 leaves 12 above
    // and 28 below.
    panel(c, margin, margin * 0.6f, w - 2.0f * margin, h - 2.0f * margin, look);
    return c;
}

void buttonface(Canvas& c, float x, float y, float w, float h, Color base, float radius) {
    // A negative radius asks for one derived from the height: 40 gives 16.8, while 60 would give
    // 25.2 and is held at 22.
    float r = radius < 0.0f ? std::min(h * 0.42f, 22.0f) : radius;
    r = std::min(r, std::min(w, h) * 0.5f);
    Canvas face(c.width(), c.height());
    fill(face, roundrect(x, y, w, h, r), mix(ink, base, 0.25f));
    float b = 2.0f;
    Path body = roundrect(x + b, y + b, w - 2.0f * b, h - 2.0f * b, std::max(1.0f, r - b));
    fill(face, body,
         lineargradient({x, y}, {x, y + h}, {{0.0f, lighter(base, 0.3f)}, {0.55f, base}, {1.0f, darker(base, 0.25f)}}));
    // Lower lip: a darker band along the bottom edge makes the face look pressed out.
    Canvas lip(c.width(), c.height());
    fill(lip, body, darker(base, 0.35f));
    // Erasing the same shape raised by 3 leaves just a strip along the bottom. White matters here
    // only as coverage.
    fill(lip, roundrect(x + b, y + b - 3.0f, w - 2.0f * b, h - 2.0f * b, std::max(1.0f, r - b)), rgb(pal::white),
         Blend::erase);
    draw(face, lip, 0.0f, 0.0f, 1.0f, Blend::over, 0.8f);
    // Gloss on the upper half.
    float g = b + 3.0f;
    // For height 40 the gloss starts 5 down and is 14.4 tall, ending just above the middle.
    float gh = (h - 2.0f * g) * 0.48f;
    Path sheen = roundrect(x + g + r * 0.25f, y + g, w - 2.0f * g - r * 0.5f, gh, std::max(1.0f, std::min(r - g, gh * 0.5f)));
    fill(face, sheen, lineargradient({x, y + g}, {x, y + g + gh}, rgb(pal::white, 0.45f), rgb(pal::white, 0.06f)));
    grain(face, Grain::cloth, 0.03f, 6.0f, 7);
    draw(c, face, 0.0f, 0.0f);
}

Canvas buttonpicture(int w, int h, Color base, float radius) {
    Canvas c(w, h);
    buttonface(c, 0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h), base, radius);
    return c;
}

void roundedshape(Canvas& c, const Path& p, Color base, float rimwidth, Color rim) {
    Canvas s(c.width(), c.height());
    // The stroke is centred on the path, so it is doubled; the fill then hides the inner half and
    // rimwidth remains outside the shape.
    if (rimwidth > 0.0f) stroke(s, p, rimwidth * 2.0f, rim);
    Mask m = fillmask(p, c.width(), c.height());
    float y0 = static_cast<float>(m.y), y1 = static_cast<float>(m.y + m.h);
    paint(s, m, lineargradient({0.0f, y0}, {0.0f, y1}, lighter(base, 0.22f), darker(base, 0.2f)));
    // Sheen: the shape shifted down and cut away from itself leaves a light upper crescent.
    Canvas sheen(c.width(), c.height());
    paint(sheen, m, rgb(pal::white, 0.28f));
    Path lowered = p;
    // The crescent scales with the shape: 50 high gives a shift of 11, and very flat shapes still
    // get 2.
    lowered.transform(translation(0.0f, std::max(2.0f, (y1 - y0) * 0.22f)));
    fill(sheen, lowered, rgb(pal::white), Blend::erase);
    draw(s, sheen, 0.0f, 0.0f);
    draw(c, s, 0.0f, 0.0f);
}

namespace {

TextStyle labelface(const LabelLook& look) {
    TextStyle t;
    t.face = look.serif ? (look.bold ? Face::serifbold : Face::serif) : (look.bold ? Face::sansbold : Face::sans);
    t.size = look.size;
    return t;
}

// The text's outline, or an empty path when the font cannot be read.
Path labelpath(const std::string& utf8, const LabelLook& look) {
    try {
        return textpath(utf8, labelface(look), 0.0f, 0.0f);
    } catch (const std::exception&) {
        return Path();
    }
}

}  // namespace

bool label(Canvas& c, const std::string& utf8, float cx, float cy, const LabelLook& look) {
    Path p = labelpath(utf8, look);
    // An empty path, whatever its cause, leaves c untouched and tells the caller so.
    if (p.empty()) return false;
    Box b = bounds(p);
    // Centres the drawn bounds, not the baseline, so words with and without descenders sit on
    // different baselines at the same cy.
    p.transform(translation(cx - 0.5f * (b.x0 + b.x1), cy - 0.5f * (b.y0 + b.y1)));
    Canvas t(c.width(), c.height());
    if (look.rimwidth > 0.0f) stroke(t, p, look.rimwidth * 2.0f, look.rim);
    fill(t, p, look.fill);
    if (look.shadowdrop > 0.0f && look.shadow.a > 0.0f)
        shadow(c, t, 0.0f, look.shadowdrop, std::max(1.0f, look.shadowdrop * 0.6f), look.shadow);
    draw(c, t, 0.0f, 0.0f);
    return true;
}

float labelwidth(const std::string& utf8, const LabelLook& look) {
    Path p = labelpath(utf8, look);
    if (p.empty()) return 0.0f;
    Box b = bounds(p);
    // The rim adds to both sides, so 40 of text with rim 3 measures 46; the shadow isn't counted.
    return b.x1 - b.x0 + 2.0f * look.rimwidth;
}

// Steps down by whole units, measuring again each time, with the rim width unchanged. The text may
// still be too wide once the size reaches 6 or less. Text without a path measures 0 and keeps its
// size.
float fitsize(const std::string& utf8, const LabelLook& look, float maxwidth) {
    LabelLook l = look;
    while (l.size > 6.0f && labelwidth(utf8, l) > maxwidth) l.size -= 1.0f;
    return l.size;
}

}  // namespace makedata::style
