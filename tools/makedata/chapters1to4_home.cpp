// story/1-home: Grandma's front room, where the map roll is hidden. The carpet and Uncle
// Barnaby (a murkling now, sulking in the armchair) are painted into the room; the clock
// and the two pillows lie over it as pictures of their own. Room pixels equal screen
// pixels at a width of 1366.
#include <algorithm>
#include <cmath>

#include "makedata/chapters1to4.h"
#include "screens/scenes/chapter1.h"

namespace makedata::storya {

namespace {

namespace st = style;
namespace sc = scenes::chapter1;

// The front room's own colours, by what they paint.
namespace tone {
// The wallpaper: its foot, pale stripes and little dots.
constexpr uint32_t wallpaperfoot = 0xd8bc8a;
constexpr uint32_t wallpaperstripe = 0xf4e4bc;
constexpr uint32_t wallpaperdot = 0xc8946a;
// The floorboards.
constexpr uint32_t floortop = 0xa87448;
constexpr uint32_t floorfoot = 0x7a4e2c;
// The carpet, the shadows under it and the sofa, and the hollow under the lifted carpet.
constexpr uint32_t carpet = 0xc85a48;
constexpr uint32_t floorshadow = 0x3a2010;
constexpr uint32_t carpethollow = 0x3a2414;
constexpr uint32_t carpetrolllight = 0xd06a54;
constexpr uint32_t carpetrolldark = 0x7a2424;
constexpr uint32_t carpetrollend = 0xa83a32;
// The window on the marsh.
constexpr uint32_t windowtop = 0x7aa4b0;
constexpr uint32_t windowfoot = 0xb8d0a0;
// The framed portrait over the armchair, and the pale patch behind the clock.
constexpr uint32_t portrait = 0x9ab0a0;
constexpr uint32_t portraitface = 0xe8c0a0;
constexpr uint32_t palepatch = 0xf6ead0;
// The sofa's cloth and the armchair's leather.
constexpr uint32_t sofacloth = 0x5a7a6a;
constexpr uint32_t chairback = 0xb0704a;
constexpr uint32_t chairdark = 0x7a4428;
constexpr uint32_t chairseat = 0xc0805a;
constexpr uint32_t chairseatfoot = 0x804a2c;
// The clock's little window and the yellow pillow.
constexpr uint32_t clockwindow = 0x4a3020;
constexpr uint32_t pillow = 0xd0a040;
}  // namespace tone

constexpr int roomw = sc::roomw, roomh = sc::roomh;
constexpr float floory = 520.0f;  // where the wall meets the floor
// The hiding places, as the scene places them.
constexpr float carpetx = roomw / 2 + sc::carpetdx, carpety = sc::carpety;
constexpr float pullx = carpetx, pully = sc::pully;  // centre of the pull frames
constexpr int pullw = 300, pullh = 150;
constexpr float carpetrx = 138, carpetry = 38;

void wall(Canvas& c) {
    fill(c, rect(0, 0, roomw, floory), lineargradient({0, 0}, {0, floory}, st::plastercream, rgb(tone::wallpaperfoot)));
    for (float x = 12; x < roomw; x += 48) {
        fill(c, rect(x, 0, 14, floory), rgb(tone::wallpaperstripe, 0.45f));
        for (float y = 30; y < floory; y += 64) fill(c, circle(x + 31, y, 4), rgb(tone::wallpaperdot, 0.5f));
    }
    // Skirting and a picture rail.
    fill(c, rect(0, floory - 26, roomw, 26), lineargradient({0, floory - 26}, {0, floory}, st::woodlight, st::wood));
    stroke(c, line(0, floory - 26, roomw, floory - 26), 2.0f, st::wooddark);
    fill(c, rect(0, 96, roomw, 8), st::wood);
}

void floorboards(Canvas& c) {
    fill(c, rect(0, floory, roomw, roomh - floory), lineargradient({0, floory}, {0, roomh}, rgb(tone::floortop), rgb(tone::floorfoot)));
    // Boards run toward the back: seams converge on a point far above the room.
    float vx = roomw * 0.5f, vy = -900.0f;
    for (float x = -1400; x < roomw + 1400; x += 70) {
        float t = (floory - vy) / (roomh - vy);
        stroke(c, line(vx + (x - vx) * t, floory, x, roomh), 1.5f, fade(st::wooddark, 0.7f));
    }
    for (int i = 1; i < 7; ++i) {
        float y = floory + (roomh - floory) * (i * i) / 49.0f;
        for (float x = 60.0f * hash01(i, 0, 101); x < roomw; x += 260.0f + 90.0f * hash01(i, static_cast<int>(x), 101))
            stroke(c, line(x, y, x + 120, y), 1.0f, fade(st::wooddark, 0.35f));
    }
}

// The carpet: an oval rug seen from above at a slant, a border and a pattern.
void carpet(Canvas& c, float cx, float cy) {
    Path rug = ellipse(cx, cy, carpetrx, carpetry);
    fill(c, ellipse(cx + 3, cy + 5, carpetrx, carpetry), rgb(tone::floorshadow, 0.35f));
    fill(c, rug, radialgradient({cx, cy}, carpetrx, carpetry, {{0.0f, rgb(tone::carpet)}, {1.0f, st::berrydark}}));
    stroke(c, ellipse(cx, cy, carpetrx - 12, carpetry - 8), 5.0f, st::gold);
    stroke(c, ellipse(cx, cy, carpetrx - 30, carpetry - 16), 2.0f, fade(st::goldlight, 0.8f));
    fill(c, star(cx, cy, 26, 10, 8, -90), fade(st::gold, 0.9f));
    for (int i = 0; i < 8; ++i) {
        float a = i * 45.0f * 3.14159265f / 180.0f;
        fill(c, circle(cx + std::cos(a) * (carpetrx - 48), cy + std::sin(a) * (carpetry - 20), 4), st::goldlight);
    }
    stroke(c, rug, 2.0f, st::ink);
}

// The room as it is before anything is touched.
Canvas room() {
    Canvas c(roomw, roomh);
    wall(c);
    floorboards(c);
    // A window on the marsh, curtains drawn aside.
    Path win = rect(930, 140, 200, 230);
    fill(c, win, lineargradient({0, 140}, {0, 370}, rgb(tone::windowtop), rgb(tone::windowfoot)));
    scenery::reeds(c, 940, 1120, 372, 80, 14, st::reedgreen, st::wooddark, 4, 102);
    stroke(c, line(1030, 140, 1030, 370), 6.0f, st::wood);
    stroke(c, line(930, 255, 1130, 255), 6.0f, st::wood);
    stroke(c, win, 8.0f, st::wooddark);
    for (float x : {900.0f, 1120.0f}) {
        Path curtain = smoothpolygon({{x, 120}, {x + 40, 120}, {x + 34, 260}, {x + 46, 400}, {x - 6, 404}, {x + 8, 260}});
        fill(c, curtain, lineargradient({x, 0}, {x + 40, 0}, st::plum, st::plumdark));
        stroke(c, curtain, 2.0f, st::ink);
    }
    // A framed portrait over the armchair.
    Path frame = rect(250, 150, 110, 130);
    fill(c, frame, st::golddark);
    fill(c, rect(262, 162, 86, 106), rgb(tone::portrait));
    fill(c, ellipse(305, 205, 22, 26), rgb(tone::portraitface));
    fill(c, ellipse(305, 258, 36, 22), st::berrydark);
    stroke(c, frame, 2.0f, st::ink);
    // The shelf the clock stands on; a paler patch of wallpaper where it always stood.
    fill(c, rect(634, 222, 72, 108), rgb(tone::palepatch, 0.35f));
    Path shelf = rect(520, 333, 300, 14);
    fill(c, shelf, lineargradient({0, 333}, {0, 347}, st::woodlight, st::wooddark));
    stroke(c, shelf, 2.0f, st::ink);
    for (float x : {540.0f, 800.0f}) fill(c, polygon({{x - 4, 347}, {x + 4, 347}, {x + 4, 372}}), st::wooddark);
    fill(c, rect(770, 305, 16, 28), st::linen);
    fill(c, rect(560, 313, 34, 20), st::marsh);
    // The sofa the pillows lie on.
    Path back = roundrect(448, 356, 350, 110, 30);
    Path seat = roundrect(470, 452, 306, 58, 14);
    Color cloth = rgb(tone::sofacloth);
    fill(c, ellipse(622, 520, 190, 14), rgb(tone::floorshadow, 0.3f));
    fill(c, back, lineargradient({0, 356}, {0, 466}, lighter(cloth, 0.15f), darker(cloth, 0.1f)));
    stroke(c, back, 2.5f, st::ink);
    fill(c, seat, lineargradient({0, 452}, {0, 510}, lighter(cloth, 0.2f), darker(cloth, 0.25f)));
    stroke(c, seat, 2.5f, st::ink);
    for (float x : {430.0f, 770.0f}) {
        Path arm = roundrect(x, 420, 50, 96, 20);
        fill(c, arm, lineargradient({x, 0}, {x + 50, 0}, lighter(cloth, 0.1f), darker(cloth, 0.3f)));
        stroke(c, arm, 2.5f, st::ink);
        fill(c, rect(x + 14, 514, 12, 10), st::wooddark);
    }
    // The armchair, and Uncle Barnaby sulking in it.
    Path chairback = roundrect(236, 300, 140, 110, 36);
    fill(c, chairback, lineargradient({0, 300}, {0, 410}, rgb(tone::chairback), rgb(tone::chairdark)));
    stroke(c, chairback, 2.5f, st::ink);
    MurklingLook uncle;
    uncle.look = 0.6f;
    uncle.body = st::coatgreen;
    murkling(c, (sc::unclex0 + sc::unclex1) / 2, 372, 72, uncle);
    Path chairseat = roundrect(226, 368, 160, 60, 16);
    fill(c, chairseat, lineargradient({0, 368}, {0, 428}, rgb(tone::chairseat), rgb(tone::chairseatfoot)));
    stroke(c, chairseat, 2.5f, st::ink);
    for (float x : {214.0f, 366.0f}) {
        Path arm = roundrect(x, 344, 34, 90, 14);
        fill(c, arm, lineargradient({x, 0}, {x + 34, 0}, rgb(tone::chairseat), rgb(tone::chairdark)));
        stroke(c, arm, 2.5f, st::ink);
    }
    for (float x : {236.0f, 370.0f}) fill(c, rect(x, 428, 10, 70), st::wooddark);
    // A standard lamp and a small table at the right.
    stroke(c, line(1220, 500, 1220, 230), 5.0f, st::wooddark);
    Path shade = polygon({{1180, 240}, {1200, 180}, {1240, 180}, {1260, 240}});
    fill(c, shade, lineargradient({0, 180}, {0, 240}, st::lamplight, st::golddark));
    stroke(c, shade, 2.0f, st::ink);
    fill(c, ellipse(1220, 504, 30, 8), st::wooddark);
    carpet(c, carpetx, carpety);
    return c;
}

Canvas roombg() {
    Canvas c = room();
    scenery::flatten(c, st::ink);
    return c;
}

// ---- the carpet's pointer picture and its pull

Canvas carpethighlight() {
    Canvas c(300, 90);
    carpet(c, 150, 45);
    return brightcopy(c);
}

// Frame k (1..6): the carpet rolled up from its left end toward the right, over the
// bare floor it lay on; the floor under it has a loose board.
constexpr float pullox = pullx - pullw * 0.5f, pulloy = pully - pullh * 0.5f;

// The bare floor under the carpet, cut from the room where the pull frames lie: nothing
// but the boards reaches under the carpet.
Canvas barefloor() {
    Canvas boards(roomw, roomh);
    floorboards(boards);
    Canvas patch = cropped(boards, static_cast<int>(pullox), static_cast<int>(pulloy), pullw, pullh);
    clip(patch, fillmask(ellipse(carpetx - pullox + 2, carpety - pulloy + 3, carpetrx + 5, carpetry + 8), pullw, pullh));
    return patch;
}

Canvas carpetpull(const Canvas& floorpatch, int k) {
    Canvas c(pullw, pullh);
    float cx = carpetx - pullox, cy = carpety - pulloy;
    draw(c, floorpatch, 0, 0);
    Path hollow = roundrect(cx - 34, cy - 8, 68, 22, 4);
    fill(c, hollow, rgb(tone::carpethollow));
    stroke(c, hollow, 2.0f, st::wooddark);
    // What is still flat, right of the rolling edge.
    float t = k / 6.0f;
    float edge = cx - carpetrx + (2 * carpetrx - 24) * t;
    Canvas flat(pullw, pullh);
    carpet(flat, cx, cy);
    clip(flat, fillmask(rect(edge, 0, pullw, pullh), pullw, pullh));
    draw(c, flat, 0, 0);
    // The roll at the edge, thicker the more it holds, lifted a little as it is tugged.
    float r = 7.0f + 7.0f * t;
    float lift = k < 6 ? 10.0f * std::sin(t * 3.14159265f) : 0.0f;
    float half = carpetry * std::sqrt(std::max(0.05f, 1.0f - std::pow((edge - cx) / carpetrx, 2.0f))) + 6.0f;
    Path roll = roundrect(edge - r, cy - half - lift, 2 * r, 2 * half, r);
    fill(c, roll, lineargradient({edge - r, 0}, {edge + r, 0}, rgb(tone::carpetrolllight), rgb(tone::carpetrolldark)));
    stroke(c, line(edge, cy - half - lift + r, edge, cy + half - lift - r), 3.0f, fade(st::gold, 0.8f));
    stroke(c, roll, 2.0f, st::ink);
    Path end = ellipse(edge, cy + half - lift - r * 0.5f, r, r * 0.6f);
    fill(c, end, rgb(tone::carpetrollend));
    stroke(c, arc(edge, cy + half - lift - r * 0.5f, r * 0.5f, r * 0.3f, 0, 300), 1.5f, st::gold);
    stroke(c, end, 1.5f, st::ink);
    return c;
}

// ---- the clock and the pillows

Canvas mantelclock() {
    Canvas c(80, 120);
    Path caseshape;
    caseshape.moveto(10, 116).lineto(10, 40).cubicto(10, 4, 70, 4, 70, 40).lineto(70, 116).close();
    st::softshadow(c, caseshape, 2, 2, 2);
    fill(c, caseshape, lineargradient({10, 0}, {70, 0}, st::woodlight, st::wooddark));
    stroke(c, caseshape, 2.5f, st::ink);
    fill(c, rect(6, 108, 68, 10), st::wooddark);
    Path face = circle(40, 40, 22);
    fill(c, face, radialgradient({36, 36}, 26.0f, st::paper, st::parchment));
    stroke(c, face, 2.5f, st::golddark);
    for (int h = 0; h < 12; ++h) {
        float a = h * 30.0f * 3.14159265f / 180.0f;
        fill(c, circle(40 + std::sin(a) * 17, 40 - std::cos(a) * 17, 1.6f), st::ink);
    }
    stroke(c, line(40, 40, 40, 26), 2.5f, st::ink);
    stroke(c, line(40, 40, 50, 44), 2.0f, st::ink);
    Path window = roundrect(24, 70, 32, 34, 6);
    fill(c, window, rgb(tone::clockwindow));
    stroke(c, line(40, 72, 40, 94), 1.5f, st::golddark);
    fill(c, circle(40, 96, 6), st::gold);
    stroke(c, window, 2.0f, st::golddark);
    return c;
}

Canvas pillow(Color cloth, uint32_t seed) {
    Canvas c(120, 80);
    Path p;
    p.moveto(12, 12).quadto(60, 22, 108, 10).quadto(100, 40, 110, 70).quadto(60, 60, 10, 72).quadto(20, 40, 12, 12).close();
    st::softshadow(c, p, 2, 3, 2.5f);
    Canvas body(120, 80);
    fill(body, p, radialgradient({52, 34}, 70.0f, 50.0f, {{0.0f, lighter(cloth, 0.3f)}, {1.0f, darker(cloth, 0.3f)}}));
    grain(body, Grain::cloth, 0.12f, 3.0f, seed);
    stroke(body, smoothpolyline({{30, 30}, {60, 40}, {92, 30}}), 1.5f, fade(darker(cloth, 0.4f), 0.6f));
    fill(body, circle(60, 40, 4), st::golddark);
    stroke(body, p, 2.0f, st::ink);
    draw(c, body, 0, 0);
    for (Point q : {Point{12, 12}, Point{108, 10}, Point{110, 70}, Point{10, 72}}) fill(c, circle(q.x, q.y, 4.5f), st::gold);
    return c;
}

Canvas pillow1() { return pillow(rgb(tone::pillow), 103); }
Canvas pillow2() { return pillow(st::plum, 104); }

Job withbright(const std::string& rel, const std::string& brightrel, std::function<Canvas()> make) {
    return {rel, [rel, brightrel, make](const Context& ctx) {
                Canvas c = make();
                ctx.png(rel, c);
                ctx.png(brightrel, brightcopy(c));
            }};
}

}  // namespace

std::vector<Job> homejobs() {
    const std::string d = "story/1-home/";
    std::vector<Job> jobs = {
        scenery::jpg(d + "bg.jpg", roombg),
        scenery::png(d + "v1-2.png", carpethighlight),
        withbright(d + "clock.png", d + "clock-2.png", mantelclock),
        withbright(d + "pillow1.png", d + "pillow1-2.png", pillow1),
        withbright(d + "pillow2.png", d + "pillow2-2.png", pillow2),
    };
    jobs.push_back({d + "v", [d](const Context& ctx) {
                        Canvas floorpatch = barefloor();
                        for (int k = 1; k <= 6; ++k) ctx.png(d + "v" + std::to_string(k + 1) + ".png", carpetpull(floorpatch, k));
                    }});
    return jobs;
}

}  // namespace makedata::storya
