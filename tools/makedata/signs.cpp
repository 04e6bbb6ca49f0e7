// texts/: the word pictures the game shows whole (result ribbons, pop-up signs, the start
// sign, the buy button, the stamp) and the point numerals drawn over the coin. Words are
// stickers: a warm fill, a thin ink line, a cream halo and an ink edge, so they read over
// cards, felt and parchment alike.
#include <algorithm>
#include <cmath>
#include <string>

#include "makedata/jobs.h"
#include "makedata/uidraw.h"

namespace makedata {

using namespace style;
using namespace ui;

namespace {

// The signs' own colours.
namespace tone {
// The stickers' shade: the numerals, the ribbons and the red invalid sign.
constexpr uint32_t numeralshade = 0xf3dfae;
constexpr uint32_t ribbonshade = 0xf1dcaa;
constexpr uint32_t invalidred = 0xe8705e;
// The censored stamp's red ink.
constexpr uint32_t stampred = 0xb8322c;
}  // namespace tone

// The word's outline with its ink box centred on (cx, cy), shrunk until it fits maxw x maxh.
Path word(const std::string& text, Face face, float size, float cx, float cy, float maxw, float maxh = 1e9f) {
    TextStyle t;
    t.face = face;
    t.size = size;
    Path p = textpath(text, t, 0.0f, 0.0f);
    Box b = bounds(p);
    float k = std::min({1.0f, maxw / (b.x1 - b.x0), maxh / (b.y1 - b.y0)});
    p.transform(then(scaling(k, k), translation(cx - 0.5f * (b.x0 + b.x1) * k, cy - 0.5f * (b.y0 + b.y1) * k)));
    return p;
}

// Bends a path along an arch: points at the middle rise by `rise`, the ends not at all.
Path arched(const Path& p, float cx, float halfwidth, float rise) {
    Path out;
    for (const auto& k : p.contours()) {
        for (size_t i = 0; i < k.points.size(); ++i) {
            float u = (k.points[i].x - cx) / halfwidth;
            float y = k.points[i].y - rise * (1.0f - u * u);
            if (i == 0)
                out.moveto(k.points[i].x, y);
            else
                out.lineto(k.points[i].x, y);
        }
        if (k.closed) out.close();
    }
    return out;
}

struct StickerLook {
    Color top, bottom;          // fill gradient over the ink box
    float line = 1.5f;          // ink line around the glyphs
    float halo = 3.0f;          // cream band outside it (0: none)
    Color halocolor = paper;
    float edge = 1.5f;          // ink edge outside the halo
    float shadowdrop = 3.0f, shadowsigma = 2.5f;
};

void sticker(Canvas& c, const Path& p, const StickerLook& l) {
    Box b = bounds(p);
    Canvas s(c.width(), c.height());
    if (l.halo > 0.0f) {
        stroke(s, p, 2.0f * (l.line + l.halo + l.edge), ink);
        stroke(s, p, 2.0f * (l.line + l.halo), l.halocolor);
    }
    if (l.line > 0.0f) stroke(s, p, 2.0f * l.line, ink);
    fill(s, p, lineargradient({0.0f, b.y0}, {0.0f, b.y1}, {{0.0f, l.top}, {0.5f, mix(l.top, l.bottom, 0.5f)}, {1.0f, l.bottom}}));
    // Sheen on the upper half of the glyphs.
    Canvas sheen(c.width(), c.height());
    fill(sheen, p, rgb(pal::white, 0.28f));
    fill(sheen, rect(0.0f, b.y0 + (b.y1 - b.y0) * 0.45f, static_cast<float>(c.width()), static_cast<float>(c.height())),
         rgb(pal::white), Blend::erase);
    draw(s, sheen, 0.0f, 0.0f);
    if (l.shadowdrop > 0.0f) shadow(c, s, 0.0f, l.shadowdrop, l.shadowsigma, shadowink);
    draw(c, s, 0.0f, 0.0f);
}

StickerLook goldword() { return {goldlight, golddark}; }

// ---- point numerals: light figures with an ink rim, sized to sit inside the coin's ring.

Canvas numeral(int value) {
    Canvas c(40, 40);
    std::string text = std::to_string(value);
    // The game draws the numeral 1 px right of and above the coin's centre; set it back.
    Path p = word(text, Face::sansbold, 26.0f, 19.0f, 21.0f, text.size() > 1 ? 23.0f : 14.0f, 17.0f);
    StickerLook l{paper, rgb(tone::numeralshade)};
    l.line = 1.6f;
    l.halo = 0.0f;
    l.edge = 0.0f;
    l.shadowdrop = 1.0f;
    l.shadowsigma = 0.8f;
    sticker(c, p, l);
    return c;
}

// ---- the shop's buy button: its label is part of the picture.

Canvas buybutton() {
    Canvas c = buttonpicture(48, 32, moss, 10.0f);
    LabelLook l;
    l.size = 15.0f;
    l.rimwidth = 1.6f;
    l.shadowdrop = 1.0f;
    label(c, "Buy", 24.0f, 15.0f, l);
    return c;
}

// ---- result ribbons (420 x 110): a tall cloth banner filled by its word. The help's legend
// shows them at a fifth of their size beside its text, so the word is big and bold with a
// heavy edge, and the banner keeps to the middle 260 pixels (52 on that page).

struct Ribbon {
    const char* text;
    uint32_t cloth;
    bool stars;
};

constexpr float ribbonx0 = 80.0f, ribbonx1 = 340.0f;

Canvas ribbon(const Ribbon& r) {
    Canvas c(420, 110);
    Color cloth = rgb(r.cloth);
    Canvas body(420, 110);
    Path band;
    band.moveto(ribbonx0, 14.0f).quadto(210.0f, 2.0f, ribbonx1, 14.0f).lineto(ribbonx1, 96.0f).quadto(210.0f, 84.0f, ribbonx0, 96.0f).close();
    roundedshape(body, band, cloth, 3.0f);
    grain(body, Grain::cloth, 0.06f, 3.0f, 3);
    // Stitching just inside the long edges.
    Path top, bottom;
    top.moveto(ribbonx0 + 8.0f, 19.0f).quadto(210.0f, 8.0f, ribbonx1 - 8.0f, 19.0f);
    bottom.moveto(ribbonx0 + 8.0f, 91.0f).quadto(210.0f, 80.0f, ribbonx1 - 8.0f, 91.0f);
    for (const Path* e : {&top, &bottom}) stroke(body, *e, 1.5f, fade(lighter(cloth, 0.55f), 0.55f));
    if (r.stars) {
        starshape(body, ribbonx0 + 18.0f, 50.0f, 10.0f, goldlight, 1.5f);
        starshape(body, ribbonx1 - 18.0f, 50.0f, 10.0f, goldlight, 1.5f);
    }
    shadow(c, body, 0.0f, 3.0f, 3.0f, shadowink);
    draw(c, body, 0.0f, 0.0f);
    Path w = word(r.text, Face::sansbold, 96.0f, 210.0f, 52.0f, r.stars ? 206.0f : 228.0f, 62.0f);
    StickerLook l{paper, rgb(tone::ribbonshade)};
    l.halo = 0.0f;
    l.edge = 0.0f;
    l.line = 5.0f;
    l.shadowdrop = 2.0f;
    l.shadowsigma = 1.5f;
    sticker(c, arched(w, 210.0f, 150.0f, 6.0f), l);
    return c;
}

// ---- pop-up signs

Canvas invalidsign() {
    Canvas c(160, 50);
    StickerLook l{rgb(tone::invalidred), berrydark};
    l.halo = 2.5f;
    sticker(c, word("Nope!", Face::sansbold, 36.0f, 80.0f, 23.0f, 140.0f, 34.0f), l);
    return c;
}

Canvas clearedsign() {
    Canvas c(220, 60);
    StickerLook l{mosslight, mossdark};
    l.halo = 2.5f;
    sticker(c, word("Column cleared!", Face::sanscondensedbold, 34.0f, 110.0f, 28.0f, 200.0f, 32.0f), l);
    return c;
}

Canvas longdrivesign() {
    Canvas c(500, 140);
    // A few sparkles behind the word, like a swing that went far.
    const float sparks[][3] = {{48, 40, 16}, {452, 36, 14}, {70, 104, 10}, {430, 100, 12}, {250, 18, 9}};
    for (const auto& s : sparks) twinkle(c, s[0], s[1], s[2], goldlight);
    StickerLook l = goldword();
    l.line = 2.5f;
    l.halo = 4.0f;
    l.edge = 2.0f;
    l.shadowdrop = 4.0f;
    l.shadowsigma = 3.0f;
    Path w = word("Long drive!", Face::serifbold, 80.0f, 250.0f, 68.0f, 400.0f, 78.0f);
    sticker(c, arched(w, 250.0f, 200.0f, 10.0f), l);
    return c;
}

Canvas playsign() {
    Canvas c(360, 120);
    // Two leaves on each side, as if the word had just sprouted.
    drawleaf(c, 58.0f, 76.0f, 34.0f, 16.0f, 200.0f, pal::leaf);
    drawleaf(c, 64.0f, 84.0f, 30.0f, 14.0f, 150.0f, pal::leaflight);
    drawleaf(c, 302.0f, 76.0f, 34.0f, 16.0f, -20.0f, pal::leaf);
    drawleaf(c, 296.0f, 84.0f, 30.0f, 14.0f, 30.0f, pal::leaflight);
    StickerLook l = goldword();
    l.line = 2.5f;
    l.halo = 4.0f;
    l.edge = 2.0f;
    l.shadowdrop = 4.0f;
    l.shadowsigma = 3.0f;
    sticker(c, word("Play!", Face::serifbold, 84.0f, 180.0f, 58.0f, 220.0f, 80.0f), l);
    return c;
}

// The deal flourish: it swells to nearly three times its size under the start sign, so it
// holds no word, only a ring of soft light and twinkles that fade toward the edges.
Canvas dealflourish() {
    Canvas c(300, 100);
    fill(c, ellipse(150.0f, 50.0f, 146.0f, 46.0f),
         radialgradient({150.0f, 50.0f}, 146.0f, 46.0f,
                        {{0.0f, rgb(pal::lamplight, 0.0f)}, {0.55f, rgb(pal::lamplight, 0.1f)}, {0.8f, rgb(pal::goldlight, 0.45f)},
                         {1.0f, rgb(pal::goldlight, 0.0f)}}));
    for (int i = 0; i < 10; ++i) {
        float a = (i * 36.0f + 18.0f) * 3.14159265f / 180.0f;
        float r = i % 2 ? 7.0f : 11.0f;
        twinkle(c, 150.0f + 118.0f * std::cos(a), 50.0f + 36.0f * std::sin(a), r, goldlight, i * 9.0f);
    }
    return c;
}

// Badge on the stock's top card: drawing now cashes the run in.
Canvas enddrivebadge() {
    Canvas c(80, 60);
    Canvas b(80, 60);
    Path tag = roundrect(6.0f, 10.0f, 68.0f, 38.0f, 12.0f);
    roundedshape(b, tag, gold, 2.0f);
    stroke(b, roundrect(10.0f, 14.0f, 60.0f, 30.0f, 9.0f), 1.2f, fade(goldlight, 0.8f));
    starshape(b, 12.0f, 12.0f, 8.0f, goldlight, 1.5f, -80.0f);
    starshape(b, 70.0f, 47.0f, 6.0f, goldlight, 1.5f, -100.0f);
    shadow(c, b, 0.0f, 2.0f, 2.0f, shadowink);
    draw(c, b, 0.0f, 0.0f);
    LabelLook l;
    l.size = 19.0f;
    l.rimwidth = 1.8f;
    l.shadowdrop = 1.0f;
    label(c, "Bonus", 40.0f, 29.0f, l);
    return c;
}

// A rubber stamp, slightly askew, its ink worn through in places.
Canvas censoredstamp() {
    Canvas c(260, 90);
    Color inkred = rgb(tone::stampred, 0.9f);
    Affine turn = rotation(-5.0f, {130.0f, 45.0f});
    Canvas s(260, 90);
    Path frame = roundrect(14.0f, 17.0f, 232.0f, 56.0f, 8.0f);
    frame.transform(turn);
    stroke(s, frame, 4.0f, inkred);
    Path inner = roundrect(21.0f, 24.0f, 218.0f, 42.0f, 5.0f);
    inner.transform(turn);
    stroke(s, inner, 1.5f, inkred);
    Path w = word("CENSORED", Face::sanscondensedbold, 40.0f, 130.0f, 45.0f, 196.0f, 30.0f);
    w.transform(turn);
    fill(s, w, inkred);
    // Worn ink: speckles where the stamp did not touch the page.
    Canvas wear(260, 90);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 260; ++x) {
            float n = fbm(x * 0.12f, y * 0.12f, 3, 17) * 0.7f + hash01(x, y, 23) * 0.3f;
            float a = std::clamp((n - 0.55f) * 4.0f, 0.0f, 0.85f);
            wear.at(x, y) = {a, a, a, a};
        }
    for (size_t i = 0; i < s.pixels().size(); ++i) {
        float k = 1.0f - wear.pixels()[i].a;
        Color& p = s.pixels()[i];
        p = {p.r * k, p.g * k, p.b * k, p.a * k};
    }
    draw(c, s, 0.0f, 0.0f);
    return c;
}

}  // namespace

std::vector<Job> signjobs() {
    std::vector<Job> jobs = {
        picture("texts/solvedsign.png", [] { return ribbon({"Won!", pal::leafdeep, false}); }),
        picture("texts/strikesign.png", [] { return ribbon({"Clear!", pal::golddeep, true}); }),
        picture("texts/failsign.png", [] { return ribbon({"Lost", pal::plum, false}); }),
        picture("texts/longdrive-sign.png", longdrivesign),
        picture("texts/play.png", playsign),
        picture("texts/play-sign.png", dealflourish),
        picture("texts/invalid-sign.png", invalidsign),
        picture("texts/cleared-sign.png", clearedsign),
        picture("texts/enddrive.png", enddrivebadge),
        picture("texts/censored.png", censoredstamp),
        picture("texts/button9.png", buybutton),
    };
    for (int v : {1, 2, 3, 5, 10, 20, 25, 30, 50})
        jobs.push_back(picture("texts/n" + std::to_string(v) + ".png", [v] { return numeral(v); }));
    return jobs;
}

}  // namespace makedata
