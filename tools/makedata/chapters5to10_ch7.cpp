// story/7: the harbour yard at dusk. The quay on the left under a flickering lamp, then the
// warehouse wall with the key cabinet, the padlocked sliding door and its warning lamps,
// then the open yard where the crane's jib hangs over the container.
#include <algorithm>
#include <cmath>

#include "makedata/chapters5to10.h"
#include "screens/scenes/chapter7.h"

namespace makedata::chapterkit {

namespace {

using scenery::png;
namespace st = style;
namespace sc = scenes::chapter7;

// The harbour yard's own colours, by what they paint.
namespace tone {
// The warehouse's brick and the steel of its doors and fittings.
constexpr uint32_t brick = 0x9a5a48;
constexpr uint32_t steel = 0x6f7a86;
constexpr uint32_t steeldark = 0x454e5a;
// The lamp posts and the dark housings of the warning lamps, with their unlit glass.
constexpr uint32_t housing = 0x2e343c;
constexpr uint32_t warninglampoff = 0x6a4a2a;
// The dusk sky and the harbour beyond the quay: water, ripples, the far ship and its masts.
constexpr uint32_t duskskytop = 0x3a3a6a;
constexpr uint32_t duskskymiddle = 0x8a6a8e;
constexpr uint32_t duskskyfoot = 0xe8a07a;
constexpr uint32_t harbourwater = 0x8a6a86;
constexpr uint32_t harbourripple = 0xffd0a0;
constexpr uint32_t farship = 0x4a3a5a;
// The quay and the yard: the paving's shade, its joints and the kerb.
constexpr uint32_t yardfoot = 0x6a625c;
constexpr uint32_t yardjoint = 0x4a4440;
constexpr uint32_t quayedge = 0x5a524c;
// The warehouse wall's coping and the dark doorway.
constexpr uint32_t coping = 0x5a3a34;
constexpr uint32_t doorwaytop = 0x2a2228;
constexpr uint32_t doorwayfoot = 0x3e3438;
// The key cabinet: dark inside, its hooks and its door.
constexpr uint32_t cabinettop = 0x2a2a30;
constexpr uint32_t cabinetfoot = 0x3e3e46;
constexpr uint32_t cabinethook = 0x8a8a90;
constexpr uint32_t cabinetdoor = 0x8a98a6;
// The key and the padlock.
constexpr uint32_t keybrass = 0xe8b84a;
constexpr uint32_t shackle = 0xb8c0c8;
constexpr uint32_t padlocklight = 0xf0c860;
constexpr uint32_t padlockdark = 0xa8782a;
// The crane: its yellow dark side, its lights, the hook block and the bar.
constexpr uint32_t craneyellowdark = 0x9a6a22;
constexpr uint32_t cranelighthalo = 0xffa040;
constexpr uint32_t cranelight = 0xffe08a;
constexpr uint32_t blocklight = 0xf0b84a;
constexpr uint32_t blockdark = 0xa8702a;
constexpr uint32_t spreaderbar = 0x6a7480;
// The container.
constexpr uint32_t containerred = 0xb8483c;
}  // namespace tone

constexpr float background = 583.0f;  // the foot of the warehouse wall
constexpr float wallx0 = 1050.0f, wallx1 = 1900.0f, walltop = 170.0f;
constexpr float doorx0 = sc::doorx - sc::doorw / 2, doorx1 = sc::doorx + sc::doorw / 2, doortop = 313.0f;  // the doorway behind the door
constexpr float cabx0 = sc::boxx - sc::boxw / 2, caby0 = sc::boxy - sc::boxh / 2, cabw = sc::boxw, cabh = sc::boxh;

const Color brick = rgb(tone::brick), steel = rgb(tone::steel), steeldark = rgb(tone::steeldark);

// Warning lamps above the door: their dark housings are in the wall, their light a picture.
constexpr float lampxs[4] = {1359.0f, 1409.0f, 1459.0f, 1509.0f};
constexpr float lampy = 262.0f;

void lamppost(Canvas& c, float x) {
    Path pole = rect(x - 5, 118, 10, background - 118);
    fill(c, pole, lineargradient({x - 5, 0}, {x + 5, 0}, st::slatelight, rgb(tone::housing)));
    stroke(c, pole, 1.5f, st::ink);
    Path head = polygon({{x - 24, 116}, {x + 24, 116}, {x + 12, 96}, {x - 12, 96}});
    fill(c, head, st::slate);
    stroke(c, head, 1.5f, st::ink);
    fill(c, ellipse(x, 118, 12, 5), st::moonlight);
    fill(c, rect(x - 14, background - 10, 28, 10), st::slate);
}

void bollard(Canvas& c, float x, float ground) {
    Path b = roundrect(x - 12, ground - 30, 24, 30, 6);
    fill(c, b, lineargradient({x - 12, 0}, {x + 12, 0}, st::bollardside, st::bollarddark));
    fill(c, ellipse(x, ground - 30, 16, 5), st::bollardtop);
    stroke(c, b, 1.5f, st::ink);
}

// The jib of the crane: a steel lattice along the top of the yard, its tower at the right.
void cranejib(Canvas& c) {
    Color yellow = st::craneyellow, yellowdark = rgb(tone::craneyellowdark);
    Path tower = rect(2520, 0, 90, 700);
    fill(c, tower, lineargradient({2520, 0}, {2610, 0}, yellow, yellowdark));
    for (float y = 0.0f; y < 700.0f; y += 60.0f) {
        stroke(c, line(2524, y, 2606, y + 60), 4.0f, yellowdark);
        stroke(c, line(2606, y, 2524, y + 60), 4.0f, yellowdark);
    }
    stroke(c, tower, 2.0f, st::ink);
    Path cab = roundrect(2470, 150, 120, 90, 8);
    fill(c, cab, lineargradient({0, 150}, {0, 240}, yellow, yellowdark));
    fill(c, rect(2482, 164, 60, 40), st::porthole);
    stroke(c, cab, 2.0f, st::ink);
    Path jib = rect(1640, 14, 980, 46);
    fill(c, jib, lineargradient({0, 14}, {0, 60}, yellow, yellowdark));
    for (float x = 1640.0f; x < 2620.0f; x += 46.0f) {
        stroke(c, line(x, 18, x + 46, 56), 3.0f, yellowdark);
        stroke(c, line(x + 46, 18, x, 56), 3.0f, yellowdark);
    }
    stroke(c, jib, 2.0f, st::ink);
    for (float x : {float{sc::cranexnarrow}, float{sc::cranexwide}}) {
        fill(c, rect(x - 40, 56, 80, 18), steeldark);
        stroke(c, rect(x - 40, 56, 80, 18), 1.5f, st::ink);
    }
}

Canvas scene() {
    Canvas c(scenew, sceneh);
    scenery::sky(c, {{0.0f, rgb(tone::duskskytop)}, {240.0f, rgb(tone::duskskymiddle)}, {420.0f, rgb(tone::duskskyfoot)}, {768.0f, rgb(tone::duskskyfoot)}});
    scenery::starfield(c, 0, 0, scenew, 160, 60, rgb(pal::starwarm, 0.7f), 91);
    // The harbour beyond the quay.
    fill(c, rect(0, 420, 1000, 348), lineargradient({0, 420}, {0, sceneh}, rgb(tone::harbourwater), st::dusk));
    scenery::ripples(c, 0, 1000, 430, 760, 80, rgb(tone::harbourripple, 0.35f), 92);
    fill(c, polygon({{120, 420}, {460, 420}, {430, 392}, {380, 392}, {370, 360}, {300, 360}, {290, 392}, {140, 396}}), rgb(tone::farship));
    for (float x : {560.0f, 700.0f}) {
        stroke(c, line(x, 420, x, 250), 6.0f, rgb(tone::farship));
        stroke(c, line(x - 80, 262, x + 60, 262), 6.0f, rgb(tone::farship));
    }
    // The quay and the yard.
    Path yard = polygon({{840, background}, {scenew, background}, {scenew, sceneh}, {620, sceneh}});
    fill(c, yard, lineargradient({0, background}, {0, sceneh}, st::stonelight, rgb(tone::yardfoot)));
    for (int i = 0; i < 8; ++i) {
        float y = background + 24.0f * i * (1.0f + 0.12f * i);
        stroke(c, line(840 - 0.5f * (y - background) * 1.2f, y, scenew, y), 1.5f, fade(rgb(tone::yardjoint), 0.5f));
    }
    fill(c, polygon({{840, background}, {852, background}, {632, sceneh}, {620, sceneh}}), rgb(tone::quayedge));
    bollard(c, 800, 640);
    bollard(c, 700, 740);
    // The warehouse wall with its doorway.
    Path wall = rect(wallx0, walltop, wallx1 - wallx0, background - walltop);
    dropshadow(c, wall, 8, 6, 8);
    stonewall(c, wallx0, walltop, wallx1, background, 18.0f, brick, 93);
    fill(c, rect(wallx0, walltop, wallx1 - wallx0, 24), rgb(tone::coping));
    stroke(c, wall, 2.0f, st::ink);
    fill(c, rect(doorx0, doortop, doorx1 - doorx0, background - doortop), lineargradient({0, doortop}, {0, background}, rgb(tone::doorwaytop), rgb(tone::doorwayfoot)));
    crate(c, doorx0 + 30, 470, 110, 100, 20, darker(st::wood, 0.45f), 94);
    stroke(c, rect(doorx0, doortop, doorx1 - doorx0, background - doortop), 3.0f, st::ink);
    // The door's rail, and the hasp post beside the doorway.
    fill(c, rect(doorx0 - 20, doortop - 18, 560, 14), steeldark);
    stroke(c, rect(doorx0 - 20, doortop - 18, 560, 14), 1.5f, st::ink);
    fill(c, rect(1318, 430, 38, 60), steel);
    stroke(c, rect(1318, 430, 38, 60), 1.5f, st::ink);
    for (float x : lampxs) {
        fill(c, roundrect(x - 12, lampy - 12, 24, 24, 6), rgb(tone::housing));
        fill(c, circle(x, lampy, 7), rgb(tone::warninglampoff));
        stroke(c, roundrect(x - 12, lampy - 12, 24, 24, 6), 1.5f, st::ink);
    }
    // The key cabinet on the wall: dark inside, its door is a picture.
    Path cab = rect(cabx0 - 4, caby0 - 4, cabw + 8, cabh + 8);
    fill(c, cab, st::slatelight);
    fill(c, rect(cabx0 + 4, caby0 + 4, cabw - 8, cabh - 8), lineargradient({0, caby0}, {0, caby0 + cabh}, rgb(tone::cabinettop), rgb(tone::cabinetfoot)));
    fill(c, rect(cabx0 + 4, 516, cabw - 8, 4), st::ironlight);
    for (float x : {cabx0 + 20, cabx0 + 38, cabx0 + 56}) fill(c, circle(x, 420, 3), rgb(tone::cabinethook));
    stroke(c, cab, 2.0f, st::ink);
    // The mast lamp over the yard.
    fill(c, rect(1786, 220, 6, background - 220), st::slate);
    fill(c, roundrect(1775, 200, 28, 22, 6), rgb(tone::housing));
    fill(c, circle(sc::mastlampx, sc::mastlampy, 7), st::oliveboard);
    cranejib(c);
    lamppost(c, sc::lamppostx);
    // Oil drums and a pallet by the wall.
    for (float x : {1940.0f, 1990.0f}) {
        Path drum = roundrect(x - 22, 520, 44, 64, 6);
        fill(c, drum, lineargradient({x - 22, 0}, {x + 22, 0}, st::marshlight, st::marshdark));
        stroke(c, drum, 1.5f, st::ink);
    }
    crate(c, 2300, 480, 120, 100, 20, st::wood, 95);
    return c;
}

// ---- the cabinet door, shut and swinging open about its right edge

Canvas cabinetdoor(int frame) {
    static constexpr float dx[7] = {0, 0, 7, 17, 27, 49, 61};
    static constexpr float angle[7] = {0, 0, 35, 70, 105, 128, 145};
    Canvas c(76, 126);
    float hinge = std::max(4.0f, 76.0f - dx[frame]);
    float a = angle[frame] * 3.14159265f / 180.0f;
    float edge = hinge - 72.0f * std::cos(a);
    float grow = 1.0f + 0.08f * std::sin(a);
    float top = 3.0f, bottom = 123.0f, mid = 63.0f;
    float etop = mid - (mid - top) * grow, ebottom = mid + (bottom - mid) * grow;
    etop = std::max(0.5f, etop);
    ebottom = std::min(125.5f, ebottom);
    Path d = polygon({{std::min(hinge, 75.5f), top}, {std::clamp(edge, 0.5f, 75.5f), etop}, {std::clamp(edge, 0.5f, 75.5f), ebottom},
                      {std::min(hinge, 75.5f), bottom}});
    bool inside = std::cos(a) < 0.0f;  // past a right angle the inner face shows
    Color face = inside ? st::slatelight : rgb(tone::cabinetdoor);
    fill(c, d, lineargradient({0, 0}, {76, 0}, lighter(face, 0.15f), darker(face, 0.2f)));
    stroke(c, d, 2.0f, st::ink);
    if (!inside && frame <= 3) {
        float kx = edge + (hinge - edge) * 0.16f;
        fill(c, roundrect(kx - 3, 52, 6, 18, 3), st::iron);
        float sx = edge + (hinge - edge) * 0.5f;
        stroke(c, line(sx - 12 * std::cos(a), 30, sx + 12 * std::cos(a), 30), 2.0f, fade(st::ink, 0.5f));
    }
    return c;
}

Canvas key() {
    Canvas c(62, 26);
    Color brass = rgb(tone::keybrass);
    Path bow = circle(13, 13, 10);
    Path hole = circle(13, 13, 4);
    Path ring = bow;
    ring.add(hole).setevenodd();
    Path shaft = rect(21, 10, 36, 6);
    Path bit1 = rect(44, 15, 5, 8), bit2 = rect(51, 15, 5, 6);
    for (const Path& p : {shaft, bit1, bit2}) stroke(c, p, 3.0f, st::ink);
    stroke(c, ring, 3.0f, st::ink);
    for (const Path& p : {shaft, bit1, bit2}) fill(c, p, lineargradient({0, 8}, {0, 24}, lighter(brass, 0.3f), darker(brass, 0.3f)));
    fill(c, ring, radialgradient({10, 9}, 12.0f, lighter(brass, 0.35f), darker(brass, 0.25f)));
    return c;
}

// Padlock: body in the lower part, the shackle through the hasp above; open, the shackle
// springs up and turns aside.
Canvas padlock(bool open) {
    Canvas c(50, 72);
    Path shackle = open ? arc(33, 26, 12, 14, 180, 360) : arc(25, 34, 12, 16, 180, 360);
    if (open) shackle.add(line(45, 26, 45, 38));
    stroke(c, shackle, 8.0f, st::ink);
    stroke(c, shackle, 5.0f, rgb(tone::shackle));
    Path body = roundrect(7, 34, 36, 34, 6);
    fill(c, body, lineargradient({7, 34}, {43, 68}, rgb(tone::padlocklight), rgb(tone::padlockdark)));
    fill(c, circle(25, 48, 4), st::ink);
    fill(c, polygon({{23, 50}, {27, 50}, {28, 60}, {22, 60}}), st::ink);
    stroke(c, body, 2.0f, st::ink);
    return c;
}

Canvas lamplight() {
    Canvas c(200, 250);
    Canvas cone(200, 250);
    fill(cone, polygon({{86, 8}, {114, 8}, {196, 246}, {4, 246}}), lineargradient({0, 8}, {0, 246}, rgb(pal::windowglow, 0.55f), rgb(pal::lamplight, 0.05f)));
    draw(c, blurred(cone, 6.0f), 0, 0);
    scenery::halo(c, 100, 14, 30, rgb(pal::moonlight, 0.8f));
    return c;
}

Canvas slidingdoor() {
    Canvas c(260, 350);
    // Hangers from the rail, then the leaf from the doorway's top down to the ground.
    for (float x : {40.0f, 220.0f}) {
        fill(c, rect(x - 5, 40, 10, 48), steeldark);
        fill(c, circle(x, 40, 10), rgb(tone::housing));
        stroke(c, circle(x, 40, 10), 1.5f, st::ink);
    }
    float top = doortop - 233.0f;
    Path leaf = rect(1, top, 258, 349 - top);
    fill(c, leaf, lineargradient({0, top}, {260, 350}, lighter(steel, 0.15f), darker(steel, 0.2f)));
    for (float x = 30.0f; x < 258.0f; x += 28.0f) stroke(c, line(x, top + 6, x, 344), 3.0f, fade(darker(steel, 0.35f), 0.8f));
    Path brace = polygon({{8, 340}, {244, top + 12}, {252, top + 22}, {16, 348}});
    fill(c, brace, steeldark);
    stroke(c, leaf, 2.5f, st::ink);
    // The hasp the padlock hangs in.
    fill(c, roundrect(-2, 210, 22, 30, 4), st::slate);
    stroke(c, roundrect(-2, 210, 22, 30, 4), 1.5f, st::ink);
    return c;
}

Canvas cranelights() {
    Canvas c(200, 80);
    for (float x : lampxs) {
        float lx = x - 1329.0f, ly = lampy - 231.0f;
        scenery::halo(c, lx, ly, 26.0f, rgb(tone::cranelighthalo, 0.8f));
        fill(c, circle(lx, ly, 7), rgb(tone::cranelight));
    }
    return c;
}

Canvas cranelight() { return litlamp(80, 38, rgb(pal::goldlight, 0.85f), 7, st::lampcore); }

// The hook block at the bottom of the crane's cables; the hooks' tips touch row 819.
Canvas crane() {
    Canvas c(150, 820);
    for (float x : {62.0f, 88.0f}) {
        stroke(c, line(x, 0, x, 740), 4.0f, st::ink);
        stroke(c, line(x, 0, x, 740), 2.0f, st::steelgrey);
    }
    Path block = roundrect(50, 728, 50, 40, 6);
    fill(c, block, lineargradient({50, 0}, {100, 0}, rgb(tone::blocklight), rgb(tone::blockdark)));
    stroke(c, block, 2.0f, st::ink);
    Path bar = rect(6, 770, 138, 12);
    fill(c, bar, lineargradient({0, 770}, {0, 782}, rgb(tone::spreaderbar), st::slate));
    stroke(c, bar, 2.0f, st::ink);
    stroke(c, line(75, 768, 75, 772), 4.0f, st::ink);
    for (float x : {14.0f, 136.0f}) {
        stroke(c, line(x, 782, x, 806), 4.0f, st::ink);
        Path hook = arc(x + 5, 808, 6, 9, 180, 360 + 70);
        stroke(c, hook, 5.0f, st::ink);
        stroke(c, hook, 2.5f, rgb(tone::shackle));
    }
    return c;
}

Canvas container() {
    Canvas c(250, 120);
    Color red = rgb(tone::containerred);
    Path box = rect(2, 8, 246, 110);
    fill(c, box, lineargradient({0, 8}, {0, 118}, lighter(red, 0.1f), darker(red, 0.3f)));
    for (float x = 16.0f; x < 240.0f; x += 14.0f) stroke(c, line(x, 14, x, 112), 3.0f, fade(darker(red, 0.35f), 0.8f));
    stroke(c, rect(2, 8, 246, 8), 2.0f, st::ink);
    stroke(c, rect(2, 110, 246, 8), 2.0f, st::ink);
    for (float x : {4.0f, 230.0f}) {
        fill(c, rect(x, 2, 16, 10), st::ironlight);
        stroke(c, rect(x, 2, 16, 10), 1.5f, st::ink);
    }
    stroke(c, box, 2.5f, st::ink);
    return c;
}

}  // namespace

std::vector<Job> chapter7jobs() {
    return {
        scenejob(7, scene),
        {"story/7/bdoor", [](const Context& ctx) {
             // Stops at 6, the last entry of the tables in cabinetdoor(). The name bdoor7 is not a
             // seventh pose but the glow written below.
             for (int f = 1; f <= 6; ++f) ctx.png("story/7/bdoor" + std::to_string(f) + ".png", cabinetdoor(f));
             // Taken from the shut door, with a margin of 5 px on every side: 76 + 10 by 126 + 10.
             ctx.png("story/7/bdoor7.png", rimglow(cabinetdoor(1), 86, 136, 5, 5));
         }},
        withglow("story/7/key.png", "story/7/key2.png", key, 5),
        {"story/7/lock", [](const Context& ctx) {
             ctx.png("story/7/lock1.png", padlock(false));
             ctx.png("story/7/lock2.png", padlock(true));
             // The glow fits the closed lock only; the open shackle has a different outline.
             ctx.png("story/7/lock3.png", rimglow(padlock(false), 60, 82, 5, 5));
         }},
        png("story/7/lamplight.png", lamplight),
        png("story/7/door.png", slidingdoor),
        png("story/7/cranelights.png", cranelights),
        png("story/7/cranelight.png", cranelight),
        png("story/7/crane.png", crane),
        png("story/7/container.png", container),
    };
}

}  // namespace makedata::chapterkit
