// story/9 and story/10: the ship. In Anchor Bay it glides in along the long jetty, drops its
// anchor from the bow, and a lever by its stern lights the lamps and opens the side door; in
// the ending it sails off, small and under full sail, past the coast of the marsh kingdom.
#include <algorithm>
#include <cmath>

#include "makedata/chapters5to10.h"
#include "screens/scenes/chapter9.h"

namespace makedata::chapterkit {

namespace {

using scenery::png;
namespace st = style;

namespace sc = scenes::chapter9;

// The ship's and the bay's own colours.
namespace tone {
// The ship: its red boot-topping and the deckhouse, and the warm inside behind its side door.
constexpr uint32_t hullred = 0xa8483c;
constexpr uint32_t deckhouse = 0xf0e2c0;
constexpr uint32_t cabinwarm = 0xc88a4a;
// The gulls over the bay.
constexpr uint32_t gull = 0x4a4a5a;
// Anchor Bay: the sky and the shore rocks.
constexpr uint32_t bayskytop = 0x7fb8e0;
constexpr uint32_t bayskyfoot = 0xeaf2ea;
constexpr uint32_t shorerock = 0x7a7480;
// The sea off the coast in the ending.
constexpr uint32_t coastsea = 0xa9d2e0;
}  // namespace tone

constexpr int shipw = sc::shipw, shiph = sc::shiph;  // the ship's picture; its centre is the ship's place
constexpr float waterline = 368.0f;      // in the ship's picture
constexpr float gunwale = 200.0f;        // the top of the hull amidships
// Where the pieces on board sit in the ship's picture (its centre plus their offsets).
constexpr float doorcx = shipw / 2 + sc::door.x, doorcy = shiph / 2 + sc::door.y;
constexpr float levercx = shipw / 2 + sc::lever.x, levercy = shiph / 2 + sc::lever.y;
constexpr float lightxs[4] = {shipw / 2 + sc::lamps[0].x, shipw / 2 + sc::lamps[1].x, shipw / 2 + sc::lamps[2].x,
                              shipw / 2 + sc::lamps[3].x};
constexpr float lightys[4] = {shiph / 2 + sc::lamps[0].y, shiph / 2 + sc::lamps[1].y, shiph / 2 + sc::lamps[2].y,
                              shiph / 2 + sc::lamps[3].y};

const Color hullc = st::dusk, hullred = rgb(tone::hullred), deckhouse = rgb(tone::deckhouse);

void flag(Canvas& c, float x, float y, float w, Color col) {
    Path f;
    f.moveto(x, y).quadto(x + w * 0.5f, y - 4, x + w, y + 6).quadto(x + w * 0.5f, y + 10, x, y + w * 0.4f).close();
    fill(c, f, col);
    stroke(c, f, 1.2f, st::ink);
}

// The ship in its 1000 x 400 picture, bow to the left.
void ship(Canvas& c) {
    // Masts, stays and the funnel behind the deckhouse.
    stroke(c, line(250, 190, 250, 6), 7.0f, st::wooddark);
    stroke(c, line(820, 200, 820, 40), 6.0f, st::wooddark);
    stroke(c, line(250, 10, 40, 150), 1.5f, fade(st::ink, 0.7f));
    stroke(c, line(250, 10, 820, 44), 1.5f, fade(st::ink, 0.7f));
    stroke(c, line(820, 44, 990, 196), 1.5f, fade(st::ink, 0.7f));
    stroke(c, line(200, 70, 300, 70), 5.0f, st::wooddark);
    flag(c, 250, 8, 46, st::berry);
    flag(c, 820, 42, 36, st::gold);
    Path funnel = polygon({{600, 30}, {668, 30}, {662, 140}, {606, 140}});
    fill(c, funnel, lineargradient({600, 0}, {668, 0}, lighter(st::berry, 0.2f), st::berrydark));
    fill(c, rect(598, 26, 72, 16), st::lampshade);
    stroke(c, funnel, 2.0f, st::ink);
    // The deckhouse with its windows, the lamp string along it.
    Path house = roundrect(380, 120, 380, gunwale - 118, 8);
    fill(c, house, lineargradient({0, 120}, {0, gunwale}, deckhouse, darker(deckhouse, 0.18f)));
    stroke(c, house, 2.0f, st::ink);
    fill(c, rect(372, 112, 396, 12), st::wooddark);
    for (float x : {610.0f, 660.0f, 710.0f}) {
        fill(c, circle(x, 156, 12), st::porthole);
        stroke(c, circle(x, 156, 13), 3.0f, st::golddark);
    }
    stroke(c, smoothpolyline({{400, 158}, {lightxs[0], lightys[0]}, {lightxs[1], lightys[1]}, {lightxs[2], lightys[2]}, {lightxs[3], lightys[3]}, {575, 186}}), 1.5f, st::ink);
    for (int k = 0; k < 4; ++k) {
        fill(c, circle(lightxs[k], lightys[k], 5), st::deadbulb);
        stroke(c, circle(lightxs[k], lightys[k], 5), 1.2f, st::ink);
    }
    // The hull: a raised bow, the black and red bands, the rail.
    Path hull;
    hull.moveto(14, 120).quadto(150, 190, 320, gunwale).lineto(994, gunwale - 6).lineto(990, waterline - 18)
        .quadto(960, waterline, 900, waterline).lineto(150, waterline).quadto(60, 300, 14, 120).close();
    fill(c, hull, lineargradient({0, 140}, {0, waterline}, lighter(hullc, 0.15f), darker(hullc, 0.3f)));
    Path band = rect(0, waterline - 34, shipw, 34);
    Canvas red(shipw, shiph);
    fill(red, band, hullred);
    clip(red, fillmask(hull, shipw, shiph));
    draw(c, red, 0, 0);
    stroke(c, smoothpolyline({{14, 120}, {150, 188}, {320, gunwale}, {994, gunwale - 6}}), 7.0f, st::paper);
    for (float x = 340.0f; x < 990.0f; x += 42.0f) stroke(c, line(x, gunwale - 1, x, gunwale - 20), 2.0f, st::paper);
    stroke(c, line(330, gunwale - 20, 994, gunwale - 26), 2.5f, st::paper);
    for (float x : {200.0f, 300.0f, 420.0f, 680.0f, 760.0f, 860.0f}) {
        fill(c, circle(x, 240, 9), st::glasslight);
        stroke(c, circle(x, 240, 10), 2.5f, st::golddark);
    }
    stroke(c, hull, 2.5f, st::ink);
    // The side door's frame, the lever's box by the stern.
    Path doorway = roundrect(doorcx - 37, doorcy - 62, 74, 124, 6);
    fill(c, doorway, st::gloom);
    stroke(c, doorway, 3.0f, st::golddark);
    Path box = roundrect(levercx - 24, levercy - 14, 40, 34, 4);
    fill(c, box, st::slatelight);
    stroke(c, box, 2.0f, st::ink);
    fill(c, roundrect(levercx - 4, levercy - 10, 8, 20, 3), st::gloom);
    // The anchor's cathead at the bow.
    stroke(c, polyline({{106, 150}, {102, 18}, {62, 22}}), 6.0f, st::wooddark);
    fill(c, circle(64, 24, 5), st::ink);
    // Foam where the hull meets the sea.
    Canvas foam(shipw, shiph);
    fill(foam, ellipse(520, waterline + 2, 420, 10), rgb(pal::white, 0.55f));
    fill(foam, ellipse(150, waterline, 60, 9), rgb(pal::white, 0.7f));
    draw(c, blurred(foam, 3.0f), 0, 0);
}

Canvas shippicture() {
    Canvas c(shipw, shiph);
    ship(c);
    return c;
}

// The side door frames: shut, then swinging out toward the jetty on its left hinge.
Canvas shipdoor(int frame) {
    Canvas c(70, 120);
    float t = (frame - 1) / 9.0f;
    Path inside = roundrect(2, 2, 66, 116, 5);
    fill(c, inside, radialgradient({35, 70}, 60.0f, st::windowglow, rgb(tone::cabinwarm)));
    if (frame > 1) {
        for (float x : {26.0f, 46.0f}) {
            fill(c, circle(x, 58, 5), st::paper);
            fill(c, circle(x + 1, 59, 2.5f), st::ink);
        }
    }
    float w = 66.0f * std::cos(t * 80.0f * 3.14159265f / 180.0f);
    float grow = 6.0f * std::sin(t * 80.0f * 3.14159265f / 180.0f);
    Path leaf = polygon({{2, 2}, {2 + w, 2 - grow}, {2 + w, 118 + grow}, {2, 118}});
    fill(c, leaf, lineargradient({0, 0}, {70, 0}, st::rust, st::rustdark));
    if (w > 20.0f) {
        fill(c, circle(2 + w * 0.5f, 40, w * 0.18f), st::glasslight);
        stroke(c, circle(2 + w * 0.5f, 40, w * 0.18f), 2.0f, st::golddark);
        fill(c, circle(2 + w * 0.85f, 66, 3), st::gold);
    }
    stroke(c, leaf, 2.0f, st::ink);
    stroke(c, inside, 2.0f, st::ink);
    return c;
}

// Its pivot is its handle: a red grip on a rod standing up out of its box.
Canvas lever() {
    Canvas c(20, 60);
    steellever(c, roundrect(3.5f, 10, 5, 44, 2.5f), 3, roundrect(1, 1, 14, 14, 6));
    fill(c, circle(sc::leverpivot.x, sc::leverpivot.y, 4), st::iron);
    stroke(c, circle(sc::leverpivot.x, sc::leverpivot.y, 4), 1.2f, st::ink);
    return c;
}

Canvas lamp() { return litlamp(16, 8, rgb(pal::lamplight, 0.9f), 4, st::lampcore); }

// A few links of chain above the anchor.
Canvas anchor() {
    Canvas c(60, 80);
    Color iron = st::slatelight;
    for (int i = 0; i < 3; ++i) {
        Path link = i % 2 ? roundrect(28, 1.0f + 8.0f * i, 4, 10, 2) : roundrect(25, 1.0f + 8.0f * i, 10, 10, 4);
        stroke(c, link, 3.0f, st::ink);
        stroke(c, link, 1.5f, iron);
    }
    Path shank = rect(27, 30, 6, 42);
    Path stock = rect(14, 34, 32, 5);
    Path arms;
    arms.moveto(6, 52).quadto(10, 74, 30, 76).quadto(50, 74, 54, 52).lineto(49, 54).quadto(46, 68, 30, 70).quadto(14, 68, 11, 54).close();
    for (const Path& p : {shank, stock, arms}) stroke(c, p, 3.0f, st::ink);
    for (const Path& p : {shank, stock, arms}) fill(c, p, lineargradient({0, 30}, {60, 78}, lighter(iron, 0.25f), darker(iron, 0.3f)));
    fill(c, polygon({{2, 48}, {12, 52}, {8, 58}}), iron);
    fill(c, polygon({{58, 48}, {48, 52}, {52, 58}}), iron);
    stroke(c, circle(30, 28, 5), 3.0f, st::ink);
    stroke(c, circle(30, 28, 5), 1.5f, iron);
    return c;
}

// The jetty along the bottom right: a deck of boards on posts, bollards and two lamps.
Canvas jetty() {
    Canvas c(1400, 300);
    float top = 36.0f, front = 82.0f;
    for (float x = 30.0f; x < 1400.0f; x += 110.0f) {
        Path post = rect(x, front, 22, 300 - front);
        fill(c, post, lineargradient({x, 0}, {x + 22, 0}, st::wood, st::wooddark));
        stroke(c, post, 1.5f, st::ink);
        if (x + 110.0f < 1400.0f) stroke(c, line(x + 20, front + 20, x + 112, front + 150), 6.0f, st::wooddark);
    }
    fill(c, rect(0, 200, 1400, 100), lineargradient({0, 200}, {0, 300}, rgb(pal::marshdeep, 0.0f), rgb(pal::marshdeep, 0.45f)));  // the posts go under water
    Path deck = polygon({{0, front}, {8, top}, {1400, top}, {1400, front}});
    fill(c, deck, st::wooddark);  // seen between the boards
    Canvas planks(1400, 300);
    for (float x = -20.0f; x < 1400.0f; x += 26.0f) {
        Path b = polygon({{x + 6, top}, {x + 30, top}, {x + 26, front}, {x + 2, front}});
        fill(planks, b, mix(st::woodlight, st::wood, hash01(static_cast<int>(x), 0, 121)));
        stroke(planks, b, 1.0f, fade(st::wooddark, 0.8f));
    }
    clip(planks, fillmask(deck, 1400, 300));
    draw(c, planks, 0, 0);
    Path beam = rect(0, front, 1400, 18);
    fill(c, beam, lineargradient({0, front}, {0, front + 18}, st::wood, st::wooddark));
    stroke(c, beam, 2.0f, st::ink);
    stroke(c, deck, 2.0f, st::ink);
    for (float x : {160.0f, 620.0f, 1080.0f}) {
        Path b = roundrect(x - 14, top - 4, 28, 36, 8);
        fill(c, b, lineargradient({x - 14, 0}, {x + 14, 0}, st::bollardside, st::bollarddark));
        fill(c, ellipse(x, top - 4, 18, 6), st::bollardtop);
        stroke(c, b, 1.5f, st::ink);
    }
    stroke(c, smoothpolyline({{160, top + 2}, {60, top + 30}, {0, top + 34}}), 4.0f, st::ropepale);
    for (float x : {860.0f, 1300.0f}) {
        fill(c, rect(x - 4, 2, 8, top + 20), st::slate);
        fill(c, roundrect(x - 10, 0.5f, 20, 16, 5), st::moonlight);
        stroke(c, roundrect(x - 10, 0.5f, 20, 16, 5), 1.5f, st::ink);
    }
    return c;
}

void gull(Canvas& c, float x, float y, float s) {
    stroke(c, smoothpolyline({{x - s, y}, {x - s * 0.5f, y - s * 0.4f}, {x, y}}), 2.0f, rgb(tone::gull));
    stroke(c, smoothpolyline({{x, y}, {x + s * 0.5f, y - s * 0.4f}, {x + s, y}}), 2.0f, rgb(tone::gull));
}

Canvas bayscene() {
    Canvas c(scenew, sceneh);
    float horizon = 330.0f;
    scenery::sky(c, {{0.0f, rgb(tone::bayskytop)}, {horizon, rgb(tone::bayskyfoot)}, {768.0f, rgb(tone::bayskyfoot)}});
    scenery::cloud(c, 400, 120, 360, 100, rgb(pal::white, 0.95f), st::cloudshade, 131);
    scenery::cloud(c, 1300, 80, 300, 80, rgb(pal::white, 0.9f), st::cloudshade, 132);
    scenery::cloud(c, 2200, 140, 380, 96, rgb(pal::white, 0.95f), st::cloudshade, 133);
    // The far headland with its lighthouse on the left.
    scenery::Line hill = scenery::hillline(horizon - 4, 60, 200, 134);
    scenery::land(c, [&](float x) { return std::min(horizon + 2.0f, hill(x) + std::max(0.0f, x - 420.0f) * 0.35f); }, horizon + 6,
                  st::hillfar, 0.1f, 0, 720);
    Path tower = polygon({{240, 214}, {262, 214}, {268, 290}, {234, 290}});
    fill(c, tower, st::paper);
    for (float y : {230.0f, 258.0f}) fill(c, rect(236, y, 30, 10), st::berry);
    fill(c, rect(236, 200, 30, 14), st::windowglow);
    fill(c, polygon({{232, 200}, {270, 200}, {251, 184}}), st::berrydark);
    fill(c, rect(0, horizon, scenew, sceneh - horizon), lineargradient({0, horizon}, {0, sceneh}, st::waterlight, st::marshdark));
    scenery::ripples(c, 0, scenew, horizon + 6, sceneh - 6, 260, rgb(pal::ripplelight, 0.45f), 135);
    for (int i = 0; i < 7; ++i) gull(c, 300.0f + 340.0f * i, 170.0f + 60.0f * hash01(i, 0, 136), 12.0f + 6.0f * hash01(i, 1, 136));
    // Shore rocks at the far left, a buoy in the bay.
    for (int i = 0; i < 6; ++i) scenery::rock(c, 40.0f + 90.0f * i, 700.0f + 40.0f * hash01(i, 0, 137), 90.0f + 50.0f * hash01(i, 1, 137), rgb(tone::shorerock), 138 + i);
    fill(c, roundrect(600, 470, 26, 40, 8), st::berry);
    stroke(c, roundrect(600, 470, 26, 40, 8), 2.0f, st::ink);
    return c;
}

// ---- chapter 10: the coast seen from the sea, with a transparent sky

Canvas coastscene() {
    Canvas c(scenew, sceneh);
    constexpr float horizon = 392.0f;
    fill(c, rect(0, horizon, scenew, sceneh - horizon), lineargradient({0, horizon}, {0, sceneh}, rgb(tone::coastsea), st::marsh));
    scenery::ripples(c, 0, scenew, horizon + 4, sceneh - 6, 260, rgb(pal::white, 0.45f), 141);
    // The marsh kingdom rising on the right, the cottage at its top.
    scenery::Line far = scenery::hillline(360, 70, 300, 142);
    scenery::Line coast = [far](float x) { return std::min(horizon + 4.0f, far(x) + std::max(0.0f, 1900.0f - x) * 0.3f); };
    scenery::land(c, coast, horizon + 8.0f, st::hillpale, 0.1f, 1300, scenew);
    for (int i = 0; i < 12; ++i) {
        float x = 1900.0f + 95.0f * i + 30.0f * hash01(i, 0, 143);
        scenery::tree(c, x, coast(x) + 10, 60 + 40 * hash01(i, 1, 143), st::treefar, 144 + i);
    }
    scenery::Line nearl = [](float x) {
        return 560.0f - std::max(0.0f, x - 1500.0f) * 0.1f + 20.0f * scenery::wave(x, 200, 145) + std::max(0.0f, 1720.0f - x) * 1.1f;
    };
    // A strip of beach where the land meets the sea.
    scenery::land(c, [&](float x) { return nearl(x) - 14.0f; }, sceneh, st::sand, 0.1f, 1400, scenew);
    scenery::land(c, nearl, sceneh, st::meadow, 0.2f, 1400, scenew);
    scenery::cottage(c, 2300, nearl(2300) + 6, 150, 130, {}, 146);
    scenery::tree(c, 2480, nearl(2480) + 10, 260, st::foliagedark, 147);
    scenery::windmill(c, 2050, coast(2050) + 20, 120, 110, 20.0f, {});
    scenery::fence(c, 2140, 2460, [&](float x) { return nearl(x) + 30.0f; }, 30.0f, st::wood);
    scenery::flowers(c, 1700, scenew, 640, 760, 80, {st::berry, st::petal, st::petalgold, st::petalplum}, 7, 148);
    // Bunting from the cottage for the homecoming.
    std::vector<Point> string = {{2225, nearl(2300) - 80}, {2320, nearl(2300) - 40}, {2470, nearl(2480) - 160}};
    stroke(c, smoothpolyline(string), 1.5f, st::ink);
    for (int i = 0; i < 10; ++i) {
        float t = (i + 0.5f) / 10.0f;
        float x = 2225 + 245 * t, y = string[0].y + (string[2].y - string[0].y) * t + 30.0f * std::sin(t * 3.14159265f);
        fill(c, polygon({{x - 7, y}, {x + 7, y}, {x, y + 14}}), i % 3 == 0 ? st::berry : i % 3 == 1 ? st::gold : st::moss);
    }
    scenery::reeds(c, 1500, 1620, sceneh, 200, 20, st::foliage, st::wood, 6, 149);
    return c;
}

// The ship far out, under sail, murklings crowding its rail; its centre (162, 122).
Canvas smallship() {
    Canvas c(324, 244);
    Canvas big = shippicture();
    Canvas s = scaled(big, 0.3f);  // 300 x 120
    float ox = 12.0f, oy = 112.0f;
    // Sails set for home, between the masts.
    Path sail1;
    sail1.moveto(ox + 77, oy - 60).quadto(ox + 112, oy - 10, ox + 77, oy + 50).lineto(ox + 30, oy + 50).quadto(ox + 50, oy - 10, ox + 77, oy - 60).close();
    Path sail2;
    sail2.moveto(ox + 246, oy - 30).quadto(ox + 276, oy + 10, ox + 246, oy + 54).lineto(ox + 200, oy + 54).quadto(ox + 216, oy + 10, ox + 246, oy - 30).close();
    draw(c, s, ox, oy);
    for (const Path& p : {sail1, sail2}) {
        fill(c, p, lineargradient({0, oy - 60}, {0, oy + 54}, st::paper, st::parchment));
        stroke(c, p, 1.5f, st::ink);
    }
    stroke(c, line(ox + 77, oy - 70, ox + 77, oy + 56), 3.0f, st::wooddark);
    flag(c, ox + 77, oy - 72, 26, st::berry);
    // Murklings waving at the rail.
    for (int i = 0; i < 7; ++i) {
        float x = ox + 110.0f + 22.0f * i, y = oy + 52.0f;
        Color body = i % 3 == 0 ? st::duskviolet : i % 3 == 1 ? st::murklingolive : st::murklingteal;
        fill(c, ellipse(x, y, 8, 9), body);
        stroke(c, ellipse(x, y, 8, 9), 1.2f, st::ink);
        fill(c, circle(x - 3, y - 2, 2.5f), st::paper);
        fill(c, circle(x + 3, y - 2, 2.5f), st::paper);
        fill(c, circle(x - 3, y - 1.5f, 1.1f), st::ink);
        fill(c, circle(x + 3, y - 1.5f, 1.1f), st::ink);
        if (i % 2 == 0) stroke(c, line(x + 6, y - 2, x + 12, y - 12), 2.5f, body);
    }
    return c;
}

}  // namespace

std::vector<Job> chapter9jobs() {
    return {
        scenejob(9, bayscene),
        png("story/9/ship.png", shippicture),
        png("story/9/steg.png", jetty),
        png("story/9/anchor.png", anchor),
        {"story/9/door", [](const Context& ctx) {
             for (int f = 1; f <= 10; ++f) ctx.png("story/9/door" + std::to_string(f) + ".png", shipdoor(f));
             ctx.png("story/9/door1-glow.png", rimglow(shipdoor(1), 80, 130, 5, 5));
         }},
        {"story/9/lever", [](const Context& ctx) {
             ctx.png("story/9/lever.png", lever());
             ctx.png("story/9/lever-glow.png", rimglow(lever(), 30, 70, 5, 4));
         }},
        png("story/9/light.png", lamp),
        scenejob(10, coastscene, false),
        png("story/10/ship.png", smallship),
    };
}

}  // namespace makedata::chapterkit
