/*
 * Paints the title landscape's layers, its clouds and window lights and the nine stage backdrops,
 * and lists the jobs that write them as images. Each picture is painted on a Canvas of its own
 * from back to front, so the order of the calls decides what covers what, and a thing's foot is
 * often hidden by the land drawn after it. Positions come from loop counters and from hash01 with
 * fixed numbers, and the painters share constants only, so one can run without another. The wide
 * title layers are painted whole and then cut into files, and bgjobs joins all groups of jobs into
 * one list.
 */
#include "makedata/bg.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "makedata/bgscenery.h"
#include "makedata/jobs.h"
#include "shell/titlescene.h"

namespace makedata {

namespace {

using namespace scenery;
namespace st = style;

// The scenes' own colours, by what they paint.
namespace tone {
// The title sky at sunset, top to bottom, its sun's halo and the lit haze behind the clouds.
constexpr uint32_t titleskytop = 0x3a3468;
constexpr uint32_t titleskyhigh = 0x634683;
constexpr uint32_t titleskyrose = 0xb0638a;
constexpr uint32_t titleskycoral = 0xe98f6c;
constexpr uint32_t titleskyamber = 0xf7c27c;
constexpr uint32_t titleskyfoot = 0xf9dc9c;
constexpr uint32_t titlesunhalo = 0xf6a867;
constexpr uint32_t hazelow = 0xf7b27e;
constexpr uint32_t hazehigh = 0xd78aa0;
// The manor: stone, plaster, roof and trim, and the dark panes where a light will shine.
constexpr uint32_t manorstone = 0x8a6f86;
constexpr uint32_t manorplaster = 0xc99b8e;
// castlescene uses this roof colour too, so a change here also recolours the castle.
constexpr uint32_t manorroof = 0x6d3c52;
// The town cottages in titlemiddle take their trim from here as well as the manor.
constexpr uint32_t manortrim = 0x4a3040;
constexpr uint32_t darkpanetop = 0x5b5a88;
constexpr uint32_t darkpanefoot = 0x2f2d52;
// The title's middle hills, windmill, trees and town cottages.
constexpr uint32_t titlehillfar = 0xa2739a;
constexpr uint32_t titlehillnearer = 0x76577f;
// This is the front hill and also the fourth colour handed to the windmill.
constexpr uint32_t titlehillfront = 0x5e4a70;
constexpr uint32_t windmillwall = 0xb68aa1;
constexpr uint32_t windmillroof = 0x7d4f6d;
constexpr uint32_t windmillsails = 0x5e3f5c;
constexpr uint32_t titlefir = 0x55507a;
constexpr uint32_t titletree = 0x625a84;
constexpr uint32_t townwall = 0xc29a95;
constexpr uint32_t townroof = 0x7b4258;
constexpr uint32_t townpane = 0x4a4870;
// The title's near bank: moss, bushes, the sunlit brow, tufts and flowers.
constexpr uint32_t bankmoss = 0x586a3c;
constexpr uint32_t bankdeep = 0x2f3a2c;
constexpr uint32_t bushdark = 0x50683a;
constexpr uint32_t busholive = 0x6a7a3a;
constexpr uint32_t browlight = 0xf0b070;
constexpr uint32_t banktuft = 0x6f8044;
constexpr uint32_t flowerrose = 0xf0a0a0;
constexpr uint32_t flowercream = 0xf6e0a0;
constexpr uint32_t flowerlilac = 0xc0a0e0;
// The title pond: sky-coloured water, its shore line, ripples, pads, reeds and tufts.
constexpr uint32_t pondtop = 0xeaa67e;
constexpr uint32_t pondmiddle = 0xb0708c;
constexpr uint32_t pondfoot = 0x5a4577;
constexpr uint32_t pondshore = 0x3f4a2c;
constexpr uint32_t pondripple = 0xffe2b0;
constexpr uint32_t pondpad = 0x5d8a4a;
constexpr uint32_t pondreed = 0x5c7a3c;
constexpr uint32_t jettyreed = 0x3f5a30;
constexpr uint32_t jettyreedhead = 0x5a3a26;
constexpr uint32_t shoretuft = 0x4a6a38;
// A lit window on the title: its warm core and edge, the glazing bars and what stands behind.
constexpr uint32_t lightcore = 0xfff4c0;
constexpr uint32_t lightcorewarm = 0xffe09a;
constexpr uint32_t lightedge = 0xf5a24a;
constexpr uint32_t lightedgewarm = 0xe8803c;
constexpr uint32_t lightbar = 0x8a4a2a;
constexpr uint32_t lightplant = 0x6a5a2a;
// The title clouds and their glowing rims.
constexpr uint32_t titlecloud = 0xf8d2b0;
constexpr uint32_t titlecloudshade = 0x9a6f9e;
// titlecloud passes this colour with alpha 0, so the glow fades out toward it instead of showing
// it in full.
constexpr uint32_t cloudglow = 0xffe0a8;
constexpr uint32_t cloudglowrim = 0xffc07a;
// The meadow: sky, clouds, far hill and trees, and the sandy road.
constexpr uint32_t meadowskytop = 0x8fc7e0;
constexpr uint32_t meadowskyfoot = 0xdaf0ee;
constexpr uint32_t meadowcloudshade = 0xc9e2ec;
constexpr uint32_t meadowcloudsmall = 0xd2e8ef;
constexpr uint32_t meadowhill = 0xa6c9a0;
constexpr uint32_t meadowtree = 0x86b07a;
constexpr uint32_t roadfoot = 0xd2b57c;
// The reed marsh: sky, clouds, water and reeds.
constexpr uint32_t marshskytop = 0x9ccfd8;
constexpr uint32_t marshskyhaze = 0xf1e6c4;
constexpr uint32_t marshskyfoot = 0xf6e1b4;
constexpr uint32_t marshcloudshade = 0xd9e0d0;
constexpr uint32_t marshwatertop = 0xa9d2c6;
constexpr uint32_t marshwatermiddle = 0x6fa79f;
constexpr uint32_t marshreed = 0x8fa45a;
// The forest: green sky, crowns far to near, light through the crowns, trees and bushes.
constexpr uint32_t forestskytop = 0xd6e7b4;
constexpr uint32_t forestskymiddle = 0xb6d08e;
constexpr uint32_t forestskyfoot = 0x8fb36a;
constexpr uint32_t crownfar = 0xa6c48c;
// Besides the nearest crowns, the forest's bush and its foreground tufts use this colour.
constexpr uint32_t crownnear = 0x4f7a3e;
constexpr uint32_t sunshaft = 0xfff6c8;
constexpr uint32_t foresttree = 0x3f6b35;
constexpr uint32_t forestfir = 0x35603a;
// The lake: sky, mountains and snow, shore and firs, deep water and reeds.
constexpr uint32_t lakeskytop = 0x88bde0;
constexpr uint32_t lakeskyfoot = 0xd8ecf2;
constexpr uint32_t mountain = 0xa9b9d6;
constexpr uint32_t snow = 0xf4f7fb;
constexpr uint32_t lakeshore = 0x7fa886;
constexpr uint32_t lakefir = 0x5f8a6e;
constexpr uint32_t lakedeep = 0x3e7f9a;
constexpr uint32_t lakereed = 0x6f8a4a;
// The mill: warm sky, clouds, fields and their furrows, the mill, haystacks and flowers.
constexpr uint32_t millskytop = 0xf2c58a;
constexpr uint32_t millskyfoot = 0xfae6b8;
constexpr uint32_t millcloudshade = 0xeab98a;
constexpr uint32_t fieldfar = 0xd6b46e;
constexpr uint32_t millwall = 0xf1dfb8;
constexpr uint32_t milldoor = 0x5b4a40;
constexpr uint32_t fieldmiddle = 0xe3bd5e;
constexpr uint32_t furrow = 0xb78c3c;
constexpr uint32_t haylight = 0xf3d58a;
constexpr uint32_t haydark = 0xc99a42;
constexpr uint32_t hayrim = 0x9a6a2e;
constexpr uint32_t fieldnear = 0xc9a04a;
constexpr uint32_t cornflower = 0x7a8fd0;
// The hills: sky, rolling hills far to near, sheep and the road.
constexpr uint32_t hillsskytop = 0xb7c9e6;
constexpr uint32_t hillsskyfoot = 0xf4d8c2;
constexpr uint32_t rollfar = 0xb4bfd6;
constexpr uint32_t rollhaze = 0x9fb8b8;
constexpr uint32_t rollgreen = 0x7fa870;
constexpr uint32_t rollnear = 0x6f9a58;
constexpr uint32_t fleece = 0xf7f2e6;
constexpr uint32_t hillsroad = 0xe3cfa0;
// The caves: rock and walls, the light far ahead, hills of the floor, rocks, crystals and the lantern.
constexpr uint32_t caverock = 0x6a4f5e;
constexpr uint32_t cavewall = 0x4e3a4c;
constexpr uint32_t cavelight = 0xe9b98a;
constexpr uint32_t cavelightrose = 0xb07a6e;
constexpr uint32_t caveroof = 0x3e2f40;
constexpr uint32_t cavehillfar = 0x9a6e6e;
constexpr uint32_t cavehillnear = 0x84606a;
constexpr uint32_t cavewallfoot = 0x5a4050;
constexpr uint32_t cavefloor = 0x8a6a5e;
constexpr uint32_t caverockfront = 0x7a5a60;
constexpr uint32_t crystal = 0xb08fd0;
constexpr uint32_t lanternglass = 0xffd890;
// The castle: dusk sky and clouds, the castle, hills, firs, road and trees.
constexpr uint32_t castleskytop = 0x6a5a9a;
constexpr uint32_t castleskymiddle = 0xa77fa8;
constexpr uint32_t castleskyfoot = 0xf0b48c;
constexpr uint32_t castlecloud = 0xf8c8b0;
constexpr uint32_t castlecloudshade = 0xa07aa4;
constexpr uint32_t castlefar = 0x9a7a9e;
constexpr uint32_t castlewall = 0xb39aa8;
constexpr uint32_t castlemid = 0x7a6a8a;
constexpr uint32_t castlefir = 0x4f5a6a;
constexpr uint32_t castlenear = 0x5e5a6e;
constexpr uint32_t castleroad = 0xc9a98e;
constexpr uint32_t castletree = 0x4a5a5a;
constexpr uint32_t castlefirnear = 0x3e4a56;
// The night: sky, stars, far land, the cottage, water, ripples, reeds and fireflies.
constexpr uint32_t nightskytop = 0x1e2350;
constexpr uint32_t nightskymiddle = 0x3d3a74;
constexpr uint32_t nightskyfoot = 0x6a5290;
constexpr uint32_t nightstar = 0xfff8e0;
constexpr uint32_t nightfar = 0x3a3560;
constexpr uint32_t nightroof = 0x4a3a60;
constexpr uint32_t nighttrim = 0x2e2848;
constexpr uint32_t nightwindow = 0xf8d27a;
constexpr uint32_t nightwatertop = 0x5a4a86;
constexpr uint32_t nightwaterfoot = 0x262a52;
constexpr uint32_t nightripple = 0xb0a8e0;
constexpr uint32_t nightreed = 0x2f3a4e;
constexpr uint32_t nightreedhead = 0x2a2238;
constexpr uint32_t fireflyhalo = 0xe8f48a;
constexpr uint32_t fireflycore = 0xfaffc8;
// The calm that mutes a stage scene behind the table.
constexpr uint32_t stagecalm = 0x9a8a70;
}  // namespace tone

// ---- title landscape: far sky 2 x 1000, middle 1000 + 1100, near 3 x 1000, all 768 high

constexpr int titleh = 768;
// The widths must stay equal to the pieces that titlejobs cuts: 2 x 1000 for the sky, middlesplit
// plus the remaining 1100 for the middle, 3 x 1000 for the near layer. The cuts of the sky and the
// near layer are written there as the literal 1000, so a change here needs one there too.
constexpr int skyw = 2000, middlew = 2100, nearw = 3000;
constexpr int middlesplit = 1000;  // e2a | e2b
constexpr float neartop = 392.0f;  // the near layer keeps clear above this: lights lie there

// The window lights inside e2b; the game draws light n there.
constexpr int lightw = scenes::title::lightw, lighth = scenes::title::lighth;

// The sun stands at (1180, 430), which is x = 180 in the second half once the picture is cut at
// 1000. Two halos go down before the disc so that they glow from behind it, and the disc's
// gradient is centred 10 pixels up and left of its middle.
Canvas titlesky() {
    Canvas c(skyw, titleh);
    sky(c, {{0.0f, rgb(tone::titleskytop)},
            {170.0f, rgb(tone::titleskyhigh)},
            {290.0f, rgb(tone::titleskyrose)},
            {380.0f, rgb(tone::titleskycoral)},
            {450.0f, rgb(tone::titleskyamber)},
            {768.0f, rgb(tone::titleskyfoot)}});
    starfield(c, 0.0f, 0.0f, skyw, 150.0f, 70, rgb(pal::starlight, 0.7f), 11);
    halo(c, 1180.0f, 430.0f, 420.0f, rgb(tone::titlesunhalo, 0.45f));
    halo(c, 1180.0f, 430.0f, 120.0f, rgb(pal::goldlight, 0.6f));
    fill(c, circle(1180.0f, 430.0f, 44.0f), radialgradient({1170.0f, 420.0f}, 50.0f, st::lampcore, st::sunrim));
    // Long streaks of lit haze far behind the drifting clouds.
    Canvas streaks(skyw, titleh);
    // Streaks start 140 pixels apart, at heights from 210 to 330 if hash01 gives 0 to 1. The half
    // width w is then 120 to 280, so a streak is 240 to 560 long and runs into its neighbours;
    // those below y = 280 take hazelow.
    for (int i = 0; i < 14; ++i) {
        float x = 80.0f + 140.0f * i + 60.0f * hash01(i, 1, 5), y = 210.0f + 120.0f * hash01(i, 2, 5);
        float w = 120.0f + 160.0f * hash01(i, 3, 5);
        Color col = y > 280.0f ? rgb(tone::hazelow, 0.55f) : rgb(tone::hazehigh, 0.5f);
        fill(streaks, roundrect(x - w, y - 5.0f, 2.0f * w, 10.0f, 5.0f), col);
    }
    // The streaks have a canvas of their own so that the blur softens them and leaves the sun's
    // edge sharp.
    draw(c, blurred(streaks, 3.0f), 0.0f, 0.0f);
    grain(c, Grain::paper, 0.02f, 20.0f, 3);
    return c;
}

// The manor of the marsh town, drawn in e2b's own coordinates: a tall tower, a gabled
// hall and a cottage, with a framed dark pane wherever a light will shine.
void manor(Canvas& c, float ox) {
    // ox moves e2b's coordinates to the canvas in use: titlemiddle passes 1000, so the tower's
    // foot from 292 to 404 lands at 1292 to 1404. Heights are not moved, and the walls stand on y
    // = 430.
    Color stone = rgb(tone::manorstone), plaster = rgb(tone::manorplaster), roof = rgb(tone::manorroof), trim = rgb(tone::manortrim);
    float ground = 430.0f;
    // Tower: slightly wider at the foot.
    Path tower = polygon({{ox + 292, ground}, {ox + 298, 66}, {ox + 400, 66}, {ox + 404, ground}});
    // The wall and roof gradients run sideways, lighter at the left and darker at the right, so
    // that tower, hall and cottage appear lit from the same side.
    fill(c, tower, lineargradient({ox + 292, 0}, {ox + 404, 0}, lighter(stone, 0.12f), darker(stone, 0.25f)));
    // Fourteen courses 24 pixels apart run from y = 90 to 402, so the last still lies above the
    // ground at 430.
    for (int row = 0; row < 14; ++row) {
        float y = 90.0f + 24.0f * row;
        stroke(c, line(ox + 300, y, ox + 398, y), 1.0f, fade(darker(stone, 0.4f), 0.35f));
    }
    Path cone;
    cone.moveto(ox + 280, 72).quadto(ox + 330, 52, ox + 352, 2).quadto(ox + 372, 48, ox + 418, 72).close();
    fill(c, cone, lineargradient({ox + 280, 0}, {ox + 418, 0}, lighter(roof, 0.2f), darker(roof, 0.25f)));
    stroke(c, cone, 2.0f, trim);
    // Hall.
    fill(c, rect(ox + 400, 128, 108, ground - 128), lineargradient({ox + 400, 0}, {ox + 508, 0}, plaster, darker(plaster, 0.22f)));
    // Each timber leans 4 pixels to the right on its way down: the last one goes from ox + 481 to
    // ox + 485.
    for (int i = 0; i < 4; ++i) stroke(c, line(ox + 400 + 27 * i, 128, ox + 404 + 27 * i, ground), 2.0f, fade(trim, 0.55f));
    stroke(c, line(ox + 400, 250, ox + 508, 250), 3.0f, fade(trim, 0.7f));
    Path gable;
    // The gable reaches 12 pixels beyond the hall's wall on either side, 388 to 520 against 400 to
    // 508. It is drawn after the wall and ends at y = 134, so it covers the wall's top edge at
    // 128.
    gable.moveto(ox + 388, 134).quadto(ox + 420, 100, ox + 452, 52).quadto(ox + 486, 100, ox + 520, 134).close();
    fill(c, gable, lineargradient({ox + 388, 0}, {ox + 520, 0}, lighter(roof, 0.15f), darker(roof, 0.3f)));
    stroke(c, gable, 2.0f, trim);
    fill(c, rect(ox + 476, 64, 14, 50), darker(stone, 0.2f));
    // Cottage.
    fill(c, rect(ox + 516, 336, 92, ground - 336), lineargradient({ox + 516, 0}, {ox + 608, 0}, plaster, darker(plaster, 0.25f)));
    fill(c, polygon({{ox + 506, 340}, {ox + 560, 286}, {ox + 618, 340}}), lineargradient({ox + 506, 0}, {ox + 618, 0}, lighter(roof, 0.15f), darker(roof, 0.3f)));
    fill(c, roundrect(ox + 578, 372, 18, 40, 8), trim);
    fill(c, roundrect(ox + 340, 370, 26, 60, 12), trim);
    for (scenes::title::Spot p : scenes::title::lights) {
        // The frame is drawn first, 3 pixels larger on each side, then a pane of the same size as
        // a titlelight picture. Position and size come from scenes::title, so the dark pane and
        // the light laid over it stay together.
        float x = ox + p.x, y = static_cast<float>(p.y);
        fill(c, roundrect(x - 3, y - 3, lightw + 6, lighth + 6, 4), trim);
        fill(c, rect(x, y, lightw, lighth), lineargradient({x, y}, {x + lightw, y + lighth}, rgb(tone::darkpanetop), rgb(tone::darkpanefoot)));
        // These bars are set as shares of the pane, while titlelight sets its own at x = 8 and y =
        // 9. The two pairs meet when lightw is 16 and lighth is 20, so a new size has to keep them
        // in step.
        stroke(c, line(x + lightw * 0.5f, y, x + lightw * 0.5f, y + lighth), 1.5f, trim);
        stroke(c, line(x, y + lighth * 0.45f, x + lightw, y + lighth * 0.45f), 1.5f, trim);
        fill(c, rect(x - 4, y + lighth + 2, lightw + 8, 3), darker(trim, 0.1f));
    }
}

// No sky is painted here, as titlesky supplies it as a layer of its own. Far hill, windmill,
// trees, second hill, cottages, manor and front hill go down in that order, and each nearer hill
// can hide the feet of what was drawn before it.
Canvas titlemiddle() {
    Canvas c(middlew, titleh);
    Color far = rgb(tone::titlehillfar), nearer = rgb(tone::titlehillnearer), front = rgb(tone::titlehillfront);
    land(c, hillline(352.0f, 70.0f, 300.0f, 21), titleh, far, 0.2f);
    windmill(c, 420.0f, 318.0f, 70.0f, 64.0f, 20.0f, {rgb(tone::windmillwall), rgb(tone::windmillroof), rgb(tone::windmillsails), rgb(tone::titlehillfront), false});
    Line hill2 = hillline(412.0f, 48.0f, 220.0f, 22);
    for (int i = 0; i < 26; ++i) {
        float x = 40.0f + 80.0f * i + 30.0f * hash01(i, 0, 9);
        // With its roofs the manor spans x 1280 to 1618 on this canvas, so the gap leaves about 20
        // pixels on either side.
        if (x > 1260.0f && x < 1640.0f) continue;  // the manor stands there
        float h = 40.0f + 40.0f * hash01(i, 1, 9);
        if (i % 3 == 0)
            fir(c, x, hill2(x) + 6.0f, h * 1.2f, rgb(tone::titlefir), i);
        else
            tree(c, x, hill2(x) + 6.0f, h, rgb(tone::titletree), i);
    }
    // The trees are rooted 6 pixels below hill2's line and the hill now covers their feet. The
    // cottages come after it and stand on its face instead.
    land(c, hill2, titleh, nearer, 0.2f);
    CottageLook town{rgb(tone::townwall), rgb(tone::townroof), rgb(tone::manortrim), rgb(tone::townpane), true};
    // Three cottages lie left of the cut at x = 1000 and two right of it, beyond the manor. x is
    // also passed as the last argument, so moving a cottage changes that number as well.
    for (float x : {180.0f, 610.0f, 760.0f, 1760.0f, 1930.0f})
        cottage(c, x, hill2(x) + 8.0f, 54.0f, 52.0f, town, static_cast<uint32_t>(x));
    // The offset is the cut itself, so once titlejobs has cropped e2b, the manor's windows lie at
    // the coordinates listed in scenes::title::lights.
    manor(c, static_cast<float>(middlesplit));
    land(c, hillline(446.0f, 22.0f, 160.0f, 23), titleh, front, 0.25f);
    return c;
}

// A post with a lit lantern, h tall.
void lantern(Canvas& c, float x, float ground, float h) {
    // The glass hangs to the right of the post, centred on x + 12. The halo reaches 34 pixels from
    // its centre at ground - h + 16, hence 18 pixels above the post's top, and titlenear allows
    // for that when it picks h.
    stroke(c, line(x, ground, x, ground - h), 4.0f, st::wooddark);
    stroke(c, line(x, ground - h + 2.0f, x + 12.0f, ground - h + 2.0f), 3.0f, st::wooddark);
    halo(c, x + 12.0f, ground - h + 16.0f, 34.0f, rgb(pal::halowarm, 0.55f));
    fill(c, roundrect(x + 6.0f, ground - h + 6.0f, 12.0f, 17.0f, 4.0f), st::windowglow);
    stroke(c, roundrect(x + 6.0f, ground - h + 6.0f, 12.0f, 17.0f, 4.0f), 2.0f, st::wooddark);
}

// The line top never rises above y = 406, and bushes, reeds and lanterns work out their size from
// the room left between their foot and neartop. Bank, pond and near shore are laid over one
// another in that order, each covering what lies below its own line.
Canvas titlenear() {
    Canvas c(nearw, titleh);
    Line bank = hillline(462.0f, 60.0f, 340.0f, 31);
    Line top = [&](float x) { return std::max(neartop + 14.0f, bank(x)); };
    Color moss = rgb(tone::bankmoss), deep = rgb(tone::bankdeep);
    // Bushes first, rooted on the bank, then the bank in front of their feet.
    for (int i = 0; i < 30; ++i) {
        float x = 40.0f + 100.0f * i + 50.0f * hash01(i, 4, 3);
        float w = 70.0f + 60.0f * hash01(i, 5, 3);
        float g = top(x) + 18.0f;
        // At the highest bank, with top at 406, the foot is at 424 and room is 24, so the width is
        // cut to about 44 instead of the usual 70 to 130. Dividing by 0.55 counts on a bush being
        // 0.55 times as high as it is wide.
        float room = g - neartop - 8.0f;
        bush(c, x, g, std::min(w, room / 0.55f), mix(rgb(tone::bushdark), rgb(tone::busholive), hash01(i, 6, 3)), i + 40);
    }
    land(c, top, titleh, moss, 0.35f);
    // The sunset catches the brow of the bank.
    std::vector<Point> brow;
    // The centre of the 3-pixel stroke runs 1.5 below the edge, so its upper side meets the bank's
    // line and does not stick out above it.
    for (float x = 0; x <= nearw; x += 6.0f) brow.push_back({x, top(x) + 1.5f});
    stroke(c, polyline(brow), 3.0f, rgb(tone::browlight, 0.55f));
    tufts(c, 0, nearw, [&](float x) { return top(x) + 6.0f; }, 150, rgb(tone::banktuft), 14.0f, 37);
    // The flowers lie 20 to 90 pixels under the brow, and i % 3 gives each of the three colours 40
    // of them. The pond is laid on later and hides those that fall below its edge.
    for (int i = 0; i < 120; ++i) {
        float x = nearw * hash01(i, 12, 3);
        float y = top(x) + 20.0f + 70.0f * hash01(i, 13, 3);
        Color col = i % 3 == 0 ? rgb(tone::flowerrose) : i % 3 == 1 ? rgb(tone::flowercream) : rgb(tone::flowerlilac);
        fill(c, circle(x, y, 2.0f + 1.5f * hash01(i, 14, 3)), fade(col, 0.8f));
    }
    // The pond: sky-coloured water between the bank and the near shore.
    Line pondtop = hillline(566.0f, 26.0f, 260.0f, 32);
    Line shore = hillline(672.0f, 34.0f, 300.0f, 33);
    // Water, shore line, ripples and pads are put together on this canvas and then laid over the
    // bank in a single draw. Here pondtop is the local height line; the colour of the same name is
    // reached as tone::pondtop.
    Canvas water(nearw, titleh);
    fill(water, skyline(0, nearw, titleh, pondtop),
         lineargradient({0, 530}, {0, 700}, {{0.0f, rgb(tone::pondtop)}, {0.5f, rgb(tone::pondmiddle)}, {1.0f, rgb(tone::pondfoot)}}));
    stroke(water, smoothpolyline([&] {
               std::vector<Point> p;
               for (float x = -10; x <= nearw + 10; x += 40.0f) p.push_back({x, pondtop(x) + 2.0f});
               return p;
           }()),
           4.0f, rgb(tone::pondshore, 0.6f));
    ripples(water, 0, nearw, 570.0f, 690.0f, 260, rgb(tone::pondripple, 0.45f), 34);
    for (int i = 0; i < 40; ++i) {
        float x = 60.0f + 75.0f * i + 30.0f * hash01(i, 7, 3);
        // The height is taken from the pond's edge at this x, 20 to 80 pixels below it, so the
        // pads' centres stay on the water wherever the edge dips.
        float y = pondtop(x) + 20.0f + 60.0f * hash01(i, 8, 3);
        lilypad(water, x, y, 14.0f + 10.0f * hash01(i, 9, 3), rgb(tone::pondpad), i % 5 == 0, i);
    }
    draw(c, water, 0, 0);
    for (int i = 0; i < 34; ++i) {
        // Reeds are 70 high where the bank leaves room and shorter where it does not: with top at
        // 406 the foot is at 422 and the height 24, which puts the tips at y = 398, 6 pixels under
        // neartop.
        float x = 20.0f + 90.0f * i + 40.0f * hash01(i, 10, 3);
        reeds(c, x - 30.0f, x + 30.0f, top(x) + 16.0f, std::min(70.0f, top(x) + 16.0f - neartop - 6.0f), 9,
              rgb(tone::pondreed), st::wooddark, 3, i + 70);
    }
    // Jetties out into the pond.
    for (float jx : {560.0f, 1700.0f, 2620.0f}) {
        float y = pondtop(jx) - 4.0f;
        // Five posts go down before the deck, which hides their upper ends. The deck is 120 long
        // and the seams drawn on it come every 20, which makes six planks.
        for (int k = 0; k < 5; ++k) fill(c, rect(jx - 6.0f + 22.0f * k, y + 8.0f, 6.0f, 40.0f), st::wooddark);
        fill(c, roundrect(jx - 14.0f, y, 120.0f, 12.0f, 3.0f), lineargradient({0, y}, {0, y + 12}, st::woodlight, st::wood));
        for (int k = 1; k < 6; ++k) stroke(c, line(jx - 14.0f + 20.0f * k, y, jx - 14.0f + 20.0f * k, y + 12.0f), 1.0f, fade(st::wooddark, 0.7f));
    }
    // The near shore comes after the pond and the jetties, so it closes the water off at the
    // bottom. The reeds drawn next are rooted 30 pixels below its line.
    land(c, shore, titleh, deep, 0.3f);
    for (int i = 0; i < 44; ++i) {
        float x = 10.0f + 70.0f * i + 40.0f * hash01(i, 11, 3);
        reeds(c, x - 26.0f, x + 26.0f, shore(x) + 30.0f, 110.0f, 8, rgb(tone::jettyreed), rgb(tone::jettyreedhead), 2, i + 200);
    }
    tufts(c, 0, nearw, shore, 120, rgb(tone::shoretuft), 16.0f, 35);
    fence(c, 1180.0f, 1420.0f, [&](float x) { return top(x) + 26.0f; }, 34.0f, st::wood);
    fence(c, 2260.0f, 2460.0f, [&](float x) { return top(x) + 26.0f; }, 34.0f, st::wood);
    // With the foot at top + 30, the height is held so that the post's top stays at least 24
    // pixels below neartop. The halo rises 18 above the post, so its edge still stops 6 pixels
    // short of that line, at y = 398 or lower.
    for (float lx : {300.0f, 1460.0f, 2200.0f})
        lantern(c, lx, top(lx) + 30.0f, std::min(64.0f, top(lx) + 30.0f - neartop - 24.0f));
    grain(c, Grain::grass, 0.05f, 10.0f, 36);
    return c;
}

// The picture is exactly one pane without its frame, the same rectangle that manor fills with the
// dark pane. hash01 of n picks a warmth that shifts core and edge together, so a given window has
// the same tint in each run.
Canvas titlelight(int n) {
    Canvas c(lightw, lighth);
    float warm = hash01(n, 0, 41);
    Color core = mix(rgb(tone::lightcore), rgb(tone::lightcorewarm), warm), edge = mix(rgb(tone::lightedge), rgb(tone::lightedgewarm), warm);
    fill(c, rect(0, 0, lightw, lighth), radialgradient({8.0f, 9.0f}, 11.0f, 13.0f, {{0.0f, core}, {0.6f, mix(core, edge, 0.5f)}, {1.0f, edge}}));
    Color bar = rgb(tone::lightbar, 0.55f);
    stroke(c, line(8, 0, 8, lighth), 1.5f, bar);
    stroke(c, line(0, 9, lightw, 9), 1.5f, bar);
    // A figure or a plant behind some panes.
    if (n % 4 == 1) fill(c, ellipse(11.5f, 16.0f, 3.5f, 4.5f), rgb(tone::lightbar, 0.45f));
    // Of the lights 1 to 20, remainder 1 puts a shape behind five panes (1, 5, 9, 13, 17) and
    // remainder 3 behind another five; the ten even ones get neither.
    if (n % 4 == 3) fill(c, circle(4.0f, 15.5f, 3.0f), rgb(tone::lightplant, 0.45f));
    return c;
}

Canvas titlecloud(int n) {
    Canvas c(360, 140);
    struct Shape {
        float w, h;
    };
    static constexpr Shape shapes[4] = {{320, 96}, {280, 84}, {340, 110}, {250, 78}};
    // n must be 1 to 4, as it indexes the table directly; titlejobs asks for just these. The
    // largest shape, 340 x 110, leaves a margin on the 360 x 140 canvas for the blur.
    const Shape& s = shapes[n - 1];
    cloud(c, 180.0f, 74.0f, s.w, s.h, rgb(tone::titlecloud), rgb(tone::titlecloudshade), 100 + n);
    Canvas glowrim(360, 140);
    // The glow is a second cloud made with the same number, 100 + n, slightly smaller and shifted
    // 2 right and 4 down. Its own canvas lets it be blended over the first as one picture before
    // both are blurred.
    cloud(glowrim, 182.0f, 78.0f, s.w * 0.96f, s.h * 0.9f, rgb(tone::cloudglow, 0.0f), rgb(tone::cloudglowrim, 0.55f), 100 + n);
    draw(c, glowrim, 0, 0, 1.0f, Blend::over);
    return blurred(c, 1.3f);
}

// ---- the nine stage scenes

constexpr float W = backdropw, H = backdroph;

Canvas meadow() {
    Canvas c(backdropw, backdroph);
    // The last two stops share a colour, so the gradient is finished at y = 330, about where the
    // far hill begins, instead of spending its lower tones behind the land. Several other scenes
    // do the same at heights of their own.
    sky(c, {{0.0f, rgb(tone::meadowskytop)}, {330.0f, rgb(tone::meadowskyfoot)}, {768.0f, rgb(tone::meadowskyfoot)}});
    cloud(c, 260, 110, 300, 90, rgb(pal::white, 0.95f), rgb(tone::meadowcloudshade), 1);
    cloud(c, 1080, 80, 260, 76, rgb(pal::white, 0.95f), rgb(tone::meadowcloudshade), 2);
    cloud(c, 700, 170, 180, 50, rgb(pal::white, 0.8f), rgb(tone::meadowcloudsmall), 3);
    land(c, hillline(330, 60, 260, 4), H, rgb(tone::meadowhill), 0.1f);
    // The height line is built again from the same four numbers as the land above; change both
    // together, or the trees leave the ground.
    for (float x : {120.0f, 190.0f, 1180.0f, 1260.0f}) tree(c, x, hillline(330, 60, 260, 4)(x) + 8, 60, rgb(tone::meadowtree), x);
    Line mid = hillline(420, 70, 340, 5);
    land(c, mid, H, st::meadow, 0.15f);
    // The cottage stands on mid at x = 1040, and the path drawn further down ends on the same line
    // between 1030 and 1046, so the three have to be moved together.
    cottage(c, 1040, mid(1040) + 6, 70, 66, {}, 7);
    tree(c, 960, mid(960) + 10, 110, st::foliage, 8);
    Line nearl = hillline(560, 50, 420, 6);
    land(c, nearl, H, st::grassnear, 0.3f);
    // A sandy path from the foot of the screen up to the cottage.
    Path road;
    // The outline runs up one side and back down the other. The path is 200 wide at the foot, 560
    // to 760, and 16 wide at the cottage, which gives it depth. It comes after both lands, since
    // either would cover it.
    road.moveto(560, H).cubicto(620, 640, 860, 600, 900, 520).cubicto(930, 470, 1000, 460, 1030, mid(1030) + 4)
        .lineto(1046, mid(1046) + 4).cubicto(1020, 470, 960, 500, 950, 540).cubicto(920, 620, 760, 680, 760, H).close();
    fill(c, road, lineargradient({0, 460}, {0, H}, st::sand, rgb(tone::roadfoot)));
    // The flowers fill two patches, up to x = 420 and from 980, and leave the path's foot between
    // 560 and 760 bare. The last numbers differ, 9 and 10, so that one patch is not a copy of the
    // other.
    flowers(c, 0, 420, 600, 760, 70, {st::berry, st::petal, st::petalgold, st::petalplum}, 7, 9);
    flowers(c, 980, W, 600, 760, 70, {st::berry, st::petal, st::petalgold, st::petalplum}, 7, 10);
    tree(c, 70, 700, 330, st::foliagedark, 11);
    tree(c, 1310, 720, 360, st::foliagedark, 12);
    bush(c, 220, 740, 140, st::shrub, 13);
    bush(c, 1150, 750, 160, st::shrub, 14);
    tufts(c, 0, W, [](float) { return 764.0f; }, 60, st::shrub, 22, 15);
    return c;
}

Canvas reedmarsh() {
    Canvas c(backdropw, backdroph);
    sky(c, {{0.0f, rgb(tone::marshskytop)}, {300.0f, rgb(tone::marshskyhaze)}, {380.0f, rgb(tone::marshskyfoot)}, {768.0f, rgb(tone::marshskyfoot)}});
    cloud(c, 980, 120, 280, 80, rgb(pal::white, 0.85f), rgb(tone::marshcloudshade), 21);
    cloud(c, 330, 80, 220, 60, rgb(pal::white, 0.8f), rgb(tone::marshcloudshade), 22);
    Line far = hillline(360, 30, 200, 23);
    for (int i = 0; i < 30; ++i) {
        // Trees and land share the colour st::hillfar and merge into one distant outline; the
        // land, drawn afterwards, hides the feet set 10 pixels below its line.
        float x = 48.0f * i + 20.0f * hash01(i, 0, 24);
        tree(c, x, far(x) + 10, 50 + 30 * hash01(i, 1, 24), st::hillfar, i);
    }
    land(c, far, H, st::hillfar, 0.05f);
    // Open water to the foot of the screen.
    fill(c, rect(0, 380, W, H - 380), lineargradient({0, 380}, {0, H}, {{0.0f, rgb(tone::marshwatertop)}, {0.4f, rgb(tone::marshwatermiddle)}, {1.0f, st::marsh}}));
    ripples(c, 0, W, 390, 760, 160, rgb(pal::ripple, 0.45f), 25);
    for (int i = 0; i < 16; ++i) {
        float x = 330.0f + 700.0f * hash01(i, 2, 26), y = 470.0f + 260.0f * hash01(i, 3, 26);
        // The size grows with the distance down the screen, 16 at y = 470, 25 at 600 and 34 at
        // 730, so that nearer pads look larger.
        lilypad(c, x, y, 16.0f + 18.0f * (y - 470.0f) / 260.0f, st::foliage, i % 4 == 0, i);
    }
    // Reed beds at both sides, thinning toward the middle.
    reeds(c, 0, 300, 420, 160, 60, st::reed, st::wood, 14, 27);
    // The far beds are rooted at 420 and 430, the near ones at 768 and more than twice as tall, so
    // the far ones must be drawn first. The near beds also reach 20 pixels beyond the screen, so
    // that they do not stop right at its edge.
    reeds(c, 1080, W, 430, 170, 60, st::reed, st::wood, 14, 28);
    reeds(c, -20, 220, 768, 420, 40, st::reedgreen, st::wooddark, 12, 29);
    reeds(c, 1160, W + 20, 768, 440, 40, st::reedgreen, st::wooddark, 12, 30);
    reeds(c, 500, 860, 420, 60, 18, rgb(tone::marshreed), st::wood, 4, 31);
    return c;
}

Canvas forest() {
    Canvas c(backdropw, backdroph);
    sky(c, {{0.0f, rgb(tone::forestskytop)}, {400.0f, rgb(tone::forestskymiddle)}, {768.0f, rgb(tone::forestskyfoot)}});
    // The layers go from far to near: ground lines at 430, 490 and 550, with up to 16, 13 and 10
    // trees that grow taller and darker each time. Each layer ends with its own land, which covers
    // its trees' feet before the next layer is drawn.
    for (int layer = 0; layer < 3; ++layer) {
        Color leaf = mix(rgb(tone::crownfar), rgb(tone::crownnear), layer / 2.0f);
        float ground = 430.0f + 60.0f * layer;
        for (int i = 0; i < 16 - layer * 3; ++i) {
            // The step widens from W / 15 to W / 12 and W / 9, and the middle layer starts half a
            // step in, so the rows do not line up.
            float x = (i + 0.5f * (layer % 2)) * (W / (15 - layer * 3)) + 30.0f * hash01(i, layer, 41);
            float h = 260.0f + 120.0f * layer + 60.0f * hash01(i, layer + 5, 41);
            if (layer == 2 && x > 360 && x < 1000) continue;  // the clearing where the cards lie
            // Firs take the odd places and use the full height; the other trees get 0.8 of it.
            if (i % 2)
                fir(c, x, ground, h, leaf, i + 10 * layer);
            else
                tree(c, x, ground, h * 0.8f, leaf, i + 10 * layer);
        }
        land(c, hillline(ground, 20, 300, 42 + layer), H, mix(st::hillsun, st::hillshade, layer / 2.0f), 0.2f);
    }
    // Light falling through the crowns.
    Canvas rays(backdropw, backdroph);
    // Each shaft is 70 wide at the top and 130 at the foot, leans to the right and fades to
    // nothing at y = 560.
    for (int i = 0; i < 5; ++i) {
        float x = 250.0f + 220.0f * i;
        fill(rays, polygon({{x, 0}, {x + 70, 0}, {x + 250, 560}, {x + 120, 560}}),
             lineargradient({0, 0}, {0, 560}, rgb(tone::sunshaft, 0.16f), rgb(tone::sunshaft, 0.0f)));
    }
    // Blend::add can only lighten what lies beneath, as light would. The trees, mushrooms and bush
    // that follow are drawn over the shafts and so stand in front of them.
    draw(c, blurred(rays, 12.0f), 0, 0, 1.0f, Blend::add);
    tree(c, 90, 760, 560, rgb(tone::foresttree), 51);
    fir(c, 1290, 780, 600, rgb(tone::forestfir), 52);
    mushroom(c, 230, 740, 50, st::berry, 53);
    mushroom(c, 270, 748, 34, st::berry, 54);
    mushroom(c, 1120, 744, 44, st::gold, 55);
    bush(c, 1050, 760, 170, rgb(tone::crownnear), 56);
    tufts(c, 0, W, [](float) { return 764.0f; }, 60, rgb(tone::crownnear), 24, 57);
    return c;
}

Canvas lake() {
    Canvas c(backdropw, backdroph);
    sky(c, {{0.0f, rgb(tone::lakeskytop)}, {360.0f, rgb(tone::lakeskyfoot)}, {768.0f, rgb(tone::lakeskyfoot)}});
    cloud(c, 300, 120, 320, 90, rgb(pal::white, 0.95f), st::cloudshade, 61);
    cloud(c, 1060, 150, 360, 96, rgb(pal::white, 0.95f), st::cloudshade, 62);
    // Smaller y is higher. The two max terms are tents: at x = 360 the first lifts the line by 90
    // to y = 210, and at x = 1000 the second lifts it by 50 to 250, before the wave roughens both.
    // The snow's polygon has its tip at (360, 210), so moving the first peak means moving the snow
    // too.
    land(c, [](float x) { return 300.0f - 90.0f * std::max(0.0f, 1.0f - std::fabs(x - 360.0f) / 380.0f) - 50.0f * std::max(0.0f, 1.0f - std::fabs(x - 1000.0f) / 300.0f) + 10.0f * wave(x, 60, 63); },
         H, rgb(tone::mountain), 0.05f);
    // Snow on the tallest peak.
    fill(c, polygon({{300, 228}, {360, 210}, {420, 228}, {395, 240}, {360, 232}, {330, 244}}), rgb(tone::snow, 0.9f));
    Line shore = hillline(372, 22, 200, 64);
    land(c, shore, H, rgb(tone::lakeshore), 0.1f);
    for (int i = 0; i < 28; ++i) {
        float x = 50.0f * i + 20.0f * hash01(i, 0, 65);
        fir(c, x, shore(x) + 8, 40 + 24 * hash01(i, 1, 65), rgb(tone::lakefir), i);
    }
    // The lake, with the far shore mirrored in it.
    float water = 392.0f;
    // The copy holds canvas rows 160 to 391, the 232 rows above the water, as they are before the
    // island and its tree are drawn.
    Canvas mirror = cropped(c, 0, 160, backdropw, static_cast<int>(water) - 160);
    fill(c, rect(0, water, W, H - water), lineargradient({0, water}, {0, H}, st::waterlight, rgb(tone::lakedeep)));
    for (int y = 0; y < mirror.height(); ++y) {
        int dy = static_cast<int>(water) + y;
        // Row y below the waterline takes mirror row 231 - y, so the first water row shows canvas
        // row 391 and the last one row 160. The strength falls from 0.35 at the shore through
        // 0.175 at y = 116 to almost nothing, so the reflection ends without an edge.
        float k = 0.35f * (1.0f - static_cast<float>(y) / mirror.height());
        // The sine moves each row sideways by at most 3 pixels, which makes the reflection
        // tremble. sx is clamped below because the shift would otherwise read outside the copy at
        // its left and right ends.
        int shift = static_cast<int>(3.0f * std::sin(y * 0.7f));
        for (int x = 0; x < backdropw; ++x) {
            int sx = std::clamp(x + shift, 0, backdropw - 1);
            Color s = mirror.at(sx, mirror.height() - 1 - y);
            c.at(x, dy) = mix(c.at(x, dy), s, k);
        }
    }
    ripples(c, 0, W, water + 6, H - 10, 140, rgb(pal::ripplelight, 0.4f), 66);
    // An island with a lone tree, and a boat.
    fill(c, ellipse(1010, 470, 90, 16), st::foliage);
    // The tree's foot is at the middle of the island's ellipse. Island and boat are drawn after
    // the mirror loop and so have no reflection.
    tree(c, 1010, 470, 110, st::foliagedark, 67);
    Path boat;
    boat.moveto(300, 560).lineto(390, 560).quadto(380, 584, 345, 586).quadto(310, 584, 300, 560).close();
    fill(c, boat, lineargradient({300, 0}, {390, 0}, st::woodlight, st::wooddark));
    reeds(c, -20, 260, 768, 300, 40, rgb(tone::lakereed), st::wooddark, 10, 68);
    reeds(c, 1120, W + 20, 768, 320, 40, rgb(tone::lakereed), st::wooddark, 10, 69);
    return c;
}

Canvas mill() {
    Canvas c(backdropw, backdroph);
    sky(c, {{0.0f, rgb(tone::millskytop)}, {330.0f, rgb(tone::millskyfoot)}, {768.0f, rgb(tone::millskyfoot)}});
    halo(c, 1000, 260, 300, rgb(pal::moonlight, 0.5f));
    cloud(c, 420, 110, 300, 80, rgb(pal::warmwhite, 0.9f), rgb(tone::millcloudshade), 71);
    Line far = hillline(360, 50, 300, 72);
    land(c, far, H, rgb(tone::fieldfar), 0.08f);
    // The mill is set 30 pixels below the far field's line, and the middle field, drawn after it,
    // passes in front of its foot where the two meet.
    windmill(c, 230, far(230) + 30, 250, 250, 28, {rgb(tone::millwall), st::berrydark, st::wooddark, rgb(tone::milldoor), false});
    Line mid = hillline(450, 60, 380, 73);
    land(c, mid, H, rgb(tone::fieldmiddle), 0.12f);
    // Furrows of the fields.
    for (int i = 0; i < 16; ++i) {
        // The furrows start 20 pixels apart from y = 470 and widen from 2 to 5.75 pixels, so the
        // lower ones look nearer. The point at x = 400 is displaced by -6 in the first and by +39
        // in the last, which bends them more and more down the field.
        float y0 = 470.0f + 20.0f * i;
        Path f = smoothpolyline({{-10, y0 + 10}, {400, y0 - 6 + 3 * i}, {900, y0 + 8}, {W + 10, y0 - 4}});
        stroke(c, f, 2.0f + i * 0.25f, rgb(tone::furrow, 0.35f));
    }
    for (int i = 0; i < 5; ++i) {
        // Five stacks from x = 900 to 1260 alternate between y = 520 and 540. They are 60 wide at
        // steps of 90, so they never touch.
        float x = 900.0f + 90.0f * i, y = 520.0f + 20.0f * (i % 2);
        fill(c, ellipse(x, y, 30, 22), lineargradient({x, y - 22}, {x, y + 22}, rgb(tone::haylight), rgb(tone::haydark)));
        stroke(c, ellipse(x, y, 30, 22), 1.5f, rgb(tone::hayrim, 0.6f));
    }
    Line nearl = hillline(640, 30, 400, 74);
    land(c, nearl, H, rgb(tone::fieldnear), 0.25f);
    // The fences stand 20 pixels below the near field's line and leave the middle from 420 to 980
    // open.
    fence(c, -10, 420, [&](float x) { return nearl(x) + 20; }, 60, st::wood);
    fence(c, 980, W + 10, [&](float x) { return nearl(x) + 20; }, 60, st::wood);
    flowers(c, 0, W, 700, 764, 50, {st::berry, rgb(tone::cornflower)}, 6, 75);
    return c;
}

Canvas hills() {
    Canvas c(backdropw, backdroph);
    sky(c, {{0.0f, rgb(tone::hillsskytop)}, {300.0f, rgb(tone::hillsskyfoot)}, {768.0f, rgb(tone::hillsskyfoot)}});
    Color tones[5] = {rgb(tone::rollfar), rgb(tone::rollhaze), st::hillhaze, rgb(tone::rollgreen), rgb(tone::rollnear)};
    for (int i = 0; i < 5; ++i) {
        // The hills step down the screen by 90 pixels each, from 300 to 660. Each is filled to the
        // foot, so a nearer hill covers the lower part of the one behind, together with any trees
        // or sheep that stand there.
        Line l = hillline(300.0f + 90.0f * i, 80.0f - 6.0f * i, 260.0f + 60.0f * i, 81 + i);
        land(c, l, H, tones[i], 0.08f);
        if (i >= 2)
            for (int k = 0; k < 4; ++k) {
                // If hash01 gives 0 to 1, the four trees fall in 100 to 220, 460 to 580, 820 to
                // 940 and 1180 to 1300. On the nearest hill the next test thus drops the two in
                // the middle and keeps one at each side.
                float x = 100.0f + 360.0f * k + 120.0f * hash01(k, i, 82);
                if (i == 4 && x > 340 && x < 1020) continue;
                tree(c, x, l(x) + 8, 40.0f + 30.0f * i, darker(tones[i], 0.15f), k + 10 * i);
            }
        if (i == 3)
            for (int k = 0; k < 7; ++k) {
                // Sheep are placed on this hill only, 24 to 34 pixels below its line, so that they
                // stand on the slope and not on the ridge.
                float x = 250.0f + 150.0f * k, y = l(x) + 24.0f + 10.0f * hash01(k, 0, 83);
                fill(c, ellipse(x, y, 10, 7), rgb(tone::fleece));
                fill(c, circle(x + 9, y - 2, 4), st::inksoft);
            }
    }
    // The road starts 10 pixels below the screen and winds up to y = 430. It is drawn over the
    // finished hills, since a hill painted later would cut it.
    Path road = smoothpolyline({{700, H + 10}, {760, 660}, {600, 580}, {700, 520}, {820, 470}, {760, 430}});
    stroke(c, road, 18, rgb(tone::hillsroad, 0.9f));
    return c;
}

Canvas caves() {
    Canvas c(backdropw, backdroph);
    Color rockc = rgb(tone::caverock), wall = rgb(tone::cavewall);
    // Warm light from an opening far ahead.
    fillall(c, radialgradient({W * 0.5f, H * 0.45f}, W * 0.62f, H * 0.8f,
                              {{0.0f, rgb(tone::cavelight)}, {0.25f, rgb(tone::cavelightrose)}, {0.6f, rgb(tone::caverock)}, {1.0f, rgb(tone::caveroof)}}));
    land(c, hillline(560, 60, 160, 90), H, rgb(tone::cavehillfar), 0.1f);
    land(c, hillline(600, 40, 220, 91), H, rgb(tone::cavehillnear), 0.15f);
    // The ceiling, hung with points.
    Line roof = [](float x) { return 150.0f + 40.0f * wave(x, 90, 92) - 0.0004f * (x - 683) * (x - 683); };
    for (int i = 0; i < 22; ++i) {
        // Before the wave is added, the ceiling hangs lowest in the middle, y = 150 at x = 683,
        // and rises with the square of the distance: at x = 183 it is 100 pixels higher, and near
        // the sides it leaves the screen. The points start 12 pixels above it, so the ceiling,
        // filled afterwards, hides their blunt tops.
        float x = 30.0f + 62.0f * i + 20.0f * hash01(i, 0, 93);
        float top = roof(x) - 12.0f, len = 40.0f + 70.0f * hash01(i, 1, 93);
        fill(c, polygon({{x - 14, top}, {x, top + len}, {x + 14, top}}), lineargradient({x - 14, 0}, {x + 14, 0}, lighter(rockc, 0.1f), darker(rockc, 0.3f)));
    }
    fill(c, skyline(-2, W + 2, -10, roof), lineargradient({0, 0}, {0, 200}, rgb(tone::caveroof), rockc));
    // Walls closing in from both sides.
    Path leftwall = smoothpolygon({{-40, -40}, {230, -20}, {180, 200}, {250, 420}, {190, 640}, {260, H + 40}, {-40, H + 40}});
    // Both outlines run 40 pixels outside the screen, so only the wavy inner sides are seen.
    Path rightwall = smoothpolygon({{W + 40, -40}, {1140, -20}, {1190, 220}, {1110, 430}, {1180, 620}, {1100, H + 40}, {W + 40, H + 40}});
    // The walls are built on a canvas of their own, so the heavy stone grain of 0.12 is put on
    // them apart from the rest; the whole scene gets a lighter 0.04 further down.
    Canvas walls(backdropw, backdroph);
    for (const Path& p : {leftwall, rightwall}) fill(walls, p, lineargradient({0, 0}, {0, H}, wall, rgb(tone::cavewallfoot)));
    grain(walls, Grain::stone, 0.12f, 30.0f, 94);
    // The shadows fall inward, 8 pixels to the right from the left wall and 8 to the left from the
    // right one. They must go on c before the walls, which then cover all but the part that sticks
    // out.
    st::softshadow(c, leftwall, 8, 0, 10);
    st::softshadow(c, rightwall, -8, 0, 10);
    draw(c, walls, 0, 0);
    Line floor = hillline(640, 26, 300, 95);
    // The floor comes after the walls and covers their lower ends.
    land(c, floor, H, rgb(tone::cavefloor), 0.35f);
    grain(c, Grain::stone, 0.04f, 14.0f, 98);
    for (float x : {330.0f, 420.0f, 960.0f, 1080.0f}) rock(c, x, floor(x) + 30, 50, rgb(tone::caverockfront), static_cast<uint32_t>(x));
    for (float x : {250.0f, 1130.0f}) {
        float g = floor(x) + 16;
        fill(c, polygon({{x - 24, g}, {x, g - 110}, {x + 24, g}}), lineargradient({x - 24, 0}, {x + 24, 0}, lighter(rockc, 0.15f), darker(rockc, 0.3f)));
    }
    // Glowing crystals and a lantern.
    struct Crystal {
        float x, y, h;
        Color color;
    };
    // y is the foot of a crystal group and h the height of its middle spike. The first four stand
    // low by the floor; the last two, at y = 300 and 340, grow from the walls.
    Crystal crystals[] = {{150, 700, 70, st::marshlight}, {190, 716, 46, rgb(tone::crystal)}, {1210, 690, 80, rgb(tone::crystal)},
                          {1250, 712, 50, st::marshlight}, {80, 300, 40, st::marshlight}, {1290, 340, 44, rgb(tone::crystal)}};
    for (const Crystal& k : crystals) {
        halo(c, k.x, k.y - k.h * 0.5f, k.h * 1.6f, fade(k.color, 0.45f));
        for (int j = -1; j <= 1; ++j) {
            // Three spikes form a group: for h = 70 the middle one is 70 tall and the side ones
            // 45.5, set 15.4 pixels to either side. Adding j * 6 to the tip makes the side spikes
            // lean outward.
            float bx = k.x + j * k.h * 0.22f, hh = k.h * (j == 0 ? 1.0f : 0.65f);
            Path p = polygon({{bx - k.h * 0.1f, k.y}, {bx - k.h * 0.1f, k.y - hh * 0.8f}, {bx + j * 6.0f, k.y - hh}, {bx + k.h * 0.1f, k.y - hh * 0.8f}, {bx + k.h * 0.1f, k.y}});
            fill(c, p, lineargradient({bx - 10, 0}, {bx + 10, 0}, lighter(k.color, 0.4f), darker(k.color, 0.2f)));
        }
    }
    // The lantern's glow goes down first so that the post and the glass lie over it.
    halo(c, 1010, 560, 120, rgb(pal::halowarm, 0.5f));
    stroke(c, line(1010, 580, 1010, 650), 4, st::wooddark);
    fill(c, roundrect(996, 540, 28, 38, 8), rgb(tone::lanternglass));
    stroke(c, roundrect(996, 540, 28, 38, 8), 3, st::wooddark);
    mushroom(c, 300, 720, 34, st::marshlight, 96);
    mushroom(c, 1050, 730, 40, rgb(tone::crystal), 97);
    return c;
}

Canvas castlescene() {
    Canvas c(backdropw, backdroph);
    sky(c, {{0.0f, rgb(tone::castleskytop)}, {200.0f, rgb(tone::castleskymiddle)}, {360.0f, rgb(tone::castleskyfoot)}, {768.0f, rgb(tone::castleskyfoot)}});
    starfield(c, 0, 0, W, 140, 40, rgb(pal::starwarm, 0.7f), 101);
    cloud(c, 300, 150, 300, 70, rgb(tone::castlecloud, 0.85f), rgb(tone::castlecloudshade), 102);
    Line far = hillline(400, 60, 300, 103);
    land(c, far, H, rgb(tone::castlefar), 0.05f);
    castle(c, 1010, far(1010) + 14, 300, 230, rgb(tone::castlewall), rgb(tone::manorroof), st::gold);
    Line mid = hillline(500, 50, 360, 104);
    land(c, mid, H, rgb(tone::castlemid), 0.1f);
    for (int i = 0; i < 8; ++i) {
        float x = 60.0f + 180.0f * i;
        // Of the eight places, 60 to 1320 in steps of 180, this drops 420, 600, 780 and 960, which
        // leaves two firs on either side and the road's course open.
        if (x > 380 && x < 980) continue;
        fir(c, x, mid(x) + 10, 120, rgb(tone::castlefir), i);
    }
    Line nearl = hillline(640, 40, 400, 105);
    land(c, nearl, H, rgb(tone::castlenear), 0.3f);
    // The last point takes its height from far(1010), the castle's own x, and not from the road's
    // 960, so the road arrives exactly level with the castle's foot.
    Path road = smoothpolyline({{620, H + 10}, {700, 660}, {860, 560}, {960, far(1010) + 14}});
    stroke(c, road, 16, rgb(tone::castleroad, 0.7f));
    tree(c, 80, 740, 360, rgb(tone::castletree), 106);
    fir(c, 1300, 760, 420, rgb(tone::castlefirnear), 107);
    return c;
}

Canvas night() {
    Canvas c(backdropw, backdroph);
    sky(c, {{0.0f, rgb(tone::nightskytop)}, {300.0f, rgb(tone::nightskymiddle)}, {420.0f, rgb(tone::nightskyfoot)}, {768.0f, rgb(tone::nightskyfoot)}});
    starfield(c, 0, 0, W, 380, 220, rgb(tone::nightstar), 111);
    moon(c, 1060, 150, 56, st::moonlight);
    Line far = hillline(420, 40, 260, 112);
    land(c, far, H, rgb(tone::nightfar), 0.05f);
    CottageLook home{st::duskviolet, rgb(tone::nightroof), rgb(tone::nighttrim), rgb(tone::nightwindow), true};
    for (float x : {260.0f, 340.0f, 1180.0f}) cottage(c, x, far(x) + 8, 56, 54, home, static_cast<uint32_t>(x));
    float water = 450.0f;
    // The water begins at a level line, y = 450, and covers all the land below it, so the far
    // hill's curve shows only above that line.
    fill(c, rect(0, water, W, H - water), lineargradient({0, water}, {0, H}, rgb(tone::nightwatertop), rgb(tone::nightwaterfoot)));
    // The moon's path on the water.
    for (int i = 0; i < 40; ++i) {
        // The path lies under the moon at x = 1060. Over forty lines from y = 458 to 750.5 its
        // half width grows from 20 to 105.8 while the alpha falls from 0.35 to 0.116. Each end is
        // shortened separately to between 0.4 and 1 of the half width, so the glitter looks
        // uneven.
        float y = water + 8.0f + 7.5f * i, half = 20.0f + 2.2f * i;
        stroke(c, line(1060 - half * (0.4f + 0.6f * hash01(i, 0, 113)), y, 1060 + half * (0.4f + 0.6f * hash01(i, 1, 113)), y),
               2.0f, rgb(pal::moonlight, 0.35f - 0.006f * i));
    }
    ripples(c, 0, W, water + 6, H - 10, 90, rgb(tone::nightripple, 0.25f), 114);
    reeds(c, -20, 280, H, 380, 44, rgb(tone::nightreed), rgb(tone::nightreedhead), 14, 115);
    reeds(c, 1090, W + 20, H, 380, 44, rgb(tone::nightreed), rgb(tone::nightreedhead), 14, 116);
    for (int i = 0; i < 40; ++i) {
        // The fireflies spread over the full width between y = 430 and 750. They come after the
        // reeds so that they glow in front of them, and the core is added to the halo to come out
        // brighter.
        float x = W * hash01(i, 2, 117), y = 430.0f + 320.0f * hash01(i, 3, 117);
        halo(c, x, y, 9, rgb(tone::fireflyhalo, 0.55f));
        fill(c, circle(x, y, 1.6f), rgb(tone::fireflycore), Blend::add);
    }
    return c;
}

using Scene = Canvas (*)();
// The order is the stage number: stage n takes entry n - 1 here and in mutes, and the files bg1 to
// bg9 and map-pic1 to map-pic9 follow it. Moving a scene means moving its mute value as well.
constexpr Scene scenes[9] = {meadow, reedmarsh, forest, lake, mill, hills, caves, castlescene, night};

// How strongly each scene is calmed: brighter scenes are muted more.
constexpr float mutes[9] = {0.12f, 0.12f, 0.1f, 0.12f, 0.12f, 0.1f, 0.06f, 0.08f, 0.04f};

}  // namespace

// A number outside 1 to 9 gets the nearest scene, so the tables are never read out of range. The
// scene is painted in full, then calmed as a whole by its own mute value, 0.12 for the meadow and
// 0.04 for the night, and flattened last, since the JPEG written from it has no transparency.
Canvas stagescene(int n) {
    n = std::clamp(n, 1, 9);
    Canvas c = scenes[n - 1]();
    calm(c, 1.0f, mutes[n - 1], rgb(tone::stagecalm), 0.28f, 200 + n);
    flatten(c, st::ink);
    return c;
}

// The three landscape jobs each paint a whole layer and then cut it, so that neighbouring pieces
// match at the seam. The sky lies at the back and can be a JPEG; the other layers are PNGs,
// because what is behind them has to show through.
std::vector<Job> titlejobs() {
    std::vector<Job> jobs;
    jobs.push_back({"bg/titlebg/e3", [](const Context& ctx) {
                        Canvas nearl = titlenear();
                        // 'a' + i names the pieces e3a, e3b and e3c, cut from x = 0, 1000 and
                        // 2000.
                        for (int i = 0; i < 3; ++i)
                            ctx.png("bg/titlebg/e3" + std::string(1, static_cast<char>('a' + i)) + ".png",
                                    cropped(nearl, 1000 * i, 0, 1000, titleh));
                    }});
    jobs.push_back({"bg/titlebg/e2", [](const Context& ctx) {
                        Canvas m = titlemiddle();
                        ctx.png("bg/titlebg/e2a.png", cropped(m, 0, 0, middlesplit, titleh));
                        // The second piece takes what is left, 1100 pixels, and starts at the
                        // offset at which the manor was drawn.
                        ctx.png("bg/titlebg/e2b.png", cropped(m, middlesplit, 0, middlew - middlesplit, titleh));
                    }});
    jobs.push_back({"bg/titlebg/sky", [](const Context& ctx) {
                        Canvas s = titlesky();
                        // JPEG holds no alpha, so the sky is laid on solid ink before it is cut.
                        flatten(s, st::ink);
                        ctx.jpg("bg/titlebg/skya.jpg", cropped(s, 0, 0, 1000, titleh));
                        ctx.jpg("bg/titlebg/skyb.jpg", cropped(s, 1000, 0, 1000, titleh));
                    }});
    jobs.push_back({"bg/titlebg/c", [](const Context& ctx) {
                        for (int n = 1; n <= 4; ++n) ctx.png("bg/titlebg/c" + std::to_string(n) + ".png", titlecloud(n));
                    }});
    jobs.push_back({"bg/titlebg/l", [](const Context& ctx) {
                        for (int n = 1; n <= 20; ++n) ctx.png("bg/titlebg/l" + std::to_string(n) + ".png", titlelight(n));
                    }});
    return jobs;
}

// Each stage is painted once, and both the backdrop and its picture for the map come from that
// canvas, so the two cannot disagree. n is captured by value because a job may run after the loop
// has ended.
std::vector<Job> scenejobs() {
    std::vector<Job> jobs;
    for (int n = 1; n <= 9; ++n)
        jobs.push_back({"bg/bg" + std::to_string(n), [n](const Context& ctx) {
                            Canvas s = stagescene(n);
                            ctx.jpg("bg/bg" + std::to_string(n) + ".jpg", s);
                            ctx.png("map/map-pic" + std::to_string(n) + ".png", mappicture(s, n));
                        }});
    return jobs;
}

// The groups can stand in one braced list because they all have the same signature, a function
// without parameters that returns a vector of jobs; a new group must keep to it. The jobs stay in
// the order of that list.
std::vector<Job> bgjobs() {
    std::vector<Job> all;
    for (auto group : {titlejobs, storysharedjobs, scenejobs, shopjobs, brandingjobs, mapjobs}) {
        std::vector<Job> jobs = group();
        all.insert(all.end(), jobs.begin(), jobs.end());
    }
    return all;
}

}  // namespace makedata
