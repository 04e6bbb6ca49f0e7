// story/8: the dark boathouse. A boat in its slip on the left, the old generator on the
// floor, a socket low on the wall, seven dead lamps under the roof and a trunk with a cable
// in it on the right; moonlight comes in through the gaps in the boards.
#include <algorithm>
#include <cmath>

#include "makedata/chapters5to10.h"
#include "screens/scenes/chapter8.h"

namespace makedata::chapterkit {

namespace {

using scenery::png;
namespace st = style;

// The boathouse's own colours, by what they paint.
namespace tone {
// The boathouse's boards, its black water and the moonlight through the gaps.
constexpr uint32_t plank = 0x4a3c4e;
constexpr uint32_t plankdark = 0x2e2636;
constexpr uint32_t nightwater = 0x26305a;
constexpr uint32_t boardgap = 0x1a1620;
constexpr uint32_t moonbeam = 0xb8c8ff;
// The roof band, the lake doors ajar on the moonlit water, the floor and its gloom.
constexpr uint32_t roofband = 0x3a2e3e;
constexpr uint32_t lakedoortop = 0x4a5a8a;
constexpr uint32_t lakedoorfoot = 0x8a9ac8;
constexpr uint32_t floorboard = 0x5a4a4e;
constexpr uint32_t floorgloom = 0x1a1622;
// The boat in its slip, its mast and line.
constexpr uint32_t hulltop = 0x8a5a4a;
constexpr uint32_t hullfoot = 0x4a2e2e;
constexpr uint32_t mastline = 0xb8a890;
// The shelves with their boxes, oars and coiled ropes, the socket and the workbench.
constexpr uint32_t shelfbox = 0x6a5a60;
constexpr uint32_t oar = 0x7a5a44;
constexpr uint32_t ropecoil = 0xa89878;
constexpr uint32_t ropecoilinner = 0x8a7a60;
constexpr uint32_t socket = 0xd8d0c0;
constexpr uint32_t benchtop = 0x6a5a4e;
constexpr uint32_t benchleg = 0x4a3a3e;
// The generator: green body, red fuel tank, pipes, panel lamps and its pull-start handle.
constexpr uint32_t genbody = 0x5a7a5a;
constexpr uint32_t genbodydark = 0x34483a;
constexpr uint32_t tanktop = 0xc8544a;
constexpr uint32_t tankfoot = 0x7a2a2a;
constexpr uint32_t pipe = 0x6a6a70;
constexpr uint32_t panellampoff = 0x4a3a3a;
constexpr uint32_t pullhandle = 0x2e2a2a;
// The trunk: its body, brass fittings, domed lid and the lid's inside.
constexpr uint32_t trunkfoot = 0x4a2e22;
constexpr uint32_t brass = 0xd8b04a;
constexpr uint32_t lidtop = 0xa86a42;
constexpr uint32_t lidinsidetop = 0x6a3a2a;
constexpr uint32_t lidinsidefoot = 0x2e1a16;
// The cable's plug, the hot middle of the lit lamps and the generator's green panel lamp.
constexpr uint32_t plugpin = 0xd8c070;
constexpr uint32_t lamphot = 0xfff8d8;
constexpr uint32_t panellampcore = 0xdfffc0;
constexpr uint32_t panellampon = 0x5ad04a;
}  // namespace tone

constexpr float wallfoot = 690.0f;
namespace sc = scenes::chapter8;

// The generator's box by its top-left corner.
constexpr float genx = sc::genx - sc::genw / 2, geny = sc::geny - sc::genh / 2;
constexpr float socketx = sc::socketx, sockety = sc::sockety;

struct Spot {
    float x, y;
};

const Color plank = rgb(tone::plank), plankdark = rgb(tone::plankdark), nightwater = rgb(tone::nightwater);

// ---- the generator, painted into the wall's picture and copied for its highlight

// Drawn in a 250 x 200 canvas; its panel lamps sit where the game lights them.
void generator(Canvas& c) {
    Color green = rgb(tone::genbody), greendark = rgb(tone::genbodydark), metal = st::steelgrey;
    // Skids and body.
    fill(c, roundrect(20, 182, 214, 14, 5), st::iron);
    stroke(c, roundrect(20, 182, 214, 14, 5), 1.5f, st::ink);
    Path body = roundrect(36, 64, 190, 120, 10);
    fill(c, body, lineargradient({36, 64}, {226, 184}, lighter(green, 0.15f), greendark));
    for (float y = 88.0f; y < 180.0f; y += 14.0f) stroke(c, line(150, y, 214, y), 3.0f, fade(darker(green, 0.5f), 0.9f));
    stroke(c, body, 2.0f, st::ink);
    // The flywheel at the left end.
    Path wheel = circle(40, 126, 46);
    fill(c, wheel, radialgradient({32, 116}, 52.0f, lighter(metal, 0.2f), darker(metal, 0.45f)));
    stroke(c, wheel, 2.0f, st::ink);
    for (int i = 0; i < 5; ++i) {
        Path spoke = rect(40, 123, 40, 6);
        spoke.transform(rotation(72.0f * i + 10.0f, {40, 126}));
        fill(c, spoke, darker(metal, 0.35f));
    }
    fill(c, circle(40, 126, 9), st::iron);
    // Fuel tank and exhaust on top, and the slanted panel with its lamp row.
    Path tank = roundrect(70, 36, 60, 32, 14);
    fill(c, tank, lineargradient({0, 36}, {0, 68}, rgb(tone::tanktop), rgb(tone::tankfoot)));
    stroke(c, tank, 2.0f, st::ink);
    fill(c, rect(94, 28, 12, 10), st::ironlight);
    Path pipe;
    pipe.moveto(52, 70).lineto(52, 22).quadto(52, 8, 36, 8).lineto(18, 8);
    stroke(c, pipe, 12.0f, st::ink);
    stroke(c, pipe, 8.0f, rgb(tone::pipe));
    Path panel = polygon({{136, 22}, {212, 0.5f}, {212, 40}, {136, 64}});
    fill(c, panel, lineargradient({134, 40}, {216, 40}, st::slate, st::bollarddark));
    stroke(c, panel, 1.8f, st::ink);
    constexpr float lamp0x = sc::genw / 2 + sc::genlampdx, lamp0y = sc::genh / 2 + sc::genlampdy;
    for (int k = 0; k < 7; ++k)
        fill(c, circle(lamp0x + sc::genlampstepx * k, lamp0y + sc::genlampstepy * k, 3.5f), rgb(tone::panellampoff));
    // A pull-start handle and its rope.
    stroke(c, smoothpolyline({{92, 100}, {104, 118}, {118, 122}}), 2.0f, st::ropepale);
    fill(c, roundrect(112, 116, 22, 10, 4), rgb(tone::pullhandle));
}

Canvas generatorpicture() {
    Canvas c(sc::genw, sc::genh);
    generator(c);
    return c;
}

// The highlight is the hit shape as well: the generator itself, brightened and fully
// opaque, with a faint warm halo around it.
Canvas generatorglow() {
    Canvas g = generatorpicture();
    Canvas out(sc::genw, sc::genh);
    glow(out, g, 0, 0, 3.0f, rgb(pal::goldlight, 0.45f), 1.0f);
    Canvas bright = g;
    for (Color& p : bright.pixels()) p = lighter(p, 0.3f);
    draw(out, bright, 0, 0);
    return out;
}

void lampfitting(Canvas& c, const Spot& s, bool hanging) {
    if (hanging) stroke(c, line(s.x, 60, s.x, s.y - 10), 1.5f, st::gloom);
    else fill(c, rect(s.x - 3, s.y + 8, 6, wallfoot - s.y - 8), rgb(tone::plankdark));
    Path shade = polygon({{s.x - 10, s.y - 4}, {s.x + 10, s.y - 4}, {s.x + 6, s.y - 12}, {s.x - 6, s.y - 12}});
    fill(c, shade, st::lampshade);
    fill(c, circle(s.x, s.y, 6), st::deadbulb);
    stroke(c, circle(s.x, s.y, 6), 1.2f, st::ink);
}

Canvas scene() {
    Canvas c(scenew, sceneh);
    // Boards of the walls, lit from nowhere but the moon.
    for (float x = 0.0f; x < scenew; x += 46.0f) {
        Color tone = mix(plankdark, plank, hash01(static_cast<int>(x), 0, 101));
        fill(c, rect(x, 0, 46, wallfoot), lineargradient({0, 0}, {0, wallfoot}, darker(tone, 0.35f), tone));
        stroke(c, line(x, 0, x, wallfoot), 2.0f, rgb(tone::boardgap));
    }
    // Moonlight through the gaps.
    for (float x : {300.0f, 1020.0f, 1400.0f, 2060.0f, 2500.0f}) {
        fill(c, rect(x - 1.5f, 60, 3, wallfoot - 60), rgb(tone::moonbeam, 0.5f));
        fill(c, polygon({{x - 2, 60}, {x + 2, 60}, {x + 120, wallfoot}, {x + 40, wallfoot}}), rgb(tone::moonbeam, 0.05f), Blend::add);
    }
    // Roof trusses.
    fill(c, rect(0, 0, scenew, 60), st::gloom);
    for (float x = 0.0f; x < scenew; x += 400.0f) {
        stroke(c, line(x, 60, x + 200, 0), 14.0f, rgb(tone::plankdark));
        stroke(c, line(x + 400, 60, x + 200, 0), 14.0f, rgb(tone::plankdark));
    }
    fill(c, rect(0, 52, scenew, 16), rgb(tone::roofband));
    stroke(c, rect(0, 52, scenew, 16), 1.5f, st::ink);
    // The boathouse's lake doors at the far right, ajar on the moonlit water.
    fill(c, rect(2560, 140, 172, wallfoot - 140), lineargradient({0, 140}, {0, wallfoot}, rgb(tone::lakedoortop), rgb(tone::lakedoorfoot)));
    scenery::moon(c, 2660, 230, 26, st::moonlight);
    fill(c, polygon({{2540, 130}, {2600, 150}, {2600, wallfoot}, {2540, wallfoot + 10}}), plank);
    stroke(c, polygon({{2540, 130}, {2600, 150}, {2600, wallfoot}, {2540, wallfoot + 10}}), 2.0f, st::ink);
    // Floor boards, and the slip of black water with the boat in it.
    boards(c, 0, wallfoot, scenew, sceneh, 13.0f, rgb(tone::floorboard), 102);
    fill(c, rect(0, wallfoot, scenew, sceneh - wallfoot), lineargradient({0, wallfoot}, {0, sceneh}, rgb(tone::floorgloom, 0.2f), rgb(tone::floorgloom, 0.6f)));
    Path slip = rect(40, wallfoot - 4, 470, sceneh - wallfoot + 8);
    fill(c, slip, lineargradient({0, wallfoot}, {0, sceneh}, nightwater, darker(nightwater, 0.4f)));
    scenery::ripples(c, 50, 500, wallfoot + 10, sceneh - 6, 30, rgb(tone::moonbeam, 0.3f), 103);
    Path hull;
    hull.moveto(70, 640).lineto(480, 640).quadto(470, 700, 400, 712).lineto(140, 712).quadto(86, 700, 70, 640).close();
    dropshadow(c, hull, 0, 10, 8);
    fill(c, hull, lineargradient({0, 640}, {0, 712}, rgb(tone::hulltop), rgb(tone::hullfoot)));
    stroke(c, line(76, 652, 474, 652), 3.0f, rgb(pal::ropepale, 0.8f));
    stroke(c, hull, 2.0f, st::ink);
    stroke(c, line(150, 640, 150, 360), 6.0f, st::roofbrown);
    stroke(c, line(150, 380, 330, 620), 2.0f, rgb(tone::mastline, 0.7f));
    // Shelves, ropes and oars on the walls.
    fill(c, rect(860, 380, 260, 12), rgb(tone::floorboard));
    for (float x : {880.0f, 950.0f, 1040.0f}) fill(c, roundrect(x, 340, 40, 40, 6), rgb(tone::shelfbox));
    for (float x : {1980.0f, 2010.0f}) stroke(c, line(x, 260, x + 60, 660), 8.0f, rgb(tone::oar));
    stroke(c, circle(2420, 380, 40), 8.0f, rgb(tone::ropecoil));
    stroke(c, circle(2420, 380, 30), 6.0f, rgb(tone::ropecoilinner));
    // The socket low on the wall, the generator, the lamps.
    Path socket = roundrect(socketx - 18, sockety - 16, 36, 32, 5);
    fill(c, socket, rgb(tone::socket));
    stroke(c, socket, 2.0f, st::ink);
    fill(c, circle(socketx - 6, sockety, 3), st::ink);
    fill(c, circle(socketx + 6, sockety, 3), st::ink);
    stroke(c, smoothpolyline({{socketx, sockety - 16}, {socketx + 4, 500}, {socketx - 10, 300}, {socketx, 60}}), 3.0f, st::gloom);
    Canvas gen = generatorpicture();
    shadow(c, gen, genx + 8, geny + 8, 6.0f, rgb(pal::shade, 0.5f));
    draw(c, gen, genx, geny);
    for (int k = 0; k < 7; ++k)
        lampfitting(c, {static_cast<float>(sc::lamps[k].x), static_cast<float>(sc::lamps[k].y)}, k != 6);
    // A workbench under the standing lamp.
    fill(c, rect(1500, 640, 180, 14), rgb(tone::benchtop));
    stroke(c, rect(1500, 640, 180, 14), 1.5f, st::ink);
    for (float x : {1510.0f, 1660.0f}) fill(c, rect(x, 654, 10, 60), rgb(tone::benchleg));
    return c;
}

// ---- the trunk: its body 120 x 100 with the dark mouth at the top, its domed lid apart

Canvas trunk() {
    Canvas c(120, 100);
    Path mouth = rect(6, 4, 108, 18);
    fill(c, mouth, st::hollowdark);
    Path body = polygon({{2, 22}, {118, 22}, {114, 98}, {6, 98}});
    fill(c, body, lineargradient({0, 24}, {120, 98}, st::rust, rgb(tone::trunkfoot)));
    for (float x : {22.0f, 98.0f}) fill(c, rect(x - 5, 24, 10, 74), st::ironlight);
    fill(c, roundrect(52, 30, 16, 18, 3), rgb(tone::brass));
    stroke(c, body, 2.0f, st::ink);
    stroke(c, mouth, 2.0f, st::ink);
    return c;
}

// Lid frames: shut, then rising about its back edge (row 40 of the picture).
Canvas lid(int frame) {
    Canvas c(130, 60);
    float hinge = 40.0f;
    static constexpr float rise[4] = {0.0f, 0.35f, 0.7f, 1.0f};
    float t = rise[frame - 1];
    if (t <= 0.0f) {
        Path dome;
        dome.moveto(7, 58).lineto(7, 36).cubicto(10, 14, 120, 14, 123, 36).lineto(123, 58).close();
        fill(c, dome, lineargradient({0, 18}, {0, 58}, rgb(tone::lidtop), st::rustdark));
        for (float x : {27.0f, 103.0f}) fill(c, rect(x - 5, 22, 10, 36), rgb(tone::pipe));
        fill(c, roundrect(57, 46, 16, 12, 3), rgb(tone::brass));
        stroke(c, dome, 2.0f, st::ink);
        return c;
    }
    // Opening, the lid's inside shows more and more above the back edge.
    float top = hinge - 38.0f * t;
    Path inside;
    inside.moveto(9, hinge).cubicto(12, top - 6 * t, 118, top - 6 * t, 121, hinge).close();
    fill(c, inside, lineargradient({0, top}, {0, hinge}, rgb(tone::lidinsidetop), rgb(tone::lidinsidefoot)));
    stroke(c, inside, 2.0f, st::ink);
    Path rim = rect(9, hinge - 3, 112, 6);
    fill(c, rim, st::ironlight);
    stroke(c, rim, 1.5f, st::ink);
    return c;
}

// Coiled inside the trunk's mouth: only its top rows show over the rim, and the shut lid
// (down to row 17 here) hides it.
Canvas cable() {
    Canvas c(40, 40);
    for (int i = 0; i < 3; ++i) {
        Path loop = ellipse(18 + 2.0f * i, 11, 14 - 2.0f * i, 5 - 1.0f * i);
        stroke(c, loop, 4.5f, st::ink);
        stroke(c, loop, 2.5f, st::craneyellow);
    }
    Path plug = roundrect(28, 1, 9, 13, 3);
    fill(c, plug, st::iron);
    stroke(c, plug, 1.5f, st::ink);
    return c;
}

// The cable as carried: the plug at the top, the cable hanging below it.
Canvas cablepart() {
    Canvas c(60, 120);
    Path cord = smoothpolyline({{30, 30}, {34, 60}, {20, 86}, {40, 104}, {52, 118}});
    stroke(c, cord, 6.0f, st::ink);
    stroke(c, cord, 4.0f, st::craneyellow);
    Path plug = roundrect(18, 4, 24, 28, 5);
    fill(c, plug, lineargradient({18, 0}, {42, 0}, st::ironlight, st::irondark));
    stroke(c, plug, 1.8f, st::ink);
    for (float x : {24.0f, 36.0f}) fill(c, rect(x - 1.5f, 0.5f, 3, 5), rgb(tone::plugpin));
    return c;
}

Canvas halo(int k) {
    return litlamp(60, 29, rgb(k == 7 ? pal::lampwarm : pal::lamplight, 0.9f), 6, rgb(tone::lamphot));
}

Canvas panellamp() {
    Canvas c(10, 10);
    fill(c, circle(5, 5, 4.5f), radialgradient({4, 4}, 5.0f, rgb(tone::panellampcore), rgb(tone::panellampon)));
    return c;
}

}  // namespace

std::vector<Job> chapter8jobs() {
    std::vector<Job> jobs = {
        scenejob(8, scene),
        png("story/8/box.png", trunk),
        {"story/8/b", [](const Context& ctx) {
             for (int f = 1; f <= 4; ++f) ctx.png("story/8/b" + std::to_string(f) + ".png", lid(f));
             ctx.png("story/8/b1-glow.png", rimglow(lid(1), 140, 70, 5, 5));
         }},
        withglow("story/8/cable.png", "story/8/cable-glow.png", cable, 5),
        png("story/8/cablepart.png", cablepart),
        png("story/8/gen-glow.png", generatorglow),
        png("story/8/light.png", panellamp),
    };
    for (int k = 1; k <= 7; ++k) jobs.push_back(png("story/8/l" + std::to_string(k) + ".png", [k] { return halo(k); }));
    return jobs;
}

}  // namespace makedata::chapterkit
