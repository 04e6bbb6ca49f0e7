// branding/: the two splash pages of our studio, Quillmarsh. Their names are the "file"
// lines of datasrc/branding/splashconfig.txt. What matters stays inside the central
// 640 x 480, which every display mode shows.
#include <cmath>

#include "makedata/bg.h"
#include "makedata/bgscenery.h"

namespace makedata {

namespace {

using scenery::png;
namespace st = style;

// The splash pages' own colours.
namespace tone {
// The night pond, top to bottom.
constexpr uint32_t pondtop = 0x35606a;
constexpr uint32_t pondmiddle = 0x24434f;
constexpr uint32_t pondfoot = 0x172a36;
}  // namespace tone

// The centre is (683, 384), so the central 640 x 480 runs from x 363 to 1003 and from y 144 to
// 624. Positions on both pages are offsets from here and have to stay within that box.
constexpr float cx = backdropw * 0.5f, cy = backdroph * 0.5f;

// Covers the whole canvas, so it must run before anything else on a page. Its grain is laid here
// too, which leaves the artwork and lettering drawn later free of it.
void nightpond(Canvas& c) {
    fillall(c, radialgradient({cx, cy - 40.0f}, 820.0f, 560.0f,
                              {{0.0f, rgb(tone::pondtop)}, {0.55f, rgb(tone::pondmiddle)}, {1.0f, rgb(tone::pondfoot)}}));
    // Stars are kept to the top 300 rows, so the lower part of the pond stays dark and plain.
    scenery::starfield(c, 0, 0, backdropw, 300, 90, rgb(pal::cardrim, 0.55f), 61);
    grain(c, Grain::paper, 0.04f, 20.0f, 62);
}

// Our mark: a quill dipped in a round marsh pond.
void quillmark(Canvas& c, float x, float y, float s) {
    // Positions and shapes scale with s, while outline widths and shadows are fixed pixels. At s =
    // 120 and y = 294 the mark spans about y 168 at the feather's top to 396 at the pond's rim.
    Path pond = ellipse(x, y + s * 0.55f, s * 0.95f, s * 0.3f);
    st::softshadow(c, pond, 0, 4, 6);
    fill(c, pond, lineargradient({0, y + s * 0.25f}, {0, y + s * 0.85f}, st::marshlight, st::marshpool));
    stroke(c, pond, 3.0f, st::ink);
    // The rings spread round the spot where the quill enters, and weaken as they widen: opacity
    // 0.55, 0.40, then 0.25.
    for (int i = 0; i < 3; ++i)
        stroke(c, ellipse(x + s * 0.12f, y + s * 0.6f, s * (0.16f + 0.14f * i), s * (0.05f + 0.045f * i)), 2.0f,
               rgb(pal::ripple, 0.55f - 0.15f * i));
    // Plants go in before the feather, so it stands in front of them.
    scenery::reeds(c, x - s * 0.9f, x - s * 0.45f, y + s * 0.6f, s * 0.8f, 7, st::moss, st::wood, 3, 63);
    scenery::reeds(c, x + s * 0.55f, x + s * 0.9f, y + s * 0.6f, s * 0.6f, 5, st::moss, st::wood, 2, 64);
    scenery::lilypad(c, x - s * 0.45f, y + s * 0.68f, s * 0.16f, st::moss, true, 65);
    // The feather, leaning into the water.
    Path vane;
    // The outline starts and ends at the quill's point, which lies level with the pond's centre,
    // so the feather seems to dip into the water.
    vane.moveto(x + s * 0.1f, y + s * 0.55f)
        .cubicto(x - s * 0.35f, y + s * 0.05f, x - s * 0.1f, y - s * 0.75f, x + s * 0.55f, y - s * 1.05f)
        .cubicto(x + s * 0.45f, y - s * 0.45f, x + s * 0.4f, y + s * 0.1f, x + s * 0.1f, y + s * 0.55f)
        .close();
    st::softshadow(c, vane, 3, 5, 5);
    fill(c, vane, lineargradient({x - s * 0.2f, y - s}, {x + s * 0.5f, y + s * 0.5f}, st::paper, st::parchmentdark));
    for (int i = 1; i < 9; ++i) {
        float t = i / 9.0f;
        // Walks the straight line from the point (t = 0) to the top of the feather (t = 1). Taking
        // i from 1 to 8 skips both ends, and the barbs shorten from about 0.21s to 0.12s on the
        // way up.
        Point a{x + s * 0.1f + (s * 0.45f) * t, y + s * 0.55f - s * 1.6f * t};
        stroke(c, line(a.x, a.y, a.x - s * 0.22f * (1.0f - t * 0.5f), a.y - s * 0.05f), 1.2f, fade(st::inksoft, 0.5f));
    }
    stroke(c, smoothpolyline({{x + s * 0.1f, y + s * 0.55f}, {x + s * 0.3f, y - s * 0.3f}, {x + s * 0.55f, y - s * 1.05f}}), 2.5f, st::inksoft);
    // Outlined last, so the barbs and shaft do not cut into the edge.
    stroke(c, vane, 2.5f, st::ink);
}

Canvas studiopage() {
    Canvas c(backdropw, backdroph);
    nightpond(c);
    // The halo adds light to what is already painted, so it goes on before the mark to glow behind
    // it.
    scenery::halo(c, cx, cy - 60.0f, 300.0f, rgb(pal::moonlight, 0.12f));
    quillmark(c, cx, cy - 90.0f, 120.0f);
    st::LabelLook name;
    name.size = 84.0f;
    name.serif = true;
    name.fill = st::paper;
    name.rimwidth = 3.0f;
    name.shadowdrop = 4.0f;
    st::label(c, "Quillmarsh", cx, cy + 120.0f, name);
    st::LabelLook sub;
    sub.size = 26.0f;
    sub.bold = false;
    sub.fill = st::goldlight;
    sub.rimwidth = 1.5f;
    sub.shadowdrop = 2.0f;
    st::label(c, "storybook games from the edge of the marsh", cx, cy + 190.0f, sub);
    // Runs after the lettering, so text, rims and shadows also end up opaque and lifted off black.
    scenery::flatten(c, st::ink);
    return c;
}

void teacup(Canvas& c, float x, float y, float s) {
    Path saucer = ellipse(x, y + s * 0.42f, s * 0.75f, s * 0.14f);
    fill(c, saucer, lineargradient({0, y + s * 0.3f}, {0, y + s * 0.56f}, st::paper, st::parchmentdark));
    stroke(c, saucer, 2.5f, st::ink);
    Path cup;
    cup.moveto(x - s * 0.5f, y - s * 0.1f).lineto(x + s * 0.5f, y - s * 0.1f).cubicto(x + s * 0.5f, y + s * 0.3f, x + s * 0.3f, y + s * 0.42f, x, y + s * 0.42f)
        .cubicto(x - s * 0.3f, y + s * 0.42f, x - s * 0.5f, y + s * 0.3f, x - s * 0.5f, y - s * 0.1f).close();
    // The ring reaches 0.08s inside the cup's side. The cup is filled afterwards and hides that
    // part, so the handle looks attached.
    Path handle = ellipse(x + s * 0.58f, y + s * 0.08f, s * 0.16f, s * 0.13f);
    // A wide ink stroke under a narrower paper one leaves a 1.25 px dark rim on both sides of the
    // handle.
    stroke(c, handle, s * 0.08f + 2.5f, st::ink);
    stroke(c, handle, s * 0.08f, st::paper);
    fill(c, cup, lineargradient({x - s * 0.5f, 0}, {x + s * 0.5f, 0}, st::paper, st::parchmentdark));
    // The tea is centred on the cup's top edge and just as wide, so its lower half overlaps the
    // front and shows the cup from slightly above.
    fill(c, ellipse(x, y - s * 0.1f, s * 0.5f, s * 0.1f), st::tan);
    stroke(c, cup, 2.5f, st::ink);
    // A leaf painted on the cup, and steam.
    fill(c, ellipse(x - s * 0.1f, y + s * 0.15f, s * 0.14f, s * 0.07f), st::moss);
    for (int i = -1; i <= 1; ++i) {
        float sx = x + i * s * 0.2f;
        // The wisps start just above the tea and sway right, left and right again. For the cup on
        // the tea page they end near y 220, inside the central area.
        stroke(c, smoothpolyline({{sx, y - s * 0.25f}, {sx + s * 0.08f, y - s * 0.45f}, {sx - s * 0.06f, y - s * 0.65f}, {sx + s * 0.04f, y - s * 0.85f}}),
               3.0f, rgb(pal::cardrim, 0.5f));
    }
}

Canvas teapage() {
    Canvas c(backdropw, backdroph);
    nightpond(c);
    scenery::halo(c, cx, cy - 40.0f, 260.0f, rgb(pal::halosoft, 0.14f));
    teacup(c, cx, cy - 70.0f, 110.0f);
    st::LabelLook line1;
    line1.size = 36.0f;
    line1.serif = true;
    line1.fill = st::paper;
    line1.rimwidth = 2.5f;
    line1.shadowdrop = 3.0f;
    st::label(c, "Best enjoyed with a cup of tea", cx, cy + 90.0f, line1);
    // Both lines share one look and sit 55 px apart, so the sentence reads as a single block;
    // changing the size means adjusting that gap.
    st::label(c, "and a little patience.", cx, cy + 145.0f, line1);
    scenery::flatten(c, st::ink);
    return c;
}

}  // namespace

std::vector<Job> brandingjobs() {
    // The page functions are handed over uncalled, so a page is drawn when its job runs.
    return {png("branding/page1.png", studiopage), png("branding/page2.png", teapage)};
}

}  // namespace makedata
