// The canvas: a framebuffer of the virtual resolution, composed by pixman.
//
// A frame's draws are first only written down. When the frame is shown (or read back),
// each draw is hashed into the tiles it covers, in order; a tile whose hash differs from
// the last frame's is composed again from black, with every draw that touches it, and
// reported as changed. A frame that looks like the last one composes nothing.
//
// Tile rows are shared out among a few threads when enough of the canvas changed. Each
// thread keeps pixman views of its own on the pictures, so no pixman object is ever
// touched by two threads at once.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>

#include <pixman.h>

#include "canvas.h"
#include "internal.h"
#include "testing.h"

namespace plat {

namespace {

constexpr int tile = 32;
constexpr std::uint64_t seed = 0x9e3779b97f4a7c15ull;
// A scale drawn this many times is drawn ahead once and copied after that.
constexpr int prescaleuses = 3;
constexpr std::size_t prescaledperframe = 6;
// Larger pictures are few on a frame and cost too much memory to keep at several scales.
constexpr std::int64_t prescalemaxpixels = 256 * 256;
// Below this many changed pixels one thread composes alone.
constexpr std::int64_t parallelpixels = 96 * 1024;

enum class Op { over, add, solid };

struct Draw {
    TImage image;  // keeps the picture alive until the frame is composed
    PlatformFrame* frame = nullptr;
    Scaled* scaled = nullptr;       // the copy drawn ahead, when one serves
    bool transformed = false;
    bool smooth = false;            // bilinear, for scaled or turned pictures
    pixman_transform_t transform;   // canvas point to picture point
    std::int32_t dx = 0, dy = 0;    // where the picture's corner lands, untransformed
    std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // covered box, clipped
    Op op = Op::over;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    std::uint64_t hash = 0;
};

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + seed + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdull;
}

std::uint64_t floatbits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

// v * a / 255, rounded.
std::uint8_t scale8(std::uint8_t v, std::uint8_t a) { return static_cast<std::uint8_t>((v * a + 127) / 255); }

// ---- the threads that compose

class Pool {
public:
    explicit Pool(int helpers) {
        for (int i = 0; i < helpers; ++i) threads_.emplace_back([this, i] { run(i + 1); });
    }
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    int size() const { return static_cast<int>(threads_.size()) + 1; }
    // Runs job(worker) on every thread, the calling one as worker 0, and waits for all.
    void each(const std::function<void(int)>& job) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job_ = &job;
            ++round_;
            busy_ = static_cast<int>(threads_.size());
        }
        wake_.notify_all();
        job(0);
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return busy_ == 0; });
        job_ = nullptr;
    }

private:
    void run(int worker) {
        std::uint64_t seen = 0;
        for (;;) {
            const std::function<void(int)>* job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || round_ != seen; });
                if (stop_) return;
                seen = round_;
                job = job_;
            }
            (*job)(worker);
            std::lock_guard<std::mutex> lock(mutex_);
            if (--busy_ == 0) done_.notify_one();
        }
    }
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    std::uint64_t round_ = 0;
    int busy_ = 0;
    bool stop_ = false;
};

Pool& pool() {
    static Pool p(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, composers) - 1);
    return p;
}

// ---- solid masks, one cache per thread

struct Masks {
    std::unordered_map<std::uint64_t, pixman_image_t*> byvalue;
    // A component mask tints each colour on its own; a plain one is alpha alone.
    pixman_image_t* get(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b, bool component) {
        if (!component) r = g = b = a;
        std::uint64_t key = (std::uint64_t{component} << 32) | (std::uint64_t{a} << 24) | (std::uint64_t{r} << 16) |
                            (std::uint64_t{g} << 8) | b;
        auto hit = byvalue.find(key);
        if (hit != byvalue.end()) return hit->second;
        if (byvalue.size() > 1024) clear();
        pixman_color_t c{static_cast<std::uint16_t>(r * 257), static_cast<std::uint16_t>(g * 257),
                         static_cast<std::uint16_t>(b * 257), static_cast<std::uint16_t>(a * 257)};
        pixman_image_t* img = pixman_image_create_solid_fill(&c);
        if (component) pixman_image_set_component_alpha(img, 1);
        byvalue[key] = img;
        return img;
    }
    void clear() {
        for (auto& [key, img] : byvalue) pixman_image_unref(img);
        byvalue.clear();
    }
    ~Masks() { clear(); }
};

Masks masks[composers];

pixman_image_t* view(pixman_image_t*& slot, pixman_format_code_t format, std::int32_t w, std::int32_t h,
                     const std::uint32_t* bits, std::int32_t stride) {
    if (!slot)
        slot = pixman_image_create_bits_no_clear(format, w, h, const_cast<std::uint32_t*>(bits),
                                                 stride * 4);
    return slot;
}

// ---- the canvas

struct Canvas {
    std::int32_t w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
    pixman_image_t* image[composers] = {};  // one view of the framebuffer for each thread
    std::int32_t tilesx = 0, tilesy = 0;
    std::vector<std::uint64_t> tilehash, shownhash;  // this frame's and the composed frame's
    std::vector<std::vector<std::int32_t>> rows;     // draws touching each tile row
    std::vector<Draw> draws;
    Rect clip{0, 0, 0, 0};
    std::int32_t framenumber = 0;
    bool composed = true;  // nothing drawn since the last compose
};

Canvas canvas;
ComposeSplit split = ComposeSplit::automatic;

void releaseviews(pixman_image_t* (&views)[composers]) {
    for (pixman_image_t*& v : views)
        if (v) pixman_image_unref(v), v = nullptr;
}

float fround(float v) { return std::floor(v + 0.5f); }

// Scaling that changes the picture by less than half a pixel is no scaling.
bool nearone(float s, std::int32_t size) { return std::fabs(std::fabs(s) * size - size) < 0.5f && s > 0; }

void settransform(pixman_transform_t& t, double a, double b, double c, double d, double e, double f) {
    pixman_transform_init_identity(&t);
    t.matrix[0][0] = pixman_double_to_fixed(a);
    t.matrix[0][1] = pixman_double_to_fixed(b);
    t.matrix[0][2] = pixman_double_to_fixed(c);
    t.matrix[1][0] = pixman_double_to_fixed(d);
    t.matrix[1][1] = pixman_double_to_fixed(e);
    t.matrix[1][2] = pixman_double_to_fixed(f);
}

// Draws the frame ahead at the scale: the copy is placed by its offset from the handle.
void prescale(const PlatformImage& img, PlatformFrame& fr, Scaled& s) {
    double x0 = -img.handlex * static_cast<double>(s.sx), x1 = (img.w - img.handlex) * static_cast<double>(s.sx);
    double y0 = -img.handley * static_cast<double>(s.sy), y1 = (img.h - img.handley) * static_cast<double>(s.sy);
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    s.offx = static_cast<std::int32_t>(std::floor(x0));
    s.offy = static_cast<std::int32_t>(std::floor(y0));
    s.w = std::max(1, static_cast<std::int32_t>(std::ceil(x1)) - s.offx);
    s.h = std::max(1, static_cast<std::int32_t>(std::ceil(y1)) - s.offy);
    s.bits.assign(static_cast<std::size_t>(s.w) * s.h, 0);
    pixman_image_t* dst = pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, s.w, s.h, s.bits.data(), s.w * 4);
    pixman_image_t* src = pixman_image_create_bits_no_clear(fr.opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, img.w,
                                                            img.h, const_cast<std::uint32_t*>(fr.bits),
                                                            fr.stride * 4);
    pixman_transform_t t;
    settransform(t, 1.0 / s.sx, 0, img.handlex + s.offx / static_cast<double>(s.sx), 0, 1.0 / s.sy,
                 img.handley + s.offy / static_cast<double>(s.sy));
    pixman_image_set_transform(src, &t);
    pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, s.w, s.h);
    pixman_image_unref(src);
    pixman_image_unref(dst);
}

// The copy of the frame drawn ahead at this scale, once it has been asked for often enough.
Scaled* scaledcopy(const PlatformImage& img, PlatformFrame& fr, float sx, float sy) {
    if (std::fabs(sx) * img.w * std::fabs(sy) * img.h > prescalemaxpixels) return nullptr;
    Scaled* found = nullptr;
    for (Scaled& s : fr.scaled)
        if (s.sx == sx && s.sy == sy && s.handlex == img.handlex && s.handley == img.handley) found = &s;
    if (!found) {
        if (fr.scaled.size() >= prescaledperframe) {
            auto oldest = std::min_element(fr.scaled.begin(), fr.scaled.end(),
                                           [](const Scaled& a, const Scaled& b) { return a.lastused < b.lastused; });
            // A copy this frame still draws stays; the picture is drawn the slow way.
            if (oldest->lastused == canvas.framenumber) return nullptr;
            releaseviews(oldest->views);
            fr.scaled.erase(oldest);
        }
        fr.scaled.emplace_back();
        found = &fr.scaled.back();
        found->sx = sx, found->sy = sy;
        found->handlex = img.handlex, found->handley = img.handley;
    }
    found->lastused = canvas.framenumber;
    if (found->bits.empty() && ++found->uses >= prescaleuses) prescale(img, fr, *found);
    return found->bits.empty() ? nullptr : found;
}

Rect intersect(const Rect& a, const Rect& b) {
    Rect r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    if (r.x0 >= r.x1 || r.y0 >= r.y1) return {0, 0, 0, 0};
    return r;
}

bool empty(const Rect& r) { return r.x0 >= r.x1 || r.y0 >= r.y1; }

// Composes the part of one draw that falls in the box, on the given thread.
void composeone(const Draw& d, const Rect& box, int worker) {
    Rect r = intersect(box, {d.x0, d.y0, d.x1, d.y1});
    if (empty(r)) return;
    pixman_image_t* dst = canvas.image[worker];
    const PlatformImage& img = *d.image;
    // A solid copy ignores the picture's alpha: the same pixels, read as opaque.
    bool opaque = d.scaled ? false : d.frame->opaque || d.op == Op::solid;
    pixman_format_code_t format = opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;
    pixman_image_t* src;
    pixman_image_t* own = nullptr;  // a view made for this draw alone
    std::vector<std::uint32_t> solidcopy;
    std::int32_t sx, sy;
    if (d.scaled) {
        src = view(d.scaled->views[worker], PIXMAN_a8r8g8b8, d.scaled->w, d.scaled->h, d.scaled->bits.data(),
                   d.scaled->w);
    } else if (opaque != d.frame->opaque) {
        // A solid copy ignores the picture's alpha: its colours are taken back out of the
        // premultiplied pixels (a wholly clear pixel has none left and copies as black).
        solidcopy.resize(static_cast<std::size_t>(img.w) * img.h);
        for (std::int32_t y = 0; y < img.h; ++y)
            for (std::int32_t x = 0; x < img.w; ++x) {
                std::uint32_t p = d.frame->bits[static_cast<std::size_t>(y) * d.frame->stride + x], a = p >> 24;
                auto straight = [a](std::uint32_t c) { return a ? std::min(255u, (c * 255 + a / 2) / a) : 0u; };
                solidcopy[static_cast<std::size_t>(y) * img.w + x] =
                    (straight((p >> 16) & 255) << 16) | (straight((p >> 8) & 255) << 8) | straight(p & 255);
            }
        src = own = pixman_image_create_bits_no_clear(format, img.w, img.h, solidcopy.data(), img.w * 4);
    } else if (d.transformed) {
        src = own = pixman_image_create_bits_no_clear(format, img.w, img.h, const_cast<std::uint32_t*>(d.frame->bits),
                                                      d.frame->stride * 4);
    } else {
        src = view(d.frame->views[worker], format, img.w, img.h, d.frame->bits, d.frame->stride);
    }
    if (d.transformed) {
        pixman_image_set_transform(src, &d.transform);
        pixman_image_set_filter(src, d.smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
        sx = r.x0, sy = r.y0;
    } else {
        sx = r.x0 - d.dx, sy = r.y0 - d.dy;
    }
    std::int32_t w = r.x1 - r.x0, h = r.y1 - r.y0;
    bool tinted = d.r != 255 || d.g != 255 || d.b != 255;
    Masks& m = masks[worker];
    switch (d.op) {
        case Op::solid:
            pixman_image_composite32(d.transformed ? PIXMAN_OP_OVER : PIXMAN_OP_SRC, src,
                                     tinted ? m.get(255, d.r, d.g, d.b, true) : nullptr, dst, sx, sy, 0, 0, r.x0,
                                     r.y0, w, h);
            break;
        case Op::add:
            pixman_image_composite32(PIXMAN_OP_ADD, src,
                                     tinted ? m.get(d.a, scale8(d.r, d.a), scale8(d.g, d.a), scale8(d.b, d.a), true)
                                     : d.a < 255 ? m.get(d.a, 0, 0, 0, false)
                                                 : nullptr,
                                     dst, sx, sy, 0, 0, r.x0, r.y0, w, h);
            break;
        case Op::over:
            if (!tinted) {
                pixman_image_composite32(PIXMAN_OP_OVER, src, d.a < 255 ? m.get(d.a, 0, 0, 0, false) : nullptr, dst,
                                         sx, sy, 0, 0, r.x0, r.y0, w, h);
            } else if (opaque && d.a == 255 && !d.transformed) {
                pixman_image_composite32(PIXMAN_OP_SRC, src, m.get(255, d.r, d.g, d.b, true), dst, sx, sy, 0, 0,
                                         r.x0, r.y0, w, h);
            } else {
                // The tint darkens the picture but not what it covers: take away what the
                // picture hides, then add the tinted picture.
                pixman_image_composite32(PIXMAN_OP_OUT_REVERSE, src, d.a < 255 ? m.get(d.a, 0, 0, 0, false) : nullptr,
                                         dst, sx, sy, 0, 0, r.x0, r.y0, w, h);
                pixman_image_composite32(
                    PIXMAN_OP_ADD, src, m.get(d.a, scale8(d.r, d.a), scale8(d.g, d.a), scale8(d.b, d.a), true), dst,
                    sx, sy, 0, 0, r.x0, r.y0, w, h);
            }
            break;
    }
    if (own) pixman_image_unref(own);
}

// Composes the runs of changed tiles in one tile row, and notes their boxes.
void composerow(std::int32_t row, int worker, std::vector<Rect>* changed) {
    std::int32_t ty0 = row * tile, ty1 = std::min(canvas.h, ty0 + tile);
    std::size_t base = static_cast<std::size_t>(row) * canvas.tilesx;
    for (std::int32_t tx = 0; tx < canvas.tilesx;) {
        if (canvas.tilehash[base + tx] == canvas.shownhash[base + tx]) {
            ++tx;
            continue;
        }
        std::int32_t start = tx;
        while (tx < canvas.tilesx && canvas.tilehash[base + tx] != canvas.shownhash[base + tx]) ++tx;
        Rect box{start * tile, ty0, std::min(canvas.w, tx * tile), ty1};
        pixman_color_t black{0, 0, 0, 0xffff};
        pixman_box32_t fill{box.x0, box.y0, box.x1, box.y1};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, canvas.image[worker], &black, 1, &fill);
        for (std::int32_t k : canvas.rows[static_cast<std::size_t>(row)])
            composeone(canvas.draws[static_cast<std::size_t>(k)], box, worker);
        if (changed) changed->push_back(box);
    }
}

void hashinto(const Draw& d, std::int32_t index) {
    if (d.x0 >= d.x1 || d.y0 >= d.y1) return;
    std::int32_t tx0 = d.x0 / tile, tx1 = (d.x1 - 1) / tile, ty0 = d.y0 / tile, ty1 = (d.y1 - 1) / tile;
    for (std::int32_t ty = ty0; ty <= ty1; ++ty) {
        canvas.rows[static_cast<std::size_t>(ty)].push_back(index);
        std::uint64_t* row = &canvas.tilehash[static_cast<std::size_t>(ty) * canvas.tilesx];
        for (std::int32_t tx = tx0; tx <= tx1; ++tx) row[tx] = mix(row[tx], d.hash);
    }
}

}  // namespace

void CanvasResize(std::int32_t w, std::int32_t h) {
    if (w <= 0 || h <= 0) return;
    for (pixman_image_t*& v : canvas.image)
        if (v) pixman_image_unref(v), v = nullptr;
    canvas.w = w, canvas.h = h;
    canvas.pixels.assign(static_cast<std::size_t>(w) * h, 0xff000000u);
    for (int i = 0; i < composers; ++i)
        canvas.image[i] = pixman_image_create_bits_no_clear(PIXMAN_x8r8g8b8, w, h, canvas.pixels.data(), w * 4);
    canvas.tilesx = (w + tile - 1) / tile;
    canvas.tilesy = (h + tile - 1) / tile;
    canvas.tilehash.assign(static_cast<std::size_t>(canvas.tilesx) * canvas.tilesy, seed);
    canvas.shownhash = canvas.tilehash;
    canvas.rows.assign(static_cast<std::size_t>(canvas.tilesy), {});
    canvas.draws.clear();
    canvas.clip = {0, 0, w, h};
    canvas.composed = false;
}

void CanvasClip(const Rect& r) { canvas.clip = intersect(r, {0, 0, canvas.w, canvas.h}); }

void CanvasClear() {
    canvas.draws.clear();
    std::fill(canvas.tilehash.begin(), canvas.tilehash.end(), seed);
    for (auto& r : canvas.rows) r.clear();
    canvas.framenumber += 1;
    canvas.composed = false;
}

void CanvasDraw(const TImage& img, std::int32_t frame, float x, float y, const DrawState& st) {
    if (canvas.w == 0 || empty(canvas.clip)) return;
    PictureReady(*img);
    PlatformFrame& fr = img->frame[static_cast<std::size_t>(frame)];
    Draw d;
    d.op = st.blend == BLEND_SOLID ? Op::solid : st.blend == BLEND_LIGHT ? Op::add : Op::over;
    d.a = static_cast<std::uint8_t>(std::lround(st.alpha * 255.0f));
    if (d.a == 0 && d.op != Op::solid) return;
    if (d.op == Op::solid) d.a = 255;
    d.r = static_cast<std::uint8_t>(st.r), d.g = static_cast<std::uint8_t>(st.g), d.b = static_cast<std::uint8_t>(st.b);
    float turn = std::fmod(st.rotation, 360.0f);
    bool turned = turn != 0.0f;
    bool unscaled = nearone(st.scalex, img->w) && nearone(st.scaley, img->h);
    float ax = static_cast<float>(img->handlex), ay = static_cast<float>(img->handley);
    std::uint64_t placing;
    if (!turned && unscaled) {
        d.dx = static_cast<std::int32_t>(fround(x - ax * st.scalex));
        d.dy = static_cast<std::int32_t>(fround(y - ay * st.scaley));
        d.x0 = d.dx, d.y0 = d.dy, d.x1 = d.dx + img->w, d.y1 = d.dy + img->h;
        placing = mix(d.dx, d.dy);
    } else if (!turned && (d.scaled = scaledcopy(*img, fr, st.scalex, st.scaley))) {
        d.dx = static_cast<std::int32_t>(fround(x)) + d.scaled->offx;
        d.dy = static_cast<std::int32_t>(fround(y)) + d.scaled->offy;
        d.x0 = d.dx, d.y0 = d.dy, d.x1 = d.dx + d.scaled->w, d.y1 = d.dy + d.scaled->h;
        placing = mix(mix(d.dx, d.dy), mix(floatbits(st.scalex), floatbits(st.scaley)));
    } else {
        // Canvas = position + turn(scale(picture - handle)); pixman wants the way back.
        double c = std::cos(turn * 3.14159265358979323846 / 180.0), s = std::sin(turn * 3.14159265358979323846 / 180.0);
        double sx = st.scalex, sy = st.scaley;
        settransform(d.transform, c / sx, s / sx, ax - (c * x + s * y) / sx, -s / sy, c / sy, ay - (-s * x + c * y) / sy);
        d.transformed = true;
        d.smooth = turned || !(std::fabs(sx) == 1.0 && std::fabs(sy) == 1.0);
        double minx = INFINITY, miny = INFINITY, maxx = -INFINITY, maxy = -INFINITY;
        for (int corner = 0; corner < 4; ++corner) {
            double lx = ((corner & 1 ? img->w : 0) - ax) * sx, ly = ((corner & 2 ? img->h : 0) - ay) * sy;
            double cx = x + lx * c - ly * s, cy = y + lx * s + ly * c;
            minx = std::min(minx, cx), maxx = std::max(maxx, cx), miny = std::min(miny, cy), maxy = std::max(maxy, cy);
        }
        // Bilinear sampling reaches half a pixel past the edge.
        d.x0 = static_cast<std::int32_t>(std::max(-1e6, std::floor(minx) - 1));
        d.y0 = static_cast<std::int32_t>(std::max(-1e6, std::floor(miny) - 1));
        d.x1 = static_cast<std::int32_t>(std::min(1e6, std::ceil(maxx) + 1));
        d.y1 = static_cast<std::int32_t>(std::min(1e6, std::ceil(maxy) + 1));
        placing = mix(mix(floatbits(x), floatbits(y)), mix(mix(floatbits(st.scalex), floatbits(st.scaley)), floatbits(turn)));
    }
    Rect box = intersect({d.x0, d.y0, d.x1, d.y1}, canvas.clip);
    if (empty(box)) return;
    d.x0 = box.x0, d.y0 = box.y0, d.x1 = box.x1, d.y1 = box.y1;
    d.frame = &fr;
    d.image = img;
    std::uint64_t look = (std::uint64_t{d.a} << 32) | (std::uint64_t{d.r} << 24) | (std::uint64_t{d.g} << 16) |
                         (std::uint64_t{d.b} << 8) | static_cast<std::uint64_t>(d.op);
    placing = mix(placing, mix(img->handlex, img->handley));
    d.hash = mix(mix(fr.serial, placing), mix(look, mix(mix(box.x0, box.y0), mix(box.x1, box.y1))));
    canvas.draws.push_back(std::move(d));
    hashinto(canvas.draws.back(), static_cast<std::int32_t>(canvas.draws.size() - 1));
    canvas.composed = false;
}

void CanvasCompose(std::vector<Rect>* changed) {
    if (canvas.w == 0 || canvas.composed) return;
    canvas.composed = true;
    std::vector<std::int32_t> dirtyrows;
    std::int64_t dirtypixels = 0;
    for (std::int32_t row = 0; row < canvas.tilesy; ++row) {
        std::size_t base = static_cast<std::size_t>(row) * canvas.tilesx;
        std::int32_t n = 0;
        for (std::int32_t tx = 0; tx < canvas.tilesx; ++tx) n += canvas.tilehash[base + tx] != canvas.shownhash[base + tx];
        if (n > 0) dirtyrows.push_back(row), dirtypixels += std::int64_t{n} * tile * tile;
    }
    if (dirtyrows.empty()) return;
    Pool& p = pool();
    bool alone = split == ComposeSplit::never ||
                 (split == ComposeSplit::automatic && dirtypixels < parallelpixels) || p.size() == 1 ||
                 dirtyrows.size() == 1;
    if (alone) {
        for (std::int32_t row : dirtyrows) composerow(row, 0, changed);
    } else {
        std::atomic<std::size_t> next{0};
        std::vector<std::vector<Rect>> found(static_cast<std::size_t>(p.size()));
        p.each([&](int worker) {
            for (std::size_t i; (i = next.fetch_add(1)) < dirtyrows.size();)
                composerow(dirtyrows[i], worker, changed ? &found[static_cast<std::size_t>(worker)] : nullptr);
        });
        if (changed)
            for (auto& f : found) changed->insert(changed->end(), f.begin(), f.end());
    }
    canvas.shownhash = canvas.tilehash;
}

void CanvasForgetShown() {
    std::fill(canvas.shownhash.begin(), canvas.shownhash.end(), ~seed);
    canvas.composed = false;
}

}  // namespace plat

void SetComposeSplit(ComposeSplit how) { plat::split = how; }
void ComposeEverythingAgain() { plat::CanvasForgetShown(); }

namespace plat {

void EachComposer(const std::function<void(int worker, int workers)>& job) {
    Pool& p = pool();
    int n = p.size();
    if (n == 1) job(0, 1);
    else p.each([&](int worker) { job(worker, n); });
}

const std::uint32_t* CanvasPixels() { return canvas.pixels.data(); }
std::int32_t CanvasWidth() { return canvas.w; }
std::int32_t CanvasHeight() { return canvas.h; }

void ForgetFrames(PlatformImage& img) {
    for (PlatformFrame& f : img.frame) {
        releaseviews(f.views);
        for (Scaled& s : f.scaled) releaseviews(s.views);
        f.scaled.clear();
    }
}

static std::atomic<std::uint64_t> nextserial{1};
std::uint64_t NewFrameSerial() { return nextserial.fetch_add(1); }

}  // namespace plat
