// story/2: the crow's lookout. A yard by the marsh: a shed whose door hides a murkling,
// a woodpile with an iron under its planks, a mower up the path and a tall plank with
// the crow on top. Positions below are scene pixels of the 2732 x 768 scene.
#include <algorithm>
#include <cmath>

#include "makedata/chapters1to4.h"
#include "screens/scenes/chapter2.h"

namespace makedata::storya {

namespace {

namespace st = style;
using namespace scenery;

// The crow's lookout's own colours, by what they paint.
namespace tone {
// The shed: its planks, the dark inside, the window and the roof.
constexpr uint32_t shedplank = 0x9a7452;
constexpr uint32_t shedinsidetop = 0x1c1410;
constexpr uint32_t shedinsidefoot = 0x2e2218;
constexpr uint32_t windowfoot = 0x2e3640;
constexpr uint32_t shedrooftop = 0x8a4a3a;
constexpr uint32_t shedrooffoot = 0x5e2e26;
// The stacked logs' cut ends.
constexpr uint32_t logend = 0xe2c08a;
constexpr uint32_t logendrim = 0xa9763f;
// The far trees, the pond and its rim, the dirt path and the heap of dug earth.
constexpr uint32_t fartree = 0x7fa088;
constexpr uint32_t pondlight = 0x9fcfc6;
constexpr uint32_t pondrim = 0x4a5a30;
constexpr uint32_t pathtop = 0xd8bf8a;
constexpr uint32_t pathfoot = 0xb8945e;
constexpr uint32_t dugearth = 0x7a5a38;
// The iron and the mower's metal: posts, base, rivets, handle and motor.
constexpr uint32_t ironpost = 0x4a4a52;
constexpr uint32_t metallight = 0x9a9aa4;
constexpr uint32_t irondark = 0x44444c;
constexpr uint32_t rivet = 0x5a5a62;
constexpr uint32_t mowerhandle = 0x8a8a92;
constexpr uint32_t motordark = 0x55555e;
// The woodpile's boards, the shut door and the standing plank.
constexpr uint32_t boardlight = 0xc9a06a;
constexpr uint32_t boarddark = 0x8e6438;
constexpr uint32_t doorwood = 0xa07a50;
constexpr uint32_t standinglight = 0xc09466;
constexpr uint32_t standingdark = 0x7e5632;
// The crow: its black, its sheen, its eye and the dark of its wing.
constexpr uint32_t crowblack = 0x2e2a36;
constexpr uint32_t crowsheen = 0x4e4a66;
constexpr uint32_t croweye = 0xf4e08a;
constexpr uint32_t wingdark = 0x221e2a;
// The eyes in the dark doorway and the dim body round them, and the rising murkling.
constexpr uint32_t darkbody = 0x3a4a2e;
constexpr uint32_t darkbodyedge = 0x2e3a24;
constexpr uint32_t darkbodyrim = 0x22281c;
constexpr uint32_t darkeye = 0xf8e070;
constexpr uint32_t murkling = 0x6a7a4a;
}  // namespace tone

// The shed's doorway, where the door pictures sit; murkling2 looks out of it.
constexpr float doorx = scenes::chapter2::doorx, doory = scenes::chapter2::doory;
constexpr float doorw = scenes::chapter2::doorw, doorh = scenes::chapter2::doorh;
constexpr float shedground = 490;

Line background() { return hillline(470.0f, 30.0f, 380.0f, 201); }

void shed(Canvas& c) {
    float x0 = 1150, x1 = 1420, top = 250;
    Color plank = rgb(tone::shedplank);
    fill(c, rect(x0, top, x1 - x0, shedground - top), plank);
    for (float x = x0; x < x1; x += 22.0f) {
        Color tone = mix(darker(plank, 0.15f), lighter(plank, 0.08f), hash01(static_cast<int>(x), 0, 202));
        fill(c, rect(x + 1, top, std::min(20.0f, x1 - x - 1), shedground - top), tone);
        stroke(c, line(x, top, x, shedground), 1.5f, fade(st::wooddark, 0.8f));
    }
    // The dark inside, seen through the doorway.
    fill(c, rect(doorx, doory, doorw, doorh), lineargradient({0, doory}, {0, doory + doorh}, rgb(tone::shedinsidetop), rgb(tone::shedinsidefoot)));
    Path frame = rect(doorx - 6, doory - 8, doorw + 12, doorh + 8);
    stroke(c, frame, 6.0f, st::wooddark);
    // A small window with a crossed frame.
    Path win = rect(1340, 320, 52, 44);
    fill(c, win, lineargradient({0, 320}, {0, 364}, st::shutter, rgb(tone::windowfoot)));
    stroke(c, win, 4.0f, st::wooddark);
    stroke(c, line(1366, 320, 1366, 364), 3.0f, st::wooddark);
    stroke(c, line(1340, 342, 1392, 342), 3.0f, st::wooddark);
    // The roof, overhanging.
    Path roof = polygon({{x0 - 26, top + 6}, {(x0 + x1) * 0.5f, 176}, {x1 + 26, top + 6}});
    fill(c, roof, lineargradient({0, 176}, {0, top}, rgb(tone::shedrooftop), rgb(tone::shedrooffoot)));
    stroke(c, roof, 2.5f, st::ink);
    stroke(c, rect(x0, top, x1 - x0, shedground - top), 2.5f, st::ink);
}

// Logs stacked beside the woodpile: they never move, unlike the planks on it.
void logs(Canvas& c, float x, float ground) {
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i) {
            float cx = x + 34.0f * i + 17.0f * row, cy = ground - 16.0f - 30.0f * row;
            Path end = circle(cx, cy, 16);
            fill(c, end, radialgradient({cx, cy}, 16.0f, rgb(tone::logend), rgb(tone::logendrim)));
            stroke(c, circle(cx, cy, 9), 1.0f, fade(st::wooddark, 0.6f));
            stroke(c, end, 2.0f, st::wooddark);
        }
}

Canvas scene() {
    Canvas c(scenew, sceneh);
    daysky(c, 430.0f, 203);
    // Far hills and a row of trees, the marsh town's roofs among them.
    Line far = hillline(420.0f, 50.0f, 420.0f, 204);
    for (int i = 0; i < 40; ++i) {
        float x = 70.0f * i + 30.0f * hash01(i, 0, 205);
        tree(c, x, far(x) + 10, 50 + 40 * hash01(i, 1, 205), rgb(tone::fartree), 210 + i);
    }
    land(c, far, 540.0f, st::hillhaze, 0.05f);
    for (float x : {380.0f, 470.0f, 2300.0f}) cottage(c, x, far(x) + 8, 60, 56, {}, static_cast<uint32_t>(x));
    Line back = background();
    land(c, back, sceneh, st::bankgreen, 0.3f);
    // The pond on the left, with reeds; the yard on the right.
    Path pond = smoothpolygon({{-40, 520}, {200, 490}, {520, 500}, {760, 560}, {700, 660}, {380, 700}, {60, 690}, {-40, 640}});
    fill(c, pond, lineargradient({0, 490}, {0, 700}, rgb(tone::pondlight), st::marsh));
    stroke(c, pond, 3.0f, fade(rgb(tone::pondrim), 0.7f));
    ripples(c, 40, 700, 510, 680, 60, rgb(pal::ripple, 0.5f), 206);
    for (int i = 0; i < 6; ++i) lilypad(c, 120.0f + 100.0f * i, 560.0f + 60.0f * hash01(i, 3, 207), 18, st::foliage, i % 2 == 0, i);
    reeds(c, 600, 820, 600, 150, 30, st::reed, st::wood, 8, 208);
    reeds(c, -10, 160, 520, 120, 20, st::reed, st::wood, 6, 209);
    // A dirt path from the shed down to the front, where the mower rolls.
    Path path;
    path.moveto(1380, shedground).cubicto(1480, 560, 1560, 640, 1560, sceneh).lineto(1800, sceneh)
        .cubicto(1760, 640, 1620, 540, 1500, shedground).close();
    fill(c, path, lineargradient({0, shedground}, {0, sceneh}, rgb(tone::pathtop), rgb(tone::pathfoot)));
    fence(c, 1480, 2720, [&](float x) { return back(x) + 12.0f; }, 46.0f, st::wood);
    shed(c);
    logs(c, 1110, 650);
    // A willow at the right and bushes along the front.
    tree(c, 2420, 560, 360, st::foliage, 211);
    bush(c, 2120, 600, 160, st::shrub, 212);
    bush(c, 2620, 640, 200, st::foliagedark, 213);
    reeds(c, -10, 200, 768, 140, 30, st::reedolive, st::wooddark, 8, 214);
    // The foot of the standing plank: a heap of dug earth.
    Path heap = ellipse(scenes::chapter2::plankx, scenes::chapter2::planky + 4, 70, 16);
    fill(c, heap, rgb(tone::dugearth));
    stroke(c, heap, 2.0f, fade(st::ink, 0.5f));
    flowers(c, 1950, 2700, 640, 760, 50, {st::berry, st::petal, st::petalgold}, 7, 215);
    flowers(c, 820, 1100, 640, 760, 24, {st::berry, st::petal, st::petalgold}, 7, 216);
    tufts(c, 0, scenew, [](float) { return 764.0f; }, 80, st::foliagedark, 22, 217);
    return c;
}

// ---- objects

Canvas iron() {
    Canvas c(98, 72);
    Path base;
    base.moveto(4, 64).quadto(10, 38, 40, 32).lineto(94, 32).lineto(94, 64).close();
    st::softshadow(c, base, 1.0f, 3.0f, 2.0f);
    // A wooden grip on two iron posts.
    for (float x : {40.0f, 80.0f}) fill(c, rect(x - 4, 14, 8, 20), rgb(tone::ironpost));
    Path grip = roundrect(30, 6, 60, 14, 7);
    fill(c, grip, lineargradient({0, 6}, {0, 20}, st::woodlight, st::wooddark));
    stroke(c, grip, 2.0f, st::ink);
    fill(c, base, lineargradient({0, 32}, {0, 64}, rgb(tone::metallight), rgb(tone::irondark)));
    fill(c, rect(8, 60, 86, 6), rgb(tone::rivet));
    stroke(c, base, 2.0f, st::ink);
    stroke(c, line(44, 37, 90, 37), 2.0f, rgb(pal::white, 0.35f));
    return c;
}

// A board of wood, w x h, turned by `degrees` about the canvas centre.
Canvas board(int cw, int ch, float w, float h, float degrees, uint32_t seed) {
    Canvas c(cw, ch);
    Canvas b(cw, ch);
    float x = (cw - w) * 0.5f, y = (ch - h) * 0.5f;
    Path body = rect(x, y, w, h);
    fill(b, body, lineargradient({0, y}, {0, y + h}, rgb(tone::boardlight), rgb(tone::boarddark)));
    grain(b, Grain::wood, 0.25f, 20.0f, seed);
    for (float k : {0.3f, 0.62f}) stroke(b, line(x + 4, y + h * k, x + w - 4, y + h * k + 1.5f), 1.0f, fade(st::wooddark, 0.5f));
    fill(b, ellipse(x + w * 0.7f, y + h * 0.5f, 6, 3), fade(st::wooddark, 0.7f));
    for (float nx : {x + 8, x + w - 8}) fill(b, circle(nx, y + h * 0.5f, 2.2f), rgb(tone::rivet));
    stroke(b, body, 2.0f, st::ink);
    Canvas turned(cw, ch);
    if (degrees == 0.0f) {
        turned = b;
    } else {
        // Rotated by sampling: the kit draws pictures unrotated.
        float a = degrees * 3.14159265f / 180.0f, ca = std::cos(a), sa = std::sin(a);
        float mx = cw * 0.5f, my = ch * 0.5f;
        for (int py = 0; py < ch; ++py)
            for (int px = 0; px < cw; ++px) {
                float dx = px + 0.5f - mx, dy = py + 0.5f - my;
                float sx = ca * dx + sa * dy + mx - 0.5f, sy = -sa * dx + ca * dy + my - 0.5f;
                int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
                float fx = sx - ix, fy = sy - iy;
                auto at = [&](int u, int v) { return (u < 0 || v < 0 || u >= cw || v >= ch) ? Color{} : b.at(u, v); };
                Color top = mix(at(ix, iy), at(ix + 1, iy), fx), bottom = mix(at(ix, iy + 1), at(ix + 1, iy + 1), fx);
                turned.at(px, py) = mix(top, bottom, fy);
            }
    }
    shadow(c, turned, 1.0f, 3.0f, 2.0f, st::shadowink);
    draw(c, turned, 0, 0);
    return c;
}

Canvas plank1() { return board(226, 48, 218, 34, 0.0f, 220); }
Canvas plank2() { return board(202, 100, 196, 34, -16.0f, 221); }

Canvas mower() {
    Canvas c(200, 240);
    // The handle runs up and back from the deck to a crossbar.
    stroke(c, line(86, 168, 150, 28), 7.0f, st::ink);
    stroke(c, line(86, 168, 150, 28), 4.0f, rgb(tone::mowerhandle));
    stroke(c, line(114, 168, 168, 40), 7.0f, st::ink);
    stroke(c, line(114, 168, 168, 40), 4.0f, rgb(tone::mowerhandle));
    Path bar = roundrect(138, 18, 44, 14, 6);
    fill(c, bar, st::irondark);
    stroke(c, bar, 2.0f, st::ink);
    // The deck and its motor.
    Path deck = roundrect(36, 150, 128, 50, 18);
    st::softshadow(c, deck, 0.0f, 6.0f, 4.0f);
    fill(c, deck, lineargradient({0, 150}, {0, 200}, lighter(st::berry, 0.2f), st::berrydark));
    stroke(c, deck, 2.5f, st::ink);
    Path motor = roundrect(62, 118, 70, 40, 12);
    fill(c, motor, lineargradient({0, 118}, {0, 158}, rgb(tone::metallight), rgb(tone::motordark)));
    stroke(c, motor, 2.0f, st::ink);
    fill(c, circle(97, 112, 10), st::irondark);
    stroke(c, line(40, 170, 160, 170), 2.0f, fade(rgb(pal::white), 0.3f));
    for (float wx : {50.0f, 150.0f}) {
        Path wheel = circle(wx, 204, 22);
        fill(c, wheel, st::irondark);
        fill(c, circle(wx, 204, 9), st::silver);
        stroke(c, wheel, 2.0f, st::ink);
    }
    // Grass in the blades' box.
    for (int i = 0; i < 9; ++i) stroke(c, line(44.0f + 14 * i, 196, 47.0f + 14 * i, 186), 2.0f, st::mossdark);
    return c;
}

enum class Door { shut, ajar, open };

// Plank door hinged on its left: turned open, it narrows toward the hinge and its free
// edge comes toward the viewer, so it grows a little there.
Canvas door(Door state) {
    Canvas c(static_cast<int>(doorw), static_cast<int>(doorh));
    float wide = state == Door::shut ? 66.0f : state == Door::ajar ? 32.0f : 10.0f;
    float grow = state == Door::shut ? 0.0f : state == Door::ajar ? 3.0f : 1.0f;
    Path panel = polygon({{1, 1}, {1 + wide, 1 - grow}, {1 + wide, doorh - 1 + grow}, {1, doorh - 1}});
    Color wood = state == Door::open ? st::barkbrown : rgb(tone::doorwood);
    fill(c, panel, lineargradient({1, 0}, {1 + wide, 0}, lighter(wood, 0.1f), darker(wood, 0.15f)));
    int boards = state == Door::shut ? 4 : state == Door::ajar ? 3 : 1;
    for (int i = 1; i < boards; ++i) {
        float x = 1 + wide * i / boards;
        stroke(c, line(x, 2, x, doorh - 2), 1.5f, fade(st::wooddark, 0.8f));
    }
    if (state != Door::open) {
        // The brace: two rails and a diagonal.
        for (float y : {26.0f, doorh - 30.0f}) fill(c, rect(3, y, wide - 4, 12), darker(wood, 0.12f));
        Path diag = polygon({{4, doorh - 28}, {wide - 8, 38}, {wide - 2, 44}, {10, doorh - 22}});
        fill(c, diag, darker(wood, 0.12f));
        stroke(c, diag, 1.2f, fade(st::wooddark, 0.8f));
        fill(c, circle(1 + wide - 9, doorh * 0.52f, 4), st::golddark);
    }
    stroke(c, panel, 2.0f, st::ink);
    return c;
}

// The standing plank: a tall weathered board, its foot at the pictures' handle.
Canvas standingplank() {
    Canvas c(112, 394);
    Path b = polygon({{22, 12}, {92, 8}, {90, 384}, {24, 386}});
    Canvas w(112, 394);
    fill(w, b, lineargradient({22, 0}, {92, 0}, rgb(tone::standinglight), rgb(tone::standingdark)));
    grain(w, Grain::wood, 0.2f, 24.0f, 230);
    for (float k : {0.33f, 0.66f}) stroke(w, line(22 + 70 * k, 14, 24 + 66 * k, 382), 1.2f, fade(st::wooddark, 0.6f));
    fill(w, ellipse(60, 180, 5, 10), fade(st::wooddark, 0.7f));
    fill(w, ellipse(46, 300, 4, 8), fade(st::wooddark, 0.7f));
    // Droppings on the crow's perch.
    for (int i = 0; i < 5; ++i) fill(w, ellipse(36.0f + 10 * i, 20.0f + 6 * hash01(i, 0, 231), 3, 4), st::linen);
    stroke(w, b, 2.5f, st::ink);
    shadow(c, w, 3, 3, 2.5f, st::shadowink);
    draw(c, w, 0, 0);
    return c;
}

// The crow, facing left, perched with its feet near the bottom of the picture.
Canvas crow(int frame) {
    Canvas c(126, 100);
    Color black = rgb(tone::crowblack), sheen = rgb(tone::crowsheen);
    // Tail, body, head and beak.
    Path tail = polygon({{84, 58}, {116, 74}, {112, 82}, {80, 70}});
    fill(c, tail, black);
    stroke(c, tail, 1.5f, st::ink);
    for (float fx : {56.0f, 68.0f}) stroke(c, polyline({{fx, 78}, {fx - 2, 90}, {fx - 7, 93}}), 2.5f, st::golddark);
    Path body = ellipse(66, 62, 30, 20);
    fill(c, body, radialgradient({58, 54}, 34.0f, sheen, black));
    stroke(c, body, 1.5f, st::ink);
    Path head = circle(40, 42, 15);
    fill(c, head, radialgradient({36, 38}, 18.0f, sheen, black));
    stroke(c, head, 1.5f, st::ink);
    Path beak = polygon({{28, 38}, {8, 46}, {28, 50}});
    fill(c, beak, st::beakgrey);
    stroke(c, beak, 1.5f, st::ink);
    fill(c, circle(38, 39, 4), rgb(tone::croweye));
    fill(c, circle(37, 39, 2), st::ink);
    // The wing: folded, half up, up.
    static constexpr float lift[3] = {0.0f, 24.0f, 36.0f};
    float l = lift[frame - 1];
    Path wing;
    wing.moveto(54, 58).cubicto(64, 50 - l, 90, 46 - l * 1.1f, 102, 52 - l * 1.2f).cubicto(92, 62 - l * 0.6f, 76, 70, 54, 68).close();
    fill(c, wing, lineargradient({54, 40}, {100, 70}, sheen, rgb(tone::wingdark)));
    stroke(c, wing, 1.5f, st::ink);
    for (int i = 1; i < 4; ++i) {
        float t = i / 4.0f;
        stroke(c, line(60 + 36 * t, 60 - l * t, 64 + 38 * t, 66 - l * t * 0.7f), 1.0f, fade(sheen, 0.8f));
    }
    return c;
}

// Two eyes glowing in the dark doorway, a dim body around them.
Canvas eyesinthedark() {
    Canvas c(40, 40);
    Path shape = ellipse(20, 22, 17, 15);
    fill(c, shape, radialgradient({20, 20}, 18.0f, 18.0f, {{0.0f, rgb(tone::darkbody)}, {0.75f, rgb(tone::darkbodyedge, 0.9f)}, {1.0f, rgb(tone::darkbodyrim, 0.0f)}}));
    for (float ex : {13.0f, 27.0f}) {
        fill(c, ellipse(ex, 18, 5, 6), rgb(tone::darkeye));
        fill(c, ellipse(ex + 1, 19, 2, 4), st::ink);
    }
    return c;
}

// A murkling rising from below the picture's foot, growling.
Canvas risingmurkling() {
    Canvas c(160, 150);
    MurklingLook look;
    look.growl = true;
    look.look = 0.3f;
    look.body = rgb(tone::murkling);
    murkling(c, 80, 180, 150, look);
    return c;
}

}  // namespace

std::vector<Job> chapter2jobs() {
    const std::string d = "story/2/";
    return {
        chapterkit::scenejob(2, scene),
        withglow(d + "iron.png", d + "iron-glow.png", iron),
        withglow(d + "plank1.png", d + "plank1-glow.png", plank1),
        withglow(d + "plank2.png", d + "plank2-glow.png", plank2),
        withglow(d + "mower.png", d + "mower-glow.png", mower),
        {d + "door", [d](const Context& ctx) {
             ctx.png(d + "door1.png", door(Door::shut));
             ctx.png(d + "door2.png", door(Door::ajar));
             ctx.png(d + "door3.png", door(Door::open));
             ctx.png(d + "door1-glow.png", chapterkit::rimglow(door(Door::shut), 78, 194, 5, 5));
         }},
        withglow(d + "plank.png", d + "plank-glow.png", standingplank, 5),
        {d + "crow", [d](const Context& ctx) {
             for (int f = 1; f <= 3; ++f) ctx.png(d + "crow" + std::to_string(f) + ".png", crow(f));
             ctx.png(d + "crow1-glow.png", chapterkit::rimglow(crow(1)));
         }},
        withglow(d + "murkling2.png", d + "murkling2-glow.png", eyesinthedark),
        scenery::png(d + "murkling1.png", risingmurkling),
    };
}

}  // namespace makedata::storya
