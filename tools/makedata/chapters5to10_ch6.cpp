// story/6: the old mill by the stream. The stream and its water wheel on the left, then the
// mill: a window high up behind a timber scaffold, the ladder hung up behind the scaffold,
// and a sliding steel door whose panel hides the lever and its two lamps.
#include <algorithm>
#include <cmath>

#include "makedata/chapters5to10.h"
#include "screens/scenes/chapter6.h"

namespace makedata::chapterkit {

namespace {

using scenery::png;
namespace st = style;

// The mill's own colours, by what they paint.
namespace tone {
// The mill's plaster and the steel of its sliding door.
constexpr uint32_t plaster = 0xd8c3a0;
constexpr uint32_t steel = 0x7d8690;
constexpr uint32_t steeldark = 0x4e5660;
// The window: its dark pane, the teeth of glass left in the frame, the glass's shade and shards.
constexpr uint32_t panetop = 0x2a2230;
constexpr uint32_t panefoot = 0x3e3040;
constexpr uint32_t shardtooth = 0xbcd6e0;
constexpr uint32_t glassdark = 0x4f6f8a;
constexpr uint32_t shardlight = 0x8ab4c8;
// The control plate behind the door: its opening, ribs and the two dark lamps, and the lamps lit.
constexpr uint32_t openingtop = 0x2e2a30;
constexpr uint32_t openingfoot = 0x4a4048;
constexpr uint32_t rib = 0x241e24;
constexpr uint32_t redlampoff = 0x5a2a2a;
constexpr uint32_t greenlampoff = 0x2a4a2a;
constexpr uint32_t redlampon = 0xff6a50;
constexpr uint32_t greenlampon = 0x8aff6a;
// The sky and clouds over the stream.
constexpr uint32_t skytop = 0x8fc2de;
constexpr uint32_t skyfoot = 0xe6eedc;
constexpr uint32_t cloudshade = 0xc9dce6;
// The stream, its ripples and the tree by it.
constexpr uint32_t stream = 0x8fc7d0;
constexpr uint32_t streamripple = 0xeaf6f2;
constexpr uint32_t streamtree = 0x6a9a48;
// The mill's stone foot and its roof.
constexpr uint32_t millstone = 0x9a8a7a;
constexpr uint32_t rooftop = 0x8a3a32;
constexpr uint32_t rooffoot = 0x6a2a2a;
// The ground in front of the mill: the trodden path, weeds, rocks and the darker fallen stones.
constexpr uint32_t groundtop = 0xa08a64;
constexpr uint32_t groundfoot = 0x6f5a40;
constexpr uint32_t weed = 0x6f8a3e;
constexpr uint32_t rock = 0x8a8074;
constexpr uint32_t stonecool = 0x8a8290;
}  // namespace tone

constexpr float groundy = 712.0f;
constexpr float millx = 1560.0f;                  // the mill's left wall
constexpr float windowx = scenes::chapter6::windowx, windowy = scenes::chapter6::windowy;
constexpr float framex = scenes::chapter6::framex, framey = scenes::chapter6::framey;  // the door frame's top-left corner
// The opening measures 310 x 266, the same as the canvas in doorpanel(), and doorframe() cuts its
// hole from these numbers less the frame's corner. The panel's size is written out there, so it
// has to be changed along with the opening.
constexpr float openx0 = 2135.0f, openy0 = 452.0f, openx1 = 2445.0f, openy1 = 718.0f;

const Color plaster = rgb(tone::plaster), steel = rgb(tone::steel), steeldark = rgb(tone::steeldark);

// ---- the window, the same in the wall and in its pictures: 200 x 150 around (cx, cy)

enum class Glass { whole, cracked, broken };

void window(Canvas& c, float cx, float cy, Glass g) {
    float x = cx - 100.0f, y = cy - 75.0f;
    Path frame = roundrect(x + 2, y + 2, 196, 146, 8);
    fill(c, frame, lineargradient({x, y}, {x, y + 150}, st::woodlight, st::wooddark));
    stroke(c, frame, 2.0f, st::ink);
    Path pane = rect(x + 16, y + 16, 168, 118);
    if (g == Glass::broken) {
        fill(c, pane, lineargradient({0, y}, {0, y + 150}, rgb(tone::panetop), rgb(tone::panefoot)));
        // Teeth of glass left in the frame.
        Color shard = rgb(tone::shardtooth, 0.9f);
        fill(c, polygon({{x + 16, y + 16}, {x + 70, y + 16}, {x + 30, y + 50}, {x + 16, y + 70}}), shard);
        fill(c, polygon({{x + 184, y + 16}, {x + 150, y + 16}, {x + 172, y + 40}, {x + 184, y + 90}}), shard);
        fill(c, polygon({{x + 16, y + 134}, {x + 16, y + 110}, {x + 44, y + 126}, {x + 90, y + 134}}), shard);
        fill(c, polygon({{x + 184, y + 134}, {x + 120, y + 134}, {x + 166, y + 118}}), shard);
    } else {
        fill(c, pane, lineargradient({x, y}, {x + 200, y + 150}, st::glasslight, rgb(tone::glassdark)));
        fill(c, polygon({{x + 30, y + 16}, {x + 70, y + 16}, {x + 30, y + 70}, {x + 16, y + 70}, {x + 16, y + 40}}), rgb(pal::white, 0.3f));
        if (g == Glass::cracked) {
            Point h{x + 118, y + 62};
            for (int i = 0; i < 9; ++i) {
                float a = 40.0f * i + 13.0f * hash01(i, 0, 61);
                float r = 40.0f + 45.0f * hash01(i, 1, 61);
                float rad = a * 3.14159265f / 180.0f;
                Point m{h.x + std::cos(rad) * r * 0.5f + 6.0f * (hash01(i, 2, 61) - 0.5f), h.y + std::sin(rad) * r * 0.5f};
                Point e{h.x + std::cos(rad) * r, h.y + std::sin(rad) * r};
                stroke(c, polyline({h, m, e}), 1.6f, rgb(pal::white, 0.85f));
            }
            stroke(c, circle(h.x, h.y, 12), 1.4f, rgb(pal::white, 0.8f));
            stroke(c, circle(h.x, h.y, 28), 1.2f, rgb(pal::white, 0.55f));
        }
        stroke(c, line(x + 100, y + 16, x + 100, y + 134), 6.0f, st::wood);
        stroke(c, line(x + 16, y + 75, x + 184, y + 75), 6.0f, st::wood);
    }
    stroke(c, pane, 2.0f, st::ink);
    fill(c, rect(x - 4, y + 140, 208, 10), st::woodlight);
    stroke(c, rect(x - 4, y + 140, 208, 10), 1.5f, st::ink);
}

// ---- the lever and its two lamps behind the door, on a plate painted in the wall

void controlplate(Canvas& c) {
    fill(c, rect(openx0, openy0, openx1 - openx0, openy1 - openy0), lineargradient({0, openy0}, {0, openy1}, rgb(tone::openingtop), rgb(tone::openingfoot)));
    for (float x = openx0 + 30.0f; x < openx1; x += 60.0f) stroke(c, line(x, openy0, x, openy1), 2.0f, rgb(tone::rib));
    Path plate = roundrect(2160, 548, 70, 110, 6);
    fill(c, plate, lineargradient({2160, 0}, {2230, 0}, lighter(steel, 0.1f), steeldark));
    stroke(c, plate, 2.0f, st::ink);
    for (Point p : {Point{2166, 554}, Point{2224, 554}, Point{2166, 652}, Point{2224, 652}}) fill(c, circle(p.x, p.y, 2.5f), st::ink);
    // The lever's slot and the two dark lamps.
    fill(c, roundrect(2189, 560, 12, 64, 6), st::hollowdark);
    fill(c, circle(scenes::chapter6::leverx, scenes::chapter6::levery, 7), st::iron);
    fill(c, circle(2192, 612, 6), rgb(tone::redlampoff));
    fill(c, circle(2192, 630, 6), rgb(tone::greenlampoff));
}

Canvas scene() {
    Canvas c(scenew, sceneh);
    scenery::sky(c, {{0.0f, rgb(tone::skytop)}, {380.0f, rgb(tone::skyfoot)}, {768.0f, rgb(tone::skyfoot)}});
    scenery::cloud(c, 300, 110, 320, 90, rgb(pal::white, 0.95f), rgb(tone::cloudshade), 62);
    scenery::cloud(c, 900, 70, 260, 70, rgb(pal::white, 0.9f), rgb(tone::cloudshade), 63);
    scenery::Line far = scenery::hillline(400, 60, 300, 64);
    scenery::land(c, far, sceneh, st::hillpale, 0.1f, 0, millx + 40);
    for (int i = 0; i < 14; ++i) {
        float x = 40.0f + 110.0f * i + 40.0f * hash01(i, 0, 65);
        scenery::tree(c, x, far(x) + 10, 70 + 40 * hash01(i, 1, 65), st::treefar, 66 + i);
    }
    scenery::Line bank = scenery::hillline(520, 30, 260, 67);
    scenery::land(c, bank, sceneh, st::bankgreen, 0.15f, 0, millx + 40);
    // The stream, running to the wheel.
    Path water;
    water.moveto(-10, 600).cubicto(400, 560, 900, 640, 1560, 600).lineto(1560, 690).cubicto(900, 720, 400, 660, -10, 700).close();
    fill(c, water, lineargradient({0, 560}, {0, 720}, rgb(tone::stream), st::marsh));
    scenery::ripples(c, 0, 1500, 610, 690, 60, rgb(tone::streamripple, 0.5f), 68);
    scenery::reeds(c, 0, 500, 612, 90, 30, st::foliage, st::wood, 8, 69);
    scenery::tree(c, 180, 560, 300, st::foliagedark, 70);
    scenery::tree(c, 760, 540, 240, rgb(tone::streamtree), 71);
    // The mill: a stone foot and plastered walls, the roof running off the top.
    Path wall = rect(millx, 0, scenew - millx, groundy);
    dropshadow(c, wall, -12.0f, 0.0f, 12.0f);
    fill(c, wall, lineargradient({millx, 0}, {scenew, 0}, lighter(plaster, 0.05f), darker(plaster, 0.2f)));
    for (int i = 0; i < 40; ++i) {
        float x = millx + 40.0f + 1100.0f * hash01(i, 0, 73), y = 30.0f + 330.0f * hash01(i, 1, 73);
        fill(c, ellipse(x, y, 14.0f + 10.0f * hash01(i, 2, 73), 6.0f), fade(darker(plaster, 0.25f), 0.35f));
    }
    stonewall(c, millx, 380, scenew, groundy, 28.0f, rgb(tone::millstone), 74);
    fill(c, polygon({{millx - 40, 0}, {millx + 200, 0}, {millx - 40, 90}}), lineargradient({0, 0}, {0, 90}, rgb(tone::rooftop), rgb(tone::rooffoot)));
    stroke(c, line(millx - 40, 90, millx + 200, 0), 4.0f, st::ink);
    stroke(c, line(millx, 0, millx, groundy), 3.0f, fade(st::ink, 0.7f));
    window(c, windowx, windowy, Glass::whole);
    // A small high window further right, and the hoist beam.
    window(c, 2560, 150, Glass::whole);
    fill(c, rect(2300, 30, 200, 22), st::wooddark);
    stroke(c, rect(2300, 30, 200, 22), 2.0f, st::ink);
    stroke(c, line(2490, 52, 2490, 160), 2.0f, st::stonegrey);
    fill(c, circle(2490, 166, 8), st::stonegrey);
    controlplate(c);
    // The water wheel against the mill's wall.
    Point hub{1420, 515};
    Canvas wheel(400, 400);
    Point at{hub.x - 200.0f, hub.y - 200.0f};
    hub = {200.0f, 200.0f};
    for (int i = 0; i < 12; ++i) {
        float a = 30.0f * i;
        Path paddle = rect(hub.x + 120, hub.y - 10, 60, 20);
        paddle.transform(rotation(a, hub));
        fill(wheel, paddle, st::wood);
        stroke(wheel, paddle, 1.5f, st::ink);
        Path spoke = rect(hub.x, hub.y - 4, 130, 8);
        spoke.transform(rotation(a + 15.0f, hub));
        fill(wheel, spoke, st::wooddark);
    }
    stroke(wheel, circle(hub.x, hub.y, 124), 14.0f, st::wooddark);
    stroke(wheel, circle(hub.x, hub.y, 124), 2.0f, st::ink);
    fill(wheel, circle(hub.x, hub.y, 20), st::stonegrey);
    draw(c, wheel, at.x, at.y);
    // The wheel's foot stands in the stream.
    fill(c, water, lineargradient({0, 560}, {0, 720}, rgb(tone::stream, 0.65f), fade(st::marsh, 0.65f)));
    scenery::ripples(c, 1240, 1560, 620, 690, 24, rgb(pal::white, 0.6f), 75);
    // The ground in front of the mill: a trodden path and weeds.
    fill(c, rect(millx - 20, groundy, scenew - millx + 20, sceneh - groundy), lineargradient({0, groundy}, {0, sceneh}, rgb(tone::groundtop), rgb(tone::groundfoot)));
    scenery::tufts(c, millx, scenew, [](float) { return groundy + 4.0f; }, 60, rgb(tone::weed), 26.0f, 76);
    for (int i = 0; i < 12; ++i) {
        float x = millx + 40.0f + 1100.0f * hash01(i, 0, 77);
        if (x > 1760 && x < 1910) continue;  // the two stones lie there
        scenery::rock(c, x, groundy + 40.0f + 14.0f * hash01(i, 1, 77), 20.0f + 14.0f * hash01(i, 2, 77), rgb(tone::rock), 78 + i);
    }
    return c;
}

// ---- the door: a steel frame with the opening at its left, and the sliding panel

Canvas doorframe() {
    Canvas c(scenes::chapter6::framew, scenes::chapter6::frameh);
    Path solid = rect(0, 0, scenes::chapter6::framew, scenes::chapter6::frameh);
    Path hole = rect(openx0 - framex, openy0 - framey, openx1 - openx0, openy1 - openy0);
    Path shape = solid;
    shape.add(hole).setevenodd();
    fill(c, shape, lineargradient({0, 0}, {0, 320}, lighter(steel, 0.1f), steeldark));
    // The pocket the panel slides into, its plates and rivets.
    for (float x = 330.0f; x < 600.0f; x += 90.0f) {
        stroke(c, line(x, 42, x, 308), 2.0f, fade(st::ink, 0.6f));
        for (float y = 54.0f; y < 300.0f; y += 30.0f) fill(c, circle(x + 8, y, 2.5f), darker(steel, 0.4f));
    }
    stroke(c, line(0, 42, 600, 42), 2.0f, fade(st::ink, 0.7f));
    fill(c, rect(330, 120, 240, 60), fade(st::petalgold, 0.9f));
    for (int i = 0; i < 8; ++i)
        fill(c, polygon({{340.0f + 30 * i, 180}, {358.0f + 30 * i, 120}, {370.0f + 30 * i, 120}, {352.0f + 30 * i, 180}}), rgb(pal::ink, 0.85f));
    stroke(c, rect(330, 120, 240, 60), 2.0f, st::ink);
    fill(c, rect(0, 308, 600, 12), darker(steel, 0.3f));
    stroke(c, shape, 2.5f, st::ink);
    return c;
}

Canvas doorpanel() {
    Canvas c(310, 266);
    Path p = rect(1, 1, 308, 264);
    fill(c, p, lineargradient({0, 0}, {310, 266}, lighter(steel, 0.25f), darker(steel, 0.2f)));
    for (float y : {60.0f, 130.0f, 200.0f}) {
        stroke(c, line(4, y, 306, y), 3.0f, darker(steel, 0.35f));
        // A light line just under the dark one makes the seam look like a pressed groove.
        stroke(c, line(4, y + 2.5f, 306, y + 2.5f), 1.0f, lighter(steel, 0.3f));
    }
    for (float x : {12.0f, 298.0f})
        for (float y = 14.0f; y < 260.0f; y += 26.0f) fill(c, circle(x, y, 2.5f), darker(steel, 0.45f));
    Path grip = roundrect(24, 110, 18, 60, 8);
    fill(c, grip, darker(steel, 0.4f));
    stroke(c, grip, 2.0f, st::ink);
    stroke(c, p, 2.5f, st::ink);
    return c;
}

// Its pivot is its handle: the red grip points up, a short weight hangs below.
Canvas lever() {
    Canvas c(20, 70);
    steellever(c, roundrect(0.5f, 8, 5, 56, 2.5f), 0, roundrect(0.5f, 1, 15, 14, 6));
    fill(c, circle(scenes::chapter6::leverpivotx, scenes::chapter6::leverpivoty, 3.0f), st::iron);
    fill(c, roundrect(0.5f, 56, 10, 13, 3), st::ironlight);
    stroke(c, roundrect(0.5f, 56, 10, 13, 3), 1.2f, st::ink);
    return c;
}

// The lamps beside the lever: one light each, in the part the open door leaves bare.
Canvas lamp(float x, float y, uint32_t color) {
    // The light's place within the 40 x 40 picture is a parameter, so that two lamps can share one
    // corner in the scene and still light up at different heights.
    Canvas c(40, 40);
    scenery::halo(c, x, y, 14.0f, rgb(color, 0.8f));
    fill(c, circle(x, y, 5.0f), lighter(rgb(color), 0.5f));
    stroke(c, circle(x, y, 5.5f), 1.2f, st::ink);
    return c;
}

Canvas ladder() {
    Canvas c(80, 400);
    // The ladder is first put together on a layer of its own. The shadow is then taken from the
    // finished outline, so rails and rungs do not throw shadows on each other.
    Canvas l(80, 400);
    for (float x : {10.0f, 62.0f}) {
        Path rail = roundrect(x, 2, 9, 396, 4);
        fill(l, rail, lineargradient({x, 0}, {x + 9, 0}, st::woodlight, st::wooddark));
        stroke(l, rail, 1.5f, st::ink);
    }
    for (float y = 24.0f; y < 392.0f; y += 34.0f) {
        // Each rung spans 16 to 66 and so overlaps both rails, at 10 to 19 and 62 to 71; no gap
        // shows at the joints.
        Path rung = roundrect(16, y, 50, 7, 3);
        fill(l, rung, lineargradient({0, y}, {0, y + 7}, st::woodlight, st::wood));
        stroke(l, rung, 1.2f, st::ink);
    }
    shadow(c, l, 4, 3, 2.5f, rgb(pal::shade, 0.35f));
    draw(c, l, 0, 0);
    return c;
}

// A scaffold of beams over the window and the hung-up ladder, open between its beams.
Canvas framework() {
    Canvas c(560, 440);
    Canvas f(560, 440);
    auto beam = [&](Path p) {
        fill(f, p, lineargradient({0, 0}, {560, 440}, st::woodlight, st::wooddark));
        stroke(f, p, 2.0f, st::ink);
    };
    auto strut = [&](float x0, float y0, float x1, float y1, float w) {
        float dx = x1 - x0, dy = y1 - y0, l = std::hypot(dx, dy);
        float nx = -dy / l * w * 0.5f, ny = dx / l * w * 0.5f;
        beam(polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}));
    };
    strut(220, 196, 330, 430, 14);
    strut(440, 196, 330, 430, 14);
    strut(2, 196, 110, 430, 14);
    for (float x : {4.0f, 228.0f, 438.0f, 546.0f}) beam(rect(x - 4, 0, 18, 440));
    for (float y : {0.0f, 180.0f, 422.0f}) beam(rect(0, y, 560, 18));
    for (float x : {4.0f, 228.0f, 438.0f, 546.0f})
        for (float y : {9.0f, 189.0f, 431.0f}) fill(f, circle(x + 5, y, 3.0f), st::stonegrey);
    shadow(c, f, 6, 6, 4.0f, rgb(pal::shade, 0.35f));
    draw(c, f, 0, 0);
    return c;
}

Canvas stone(uint32_t seed) {
    Canvas c(50, 40);
    scenery::rock(c, 25, 36, 44, rgb(seed % 2 ? pal::stonelight : tone::stonecool), seed);
    return c;
}

Canvas windowpicture(Glass g) {
    Canvas c(200, 150);
    // This centre puts the window's corner at (0, 0), so it fills the picture exactly. Only the
    // sill's 4 px overhang on either side is cut off.
    window(c, 100, 75, g);
    return c;
}

Canvas shard(int n) {
    Canvas c(20, 20);
    std::vector<Point> pts;
    for (int i = 0; i < 3 + n % 2; ++i) {
        float a = 360.0f * i / (3 + n % 2) + 40.0f * hash01(i, n, 79);
        float r = 5.0f + 4.0f * hash01(i, n + 5, 79);
        float rad = a * 3.14159265f / 180.0f;
        pts.push_back({10 + std::cos(rad) * r, 10 + std::sin(rad) * r});
    }
    Path p = polygon(pts);
    fill(c, p, lineargradient({2, 2}, {18, 18}, st::ripplelight, rgb(tone::shardlight)));
    stroke(c, p, 1.0f, rgb(tone::glassdark));
    return c;
}

}  // namespace

std::vector<Job> chapter6jobs() {
    std::vector<Job> jobs = {
        scenejob(6, scene),
        png("story/6/door1.png", doorframe),
        withglow("story/6/door2.png", "story/6/door2-glow.png", doorpanel),
        png("story/6/framework.png", framework),
        withglow("story/6/s1.png", "story/6/s1-glow.png", lever, 5),
        png("story/6/sl1.png", [] { return lamp(10, 15, tone::redlampon); }),
        png("story/6/sl2.png", [] { return lamp(10, 33, tone::greenlampon); }),
        png("story/6/sl3.png", [] { return lamp(20, 20, pal::lamplight); }),
        png("story/6/ladder.png", ladder),
        withglow("story/6/stone1.png", "story/6/stone1-glow.png", [] { return stone(81); }),
        withglow("story/6/stone2.png", "story/6/stone2-glow.png", [] { return stone(82); }),
        png("story/6/window1.png", [] { return windowpicture(Glass::cracked); }),
        {"story/6/window2", [](const Context& ctx) {
             ctx.png("story/6/window2.png", windowpicture(Glass::broken));
             ctx.png("story/6/window-glow.png", rimglow(windowpicture(Glass::cracked), 210, 160, 5, 5));
         }},
    };
    for (int n = 1; n <= 3; ++n) jobs.push_back(png("story/6/p" + std::to_string(n) + ".png", [n] { return shard(n); }));
    return jobs;
}

}  // namespace makedata::chapterkit
