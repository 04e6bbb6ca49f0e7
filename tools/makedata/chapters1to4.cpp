// story/1-home, story/1 .. story/4: the gathering of the chapters' jobs and what they share.
#include "makedata/chapters1to4.h"

#include <algorithm>
#include <cmath>

#include "makedata/jobs.h"

namespace makedata {

namespace {

// The colours of the kit the first four chapters share.
namespace tone {
// The murklings' eyes.
constexpr uint32_t murklingeye = 0xf8e890;
// The day sky down to below the horizon, and its clouds' shade.
constexpr uint32_t dayskytop = 0x7fb8d8;
constexpr uint32_t dayskymiddle = 0xbfe0e8;
constexpr uint32_t dayskyfoot = 0xeaf2dc;
constexpr uint32_t daycloudshade = 0xcfe2ea;
}  // namespace tone

}  // namespace

namespace storya {

namespace st = style;

void murkling(Canvas& c, float x, float foot, float h, const MurklingLook& look) {
    float w = h * 0.95f / look.squash, hh = h * look.squash;
    float cy = foot - hh * 0.48f;
    Color body = look.body, deep = darker(body, 0.35f);
    // Feet, then the ear, then the round body over them.
    for (float fx : {-0.24f, 0.24f}) {
        Path f = ellipse(x + fx * w, foot - hh * 0.04f, w * 0.15f, hh * 0.07f);
        fill(c, f, deep);
        stroke(c, f, h * 0.018f, st::ink);
    }
    // Ears keep their size when the body is squashed.
    float e = std::min(w, h * 0.95f);
    Path ear = polygon({{x - e * 0.34f, cy - hh * 0.26f}, {x - e * 0.5f, cy - hh * 0.3f - h * 0.4f}, {x - e * 0.1f, cy - hh * 0.4f}});
    fill(c, ear, darker(body, 0.12f));
    stroke(c, ear, h * 0.018f, st::ink);
    Path ear2 = polygon({{x + e * 0.3f, cy - hh * 0.3f}, {x + e * 0.52f, cy - hh * 0.38f}, {x + e * 0.2f, cy - hh * 0.42f}});
    fill(c, ear2, darker(body, 0.12f));
    stroke(c, ear2, h * 0.018f, st::ink);
    Path b = ellipse(x, cy, w * 0.5f, hh * 0.48f);
    fill(c, b, radialgradient({x - w * 0.15f, cy - hh * 0.22f}, w * 0.75f, lighter(body, 0.3f), darker(body, 0.3f)));
    // Warts and a paler belly.
    fill(c, ellipse(x, cy + hh * 0.16f, w * 0.3f, hh * 0.24f), fade(lighter(body, 0.35f), 0.5f));
    for (int i = 0; i < 4; ++i)
        fill(c, circle(x + w * (0.3f * hash01(i, 1, 7) - 0.35f), cy - hh * (0.05f + 0.3f * hash01(i, 2, 7)), h * 0.02f),
             fade(deep, 0.7f));
    stroke(c, b, h * 0.022f, st::ink);
    // Eyes look the way it looks; shut ones are two arcs.
    float ey = cy - hh * 0.12f, ex = x + look.look * w * 0.12f;
    for (float side : {-1.0f, 1.0f}) {
        float px = ex + side * w * 0.17f;
        if (look.asleep) {
            stroke(c, arc(px, ey, w * 0.09f, hh * 0.05f, 10, 170), h * 0.022f, st::ink);
            continue;
        }
        Path eye = ellipse(px, ey, w * 0.11f, hh * 0.12f);
        fill(c, eye, rgb(tone::murklingeye));
        stroke(c, eye, h * 0.016f, st::ink);
        fill(c, circle(px + look.look * w * 0.04f, ey + hh * 0.02f, w * 0.05f), st::ink);
        fill(c, circle(px + look.look * w * 0.04f - w * 0.02f, ey - hh * 0.01f, w * 0.016f), rgb(pal::white));
    }
    float my = cy + hh * 0.14f;
    if (look.growl) {
        Path mouth;
        mouth.moveto(ex - w * 0.22f, my).quadto(ex, my - hh * 0.05f, ex + w * 0.22f, my).quadto(ex, my + hh * 0.26f, ex - w * 0.22f, my).close();
        fill(c, mouth, st::berrydark);
        for (int i = 0; i < 5; ++i) {
            float tx = ex - w * 0.16f + w * 0.08f * i;
            fill(c, polygon({{tx - w * 0.03f, my - hh * 0.01f}, {tx + w * 0.03f, my - hh * 0.01f}, {tx, my + hh * 0.06f}}), st::paper);
        }
        stroke(c, mouth, h * 0.016f, st::ink);
    } else {
        stroke(c, arc(ex, my - hh * 0.06f, w * 0.2f, hh * 0.1f, 20, 160), h * 0.02f, st::ink);
    }
}

void daysky(Canvas& c, float horizon, uint32_t seed) {
    // Only down to a little below the horizon: the land covers the rest.
    float w = static_cast<float>(c.width());
    fill(c, rect(0, 0, w, horizon + 80.0f),
         lineargradient({0, 0}, {0, horizon}, {{0.0f, rgb(tone::dayskytop)}, {0.7f, rgb(tone::dayskymiddle)}, {1.0f, rgb(tone::dayskyfoot)}}));
    int n = static_cast<int>(w / 420.0f) + 1;
    for (int i = 0; i < n; ++i) {
        float x = 200.0f + 420.0f * i + 120.0f * hash01(i, 0, seed);
        float y = 60.0f + 90.0f * hash01(i, 1, seed);
        float cw = 160.0f + 140.0f * hash01(i, 2, seed);
        scenery::cloud(c, x, y, cw, cw * 0.32f, rgb(pal::white, 0.92f), rgb(tone::daycloudshade), seed + i);
    }
}

Job withglow(const std::string& rel, const std::string& glowrel, std::function<Canvas()> make, int pad) {
    return chapterkit::withglow(rel, glowrel, std::move(make), pad);
}

Canvas brightcopy(const Canvas& obj) {
    Canvas out(obj.width(), obj.height());
    // Strength 3 makes any blurred alpha from a third upward fully opaque, giving a firm rim. The
    // canvas is no larger than obj, so rim past its edges is cut off.
    glow(out, obj, 0.0f, 0.0f, 1.6f, st::goldlight, 3.0f);
    Canvas lit = obj;
    // Lightening moves each channel toward the pixel's own alpha, so clear pixels stay clear and
    // the silhouette is unchanged.
    for (Color& p : lit.pixels()) p = lighter(p, 0.22f);
    draw(out, lit, 0.0f, 0.0f);
    return out;
}

}  // namespace storya

std::vector<Job> chapterjobs1to4() {
    std::vector<Job> all;
    // The jobs are listed in this order, chapter 2 first; a new group needs the same signature to
    // join the list.
    for (auto group : {storya::chapter2jobs, storya::homejobs, storya::introjobs, storya::chapter3jobs, storya::chapter4jobs}) {
        std::vector<Job> jobs = group();
        all.insert(all.end(), jobs.begin(), jobs.end());
    }
    return all;
}

}  // namespace makedata
