// effects/: the particle pictures. All are centred, small and soft-edged; many are drawn
// with light blending, so their edges fade to nothing rather than to a rim.
#include <algorithm>
#include <cmath>
#include <string>

#include "makedata/jobs.h"
#include "makedata/uidraw.h"

namespace makedata {

using namespace style;
using namespace ui;

namespace {

// The particles' own colours, by what they paint.
namespace tone {
// The splat of berry juice: the blob and its droplets.
constexpr uint32_t juice = 0xb83a5a;
constexpr uint32_t juicedeep = 0x6a1a3a;
constexpr uint32_t juicedrop = 0x9a2a4a;
// The bits of fruit: a lemon slice and its pip.
constexpr uint32_t lemonslice = 0xf0c84a;
constexpr uint32_t pip = 0x9a5a2a;
// The feather's quill.
constexpr uint32_t quill = 0xf8efe0;
// The green sparkle.
constexpr uint32_t sparklegreen = 0x8ef07a;
// The confetti and the feathers, by number from 1.
constexpr uint32_t confetti[] = {0, 0xf0584a, pal::gold, 0x5a9af0, 0x6cd05a, 0xb07ae8};
// Slot 0 is a filler, so feather(n) can index with the number from the file name. The five colours
// after it match the loop to 5 in effectsjobs; a sixth feather needs an entry here first.
constexpr uint32_t feathers[] = {0, pal::amber, 0x3a3440, pal::skyblue, 0xf0e6d0, pal::berry};
}  // namespace tone

// One colour per number, shared by glb, glo and star n: red, green, blue, gold, light
// yellow, violet, yellow, cyan, orange.
const uint32_t sparkcolours[] = {0, 0xf0584a, 0x6cd05a, 0x5a9af0, 0xf4b432, pal::sparkgold, 0xb07ae8, 0xffe040, 0x5ae0e8, 0xff9a3a};

// Light-blended pictures add everything they hold: fade them to nothing at a circle
// inside their edges, whatever a blur spread out.
void fadeedges(Canvas& c) {
    // Up to three quarters of r nothing is erased, then the erasing grows to full strength at r.
    // In a picture 96 pixels wide r is 47, so the fade runs from about 35 to 47 pixels from the
    // centre.
    float cx = c.width() * 0.5f, cy = c.height() * 0.5f, r = std::min(cx, cy) - 1.0f;
    fillall(c, radialgradient({cx, cy}, r, r, {{0.0f, rgb(pal::white, 0.0f)}, {0.75f, rgb(pal::white, 0.0f)}, {1.0f, rgb(pal::white)}}),
            Blend::erase);
}

// The layers go from wide and faint to small and bright, each lighter in tint than the one below.
// n must be 1 to 9, since it indexes sparkcolours unchecked and slot 0 there is a filler.
Canvas glowball(int n) {
    Canvas c(32, 32);
    Color col = rgb(sparkcolours[n]);
    softglow(c, 16.0f, 16.0f, 15.5f, col, 0.35f);
    softglow(c, 16.0f, 16.0f, 9.0f, lighter(col, 0.3f), 0.4f);
    // The core fades to zero at its own radius of 5, so it melts into the glows without showing an
    // edge.
    fill(c, circle(16.0f, 16.0f, 5.0f), radialgradient({16, 16}, 5.0f, rgb(pal::white), fade(lighter(col, 0.6f), 0.0f)));
    return c;
}

Canvas bigglow(int n) {
    Canvas c(96, 96);
    Color col = rgb(sparkcolours[n]);
    fill(c, circle(48.0f, 48.0f, 47.0f),
         radialgradient({48, 48}, 47.0f, 47.0f,
                        {{0.0f, fade(lighter(col, 0.4f), 0.9f)}, {0.3f, fade(col, 0.55f)}, {0.7f, fade(col, 0.15f)}, {1.0f, fade(col, 0.0f)}}));
    // A few soft rays, so the rotating glow behind a plant is seen to turn.
    Canvas r(96, 96);
    // Eight wedges 14 degrees wide start every 45 degrees, which leaves gaps of 31 degrees. They
    // get a canvas of their own so that the blur and the mask below don't touch the glow already
    // in c.
    for (int i = 0; i < 8; ++i) fill(r, pie(48.0f, 48.0f, 46.0f, i * 45.0f, i * 45.0f + 14.0f), fade(col, 0.35f));
    Canvas soft = blurred(r, 3.0f);
    Canvas fadeout(96, 96);
    // This mask erases the rays more the farther out they reach: nothing at the centre, about half
    // at 23 pixels, everything at 47.
    fill(fadeout, circle(48.0f, 48.0f, 47.0f), radialgradient({48, 48}, 47.0f, rgb(pal::white, 0.0f), rgb(pal::white)));
    draw(soft, fadeout, 0.0f, 0.0f, 1.0f, Blend::erase);
    draw(c, soft, 0.0f, 0.0f);
    // The blur can carry ray colour past the mask's circle, where the mask erases nothing, so the
    // corners are cleared here once all layers are together.
    fadeedges(c);
    return c;
}

Canvas colourstar(int n) {
    Canvas c(32, 32);
    Color col = rgb(sparkcolours[n]);
    softglow(c, 16.0f, 16.0f, 15.0f, fade(col, 0.45f));
    starshape(c, 16.0f, 16.5f, 11.0f, col, 1.0f);
    return c;
}

Canvas fallingstar() {
    Canvas c(32, 32);
    softglow(c, 16.0f, 16.0f, 15.0f, rgb(pal::twinklelight, 0.5f));
    starshape(c, 16.0f, 16.5f, 11.5f, style::sungold, 1.0f);
    return c;
}

// Takes a colour value, not a number into sparkcolours. With 64 pixels fadeedges starts at about
// 23, just outside the glow's radius of 22, so it mainly thins the tips of the twinkle.
Canvas sparkle(uint32_t colour) {
    Canvas c(64, 64);
    Color col = rgb(colour);
    softglow(c, 32.0f, 32.0f, 22.0f, fade(col, 0.5f));
    twinkle(c, 32.0f, 32.0f, 29.0f, mix(col, rgb(pal::white), 0.5f));
    fadeedges(c);
    return c;
}

Canvas question() {
    Canvas c(48, 48);
    softglow(c, 24.0f, 24.0f, 23.0f, rgb(pal::twinklelight, 0.45f));
    LabelLook l;
    l.size = 40.0f;
    l.fill = goldlight;
    l.rimwidth = 2.5f;
    l.serif = true;
    l.shadowdrop = 1.5f;
    label(c, "?", 24.0f, 24.0f, l);
    return c;
}

// A cartoon splat of berry juice: a blob with droplets around it.
Canvas splat(int n) {
    Canvas c(72, 72);
    std::vector<Point> pts;
    // The count has to stay even, because the radii below alternate between long and short: n = 1
    // gives 16 points. With an odd count the last and the first point would both be long ones.
    int k = 14 + n * 2;
    for (int i = 0; i < k; ++i) {
        float a = i * 2.0f * 3.14159265f / k;
        float r = (i % 2 ? 17.0f : 25.0f) + 6.0f * hash01(i, n, 41);
        pts.push_back({36.0f + r * std::cos(a), 36.0f + r * std::sin(a)});
    }
    Canvas s(72, 72);
    Path blob = smoothpolygon(pts);
    fill(s, blob, radialgradient({32, 30}, 34.0f, rgb(tone::juice), rgb(tone::juicedeep)));
    for (int i = 0; i < 6; ++i) {
        // The droplets sit 60 degrees apart, and each splat turns the ring by 23 degrees more, so
        // the first droplet is at 23, 46 and 69 degrees for n = 1, 2 and 3.
        float a = (i * 60.0f + n * 23.0f) * 3.14159265f / 180.0f;
        float r = 29.0f + 4.0f * hash01(i, n, 43);
        fill(s, circle(36.0f + r * std::cos(a), 36.0f + r * std::sin(a), 2.0f + 2.5f * hash01(i, n, 44)), rgb(tone::juicedrop));
    }
    // The outline works on the whole layer and takes no path, so the droplets must already be on
    // it to get their rim.
    outline(s, 1.2f, fade(ink, 0.8f));
    fill(s, ellipse(28.0f, 27.0f, 7.0f, 4.0f), rgb(pal::white, 0.35f));
    draw(c, s, 0.0f, 0.0f);
    return c;
}

// A torn piece of a card back.
Canvas cardpart(int n) {
    Canvas c(48, 64);
    static const std::vector<Point> shapes[] = {
        {{4, 6}, {40, 3}, {44, 22}, {30, 30}, {38, 46}, {20, 60}, {8, 50}, {12, 30}},
        {{6, 4}, {30, 10}, {44, 6}, {40, 40}, {44, 58}, {16, 60}, {4, 36}, {14, 22}},
        {{10, 2}, {42, 12}, {34, 28}, {44, 40}, {26, 62}, {6, 56}, {12, 38}, {2, 20}},
    };
    // The shapes count from 0 but the pictures from 1, so n must be 1 to 3.
    Path piece = polygon(shapes[n - 1]);
    Canvas s(48, 64);
    fill(s, piece, lineargradient({0, 0}, {0, 64}, style::cardbackteal, style::cardbackdark));
    // The diagonals start well outside the picture because each shifts 64 pixels sideways on its
    // way down. Those going left from x = 110 end at 46, just past the rightmost point of the
    // shapes at 44.
    for (int i = -8; i < 12; ++i) {
        stroke(s, makedata::line(i * 10.0f, 0.0f, i * 10.0f + 64.0f, 64.0f), 1.0f, rgb(pal::cardbackline, 0.45f));
        stroke(s, makedata::line(i * 10.0f, 0.0f, i * 10.0f - 64.0f, 64.0f), 1.0f, rgb(pal::cardbackline, 0.45f));
    }
    stroke(s, polyline({shapes[n - 1][0], shapes[n - 1][1]}), 5.0f, style::cardcream);  // a bit of the cream border
    // The pattern and the outer half of the cream stroke run over the torn edge. They are cut off
    // before the outline, which would otherwise follow them instead of the piece.
    clip(s, fillmask(piece, 48, 64));
    outline(s, 1.2f, ink);
    shadow(c, s, 0.0f, 1.5f, 1.5f, shadowink);
    draw(c, s, 0.0f, 0.0f);
    return c;
}

Canvas confetti(int n) {
    Canvas c(12, 12);
    Color col = rgb(tone::confetti[n]);
    Path p;
    // The remainder picks the shape: 1 and 4 are rectangles, 2 and 5 triangles, and 3 is the round
    // one.
    switch (n % 3) {
        case 0: p = circle(6.0f, 6.0f, 4.5f); break;
        case 1: p = rect(2.0f, 3.5f, 8.0f, 5.0f); break;
        default: p = polygon({{6, 1.5f}, {10.5f, 10}, {1.5f, 10}}); break;
    }
    fill(c, p, lineargradient({0, 0}, {12, 12}, lighter(col, 0.3f), darker(col, 0.15f)));
    stroke(c, p, 1.0f, fade(darker(col, 0.5f), 0.8f));
    return c;
}

// Slices and bits of fruit.
Canvas fruitpart(int n) {
    Canvas c(32, 32);
    Canvas s(32, 32);
    switch (n) {
        case 1: {  // apple slice
            // Both half discs share the flat side at y = 18, so the skin shows only along the
            // curve, 2 pixels thick.
            fill(s, pie(16, 18, 13, 180, 360), style::applered);
            fill(s, pie(16, 18, 11, 180, 360), style::starlight);
            fill(s, ellipse(13, 13, 1.5f, 2.5f), style::mud);
            fill(s, ellipse(19, 13, 1.5f, 2.5f), style::mud);
            break;
        }
        case 2: fruit(s, 2, place(16, 16, 26, 20)); break;
        case 3: fruit(s, 3, place(16, 16, 26)); break;
        case 4: {  // plum half
            fill(s, ellipse(16, 16, 12, 13), style::plumfruit);
            // The plum's flesh and stone use the tones lemonslice and pip, while the lemon wheel
            // below takes its colours from style; changing those tones alters this picture.
            fill(s, ellipse(16, 16, 10, 11), rgb(tone::lemonslice));
            fill(s, ellipse(16, 17, 4, 6), rgb(tone::pip));
            break;
        }
        case 5: {  // lemon wheel
            fill(s, circle(16, 16, 12), style::coingold);
            fill(s, circle(16, 16, 10), style::sparkgold);
            // 0.785 is about a quarter of pi, so eight spokes go once round, ending at the edge of
            // the inner disc.
            for (int i = 0; i < 8; ++i) stroke(s, makedata::line(16, 16, 16 + 10 * std::cos(i * 0.785f), 16 + 10 * std::sin(i * 0.785f)), 1.0f, style::coingold);
            break;
        }
        default: fruit(s, 6, place(16, 16, 24)); break;
    }
    outline(s, 1.0f, ink);
    draw(c, s, 0.0f, 0.0f);
    return c;
}

Canvas feather(int n) {
    Canvas c(40, 20);
    Color col = rgb(tone::feathers[n]);
    Path vane = Path().moveto(3, 10).cubicto(10, 1, 28, 1, 37, 8).cubicto(28, 17, 10, 18, 3, 10).close();
    fill(c, vane, lineargradient({0, 2}, {0, 18}, lighter(col, 0.3f), darker(col, 0.2f)));
    for (int i = 0; i < 6; ++i) {
        float x = 10.0f + i * 4.5f;
        stroke(c, makedata::line(x, 10.0f, x + 3.0f, 3.5f), 0.8f, fade(darker(col, 0.35f), 0.8f));
        stroke(c, makedata::line(x, 10.0f, x + 3.0f, 16.0f), 0.8f, fade(darker(col, 0.35f), 0.8f));
    }
    stroke(c, vane, 1.2f, fade(ink, 0.8f));
    // Drawn last to cover the roots of the barbs at y = 10. It starts at x = 1, before the vane's
    // tip at 3, so a bare end sticks out.
    stroke(c, Path().moveto(1, 11).quadto(18, 9, 36, 8), 1.3f, rgb(tone::quill));
    return c;
}

}  // namespace

std::vector<Job> effectsjobs() {
    std::vector<Job> jobs = {
        picture("effects/question.png", question),
        picture("effects/sparkle.png", [] { return sparkle(pal::glint); }),
        picture("effects/sparkle-green.png", [] { return sparkle(tone::sparklegreen); }),
        picture("effects/star.png", fallingstar),
    };
    // The lambdas copy n, because the jobs are returned and outlive the loop variable. The upper
    // limit is the last entry of sparkcolours.
    for (int n = 1; n <= 9; ++n) {
        std::string k = std::to_string(n);
        jobs.push_back(picture("effects/glb" + k + ".png", [n] { return glowball(n); }));
        jobs.push_back(picture("effects/glo" + k + ".png", [n] { return bigglow(n); }));
        jobs.push_back(picture("effects/star" + k + ".png", [n] { return colourstar(n); }));
    }
    for (int n = 1; n <= 3; ++n) {
        std::string k = std::to_string(n);
        jobs.push_back(picture("effects/blood" + k + ".png", [n] { return splat(n); }));
        jobs.push_back(picture("effects/cardpart" + k + ".png", [n] { return cardpart(n); }));
    }
    for (int n = 1; n <= 5; ++n) jobs.push_back(picture("effects/konfetti" + std::to_string(n) + ".png", [n] { return confetti(n); }));
    for (int n = 1; n <= 6; ++n) jobs.push_back(picture("effects/fruitpart" + std::to_string(n) + ".png", [n] { return fruitpart(n); }));
    for (int n = 1; n <= 5; ++n) jobs.push_back(picture("effects/feather" + std::to_string(n) + ".png", [n] { return feather(n); }));
    return jobs;
}

}  // namespace makedata
