// data/ui/: pointers, probes, the logo and its glow; and the program's icon.
#include <cmath>

#include "makedata/jobs.h"
#include "makedata/style.h"
#include "makedata/uidraw.h"

namespace makedata {

namespace {

// The pointers', the logo's and the icon's own colours.
namespace tone {
// The probe a hit test places at the pointer.
constexpr uint32_t probe = 0xe0405a;
// The logo's glow and its golden letters.
constexpr uint32_t glowpale = 0xfff6d6;
constexpr uint32_t glowwarm = 0xffc45e;
constexpr uint32_t lettertop = 0xfffae6;
constexpr uint32_t letterfoot = 0xc9781a;
// The icon: the card's red back and its face.
constexpr uint32_t iconback = 0xe0604c;
constexpr uint32_t iconface = 0xfffbf0;
}  // namespace tone

const float pi = 3.14159265f;

// Pixel-exact hit tests place these at the pointer: tiny and fully opaque.
Canvas probe() {
    Canvas c(3, 3);
    clear(c, rgb(tone::probe));
    return c;
}

// Drawn 7 x 4 times edge to edge behind popups, so it is one flat tone: no edge marks.
Canvas blacktile() {
    Canvas c(200, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) c.setpixel(x, y, {10, 7, 5, 140});
    return c;
}

// An arrow whose tip is pixel (0, 0): the game draws it centred at (mx+19, my+25).
Canvas cursor() {
    Canvas body(38, 50);
    Path arrow = polygon({{1.2f, 1.2f}, {1.2f, 34.5f}, {9.0f, 27.5f}, {14.5f, 40.0f}, {20.5f, 37.2f}, {15.0f, 25.0f},
                          {25.0f, 24.6f}});
    fill(body, arrow, lineargradient({0, 0}, {14, 40}, rgb(pal::goldlight), rgb(pal::golddeep)));
    stroke(body, polyline({{4.0f, 7.0f}, {4.0f, 27.0f}}), 1.6f, rgb(pal::cream, 0.8f));
    stroke(body, arrow, 2.0f, rgb(pal::ink));
    Canvas out(38, 50);
    shadow(out, body, 1.5f, 2.5f, 1.5f, rgb(pal::shade, 0.4f));
    draw(out, body, 0, 0);
    return out;
}

// A ring whose centre pixel (8, 8) is the pointer.
Canvas cursordot() {
    Canvas c(16, 16);
    Canvas body(16, 16);
    fill(body, circle(8.5f, 8.5f, 4.6f), radialgradient({7.3f, 7.3f}, 5.5f, rgb(pal::goldlight), rgb(pal::golddeep)));
    stroke(body, circle(8.5f, 8.5f, 4.6f), 1.7f, rgb(pal::ink));
    fill(body, circle(7.4f, 7.2f, 1.3f), rgb(pal::white, 0.8f));
    shadow(c, body, 0.5f, 1.0f, 1.0f, rgb(pal::shade, 0.35f));
    draw(c, body, 0, 0);
    return c;
}

// A soft warm light with faint rays, fading to nothing well inside the edges.
Canvas logoglow() {
    const int w = 720, h = 280;
    Canvas c(w, h);
    Canvas rays(w, h);
    for (int i = 0; i < 18; ++i) {
        float a = (i * 20.0f + 4.0f) * pi / 180.0f, spread = 3.5f * pi / 180.0f;
        fill(rays, polygon({{360, 140},
                            {360 + 420 * std::cos(a - spread), 140 + 420 * std::sin(a - spread) * 0.42f},
                            {360 + 420 * std::cos(a + spread), 140 + 420 * std::sin(a + spread) * 0.42f}}),
             rgb(pal::glowpale, 0.32f));
    }
    rays = blurred(rays, 5.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Reaches nothing a few pixels inside the picture's edges.
            float dx = (x + 0.5f - 360.0f) / 350.0f, dy = (y + 0.5f - 140.0f) / 134.0f;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1.0f) continue;
            // A Gaussian-like fall that reaches exactly zero at the ellipse.
            float edge = 1.0f - d * d;
            float core = std::exp(-d * d * 3.2f) * edge;
            Color warm = mix(rgb(tone::glowpale), rgb(tone::glowwarm), std::min(1.0f, d * 1.3f));
            Color ray = rays.at(x, y);
            c.at(x, y) = blend(fade(warm, 0.82f * core), fade(ray, edge * edge), Blend::over);
        }
    return c;
}

// Where the curve is at fraction t of its length, and its direction in degrees.
void along(const Path& p, float t, Point& at, float& degrees) {
    const std::vector<Point>& pts = p.contours().front().points;
    float total = 0.0f;
    for (size_t i = 1; i < pts.size(); ++i) total += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    float want = t * total, run = 0.0f;
    for (size_t i = 1; i < pts.size(); ++i) {
        float seg = std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
        if (run + seg >= want || i + 1 == pts.size()) {
            float k = seg > 0.0f ? (want - run) / seg : 0.0f;
            at = {pts[i - 1].x + (pts[i].x - pts[i - 1].x) * k, pts[i - 1].y + (pts[i].y - pts[i - 1].y) * k};
            degrees = std::atan2(pts[i].y - pts[i - 1].y, pts[i].x - pts[i - 1].x) * 180.0f / pi;
            return;
        }
        run += seg;
    }
}

// A curling vine with paired leaves and a berry at each end, under the title.
void vine(Canvas& c) {
    Path stem = smoothpolyline({{84, 146}, {150, 164}, {225, 154}, {300, 165}, {375, 154}, {450, 164}, {516, 146}});
    stroke(c, stem, 7.5f, rgb(pal::ink));
    stroke(c, stem, 4.0f, rgb(pal::leafdeep));
    for (int i = 0; i < 12; ++i) {
        float t = 0.06f + 0.08f * i + (i >= 6 ? 0.04f : 0.0f);
        Point at;
        float deg = 0.0f;
        along(stem, t, at, deg);
        // Leaves lean toward the vine's ends, alternately above and below it.
        float lean = (t < 0.5f ? 180.0f : 0.0f) + deg;
        float side = i % 2 == 0 ? -1.0f : 1.0f;
        float a = lean + side * (t < 0.5f ? -55.0f : 55.0f);
        float len = 24.0f + 6.0f * std::sin(t * pi);
        stroke(c, leafshape(at.x, at.y, len, len * 0.52f, a), 3.5f, rgb(pal::ink));
        drawleaf(c, at.x, at.y, len, len * 0.52f, a, i % 3 == 1 ? pal::leaflight : pal::leaf);
    }
    for (Point b : {Point{80, 143}, Point{520, 143}}) {
        fill(c, circle(b.x, b.y, 8.5f), rgb(pal::ink));
        fill(c, circle(b.x, b.y, 6.8f), radialgradient({b.x - 2, b.y - 2}, 8, style::rosy, rgb(pal::berrydeep)));
        fill(c, circle(b.x - 2.3f, b.y - 2.5f, 1.8f), rgb(pal::white, 0.7f));
    }
}

// The title: warm golden letters with an ink rim over a leafy vine.
Canvas logo() {
    const int w = 600, h = 200;
    Canvas body(w, h);
    vine(body);
    TextStyle t = titletext(100.0f);
    t.shadowcolor = {};
    t.size *= 520.0f / textwidth("Morvandel", t);
    t.outline = 6.0f;
    float base = 122.0f;
    t.fill = lineargradient({0, base - 0.75f * t.size}, {0, base + 4},
                            {{0.0f, rgb(tone::lettertop)}, {0.45f, rgb(pal::gold)}, {1.0f, rgb(tone::letterfoot)}});
    drawtext(body, w / 2.0f, base, "Morvandel", t);
    // A thin light rim inside the top of the letters.
    Canvas shine(w, h);
    fill(shine, textpath("Morvandel", t, w / 2.0f, base), rgb(pal::white, 0.55f));
    Canvas moved(w, h);
    draw(moved, shine, 0, 2.2f);
    draw(shine, moved, 0, 0, 1.0f, Blend::erase);
    draw(body, shine, 0, 0);
    return finish(body, {0.0f, pal::ink, 0.0f, 5.0f, 5.0f, 0.45f});
}

// Card-and-leaf emblem, drawn four times larger and shrunk so the small icon stays crisp.
Canvas icon() {
    const int s = 128;
    Canvas body(s, s);
    Point backcentre{78, 56}, facecentre{52, 66};
    Path back = roundrect(backcentre.x - 33, backcentre.y - 46, 66, 92, 11);
    back.transform(rotation(13.0f, backcentre));
    fill(body, back, lineargradient({50, 10}, {110, 104}, rgb(tone::iconback), rgb(pal::berrydeep)));
    Path backinner = roundrect(backcentre.x - 24, backcentre.y - 37, 48, 74, 6);
    backinner.transform(rotation(13.0f, backcentre));
    stroke(body, backinner, 4.0f, rgb(pal::cream, 0.9f));
    stroke(body, back, 8.0f, rgb(pal::ink));
    Path face = roundrect(facecentre.x - 34, facecentre.y - 48, 68, 96, 11);
    face.transform(rotation(-9.0f, facecentre));
    fill(body, face, lineargradient({20, 20}, {84, 114}, rgb(tone::iconface), rgb(pal::parchment)));
    stroke(body, face, 8.0f, rgb(pal::ink));
    Path heart;
    heart.moveto(0, 18).cubicto(-26, 0, -18, -24, 0, -10).cubicto(18, -24, 26, 0, 0, 18).close();
    heart.transform(then(rotation(-9.0f), translation(facecentre.x - 2, facecentre.y - 4)));
    fill(body, heart, rgb(pal::berry));
    stroke(body, heart, 4.0f, rgb(pal::berrydeep));
    Path leaf = leafshape(72, 120, 60, 33, -58);
    stroke(body, leaf, 9.0f, rgb(pal::ink));
    drawleaf(body, 72, 120, 60, 33, -58, pal::leaf);
    Canvas out(s, s);
    shadow(out, body, 2, 4, 2, rgb(pal::shade, 0.4f));
    draw(out, body, 0, 0);
    return resized(out, 32, 32);
}

}  // namespace

std::vector<Job> uijobs() {
    std::vector<Job> jobs = ui::widgetjobs();
    std::vector<Job> own = {
        {"ui/logo.png", [](const Context& ctx) { ctx.png("ui/logo.png", logo()); }},
        {"ui/glow.png", [](const Context& ctx) { ctx.png("ui/glow.png", logoglow()); }},
        {"ui/cursor.png", [](const Context& ctx) { ctx.png("ui/cursor.png", cursor()); }},
        {"ui/cursordot.png", [](const Context& ctx) { ctx.png("ui/cursordot.png", cursordot()); }},
        {"ui/probes",
         [](const Context& ctx) {
             for (const char* name : {"ui/coll.png", "ui/coll2.png", "ui/coll3.png"}) ctx.png(name, probe());
         }},
        {"ui/black.png", [](const Context& ctx) { ctx.png("ui/black.png", blacktile()); }},
        {"icon32.ico", [](const Context& ctx) { ctx.icon(icon()); }},
    };
    jobs.insert(jobs.end(), own.begin(), own.end());
    return jobs;
}

}  // namespace makedata
