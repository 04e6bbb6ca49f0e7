// story/1: chapter 1's intro. Uncle Barnaby's picnic on the marsh meadow under a summer
// sky; he eats the purple mushroom and turns into a murkling while the sky darkens; then
// the newspaper. The landscape halves keep their sky transparent, as the two skies lie
// behind them.
#include <algorithm>
#include <cmath>

#include "makedata/chapters1to4.h"

namespace makedata::storya {

namespace {

namespace st = style;
using namespace scenery;

// The intro's own colours, by what they paint.
namespace tone {
// The summer sky.
constexpr uint32_t summerskytop = 0x6fb0d8;
constexpr uint32_t summerskymiddle = 0xbfe2ec;
constexpr uint32_t summerskyfoot = 0xf2f0d8;
// The sky once the mushroom has done its work: plum clouds and a sickly green glow.
constexpr uint32_t darkskytop = 0x2e2440;
constexpr uint32_t darkskyplum = 0x5a3e6a;
constexpr uint32_t darkskygreen = 0x7a8a5a;
constexpr uint32_t darkskyfoot = 0x9aa068;
constexpr uint32_t darkcloudshade = 0x2a2038;
constexpr uint32_t sickglow = 0xb0e070;
// The soft clouds of the summer sky.
constexpr uint32_t softcloudshade = 0xd2e4ee;
// The purple mushroom.
constexpr uint32_t badmushroom = 0x9a4ab8;
// The meadow: far trees and hills, the middle ground and the stream.
constexpr uint32_t fartree = 0x7faa7a;
constexpr uint32_t farmeadow = 0x8fba7a;
constexpr uint32_t midmeadow = 0x8cc25a;
constexpr uint32_t stream = 0x6fa7b0;
constexpr uint32_t streamlight = 0xbfe4e8;
// Uncle Barnaby: his coat, skin, legs, beard and hat brim, and his changed form.
constexpr uint32_t coat = 0x4f7a4a;
constexpr uint32_t skin = 0xf0c8a0;
constexpr uint32_t legs = 0x5a4a6a;
constexpr uint32_t beard = 0xe8e0d0;
constexpr uint32_t hatbrim = 0x5a4a2e;
constexpr uint32_t changed = 0x5e8a4a;
// The newspaper: its page, the headline, the photograph and the murkling in it.
constexpr uint32_t pagetop = 0xf4ecd8;
constexpr uint32_t pagefoot = 0xd8ccb0;
constexpr uint32_t headline = 0x2e2420;
constexpr uint32_t phototop = 0xb0b0a0;
constexpr uint32_t photofoot = 0x707060;
constexpr uint32_t photomurkling = 0x6a6a5a;
}  // namespace tone

Canvas firstsky() {
    Canvas c(1366, 768);
    sky(c, {{0.0f, rgb(tone::summerskytop)}, {420.0f, rgb(tone::summerskymiddle)}, {768.0f, rgb(tone::summerskyfoot)}});
    halo(c, 1080, 120, 220, rgb(pal::goldlight, 0.5f));
    fill(c, circle(1080, 120, 46), radialgradient({1070, 110}, 50.0f, st::lampcore, st::sunrim));
    return c;
}

// The sky once the mushroom has done its work: heavy plum clouds with a sickly green glow.
Canvas secondsky() {
    Canvas c(1620, 768);
    sky(c, {{0.0f, rgb(tone::darkskytop)}, {300.0f, rgb(tone::darkskyplum)}, {520.0f, rgb(tone::darkskygreen)}, {768.0f, rgb(tone::darkskyfoot)}});
    for (int i = 0; i < 9; ++i) {
        float x = 100.0f + 180.0f * i + 60.0f * hash01(i, 0, 111), y = 70.0f + 150.0f * hash01(i, 1, 111);
        cloud(c, x, y, 300, 90, rgb(pal::duskviolet, 0.9f), rgb(tone::darkcloudshade, 0.95f), 112 + i);
    }
    halo(c, 800, 560, 320, rgb(tone::sickglow, 0.25f));
    return c;
}

Canvas softcloud(int n) {
    Canvas c(250, 100);
    static constexpr float widths[5] = {220, 190, 230, 170, 205}, heights[5] = {78, 64, 84, 60, 72};
    cloud(c, 125, 52, widths[n - 1], heights[n - 1], rgb(pal::white, 0.95f), rgb(tone::softcloudshade, 0.95f), 120 + n);
    return blurred(c, 1.2f);
}

// A purple mushroom, the cause of all the trouble.
void badmushroom(Canvas& c, float x, float ground, float h) { mushroom(c, x, ground, h, rgb(tone::badmushroom), 130); }

Canvas landscape() {
    Canvas c(scenew, sceneh);
    Line far = hillline(430.0f, 80.0f, 500.0f, 131);
    for (int i = 0; i < 50; ++i) {
        float x = 56.0f * i + 30.0f * hash01(i, 0, 132);
        tree(c, x, far(x) + 12, 50 + 50 * hash01(i, 1, 132), rgb(tone::fartree), 133 + i);
    }
    land(c, far, 560.0f, rgb(tone::farmeadow), 0.1f);
    windmill(c, 640, far(640) + 6, 120, 110, 20, {});
    cottage(c, 2350, far(2350) + 8, 80, 74, {}, 134);
    Line mid = hillline(520.0f, 60.0f, 420.0f, 135);
    land(c, mid, 690.0f, rgb(tone::midmeadow), 0.25f);
    // A stream across the meadow on the left.
    Path stream = smoothpolyline({{-20, 600}, {200, 560}, {420, 590}, {640, 560}, {820, 600}, {900, 680}, {880, 790}});
    stroke(c, stream, 26.0f, rgb(tone::stream));
    stroke(c, stream, 8.0f, rgb(tone::streamlight, 0.6f));
    reeds(c, 180, 420, 580, 120, 30, st::reed, st::wood, 8, 136);
    for (int i = 0; i < 7; ++i) {
        float x = 900.0f + 240.0f * i;
        tree(c, x, mid(x) + 20, 140 + 60 * hash01(i, 2, 137), st::foliage, 138 + i);
    }
    Line nearl = hillline(650.0f, 30.0f, 360.0f, 139);
    land(c, nearl, sceneh, st::grassnear, 0.2f);
    flowers(c, 0, scenew, 640, 760, 160, {st::berry, st::petal, st::petalgold, st::petalplum}, 7, 140);
    // The picnic blanket and its basket, where Uncle Barnaby sits.
    Path blanket = polygon({{1420, 700}, {1860, 690}, {1900, 768}, {1380, 768}});
    fill(c, blanket, st::berry);
    for (float x = 1420; x < 1880; x += 40) stroke(c, line(x, 700, x - 40, 768), 10.0f, rgb(pal::petal, 0.75f));
    for (float y = 712; y < 768; y += 26) stroke(c, line(1400, y, 1890, y - 4), 8.0f, rgb(pal::petal, 0.6f));
    stroke(c, blanket, 2.0f, st::ink);
    Path basket = roundrect(1810, 650, 90, 60, 10);
    fill(c, basket, lineargradient({0, 650}, {0, 710}, st::woodlight, st::wood));
    for (float x = 1820; x < 1900; x += 12) stroke(c, line(x, 652, x, 708), 1.5f, fade(st::wooddark, 0.7f));
    stroke(c, basket, 2.0f, st::ink);
    stroke(c, arc(1855, 652, 36, 34, 180, 360), 5.0f, st::wooddark);
    for (int i = 0; i < 6; ++i) badmushroom(c, 1340.0f + 26.0f * i + 10 * hash01(i, 0, 141), 716.0f + 10 * hash01(i, 1, 141), 22);
    tufts(c, 0, scenew, [](float) { return 764.0f; }, 120, st::shrub, 24, 142);
    bush(c, 2600, 768, 260, st::foliagedark, 143);
    reeds(c, 20, 240, 768, 130, 30, st::reedolive, st::wooddark, 8, 144);
    return c;
}

Canvas hotairballoon() {
    Canvas c(120, 160);
    Path env;
    env.moveto(60, 4).cubicto(110, 4, 116, 60, 84, 96).lineto(70, 112).lineto(50, 112).lineto(36, 96).cubicto(4, 60, 10, 4, 60, 4).close();
    fill(c, env, st::gold);
    Canvas stripes(120, 160);
    for (int i = 0; i < 5; ++i) {
        float x = 12.0f + 24.0f * i;
        fill(stripes, ellipse(x + 12, 60, 6, 60), i % 2 ? st::berry : st::paper);
    }
    clip(stripes, fillmask(env, 120, 160));
    draw(c, stripes, 0, 0);
    fill(c, env, radialgradient({44, 36}, 70.0f, rgb(pal::white, 0.25f), rgb(pal::pureblack, 0.0f)));
    stroke(c, env, 2.0f, st::ink);
    for (float x : {50.0f, 70.0f}) stroke(c, line(x, 112, x + (x < 60 ? 2 : -2), 136), 1.5f, st::ink);
    Path basket = roundrect(46, 134, 28, 22, 4);
    fill(c, basket, st::wood);
    stroke(c, basket, 2.0f, st::ink);
    return c;
}

// Uncle Barnaby on his picnic: a round man in a green coat and a hat, seated, holding the
// mushroom up to his mouth. His seat is the picture's foot.
Canvas uncle() {
    Canvas c(250, 272);
    Color coat = rgb(tone::coat), skin = rgb(tone::skin);
    Path legs = roundrect(40, 226, 170, 44, 20);
    fill(c, legs, rgb(tone::legs));
    stroke(c, legs, 2.5f, st::ink);
    for (float x : {34.0f, 196.0f}) {
        Path boot = ellipse(x + 10, 256, 26, 14);
        fill(c, boot, st::wooddark);
        stroke(c, boot, 2.0f, st::ink);
    }
    Path body = ellipse(125, 180, 80, 70);
    fill(c, body, radialgradient({105, 150}, 100.0f, lighter(coat, 0.25f), darker(coat, 0.3f)));
    stroke(c, body, 2.5f, st::ink);
    for (float y : {150.0f, 180.0f, 210.0f}) fill(c, circle(125, y, 4), st::gold);
    Path head = circle(125, 88, 44);
    fill(c, head, radialgradient({112, 74}, 56.0f, lighter(skin, 0.2f), darker(skin, 0.15f)));
    stroke(c, head, 2.5f, st::ink);
    Path beard;
    beard.moveto(86, 100).quadto(125, 160, 164, 100).quadto(150, 120, 125, 118).quadto(100, 120, 86, 100).close();
    fill(c, beard, rgb(tone::beard));
    stroke(c, beard, 2.0f, st::ink);
    fill(c, ellipse(125, 110, 10, 7), st::berrydark);
    for (float ex : {108.0f, 142.0f}) {
        fill(c, circle(ex, 80, 5), st::ink);
        fill(c, circle(ex - 1.5f, 78.5f, 1.5f), rgb(pal::white));
    }
    fill(c, ellipse(125, 94, 9, 7), darker(skin, 0.2f));
    Path brim = ellipse(125, 50, 60, 10);
    Path crown = roundrect(90, 12, 70, 42, 10);
    fill(c, crown, st::oliveboard);
    fill(c, rect(90, 38, 70, 10), st::berry);
    stroke(c, crown, 2.0f, st::ink);
    fill(c, brim, rgb(tone::hatbrim));
    stroke(c, brim, 2.0f, st::ink);
    // The hand with the mushroom.
    Path arm = polygon({{180, 160}, {200, 118}, {186, 110}, {160, 150}});
    fill(c, arm, coat);
    stroke(c, arm, 2.0f, st::ink);
    fill(c, circle(192, 110, 11), skin);
    stroke(c, circle(192, 110, 11), 2.0f, st::ink);
    Canvas m(250, 272);
    badmushroom(m, 196, 112, 44);
    draw(c, m, 0, 0);
    return c;
}

// The changed form: a tall murkling dancing; frames 1..3 raise the arms and bend.
Canvas changed(int frame) {
    Canvas c(250, 362);
    MurklingLook look;
    look.body = rgb(tone::changed);
    look.growl = true;
    look.squash = 1.25f;
    float lean = (frame - 2) * 8.0f;
    float raise = 40.0f * (frame - 1);
    for (float side : {-1.0f, 1.0f}) {
        float sx = 125 + side * 88, sy = 220;
        Path arm = polygon({{125 + side * 66, 262}, {sx + side * 24, sy - raise}, {sx + side * 2, sy - raise - 14}, {125 + side * 58, 222}});
        fill(c, arm, darker(look.body, 0.1f));
        stroke(c, arm, 2.5f, st::ink);
        for (int k = 0; k < 3; ++k)
            stroke(c, line(sx + side * (6 + 8 * k), sy - raise - 8, sx + side * (4 + 10 * k), sy - raise - 28), 4.0f, st::ink);
    }
    Canvas body(250, 362);
    murkling(body, 125, 356, 220, look);
    // The hat it still wears, askew.
    Path crown = roundrect(100, 62, 56, 32, 8);
    crown.transform(rotation(-12.0f + lean, {128, 84}));
    fill(body, crown, st::oliveboard);
    stroke(body, crown, 2.0f, st::ink);
    draw(c, body, lean * 0.5f, 0);
    return c;
}

// The newspaper: a front page with the headline, a picture of the culprit and columns.
Canvas newspaper() {
    Canvas c(800, 560);
    Path page = polygon({{16, 14}, {786, 8}, {792, 548}, {10, 552}});
    st::softshadow(c, page, 4, 6, 5);
    Canvas p(800, 560);
    fill(p, page, lineargradient({0, 0}, {800, 560}, rgb(tone::pagetop), rgb(tone::pagefoot)));
    stroke(p, line(40, 64, 760, 62), 2.0f, st::inksoft);
    stroke(p, line(40, 150, 760, 148), 3.0f, st::inksoft);
    st::LabelLook head;
    head.size = 64;
    head.fill = rgb(tone::headline);
    head.rim = rgb(tone::headline, 0.0f);
    head.rimwidth = 0;
    head.shadowdrop = 0;
    head.serif = true;
    label(p, "MURKLINGS!", 400, 106, head);
    // The masthead: an ornament in place of a name.
    for (float x : {300.0f, 400.0f, 500.0f}) fill(p, star(x, 38, 9, 4, 5), st::inksoft);
    stroke(p, line(120, 38, 270, 38), 2.0f, st::inksoft);
    stroke(p, line(530, 38, 680, 38), 2.0f, st::inksoft);
    // The photograph: a murkling in the reeds.
    Path photo = rect(60, 180, 300, 220);
    fill(p, photo, lineargradient({0, 180}, {0, 400}, rgb(tone::phototop), rgb(tone::photofoot)));
    MurklingLook look;
    look.body = rgb(tone::photomurkling);
    look.growl = true;
    Canvas snap(800, 560);
    murkling(snap, 210, 392, 180, look);
    clip(snap, fillmask(photo, 800, 560));
    draw(p, snap, 0, 0);
    stroke(p, photo, 3.0f, st::inksoft);
    // Columns of small print, as grey bars.
    for (int col = 0; col < 2; ++col)
        for (int row = 0; row < 10; ++row) {
            float x = 390.0f + 190.0f * col, y = 182.0f + 24.0f * row;
            float w = 170.0f - (row % 5 == 4 ? 60.0f : 20.0f * hash01(col, row, 151));
            fill(p, rect(x, y, w, 8), rgb(pal::beakgrey, 0.55f));
        }
    for (int row = 0; row < 5; ++row) fill(p, rect(60.0f, 420.0f + 24 * row, 680.0f - 80 * (row == 4), 8), rgb(pal::beakgrey, 0.55f));
    stroke(p, page, 2.0f, st::inksoft);
    draw(c, p, 0, 0);
    return c;
}

}  // namespace

std::vector<Job> introjobs() {
    const std::string d = "story/1/";
    std::vector<Job> jobs = {
        chapterkit::scenejob(1, landscape, false),
        png(d + "sky1.png", firstsky),
        png(d + "sky2.png", secondsky),
        png(d + "ch1.png", uncle),
        png(d + "news.png", newspaper),
        png(d + "balloon.png", hotairballoon),
    };
    // The lambda captures n by value because it is kept in the job after the loop variable is
    // gone.
    for (int n = 1; n <= 5; ++n) jobs.push_back(png(d + "cloud" + std::to_string(n) + ".png", [n] { return softcloud(n); }));
    // The frame number follows the "ch2" prefix, so the files are ch21.png, ch22.png and ch23.png.
    for (int f = 1; f <= 3; ++f) jobs.push_back(png(d + "ch2" + std::to_string(f) + ".png", [f] { return changed(f); }));
    return jobs;
}

}  // namespace makedata::storya
