/*
 * Draws vector shapes, gradients, pictures and textures in software onto a canvas of float colours
 * whose red, green and blue are already multiplied by alpha. Paths are flattened to straight
 * segments as they are built; a fill or stroke then turns them into a mask of coverage per pixel,
 * and painting scales the paint by that coverage and blends it onto the canvas. Resampling, blurs,
 * shadows and outlines work on whole planes of the same premultiplied values, which are divided by
 * alpha only on the way out to bytes. The noise behind the grain depends on nothing but
 * coordinates and seed, so equal calls give equal pictures.
 */
#include "makedata/canvas.h"

#include <algorithm>
#include <cmath>

namespace makedata {

namespace {

const float pi = 3.14159265358979f;
const float flatness = 0.05f;  // largest distance of a flattened curve from the true one, px

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Scales alpha along with the colour. On premultiplied values that is how coverage and opacity are
// applied throughout.
Color scale(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }

Point lerp(Point a, Point b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

float dist(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Segments for an arc of `degrees` on radius r that stay within `flatness` of it.
int arcsteps(float r, float degrees) {
    // A chord spanning the angle step strays r * (1 - cos(step / 2)) from its arc; this solves
    // that for `flatness`. For r = 120 the step is about 0.0577 rad, so a full circle takes 109
    // segments.
    float step = 2.0f * std::acos(std::clamp(1.0f - flatness / std::max(r, 0.01f), -1.0f, 1.0f));
    // On a very large radius the cosine rounds to 1 and the step to 0; the lower limit keeps the
    // division finite.
    int n = static_cast<int>(std::ceil(std::fabs(degrees) * pi / 180.0f / std::max(step, 1e-3f)));
    return std::clamp(n, 2, 2000);
}

// Appends the arc's points; the first one starts a contour when `start`.
void arcpoints(Path& p, float cx, float cy, float rx, float ry, float deg0, float deg1, bool start) {
    // The larger radius sets the count, so the flatter parts of an ellipse get more points than
    // they need.
    int n = arcsteps(std::max(rx, ry), deg1 - deg0);
    for (int i = 0; i <= n; ++i) {
        // Angles run from +x toward +y, which is clockwise on screen. Both ends are included, so
        // neighbouring arcs of a contour are joined by the straight line that lineto draws.
        float a = (deg0 + (deg1 - deg0) * i / n) * pi / 180.0f;
        float x = cx + rx * std::cos(a), y = cy + ry * std::sin(a);
        if (i == 0 && start)
            p.moveto(x, y);
        else
            p.lineto(x, y);
    }
}

// An empty mask over the box grown by `margin`, clipped to the canvas.
Mask maskover(Box b, float margin, int width, int height) {
    // Stays at width 0 when the box is empty or misses the canvas; callers test w for that.
    // Otherwise the box is widened to whole pixels: 10.3 to 12.6 with no margin covers columns 10
    // to 12, so w is 3.
    Mask m;
    if (b.empty()) return m;
    int x0 = std::max(0, static_cast<int>(std::floor(b.x0 - margin)));
    int y0 = std::max(0, static_cast<int>(std::floor(b.y0 - margin)));
    int x1 = std::min(width, static_cast<int>(std::ceil(b.x1 + margin)));
    int y1 = std::min(height, static_cast<int>(std::ceil(b.y1 + margin)));
    if (x1 <= x0 || y1 <= y0) return m;
    m.x = x0;
    m.y = y0;
    m.w = x1 - x0;
    m.h = y1 - y0;
    m.cov.assign(static_cast<size_t>(m.w) * m.h, 0.0f);
    return m;
}

// Signed area of one edge spread over the cells it crosses (after Raph Levien's font-rs):
// a running sum along each row then gives exact coverage. Needs 0 <= x <= w, 0 <= y <= h,
// and rows of w + 2 cells.
void accumulate(std::vector<float>& acc, int stride, Point p0, Point p1) {
    if (p0.y == p1.y) return;
    // Upward and downward edges get opposite signs, so the running sum rises at one side of a
    // shape and falls back at the other.
    float dir = 1.0f;
    if (p0.y > p1.y) {
        std::swap(p0, p1);
        dir = -1.0f;
    }
    float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    float x = p0.x;
    // The edge is clipped already; the clamps only catch rounding drift along it.
    float w = static_cast<float>(stride - 2);
    int rows = static_cast<int>(acc.size() / stride);
    int rowend = std::min(rows, static_cast<int>(std::ceil(p1.y)));
    for (int y = std::max(0, static_cast<int>(p0.y)); y < rowend; ++y) {
        float* line = &acc[static_cast<size_t>(y) * stride];
        // The height of the edge inside this row, below 1 only where the edge begins or ends in
        // it.
        float dy = std::min(static_cast<float>(y + 1), p1.y) - std::max(static_cast<float>(y), p0.y);
        float xnext = std::clamp(x + dxdy * dy, 0.0f, w);
        x = std::clamp(x, 0.0f, w);
        float d = dy * dir;
        float xa = std::min(x, xnext), xb = std::max(x, xnext);
        float xafloor = std::floor(xa);
        int x0i = static_cast<int>(xafloor);
        int x1i = static_cast<int>(std::ceil(xb));
        // The edge stays within one column here. A vertical edge at x = 3.25 over a full row puts
        // 0.75 into cell 3 and 0.25 into cell 4, so the sum reads 0.75 and then 1 from there on.
        if (x1i <= x0i + 1) {
            float xmf = 0.5f * (x + xnext) - xafloor;
            line[x0i] += d - d * xmf;
            line[x0i + 1] += d * xmf;
        } else {
            // The edge crosses several columns and s is the share of d each full column takes.
            // From x = 0.5 to 2.5 with d = 1, the four cells get 0.0625, 0.4375, 0.4375 and
            // 0.0625. What a row receives must add up to d, or the error would run on to the right
            // end of the row.
            float s = 1.0f / (xb - xa);
            float x0f = xa - xafloor;
            float a0 = 0.5f * s * (1.0f - x0f) * (1.0f - x0f);
            float x1f = xb - static_cast<float>(x1i) + 1.0f;
            float am = 0.5f * s * x1f * x1f;
            line[x0i] += d * a0;
            if (x1i == x0i + 2) {
                line[x0i + 1] += d * (1.0f - a0 - am);
            } else {
                float a1 = s * (1.5f - x0f);
                line[x0i + 1] += d * (a1 - a0);
                for (int xi = x0i + 2; xi < x1i - 1; ++xi) line[xi] += d * s;
                float a2 = a1 + static_cast<float>(x1i - x0i - 3) * s;
                line[x1i - 1] += d * (1.0f - a2 - am);
            }
            line[x1i] += d * am;
        }
        x = xnext;
    }
}

// Clips an edge to the mask's rows and folds what lies left or right of it onto the
// side lines, where it still counts for the winding of the cells between.
void addedge(std::vector<float>& acc, int w, int h, Point a, Point b) {
    if (a.y == b.y) return;
    float fh = static_cast<float>(h), fw = static_cast<float>(w);
    // Above or below the mask an edge touches no row, so it can be dropped. One that lies to the
    // left cannot, because it still counts for the cells to its right.
    if ((a.y <= 0.0f && b.y <= 0.0f) || (a.y >= fh && b.y >= fh)) return;
    auto aty = [&](float y) { return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    Point p = a, q = b;
    if (p.y < 0.0f) p = aty(0.0f);
    if (p.y > fh) p = aty(fh);
    if (q.y < 0.0f) q = aty(0.0f);
    if (q.y > fh) q = aty(fh);
    // Cut positions along the edge: start, up to two crossings of the side lines, end. With w =
    // 10, an edge from x = -5 to 15 is cut at 0.25 and 0.75.
    float ts[4] = {0.0f, 1.0f, 1.0f, 1.0f};
    int n = 1;
    for (float edge : {0.0f, fw}) {
        if ((p.x - edge) * (q.x - edge) < 0.0f) ts[n++] = (edge - p.x) / (q.x - p.x);
    }
    // An edge running leftward meets the right side line first, yet the loop looks at the left one
    // first; the pieces need rising order.
    if (n == 3 && ts[1] > ts[2]) std::swap(ts[1], ts[2]);
    ts[n] = 1.0f;
    for (int i = 0; i < n; ++i) {
        Point s = lerp(p, q, ts[i]), e = lerp(p, q, ts[i + 1]);
        // Pieces beyond a side collapse into vertical runs along it. On the left line they add
        // winding to the whole row; on the right line they fall into the spare cells and change
        // nothing visible.
        s.x = std::clamp(s.x, 0.0f, fw);
        e.x = std::clamp(e.x, 0.0f, fw);
        accumulate(acc, w + 2, s, e);
    }
}

float distsegment(Point p, Point a, Point b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    // A segment of zero length has no direction; t = 0 makes this the distance to the point a.
    float t = len2 > 0.0f ? clamp01(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2) : 0.0f;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Round-capped segment of radius r into the mask, keeping the larger coverage.
void capsule(Mask& m, Point a, Point b, float r, float opacity) {
    // Coverage fades out half a pixel beyond r; the rest is slack for rounding to whole pixels.
    float reach = r + 1.0f;
    int ystart = std::max(m.y, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
    int yend = std::min(m.y + m.h, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)));
    float dx = b.x - a.x, dy = b.y - a.y;
    for (int y = ystart; y < yend; ++y) {
        float yc = y + 0.5f;
        // Only the stretch of the row near the segment can be covered.
        float t0 = 0.0f, t1 = 1.0f;
        // On a nearly level segment the division would blow up, and each row in range may touch
        // its whole length anyway, so t stays 0 to 1.
        if (std::fabs(dy) > 1e-6f) {
            t0 = (yc - reach - a.y) / dy;
            t1 = (yc + reach - a.y) / dy;
            if (t0 > t1) std::swap(t0, t1);
            t0 = clamp01(t0);
            t1 = clamp01(t1);
        }
        float xa = a.x + t0 * dx, xb = a.x + t1 * dx;
        int xstart = std::max(m.x, static_cast<int>(std::floor(std::min(xa, xb) - reach)));
        int xend = std::min(m.x + m.w, static_cast<int>(std::ceil(std::max(xa, xb) + reach)));
        float* row = m.cov.data() + static_cast<size_t>(y - m.y) * m.w;
        for (int x = xstart; x < xend; ++x) {
            // A one-pixel ramp centred on the rim. With r = 1, pixel centres 0.5, 1 and 1.5 px
            // from the axis get 1, 0.5 and 0.
            float c = clamp01(r + 0.5f - distsegment({x + 0.5f, yc}, a, b)) * opacity;
            // Segments of a line overlap at their joints. Taking the maximum instead of adding
            // keeps a translucent stroke even there.
            row[x - m.x] = std::max(row[x - m.x], c);
        }
    }
}

// Two masks over the union of their rectangles, combined per pixel.
template <typename Op>
Mask combine(const Mask& a, const Mask& b, Op op) {
    if (a.w == 0 && b.w == 0) return {};
    Box box;
    for (const Mask* m : {&a, &b}) {
        if (m->w == 0) continue;
        box.x0 = std::min(box.x0, static_cast<float>(m->x));
        box.y0 = std::min(box.y0, static_cast<float>(m->y));
        box.x1 = std::max(box.x1, static_cast<float>(m->x + m->w));
        box.y1 = std::max(box.y1, static_cast<float>(m->y + m->h));
    }
    // The limits are set out of reach because no canvas size is known here. Pixels that lie in
    // only one mask read 0 from the other.
    Mask out = maskover(box, 0.0f, 1 << 30, 1 << 30);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            out.cov[static_cast<size_t>(y) * out.w + x] = op(a.at(out.x + x, out.y + y), b.at(out.x + x, out.y + y));
    return out;
}

// Stops must be in rising order of t. Before the first and after the last, the end colour holds.
// Two stops at one t make a hard edge: the first colour at t itself, the second just past it.
Color gradient(const std::vector<Stop>& stops, float t) {
    if (stops.empty()) return {};
    if (t <= stops.front().t) return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].t) {
            float span = stops[i].t - stops[i - 1].t;
            return mix(stops[i - 1].color, stops[i].color, span > 0.0f ? (t - stops[i - 1].t) / span : 1.0f);
        }
    }
    return stops.back().color;
}

// ---- resampling

struct Tap {
    int k;
    float w;
};

// Source taps of each output pixel along one axis: area-weighted when shrinking,
// linear (edges held) when growing.
std::vector<std::vector<Tap>> taps(int srcsize, int outsize, float s) {
    std::vector<std::vector<Tap>> out(outsize);
    for (int o = 0; o < outsize; ++o) {
        if (s < 1.0f) {
            // Output pixel o covers this stretch of the source. At s = 0.4 pixel 0 covers 0 to
            // 2.5, giving weights 0.4, 0.4 and 0.2.
            float lo = o / s, hi = (o + 1) / s;
            for (int k = std::max(0, static_cast<int>(std::floor(lo))); k < std::min(srcsize, static_cast<int>(std::ceil(hi))); ++k) {
                // Weights are overlap times s and are not brought up to 1. Where the output
                // reaches past the source, the missing share counts as transparent and the last
                // pixel turns out fainter.
                float w = (std::min(hi, k + 1.0f) - std::max(lo, static_cast<float>(k))) * s;
                if (w > 0.0f) out[o].push_back({k, w});
            }
        } else {
            // Lines up pixel centres rather than corners. At s = 2, output pixel 1 falls at 0.25
            // and mixes source pixels 0 and 1 as 0.75 to 0.25. At s = 1 it lands on the pixel
            // itself with t = 0, which is a plain copy.
            float c = (o + 0.5f) / s - 0.5f;
            int k0 = static_cast<int>(std::floor(c));
            float t = c - k0;
            out[o].push_back({std::clamp(k0, 0, srcsize - 1), 1.0f - t});
            out[o].push_back({std::clamp(k0 + 1, 0, srcsize - 1), t});
        }
    }
    return out;
}

// Works along the rows first and then down the columns, which needs far fewer taps than a full
// rectangle for each pixel. Summing premultiplied colours keeps transparent pixels from bleeding
// their colour into the edges.
Canvas resample(const Canvas& src, int w, int h, float sx, float sy) {
    Canvas mid(w, src.height());
    auto tx = taps(src.width(), w, sx);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < w; ++x) {
            Color sum;
            for (Tap t : tx[x]) {
                const Color& c = src.at(t.k, y);
                sum = {sum.r + c.r * t.w, sum.g + c.g * t.w, sum.b + c.b * t.w, sum.a + c.a * t.w};
            }
            mid.at(x, y) = sum;
        }
    Canvas out(w, h);
    auto ty = taps(src.height(), h, sy);
    for (int y = 0; y < h; ++y)
        for (Tap t : ty[y])
            for (int x = 0; x < w; ++x) {
                const Color& c = mid.at(x, t.k);
                Color& d = out.at(x, y);
                d = {d.r + c.r * t.w, d.g + c.g * t.w, d.b + c.b * t.w, d.a + c.a * t.w};
            }
    return out;
}

// ---- blur: three box passes approximate a Gaussian

std::vector<int> boxradii(float sigma) {
    const int n = 3;
    // The box width for which three equal passes would have the variance sigma squared. It is
    // rarely an odd whole number, so the odd widths around it are mixed: m passes use wl and the
    // others wu.
    float ideal = std::sqrt(12.0f * sigma * sigma / n + 1.0f);
    int wl = static_cast<int>(std::floor(ideal));
    if (wl % 2 == 0) --wl;
    int wu = wl + 2;
    // For sigma = 6 the ideal is 12.04, so wl = 11 and wu = 13. This gives 1.5, rounded to 2, and
    // the radii are 5, 5 and 6.
    float mideal = (12.0f * sigma * sigma - n * wl * wl - 4.0f * n * wl - 3.0f * n) / (-4.0f * wl - 4.0f);
    int m = static_cast<int>(std::lround(mideal));
    std::vector<int> r;
    for (int i = 0; i < n; ++i) r.push_back(((i < m ? wl : wu) - 1) / 2);
    return r;
}

// With these the box passes can be written once for planes of floats and planes of colours.
Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
Color operator*(Color a, float k) { return scale(a, k); }

// One box pass along the rows of a plane of floats or colours; values past the ends are zero.
template <typename T>
void boxrows(std::vector<T>& data, int w, int h, int r) {
    if (r <= 0) return;
    // The row is overwritten while the window still needs its old values, so they are read from
    // this copy.
    std::vector<T> line(w);
    float inv = 1.0f / (2 * r + 1);
    for (int y = 0; y < h; ++y) {
        T* row = &data[static_cast<size_t>(y) * w];
        std::copy(row, row + w, line.begin());
        T sum{};
        for (int i = 0; i <= std::min(r, w - 1); ++i) sum = sum + line[i];
        for (int x = 0; x < w; ++x) {
            // The window runs from x - r to x + r and is divided by its full width even where it
            // hangs over an end. Values therefore fade toward the borders; a caller who doesn't
            // want that must pad the plane.
            row[x] = sum * inv;
            if (x + r + 1 < w) sum = sum + line[x + r + 1];
            if (x - r >= 0) sum = sum - line[x - r];
        }
    }
}

// The same down the columns, a whole row at a time so memory is read in order. The
// rows still to be subtracted are kept in a ring, as the plane is overwritten in place.
template <typename T>
void boxcolumns(std::vector<T>& data, int w, int h, int r) {
    if (r <= 0) return;
    size_t rowlen = static_cast<size_t>(w);
    // At row y the old rows y - r to y are still to be subtracted, which makes r + 1 of them. Rows
    // further down have not been written yet and are read from the plane itself.
    int keep = r + 1;
    std::vector<T> sum(rowlen), ring(rowlen * keep);
    float inv = 1.0f / (2 * r + 1);
    for (int i = 0; i <= std::min(r, h - 1); ++i)
        for (size_t k = 0; k < rowlen; ++k) sum[k] = sum[k] + data[i * rowlen + k];
    for (int y = 0; y < h; ++y) {
        T* row = &data[y * rowlen];
        T* saved = &ring[(y % keep) * rowlen];
        // Must come before the row is overwritten below, since the subtraction r rows later needs
        // the old values.
        std::copy(row, row + rowlen, saved);
        for (size_t k = 0; k < rowlen; ++k) row[k] = sum[k] * inv;
        if (y + r + 1 < h) {
            const T* next = &data[(y + r + 1) * rowlen];
            for (size_t k = 0; k < rowlen; ++k) sum[k] = sum[k] + next[k];
        }
        if (y - r >= 0) {
            const T* old = &ring[((y - r) % keep) * rowlen];
            for (size_t k = 0; k < rowlen; ++k) sum[k] = sum[k] - old[k];
        }
    }
}

template <typename T>
void blurplane(std::vector<T>& data, int w, int h, float sigma) {
    // Tiny sigmas change nothing. Those just above this limit don't either: 0.5 gives three boxes
    // of radius 0, and both passes return at once on these.
    if (sigma < 0.3f || w == 0 || h == 0) return;
    for (int r : boxradii(sigma)) {
        boxrows(data, w, h, r);
        boxcolumns(data, w, h, r);
    }
}

// src's alpha on a plane grown by `pad` on every side, blurred.
std::vector<float> blurredalpha(const Canvas& src, int pad, float sigma) {
    // The margin gives the blur room to spread outside the picture, as the box passes drop
    // whatever leaves the plane.
    int w = src.width() + 2 * pad, h = src.height() + 2 * pad;
    std::vector<float> a(static_cast<size_t>(w) * h, 0.0f);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) a[static_cast<size_t>(y + pad) * w + x + pad] = src.at(x, y).a;
    blurplane(a, w, h, sigma);
    return a;
}

// Composites color * alpha-plane (times strength) onto dst with the plane's origin at (ox, oy).
void plane(Canvas& dst, const std::vector<float>& a, int w, int h, int ox, int oy, Color color, float strength,
           Blend mode) {
    for (int y = std::max(0, -oy); y < std::min(h, dst.height() - oy); ++y)
        for (int x = std::max(0, -ox); x < std::min(w, dst.width() - ox); ++x) {
            // The cap comes after the strength: a strength above 1 fattens the soft edge of the
            // plane but does not push it past full cover.
            float k = std::min(1.0f, a[static_cast<size_t>(y) * w + x] * strength);
            if (k <= 0.0f) continue;
            Color& d = dst.at(x + ox, y + oy);
            d = blend(d, scale(color, k), mode);
        }
}

// ---- noise

uint32_t mixbits(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Maps 0..1 onto itself with a level slope at both ends, so noise cells meet without a visible
// crease; 0.25 becomes about 0.16.
float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// A signed brightness offset around 0 for a point given in units of the grain's scale. Paper, for
// instance, stays within 0.6 + 0.175 = 0.775 either way.
float patternat(Grain kind, float u, float v, uint32_t seed) {
    switch (kind) {
        case Grain::paper:
            return 1.2f * (fbm(u * 0.35f, v * 0.35f, 4, seed) - 0.5f) + 0.35f * (hash01(static_cast<int>(u * 4.0f), static_cast<int>(v * 4.0f), seed + 7) - 0.5f);
        case Grain::wood: {
            // Low frequency along u and higher along v stretches the features into streaks along
            // x; the warp bends the rings so that they don't run dead straight.
            float warp = fbm(u * 0.04f, v * 0.35f, 3, seed);
            float rings = std::sin((v * 0.8f + warp * 9.0f) * pi);
            float fibres = valuenoise(u * 0.06f, v * 2.5f, seed + 3) - 0.5f;
            return 0.45f * rings + 0.9f * fibres;
        }
        case Grain::grass: {
            // The other way round from wood: high along u and low along v makes narrow features
            // that run down the picture.
            float blades = valuenoise(u * 1.4f, v * 0.12f, seed) - 0.5f;
            float patches = fbm(u * 0.08f, v * 0.08f, 3, seed + 5) - 0.5f;
            return 1.1f * blades + 0.9f * patches;
        }
        case Grain::stone: {
            float mottle = fbm(u * 0.25f, v * 0.25f, 4, seed) - 0.5f;
            // The distance to the nearest cell point, capped at half a cell: darkest at the points
            // themselves, level further away.
            float cracks = std::min(1.0f, cellnoise(u * 0.08f, v * 0.08f, seed + 9) * 2.0f) - 0.5f;
            float speck = hash01(static_cast<int>(u * 2.0f), static_cast<int>(v * 2.0f), seed + 11) - 0.5f;
            return 0.9f * mottle + 0.5f * cracks + 0.3f * speck;
        }
        case Grain::cloth: {
            float weave = std::sin(u * pi) * std::sin(v * pi);
            return 0.4f * weave + 0.6f * (fbm(u * 0.2f, v * 0.2f, 3, seed) - 0.5f);
        }
    }
    return 0.0f;
}

}  // namespace

// ---- colours

Color fromrgba8(Rgba8 c) {
    // Red, green and blue are multiplied by alpha here, the form the rest of the code works in.
    float a = c.a / 255.0f;
    return {c.r / 255.0f * a, c.g / 255.0f * a, c.b / 255.0f * a, a};
}

Rgba8 torgba8(Color c) {
    // No colour can be recovered at zero alpha, and the division below needs alpha above 0.
    if (c.a <= 0.0f) return {0, 0, 0, 0};
    // Clamping happens only on the way out; sums made with Blend::add may exceed 1 until then.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); };
    return {byte(c.r / c.a), byte(c.g / c.a), byte(c.b / c.a), byte(c.a)};
}

// ---- canvas

Canvas::Canvas(int w, int h) : w_(std::max(0, w)), h_(std::max(0, h)), px_(static_cast<size_t>(w_) * h_) {}

void Canvas::setpixel(int x, int y, Rgba8 c) {
    // Replaces the pixel without blending. Positions outside the canvas are ignored.
    if (x >= 0 && y >= 0 && x < w_ && y < h_) at(x, y) = fromrgba8(c);
}

Rgba8 Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
    return torgba8(at(x, y));
}

std::vector<uint8_t> tobytes(const Canvas& c, bool dither) {
    static const int bayer[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    std::vector<uint8_t> out(static_cast<size_t>(c.width()) * c.height() * 4);
    size_t i = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x, i += 4) {
            // The offset stays between -0.47 and 0.47, so 0 and 1 still come out as 0 and 255. A
            // value of 100.25 steps becomes 101 on the 4 of 16 cells whose offset exceeds 0.25,
            // and 100 on the others.
            float d = dither ? (bayer[(y & 3) * 4 + (x & 3)] + 0.5f) / 16.0f - 0.5f : 0.0f;
            auto byte = [d](float v) { return static_cast<uint8_t>(std::floor(clamp01(v) * 255.0f + 0.5f + d)); };
            const Color& p = c.at(x, y);
            // Alpha within half a step of empty or full stays so: dither must not
            // scatter faint specks over a transparent ground or holes into an opaque one.
            uint8_t a = p.a * 255.0f < 0.5f ? 0 : p.a * 255.0f > 254.5f ? 255 : byte(p.a);
            // The four bytes are already zero from the vector's construction, and this also keeps
            // the divisions below away from alpha 0.
            if (a == 0) continue;
            out[i] = byte(p.r / p.a);
            out[i + 1] = byte(p.g / p.a);
            out[i + 2] = byte(p.b / p.a);
            out[i + 3] = a;
        }
    return out;
}

// ---- paints

Paint lineargradient(Point from, Point to, Color a, Color b) { return lineargradient(from, to, {{0.0f, a}, {1.0f, b}}); }

Paint lineargradient(Point from, Point to, std::vector<Stop> stops) {
    Paint p;
    p.kind = Paint::Kind::linear;
    p.from = from;
    p.to = to;
    p.stops = std::move(stops);
    return p;
}

Paint radialgradient(Point centre, float radius, Color inner, Color outer) {
    return radialgradient(centre, radius, radius, {{0.0f, inner}, {1.0f, outer}});
}

Paint radialgradient(Point centre, float rx, float ry, std::vector<Stop> stops) {
    Paint p;
    p.kind = Paint::Kind::radial;
    p.from = centre;
    // Kept above zero because paintat divides by both radii; a radius of 0 thus acts like a dot.
    p.rx = std::max(rx, 1e-3f);
    p.ry = std::max(ry, 1e-3f);
    p.stops = std::move(stops);
    return p;
}

Color paintat(const Paint& p, float x, float y) {
    switch (p.kind) {
        case Paint::Kind::solid: return p.color;
        case Paint::Kind::linear: {
            float dx = p.to.x - p.from.x, dy = p.to.y - p.from.y;
            float len2 = dx * dx + dy * dy;
            // Projects the point onto the line between the two ends, so the colour changes only
            // along that direction. When both ends coincide, t is 0.
            float t = len2 > 0.0f ? ((x - p.from.x) * dx + (y - p.from.y) * dy) / len2 : 0.0f;
            return gradient(p.stops, clamp01(t));
        }
        case Paint::Kind::radial: {
            // 1 on the rim of the ellipse. With rx = 820, a point 410 px straight beside the
            // centre gets 0.5.
            float t = std::hypot((x - p.from.x) / p.rx, (y - p.from.y) / p.ry);
            return gradient(p.stops, clamp01(t));
        }
    }
    return {};
}

// ---- transforms

Affine translation(float dx, float dy) { return {1, 0, 0, 1, dx, dy}; }

// Positive angles turn +x toward +y, clockwise on screen. The last two terms are chosen so that
// `about` maps onto itself.
Affine rotation(float degrees, Point about) {
    float r = degrees * pi / 180.0f, c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, about.x - c * about.x + s * about.y, about.y - s * about.x - c * about.y};
}

Affine scaling(float sx, float sy, Point about) { return {sx, 0, 0, sy, about.x - sx * about.x, about.y - sy * about.y}; }

// Applies m first and n second, and the order matters: moving by 10 and then doubling about the
// origin takes x = 0 to 20, the reverse order takes it to 10.
Affine then(const Affine& m, const Affine& n) {
    return {n.a * m.a + n.c * m.b, n.b * m.a + n.d * m.b, n.a * m.c + n.c * m.d,
            n.b * m.c + n.d * m.d, n.a * m.e + n.c * m.f + n.e, n.b * m.e + n.d * m.f + n.f};
}

Point apply(const Affine& m, Point p) { return {m.a * p.x + m.c * p.y + m.e, m.b * p.x + m.d * p.y + m.f}; }

// ---- path

Point Path::current() const {
    if (contours_.empty() || contours_.back().points.empty()) return {};
    const Contour& c = contours_.back();
    // Closing a contour takes the pen back to where it began.
    return c.closed ? c.points.front() : c.points.back();
}

Path& Path::moveto(float x, float y) {
    contours_.push_back({{{x, y}}, false});
    return *this;
}

Path& Path::lineto(float x, float y) {
    // Drawing on after close() opens a new contour at the closed one's first point. It has to be
    // read before the push, because current() looks at the last contour.
    if (contours_.empty() || contours_.back().closed) {
        Point start = current();
        contours_.push_back({{start}, false});
    }
    contours_.back().points.push_back({x, y});
    return *this;
}

Path& Path::quadto(float cx, float cy, float x, float y) {
    Point p0 = current(), c{cx, cy}, p1{x, y};
    // With n equal steps the chords stray at most dd / (4 n^2) from the curve; solving for
    // `flatness` gives the count. For dd = 18 the root is 9.5, so 10 segments.
    float dd = std::hypot(p0.x - 2 * cx + x, p0.y - 2 * cy + y);
    int n = std::clamp(static_cast<int>(std::ceil(std::sqrt(dd / (4.0f * flatness)))), 1, 500);
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / n;
        Point q = lerp(lerp(p0, c, t), lerp(c, p1, t), t);
        lineto(q.x, q.y);
    }
    return *this;
}

Path& Path::cubicto(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    Point p0 = current(), c1{c1x, c1y}, c2{c2x, c2y}, p1{x, y};
    // The same for a cubic, where the larger of the two second differences bounds the bend and the
    // error is at most 0.75 dd / n^2. For dd = 50 that makes 28 segments.
    float dd = std::max(std::hypot(p0.x - 2 * c1x + c2x, p0.y - 2 * c1y + c2y), std::hypot(c1x - 2 * c2x + x, c1y - 2 * c2y + y));
    int n = std::clamp(static_cast<int>(std::ceil(std::sqrt(0.75f * dd / flatness))), 1, 500);
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / n, u = 1.0f - t;
        float b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
        lineto(b0 * p0.x + b1 * c1.x + b2 * c2.x + b3 * p1.x, b0 * p0.y + b1 * c1.y + b2 * c2.y + b3 * p1.y);
    }
    return *this;
}

Path& Path::close() {
    if (!contours_.empty()) {
        Contour& c = contours_.back();
        // A closing point equal to the start adds nothing but a zero-length segment.
        if (c.points.size() > 1 && dist(c.points.front(), c.points.back()) < 1e-6f) c.points.pop_back();
        // Only a flag. strokemask draws the closing segment when it is set, while fillmask joins
        // the ends of open contours too.
        c.closed = true;
    }
    return *this;
}

Path& Path::add(const Path& other) {
    // Contours are taken over but the fill rule is not; this path keeps its own.
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
    return *this;
}

Path& Path::transform(const Affine& m) {
    // Moves points of curves that are already flattened. Enlarging tenfold here also turns a
    // deviation of 0.05 px into 0.5 px, so large curves are better built at their final size.
    for (Contour& c : contours_)
        for (Point& p : c.points) p = apply(m, p);
    return *this;
}

Path& Path::setevenodd(bool on) {
    // Matters to fillmask alone; strokes ignore it.
    evenodd_ = on;
    return *this;
}

bool Path::empty() const {
    for (const Contour& c : contours_)
        if (!c.points.empty()) return false;
    return true;
}

// ---- shapes

Path rect(float x, float y, float w, float h) {
    Path p;
    p.moveto(x, y).lineto(x + w, y).lineto(x + w, y + h).lineto(x, y + h).close();
    return p;
}

Path roundrect(float x, float y, float w, float h, float radius) {
    // Limited to half the shorter side so that the corners don't overlap: a radius of 30 on a 100
    // x 40 box becomes 20.
    float r = std::clamp(radius, 0.0f, std::min(w, h) / 2.0f);
    if (r <= 0.0f) return rect(x, y, w, h);
    Path p;
    // Clockwise from the top right corner. Only the first arc starts a contour; the lineto that
    // begins each of the others draws the straight side.
    arcpoints(p, x + w - r, y + r, r, r, -90.0f, 0.0f, true);
    arcpoints(p, x + w - r, y + h - r, r, r, 0.0f, 90.0f, false);
    arcpoints(p, x + r, y + h - r, r, r, 90.0f, 180.0f, false);
    arcpoints(p, x + r, y + r, r, r, 180.0f, 270.0f, false);
    p.close();
    return p;
}

Path circle(float cx, float cy, float r) { return ellipse(cx, cy, r, r); }

Path ellipse(float cx, float cy, float rx, float ry) {
    Path p;
    arcpoints(p, cx, cy, rx, ry, 0.0f, 360.0f, true);
    p.close();
    return p;
}

Path polygon(const std::vector<Point>& points) {
    Path p = polyline(points);
    p.close();
    return p;
}

Path polyline(const std::vector<Point>& points) {
    Path p;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            p.moveto(points[i].x, points[i].y);
        else
            p.lineto(points[i].x, points[i].y);
    }
    return p;
}

Path line(float x0, float y0, float x1, float y1) { return polyline({{x0, y0}, {x1, y1}}); }

Path arc(float cx, float cy, float rx, float ry, float deg0, float deg1) {
    Path p;
    // Left open, so a stroke draws just the curve, while a fill joins the two ends with a chord.
    arcpoints(p, cx, cy, rx, ry, deg0, deg1, true);
    return p;
}

Path pie(float cx, float cy, float r, float deg0, float deg1) {
    Path p;
    // Starting at the centre makes the step to the first arc point and the closing segment the two
    // straight sides.
    p.moveto(cx, cy);
    arcpoints(p, cx, cy, r, r, deg0, deg1, false);
    p.close();
    return p;
}

Path star(float cx, float cy, float outer, float inner, int points, float degrees) {
    std::vector<Point> pts;
    // Tips and notches alternate, beginning with a tip at `degrees`: 5 points make 10 corners 36
    // degrees apart, and -90 sets the first tip upright.
    int n = std::max(2, points) * 2;
    for (int i = 0; i < n; ++i) {
        float a = (degrees + 360.0f * i / n) * pi / 180.0f;
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(pts);
}

namespace {

// Catmull-Rom through the points as cubic pieces; `closed` wraps the neighbours.
Path catmullrom(const std::vector<Point>& pts, bool closed) {
    Path p;
    size_t n = pts.size();
    if (n < 2) return polyline(pts);
    // Neighbours beyond the ends: a closed curve wraps, so index -1 of 5 points is 4, while an
    // open one repeats its end point.
    auto at = [&](long i) {
        if (closed) return pts[static_cast<size_t>((i % static_cast<long>(n) + n) % n)];
        return pts[static_cast<size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    p.moveto(pts[0].x, pts[0].y);
    long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long i = 0; i < segments; ++i) {
        Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // The tangent at each point follows the line between its two neighbours. A third of half
        // that distance is the 1/6 that places the control points, and adjoining pieces share the
        // tangent, so the curve passes through the points without corners.
        p.cubicto(p1.x + (p2.x - p0.x) / 6.0f, p1.y + (p2.y - p0.y) / 6.0f, p2.x - (p3.x - p1.x) / 6.0f,
                  p2.y - (p3.y - p1.y) / 6.0f, p2.x, p2.y);
    }
    if (closed) p.close();
    return p;
}

}  // namespace

Path smoothpolygon(const std::vector<Point>& points) { return catmullrom(points, true); }

Path smoothpolyline(const std::vector<Point>& points) { return catmullrom(points, false); }

// ---- masks

float Mask::at(int px, int py) const {
    // Takes canvas coordinates. Outside its rectangle a mask counts as 0, so masks of different
    // sizes can be combined freely.
    int lx = px - x, ly = py - y;
    if (lx < 0 || ly < 0 || lx >= w || ly >= h) return 0.0f;
    return cov[static_cast<size_t>(ly) * w + lx];
}

Mask fillmask(const Path& p, int width, int height) {
    Mask m = maskover(bounds(p), 0.0f, width, height);
    if (m.w == 0) return m;
    // Two spare cells per row, since an edge on the right side line writes to cells w and w + 1.
    int stride = m.w + 2;
    std::vector<float> acc(static_cast<size_t>(stride) * m.h, 0.0f);
    Point origin{static_cast<float>(m.x), static_cast<float>(m.y)};
    for (const auto& c : p.contours()) {
        size_t n = c.points.size();
        for (size_t i = 0; i < n && n > 1; ++i) {
            // The index wraps, so an open contour is filled as if it were closed.
            Point a = c.points[i], b = c.points[(i + 1) % n];
            addedge(acc, m.w, m.h, {a.x - origin.x, a.y - origin.y}, {b.x - origin.x, b.y - origin.y});
        }
    }
    for (int y = 0; y < m.h; ++y) {
        float sum = 0.0f;
        const float* line = &acc[static_cast<size_t>(y) * stride];
        float* out = &m.cov[static_cast<size_t>(y) * m.w];
        for (int x = 0; x < m.w; ++x) {
            sum += line[x];
            // The absolute value makes the drawing direction of a shape irrelevant. Contours
            // running opposite ways still cancel, which cuts a hole; those running the same way
            // reach 2 and are capped below.
            float v = std::fabs(sum);
            if (p.evenodd()) {
                v = std::fmod(v, 2.0f);
                // Folds the winding back and forth between 0 and 1: 2 becomes 0, a hole, and a
                // soft edge at 1.5 becomes 0.5.
                if (v > 1.0f) v = 2.0f - v;
            }
            out[x] = std::min(1.0f, v);
        }
    }
    return m;
}

Mask strokemask(const Path& p, float linewidth, int width, int height) {
    if (!(linewidth > 0.0f)) return {};
    // Lines thinner than a pixel are drawn a pixel wide and fainter, which reads better.
    float r = std::max(linewidth, 1.0f) / 2.0f;
    // A line of 0.4 px is drawn with r = 0.5 at 40 percent coverage.
    float opacity = std::min(1.0f, linewidth);
    Mask m = maskover(bounds(p), r + 1.0f, width, height);
    if (m.w == 0) return m;
    for (const auto& c : p.contours()) {
        size_t n = c.points.size();
        // A lone point becomes a round dot.
        if (n == 1) capsule(m, c.points[0], c.points[0], r, opacity);
        for (size_t i = 0; i + 1 < n; ++i) capsule(m, c.points[i], c.points[i + 1], r, opacity);
        // With two points the closing segment would only retrace the first one.
        if (c.closed && n > 2) capsule(m, c.points[n - 1], c.points[0], r, opacity);
    }
    return m;
}

Mask unite(const Mask& a, const Mask& b) {
    // The maximum, not the sum, so two shapes that half cover the same pixel leave it half
    // covered.
    return combine(a, b, [](float x, float y) { return std::max(x, y); });
}

Mask intersect(const Mask& a, const Mask& b) {
    return combine(a, b, [](float x, float y) { return std::min(x, y); });
}

Mask subtract(const Mask& a, const Mask& b) {
    // A soft edge is cut softly: 0.5 less a cover of 0.5 leaves 0.25.
    return combine(a, b, [](float x, float y) { return x * (1.0f - y); });
}

// ---- drawing

Color blend(Color d, Color s, Blend mode) {
    // d is what is already there and s what comes on top, both premultiplied, so no mode has to
    // divide by alpha. Half white (0.5 in all four) over opaque black gives 0.5 grey with alpha 1.
    switch (mode) {
        case Blend::over: {
            float k = 1.0f - s.a;
            return {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
        }
        // Only alpha is capped. Colour may grow past it, which is how light is added.
        case Blend::add: return {d.r + s.r, d.g + s.g, d.b + s.b, std::min(1.0f, d.a + s.a)};
        case Blend::multiply: {
            float ks = 1.0f - s.a, kd = 1.0f - d.a;
            // What lies outside the other's cover stays as it is, and the shared part is
            // multiplied; with both opaque only the product is left.
            return {s.r * kd + d.r * ks + s.r * d.r, s.g * kd + d.g * ks + s.g * d.g, s.b * kd + d.b * ks + s.b * d.b,
                    s.a + d.a - s.a * d.a};
        }
        case Blend::erase: return scale(d, 1.0f - s.a);
        case Blend::behind: {
            // s fills just the room that d's alpha leaves, so opaque pixels keep their colour.
            float k = 1.0f - d.a;
            return {d.r + s.r * k, d.g + s.g * k, d.b + s.b * k, d.a + s.a * k};
        }
    }
    return d;
}

// Overwrites the pixels and their alpha; nothing is blended.
void clear(Canvas& c, Color color) { std::fill(c.pixels().begin(), c.pixels().end(), color); }

void fillall(Canvas& c, const Paint& p, Blend mode) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.at(x, y) = blend(c.at(x, y), paintat(p, x + 0.5f, y + 0.5f), mode);
}

void paint(Canvas& c, const Mask& m, const Paint& p, Blend mode) {
    bool solid = p.kind == Paint::Kind::solid;
    for (int y = std::max(0, m.y); y < std::min(c.height(), m.y + m.h); ++y)
        for (int x = std::max(0, m.x); x < std::min(c.width(), m.x + m.w); ++x) {
            // The loops cover the overlap of mask and canvas, so a mask made for another canvas
            // size can be used too.
            float k = m.cov[static_cast<size_t>(y - m.y) * m.w + (x - m.x)];
            if (k <= 0.0f) continue;
            // Gradients are sampled at the pixel's centre, hence the half.
            Color s = solid ? p.color : paintat(p, x + 0.5f, y + 0.5f);
            c.at(x, y) = blend(c.at(x, y), scale(s, k), mode);
        }
}

void fill(Canvas& c, const Path& p, const Paint& pt, Blend mode) { paint(c, fillmask(p, c.width(), c.height()), pt, mode); }

void stroke(Canvas& c, const Path& p, float linewidth, const Paint& pt, Blend mode) {
    paint(c, strokemask(p, linewidth, c.width(), c.height()), pt, mode);
}

void clip(Canvas& c, const Mask& m) {
    // Walks the whole canvas, not just the mask's rectangle: what lies outside it is wiped, and an
    // empty mask clears everything.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.at(x, y) = scale(c.at(x, y), m.at(x, y));
}

// ---- pictures onto pictures

void draw(Canvas& dst, const Canvas& src, float x, float y, float s, Blend mode, float opacity) {
    if (!(s > 0.0f) || src.width() == 0 || src.height() == 0) return;
    if (s != 1.0f) {
        // Resizes once and comes back with s = 1, so the code below handles only the position.
        draw(dst, scaled(src, s), x, y, 1.0f, mode, opacity);
        return;
    }
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - ix, fy = y - iy;
    // A position within 1/512 px past a whole pixel is copied as it is, which is quicker and keeps
    // the picture sharp.
    bool whole = fx < 1.0f / 512.0f && fy < 1.0f / 512.0f;
    // A picture shifted by part of a pixel touches one more column and row.
    int extra = whole ? 0 : 1;
    // Transparent outside the source, so the borders of a shifted picture fade instead of
    // repeating. With fx = 0.25, a destination pixel takes a quarter of source pixel i - 1 and
    // three quarters of i.
    auto sample = [&](int sx, int sy) {
        if (sx < 0 || sy < 0 || sx >= src.width() || sy >= src.height()) return Color{};
        return src.at(sx, sy);
    };
    for (int j = std::max(0, -iy); j < std::min(src.height() + extra, dst.height() - iy); ++j)
        for (int i = std::max(0, -ix); i < std::min(src.width() + extra, dst.width() - ix); ++i) {
            Color v;
            if (whole) {
                v = src.at(i, j);
            } else {
                // Destination pixel i lies fx past source pixel i - 1.
                Color a = mix(sample(i - 1, j - 1), sample(i, j - 1), 1.0f - fx);
                Color b = mix(sample(i - 1, j), sample(i, j), 1.0f - fx);
                v = mix(a, b, 1.0f - fy);
            }
            // Added light can have colour without alpha, so in that mode such pixels must not be
            // skipped.
            if (v.a <= 0.0f && mode != Blend::add) continue;
            Color& d = dst.at(i + ix, j + iy);
            d = blend(d, scale(v, opacity), mode);
        }
}

Canvas scaled(const Canvas& src, float s) {
    if (!(s > 0.0f)) return {};
    // Rounds up so that a partly covered last pixel is kept: 5 px at 0.5 gives 3, the last at half
    // strength. The small deduction stops rounding noise such as 10.0001 from adding a column.
    int w = std::max(1, static_cast<int>(std::ceil(src.width() * s - 1e-3f)));
    int h = std::max(1, static_cast<int>(std::ceil(src.height() * s - 1e-3f)));
    return resample(src, w, h, s, s);
}

Canvas resized(const Canvas& src, int w, int h) {
    if (w <= 0 || h <= 0 || src.width() == 0 || src.height() == 0) return Canvas(std::max(0, w), std::max(0, h));
    // Each axis has its own ratio, so the picture fills the size asked for, stretched if the
    // proportions differ.
    return resample(src, w, h, static_cast<float>(w) / src.width(), static_cast<float>(h) / src.height());
}

Canvas cropped(const Canvas& src, int x, int y, int w, int h) {
    Canvas out(w, h);
    for (int j = 0; j < out.height(); ++j)
        for (int i = 0; i < out.width(); ++i) {
            int sx = x + i, sy = y + j;
            // The window may begin at negative positions or reach past the source. Those pixels
            // stay transparent, so this also serves to add a margin.
            if (sx >= 0 && sy >= 0 && sx < src.width() && sy < src.height()) out.at(i, j) = src.at(sx, sy);
        }
    return out;
}

Canvas mirrored(const Canvas& src) {
    Canvas out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) out.at(src.width() - 1 - x, y) = src.at(x, y);
    return out;
}

// ---- effects

Canvas blurred(const Canvas& src, float sigma, bool extend) {
    if (src.width() == 0 || src.height() == 0) return src;
    if (!extend) {
        // The three boxes reach exactly the sum of their radii, so only the painted part
        // and that reach around it need blurring; the rest stays empty either way.
        int x0 = src.width(), y0 = src.height(), x1 = -1, y1 = -1;
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x) {
                const Color& p = src.at(x, y);
                // All four channels are tested, as added light may have zero alpha.
                if (p.a == 0.0f && p.r == 0.0f && p.g == 0.0f && p.b == 0.0f) continue;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        if (x1 < 0) return src;
        int reach = 0;
        for (int r : boxradii(sigma)) reach += std::max(0, r);
        x0 = std::max(0, x0 - reach), y0 = std::max(0, y0 - reach);
        x1 = std::min(src.width() - 1, x1 + reach), y1 = std::min(src.height() - 1, y1 + reach);
        int w = x1 - x0 + 1, h = y1 - y0 + 1;
        std::vector<Color> part(static_cast<size_t>(w) * h);
        // Copies whole rows through pointers, relying on the canvas keeping a row's pixels side by
        // side.
        for (int y = 0; y < h; ++y) std::copy(&src.at(x0, y0 + y), &src.at(x0, y0 + y) + w, &part[static_cast<size_t>(y) * w]);
        blurplane(part, w, h, sigma);
        Canvas out = src;
        for (int y = 0; y < h; ++y) std::copy(&part[static_cast<size_t>(y) * w], &part[static_cast<size_t>(y) * w] + w, &out.at(x0, y0 + y));
        return out;
    }
    // Edge pixels repeated outward by the blur's reach, blurred, and cut back.
    int pad = static_cast<int>(std::ceil(3.0f * std::max(sigma, 0.0f))) + 1;
    // Without the repeated edge the box passes would average in zeros and the borders of an opaque
    // picture would turn translucent.
    int sw = src.width(), w = sw + 2 * pad, h = src.height() + 2 * pad;
    std::vector<Color> data(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const Color* from = &src.at(0, std::clamp(y - pad, 0, src.height() - 1));
        Color* row = &data[static_cast<size_t>(y) * w];
        std::fill(row, row + pad, from[0]);
        std::copy(from, from + sw, row + pad);
        std::fill(row + pad + sw, row + w, from[sw - 1]);
    }
    blurplane(data, w, h, sigma);
    Canvas out(sw, src.height());
    for (int y = 0; y < out.height(); ++y) {
        const Color* row = &data[static_cast<size_t>(y + pad) * w + pad];
        std::copy(row, row + sw, &out.at(0, y));
    }
    return out;
}

void shadow(Canvas& dst, const Canvas& src, float x, float y, float sigma, Color color) {
    glow(dst, src, x, y, sigma, color, 1.0f, Blend::over);
}

void glow(Canvas& dst, const Canvas& src, float x, float y, float sigma, Color color, float strength, Blend mode) {
    int pad = static_cast<int>(std::ceil(3.0f * std::max(sigma, 0.0f))) + 1;
    // Only the alpha of src is used. The colour comes from `color`, and src itself is not drawn.
    std::vector<float> a = blurredalpha(src, pad, sigma);
    // Taking the padding off the rounded position puts src's own corner at (x, y). Fractions of a
    // pixel are lost here, unlike in draw.
    plane(dst, a, src.width() + 2 * pad, src.height() + 2 * pad, static_cast<int>(std::lround(x)) - pad,
          static_cast<int>(std::lround(y)) - pad, color, strength, mode);
}

void outline(Canvas& c, float width, Color color) {
    if (!(width > 0.0f)) return;
    struct Offset {
        int dx, dy;
        float w;
    };
    std::vector<Offset> offsets;
    int reach = static_cast<int>(std::ceil(width + 0.5f));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            // The weight of a neighbour in the rim. For width 2 it is 1 at 1.5 px or nearer, 0.5
            // at 2 px and 0 from 2.5 px on.
            float w = clamp01(width + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
            if (w > 0.0f) offsets.push_back({dx, dy, w});
        }
    int W = c.width(), H = c.height();
    // The rim is collected in full before the canvas changes; otherwise fresh rim pixels would be
    // taken for picture and the outline would keep spreading. The canvas doesn't grow, so the
    // picture needs a free margin at least as wide as the rim.
    std::vector<float> rim(static_cast<size_t>(W) * H, 0.0f);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float best = 0.0f;
            for (const Offset& o : offsets) {
                int sx = x + o.dx, sy = y + o.dy;
                if (sx < 0 || sy < 0 || sx >= W || sy >= H) continue;
                best = std::max(best, c.at(sx, sy).a * o.w);
                if (best >= 1.0f) break;
            }
            rim[static_cast<size_t>(y) * W + x] = best;
        }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) c.at(x, y) = blend(c.at(x, y), scale(color, rim[static_cast<size_t>(y) * W + x]), Blend::behind);
}

void tint(Canvas& c, Color k) {
    // Channels are multiplied one by one, so k has to be premultiplied as well for the result to
    // stay so.
    for (Color& p : c.pixels()) p = {p.r * k.r, p.g * k.g, p.b * k.b, p.a * k.a};
}

void colorize(Canvas& c, Color k) {
    // Keeps the silhouette and its soft edges but discards the colours that were there.
    for (Color& p : c.pixels()) p = scale(k, p.a);
}

void setopacity(Canvas& c, float opacity) {
    for (Color& p : c.pixels()) p = scale(p, clamp01(opacity));
}

void bevel(Canvas& c, float sigma, float strength) {
    int W = c.width(), H = c.height();
    int pad = 1;
    // Slopes are read from this blurred copy, so relighting a pixel doesn't disturb its
    // neighbours. The border of one pixel lets shapes that touch the canvas edge get a slope there
    // too.
    std::vector<float> a = blurredalpha(c, pad, sigma);
    int pw = W + 2 * pad;
    auto at = [&](int x, int y) {
        x = std::clamp(x + pad, 0, pw - 1);
        y = std::clamp(y + pad, 0, H + 2 * pad - 1);
        return a[static_cast<size_t>(y) * pw + x];
    };
    // A wider blur flattens the slope; multiplying by sigma makes up for that.
    float norm = strength * std::max(sigma, 0.5f) * 1.2f;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Color& p = c.at(x, y);
            if (p.a <= 0.0f) continue;
            // Compares the lower right neighbour with the upper left one. The slope is positive
            // where alpha rises that way, at upper left edges, which get lighter; the opposite
            // edges get darker.
            float slope = (at(x + 1, y + 1) - at(x - 1, y - 1)) * norm;
            p = slope > 0.0f ? lighter(p, std::min(1.0f, slope)) : darker(p, std::min(1.0f, -slope));
        }
}

// ---- noise

float hash01(int x, int y, uint32_t seed) {
    uint32_t h = mixbits(static_cast<uint32_t>(x) * 0x8da6b343u + static_cast<uint32_t>(y) * 0xd8163841u + seed * 0xcb1ab31fu);
    // Keeps 24 bits, which a float holds without rounding, so the result can be 0 but stays below
    // 1.
    return (h >> 8) / 16777216.0f;
}

float valuenoise(float x, float y, uint32_t seed) {
    // Floor rather than a plain cast, so cells keep their size across zero: -0.5 lies in cell -1.
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = smooth(x - fx), ty = smooth(y - fy);
    float a = hash01(ix, iy, seed), b = hash01(ix + 1, iy, seed);
    float c = hash01(ix, iy + 1, seed), d = hash01(ix + 1, iy + 1, seed);
    // Blends the four corner values. Neighbouring cells share corners, so the noise runs on
    // without a jump.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float fbm(float x, float y, int octaves, uint32_t seed) {
    float sum = 0.0f, amp = 1.0f, total = 0.0f, f = 1.0f;
    for (int o = 0; o < std::max(1, octaves); ++o) {
        // Each octave has its own seed, or the same pattern would show through at every size.
        sum += amp * valuenoise(x * f, y * f, seed + 1013u * o);
        total += amp;
        amp *= 0.5f;
        f *= 2.0f;
    }
    // Divides by the sum of the weights, 1.875 for four octaves, so the result keeps the range of
    // a single octave.
    return sum / total;
}

float cellnoise(float x, float y, uint32_t seed) {
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    // Larger than any result: the point in the cell itself is at most about 1.41 away.
    float best = 9.0f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int cx = ix + dx, cy = iy + dy;
            float px = cx + hash01(cx, cy, seed), py = cy + hash01(cx, cy, seed + 1);
            best = std::min(best, std::hypot(px - x, py - y));
        }
    return best;
}

void grain(Canvas& c, Grain kind, float strength, float scl, uint32_t seed) {
    float inv = 1.0f / std::max(scl, 0.01f);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            Color& p = c.at(x, y);
            if (p.a <= 0.0f) continue;
            // Multiplies brightness around 1. Paper at strength 0.04 stays within about 0.031 of
            // it.
            float k = std::max(0.0f, 1.0f + strength * patternat(kind, x * inv, y * inv, seed));
            // No channel may exceed alpha, or the pixel would come out brighter than its colour
            // allows when it is divided back.
            p = {std::min(p.a, p.r * k), std::min(p.a, p.g * k), std::min(p.a, p.b * k), p.a};
        }
}

Box bounds(const Path& p) {
    // Stays empty for a path without points, which maskover turns into an empty mask. The width of
    // a stroke is not included; strokemask adds it as a margin.
    Box b;
    for (const auto& c : p.contours())
        for (Point q : c.points) {
            b.x0 = std::min(b.x0, q.x);
            b.y0 = std::min(b.y0, q.y);
            b.x1 = std::max(b.x1, q.x);
            b.y1 = std::max(b.y1, q.y);
        }
    return b;
}

}  // namespace makedata
