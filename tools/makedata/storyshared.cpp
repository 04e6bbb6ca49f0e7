// story/: the map roll (the sheet with its road, the roll ends, the stage seals, the
// arrow and the horde), the paper of chapter names, the title panel and the leaves of
// chapter 1's intro.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "makedata/bg.h"
#include "makedata/bgscenery.h"
#include "screens/maprollpath.h"

namespace makedata {

namespace {

using scenery::png;
namespace st = style;

// The map roll's, the name paper's and the title panel's own colours.
namespace tone {
// The map sheet: its paper from the middle to the edges, and its old stains.
constexpr uint32_t sheetmiddle = 0xf8ecd0;
constexpr uint32_t sheetpaper = 0xf0dcb0;
constexpr uint32_t sheetedge = 0xd9b987;
constexpr uint32_t stain = 0xefdfc0;
// The washes of the marsh kingdom on the sheet.
constexpr uint32_t washsea = 0xbfe0da;
constexpr uint32_t washgreen = 0xcfe3a8;
constexpr uint32_t washdeep = 0xa9c98e;
constexpr uint32_t washgold = 0xf3dc98;
constexpr uint32_t washrock = 0xd3c4cf;
constexpr uint32_t washmarsh = 0xc4ddc0;
constexpr uint32_t washlake = 0xc4e2ec;
constexpr uint32_t washmeadow = 0xdfe3b0;
constexpr uint32_t washcastle = 0xe8c9c2;
constexpr uint32_t washnorth = 0xc9c0e0;
// The lake, the river and the northern hills.
constexpr uint32_t lakelight = 0x9fd0e0;
constexpr uint32_t lakedeep = 0x5f9fb8;
constexpr uint32_t mountain = 0x9a8aa0;
// The landmarks: the castle, the night's stars, the tower and the moon.
constexpr uint32_t castle = 0xc8b4bc;
constexpr uint32_t mapstar = 0x7a6aa0;
constexpr uint32_t tower = 0x8a7aa6;
constexpr uint32_t moon = 0xfbeec0;
// The road's sandy middle.
constexpr uint32_t roadsand = 0xf1dca8;
// The roll ends: the paper tube, its spiral ends and the gold shine under the pointer.
constexpr uint32_t tubeshade = 0xb8925e;
constexpr uint32_t tubelight = 0xf6e6c2;
constexpr uint32_t tubepaper = 0xecd6a8;
constexpr uint32_t tubedark = 0xa88050;
constexpr uint32_t spiral = 0xe8d2a4;
constexpr uint32_t rollhalo = 0xffc840;
constexpr uint32_t rollwarm = 0xffb020;
// The paper of chapter names and its folded corner.
constexpr uint32_t namepapertop = 0xfcf4de;
constexpr uint32_t namepaperfoot = 0xecd7aa;
constexpr uint32_t papercorner = 0xd9bf8c;
// The title panel.
constexpr uint32_t titlepaneltop = 0x4f3a4e;
constexpr uint32_t titlepanelfoot = 0x2f2536;
// The three leaves of chapter 1's intro: green, amber and russet.
constexpr uint32_t leaves[3] = {0x7faa4a, 0xe8a03a, 0xb8563a};
}  // namespace tone

constexpr int sheetw = maproll::sheetw, sheeth = maproll::sheeth;
constexpr float papertop = 8.0f, paperbottom = 760.0f;  // the roll ends stand a little taller
constexpr int endw = maproll::endw;                      // each roll end
constexpr float rollx0 = 30.0f;                          // the left end's tube starts here
constexpr float sealr = 12.0f;

Point pathpoint(int k) { return {static_cast<float>(maproll::path[k].x), static_cast<float>(maproll::path[k].y)}; }

float dist(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// ---- where each stage's seal sits

struct Box {
    float x0, y0, x1, y1;
};

// Inside mark s's canvas, kept clear of its edges.
Box sealbox(int s) {
    float m = sealr + 3.0f;
    float x = static_cast<float>(maproll::marks[s].x), y = static_cast<float>(maproll::marks[s].y);
    return {x + m, y + m, x + 120.0f - m - 2.0f, y + 120.0f - m - 2.0f};
}

Point clampto(const Box& b, Point p) { return {std::clamp(p.x, b.x0, b.x1), std::clamp(p.y, b.y0, b.y1)}; }

// The meadow's six marks all lie below the start of the road, further down than the
// road ever goes, so their places are set by hand there.
constexpr std::array<Point, 7> meadowseals = {{{0, 0}, {112, 682}, {172, 678}, {128, 722}, {26, 676}, {44, 722}, {84, 708}}};

// Stages from 7 on: the latest stretch of the stage's own road that comes near its mark's
// box, pulled into the box; so the seal stands by the road where the stage ends.
Point autoseal(int s) {
    Box b = sealbox(s);
    int a = maproll::stageend[s - 1], e = maproll::stageend[s];
    Point best = clampto(b, pathpoint(e));
    float bestd = 1e9f;
    for (int k = e; k > a; --k) {
        Point p = pathpoint(k), q = pathpoint(k - 1);
        int steps = std::max(1, static_cast<int>(dist(p, q)));
        for (int i = 0; i <= steps; ++i) {
            Point r{p.x + (q.x - p.x) * i / steps, p.y + (q.y - p.y) * i / steps};
            Point c = clampto(b, r);
            float d = dist(r, c);
            if (d <= 10.0f) return c;
            if (d < bestd) bestd = d, best = c;
        }
    }
    return best;
}

std::array<Point, 28> sealspots() {
    std::array<Point, 28> s{};
    for (int i = 1; i <= 27; ++i) s[i] = i <= 6 ? meadowseals[i] : autoseal(i);
    // Marks that share a corner must not cover each other: push them apart in their boxes.
    for (int round = 0; round < 40; ++round)
        for (int i = 7; i <= 27; ++i)
            for (int j = 7; j <= 27; ++j) {
                if (i == j) continue;
                float d = dist(s[i], s[j]);
                if (d >= 2.6f * sealr || d < 0.01f) continue;
                float push = (2.6f * sealr - d) * 0.5f;
                s[i] = clampto(sealbox(i), {s[i].x + (s[i].x - s[j].x) / d * push, s[i].y + (s[i].y - s[j].y) / d * push});
            }
    return s;
}

// ---- the sheet

Point nearestonroad(Point p) {
    Point best = pathpoint(0);
    for (int k = 0; k + 1 < maproll::pathpoints; ++k) {
        Point a = pathpoint(k), b = pathpoint(k + 1);
        float dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
        float t = l2 > 0.0f ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0f, 1.0f) : 0.0f;
        Point q{a.x + t * dx, a.y + t * dy};
        if (dist(p, q) < dist(p, best)) best = q;
    }
    return best;
}

Path roadpath() {
    std::vector<Point> pts;
    for (int k = 0; k < maproll::pathpoints - 1; ++k) pts.push_back(pathpoint(k));
    return smoothpolyline(pts);
}

// A soft blot of colour laid over the paper, painted on a canvas of its own size.
void wash(Canvas& c, float x, float y, float rx, float ry, Color color, uint32_t seed) {
    float pad = std::min(rx, ry) * 0.6f + 4.0f;
    int ox = static_cast<int>(std::floor(x - rx * 1.2f - pad)), oy = static_cast<int>(std::floor(y - ry * 1.2f - pad));
    Canvas w(static_cast<int>(std::ceil(rx * 2.4f + 2.0f * pad)), static_cast<int>(std::ceil(ry * 2.4f + 2.0f * pad)));
    std::vector<Point> pts;
    for (int i = 0; i < 14; ++i) {
        float a = 6.2831853f * i / 14.0f;
        float k = 0.8f + 0.35f * hash01(i, 0, seed);
        pts.push_back({x - ox + std::cos(a) * rx * k, y - oy + std::sin(a) * ry * k});
    }
    fill(w, smoothpolygon(pts), color);
    draw(c, blurred(w, std::min(rx, ry) * 0.18f), static_cast<float>(ox), static_cast<float>(oy), 1.0f, Blend::multiply);
}

// Small map signs, in ink and a little colour.
void icontree(Canvas& c, float x, float y, float s) {
    fill(c, rect(x - s * 0.08f, y - s * 0.35f, s * 0.16f, s * 0.35f), st::wooddark);
    Path crown = circle(x, y - s * 0.6f, s * 0.36f);
    fill(c, crown, radialgradient({x - s * 0.1f, y - s * 0.72f}, s * 0.5f, st::mosslight, st::mossdark));
    stroke(c, crown, 1.2f, fade(st::ink, 0.8f));
}

void iconfir(Canvas& c, float x, float y, float s) {
    Path p = polygon({{x, y - s}, {x + s * 0.32f, y - s * 0.2f}, {x - s * 0.32f, y - s * 0.2f}});
    fill(c, p, lineargradient({x - s * 0.3f, 0}, {x + s * 0.3f, 0}, st::moss, st::mossdark));
    stroke(c, p, 1.2f, fade(st::ink, 0.8f));
    fill(c, rect(x - s * 0.06f, y - s * 0.2f, s * 0.12f, s * 0.2f), st::wooddark);
}

void iconmount(Canvas& c, float x, float y, float s, Color rock) {
    Path p = polygon({{x - s * 0.6f, y}, {x - s * 0.1f, y - s}, {x + s * 0.15f, y - s * 0.7f}, {x + s * 0.3f, y - s * 0.85f}, {x + s * 0.65f, y}});
    fill(c, p, lineargradient({x - s * 0.5f, 0}, {x + s * 0.5f, 0}, lighter(rock, 0.2f), darker(rock, 0.25f)));
    stroke(c, p, 1.3f, fade(st::ink, 0.8f));
    stroke(c, polyline({{x - s * 0.1f, y - s}, {x + 0.0f, y - s * 0.55f}, {x + s * 0.12f, y - s * 0.3f}}), 1.0f, fade(st::ink, 0.5f));
}

void iconreeds(Canvas& c, float x, float y, float s) {
    for (int i = -1; i <= 1; ++i) {
        float bx = x + i * s * 0.22f;
        stroke(c, smoothpolyline({{bx, y}, {bx + i * s * 0.1f, y - s * 0.6f}, {bx + i * s * 0.2f, y - s}}), 1.4f, st::mossdark);
        fill(c, ellipse(bx + i * s * 0.18f, y - s * 0.85f, s * 0.07f, s * 0.16f), st::wood);
    }
}

void iconwaves(Canvas& c, float x, float y, float s) {
    for (int i = 0; i < 2; ++i)
        stroke(c, smoothpolyline({{x - s, y + i * s * 0.5f}, {x - s * 0.5f, y - s * 0.3f + i * s * 0.5f}, {x, y + i * s * 0.5f}, {x + s * 0.5f, y - s * 0.3f + i * s * 0.5f}, {x + s, y + i * s * 0.5f}}),
               1.3f, fade(st::marshdark, 0.7f));
}

void compass(Canvas& c, float x, float y, float r) {
    stroke(c, circle(x, y, r), 1.5f, fade(st::inksoft, 0.8f));
    stroke(c, circle(x, y, r * 0.82f), 1.0f, fade(st::inksoft, 0.6f));
    for (int i = 0; i < 4; ++i) {
        float a = 90.0f * i;
        Path half1 = polygon({{x, y}, {x, y - r * 0.95f}, {x + r * 0.16f, y - r * 0.16f}});
        Path half2 = polygon({{x, y}, {x, y - r * 0.95f}, {x - r * 0.16f, y - r * 0.16f}});
        half1.transform(rotation(a, {x, y}));
        half2.transform(rotation(a, {x, y}));
        fill(c, half1, i == 0 ? st::berry : st::inksoft);
        fill(c, half2, i == 0 ? st::berrydark : st::parchmentdark);
    }
    fill(c, circle(x, y, r * 0.08f), st::gold);
}

void windmillicon(Canvas& c, float x, float y, float s) {
    scenery::windmill(c, x, y, s, s * 0.9f, 15.0f, {st::paper, st::berry, st::ink, st::inksoft, false});
}

void place(Canvas& c, Point p) {
    Path ring = circle(p.x, p.y, sealr - 1.0f);
    fill(c, ring, rgb(pal::white, 0.2f));
    stroke(c, ring, 1.3f, fade(st::inksoft, 0.6f));
}

Canvas sheet() {
    Canvas c(sheetw, sheeth);
    float top = papertop, bottom = paperbottom;
    Path paper = rect(0, top, sheetw, bottom - top);
    fill(c, paper, radialgradient({sheetw / 2, sheeth / 2}, 560.0f, 460.0f, {{0.0f, rgb(tone::sheetmiddle)}, {0.7f, rgb(tone::sheetpaper)}, {1.0f, rgb(tone::sheetedge)}}));
    // The marsh kingdom in washes of colour.
    Color sea = rgb(tone::washsea), green = rgb(tone::washgreen), deep = rgb(tone::washdeep), gold = rgb(tone::washgold), rock = rgb(tone::washrock);
    wash(c, 170, 230, 230, 230, sea, 1);
    wash(c, 790, 650, 190, 150, sea, 2);
    wash(c, 130, 625, 140, 80, green, 3);
    wash(c, 150, 560, 150, 50, rgb(tone::washmarsh), 4);
    wash(c, 360, 615, 80, 60, deep, 5);
    wash(c, 478, 600, 50, 55, rgb(tone::washlake), 6);
    wash(c, 600, 500, 80, 60, gold, 7);
    wash(c, 440, 400, 70, 70, rgb(tone::washmeadow), 8);
    wash(c, 520, 310, 70, 110, rock, 9);
    wash(c, 590, 160, 70, 70, rgb(tone::washcastle), 10);
    wash(c, 760, 90, 150, 90, rgb(tone::washnorth), 11);
    grain(c, Grain::paper, 0.09f, 16.0f, 12);
    // Stains and a darker rim, as an old map has.
    for (int i = 0; i < 9; ++i)
        wash(c, 900.0f * hash01(i, 0, 13), 768.0f * hash01(i, 1, 13), 30.0f + 40.0f * hash01(i, 2, 13), 24.0f + 30.0f * hash01(i, 3, 13),
             rgb(tone::stain), 14 + i);

    // The sea under the paper of names, with a compass and a curious hump.
    compass(c, 120, 150, 56);
    for (int i = 0; i < 10; ++i) iconwaves(c, 60.0f + 280.0f * hash01(i, 0, 15), 60.0f + 400.0f * hash01(i, 1, 15), 12.0f);
    for (int i = 0; i < 3; ++i) {
        float x = 250.0f + 26.0f * i;
        Path hump = arc(x, 330, 11, 11, 180, 360);
        stroke(c, hump, 5.0f, st::marsh);
    }
    fill(c, circle(302, 322, 6), st::marsh);
    fill(c, circle(304, 320, 1.6f), st::paper);
    // The lake in the loop of the road, and the marsh to the south-east.
    fill(c, ellipse(478, 600, 22, 26), lineargradient({0, 574}, {0, 626}, rgb(tone::lakelight), rgb(tone::lakedeep)));
    stroke(c, ellipse(478, 600, 22, 26), 1.3f, fade(st::marshdark, 0.7f));
    for (int i = 0; i < 7; ++i) iconwaves(c, 650.0f + 220.0f * hash01(i, 2, 15), 620.0f + 110.0f * hash01(i, 3, 15), 10.0f);
    for (int i = 0; i < 8; ++i) iconreeds(c, 620.0f + 250.0f * hash01(i, 4, 15), 580.0f + 150.0f * hash01(i, 5, 15), 18.0f);

    // A river from the northern hills down into the marsh.
    Path river = smoothpolyline({{880, 190}, {840, 250}, {780, 290}, {800, 360}, {760, 420}, {790, 480}, {740, 560}, {760, 620}});
    stroke(c, river, 7.0f, fade(st::marshdark, 0.5f));
    stroke(c, river, 4.5f, rgb(tone::lakelight));
    for (Point p : {Point{700, 300}, Point{720, 330}, Point{860, 420}, Point{690, 400}}) iconfir(c, p.x, p.y, 24);
    for (Point p : {Point{850, 300}, Point{700, 250}, Point{840, 500}}) icontree(c, p.x, p.y, 20);
    iconmount(c, 690, 220, 30, rgb(tone::mountain));
    iconmount(c, 860, 240, 26, rgb(tone::mountain));
    scenery::cottage(c, 836, 560, 20, 20, {}, 1);
    scenery::cottage(c, 700, 480, 18, 18, {}, 2);

    // Landmarks of the nine regions, beside the road.
    for (Point p : {Point{230, 660}, Point{250, 690}, Point{10, 740}}) icontree(c, p.x, p.y, 22);
    for (Point p : {Point{60, 540}, Point{110, 532}, Point{180, 536}, Point{235, 540}}) iconreeds(c, p.x, p.y, 20);
    for (Point p : {Point{300, 610}, Point{318, 600}, Point{290, 640}, Point{420, 660}, Point{300, 668}, Point{330, 590}}) iconfir(c, p.x, p.y, 26);
    windmillicon(c, 668, 470, 34);
    for (Point p : {Point{640, 560}, Point{570, 570}}) icontree(c, p.x, p.y, 18);
    fill(c, ellipse(436, 398, 20, 13), lineargradient({0, 385}, {0, 411}, st::hillsun, st::hillshade));
    stroke(c, ellipse(436, 398, 20, 13), 1.2f, fade(st::ink, 0.6f));
    icontree(c, 438, 395, 18);
    for (Point p : {Point{462, 300}, Point{560, 336}, Point{566, 262}, Point{458, 240}}) iconmount(c, p.x, p.y, 34, rgb(tone::mountain));
    scenery::castle(c, 586, 178, 34, 40, rgb(tone::castle), st::berry, st::gold);
    scenery::starfield(c, 640, 20, 880, 160, 40, rgb(tone::mapstar), 16);
    scenery::tower(c, 770, 60, 16, 46, rgb(tone::tower), st::plumdark, st::gold);
    fill(c, circle(846, 46, 14), rgb(tone::moon));
    fill(c, circle(852, 41, 12), rgb(tone::washnorth));

    // A darker top and bottom edge, and a ruled border.
    Canvas edge(sheetw, sheeth);
    fill(edge, rect(0, top, sheetw, 10), rgb(pal::tan, 0.35f));
    fill(edge, rect(0, bottom - 10, sheetw, 10), rgb(pal::tan, 0.35f));
    draw(c, blurred(edge, 4.0f), 0, 0, 1.0f, Blend::multiply);
    stroke(c, rect(16, top + 14, sheetw - 32, bottom - top - 28), 1.5f, fade(st::inksoft, 0.55f));
    // The road: an inked edge and a sandy middle, over everything it passes.
    Path road = roadpath();
    std::array<Point, 28> seals = sealspots();
    Canvas trails(sheetw, sheeth);
    for (int s = 1; s <= 27; ++s) {
        Point e = nearestonroad(seals[s]);
        float d = dist(e, seals[s]);
        if (d <= sealr + 4.0f) continue;
        for (float t = 7.0f; t < d - sealr; t += 6.0f)
            fill(trails, circle(e.x + (seals[s].x - e.x) / d * t, e.y + (seals[s].y - e.y) / d * t, 1.4f), st::inksoft);
    }
    draw(c, trails, 0, 0, 1.0f, Blend::over, 0.7f);
    for (int s = 1; s <= 27; ++s) place(c, seals[s]);
    stroke(c, road, 9.0f, fade(st::inksoft, 0.7f));
    stroke(c, road, 5.5f, rgb(tone::roadsand));
    // A signpost at the start.
    stroke(c, line(20, 632, 20, 604), 2.5f, st::wooddark);
    fill(c, polygon({{12, 606}, {34, 606}, {40, 611}, {34, 616}, {12, 616}}), st::woodlight);
    stroke(c, polygon({{12, 606}, {34, 606}, {40, 611}, {34, 616}, {12, 616}}), 1.2f, st::ink);

    clip(c, fillmask(paper, sheetw, sheeth));
    return c;
}

// ---- the roll ends: a paper tube each, the sheet coming off its inner side

Canvas rollend(bool left) {
    Canvas c(endw, sheeth);
    float x0 = rollx0, x1 = static_cast<float>(endw);
    float cx = (x0 + x1) * 0.5f, r = (x1 - x0) * 0.5f;
    float y0 = 2.0f, y1 = sheeth - 2.0f;
    Path tube = roundrect(x0, y0, x1 - x0, y1 - y0, 8);
    st::softshadow(c, tube, 2.0f, 3.0f, 3.0f);
    Canvas t(endw, sheeth);
    fill(t, tube, lineargradient({x0, 0}, {x1, 0},
                                 {{0.0f, rgb(tone::tubeshade)}, {0.3f, rgb(tone::tubelight)}, {0.55f, rgb(tone::tubepaper)}, {1.0f, rgb(tone::tubedark)}}));
    grain(t, Grain::paper, 0.08f, 12.0f, left ? 21 : 22);
    // The map printed on the outside of the roll shows through faintly.
    for (int i = 0; i < 9; ++i) {
        float y = 60.0f + 80.0f * i + 20.0f * hash01(i, 0, 23);
        stroke(t, smoothpolyline({{x0 + 6, y}, {cx, y + 8.0f}, {x1 - 6, y - 4.0f}}), 1.2f, rgb(pal::tan, 0.3f));
    }
    // Spiral ends at top and bottom.
    for (float y : {y0 + 7.0f, y1 - 7.0f}) {
        fill(t, ellipse(cx, y, r - 1.0f, 5.0f), rgb(tone::spiral));
        for (int k = 0; k < 3; ++k) stroke(t, ellipse(cx + (k - 1) * 1.5f, y, r * (0.85f - 0.25f * k), 4.0f - k), 1.0f, rgb(pal::tan, 0.6f));
    }
    stroke(t, tube, 2.0f, st::wooddark);
    draw(c, t, 0, 0);
    return left ? c : mirrored(c);
}

Canvas rolled() {
    Canvas c(2 * endw, sheeth);
    draw(c, rollend(false), endw, 0);
    draw(c, rollend(true), 0, 0);
    // A ribbon holds the closed roll together.
    float y = sheeth * 0.5f;
    Path band = rect(rollx0, y - 14, 2 * endw - 2 * rollx0, 28);
    fill(c, band, lineargradient({0, y - 14}, {0, y + 14}, lighter(st::berry, 0.2f), st::berrydark));
    stroke(c, band, 2.0f, st::ink);
    Path knot = ellipse(endw, y, 12, 16);
    fill(c, knot, st::berry);
    stroke(c, knot, 2.0f, st::ink);
    return c;
}

// The closed roll at its resting place and in chapter 1's room: the rolled map's tube,
// squeezed less across than along so that it stays a target a pointer finds (a body
// about 40 x 116), with room for the lit picture's rim.
constexpr int smallw = 56, smallh = 132;
constexpr int smalltubew = 42, smalltubeh = 116;

Canvas rolledsmall(bool lit) {
    Canvas c(smallw, smallh);
    int tube0 = static_cast<int>(rollx0) - 2;
    Canvas full = rolled();
    Canvas s = resized(cropped(full, tube0, 0, full.width() - 2 * tube0, full.height()), smalltubew, smalltubeh);
    float ox = (smallw - smalltubew) * 0.5f, oy = (smallh - smalltubeh) * 0.5f;
    if (lit) {
        // Under the pointer the roll shines: a wide gold halo, brighter paper and a warm
        // light over the whole body.
        glow(c, s, ox, oy, 3.0f, rgb(tone::rollhalo), 8.0f);
        Canvas bright = s;
        for (Color& p : bright.pixels()) p = lighter(p, 0.35f);
        draw(c, bright, ox, oy);
        glow(c, s, ox, oy, 1.0f, rgb(tone::rollwarm, 0.45f), 1.0f, Blend::add);
    } else {
        draw(c, s, ox, oy);
    }
    return c;
}

// ---- marks, arrow, horde

Canvas mark(int s) {
    std::array<Point, 28> seals = sealspots();
    float lx = seals[s].x - maproll::marks[s].x, ly = seals[s].y - maproll::marks[s].y;
    int w = std::min(120, static_cast<int>(std::ceil(lx + sealr + 5.0f)));
    int h = std::min(120, static_cast<int>(std::ceil(ly + sealr + 6.0f)));
    Canvas c(w, h);
    // A wax seal with a star pressed into it.
    std::vector<Point> rim;
    for (int i = 0; i < 16; ++i) {
        float a = 6.2831853f * i / 16.0f;
        float k = 1.0f + 0.08f * (hash01(i, s, 31) - 0.5f) + (i % 2 ? 0.05f : 0.0f);
        rim.push_back({lx + std::cos(a) * sealr * k, ly + std::sin(a) * sealr * k});
    }
    Path wax = smoothpolygon(rim);
    st::softshadow(c, wax, 0.5f, 1.5f, 1.5f);
    fill(c, wax, radialgradient({lx - 4.0f, ly - 4.0f}, sealr * 1.6f, lighter(st::berry, 0.25f), st::berrydark));
    stroke(c, circle(lx, ly, sealr * 0.7f), 1.2f, fade(st::berrydark, 0.9f));
    Path pressed = star(lx, ly + 0.5f, sealr * 0.52f, sealr * 0.23f, 5);
    fill(c, pressed, st::gold);
    stroke(c, pressed, 0.8f, st::golddark);
    fill(c, ellipse(lx - 4.0f, ly - 6.0f, 3.5f, 1.8f), rgb(pal::white, 0.35f));
    stroke(c, wax, 1.2f, fade(st::ink, 0.8f));
    return c;
}

// Points down to the canvas centre, where the game puts the path point.
Canvas arrow() {
    Canvas c(40, 48);
    Path a = polygon({{20, 24}, {5, 9}, {13, 9}, {13, 1.5f}, {27, 1.5f}, {27, 9}, {35, 9}});
    st::softshadow(c, a, 0.0f, 2.0f, 1.5f);
    stroke(c, a, 3.0f, st::ink);
    fill(c, a, lineargradient({0, 1}, {0, 24}, lighter(st::berry, 0.25f), st::berrydark));
    stroke(c, line(15.5f, 4.5f, 15.5f, 10.0f), 1.5f, rgb(pal::white, 0.45f));
    return c;
}

// One murkling: a round marsh imp, facing right.
void murkling(Canvas& c, float x, float foot, float s, Color body, uint32_t seed) {
    float h = s, w = s * 0.9f;
    fill(c, ellipse(x - w * 0.2f, foot - 1.0f, w * 0.14f, w * 0.07f), st::ink);
    fill(c, ellipse(x + w * 0.22f, foot - 1.0f, w * 0.14f, w * 0.07f), st::ink);
    Path b = ellipse(x, foot - h * 0.45f, w * 0.5f, h * 0.45f);
    Path ear = polygon({{x - w * 0.32f, foot - h * 0.7f}, {x - w * 0.45f, foot - h * 1.05f}, {x - w * 0.1f, foot - h * 0.82f}});
    fill(c, ear, darker(body, 0.1f));
    stroke(c, ear, 1.2f, st::ink);
    fill(c, b, radialgradient({x - w * 0.1f, foot - h * 0.65f}, w * 0.7f, lighter(body, 0.25f), darker(body, 0.25f)));
    stroke(c, b, 1.4f, st::ink);
    // Big eyes looking the way it walks.
    float ey = foot - h * 0.55f;
    for (float ex : {x + w * 0.12f, x + w * 0.34f}) {
        fill(c, circle(ex, ey, w * 0.12f), st::paper);
        fill(c, circle(ex + w * 0.04f, ey + 0.5f, w * 0.06f), st::ink);
    }
    stroke(c, arc(x + w * 0.26f, foot - h * 0.32f, w * 0.1f, w * 0.06f, 20, 160), 1.2f, st::ink);
}

Canvas horde() {
    Canvas c(90, 50);
    struct One {
        float x, foot, s;
        uint32_t color;
    };
    static constexpr One crowd[] = {{18, 40, 26, pal::murklingolive}, {38, 44, 30, pal::duskviolet}, {58, 40, 26, pal::murklingteal}, {76, 46, 28, 0x7a6a4a}, {30, 48, 22, 0x5a7a4a}, {54, 49, 24, pal::duskviolet}};
    for (const One& o : crowd) murkling(c, o.x, o.foot, o.s, rgb(o.color), static_cast<uint32_t>(o.x));
    return c;
}

// ---- paper, title panel, leaves

Canvas namepaper() {
    Canvas c(440, 500);
    Path sheetpath;
    sheetpath.moveto(8, 10).lineto(426, 6).lineto(432, 486).quadto(300, 480, 200, 490).quadto(100, 498, 10, 488).close();
    st::softshadow(c, sheetpath, 2.0f, 4.0f, 4.0f);
    Canvas p(440, 500);
    fill(p, sheetpath, lineargradient({0, 0}, {440, 500}, rgb(tone::namepapertop), rgb(tone::namepaperfoot)));
    grain(p, Grain::paper, 0.08f, 14.0f, 41);
    stroke(p, roundrect(20, 18, 400, 456, 6), 1.2f, fade(st::wood, 0.45f));
    // A folded corner at the bottom right.
    fill(p, polygon({{432, 456}, {432, 486}, {402, 488}}), rgb(tone::papercorner));
    stroke(p, sheetpath, 1.5f, fade(st::wooddark, 0.8f));
    draw(c, p, 0, 0);
    // A pin holds it to the map.
    fill(c, circle(220, 10, 6), radialgradient({218, 8}, 7.0f, lighter(st::berry, 0.4f), st::berrydark));
    stroke(c, circle(220, 10, 6), 1.2f, st::ink);
    return c;
}

Canvas titlepanel() {
    Canvas c(540, 130);
    st::PanelLook look = st::woodlook();
    look.top = rgb(tone::titlepaneltop);
    look.bottom = rgb(tone::titlepanelfoot);
    look.inner = fade(st::gold, 0.7f);
    look.grainkind = Grain::cloth;
    look.grainstrength = 0.06f;
    look.radius = 18.0f;
    look.shadowsigma = 3.0f;
    look.shadowdrop = 3.0f;
    // The paragraph is wrapped at 520 and centred: the panel takes the whole width so that
    // its longest lines keep clear of the rim.
    st::panel(c, 1, 2, 538, 122, look);
    return c;
}

Canvas leaf(int n) {
    Canvas c(32, 24);
    Color col = rgb(tone::leaves[n - 1]);
    Path l;
    l.moveto(3, 19).cubicto(6, 6, 18, 2, 29, 4).cubicto(27, 14, 16, 22, 3, 19).close();
    fill(c, l, lineargradient({4, 20}, {28, 4}, darker(col, 0.2f), lighter(col, 0.2f)));
    stroke(c, l, 1.2f, darker(col, 0.5f));
    stroke(c, smoothpolyline({{2, 21}, {12, 13}, {27, 5}}), 1.0f, darker(col, 0.45f));
    return c;
}

}  // namespace

std::vector<Job> storysharedjobs() {
    std::vector<Job> jobs = {
        png("story/mapmiddle.png", sheet),
        {"story/maproll", [](const Context& ctx) {
             ctx.png("story/mapleft.png", rollend(true));
             ctx.png("story/mapright.png", rollend(false));
             ctx.png("story/maproll.png", rolled());
             ctx.png("story/maprollsmall.png", rolledsmall(false));
             ctx.png("story/maprollsmall2.png", rolledsmall(true));
         }},
        {"story/mark", [](const Context& ctx) {
             for (int s = 1; s <= 27; ++s) ctx.png("story/mark" + std::to_string(s) + ".png", mark(s));
         }},
        png("story/arrow.png", arrow),
        png("story/murklings.png", horde),
        png("story/paper.png", namepaper),
        png("story/storytextfield.png", titlepanel),
    };
    for (int n = 1; n <= 3; ++n) jobs.push_back(png("story/intro/leaf" + std::to_string(n) + ".png", [n] { return leaf(n); }));
    return jobs;
}

}  // namespace makedata
