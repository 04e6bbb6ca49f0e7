// An RGBA canvas and the drawing kit every picture of the data folder is made with.
//
// Pixels are premultiplied floats, so blurs, scaling and gradients into transparency
// never darken edges; they become 8-bit straight alpha only when a file is written.
// Coordinates are floats with pixel (x, y) covering [x, x+1) x [y, y+1); shapes are
// anti-aliased by their exact covered area. Angles are degrees, clockwise on screen,
// 0 pointing right (+x).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace makedata {

struct Rgba8 {
    uint8_t r, g, b, a;
};

// Premultiplied colour, components 0..1.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

// 0xRRGGBB at the given opacity (clamped to 0..1).
constexpr Color rgb(uint32_t hex, float alpha = 1.0f) {
    float a = alpha < 0.0f ? 0.0f : alpha > 1.0f ? 1.0f : alpha;
    return {((hex >> 16) & 255) / 255.0f * a, ((hex >> 8) & 255) / 255.0f * a, (hex & 255) / 255.0f * a, a};
}
Color fromrgba8(Rgba8 c);
Rgba8 torgba8(Color c);
inline Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Toward white or black by 0..1, alpha kept.
inline Color lighter(Color c, float k) { return {c.r + (c.a - c.r) * k, c.g + (c.a - c.g) * k, c.b + (c.a - c.b) * k, c.a}; }
inline Color darker(Color c, float k) { return {c.r * (1.0f - k), c.g * (1.0f - k), c.b * (1.0f - k), c.a}; }
// Opacity (clamped to 0..1) multiplied.
inline Color fade(Color c, float opacity) {
    float k = opacity < 0.0f ? 0.0f : opacity > 1.0f ? 1.0f : opacity;
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}

struct Point {
    float x = 0.0f, y = 0.0f;
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int w, int h);
    int width() const { return w_; }
    int height() const { return h_; }
    // Outside the canvas, setpixel does nothing and pixel gives transparent black.
    void setpixel(int x, int y, Rgba8 c);
    Rgba8 pixel(int x, int y) const;
    Color& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
    const Color& at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
    std::vector<Color>& pixels() { return px_; }
    const std::vector<Color>& pixels() const { return px_; }

private:
    int w_ = 0, h_ = 0;
    std::vector<Color> px_;
};

// 8-bit straight-alpha RGBA rows, as the image files store them. The ordered dither
// (under half a step) keeps gradients and soft glows free of banding; exact 8-bit
// values come out unchanged, and so do alphas within half a step of 0 or 255.
std::vector<uint8_t> tobytes(const Canvas& c, bool dither = true);

// ---- paints

struct Stop {
    float t;
    Color color;
};

struct Paint {
    enum class Kind { solid, linear, radial };
    Kind kind = Kind::solid;
    Color color;
    Point from, to;           // linear: t runs 0..1 from `from` to `to`
    float rx = 1, ry = 1;     // radial: t runs 0..1 from `from` out to these radii
    std::vector<Stop> stops;  // ascending t
    Paint() = default;
    Paint(Color c) : color(c) {}
};

Paint lineargradient(Point from, Point to, Color a, Color b);
Paint lineargradient(Point from, Point to, std::vector<Stop> stops);
Paint radialgradient(Point centre, float radius, Color inner, Color outer);
Paint radialgradient(Point centre, float rx, float ry, std::vector<Stop> stops);
Color paintat(const Paint& p, float x, float y);

// ---- paths and shapes

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;  // x' = a x + c y + e, y' = b x + d y + f
};
Affine translation(float dx, float dy);
Affine rotation(float degrees, Point about = {});
Affine scaling(float sx, float sy, Point about = {});
Affine then(const Affine& first, const Affine& second);
Point apply(const Affine& m, Point p);

// Contours of straight segments; curves are flattened finely as they are added.
// Filling treats every contour as closed; stroking leaves open ones open.
class Path {
public:
    struct Contour {
        std::vector<Point> points;
        bool closed = false;
    };
    Path& moveto(float x, float y);
    Path& lineto(float x, float y);
    Path& quadto(float cx, float cy, float x, float y);
    Path& cubicto(float c1x, float c1y, float c2x, float c2y, float x, float y);
    Path& close();
    Path& add(const Path& other);
    Path& transform(const Affine& m);
    // Even-odd filling: any contour inside another becomes a hole, whatever its direction.
    Path& setevenodd(bool on = true);
    bool evenodd() const { return evenodd_; }
    const std::vector<Contour>& contours() const { return contours_; }
    bool empty() const;

private:
    Point current() const;
    std::vector<Contour> contours_;
    bool evenodd_ = false;
};

// The box around a path's points; empty when the path has none.
struct Box {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    bool empty() const { return x1 < x0; }
};
Box bounds(const Path& p);

Path rect(float x, float y, float w, float h);
Path roundrect(float x, float y, float w, float h, float radius);
Path circle(float cx, float cy, float r);
Path ellipse(float cx, float cy, float rx, float ry);
Path polygon(const std::vector<Point>& points);
Path polyline(const std::vector<Point>& points);
Path line(float x0, float y0, float x1, float y1);
// Open arc from deg0 to deg1 (clockwise when deg1 > deg0).
Path arc(float cx, float cy, float rx, float ry, float deg0, float deg1);
// Closed wedge: the arc and the centre.
Path pie(float cx, float cy, float r, float deg0, float deg1);
// A star of `points` tips, the first pointing at `degrees`.
Path star(float cx, float cy, float outer, float inner, int points, float degrees = -90.0f);
// A smooth closed curve through the points (Catmull-Rom), for leaves, clouds, hills.
Path smoothpolygon(const std::vector<Point>& points);
// A smooth open curve through the points.
Path smoothpolyline(const std::vector<Point>& points);

// ---- masks: coverage 0..1 over a rectangle of the canvas

struct Mask {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<float> cov;
    float at(int px, int py) const;  // 0 outside
};

Mask fillmask(const Path& p, int width, int height);
// Round joins and caps; width in pixels.
Mask strokemask(const Path& p, float linewidth, int width, int height);
Mask unite(const Mask& a, const Mask& b);
Mask intersect(const Mask& a, const Mask& b);
Mask subtract(const Mask& a, const Mask& b);

// ---- drawing

// over: normal; add: light (glows); multiply: shading; erase: cuts alpha away;
// behind: paints only where the canvas is still transparent.
enum class Blend { over, add, multiply, erase, behind };

Color blend(Color dst, Color src, Blend mode);
void clear(Canvas& c, Color color);
void fillall(Canvas& c, const Paint& paint, Blend mode = Blend::over);
void paint(Canvas& c, const Mask& m, const Paint& paint, Blend mode = Blend::over);
void fill(Canvas& c, const Path& p, const Paint& paint, Blend mode = Blend::over);
void stroke(Canvas& c, const Path& p, float linewidth, const Paint& paint, Blend mode = Blend::over);
// Keeps only what lies inside the mask.
void clip(Canvas& c, const Mask& m);

// ---- pictures onto pictures

// src with its top-left corner at (x, y), scaled about that corner; sub-pixel positions
// are resampled, and shrinking averages the covered area.
void draw(Canvas& dst, const Canvas& src, float x, float y, float scale = 1.0f, Blend mode = Blend::over,
          float opacity = 1.0f);
// src scaled by `scale` into a canvas of ceil(w*scale) x ceil(h*scale).
Canvas scaled(const Canvas& src, float scale);
Canvas resized(const Canvas& src, int w, int h);
Canvas cropped(const Canvas& src, int x, int y, int w, int h);
Canvas mirrored(const Canvas& src);  // left-right

// ---- effects

// Gaussian-looking blur with standard deviation `sigma`. What spreads past the edges is
// lost, unless `extend`: then the edge pixels continue outward, so an opaque picture stays opaque.
Canvas blurred(const Canvas& src, float sigma, bool extend = false);
// The silhouette of src placed with its top-left corner at (x, y), blurred, in `color`,
// composited over dst. Draw it before the object: shadow(out, obj, 40, 44, 4, ink);
// draw(out, obj, 40, 40). The blur spreads past src's own edges.
void shadow(Canvas& dst, const Canvas& src, float x, float y, float sigma, Color color);
// The same silhouette strengthened (alpha times `strength`, at most 1) and composited
// with `mode`: a halo (over) or a light (add).
void glow(Canvas& dst, const Canvas& src, float x, float y, float sigma, Color color, float strength = 1.0f,
          Blend mode = Blend::over);
// A rim of `width` pixels in `color` around the silhouette, placed behind the picture.
void outline(Canvas& c, float width, Color color);
// Every pixel's colour and alpha multiplied by `color`'s (premultiplied) components.
void tint(Canvas& c, Color color);
// Every pixel takes `color`, keeping its own alpha (times color.a).
void colorize(Canvas& c, Color color);
void setopacity(Canvas& c, float opacity);
// Lighter toward the top-left and darker toward the bottom-right: a soft rounded look.
void bevel(Canvas& c, float sigma, float strength);

// ---- noise and textures (seeded: the same seed gives the same picture)

float hash01(int x, int y, uint32_t seed);
float valuenoise(float x, float y, uint32_t seed);  // smooth, 0..1, features about 1 unit
float fbm(float x, float y, int octaves, uint32_t seed);  // fractal sum, 0..1
float cellnoise(float x, float y, uint32_t seed);   // distance to the nearest random point, 0..~1

enum class Grain { paper, wood, grass, stone, cloth };
// Modulates the brightness of what is drawn (alpha untouched): strength 0..1, scale in
// pixels of the pattern's features.
void grain(Canvas& c, Grain kind, float strength, float scale, uint32_t seed);

}  // namespace makedata
