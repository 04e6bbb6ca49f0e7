// story/5: the cellars under the hill. A vaulted cellar with a skeleton slumped against a
// barrel, a crate on the floor in front of the steps and a crate up on the stone ledge in
// front of the archway that leads on.
#include <algorithm>
#include <cmath>

#include "makedata/chapters5to10.h"
#include "screens/scenes/chapter5.h"

namespace makedata::chapterkit {

namespace {

using scenery::png;
namespace st = style;
namespace sc = scenes::chapter5;

// The cellars' own colours, by what they paint.
namespace tone {
// The cellar's stone and floor.
constexpr uint32_t stone = 0x8a7468;
constexpr uint32_t floorstone = 0x7a6656;
// A torch: its wide halo and the flame.
constexpr uint32_t torchhalo = 0xffb060;
constexpr uint32_t flametop = 0xfff2b0;
constexpr uint32_t flamefoot = 0xf07a2a;
// The cobwebs' silk.
constexpr uint32_t silk = 0xf0e8e0;
// The back wall's gloom, the vault's dark ceiling, the archway that leads on and the side wall.
constexpr uint32_t wallgloom = 0x24161c;
constexpr uint32_t ceilingtop = 0x1e1418;
constexpr uint32_t vaultdark = 0x3a2a2e;
constexpr uint32_t archtop = 0x1a1216;
constexpr uint32_t archfoot = 0x2e2024;
constexpr uint32_t sidewallfoot = 0x241a1e;
// The skeleton: its bones, their shade, the skull and its hollows.
constexpr uint32_t bone = 0xf1e6cc;
constexpr uint32_t boneshade = 0xeadcbc;
constexpr uint32_t skulllight = 0xfaf2dc;
constexpr uint32_t skullshade = 0xd8c8a4;
constexpr uint32_t skullhollow = 0x3b2a2a;
// The crates.
constexpr uint32_t lowercrate = 0xb07a48;
constexpr uint32_t uppercrate = 0x9a6a44;
}  // namespace tone

// The ledge the upper crate slides along: its top line, matching the crate's slide
// (80 px right and 4.8 px down per push) and the crate's foot at its resting place.
constexpr float ledgex0 = 1790.0f, ledgex1 = 2204.0f;
float ledgetop(float x) { return 384.0f + sc::ledgeslope * (x - sc::box1x); }
constexpr float backfloor = 478.0f;  // where the back wall meets the floor
constexpr float sidewall = 2204.0f;  // the lower crate stops against it (its right edge at 2200)

const Color stone = rgb(tone::stone), floorc = rgb(tone::floorstone);

void torch(Canvas& c, float x, float y) {
    scenery::halo(c, x, y - 20.0f, 170.0f, rgb(tone::torchhalo, 0.34f));
    scenery::halo(c, x, y - 20.0f, 60.0f, rgb(pal::lampwarm, 0.5f));
    fill(c, polygon({{x - 10, y - 8}, {x + 10, y - 8}, {x + 5, y + 40}, {x - 5, y + 40}}), st::wooddark);
    stroke(c, polygon({{x - 10, y - 8}, {x + 10, y - 8}, {x + 5, y + 40}, {x - 5, y + 40}}), 1.5f, st::ink);
    Path flame;
    flame.moveto(x, y - 52).quadto(x + 16, y - 24, x + 9, y - 8).lineto(x - 9, y - 8).quadto(x - 16, y - 26, x, y - 52).close();
    fill(c, flame, lineargradient({0, y - 52}, {0, y - 8}, rgb(tone::flametop), rgb(tone::flamefoot)));
    fill(c, rect(x - 16, y + 10, 32, 6), st::stonegrey);
}

void cobweb(Canvas& c, float x, float y, float r, bool left) {
    float s = left ? 1.0f : -1.0f;
    Color silk = rgb(tone::silk, 0.45f);
    for (int i = 0; i <= 5; ++i) {
        float a = (90.0f * i / 5.0f) * 3.14159265f / 180.0f;
        stroke(c, line(x, y, x + s * std::cos(a) * r, y + std::sin(a) * r), 1.0f, silk);
    }
    for (int k = 1; k <= 4; ++k) {
        std::vector<Point> pts;
        float rr = r * k / 4.5f;
        for (int i = 0; i <= 5; ++i) {
            float a = (90.0f * i / 5.0f) * 3.14159265f / 180.0f;
            float sag = (i % 2 ? 0.86f : 1.0f);
            pts.push_back({x + s * std::cos(a) * rr * sag, y + std::sin(a) * rr * sag});
        }
        stroke(c, polyline(pts), 1.0f, silk);
    }
}

void barrel(Canvas& c, float x, float ground, float w, float h) {
    Path body;
    body.moveto(x - w * 0.42f, ground).quadto(x - w * 0.56f, ground - h * 0.5f, x - w * 0.42f, ground - h)
        .lineto(x + w * 0.42f, ground - h).quadto(x + w * 0.56f, ground - h * 0.5f, x + w * 0.42f, ground).close();
    dropshadow(c, body, 10.0f, 4.0f, 6.0f);
    fill(c, body, lineargradient({x - w * 0.5f, 0}, {x + w * 0.5f, 0}, {{0.0f, darker(st::wood, 0.2f)}, {0.35f, lighter(st::wood, 0.15f)}, {1.0f, darker(st::wood, 0.45f)}}));
    for (int i = -2; i <= 2; ++i) stroke(c, line(x + i * w * 0.17f, ground - h + 3, x + i * w * 0.19f, ground - 3), 1.2f, fade(st::wooddark, 0.7f));
    for (float t : {0.15f, 0.5f, 0.85f}) {
        float yy = ground - h * t;
        float half = w * (0.42f + 0.12f * std::sin(t * 3.14159265f));
        stroke(c, line(x - half, yy, x + half, yy), 5.0f, st::stonegrey);
    }
    fill(c, ellipse(x, ground - h, w * 0.42f, w * 0.1f), darker(st::wood, 0.3f));
    stroke(c, body, 2.0f, st::ink);
}

Canvas scene() {
    Canvas c(scenew, sceneh);
    // Back wall, dark toward the vault.
    stonewall(c, 0, 0, scenew, backfloor + 4, 30.0f, stone, 51);
    fill(c, rect(0, 0, scenew, backfloor), lineargradient({0, 0}, {0, backfloor}, rgb(tone::wallgloom, 0.75f), rgb(tone::wallgloom, 0.05f)));
    // The vault: arches between pillars, the dark ceiling above each.
    for (int i = 0; i < 6; ++i) {
        float px = 60.0f + 520.0f * i;
        float nx = px + 520.0f;
        Path ceiling;
        ceiling.moveto(px, -2).lineto(px, 150).quadto((px + nx) * 0.5f, -60, nx, 150).lineto(nx, -2).close();
        fill(c, ceiling, lineargradient({0, 0}, {0, 150}, rgb(tone::ceilingtop), rgb(tone::vaultdark)));
        stroke(c, smoothpolyline({{px, 150}, {(px + nx) * 0.5f, 46}, {nx, 150}}), 14.0f, darker(stone, 0.1f));
        stroke(c, smoothpolyline({{px, 150}, {(px + nx) * 0.5f, 46}, {nx, 150}}), 2.0f, fade(st::ink, 0.6f));
        Path pillar = rect(px - 34, 120, 68, backfloor - 116);
        fill(c, pillar, lineargradient({px - 34, 0}, {px + 34, 0}, lighter(stone, 0.12f), darker(stone, 0.35f)));
        stroke(c, pillar, 2.0f, fade(st::ink, 0.7f));
        fill(c, rect(px - 42, 112, 84, 16), lighter(stone, 0.05f));
        cobweb(c, px + 34, 140, 60, true);
        cobweb(c, px - 34, 140, 44, false);
    }
    // The stairs down from the world above, at the far left.
    Canvas light(700, 520);
    fill(light, polygon({{0, 0}, {260, 0}, {640, 520}, {120, 520}}), rgb(pal::moonlight, 0.18f));
    draw(c, blurred(light, 14.0f), 0, 0, 1.0f, Blend::add);
    for (int k = 0; k < 8; ++k) {
        float x = 40.0f + 42.0f * k, y = 200.0f + 36.0f * k;
        Path step = rect(x, y, 190, 36);
        fill(c, step, lineargradient({0, y}, {0, y + 36}, lighter(stone, 0.15f), darker(stone, 0.2f)));
        stroke(c, step, 1.5f, fade(st::ink, 0.6f));
    }
    // Floor: flagstones, darker toward the front.
    fill(c, rect(0, backfloor, scenew, sceneh - backfloor), lineargradient({0, backfloor}, {0, sceneh}, lighter(floorc, 0.05f), darker(floorc, 0.45f)));
    float rowy = backfloor;
    for (int row = 0; row < 8; ++row) {
        float h = 22.0f + 9.0f * row;
        stroke(c, line(0, rowy, scenew, rowy), 2.0f, fade(darker(floorc, 0.5f), 0.7f));
        float w = 110.0f + 25.0f * row;
        for (float x = (row % 2) * w * 0.5f; x < scenew; x += w)
            stroke(c, line(x, rowy, x - (x - 1366.0f) * 0.04f, rowy + h), 1.8f, fade(darker(floorc, 0.5f), 0.6f));
        rowy += h;
    }
    // The archway that leads on, behind the upper crate.
    Path arch;
    constexpr float archx0 = sc::box1x - 68, archx1 = sc::box1x + 68;
    arch.moveto(archx0, ledgetop(archx0)).lineto(archx0, 250).quadto(sc::box1x, 160, archx1, 250).lineto(archx1, ledgetop(archx1)).close();
    fill(c, arch, lineargradient({0, 180}, {0, 390}, rgb(tone::archtop), rgb(tone::archfoot)));
    stroke(c, arch, 8.0f, lighter(stone, 0.1f));
    stroke(c, arch, 2.0f, st::ink);
    // The stone ledge along the back wall, and the steps up to it.
    Path ledge = polygon({{ledgex0, ledgetop(ledgex0)}, {ledgex1, ledgetop(ledgex1)}, {ledgex1, backfloor + 2}, {ledgex0, backfloor + 2}});
    fill(c, ledge, lineargradient({0, 380}, {0, backfloor}, lighter(stone, 0.1f), darker(stone, 0.3f)));
    fill(c, polygon({{ledgex0, ledgetop(ledgex0)}, {ledgex0 + 10, ledgetop(ledgex0) - 10}, {ledgex1, ledgetop(ledgex1) - 10}, {ledgex1, ledgetop(ledgex1)}}),
         lighter(stone, 0.25f));
    stroke(c, ledge, 2.0f, st::ink);
    for (int k = 0; k < 4; ++k) {
        float top = ledgetop(ledgex0) + (backfloor - ledgetop(ledgex0)) * k / 4.0f;
        float x = ledgex0 - 40.0f * (k + 1);
        Path step = rect(x, top, 40.0f * (k + 1) + 2.0f, (backfloor - ledgetop(ledgex0)) / 4.0f);
        fill(c, step, lineargradient({0, top}, {0, top + 24}, lighter(stone, 0.2f), darker(stone, 0.15f)));
        stroke(c, step, 1.5f, st::ink);
    }
    // The side wall the lower crate ends against, lit along its edge.
    Path side = rect(sidewall, 0, 2430 - sidewall, sceneh);
    dropshadow(c, side, -10.0f, 0.0f, 10.0f);
    stonewall(c, sidewall, 0, 2430, sceneh, 34.0f, darker(stone, 0.1f), 52);
    fill(c, rect(sidewall, 0, 226, sceneh), lineargradient({sidewall, 0}, {2430, 0}, rgb(tone::wallgloom, 0.0f), rgb(tone::wallgloom, 0.55f)));
    stroke(c, line(sidewall + 1, 0, sidewall + 1, sceneh), 3.0f, lighter(stone, 0.3f));
    fill(c, rect(2430, 0, scenew - 2430, sceneh), lineargradient({2430, 0}, {scenew, 0}, rgb(tone::vaultdark), rgb(tone::sidewallfoot)));
    // Things stored in the cellar, and torches.
    for (float x : {520.0f, 610.0f, 700.0f}) barrel(c, x, 560.0f, 90.0f, 120.0f);
    barrel(c, 565.0f, 440.0f, 80.0f, 105.0f);
    barrel(c, 655.0f, 440.0f, 80.0f, 105.0f);
    crate(c, 880, 470, 120, 100, 20, st::wood, 53);
    crate(c, 1010, 500, 90, 70, 16, darker(st::wood, 0.1f), 54);
    crate(c, 2480, 440, 130, 110, 22, st::wood, 55);
    barrel(c, 1705.0f, 690.0f, 110.0f, 150.0f);  // the skeleton leans on it
    for (float x : {800.0f, 1340.0f, 1610.0f}) torch(c, x, 300.0f);
    // Sacks and rubble on the floor in front.
    for (int i = 0; i < 9; ++i) {
        float x = 150.0f + 300.0f * i + 80.0f * hash01(i, 0, 56);
        if (x > 1350 && x < 1800) continue;  // the skeleton sits there
        scenery::rock(c, x, 740.0f + 20.0f * hash01(i, 1, 56), 40.0f + 40.0f * hash01(i, 2, 56), rgb(tone::stone), 57 + i);
    }
    return c;
}

// ---- the skeleton: body 300 x 220, the skull sits above its neck, 8 px over the top edge

void bone(Canvas& c, Point a, Point b, float w) {
    Color b1 = rgb(tone::bone), ink = st::ink;
    stroke(c, line(a.x, a.y, b.x, b.y), w + 3.0f, ink);
    fill(c, circle(a.x, a.y, w * 0.75f + 1.5f), ink);
    fill(c, circle(b.x, b.y, w * 0.75f + 1.5f), ink);
    stroke(c, line(a.x, a.y, b.x, b.y), w, b1);
    fill(c, circle(a.x, a.y, w * 0.75f), b1);
    fill(c, circle(b.x, b.y, w * 0.75f), b1);
}

Canvas skeleton() {
    Canvas c(300, 220);
    Canvas b(300, 220);
    // The far arm hangs down behind the body to the floor.
    bone(b, {238, 52}, {262, 128}, 7);
    bone(b, {262, 128}, {270, 192}, 6);
    for (float dx : {-6.0f, 0.0f, 6.0f}) bone(b, {270, 194}, {270 + dx, 206}, 2.5f);
    // Legs stretched out to the left, one knee up.
    bone(b, {168, 178}, {96, 124}, 9);
    bone(b, {96, 124}, {44, 196}, 8);
    bone(b, {44, 196}, {14, 204}, 6);
    bone(b, {172, 186}, {92, 190}, 9);
    bone(b, {92, 190}, {26, 208}, 8);
    bone(b, {26, 208}, {4, 212}, 5);
    // Pelvis.
    Path pelvis = ellipse(172, 176, 26, 18);
    stroke(b, pelvis, 3.0f, st::ink);
    fill(b, pelvis, rgb(tone::boneshade));
    fill(b, ellipse(166, 176, 8, 7), st::stonegrey);
    fill(b, ellipse(182, 178, 7, 6), st::stonegrey);
    // Spine up to the neck, and the ribs around it.
    std::vector<Point> spine = {{176, 160}, {192, 120}, {210, 82}, {226, 46}, {234, 22}};
    for (size_t i = 0; i < spine.size(); ++i) {
        float t = static_cast<float>(i) / (spine.size() - 1);
        fill(b, circle(spine[i].x, spine[i].y, 6.0f - 2.0f * t + 1.5f), st::ink);
        fill(b, circle(spine[i].x, spine[i].y, 6.0f - 2.0f * t), rgb(tone::boneshade));
    }
    for (int k = 0; k < 5; ++k) {
        float t = k / 4.0f;
        Point p{222.0f - 26.0f * t, 54.0f + 58.0f * t};
        float r = 24.0f - 8.0f * t;
        Path rib = arc(p.x, p.y + 8.0f, r, r * 0.5f, 190.0f, 350.0f);
        rib.transform(rotation(23.0f, p));
        stroke(b, rib, 7.0f, st::ink);
        stroke(b, rib, 4.0f, rgb(tone::bone));
    }
    // The near arm, its hand on the knee.
    bone(b, {216, 50}, {176, 108}, 7);
    bone(b, {176, 108}, {110, 120}, 6);
    for (float dy : {-5.0f, 0.0f, 5.0f}) bone(b, {110, 120}, {98, 118 + dy}, 2.5f);
    fill(b, circle(220, 48, 8), rgb(tone::boneshade));
    stroke(b, circle(220, 48, 8), 2.0f, st::ink);
    shadow(c, b, 4, 4, 3.0f, rgb(pal::shade, 0.35f));
    draw(c, b, 0, 0);
    return c;
}

Canvas skull() {
    Canvas c(60, 60);
    Path head;
    head.moveto(12, 40).cubicto(2, 28, 8, 6, 30, 5).cubicto(50, 5, 58, 22, 52, 38).lineto(48, 46).lineto(42, 50)
        .lineto(22, 51).lineto(16, 46).close();
    dropshadow(c, head, 1.5f, 2.0f, 1.5f);
    fill(c, head, radialgradient({24, 18}, 36.0f, rgb(tone::skulllight), rgb(tone::skullshade)));
    fill(c, ellipse(21, 28, 7, 8), rgb(tone::skullhollow));
    fill(c, ellipse(38, 28, 7, 8), rgb(tone::skullhollow));
    fill(c, polygon({{29, 34}, {33, 41}, {26, 41}}), rgb(tone::skullhollow));
    for (int i = 0; i < 5; ++i) stroke(c, line(21.0f + 4.5f * i, 45, 21.0f + 4.5f * i, 51), 1.2f, fade(st::ink, 0.8f));
    stroke(c, line(19, 47, 43, 47), 1.2f, fade(st::ink, 0.6f));
    stroke(c, head, 2.0f, st::ink);
    stroke(c, smoothpolyline({{38, 10}, {34, 15}, {37, 19}}), 1.0f, fade(st::ink, 0.5f));
    return c;
}

// ---- the crates: each fills its picture, which is its hit shape

Canvas lowercrate() {
    Canvas c(200, 150);
    crate(c, 3, 33, 164, 114, 30, rgb(tone::lowercrate), 61);
    return c;
}

Canvas uppercrate() {
    Canvas c(160, 120);
    crate(c, 3, 27, 130, 90, 24, rgb(tone::uppercrate), 62);
    return c;
}

// The lower crate's shadow on the floor, cast to the right by the torches behind it; the
// crate's foot lies along row 52 up to x 79.
Canvas crateshadow() {
    Canvas c(220, 60);
    Canvas s(220, 60);
    fill(s, polygon({{4, 55}, {80, 55}, {212, 26}, {160, 10}, {30, 10}}), lineargradient({40, 0}, {215, 0}, rgb(pal::shade, 0.6f), rgb(pal::shade, 0.1f)));
    draw(c, blurred(s, 3.5f), 0, 0);
    return c;
}

}  // namespace

std::vector<Job> chapter5jobs() {
    return {
        scenejob(5, scene),
        withglow("story/5/skel2.png", "story/5/skel2-glow.png", skeleton, 6),
        withglow("story/5/skel1.png", "story/5/skel1-glow.png", skull, 5),
        withglow("story/5/box2.png", "story/5/box2-glow.png", lowercrate, 6),
        png("story/5/box2-shadow.png", crateshadow),
        withglow("story/5/box1.png", "story/5/box1-glow.png", uppercrate, 6),
    };
}

}  // namespace makedata::chapterkit
