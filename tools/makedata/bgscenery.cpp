/*
 * Draws scenery procedurally onto a Canvas, from land lines and sky through plants, water and
 * buildings to the finishing steps. Shapes are sized as fractions of the height, width or radius
 * passed in, and their irregularities come from rnd(), which hashes a seed with an index instead
 * of keeping state. Land is described by a Line, a function from x to y: hillline() builds one,
 * and skyline(), land(), tufts() and fence() sample it. Paint covers what is already there, so a
 * scene is built from back to front, with calm() and flatten() after the drawing. png() and jpg()
 * wrap a picture function in a Job that renders when it is run.
 */
#include "makedata/bgscenery.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace makedata::scenery {

namespace {

// The scenery's own colours.
namespace tone {
// The lily flowers on the pads.
constexpr uint32_t lilypetal = 0xf6c9d4;
// The moon and its craters.
constexpr uint32_t moonlight = 0xfffbe6;
constexpr uint32_t moonrim = 0xf3e2a8;
constexpr uint32_t crater = 0xe6cf8e;
}  // namespace tone

const float pi = 3.14159265f;

// The index names the number, so drawing in another order changes nothing. Callers keep their
// properties apart by offsets such as i + 500 and i + 900; a count larger than the gap between two
// offsets makes one item's value reappear as another property of a later item.
float rnd(uint32_t seed, int i) { return hash01(i, 7919, seed); }

// A bumpy closed blob around (cx, cy): `n` lobes whose radius varies by `bump`.
Path blob(float cx, float cy, float rx, float ry, int n, float bump, uint32_t seed) {
    std::vector<Point> pts;
    for (int i = 0; i < n; ++i) {
        // The jitter moves a point by less than a third of its slot, so the points stay in order
        // round the centre. With n = 8 a slot is 45 degrees and the shift at most 13.5.
        float a = 2.0f * pi * (i + rnd(seed, i) * 0.3f) / n;
        // Runs from 1 - bump to 1 + bump, so a blob can overshoot rx and ry: a bump of 0.12 gives
        // 0.88 to 1.12 times the radius.
        float k = 1.0f - bump + 2.0f * bump * rnd(seed, i + 100);
        pts.push_back({cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k});
    }
    return smoothpolygon(pts);
}

// Light from the upper left: the body's own colour, lighter and darker across it.
Paint litpaint(float cx, float cy, float r, Color base) {
    // The light sits about 0.71r from the centre. The far lower right rim is therefore 1.71r away,
    // just where the 1.7r gradient reaches its darkest stop, so the full range of shade is spent
    // on the body.
    return radialgradient({cx - r * 0.45f, cy - r * 0.55f}, r * 1.7f, r * 1.7f,
                          {{0.0f, lighter(base, 0.28f)}, {0.55f, base}, {1.0f, darker(base, 0.32f)}});
}

}  // namespace

Job png(std::string rel, std::function<Canvas()> make) {
    // rel and make are captured by value because the job runs after this function has returned.
    // Nothing is drawn until then.
    return {rel, [rel, make](const Context& ctx) { ctx.png(rel, make()); }};
}

Job jpg(std::string rel, std::function<Canvas()> make, int quality) {
    return {rel, [rel, make, quality](const Context& ctx) { ctx.jpg(rel, make(), quality); }};
}

// ---- lines of land

float wave(float x, float wavelength, uint32_t seed) {
    // Reads one fixed row of the 2-D noise and maps 0..1 to -1..1. The floor of 1 px keeps a zero
    // wavelength from dividing by zero.
    return 2.0f * fbm(x / std::max(wavelength, 1.0f), 0.37f, 3, seed) - 1.0f;
}

Line hillline(float base, float amp, float wavelength, uint32_t seed) {
    // The 1.6 gain makes the hills use more of their height, and the clamp keeps y between base -
    // amp and base. With base 500 and amp 80, a wave of 0 gives 460, and from 0.625 upward the
    // crest stays flat at 420. The values are copied, so the Line outlives this call.
    return [=](float x) { return base - amp * (0.5f + 0.5f * std::clamp(1.6f * wave(x, wavelength, seed), -1.0f, 1.0f)); };
}

Path skyline(float x0, float x1, float bottom, const Line& top, float step) {
    std::vector<Point> pts;
    pts.push_back({x0, bottom});
    // Stops short of x1, which is then added exactly, so the right edge is right for any step: 0
    // to 10 by 4 samples 0, 4, 8 and 10. The step must be positive or the loop does not end.
    for (float x = x0; x < x1; x += step) pts.push_back({x, top(x)});
    pts.push_back({x1, top(x1)});
    pts.push_back({x1, bottom});
    return polygon(pts);
}

void sky(Canvas& c, const std::vector<Stop>& stops) {
    float h = static_cast<float>(c.height());
    std::vector<Stop> s = stops;
    // Turns pixel rows into gradient positions, on a copy since the caller's stops are const. On a
    // canvas 768 high, row 384 becomes 0.5.
    for (Stop& st : s) st.t /= h;
    fillall(c, lineargradient({0.0f, 0.0f}, {0.0f, h}, s));
}

void land(Canvas& c, const Line& top, float bottom, Color color, float deepen, float x0, float x1) {
    // The default x1 of -1 lies left of x0, which stands for "to the right edge of the canvas".
    if (x1 < x0) x1 = static_cast<float>(c.width());
    // Two extra pixels at both ends push the soft side edges of the shape out of view when the
    // land spans the canvas.
    Path p = skyline(x0 - 2.0f, x1 + 2.0f, bottom, top);
    float ytop = bottom;
    // y grows downward, so the smallest sample is the highest crest. Starting the gradient there
    // keeps the shading tied to the hill and not to the top of the canvas.
    for (float x = x0; x <= x1; x += 8.0f) ytop = std::min(ytop, top(x));
    fill(c, p, lineargradient({0.0f, ytop}, {0.0f, bottom}, color, darker(color, deepen)));
}

// ---- plants

void tree(Canvas& c, float x, float ground, float h, Color leaf, uint32_t seed) {
    float tw = h * 0.07f;
    Color bark = mix(style::wooddark, leaf, 0.15f);
    // The trunk takes the leaf's opacity, so a tree in a translucent, distant colour fades as a
    // whole.
    bark.a = leaf.a;
    Path trunk = polygon({{x - tw, ground}, {x - tw * 0.55f, ground - h * 0.5f}, {x + tw * 0.55f, ground - h * 0.5f},
                          {x + tw, ground}});
    fill(c, trunk, lineargradient({x - tw, 0.0f}, {x + tw, 0.0f}, lighter(bark, 0.15f), darker(bark, 0.3f)));
    // The crown is a cluster of round lobes sharing one light, so they read as one mass.
    struct Lobe {
        float dx, dy, r;
    };
    // Offsets and radii are in units of the crown radius r, with negative dy upward. The highlight
    // loop below picks lobes 3, 5 and 6 by position, the ones at upper left, top and far left, so
    // reordering this table moves the highlights.
    static constexpr Lobe lobes[] = {{0.0f, 0.05f, 0.62f},   {-0.48f, 0.18f, 0.42f}, {0.48f, 0.18f, 0.42f},
                                     {-0.3f, -0.32f, 0.44f}, {0.32f, -0.3f, 0.44f},  {0.0f, -0.52f, 0.4f},
                                     {-0.62f, -0.06f, 0.34f}, {0.62f, -0.06f, 0.34f}};
    // Places the crown so that its lowest lobe ends near 0.42h above the ground, hiding the
    // trunk's top at 0.5h, and its highest lobe ends near 0.94h, inside the requested height.
    float r = h * 0.33f, cy = ground - h * 0.64f;
    std::vector<Path> crown;
    for (size_t i = 0; i < std::size(lobes); ++i) {
        float k = 0.9f + 0.2f * rnd(seed, static_cast<int>(i));
        crown.push_back(circle(x + lobes[i].dx * r, cy + lobes[i].dy * r, lobes[i].r * r * k));
    }
    float rim = std::max(1.0f, h * 0.012f);
    Color edge = fade(darker(leaf, 0.55f), leaf.a * 0.9f);
    // The outlines go down before the fills. The lobes then cover the inner half of each stroke
    // and the parts crossing the crown, leaving a rim round the outside of the cluster when the
    // leaf is opaque.
    for (const Path& p : crown) stroke(c, p, rim * 2.0f, edge);
    Path under;
    for (const Path& p : crown) under.add(p);
    // Shifted down and to the right, away from the light, so a dark crescent shows past the lobes
    // painted over it.
    under.transform(translation(r * 0.05f, r * 0.09f));
    fill(c, under, darker(leaf, 0.4f));
    Paint lit = litpaint(x, cy, r * 1.1f, leaf);
    for (const Path& p : crown) fill(c, p, lit);
    // Light catching the lobes on the lit side.
    for (int i : {3, 5, 6}) {
        const Lobe& l = lobes[i];
        fill(c, circle(x + (l.dx - 0.08f) * r, cy + (l.dy - 0.1f) * r, l.r * r * 0.5f), fade(lighter(leaf, 0.3f), 0.35f));
    }
}

void fir(Canvas& c, float x, float ground, float h, Color leaf, uint32_t seed) {
    float tw = h * 0.05f;
    fill(c, rect(x - tw, ground - h * 0.2f, tw * 2.0f, h * 0.2f), darker(mix(style::wooddark, leaf, 0.2f), 0.1f));
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers go from the bottom up, so each one overlaps the tip of the tier below. Their spans
        // above the ground are 0.12h to 0.60h, 0.39h to 0.81h and 0.66h to 1.02h, so the tip
        // stands slightly above h.
        float bottom = ground - h * (0.12f + 0.27f * tier);
        float top = bottom - h * (0.48f - 0.06f * tier);
        float half = h * (0.3f - 0.07f * tier) * (0.9f + 0.2f * rnd(seed, tier));
        Path p;
        p.moveto(x, top)
            .quadto(x + half * 0.4f, bottom - (bottom - top) * 0.35f, x + half, bottom)
            .quadto(x, bottom + h * 0.05f, x - half, bottom)
            .quadto(x - half * 0.4f, bottom - (bottom - top) * 0.35f, x, top)
            .close();
        Color shade = tier == 0 ? darker(leaf, 0.12f) : leaf;
        fill(c, p, lineargradient({x - half, 0.0f}, {x + half, 0.0f}, lighter(shade, 0.2f), darker(shade, 0.3f)));
    }
}

void bush(Canvas& c, float x, float ground, float w, Color leaf, uint32_t seed) {
    float h = w * 0.55f;
    // The centre is 0.45h up but the radius is 0.55h, so the foot sinks about 0.1h below the
    // ground line and the bush looks rooted. For w = 100 that is about 5.5 px.
    Path p = blob(x, ground - h * 0.45f, w * 0.5f, h * 0.55f, 8, 0.12f, seed);
    fill(c, p, litpaint(x, ground - h * 0.5f, w * 0.5f, leaf));
    stroke(c, p, std::max(1.0f, w * 0.015f), fade(darker(leaf, 0.5f), 0.5f));
}

void reeds(Canvas& c, float x0, float x1, float ground, float h, int count, Color stem, Color head, int heads,
           uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        float x = x0 + (x1 - x0) * rnd(seed, i);
        float rh = h * (0.55f + 0.45f * rnd(seed, i + 500));
        // The tip leans by at most 17.5% of this reed's own height, to either side.
        float lean = (rnd(seed, i + 900) - 0.5f) * rh * 0.35f;
        Path s = smoothpolyline({{x, ground}, {x + lean * 0.3f, ground - rh * 0.5f}, {x + lean, ground - rh}});
        Color sc = mix(darker(stem, 0.25f), lighter(stem, 0.15f), rnd(seed, i + 1300));
        stroke(c, s, std::max(1.2f, h * 0.022f), sc);
        // The first `heads` reeds carry the cattails, yet they end up scattered because x is
        // random. If heads is at least count, no reed gets a blade leaf.
        if (i < heads) {
            float hx = x + lean * 0.92f, hy = ground - rh * 0.86f;
            float hl = rh * 0.13f, hw = std::max(2.0f, h * 0.028f);
            Path cat = roundrect(hx - hw, hy - hl, hw * 2.0f, hl * 2.0f, hw);
            // Tilts the head to follow its stem. rotation() takes degrees, hence the conversion: a
            // lean of 10 over a height of 100 gives about 5.7.
            cat.transform(rotation(std::atan2(lean, rh) * 180.0f / pi, {hx, hy}));
            fill(c, cat, lineargradient({hx - hw, 0.0f}, {hx + hw, 0.0f}, lighter(head, 0.2f), darker(head, 0.3f)));
        } else {
            // A blade leaf bending off the stem.
            float bx = x + lean * 0.2f, by = ground - rh * 0.3f;
            float side = rnd(seed, i + 1700) < 0.5f ? -1.0f : 1.0f;
            Path leafpath = smoothpolyline({{bx, by}, {bx + side * rh * 0.12f, by - rh * 0.25f}, {bx + side * rh * 0.28f, by - rh * 0.3f}});
            stroke(c, leafpath, std::max(1.0f, h * 0.018f), sc);
        }
    }
}

void flowers(Canvas& c, float x0, float x1, float y0, float y1, int count, const std::vector<Color>& colors, float size,
             uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        float x = x0 + (x1 - x0) * rnd(seed, i), y = y0 + (y1 - y0) * rnd(seed, i + 333);
        // Flowers grow from 60% of size at y0 to full size at y1, so the lower ones look nearer.
        // The floor of 1 covers a flat band, where y0 equals y1 and the size stays at 60%.
        float s = size * (0.6f + 0.4f * (y - y0) / std::max(1.0f, y1 - y0));
        // Colours are dealt out in turn, so the list must not be empty: the modulo would divide by
        // zero.
        Color col = colors[static_cast<size_t>(i) % colors.size()];
        for (int p = 0; p < 5; ++p) {
            // The random turn depends on the flower and not on the petal, so the five petals stay
            // 72 degrees apart.
            float a = 2.0f * pi * p / 5.0f + rnd(seed, i + 77);
            fill(c, circle(x + std::cos(a) * s * 0.5f, y + std::sin(a) * s * 0.5f, s * 0.45f), col);
        }
        fill(c, circle(x, y, s * 0.35f), style::goldlight);
    }
}

void tufts(Canvas& c, float x0, float x1, const Line& ground, int count, Color color, float h, uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        float x = x0 + (x1 - x0) * rnd(seed, i);
        // Roots the blades 2 px under the line, so no gap shows between grass and land.
        float g = ground(x) + 2.0f;
        float th = h * (0.6f + 0.4f * rnd(seed, i + 50));
        for (int b = -2; b <= 2; ++b) {
            // The feet stand 1.5 px apart while the tips fan out by 0.3 of the height: a tuft 20
            // px tall has tips at -12, -6, 0, 6 and 12.
            Path blade = smoothpolyline({{x + b * 1.5f, g}, {x + b * th * 0.12f, g - th * 0.6f}, {x + b * th * 0.3f, g - th}});
            stroke(c, blade, std::max(1.0f, h * 0.08f), b == 0 ? lighter(color, 0.15f) : color);
        }
    }
}

void lilypad(Canvas& c, float x, float y, float r, Color leaf, bool flower, uint32_t seed) {
    float notch = rnd(seed, 1) * 360.0f;
    // Leaves a 20 degree wedge open at a random angle. It is cut from the full circle before the
    // squash below, so the notch is foreshortened along with the pad.
    Path pad = pie(x, y, r, notch + 20.0f, notch + 360.0f);
    pad.transform(scaling(1.0f, 0.45f, {x, y}));
    fill(c, pad, lineargradient({x, y - r * 0.45f}, {x, y + r * 0.45f}, lighter(leaf, 0.2f), darker(leaf, 0.25f)));
    stroke(c, pad, std::max(1.0f, r * 0.06f), fade(darker(leaf, 0.45f), 0.6f));
    if (flower) {
        Color petal = rgb(tone::lilypetal);
        for (int i = 0; i < 6; ++i) {
            // Six petals fan evenly round straight up, from about 64 degrees left to 64 degrees
            // right.
            float a = -pi / 2.0f + (i - 2.5f) * 0.45f;
            Path p = ellipse(x + std::cos(a) * r * 0.22f, y - r * 0.15f + std::sin(a) * r * 0.12f, r * 0.13f, r * 0.28f);
            // Turns the upright ellipse about its own centre by its angle from vertical, so the
            // petal points outward from the flower.
            p.transform(rotation((a + pi / 2.0f) * 180.0f / pi, {x + std::cos(a) * r * 0.22f, y - r * 0.15f + std::sin(a) * r * 0.12f}));
            fill(c, p, i % 2 ? petal : lighter(petal, 0.3f));
        }
        fill(c, circle(x, y - r * 0.18f, r * 0.1f), style::gold);
    }
}

void mushroom(Canvas& c, float x, float ground, float h, Color cap, uint32_t seed) {
    float sw = h * 0.16f;
    // The stem reaches 0.6h, a little past the cap's foot at 0.55h, and is drawn first so the cap
    // hides its end.
    fill(c, roundrect(x - sw, ground - h * 0.6f, sw * 2.0f, h * 0.6f, sw * 0.6f), style::paper);
    Path top;
    // The control points lie at 1.1h, but a cubic does not reach them: the cap peaks at 0.25 *
    // 0.55h + 0.75 * 1.1h, about 0.96h.
    top.moveto(x - h * 0.45f, ground - h * 0.55f)
        .cubicto(x - h * 0.42f, ground - h * 1.1f, x + h * 0.42f, ground - h * 1.1f, x + h * 0.45f, ground - h * 0.55f)
        .quadto(x, ground - h * 0.45f, x - h * 0.45f, ground - h * 0.55f)
        .close();
    fill(c, top, litpaint(x, ground - h * 0.75f, h * 0.45f, cap));
    for (int i = 0; i < 3; ++i)
        fill(c, circle(x + (i - 1) * h * 0.2f, ground - h * (0.78f + 0.07f * (i % 2)), h * 0.06f * (1.0f + rnd(seed, i))),
             fade(style::paper, 0.9f));
}

void rock(Canvas& c, float x, float ground, float w, Color stone, uint32_t seed) {
    float h = w * 0.55f;
    Path p = blob(x, ground - h * 0.4f, w * 0.5f, h * 0.5f, 7, 0.1f, seed);
    fill(c, p, litpaint(x, ground - h * 0.5f, w * 0.5f, stone));
    stroke(c, p, std::max(1.0f, w * 0.02f), fade(darker(stone, 0.5f), 0.5f));
}

// ---- sky things

void cloud(Canvas& c, float cx, float cy, float w, float h, Color light, Color shade, uint32_t seed) {
    // Puffs stand on a flat belly; the tallest reaches the top of the box.
    int n = 5;
    float bottom = cy + h * 0.5f;
    // The belly and puffs are united into one mask and painted once, so overlaps leave no seams
    // and a translucent cloud does not thicken where puffs meet.
    Mask m = fillmask(roundrect(cx - w * 0.5f, bottom - h * 0.34f, w, h * 0.34f, h * 0.17f), c.width(), c.height());
    for (int i = 0; i < n; ++i) {
        float t = (i + 0.5f) / n;
        float bump = std::sin(t * pi);
        float r = h * (0.2f + 0.26f * bump) * (0.92f + 0.16f * rnd(seed, i));
        // Keeps h - 2r from going negative below, which would push a puff out of the box. The
        // factors above peak at 0.46 * 1.08, about 0.497h, so the limit matters once they are
        // raised.
        r = std::min(r, h * 0.5f);
        float px = cx - w * 0.5f + r + (w - 2.0f * r) * (t + (rnd(seed, i + 10) - 0.5f) * 0.1f);
        // The sine lifts the middle puffs and leaves the outer ones near the belly. With h = 100
        // and a middle radius of 46, the centre is 53.6 above the bottom and the top at 99.6.
        float py = bottom - r - (h - 2.0f * r) * bump * 0.95f;
        m = unite(m, fillmask(circle(px, py, r), c.width(), c.height()));
    }
    float top = cy - h * 0.5f;
    paint(c, m, lineargradient({0.0f, top}, {0.0f, bottom}, {{0.0f, light}, {0.55f, mix(light, shade, 0.35f)}, {1.0f, shade}}));
}

void moon(Canvas& c, float cx, float cy, float r, Color glow) {
    // The glow comes first, so the disc covers its bright middle and the light shows round the
    // moon.
    halo(c, cx, cy, r * 3.0f, fade(glow, 0.35f));
    fill(c, circle(cx, cy, r), radialgradient({cx - r * 0.3f, cy - r * 0.3f}, r * 1.4f, rgb(tone::moonlight), rgb(tone::moonrim)));
    fill(c, circle(cx + r * 0.3f, cy + r * 0.2f, r * 0.18f), rgb(tone::crater, 0.5f));
    fill(c, circle(cx - r * 0.35f, cy + r * 0.35f, r * 0.12f), rgb(tone::crater, 0.45f));
    fill(c, circle(cx - r * 0.1f, cy - r * 0.4f, r * 0.09f), rgb(tone::crater, 0.4f));
}

void starfield(Canvas& c, float x0, float y0, float x1, float y1, int count, Color color, uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        float x = x0 + (x1 - x0) * rnd(seed, i), y = y0 + (y1 - y0) * rnd(seed, i + 4000);
        float k = rnd(seed, i + 8000);
        // Squaring k makes small stars common: the radius runs from 0.6 to 2 px, and k = 0.5 gives
        // 0.95. The same k sets the brightness, so the big stars that get a cross glint are also
        // the bright ones.
        float r = 0.6f + 1.4f * k * k;
        fill(c, circle(x, y, r), fade(color, 0.5f + 0.5f * k), Blend::add);
        if (k > 0.85f) {
            stroke(c, line(x - r * 3.0f, y, x + r * 3.0f, y), 0.8f, fade(color, 0.45f), Blend::add);
            stroke(c, line(x, y - r * 3.0f, x, y + r * 3.0f), 0.8f, fade(color, 0.45f), Blend::add);
        }
    }
}

void halo(Canvas& c, float cx, float cy, float r, Color color) {
    // Ends on the same colour at zero opacity, so the light dies out at the rim without shifting
    // in hue.
    Color none = fade(color, 0.0f);
    fill(c, circle(cx, cy, r), radialgradient({cx, cy}, r, r, {{0.0f, color}, {0.4f, fade(color, 0.45f)}, {1.0f, none}}),
         Blend::add);
}

// ---- water

void ripples(Canvas& c, float x0, float x1, float y0, float y1, int count, Color color, uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        float x = x0 + (x1 - x0) * rnd(seed, i), y = y0 + (y1 - y0) * rnd(seed, i + 200);
        float depth = (y - y0) / std::max(1.0f, y1 - y0);
        // This is half the stroke, drawn to both sides of x. It is 10 px at the far edge y0 and 30
        // to 70 px at the near edge y1, which with the thicker line makes the water recede.
        float len = 10.0f + 40.0f * depth * (0.5f + rnd(seed, i + 400));
        stroke(c, line(x - len, y, x + len, y), 1.0f + 1.5f * depth, fade(color, 0.5f + 0.5f * rnd(seed, i + 600)));
    }
}

// ---- buildings

void cottage(Canvas& c, float x, float ground, float w, float h, const CottageLook& look, uint32_t seed) {
    float wall = h * 0.55f, left = x - w * 0.5f, eave = ground - wall;
    Path body = rect(left, eave, w, wall);
    fill(c, body, lineargradient({left, 0.0f}, {left + w, 0.0f}, lighter(look.wall, 0.08f), darker(look.wall, 0.18f)));
    stroke(c, body, std::max(1.0f, w * 0.02f), fade(look.trim, 0.8f));
    if (look.chimney) {
        // Drawn before the roof, which hides the chimney's foot at 0.58h. The roof is about 0.84h
        // high at this x, so the part from there to 0.98h shows.
        float cxp = x + w * 0.22f;
        fill(c, rect(cxp - w * 0.06f, ground - h * 0.98f, w * 0.12f, h * 0.4f), darker(look.roof, 0.35f));
    }
    // The eaves overhang the walls by a tenth of the width, and the extra 1 px laps over the wall
    // top to close the seam.
    Path roof = polygon({{left - w * 0.1f, eave + 1.0f}, {x, ground - h}, {left + w * 1.1f, eave + 1.0f}});
    fill(c, roof, lineargradient({x, ground - h}, {x, eave}, lighter(look.roof, 0.15f), darker(look.roof, 0.2f)));
    stroke(c, roof, std::max(1.0f, w * 0.025f), fade(darker(look.roof, 0.5f), 0.9f));
    float dw = w * 0.18f, dh = wall * 0.55f;
    fill(c, roundrect(x - dw * 0.5f - w * 0.15f, ground - dh, dw, dh, dw * 0.45f), look.trim);
    float ww = w * 0.2f, wh = wall * 0.34f, wy = eave + wall * 0.22f;
    Path win = roundrect(x + w * 0.08f, wy, ww, wh, ww * 0.2f);
    fill(c, win, look.window);
    stroke(c, win, std::max(1.0f, w * 0.02f), look.trim);
    stroke(c, line(x + w * 0.08f + ww * 0.5f, wy, x + w * 0.08f + ww * 0.5f, wy + wh), std::max(1.0f, w * 0.015f), look.trim);
}

void windmill(Canvas& c, float x, float ground, float h, float sail, float degrees, const CottageLook& look) {
    float bw = h * 0.3f, tw = h * 0.18f, top = ground - h * 0.78f;
    Path body = polygon({{x - bw, ground}, {x - tw, top}, {x + tw, top}, {x + bw, ground}});
    fill(c, body, lineargradient({x - bw, 0.0f}, {x + bw, 0.0f}, lighter(look.wall, 0.1f), darker(look.wall, 0.22f)));
    stroke(c, body, std::max(1.0f, h * 0.012f), fade(look.trim, 0.8f));
    Path cap = polygon({{x - tw * 1.25f, top + 2.0f}, {x, ground - h}, {x + tw * 1.25f, top + 2.0f}});
    fill(c, cap, lineargradient({x, ground - h}, {x, top}, lighter(look.roof, 0.15f), darker(look.roof, 0.2f)));
    fill(c, roundrect(x - tw * 0.35f, ground - h * 0.22f, tw * 0.7f, h * 0.22f, tw * 0.3f), look.trim);
    fill(c, roundrect(x - tw * 0.25f, top + h * 0.2f, tw * 0.5f, h * 0.1f, tw * 0.2f), look.window);
    // The hub is 0.73h above the ground and the blades reach just over half of sail from it. For h
    // = 200 that is 146 px, so a sail beyond about 285 px can dip below the ground line.
    Point hub{x, top + h * 0.05f};
    for (int i = 0; i < 4; ++i) {
        float a = degrees + 90.0f * i;
        Path arm = rect(hub.x, hub.y - sail * 0.012f, sail * 0.5f, sail * 0.024f);
        // The blade hangs on one side of its arm. Both are built pointing right and then turned
        // about the hub, so the four keep the same handedness, like a pinwheel.
        Path blade = rect(hub.x + sail * 0.12f, hub.y, sail * 0.38f, sail * 0.11f);
        arm.transform(rotation(a, hub));
        blade.transform(rotation(a, hub));
        fill(c, blade, fade(style::paper, 0.92f));
        stroke(c, blade, std::max(1.0f, sail * 0.01f), look.trim);
        fill(c, arm, look.trim);
    }
    fill(c, circle(hub.x, hub.y, sail * 0.03f), look.trim);
}

void tower(Canvas& c, float x, float ground, float w, float h, Color stone, Color roof, Color flag) {
    float left = x - w * 0.5f, top = ground - h * 0.72f;
    Path body = rect(left, top, w, ground - top);
    fill(c, body, lineargradient({left, 0.0f}, {left + w, 0.0f}, lighter(stone, 0.12f), darker(stone, 0.28f)));
    Path cone = polygon({{left - w * 0.14f, top + 1.0f}, {x, ground - h}, {left + w * 1.14f, top + 1.0f}});
    fill(c, cone, lineargradient({left, 0.0f}, {left + w, 0.0f}, lighter(roof, 0.15f), darker(roof, 0.3f)));
    float pole = ground - h;
    // The pole rises 0.12h above the roof tip, so a tower needs 1.12h of room: 224 px for h = 200.
    stroke(c, line(x, pole, x, pole - h * 0.12f), std::max(1.0f, w * 0.05f), style::wooddark);
    fill(c, polygon({{x, pole - h * 0.12f}, {x + w * 0.45f, pole - h * 0.09f}, {x, pole - h * 0.06f}}), flag);
    float ww = w * 0.22f;
    fill(c, roundrect(x - ww * 0.5f, top + (ground - top) * 0.2f, ww, ww * 1.6f, ww * 0.5f), darker(stone, 0.55f));
}

void castle(Canvas& c, float x, float ground, float w, float h, Color stone, Color roof, Color flag) {
    float wallh = h * 0.42f, left = x - w * 0.5f;
    Path wall = rect(left, ground - wallh, w, wallh);
    fill(c, wall, lineargradient({0.0f, ground - wallh}, {0.0f, ground}, lighter(stone, 0.08f), darker(stone, 0.25f)));
    float cren = w / 14.0f;
    // Fills the even slots of 14, giving seven merlons, and laps 1 px into the wall to avoid a
    // seam. The empty last slot is hidden by the right tower drawn below.
    for (int i = 0; i < 14; i += 2) fill(c, rect(left + i * cren, ground - wallh - cren * 0.8f, cren, cren * 0.8f + 1.0f), stone);
    float gw = w * 0.14f;
    Path gate;
    gate.moveto(x - gw, ground).lineto(x - gw, ground - wallh * 0.5f).quadto(x, ground - wallh * 0.85f, x + gw, ground - wallh * 0.5f).lineto(x + gw, ground).close();
    fill(c, gate, darker(stone, 0.55f));
    // The keep starts 0.168h up, so it exceeds h: for h = 300 its roof ends about 335 px above the
    // ground and its pole about 370.
    tower(c, x, ground - wallh * 0.4f, w * 0.22f, h * 0.95f, lighter(stone, 0.05f), roof, flag);
    tower(c, left + w * 0.06f, ground, w * 0.17f, h * 0.8f, stone, roof, flag);
    tower(c, left + w * 0.94f, ground, w * 0.17f, h * 0.8f, stone, roof, flag);
}

void fence(Canvas& c, float x0, float x1, const Line& ground, float h, Color wood) {
    float step = h * 0.9f;
    std::vector<Point> rail1, rail2;
    // Posts are set from x0 until the next would pass x1, and the rails end at the last post. With
    // h = 40 a fence from 0 to 100 has posts at 0, 36 and 72. h must be positive, or x never
    // advances.
    for (float x = x0; x <= x1; x += step) {
        float g = ground(x);
        fill(c, roundrect(x - h * 0.06f, g - h, h * 0.12f, h, h * 0.04f), darker(wood, 0.1f));
        rail1.push_back({x, g - h * 0.75f});
        rail2.push_back({x, g - h * 0.4f});
    }
    stroke(c, polyline(rail1), h * 0.09f, wood);
    stroke(c, polyline(rail2), h * 0.09f, darker(wood, 0.1f));
}

// ---- finishing

void calm(Canvas& c, float blur, float mute, Color toward, float vignette, uint32_t seed) {
    // Blurring comes first so that it cannot soften the vignette or the grain, which is laid on
    // last.
    if (blur > 0.0f) c = blurred(c, blur);
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            Color& p = c.at(x, y);
            // Gives the target colour the pixel's own opacity, so the mix pulls the colour without
            // filling in transparent areas.
            Color t = fade(toward, p.a);
            p = mix(p, t, mute);
            float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
            // Distance from the centre as a fraction of the canvas, weighted so the top and bottom
            // darken sooner: about 0.55 at mid-side, 0.63 at mid-top and 0.84 in the corners.
            float d = std::sqrt(dx * dx * 1.2f + dy * dy * 1.6f);
            float k = vignette * std::clamp((d - 0.3f) / 0.45f, 0.0f, 1.0f);
            // Squared for a gentle start, which also makes the effect weaker than the argument
            // suggests: a vignette of 0.3 darkens the corners by 0.09.
            p = darker(p, k * k);
        }
    grain(c, Grain::paper, 0.035f, 18.0f, seed);
}

void flatten(Canvas& c, Color base) {
    const float lift = 10.0f / 255.0f;
    for (Color& p : c.pixels()) {
        p = blend(base, p, Blend::over);
        p.a = 1.0f;
        // The floor is applied per channel after blending, so pure black becomes 10 of 255 in each
        // while brighter values stay as they are. Anything painted afterwards can bring darker
        // pixels back, so flatten() belongs last.
        p.r = std::max(p.r, lift);
        p.g = std::max(p.g, lift);
        p.b = std::max(p.b, lift);
    }
}

}  // namespace makedata::scenery
