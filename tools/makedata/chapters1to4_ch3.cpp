// story/3: the felling of the oak. A clearing by the road: a tarpaulin nailed down over a
// fuel can, pliers in the grass, a big murkling asleep in the oak's shadow and an old
// estate car with a chainsaw behind its rear door. Positions below are scene pixels.
#include <algorithm>
#include <cmath>

#include "makedata/chapters1to4.h"
#include "screens/scenes/chapter3.h"

namespace makedata::storya {

namespace {

namespace st = style;
namespace sc = scenes::chapter3;
using namespace scenery;

// The felling's own colours, by what they paint.
namespace tone {
// The clearing: far firs and trees, the grass and the road the car came by.
constexpr uint32_t farfir = 0x5f8a6a;
constexpr uint32_t fartree = 0x7aa070;
constexpr uint32_t clearing = 0x8ab85a;
constexpr uint32_t roadtop = 0xb8a888;
constexpr uint32_t roadfoot = 0x9a8a6a;
// The stump and the woodshed, cut wood, bare earth and the shed's door.
constexpr uint32_t stump = 0x8a6a4a;
constexpr uint32_t stumpdark = 0x5a3e28;
constexpr uint32_t cutwood = 0xe8cf98;
constexpr uint32_t bareearth = 0x9a7a52;
constexpr uint32_t sheddoor = 0x3a2818;
// The oak's crown standing and felled, its fallen leaves, and the shadows on the grass.
constexpr uint32_t oakleaf = 0x5a8a3a;
constexpr uint32_t oakleaffelled = 0x5f8a3e;
constexpr uint32_t fallenleaf = 0x7caa4a;
constexpr uint32_t grassshadow = 0x24401c;
// The pliers and the nails.
constexpr uint32_t plierjaw = 0x6a6a74;
constexpr uint32_t steelbright = 0xb0b0b8;
constexpr uint32_t nailshank = 0xd0d0d8;
constexpr uint32_t nailshankdark = 0x7a7a84;
// The chainsaw: its orange body and the blur of the running chain.
constexpr uint32_t sawbody = 0xf0a040;
constexpr uint32_t sawbodydark = 0xc06a1e;
constexpr uint32_t sawblur = 0xd0d0d0;
// The blue tarpaulin, its sheen and folds.
constexpr uint32_t tarpaulin = 0x5a8ab0;
constexpr uint32_t tarpaulindark = 0x3a5a80;
constexpr uint32_t tarpaulinsheen = 0x8ab0d0;
constexpr uint32_t tarpaulinfold = 0x2a4060;
// The car: paint, windows, the dark boot, the rear door's inside and glass.
constexpr uint32_t carpaint = 0x6a9ab0;
constexpr uint32_t windowtop = 0xcfe6ee;
constexpr uint32_t windowfoot = 0x7aa0b0;
constexpr uint32_t boottop = 0x2a2420;
constexpr uint32_t bootfoot = 0x4a3a2e;
constexpr uint32_t doorinside = 0x4a6a80;
constexpr uint32_t doorglass = 0x9ac0cc;
// The murkling.
constexpr uint32_t murkling = 0x5e7a4a;
}  // namespace tone

constexpr float treex = sc::treex, treefoot = sc::treefoot;
// The car's picture is centred on its place; its canvas starts here in the scene.
constexpr int carw = 700, carh = 440;
constexpr float carox = sc::carx - carw / 2, caroy = sc::cary - carh / 2;
// The rear door's canvas, 200 x 150 centred on its place, and the opening it shuts.
constexpr float doorox = sc::cardoorx - 100, dooroy = sc::cardoory - 75;
constexpr float openx0 = 2390, openx1 = 2548, openy0 = 528, openy1 = 671;

Canvas scene() {
    Canvas c(scenew, sceneh);
    daysky(c, 380.0f, 301);
    Line far = hillline(380.0f, 40.0f, 400.0f, 302);
    for (int i = 0; i < 46; ++i) {
        float x = 60.0f * i + 30.0f * hash01(i, 0, 303);
        if (i % 4 == 0)
            fir(c, x, far(x) + 10, 90 + 50 * hash01(i, 1, 303), rgb(tone::farfir), 304 + i);
        else
            tree(c, x, far(x) + 10, 70 + 60 * hash01(i, 1, 303), rgb(tone::fartree), 304 + i);
    }
    land(c, far, sceneh, rgb(tone::clearing), 0.3f);
    // The road the car came by, and the stump the oak leaves behind when it falls.
    Path road = polygon({{1800, 420}, {2732, 400}, {2732, 470}, {1760, 500}});
    fill(c, road, lineargradient({0, 400}, {0, 500}, rgb(tone::roadtop), rgb(tone::roadfoot)));
    Path stump = polygon({{treex - 38, treefoot + 2}, {treex - 34, treefoot - 30}, {treex + 34, treefoot - 30}, {treex + 38, treefoot + 2}});
    fill(c, stump, lineargradient({treex - 38, 0}, {treex + 38, 0}, rgb(tone::stump), rgb(tone::stumpdark)));
    stroke(c, stump, 2.0f, st::ink);
    Path cut = ellipse(treex, treefoot - 30, 34, 7);
    fill(c, cut, rgb(tone::cutwood));
    stroke(c, cut, 1.5f, st::wooddark);
    // Bare earth where the tarpaulin lies, a woodshed behind it.
    fill(c, smoothpolygon({{200, 540}, {480, 500}, {830, 560}, {640, 640}, {300, 630}}), rgb(tone::bareearth));
    Path shed = rect(120, 250, 300, 230);
    fill(c, shed, rgb(tone::stump));
    for (float x = 120; x < 420; x += 25) stroke(c, line(x, 250, x, 480), 1.5f, fade(st::wooddark, 0.8f));
    fill(c, polygon({{100, 256}, {270, 180}, {440, 256}}), st::roofbrown);
    stroke(c, shed, 2.0f, st::ink);
    fill(c, rect(230, 360, 70, 120), rgb(tone::sheddoor));
    // Reeds and bushes, flowers in the grass.
    bush(c, 1000, 520, 200, st::shrub, 305);
    bush(c, 1330, 500, 160, st::foliagedark, 306);
    reeds(c, 2560, 2732, 560, 140, 30, st::reed, st::wood, 8, 307);
    flowers(c, 0, scenew, 600, 760, 120, {st::berry, st::petal, st::petalgold}, 7, 308);
    tufts(c, 0, scenew, [](float) { return 764.0f; }, 100, st::foliagedark, 22, 309);
    return c;
}

// ---- the oak

void oak(Canvas& c, float footx, float footy, bool felled) {
    Color bark = st::barkbrown;
    Path trunk;
    trunk.moveto(footx - 48, footy).quadto(footx - 26, footy - 80, footx - 30, footy - 330).lineto(footx + 30, footy - 330)
        .quadto(footx + 26, footy - 80, footx + 48, footy).close();
    fill(c, trunk, lineargradient({footx - 40, 0}, {footx + 40, 0}, lighter(bark, 0.15f), darker(bark, 0.35f)));
    for (int i = 0; i < 6; ++i) {
        float x = footx - 20 + 8 * i;
        stroke(c, smoothpolyline({{x, footy - 10}, {x + 3, footy - 150}, {x - 2, footy - 320}}), 1.2f, fade(st::wooddark, 0.6f));
    }
    stroke(c, line(footx - 24, footy - 300, footx - 110, footy - 420), 22.0f, bark);
    stroke(c, line(footx + 24, footy - 290, footx + 120, footy - 400), 20.0f, bark);
    stroke(c, trunk, 2.5f, st::ink);
    if (felled) {
        // The sawn end at the foot.
        Path cut = ellipse(footx, footy - 4, 44, 8);
        fill(c, cut, rgb(tone::cutwood));
        stroke(c, cut, 1.5f, st::wooddark);
    }
    // The crown: lobes of leaves lit from the upper left.
    Color leaf = felled ? rgb(tone::oakleaffelled) : rgb(tone::oakleaf);
    for (int i = 0; i < 14; ++i) {
        float a = 6.2831853f * i / 14.0f;
        float cx = footx + std::cos(a) * 112.0f, cy = footy - 540 + std::sin(a) * 100.0f;
        float r = 60.0f + 12.0f * hash01(i, 0, 310);
        Path lobe = circle(cx, cy, r);
        fill(c, lobe, radialgradient({cx - r * 0.4f, cy - r * 0.4f}, r * 1.6f, lighter(leaf, 0.25f), darker(leaf, 0.3f)));
        stroke(c, lobe, 2.0f, fade(st::ink, 0.5f));
    }
    Path heart = circle(footx, footy - 540, 128);
    fill(c, heart, radialgradient({footx - 60, footy - 600}, 200.0f, lighter(leaf, 0.2f), darker(leaf, 0.2f)));
    for (int i = 0; i < 40; ++i) {
        float x = footx - 130 + 260 * hash01(i, 1, 311), y = footy - 680 + 260 * hash01(i, 2, 311);
        drawleaf(c, x, y, 16, 8, 360 * hash01(i, 3, 311), felled ? tone::fallenleaf : pal::leaf);
    }
}

Canvas standingtree() {
    Canvas c(420, 740);
    oak(c, sc::standingfoot.x, sc::standingfoot.y, false);
    return c;
}

Canvas felledtree() {
    Canvas c(420, 740);
    oak(c, sc::felledfoot.x, sc::felledfoot.y, true);
    return c;
}

// The oak's shadow on the grass, falling to the left of its foot.
Canvas treeshadow() {
    Canvas c(950, 120);
    Color dark = rgb(tone::grassshadow, 0.45f);
    fill(c, polygon({{900, 50}, {900, 70}, {480, 74}, {480, 46}}), dark);
    fill(c, ellipse(270, 60, 250, 52), dark);
    return blurred(c, 3.0f);
}

// ---- tools

Canvas pliers() {
    Canvas c(90, 40);
    // Thick grips and jaws: the scene tests the pointer against the pliers' own pixels.
    for (float dy : {-1.0f, 1.0f}) {
        Path grip;
        grip.moveto(42, 20 + dy * 2).quadto(60, 20 + dy * 16, 82, 20 + dy * 15).lineto(82, 20 + dy * 6).quadto(62, 20 + dy * 6, 48, 20 + dy * 0.5f).close();
        fill(c, grip, lineargradient({0, 20 + dy * 16}, {0, 20}, st::berrydark, st::berry));
        stroke(c, grip, 1.5f, st::ink);
        Path jaw = polygon({{4, 20 + dy * 0.5f}, {10, 20 + dy * 5}, {44, 20 + dy * 8}, {46, 20 + dy * 0.5f}});
        fill(c, jaw, lineargradient({0, 20 + dy * 8}, {0, 20}, rgb(tone::plierjaw), rgb(tone::steelbright)));
        stroke(c, jaw, 1.5f, st::ink);
    }
    fill(c, circle(44, 20, 5.5f), st::pewter);
    stroke(c, circle(44, 20, 5.5f), 1.2f, st::ink);
    return c;
}

Canvas canister() {
    Canvas c(80, 90);
    Path can = roundrect(8, 18, 64, 68, 8);
    st::softshadow(c, can, 2, 3, 2);
    fill(c, can, lineargradient({8, 0}, {72, 0}, lighter(st::berry, 0.2f), st::berrydark));
    stroke(c, line(14, 26, 66, 78), 3.0f, fade(st::berrydark, 0.8f));
    stroke(c, line(66, 26, 14, 78), 3.0f, fade(st::berrydark, 0.8f));
    stroke(c, can, 2.0f, st::ink);
    Path handle = roundrect(14, 4, 34, 16, 6);
    stroke(c, handle, 5.0f, st::ink);
    stroke(c, handle, 2.5f, st::berry);
    Path spout = roundrect(52, 6, 14, 14, 3);
    fill(c, spout, st::gold);
    stroke(c, spout, 1.5f, st::ink);
    return c;
}

// The chainsaw, its bar pointing right; frame 2 is the running chain a tooth on.
Canvas chainsaw(int frame) {
    Canvas c(150, 70);
    float shake = frame == 2 ? 1.0f : 0.0f;
    Path bar = roundrect(70, 26 + shake, 72, 16, 8);
    fill(c, bar, st::silver);
    stroke(c, bar, 1.5f, st::ink);
    for (int i = 0; i < 11; ++i) {
        float x = 72.0f + 6.5f * i + (frame == 2 ? 3.0f : 0.0f);
        fill(c, polygon({{x, 26 + shake}, {x + 4, 22 + shake}, {x + 5, 26 + shake}}), st::ink);
        fill(c, polygon({{x, 42 + shake}, {x + 4, 46 + shake}, {x + 5, 42 + shake}}), st::ink);
    }
    Path body = roundrect(8, 16 - shake, 70, 36, 10);
    fill(c, body, lineargradient({0, 16}, {0, 52}, rgb(tone::sawbody), rgb(tone::sawbodydark)));
    stroke(c, body, 2.0f, st::ink);
    Path handle = roundrect(16, 4 - shake, 44, 18, 8);
    stroke(c, handle, 6.0f, st::ink);
    stroke(c, handle, 3.5f, st::iron);
    fill(c, roundrect(20, 36 - shake, 30, 10, 4), st::iron);
    if (frame == 2) fill(c, circle(6, 40, 5), rgb(tone::sawblur, 0.7f));
    return c;
}

// The tarpaulin: a sheet lying on the ground in a slant, bulging over the can, with an
// eyelet at each of the four nails.
Canvas tarpaulin() {
    Canvas c(sc::planew, sc::planeh);
    Path sheet = polygon({{2, 18}, {150, 6}, {266, 1}, {440, 24}, {598, 52}, {420, 86}, {200, 108}, {60, 66}});
    Canvas t(600, 110);
    fill(t, sheet, lineargradient({0, 0}, {600, 110}, rgb(tone::tarpaulin), rgb(tone::tarpaulindark)));
    fill(t, ellipse(240, 52, 60, 34), radialgradient({226, 40}, 70.0f, rgb(tone::tarpaulinsheen, 0.8f), rgb(tone::tarpaulin, 0.0f)));
    for (int i = 0; i < 5; ++i) stroke(t, smoothpolyline({{40.0f + 110 * i, 20}, {70.0f + 110 * i, 54}, {60.0f + 110 * i, 90}}), 1.5f, fade(rgb(tone::tarpaulinfold), 0.6f));
    stroke(t, sheet, 2.0f, st::ink);
    for (sc::Spot n : sc::nails) {
        stroke(t, circle(n.x, n.y + 1, 4), 2.0f, st::gold);
    }
    draw(c, t, 0, 0);
    return c;
}

Canvas nail() {
    Canvas c(10, 30);
    Path shank = polygon({{3.5f, 4}, {6.5f, 4}, {6, 25}, {5, 29}, {4, 25}});
    fill(c, shank, lineargradient({3, 0}, {7, 0}, rgb(tone::nailshank), rgb(tone::nailshankdark)));
    stroke(c, shank, 1.0f, st::ink);
    Path head = roundrect(0.5f, 1, 9, 4, 1.5f);
    fill(c, head, rgb(tone::steelbright));
    stroke(c, head, 1.0f, st::ink);
    return c;
}

// ---- the car: an old estate car, facing left; the rear door shuts an opening on its side

Canvas car() {
    Canvas c(carw, carh);
    auto L = [](float x, float y) { return Point{x - carox, y - caroy}; };
    Color paint = rgb(tone::carpaint);
    Path body = polygon({L(1908, 590), L(1916, 556), L(1960, 504), L(2040, 494), L(2090, 444), L(2110, 436), L(2530, 438),
                         L(2546, 450), L(2552, 500), L(2552, 664), L(2540, 678), L(1926, 678), L(1910, 664)});
    st::softshadow(c, body, 0, 8, 6);
    fill(c, body, lineargradient({0, L(0, 434).y}, {0, L(0, 676).y}, lighter(paint, 0.25f), darker(paint, 0.25f)));
    // Windows along the cabin.
    Path front = polygon({L(2070, 496), L(2116, 448), L(2230, 448), L(2230, 496)});
    Path back = polygon({L(2244, 448), L(2380, 450), L(2380, 496), L(2244, 496)});
    for (const Path& w : {front, back}) {
        fill(c, w, lineargradient({0, L(0, 448).y}, {0, L(0, 496).y}, rgb(tone::windowtop), rgb(tone::windowfoot)));
        stroke(c, w, 2.0f, st::ink);
    }
    // The opening behind the rear door: the dark boot.
    Point o0 = L(openx0, openy0), o1 = L(openx1, openy1);
    Path opening = rect(o0.x, o0.y, o1.x - o0.x, o1.y - o0.y);
    fill(c, opening, lineargradient({0, o0.y}, {0, o1.y}, rgb(tone::boottop), rgb(tone::bootfoot)));
    stroke(c, opening, 2.0f, st::ink);
    stroke(c, line(L(1920, 600).x, L(0, 600).y, L(2380, 600).x, L(0, 600).y), 2.0f, fade(darker(paint, 0.4f), 0.8f));
    fill(c, roundrect(L(1900, 640).x, L(0, 640).y, 40, 22, 6), st::silver);
    fill(c, circle(L(1926, 580).x, L(0, 580).y, 12), st::lamplight);
    stroke(c, body, 2.5f, st::ink);
    for (float wx : {2030.0f, 2330.0f}) {
        Point p = L(wx, 656);
        Path wheel = circle(p.x, p.y, 40);
        fill(c, wheel, st::irondark);
        fill(c, circle(p.x, p.y, 20), st::silver);
        stroke(c, wheel, 2.5f, st::ink);
    }
    return c;
}

enum class Swing { shut, quarter, half, open };

// The rear door hinged at the opening's left edge: as it swings out toward the viewer it
// narrows and its free edge grows a little.
Canvas reardoor(Swing s) {
    Canvas c(200, 150);
    static constexpr float widths[4] = {1.0f, 0.62f, 0.3f, 0.1f};
    static constexpr float grows[4] = {0.0f, 3.0f, 2.0f, 1.0f};
    float k = widths[static_cast<int>(s)], g = grows[static_cast<int>(s)];
    float x0 = openx0 - doorox, y0 = openy0 - dooroy, y1 = openy1 - dooroy;
    float w = (openx1 - openx0) * k;
    Path panel = polygon({{x0, y0}, {x0 + w, y0 - g}, {x0 + w, y1 + g}, {x0, y1}});
    Color paint = s == Swing::open ? rgb(tone::doorinside) : rgb(tone::carpaint);
    fill(c, panel, lineargradient({x0, 0}, {x0 + w, 0}, lighter(paint, 0.15f), darker(paint, 0.15f)));
    if (s != Swing::open) {
        Path glass = rect(x0 + w * 0.1f, y0 + 8, w * 0.8f, 40);
        fill(c, glass, rgb(tone::doorglass));
        stroke(c, glass, 1.5f, st::ink);
        fill(c, roundrect(x0 + w * 0.7f, y0 + 70, w * 0.2f + 4, 8, 3), rgb(tone::nailshank));
    }
    stroke(c, panel, 2.0f, st::ink);
    return c;
}

// ---- the murkling asleep, its shadow and what is left of it

Canvas sleepingmurkling() {
    Canvas c(316, 140);
    MurklingLook look;
    look.asleep = true;
    look.squash = 0.5f;
    look.body = rgb(tone::murkling);
    murkling(c, 158, 132, 150, look);
    return c;
}

Canvas murklingshadow() {
    Canvas c(320, 60);
    fill(c, ellipse(160, 30, 140, 18), rgb(tone::grassshadow, 0.45f));
    return blurred(c, 3.0f);
}

Canvas murklingsplash() {
    Canvas c(320, 60);
    Color body = rgb(tone::murkling);
    std::vector<Point> pts;
    for (int i = 0; i < 18; ++i) {
        float a = 6.2831853f * i / 18.0f, k = i % 2 ? 0.7f : 1.0f;
        pts.push_back({160 + std::cos(a) * 150 * k, 32 + std::sin(a) * 24 * k});
    }
    Path splat = smoothpolygon(pts);
    fill(c, splat, radialgradient({150, 26}, 150.0f, 30.0f, {{0.0f, lighter(body, 0.2f)}, {1.0f, darker(body, 0.3f)}}));
    stroke(c, splat, 2.0f, st::ink);
    for (float ex : {140.0f, 180.0f}) {
        stroke(c, line(ex - 6, 26, ex + 6, 36), 2.5f, st::ink);
        stroke(c, line(ex - 6, 36, ex + 6, 26), 2.5f, st::ink);
    }
    return c;
}

}  // namespace

std::vector<Job> chapter3jobs() {
    const std::string d = "story/3/";
    return {
        chapterkit::scenejob(3, scene),
        withglow(d + "tree1.png", d + "tree1-glow.png", standingtree, 5),
        png(d + "tree4.png", felledtree),
        png(d + "treesh.png", treeshadow),
        withglow(d + "pliers.png", d + "pliers-glow.png", pliers),
        withglow(d + "canister.png", d + "canister-glow.png", canister),
        {d + "saw", [d](const Context& ctx) {
             ctx.png(d + "saw1.png", chainsaw(1));
             ctx.png(d + "saw2.png", chainsaw(2));
             ctx.png(d + "saw1-glow.png", chapterkit::rimglow(chainsaw(1)));
         }},
        withglow(d + "plane.png", d + "plane-glow.png", tarpaulin),
        {d + "cardoor", [d](const Context& ctx) {
             for (int k = 0; k < 4; ++k) ctx.png(d + "cardoor" + std::to_string(k + 1) + ".png", reardoor(static_cast<Swing>(k)));
             ctx.png(d + "cardoor1-glow.png", chapterkit::rimglow(reardoor(Swing::shut)));
         }},
        withglow(d + "murkling.png", d + "murkling-glow.png", sleepingmurkling),
        png(d + "murklingsh.png", murklingshadow),
        png(d + "murklingsplash.png", murklingsplash),
        png(d + "car.png", car),
        png(d + "nail.png", nail),
    };
}

}  // namespace makedata::storya
