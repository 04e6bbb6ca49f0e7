/*
 * Paints the map screen's bars, level markers, stage mounts and buttons, and lists them as jobs.
 * Where a picture casts a shadow, that goes down first and the inked and lit shapes cover it. The
 * four level markers share one token and the two wooden bars one band function, so a change there
 * shows in all of them. mapjobs() pairs file paths with the picture functions, while mappicture()
 * stays outside that table because it needs a finished scene and a number from its caller.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "makedata/bg.h"
#include "makedata/bgscenery.h"

namespace makedata {

namespace {

using scenery::png;
namespace st = style;

// The map's own colours, by what they paint.
namespace tone {
// The level markers: plain, lost, and the stars of won and best.
constexpr uint32_t markerplain = 0xb9a88a;
constexpr uint32_t markerlost = 0x9a8e86;
constexpr uint32_t starwon = 0xe9eef2;
constexpr uint32_t starbest = 0xfff3b8;
// The wooden bars and the name sign.
constexpr uint32_t bandtop = 0xa7764a;
constexpr uint32_t bandfoot = 0x734a2b;
constexpr uint32_t signtop = 0x8e5f38;
}  // namespace tone

// ---- level markers: 32 x 32 tokens, the plain one also the hit shape of every marker

constexpr int tokensize = 32;
constexpr float tokenr = 13.5f;  // 27 px across: markers stand 40 px apart

// The discs nest: ink out to 13.5, the face to 11.5, then a thin ring at radius 9. The markers
// differ only in what lies inside this outline.
void token(Canvas& c, Color face, Color ring) {
    float m = tokensize * 0.5f;
    st::softshadow(c, circle(m, m, tokenr), 0.0f, 1.5f, 1.2f);
    fill(c, circle(m, m, tokenr), st::ink);
    fill(c, circle(m, m, tokenr - 2.0f), radialgradient({m - 4.0f, m - 5.0f}, tokenr * 1.5f, lighter(face, 0.35f), darker(face, 0.2f)));
    stroke(c, circle(m, m, tokenr - 4.5f), 1.2f, fade(ring, 0.8f));
}

// Has to follow token(), whose face would otherwise cover it. The inner half of the 2.5 px ink
// stroke is painted over by the star, leaving about 1.25 px around it.
void tokenstar(Canvas& c, Color base) {
    float m = tokensize * 0.5f;
    Path s = star(m, m + 0.5f, 8.5f, 3.8f, 5);
    stroke(c, s, 2.5f, st::ink);
    st::roundedshape(c, s, base, 0.0f);
}

Canvas markerplain() {
    Canvas c(tokensize, tokensize);
    token(c, rgb(tone::markerplain), st::paper);
    fill(c, circle(16.0f, 16.0f, 3.0f), fade(st::inksoft, 0.7f));
    return c;
}

Canvas markerlost() {
    Canvas c(tokensize, tokensize);
    token(c, rgb(tone::markerlost), st::paper);
    for (float a : {45.0f, -45.0f}) {
        // A fresh bar for each arm, because transform() turns the path in place: a reused one
        // would end at 45 - 45 = 0 degrees. It is centred on the pivot (16, 16), so the arms cross
        // in the middle.
        Path bar = roundrect(8.5f, 14.0f, 15.0f, 4.0f, 2.0f);
        bar.transform(rotation(a, {16.0f, 16.0f}));
        stroke(c, bar, 2.0f, st::ink);
        fill(c, bar, st::berry);
    }
    return c;
}

Canvas markerwon() {
    Canvas c(tokensize, tokensize);
    token(c, st::moss, st::mosslight);
    tokenstar(c, rgb(tone::starwon));
    return c;
}

Canvas markerbest() {
    Canvas c(tokensize, tokensize);
    token(c, st::gold, st::goldlight);
    tokenstar(c, rgb(tone::starbest));
    fill(c, ellipse(11.0f, 9.5f, 4.0f, 2.0f), rgb(pal::white, 0.55f));
    return c;
}

// The newest level's pulse, added over its marker.
Canvas markerpulse() {
    Canvas c(tokensize, tokensize);
    Color g = st::goldlight;
    // Clear in the centre so the marker shows through, strongest at 0.82 * 16 = 13.1 px, just
    // inside the token's 13.5 px edge, and gone at 16 so the canvas border doesn't cut the glow.
    fill(c, circle(16.0f, 16.0f, 16.0f),
         radialgradient({16.0f, 16.0f}, 16.0f, 16.0f, {{0.0f, fade(g, 0.0f)}, {0.62f, fade(g, 0.25f)}, {0.82f, g}, {1.0f, fade(g, 0.0f)}}));
    return c;
}

// An open book behind the marker of a level that opens a chapter: its pages show
// left and right of the token.
Canvas storybadge() {
    Canvas c(44, 44);
    Path cover;
    cover.moveto(1, 12).quadto(11, 8, 22, 13).quadto(33, 8, 43, 12).lineto(43, 38).quadto(33, 34, 22, 39).quadto(11, 34, 1, 38).close();
    Canvas book(44, 44);
    fill(book, cover, st::berrydark);
    Path left, right;
    left.moveto(3, 11).quadto(12, 7, 22, 12).lineto(22, 36).quadto(12, 31, 3, 35).close();
    right.moveto(41, 11).quadto(32, 7, 22, 12).lineto(22, 36).quadto(32, 31, 41, 35).close();
    fill(book, left, lineargradient({3, 0}, {22, 0}, st::paper, st::parchment));
    // Runs from the outer edge inward to mirror the left page, so both reach the same colour at
    // the spine, x 22.
    fill(book, right, lineargradient({41, 0}, {22, 0}, st::paper, st::parchment));
    for (int i = 0; i < 4; ++i) {
        float y = 16.0f + 5.0f * i;
        stroke(book, line(5, y, 10, y - 1.0f), 1.0f, fade(st::inksoft, 0.6f));
        stroke(book, line(34, y - 1.0f, 39, y), 1.0f, fade(st::inksoft, 0.6f));
    }
    stroke(book, cover, 1.5f, st::ink);
    fill(book, polygon({{19, 36}, {25, 36}, {25, 44}, {22, 41}, {19, 44}}), st::gold);
    st::softshadow(c, cover, 0.0f, 1.5f, 1.2f);
    draw(c, book, 0, 0);
    return c;
}

// ---- bars: uniform across their width, so any cut at the sides looks the same

void woodband(Canvas& c, float y0, float y1, bool trimtop) {
    float w = static_cast<float>(c.width());
    // Overhangs the canvas by 4 px on both sides, so the band shows no end within the picture.
    Path body = rect(-4.0f, y0, w + 8.0f, y1 - y0);
    Canvas b(c.width(), c.height());
    fill(b, body, lineargradient({0, y0}, {0, y1}, rgb(tone::bandtop), rgb(tone::bandfoot)));
    grain(b, Grain::wood, 0.14f, 30.0f, 5);
    // The trim takes 9 px at the top or bottom edge, and the light line keeps 1.5 px off its inner
    // side. In the top bar trim is 71 and the line lies at 71 + 10.5 - 12 = 69.5; in the bottom
    // bar they are 7 and 17.5.
    float trim = trimtop ? y0 : y1 - 9.0f;
    fill(b, rect(-4.0f, trim, w + 8.0f, 9.0f), lineargradient({0, trim}, {0, trim + 9.0f}, st::woodlight, st::wood));
    stroke(b, line(-4.0f, trim + 10.5f - (trimtop ? 0.0f : 12.0f), w + 4.0f, trim + 10.5f - (trimtop ? 0.0f : 12.0f)), 1.5f,
           fade(st::goldlight, 0.7f));
    stroke(b, line(-4.0f, y0 + 0.75f, w + 4.0f, y0 + 0.75f), 1.5f, st::ink);
    stroke(b, line(-4.0f, y1 - 0.75f, w + 4.0f, y1 - 0.75f), 1.5f, st::ink);
    // Brass nails along the trim.
    for (float x = 23.0f; x < w; x += 61.0f) {
        fill(b, circle(x, trim + 4.5f, 2.3f), st::golddark);
        fill(b, circle(x - 0.6f, trim + 3.9f, 1.0f), st::goldlight);
    }
    // The shadow falls towards the trimmed edge, so the canvas needs spare rows there: the bottom
    // bar leaves 7 above it, the top bar 10 below.
    st::softshadow(c, body, 0.0f, trimtop ? -3.0f : 3.0f, 3.0f);
    draw(c, b, 0, 0);
}

Canvas bottomband() {
    Canvas c(backdropw, 100);
    woodband(c, 7.0f, 100.0f, true);
    return c;
}

Canvas topband() {
    Canvas c(backdropw, 90);
    woodband(c, 0.0f, 80.0f, false);
    return c;
}

// ---- stages

// A parchment mount under the stage picture, wider than its tilt.
Canvas stageframe() {
    Canvas c(220, 140);
    Path mount = roundrect(3, 3, 214, 132, 9);
    st::softshadow(c, mount, 0.0f, 2.5f, 2.5f);
    fill(c, mount, st::inksoft);
    // A canvas of its own keeps the grain off the rim, which shows 2 px wide around the inset
    // paper.
    Canvas paper(220, 140);
    fill(paper, roundrect(5, 5, 210, 128, 7), lineargradient({0, 5}, {0, 133}, st::parchment, st::parchmentdark));
    grain(paper, Grain::paper, 0.08f, 14.0f, 9);
    stroke(paper, roundrect(9, 9, 202, 120, 5), 1.0f, fade(st::wood, 0.5f));
    draw(c, paper, 0, 0);
    return c;
}

Canvas namesign() {
    Canvas c(210, 40);
    Path plank = roundrect(3, 2, 204, 34, 15);
    st::softshadow(c, plank, 0.0f, 2.0f, 1.5f);
    fill(c, plank, st::ink);
    Canvas wood(210, 40);
    // The radius shrinks with the inset, 15 to 13, so the rim stays 2 px wide around the rounded
    // ends.
    fill(wood, roundrect(5, 4, 200, 30, 13), lineargradient({0, 4}, {0, 34}, rgb(tone::signtop), st::beamdark));
    grain(wood, Grain::wood, 0.12f, 18.0f, 10);
    stroke(wood, roundrect(8, 7, 194, 24, 10), 1.0f, fade(st::woodlight, 0.6f));
    draw(c, wood, 0, 0);
    return c;
}

// A painted tick: the stage is done.
Canvas stagetick() {
    Canvas c(60, 80);
    // Two curves meeting at (25, 66), since a single smooth one through all the points would round
    // off the tick's corner.
    Path tick = smoothpolyline({{9, 45}, {17, 54}, {25, 66}});
    tick.add(smoothpolyline({{25, 66}, {34, 40}, {52, 11}}));
    stroke(c, tick, 17.0f, st::ink);
    stroke(c, tick, 11.0f, st::moss);
    Path sheen = smoothpolyline({{11, 44}, {18, 51}});
    sheen.add(smoothpolyline({{27, 58}, {35, 38}, {49, 15}}));
    stroke(c, sheen, 3.0f, fade(st::mosslight, 0.85f));
    return c;
}

// ---- buttons and dots

Canvas arrowbutton(bool left) {
    Canvas c(48, 48);
    st::buttonface(c, 0, 0, 48, 48, st::wood, 24.0f);
    Path a = polygon({{13, 24}, {26, 12}, {26, 19}, {36, 19}, {36, 29}, {26, 29}, {26, 36}});
    // The polygon points left; mirroring it about x 24 takes the tip from 13 to 35.
    if (!left) a.transform(scaling(-1.0f, 1.0f, {24.0f, 24.0f}));
    stroke(c, a, 3.0f, st::ink);
    fill(c, a, lineargradient({0, 12}, {0, 36}, st::paper, st::parchmentdark));
    return c;
}

// Both states share the inked disc, so a dot that switches keeps its size and place.
Canvas partdot(bool full) {
    Canvas c(20, 20);
    fill(c, circle(10, 10, 9.5f), st::ink);
    if (full) {
        fill(c, circle(10, 10, 7.5f), radialgradient({8, 7}, 9.0f, st::goldlight, st::golddark));
        fill(c, ellipse(8, 6.5f, 3.0f, 1.8f), rgb(pal::white, 0.6f));
    } else {
        fill(c, circle(10, 10, 7.5f), radialgradient({8, 7}, 9.0f, st::parchment, st::parchmentdark));
        fill(c, circle(10, 10, 3.0f), fade(st::inksoft, 0.5f));
    }
    return c;
}

}  // namespace

Canvas mappicture(const Canvas& scene, int n) {
    Canvas c(200, 120);
    // Keeps the middle 1280 columns of the scene, so backdropw must not be smaller than that. The
    // 194 x 114 view leaves a 3 px frame on every side of the 200 x 120 picture.
    Canvas view = resized(cropped(scene, (backdropw - 1280) / 2, 0, 1280, backdroph), 194, 114);
    fill(c, roundrect(0, 0, 200, 120, 4), st::ink);
    fill(c, roundrect(1.5f, 1.5f, 197, 117, 3), st::paper);
    draw(c, view, 3, 3);
    stroke(c, rect(3, 3, 194, 114), 1.0f, fade(st::inksoft, 0.7f));
    // Comes last so the grain covers frame and view alike; n shifts the seed, so pictures with
    // different numbers don't share one.
    grain(c, Grain::paper, 0.03f, 10.0f, 300 + n);
    return c;
}

std::vector<Job> mapjobs() {
    // Functions without parameters go in as they are; arrowbutton and partdot need a lambda that
    // fixes their argument. The mapstar numbers 20 to 24 run pulse, plain, lost, won, best, so
    // reordering the functions changes what a number shows.
    return {
        png("map/map-ui-down.png", bottomband),
        png("map/map-ui-up.png", topband),
        png("map/stage.png", stageframe),
        png("map/mapsign.png", namesign),
        png("map/hook.png", stagetick),
        png("map/arrowleft.png", [] { return arrowbutton(true); }),
        png("map/arrowright.png", [] { return arrowbutton(false); }),
        png("map/selector.png", [] { return partdot(false); }),
        png("map/selector-full.png", [] { return partdot(true); }),
        png("map/mapstar20.png", markerpulse),
        png("map/mapstar21.png", markerplain),
        png("map/mapstar22.png", markerlost),
        png("map/mapstar23.png", markerwon),
        png("map/mapstar24.png", markerbest),
        png("map/mapstory.png", storybadge),
    };
}

}  // namespace makedata
