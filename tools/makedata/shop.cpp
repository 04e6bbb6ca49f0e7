// shop/: the shop's room (drawn solid behind everything), the item fields, the price
// panels and the two headline ribbons.
#include <algorithm>
#include <cmath>

#include "makedata/bg.h"
#include "makedata/bgscenery.h"

namespace makedata {

namespace {

using scenery::png;
namespace st = style;

// The shop's own colours, by what they paint.
namespace tone {
// The goods on the shelves: red and yellow glass.
constexpr uint32_t glassred = 0xc0473c;
constexpr uint32_t glassyellow = 0xe8b13a;
// The board wall.
constexpr uint32_t walltop = 0xb08458;
constexpr uint32_t wallfoot = 0x8a6440;
// The window on the marsh.
constexpr uint32_t viewskytop = 0x9fd0e6;
constexpr uint32_t viewskyfoot = 0xe8f1e0;
// The counter, and the calm over the room.
constexpr uint32_t countertop = 0x9e6e42;
constexpr uint32_t calm = 0x8a6a50;
// The card's niche in an item field.
constexpr uint32_t nichetop = 0x3e2a1c;
constexpr uint32_t nichefoot = 0x5e3f28;
}  // namespace tone

constexpr float W = backdropw, H = backdroph;

// x is the jar's centre and base its foot, so a caller stands it on a shelf by passing the shelf's
// top edge. The lid adds 8 px above h.
void jar(Canvas& c, float x, float base, float w, float h, Color glass, uint32_t seed) {
    Path body = roundrect(x - w * 0.5f, base - h, w, h, w * 0.3f);
    fill(c, body, lineargradient({x - w * 0.5f, 0}, {x + w * 0.5f, 0}, lighter(glass, 0.3f), darker(glass, 0.25f)));
    fill(c, rect(x - w * 0.35f, base - h * 0.62f, w * 0.7f, h * 0.5f), fade(darker(glass, 0.35f), 0.5f));
    // The lid is 10 px high but starts 8 px above the glass, so it overlaps the jar by 2 px and
    // leaves no gap.
    fill(c, roundrect(x - w * 0.32f, base - h - 8.0f, w * 0.64f, 10.0f, 3.0f), st::wood);
    stroke(c, body, 1.5f, fade(st::ink, 0.8f));
    stroke(c, line(x - w * 0.28f, base - h * 0.85f, x - w * 0.28f, base - h * 0.3f), 2.0f, rgb(pal::white, 0.35f));
}

// The width follows from the height: h = 50 gives w = 21. goods() repeats the 0.42 when it places
// and spaces bottles, so change both together.
void bottle(Canvas& c, float x, float base, float h, Color glass) {
    float w = h * 0.42f;
    Path b;
    b.moveto(x - w * 0.5f, base).lineto(x - w * 0.5f, base - h * 0.5f).quadto(x - w * 0.5f, base - h * 0.68f, x - w * 0.16f, base - h * 0.72f)
        .lineto(x - w * 0.16f, base - h).lineto(x + w * 0.16f, base - h).lineto(x + w * 0.16f, base - h * 0.72f)
        .quadto(x + w * 0.5f, base - h * 0.68f, x + w * 0.5f, base - h * 0.5f).lineto(x + w * 0.5f, base).close();
    fill(c, b, lineargradient({x - w * 0.5f, 0}, {x + w * 0.5f, 0}, lighter(glass, 0.3f), darker(glass, 0.3f)));
    stroke(c, b, 1.5f, fade(st::ink, 0.8f));
    // The cork runs from 0.96 h to 1.06 h above the base: its lower part covers the neck's outline
    // and the rest stands out on top.
    fill(c, rect(x - w * 0.2f, base - h * 1.06f, w * 0.4f, h * 0.1f), st::woodlight);
}

// y is the board's top edge, the same value goods() takes as the foot of the wares.
void shelf(Canvas& c, float x0, float x1, float y) {
    st::softshadow(c, rect(x0, y, x1 - x0, 14), 0.0f, 5.0f, 4.0f);
    fill(c, rect(x0, y, x1 - x0, 14), lineargradient({0, y}, {0, y + 14}, st::woodlight, st::wooddark));
    stroke(c, rect(x0, y, x1 - x0, 14), 1.5f, st::ink);
}

// Walks from left to right with x as the left edge of the next item. x1 limits where an item may
// start, not where it ends. The same seed gives the same row.
void goods(Canvas& c, float x0, float x1, float y, uint32_t seed) {
    static const Color glass[] = {st::marshlight, rgb(tone::glassred), rgb(tone::glassyellow), st::plum, st::foliage};
    float x = x0 + 16.0f;
    int i = 0;
    while (x < x1 - 20.0f) {
        // The second argument of hash01 keeps the draws apart: 0 picks the kind, 1 the colour, 2
        // and 3 the jar's size, 4 the bottle's height. Reusing a number would tie two of them
        // together.
        float k = hash01(i, 0, seed);
        // The remainder keeps the index inside the table even for a draw of exactly 1: 5 % 5 = 0.
        Color g = glass[static_cast<int>(hash01(i, 1, seed) * 5.0f) % 5];
        if (k < 0.45f) {
            float w = 26.0f + 14.0f * hash01(i, 2, seed);
            jar(c, x + w * 0.5f, y, w, 30.0f + 20.0f * hash01(i, 3, seed), g, i);
            x += w + 8.0f;
        } else if (k < 0.85f) {
            float h = 40.0f + 22.0f * hash01(i, 4, seed);
            // bottle() wants the centre, so half of its 0.42 h width is added to the left edge.
            bottle(c, x + h * 0.21f, y, h, g);
            x += h * 0.42f + 10.0f;
        } else {
            // A stack of books.
            for (int b = 0; b < 3; ++b)
                fill(c, roundrect(x, y - 10.0f * (b + 1), 44.0f - 4.0f * b, 10.0f, 2.0f), b % 2 ? st::berrydark : st::marshdark);
            // The bottom book is 44 px wide; 8 px of gap follow, as after a jar.
            x += 52.0f;
        }
        ++i;
    }
}

// Paints from back to front: wall, window, shelves, lantern and herbs, then the beam and the
// counter, which cover the ends of what hangs or stands behind them.
Canvas shoproom() {
    Canvas c(backdropw, backdroph);
    // Board wall.
    fillall(c, lineargradient({0, 0}, {0, H}, rgb(tone::walltop), rgb(tone::wallfoot)));
    for (int i = 0; i < 30; ++i) {
        float x = 48.0f * i;
        stroke(c, line(x, 0, x, H), 2.0f, rgb(pal::beamdeep, 0.45f));
        stroke(c, line(x + 2.0f, 0, x + 2.0f, H), 1.0f, rgb(pal::woodgrain, 0.25f));
    }
    grain(c, Grain::wood, 0.1f, 40.0f, 51);
    // A soft pool of lamp light over the middle.
    scenery::halo(c, W * 0.5f, H * 0.45f, 620.0f, rgb(pal::halosoft, 0.25f));
    // Window on the marsh, far right.
    Path window = roundrect(1150, 180, 170, 230, 80);
    // The view is painted in room coordinates on a full-size canvas, so it needs no offset. It
    // must be clipped to the window before it is drawn, or its sky would cover the wall.
    Canvas view(backdropw, backdroph);
    scenery::sky(view, {{180.0f, rgb(tone::viewskytop)}, {330.0f, rgb(tone::viewskyfoot)}, {768.0f, rgb(tone::viewskyfoot)}});
    scenery::land(view, scenery::hillline(340, 30, 80, 52), 420, st::meadow, 0.1f);
    scenery::reeds(view, 1150, 1320, 420, 60, 20, st::moss, st::wood, 6, 53);
    clip(view, fillmask(window, backdropw, backdroph));
    draw(c, view, 0, 0);
    // Drawn after the view, so the frame covers the clipped edge.
    stroke(c, window, 10.0f, st::wooddark);
    stroke(c, line(1235, 180, 1235, 410), 6.0f, st::wooddark);
    stroke(c, line(1150, 300, 1320, 300), 6.0f, st::wooddark);
    // The sill reaches 14 px past the window on both sides (1136 to 1334), and the mushroom stands
    // on its top edge at 408.
    fill(c, rect(1136, 408, 198, 14), lineargradient({0, 408}, {0, 422}, st::woodlight, st::wooddark));
    scenery::mushroom(c, 1180, 408, 30, st::berry, 54);
    // Shelves of wares at the left.
    for (float y : {260.0f, 420.0f}) {
        shelf(c, -10, 210, y);
        // The shelf's height doubles as the seed, so moving a shelf also changes its wares.
        goods(c, 0, 200, y, static_cast<uint32_t>(y));
    }
    // A hanging lantern and a drying bunch of herbs.
    stroke(c, line(140, 80, 140, 120), 3.0f, st::ink);
    scenery::halo(c, 140, 140, 90, rgb(pal::halowarm, 0.45f));
    fill(c, roundrect(124, 118, 32, 42, 8), st::windowglow);
    stroke(c, roundrect(124, 118, 32, 42, 8), 3.0f, st::wooddark);
    // The stalks start 8 px apart and end 12 px apart, so the bunch fans out downward.
    for (int i = 0; i < 5; ++i)
        stroke(c, smoothpolyline({{1120.0f + 8.0f * i, 84}, {1116.0f + 10.0f * i, 120}, {1110.0f + 12.0f * i, 150}}), 3.0f, st::moss);
    // Top beam, under the title and the score.
    Path beam = rect(-4, 0, W + 8, 82);
    st::softshadow(c, beam, 0, 6, 6);
    // grain() takes a whole canvas and no shape, so the beam gets its own; grained directly on the
    // room, it would mark the wall again. The counter does the same.
    Canvas b(backdropw, backdroph);
    fill(b, beam, lineargradient({0, 0}, {0, 82}, st::beamwood, st::beamdark));
    grain(b, Grain::wood, 0.15f, 30.0f, 55);
    stroke(b, line(-4, 80.5f, W + 4, 80.5f), 3.0f, st::ink);
    stroke(b, line(-4, 76.0f, W + 4, 76.0f), 1.5f, fade(st::goldlight, 0.5f));
    draw(c, b, 0, 0);
    // The counter along the bottom, where the slots and the plant bar rest.
    Path counter = rect(-4, 596, W + 8, H - 596 + 4);
    st::softshadow(c, counter, 0, -6, 6);
    Canvas k(backdropw, backdroph);
    fill(k, counter, lineargradient({0, 596}, {0, H}, rgb(tone::countertop), st::beamdark));
    grain(k, Grain::wood, 0.14f, 36.0f, 56);
    // The front lip goes on after the grain and so stays smooth.
    fill(k, rect(-4, 596, W + 8, 16), lineargradient({0, 596}, {0, 612}, st::woodlight, st::wood));
    stroke(k, line(-4, 596.5f, W + 4, 596.5f), 2.0f, st::ink);
    stroke(k, line(-4, 612.5f, W + 4, 612.5f), 1.5f, fade(st::ink, 0.6f));
    draw(c, k, 0, 0);
    scenery::calm(c, 0.6f, 0.05f, rgb(tone::calm), 0.3f, 57);
    // Keep this last: the room is saved as a JPEG, and Context::jpg refuses a canvas that is not
    // fully opaque.
    scenery::flatten(c, st::ink);
    return c;
}

// The cubby an item card and its price stand in.
Canvas itemfield() {
    // The panel ends at y = 205, leaving 5 px below it for the shadow. The niche is centred, 15 px
    // from either side, and ends at 158, which leaves 47 px of wood beneath.
    Canvas c(136, 210);
    st::PanelLook look = st::woodlook();
    look.radius = 12.0f;
    look.shadowsigma = 3.0f;
    look.shadowdrop = 3.0f;
    st::panel(c, 3, 2, 130, 203, look);
    // The card's niche, darker and lit from above.
    Path niche = roundrect(15, 8, 106, 150, 8);
    fill(c, niche, lineargradient({0, 8}, {0, 158}, rgb(tone::nichetop), rgb(tone::nichefoot)));
    stroke(c, niche, 1.5f, fade(st::woodlight, 0.6f));
    return c;
}

Canvas pricepanel() {
    Canvas c(140, 40);
    st::PanelLook look = st::marshlook();
    // Close to half the panel's height of 34, so the ends look almost round.
    look.radius = 16.0f;
    look.shadowsigma = 2.0f;
    look.shadowdrop = 2.0f;
    look.rimwidth = 2.5f;
    st::panel(c, 2, 2, 136, 34, look);
    return c;
}

// A ribbon with notched tails under a headline.
Canvas headline() {
    Canvas c(300, 50);
    // The tails reach 14 px under the band (26 to 40) and hang 4 px below it, so they must be
    // drawn first. The right one mirrors the left: x becomes 300 - x.
    Path tailleft = polygon({{4, 14}, {40, 14}, {40, 46}, {4, 46}, {16, 30}});
    Path tailright = polygon({{296, 14}, {260, 14}, {260, 46}, {296, 46}, {284, 30}});
    for (const Path& t : {tailleft, tailright}) {
        fill(c, t, st::berrydark);
        stroke(c, t, 2.0f, st::ink);
    }
    Path band = roundrect(26, 4, 248, 38, 6);
    st::softshadow(c, band, 0, 2, 2);
    fill(c, band, lineargradient({0, 4}, {0, 42}, lighter(st::berry, 0.15f), darker(st::berry, 0.2f)));
    stroke(c, roundrect(31, 8, 238, 30, 4), 1.2f, fade(st::goldlight, 0.6f));
    stroke(c, band, 2.5f, st::ink);
    return c;
}

}  // namespace

std::vector<Job> shopjobs() {
    return {
        scenery::jpg("shop/shopbg.jpg", shoproom),
        png("shop/field.png", itemfield),
        png("shop/panel.png", pricepanel),
        png("shop/headlinefield.png", headline),
    };
}

}  // namespace makedata
