// story/4: the rain. A village street under water after three days of rain. Three
// places answer the pointer (a puddle with a frog, the storm clouds in the corner and
// the blocked gully by the kerb); their pictures are drawn only under it. Positions
// below are scene pixels; every picture here has its top-left corner as its handle.
#include <algorithm>
#include <cmath>

#include "makedata/chapters1to4.h"
#include "screens/scenes/chapter4.h"

namespace makedata::storya {

namespace {

namespace st = style;
using namespace scenery;

// The rain's own colours, by what they paint.
namespace tone {
// The rainy sky and its clouds, and the dark cloud over the corner.
constexpr uint32_t skytop = 0x4a4e62;
constexpr uint32_t skymiddle = 0x7a8290;
constexpr uint32_t skyfoot = 0x9aa4a8;
constexpr uint32_t raincloud = 0x6a6e80;
constexpr uint32_t raincloudshade = 0x3a3c4a;
constexpr uint32_t cornercloud = 0x4a4c5a;
constexpr uint32_t cornercloudshade = 0x2a2a36;
// The village: the far land, the houses' trim and windows, the trees.
constexpr uint32_t farland = 0x6a8a6a;
constexpr uint32_t housetrim = 0x4a3a34;
constexpr uint32_t housewindow = 0x4a5a6a;
constexpr uint32_t villagetree = 0x4e7a44;
// The green in front of the houses, the puddle and the fence.
constexpr uint32_t greenfoot = 0x4e6e40;
constexpr uint32_t puddletop = 0x9aa8b0;
constexpr uint32_t puddlefoot = 0x6a7a88;
constexpr uint32_t fence = 0x8a7a6a;
// The kerb, the road under water, its ripples and the rings of the rain.
constexpr uint32_t kerbtop = 0xa8a8a0;
constexpr uint32_t roadfoot = 0x50565e;
constexpr uint32_t flood = 0x8a9aa8;
constexpr uint32_t floodripple = 0xd8e4ea;
constexpr uint32_t raindropring = 0xe8f0f4;
// The gully's iron grate and the dark below it, and the sodden heap of leaves.
constexpr uint32_t grate = 0x4a4a50;
constexpr uint32_t gullydark = 0x1e2024;
constexpr uint32_t heaplight = 0x8a6a3a;
constexpr uint32_t heapdark = 0x5a4226;
// The lit puddle, the storm cloud lit from inside, and a raindrop.
constexpr uint32_t puddlelit = 0xb8d0dc;
constexpr uint32_t stormcloud = 0x8a8ea8;
constexpr uint32_t stormcloudshade = 0x4a4c60;
constexpr uint32_t raindroptop = 0xd8e8f4;
constexpr uint32_t raindropfoot = 0xeef6fc;
// The village's walls and roofs, taken in turn, and the leaves strewn on the heap.
constexpr uint32_t housewalls[3] = {pal::stonepale, 0xb8b0c0, 0xc0b498};
constexpr uint32_t houseroofs[3] = {0x7a4a4a, 0x5a5a6a, 0x6a5040};
constexpr uint32_t heapleaves[3] = {0x9a7a3a, 0xb8863a, 0x7a6a3a};
}  // namespace tone

// The gully lies by the kerb, 200 x 90, the storm cloud in the corner.
constexpr float puddlex = scenes::chapter4::puddlex, puddley = scenes::chapter4::puddley;  // 1.png, 150 x 120
constexpr float kerby = 640;                    // the green ends, the road begins

Canvas scene() {
    Canvas c(scenew, sceneh);
    fill(c, rect(0, 0, scenew, 460), lineargradient({0, 0}, {0, 420}, {{0.0f, rgb(tone::skytop)}, {0.62f, rgb(tone::skymiddle)}, {1.0f, rgb(tone::skyfoot)}}));
    for (int i = 0; i < 12; ++i) {
        float x = 120.0f + 240.0f * i + 80.0f * hash01(i, 0, 401), y = 40.0f + 80.0f * hash01(i, 1, 401);
        cloud(c, x, y, 360, 110, rgb(tone::raincloud, 0.95f), rgb(tone::raincloudshade, 0.95f), 402 + i);
    }
    cloud(c, 2650, 70, 300, 150, rgb(tone::cornercloud), rgb(tone::cornercloudshade), 415);
    // The village along the street.
    Line far = hillline(430.0f, 30.0f, 300.0f, 416);
    land(c, far, 530.0f, rgb(tone::farland), 0.1f);
    for (int i = 0; i < 9; ++i) {
        float x = 140.0f + 300.0f * i + 40.0f * hash01(i, 1, 417);
        if (std::fabs(x - 2090) < 170) continue;  // the green with the puddle
        CottageLook wet{rgb(tone::housewalls[i % 3]), rgb(tone::houseroofs[(i + 1) % 3]), rgb(tone::housetrim), rgb(tone::housewindow), i % 2 == 0};
        cottage(c, x, 544, 160 + 60 * hash01(i, 0, 417), 180 + 60 * hash01(i, 2, 417), wet, 418 + i);
        if (i % 3 == 1) tree(c, x + 150, 540, 120, rgb(tone::villagetree), 430 + i);
    }
    // The green in front of the houses, with the puddle.
    fill(c, rect(0, 520, scenew, kerby - 520), lineargradient({0, 520}, {0, kerby}, st::coatgreen, rgb(tone::greenfoot)));
    fill(c, ellipse(puddlex + 75, puddley + 78, 66, 22), lineargradient({0, puddley + 56}, {0, puddley + 100}, rgb(tone::puddletop), rgb(tone::puddlefoot)));
    stroke(c, ellipse(puddlex + 75, puddley + 78, 66, 22), 2.0f, fade(st::ink, 0.4f));
    tree(c, 2100, 470, 140, rgb(tone::villagetree), 419);
    fence(c, 0, scenew, [](float) { return 560.0f; }, 40, rgb(tone::fence));
    // Kerb, then the flooded road.
    fill(c, rect(0, kerby - 8, scenew, 14), rgb(tone::kerbtop));
    stroke(c, line(0, kerby + 6, scenew, kerby + 6), 2.0f, fade(st::ink, 0.6f));
    fill(c, rect(0, kerby + 7, scenew, sceneh - kerby - 7), lineargradient({0, kerby}, {0, sceneh}, st::kerbgrey, rgb(tone::roadfoot)));
    Path flood = smoothpolygon({{-40, 690}, {600, 660}, {1400, 672}, {2200, 664}, {2780, 680}, {2780, 780}, {-40, 780}});
    fill(c, flood, lineargradient({0, 660}, {0, 768}, rgb(tone::flood, 0.75f), rgb(pal::shutter, 0.85f)));
    ripples(c, 0, scenew, 670, 760, 200, rgb(tone::floodripple, 0.5f), 420);
    for (int i = 0; i < 60; ++i) {
        float x = scenew * hash01(i, 0, 421), y = 672 + 90 * hash01(i, 1, 421);
        stroke(c, ellipse(x, y, 8 + 6 * hash01(i, 2, 421), 2.5f), 1.0f, rgb(tone::raindropring, 0.5f));
    }
    return c;
}

// The gully: an iron grate set in the road by the kerb.
Canvas grate() {
    Canvas c(200, 90);
    Path frame = roundrect(8, 10, 184, 72, 6);
    fill(c, frame, rgb(tone::grate));
    stroke(c, frame, 2.0f, st::ink);
    fill(c, rect(18, 20, 164, 52), rgb(tone::gullydark));
    for (float x = 24; x < 180; x += 14) fill(c, rect(x, 20, 6, 52), st::pewter);
    stroke(c, rect(18, 20, 164, 52), 2.0f, st::ink);
    return c;
}

// What blocks it: a sodden heap of leaves and twigs.
Canvas leafheap() {
    Canvas c(180, 80);
    std::vector<Point> pts;
    for (int i = 0; i < 16; ++i) {
        float a = 6.2831853f * i / 16.0f;
        float k = 0.85f + 0.15f * hash01(i, 0, 430);
        pts.push_back({90 + std::cos(a) * 84 * k, 42 + std::sin(a) * 32 * k});
    }
    Path heap = smoothpolygon(pts);
    fill(c, heap, radialgradient({80, 34}, 90.0f, 40.0f, {{0.0f, rgb(tone::heaplight)}, {1.0f, rgb(tone::heapdark)}}));
    stroke(c, heap, 2.0f, st::ink);
    for (int i = 0; i < 24; ++i) {
        float x = 20 + 140 * hash01(i, 1, 430), y = 18 + 46 * hash01(i, 2, 430);
        drawleaf(c, x, y, 18, 9, 360 * hash01(i, 3, 430), tone::heapleaves[i % 3]);
    }
    stroke(c, line(30, 30, 110, 50), 3.0f, st::wooddark);
    return c;
}

// A soft gold light around a shape, for the places drawn only under the pointer.
Canvas lit(const Canvas& shape) {
    Canvas out(shape.width(), shape.height());
    glow(out, shape, 0, 0, 4.0f, st::goldlight, 1.6f);
    draw(out, shape, 0, 0);
    return out;
}

// Hotspot 3: the gully and its heap, outlined in light.
Canvas gullylight() {
    Canvas c(200, 90);
    Canvas shape(200, 90);
    fill(shape, roundrect(8, 10, 184, 72, 6), rgb(pal::glowpale, 0.35f));
    draw(c, lit(shape), 0, 0);
    stroke(c, roundrect(8, 10, 184, 72, 6), 3.0f, fade(st::goldlight, 0.9f));
    return c;
}

// Hotspot 1: the puddle lit, and the frog sitting happily in it.
Canvas frogpuddle() {
    Canvas c(150, 120);
    Canvas shape(150, 120);
    fill(shape, ellipse(75, 78, 66, 22), rgb(tone::puddlelit, 0.7f));
    draw(c, lit(shape), 0, 0);
    Color frog = st::moss;
    Path body = ellipse(75, 70, 24, 18);
    fill(c, body, radialgradient({68, 62}, 28.0f, lighter(frog, 0.3f), darker(frog, 0.25f)));
    stroke(c, body, 2.0f, st::ink);
    for (float ex : {63.0f, 87.0f}) {
        Path eye = circle(ex, 52, 8);
        fill(c, eye, lighter(frog, 0.2f));
        stroke(c, eye, 1.5f, st::ink);
        fill(c, circle(ex, 51, 3.5f), st::ink);
    }
    stroke(c, arc(75, 68, 12, 7, 20, 160), 2.0f, st::ink);
    for (float fx : {52.0f, 98.0f}) fill(c, ellipse(fx, 86, 9, 4), darker(frog, 0.15f));
    stroke(c, ellipse(75, 84, 40, 8), 1.5f, rgb(pal::white, 0.6f));
    return c;
}

// Hotspot 2: the storm cloud in the corner, lit from inside by lightning.
Canvas stormcloud() {
    Canvas c(170, 200);
    Canvas shape(170, 200);
    cloud(shape, 90, 70, 160, 110, rgb(tone::stormcloud, 0.8f), rgb(tone::stormcloudshade, 0.8f), 440);
    draw(c, lit(shape), 0, 0);
    Path bolt = polygon({{96, 96}, {74, 140}, {90, 140}, {70, 192}, {114, 128}, {96, 128}, {112, 96}});
    fill(c, bolt, st::goldlight);
    stroke(c, bolt, 2.0f, st::golddark);
    return c;
}

Canvas raindrop() {
    Canvas c(4, 40);
    stroke(c, line(3.2f, 1.0f, 0.8f, 39.0f), 1.3f, lineargradient({0, 0}, {0, 40}, rgb(tone::raindroptop, 0.2f), rgb(tone::raindropfoot, 0.85f)));
    return c;
}

}  // namespace

std::vector<Job> chapter4jobs() {
    const std::string d = "story/4/";
    return {
        chapterkit::scenejob(4, scene),
        png(d + "0.png", grate),
        png(d + "e3.png", leafheap),
        png(d + "3.png", gullylight),
        png(d + "1.png", frogpuddle),
        png(d + "2.png", stormcloud),
        png(d + "rain.png", raindrop),
    };
}

}  // namespace makedata::storya
