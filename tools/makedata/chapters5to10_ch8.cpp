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

constexpr float wallfoot = 690.0f;
namespace sc = scenes::chapter8;

// The generator's box by its top-left corner.
constexpr float genx = sc::genx - sc::genw / 2, geny = sc::geny - sc::genh / 2;
constexpr float socketx = sc::socketx, sockety = sc::sockety;

struct Spot {
    float x, y;
};

const Color plank = rgb(0x4a3c4e), plankdark = rgb(0x2e2636), nightwater = rgb(0x26305a);

// ---- the generator, painted into the wall's picture and copied for its highlight

// Drawn in a 250 x 200 canvas; its panel lamps sit where the game lights them.
void generator(Canvas& c) {
    Color green = rgb(0x5a7a5a), greendark = rgb(0x34483a), metal = st::steelgrey;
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
    fill(c, tank, lineargradient({0, 36}, {0, 68}, rgb(0xc8544a), rgb(0x7a2a2a)));
    stroke(c, tank, 2.0f, st::ink);
    fill(c, rect(94, 28, 12, 10), st::ironlight);
    Path pipe;
    pipe.moveto(52, 70).lineto(52, 22).quadto(52, 8, 36, 8).lineto(18, 8);
    stroke(c, pipe, 12.0f, st::ink);
    stroke(c, pipe, 8.0f, rgb(0x6a6a70));
    Path panel = polygon({{136, 22}, {212, 0.5f}, {212, 40}, {136, 64}});
    fill(c, panel, lineargradient({134, 40}, {216, 40}, st::slate, st::bollarddark));
    stroke(c, panel, 1.8f, st::ink);
    constexpr float lamp0x = sc::genw / 2 + sc::genlampdx, lamp0y = sc::genh / 2 + sc::genlampdy;
    for (int k = 0; k < 7; ++k)
        fill(c, circle(lamp0x + sc::genlampstepx * k, lamp0y + sc::genlampstepy * k, 3.5f), rgb(0x4a3a3a));
    // A pull-start handle and its rope.
    stroke(c, smoothpolyline({{92, 100}, {104, 118}, {118, 122}}), 2.0f, st::ropepale);
    fill(c, roundrect(112, 116, 22, 10, 4), rgb(0x2e2a2a));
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
    else fill(c, rect(s.x - 3, s.y + 8, 6, wallfoot - s.y - 8), rgb(0x2e2636));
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
        stroke(c, line(x, 0, x, wallfoot), 2.0f, rgb(0x1a1620));
    }
    // Moonlight through the gaps.
    for (float x : {300.0f, 1020.0f, 1400.0f, 2060.0f, 2500.0f}) {
        fill(c, rect(x - 1.5f, 60, 3, wallfoot - 60), rgb(0xb8c8ff, 0.5f));
        fill(c, polygon({{x - 2, 60}, {x + 2, 60}, {x + 120, wallfoot}, {x + 40, wallfoot}}), rgb(0xb8c8ff, 0.05f), Blend::add);
    }
    // Roof trusses.
    fill(c, rect(0, 0, scenew, 60), st::gloom);
    for (float x = 0.0f; x < scenew; x += 400.0f) {
        stroke(c, line(x, 60, x + 200, 0), 14.0f, rgb(0x2e2636));
        stroke(c, line(x + 400, 60, x + 200, 0), 14.0f, rgb(0x2e2636));
    }
    fill(c, rect(0, 52, scenew, 16), rgb(0x3a2e3e));
    stroke(c, rect(0, 52, scenew, 16), 1.5f, st::ink);
    // The boathouse's lake doors at the far right, ajar on the moonlit water.
    fill(c, rect(2560, 140, 172, wallfoot - 140), lineargradient({0, 140}, {0, wallfoot}, rgb(0x4a5a8a), rgb(0x8a9ac8)));
    scenery::moon(c, 2660, 230, 26, st::moonlight);
    fill(c, polygon({{2540, 130}, {2600, 150}, {2600, wallfoot}, {2540, wallfoot + 10}}), plank);
    stroke(c, polygon({{2540, 130}, {2600, 150}, {2600, wallfoot}, {2540, wallfoot + 10}}), 2.0f, st::ink);
    // Floor boards, and the slip of black water with the boat in it.
    boards(c, 0, wallfoot, scenew, sceneh, 13.0f, rgb(0x5a4a4e), 102);
    fill(c, rect(0, wallfoot, scenew, sceneh - wallfoot), lineargradient({0, wallfoot}, {0, sceneh}, rgb(0x1a1622, 0.2f), rgb(0x1a1622, 0.6f)));
    Path slip = rect(40, wallfoot - 4, 470, sceneh - wallfoot + 8);
    fill(c, slip, lineargradient({0, wallfoot}, {0, sceneh}, nightwater, darker(nightwater, 0.4f)));
    scenery::ripples(c, 50, 500, wallfoot + 10, sceneh - 6, 30, rgb(0xb8c8ff, 0.3f), 103);
    Path hull;
    hull.moveto(70, 640).lineto(480, 640).quadto(470, 700, 400, 712).lineto(140, 712).quadto(86, 700, 70, 640).close();
    dropshadow(c, hull, 0, 10, 8);
    fill(c, hull, lineargradient({0, 640}, {0, 712}, rgb(0x8a5a4a), rgb(0x4a2e2e)));
    stroke(c, line(76, 652, 474, 652), 3.0f, rgb(pal::ropepale, 0.8f));
    stroke(c, hull, 2.0f, st::ink);
    stroke(c, line(150, 640, 150, 360), 6.0f, st::roofbrown);
    stroke(c, line(150, 380, 330, 620), 2.0f, rgb(0xb8a890, 0.7f));
    // Shelves, ropes and oars on the walls.
    fill(c, rect(860, 380, 260, 12), rgb(0x5a4a4e));
    for (float x : {880.0f, 950.0f, 1040.0f}) fill(c, roundrect(x, 340, 40, 40, 6), rgb(0x6a5a60));
    for (float x : {1980.0f, 2010.0f}) stroke(c, line(x, 260, x + 60, 660), 8.0f, rgb(0x7a5a44));
    stroke(c, circle(2420, 380, 40), 8.0f, rgb(0xa89878));
    stroke(c, circle(2420, 380, 30), 6.0f, rgb(0x8a7a60));
    // The socket low on the wall, the generator, the lamps.
    Path socket = roundrect(socketx - 18, sockety - 16, 36, 32, 5);
    fill(c, socket, rgb(0xd8d0c0));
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
    fill(c, rect(1500, 640, 180, 14), rgb(0x6a5a4e));
    stroke(c, rect(1500, 640, 180, 14), 1.5f, st::ink);
    for (float x : {1510.0f, 1660.0f}) fill(c, rect(x, 654, 10, 60), rgb(0x4a3a3e));
    return c;
}

// ---- the trunk: its body 120 x 100 with the dark mouth at the top, its domed lid apart

Canvas trunk() {
    Canvas c(120, 100);
    Path mouth = rect(6, 4, 108, 18);
    fill(c, mouth, st::hollowdark);
    Path body = polygon({{2, 22}, {118, 22}, {114, 98}, {6, 98}});
    fill(c, body, lineargradient({0, 24}, {120, 98}, st::rust, rgb(0x4a2e22)));
    for (float x : {22.0f, 98.0f}) fill(c, rect(x - 5, 24, 10, 74), st::ironlight);
    fill(c, roundrect(52, 30, 16, 18, 3), rgb(0xd8b04a));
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
        fill(c, dome, lineargradient({0, 18}, {0, 58}, rgb(0xa86a42), st::rustdark));
        for (float x : {27.0f, 103.0f}) fill(c, rect(x - 5, 22, 10, 36), rgb(0x6a6a70));
        fill(c, roundrect(57, 46, 16, 12, 3), rgb(0xd8b04a));
        stroke(c, dome, 2.0f, st::ink);
        return c;
    }
    // Opening, the lid's inside shows more and more above the back edge.
    float top = hinge - 38.0f * t;
    Path inside;
    inside.moveto(9, hinge).cubicto(12, top - 6 * t, 118, top - 6 * t, 121, hinge).close();
    fill(c, inside, lineargradient({0, top}, {0, hinge}, rgb(0x6a3a2a), rgb(0x2e1a16)));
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
    for (float x : {24.0f, 36.0f}) fill(c, rect(x - 1.5f, 0.5f, 3, 5), rgb(0xd8c070));
    return c;
}

Canvas halo(int k) {
    return litlamp(60, 29, rgb(k == 7 ? 0xffe0a0 : pal::lamplight, 0.9f), 6, rgb(0xfff8d8));
}

Canvas panellamp() {
    Canvas c(10, 10);
    fill(c, circle(5, 5, 4.5f), radialgradient({4, 4}, 5.0f, rgb(0xdfffc0), rgb(0x5ad04a)));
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
