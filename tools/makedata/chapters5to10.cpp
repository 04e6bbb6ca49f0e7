// story/5 .. story/10: the gathering of the chapters' jobs and the kit they share.
#include "makedata/chapters5to10.h"

#include <algorithm>
#include <cmath>

#include "makedata/jobs.h"

namespace makedata {

namespace {

// The colours of the kit the later chapters share.
namespace tone {
// The light edge of a steel lever's rod.
constexpr uint32_t rodlight = 0xd0d4d8;
}  // namespace tone

}  // namespace

namespace chapterkit {

// The job holds `make` by value and calls it only when it runs, so building the job list paints
// nothing. Both halves are cut from one drawing and so meet without a seam at x = 1366. `make`
// should therefore return a full scenew x sceneh canvas. `dir + "bg"` is just the job's name; the
// files written are bga and bgb.
Job scenejob(int chapter, std::function<Canvas()> make, bool jpeg) {
    std::string dir = "story/" + std::to_string(chapter) + "/";
    return {dir + "bg", [dir, make, jpeg](const Context& ctx) {
                Canvas s = make();
                if (jpeg) {
                    // JPEG has no alpha channel, so see-through pixels need a backing colour
                    // before the halves are cut.
                    scenery::flatten(s, style::ink);
                    ctx.jpg(dir + "bga.jpg", cropped(s, 0, 0, halfw, sceneh));
                    ctx.jpg(dir + "bgb.jpg", cropped(s, halfw, 0, halfw, sceneh));
                } else {
                    ctx.png(dir + "bga.png", cropped(s, 0, 0, halfw, sceneh));
                    ctx.png(dir + "bgb.png", cropped(s, halfw, 0, halfw, sceneh));
                }
            }};
}

// The centre is half the size, so a radius above size / 2 runs off the canvas. The core goes on
// after the halo and covers its middle.
Canvas litlamp(int size, float radius, Color halo, float core, Color corecolor) {
    Canvas c(size, size);
    float m = static_cast<float>(size) / 2.0f;
    scenery::halo(c, m, m, radius, halo);
    fill(c, circle(m, m, core), corecolor);
    return c;
}

// The grip's shading is fixed round (5, 5) with radius 12, whatever path is passed, so the grip
// belongs near the canvas's top-left corner. It is painted after the rod and hides the end it
// overlaps.
void steellever(Canvas& c, const Path& rod, float rodleft, const Path& grip) {
    fill(c, rod, lineargradient({rodleft, 0}, {rodleft + 6.0f, 0}, rgb(tone::rodlight), style::kerbgrey));
    stroke(c, rod, 1.2f, style::ink);
    fill(c, grip, radialgradient({5, 5}, 12.0f, lighter(style::berry, 0.3f), style::berrydark));
    stroke(c, grip, 1.5f, style::ink);
}

// The result holds the highlight alone, without the object, and is meant to be laid over the
// object's own picture.
Canvas rimglow(const Canvas& obj, int w, int h, float ox, float oy) {
    Canvas out(w, h);
    glow(out, obj, ox, oy, 2.2f, style::goldlight, 2.8f);
    // Hollowed, so the object shows through its own highlight, lit a little.
    Canvas inner = obj;
    colorize(inner, rgb(pal::white));
    // Erasing must come before the veil is drawn, or it would eat into the veil as well.
    draw(out, inner, ox, oy, 1.0f, Blend::erase, 0.8f);
    Canvas veil = obj;
    colorize(veil, rgb(pal::glowpale, 0.28f));
    draw(out, veil, ox, oy);
    return out;
}

// With no margin, the part of the rim that falls past the canvas edge is lost.
Canvas rimglow(const Canvas& obj) { return rimglow(obj, obj.width(), obj.height(), 0.0f, 0.0f); }

// `make` runs once for both pictures, so they cannot differ. A 100 x 60 object with pad 8 gets a
// 116 x 76 highlight with the object at (8, 8), so the highlight must be placed 8 px further up
// and left.
Job withglow(std::string rel, std::string glowrel, std::function<Canvas()> make, int pad) {
    return {rel, [rel, glowrel, make, pad](const Context& ctx) {
                Canvas c = make();
                ctx.png(rel, c);
                ctx.png(glowrel, rimglow(c, c.width() + 2 * pad, c.height() + 2 * pad, static_cast<float>(pad),
                                         static_cast<float>(pad)));
            }};
}

// Depth runs right by `depth` and up by 0.8 of it: a depth of 20 reaches 20 px past x + w and 16
// px above y. Callers must leave that room.
void crate(Canvas& c, float x, float y, float w, float h, float depth, Color wood, uint32_t seed) {
    Color dark = darker(wood, 0.35f), light = lighter(wood, 0.18f);
    Path front = rect(x, y, w, h);
    Path top = polygon({{x, y}, {x + depth, y - depth * 0.8f}, {x + w + depth, y - depth * 0.8f}, {x + w, y}});
    Path side = polygon({{x + w, y}, {x + w + depth, y - depth * 0.8f}, {x + w + depth, y + h - depth * 0.8f}, {x + w, y + h}});
    fill(c, top, lineargradient({0, y - depth}, {0, y}, lighter(wood, 0.3f), light));
    fill(c, side, lineargradient({x + w, 0}, {x + w + depth, 0}, darker(wood, 0.25f), darker(wood, 0.45f)));
    fill(c, front, lineargradient({x, y}, {x + w, y + h}, light, darker(wood, 0.12f)));
    // Boards across the front, each a shade of its own.
    int n = std::max(2, static_cast<int>(h / 22.0f));
    // A board is at least 22 px high unless the minimum of two applies: h = 100 gives four of 25
    // px, h = 30 gives two of 15.
    for (int i = 0; i < n; ++i) {
        float by = y + h * i / n;
        fill(c, rect(x, by, w, h / n), fade(i % 2 ? rgb(pal::white) : dark, 0.06f + 0.05f * hash01(i, 0, seed)));
        if (i > 0) stroke(c, line(x, by, x + w, by), 1.5f, fade(dark, 0.8f));
    }
    // Two seams cut the lid into three strips. Each shifts along the lid's slant: at depth 30 the
    // first lies 10 px right and 8 px up.
    for (int i = 1; i < 3; ++i) {
        float ty = y - depth * 0.8f * i / 3.0f;
        stroke(c, line(x + depth * i / 3.0f, ty, x + w + depth * i / 3.0f, ty), 1.2f, fade(dark, 0.6f));
    }
    // The frame and its cross brace.
    float b = std::max(6.0f, w * 0.07f);
    Color frame = lighter(wood, 0.05f);
    for (const Path& p : {rect(x, y, b, h), rect(x + w - b, y, b, h), rect(x, y, w, b), rect(x, y + h - b, w, b)}) {
        fill(c, p, frame);
        stroke(c, p, 1.2f, fade(dark, 0.9f));
    }
    // The brace rises from bottom left to top right inside the frame. For a 100 x 100 front at the
    // origin with b = 10, its corners are (10, 84), (84, 10), (90, 16) and (16, 90).
    Path brace = polygon({{x + b, y + h - b - b * 0.6f}, {x + w - b - b * 0.6f, y + b}, {x + w - b, y + b + b * 0.6f},
                          {x + b + b * 0.6f, y + h - b}});
    fill(c, brace, frame);
    stroke(c, brace, 1.2f, fade(dark, 0.9f));
    for (Point p : {Point{x + b * 0.5f, y + b * 0.5f}, Point{x + w - b * 0.5f, y + b * 0.5f}, Point{x + b * 0.5f, y + h - b * 0.5f},
                    Point{x + w - b * 0.5f, y + h - b * 0.5f}})
        fill(c, circle(p.x, p.y, b * 0.22f), style::stonegrey);
    // The outlines come last because the boards and frame paint over the front's edges.
    stroke(c, front, 2.0f, style::ink);
    stroke(c, top, 2.0f, style::ink);
    stroke(c, side, 2.0f, style::ink);
}

// `course` must be above zero, or neither loop would advance.
void stonewall(Canvas& c, float x0, float y0, float x1, float y1, float course, Color stone, uint32_t seed) {
    // Laid on a canvas of the wall's own box, so stones past its ends are cut off there.
    int ox = static_cast<int>(std::floor(x0)), oy = static_cast<int>(std::floor(y0));
    Canvas w(static_cast<int>(std::ceil(x1)) - ox, static_cast<int>(std::ceil(y1)) - oy);
    float W = static_cast<float>(w.width()), H = static_cast<float>(w.height());
    // This dark ground stays visible as mortar, since each stone is inset 1.5 px on every side.
    fill(w, rect(0, 0, W, H), darker(stone, 0.35f));
    int row = 0;
    for (float y = 0.0f; y < H; y += course, ++row) {
        // Rows start left of the wall by turns 0.2 and 0.9 of a course, which staggers the joints
        // and leaves no gap at the left edge.
        float x = -course * (row % 2 ? 0.9f : 0.2f);
        int k = 0;
        while (x < W) {
            float len = course * (1.4f + 1.1f * hash01(k, row, seed));
            // The offset of 1000 gives the shade a hash of its own, so it does not follow the
            // stone's length.
            Color tone = mix(darker(stone, 0.12f), lighter(stone, 0.1f), hash01(k, row + 1000, seed));
            Path s = roundrect(x + 1.5f, y + 1.5f, len - 3.0f, course - 3.0f, course * 0.3f);
            fill(w, s, lineargradient({0, y}, {0, y + course}, lighter(tone, 0.08f), darker(tone, 0.12f)));
            x += len;
            ++k;
        }
    }
    draw(c, w, static_cast<float>(ox), static_cast<float>(oy));
}

void dropshadow(Canvas& c, const Path& p, float dx, float dy, float sigma, Color color) {
    Box b = bounds(p);
    if (b.empty()) return;
    int x0 = static_cast<int>(std::floor(b.x0)), y0 = static_cast<int>(std::floor(b.y0));
    Canvas s(static_cast<int>(std::ceil(b.x1)) - x0 + 1, static_cast<int>(std::ceil(b.y1)) - y0 + 1);
    Path q = p;
    // The copy is moved to the small canvas's origin; adding x0 and y0 when the shadow is drawn
    // puts it back in place.
    q.transform(translation(static_cast<float>(-x0), static_cast<float>(-y0)));
    fill(s, q, style::pureblack);
    shadow(c, s, x0 + dx, y0 + dy, sigma, color);
}

// `board` must be above zero for the loop to end.
void boards(Canvas& c, float x0, float y0, float x1, float y1, float board, Color wood, uint32_t seed) {
    int i = 0;
    for (float y = y0; y < y1; y += board, ++i) {
        // The last board is trimmed to fit: a 100 px band with 30 px boards ends in one of 10 px.
        float h = std::min(board, y1 - y);
        Color tone = mix(darker(wood, 0.12f), lighter(wood, 0.08f), hash01(i, 0, seed));
        fill(c, rect(x0, y, x1 - x0, h), lineargradient({0, y}, {0, y + h}, lighter(tone, 0.06f), darker(tone, 0.1f)));
        stroke(c, line(x0, y + h - 0.5f, x1, y + h - 0.5f), 1.2f, fade(darker(wood, 0.5f), 0.8f));
        // Butt joints, staggered.
        for (float x = x0 + 90.0f * hash01(i, 1, seed); x < x1; x += 140.0f + 80.0f * hash01(i, static_cast<int>(x), seed))
            stroke(c, line(x, y, x, y + h), 1.0f, fade(darker(wood, 0.5f), 0.6f));
    }
}

}  // namespace chapterkit

std::vector<Job> chapterjobs5to10() {
    std::vector<Job> all;
    // The groups are called in this order, which is also the order of the jobs. A new chapter's
    // function has to be added here for its jobs to be included.
    for (auto group : {chapterkit::chapter5jobs, chapterkit::chapter6jobs, chapterkit::chapter7jobs,
                       chapterkit::chapter8jobs, chapterkit::chapter9jobs}) {
        std::vector<Job> jobs = group();
        all.insert(all.end(), jobs.begin(), jobs.end());
    }
    return all;
}

}  // namespace makedata
