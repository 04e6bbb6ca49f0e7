// texts/: the six image fonts, one picture of 260 cells each, drawn from DejaVu Sans Bold
// to the widths of the game's character table.
#include <algorithm>
#include <cmath>

#include "makedata/canvas.h"
#include "makedata/jobs.h"
#include "makedata/style.h"
#include "makedata/text.h"
#include "shell/glyphs.h"

namespace makedata {

namespace {

// The fonts' own colours.
namespace tone {
// The dark ink of the map roll's text.
constexpr uint32_t rollink = 0x4e3424;
}  // namespace tone

// How one font's cells are drawn. The ink of a glyph spans its cell width minus `inset`
// from `pen` on, so that its rim stays inside the width; with the engine's advance
// (width - 2, or - 1 for the large fonts) the rims of two neighbours then meet and never
// cover the ink before them.
struct FontLook {
    const char* file;  // below data/
    int cellw, cellh;
    GlyphSize size;
    float em;        // pixel size of DejaVu Sans Bold
    float inset;     // cell width minus the ink's width
    float pen;       // where the ink starts in the cell
    float baseline;  // from the cell's top; ascenders and descenders centred in the cell
    float rim;       // outline width; 0 for none
    Color top, bottom;  // fill, from cap height down to the baseline
    Color rimcolor;
    int shadowdrop;  // 0 for no shadow
};

// Light glyphs, so that callers can tint them by multiplying.
const Color white = rgb(pal::white), cream = rgb(pal::cream), warm = rgb(pal::parchment), ink = rgb(pal::ink);

const Face face = Face::sansbold;

const FontLook looks[] = {
    {"texts/fbuttonsmall.png", 26, 26, glyphmedium, 14.0f, 3.5f, 2.0f, 18.0f, 1.5f, white, cream, ink, 0},
    {"texts/ftext.png", 26, 26, glyphmedium, 14.0f, 3.5f, 2.0f, 18.0f, 1.5f, white, white, ink, 0},
    {"texts/fbuttonbig.png", 28, 28, glyphlarge, 16.6f, 3.0f, 1.5f, 20.0f, 1.5f, white, cream, ink, 0},
    {"texts/fhead.png", 28, 28, glyphlarge, 16.6f, 3.0f, 1.5f, 20.0f, 1.5f, white, warm, ink, 1},
    {"texts/ftext2.png", 20, 19, glyphsmall, 11.4f, 3.0f, 2.0f, 13.0f, 1.0f, white, white, ink, 0},
    // The map roll's paper: dark ink, no rim.
    {"texts/ftext4.png", 20, 19, glyphsmall, 11.4f, 3.0f, 2.0f, 13.0f, 0.0f, rgb(tone::rollink), ink, ink, 0},
};

// The glyph's outline squeezed (or slightly widened) so that its ink fills its width
// less the inset; a glyph too narrow to fill it is centred.
Path fittedglyph(char32_t code, int width, const FontLook& look) {
    GlyphMetrics m = glyphmetrics(code, face, look.em, true);
    float natural = m.right - m.left;
    if (!m.present || !(natural > 0.0f)) return {};
    float target = static_cast<float>(width) - look.inset;
    float sx = std::clamp(target / natural, 0.6f, 1.1f);
    float left = look.pen + std::round((target - natural * sx) / 2.0f);
    Path p = glyphpath(code, face, look.em, 0.0f, look.baseline, true);
    Affine fit;
    fit.a = sx;
    fit.e = left - m.left * sx;
    p.transform(fit);
    return p;
}

Canvas glyphcell(const Path& glyph, const FontLook& look) {
    Canvas cell(look.cellw, look.cellh);
    if (glyph.empty()) return cell;
    float cap = look.baseline - look.em * 0.73f;
    Canvas layer(look.cellw, look.cellh);
    if (look.rim > 0.0f) {
        stroke(layer, glyph, 2.0f * look.rim, look.rimcolor);
        fill(layer, glyph, look.rimcolor);
    }
    fill(layer, glyph, lineargradient({0.0f, cap}, {0.0f, look.baseline}, look.top, look.bottom));
    if (look.shadowdrop > 0) shadow(cell, layer, 0.0f, static_cast<float>(look.shadowdrop), 1.0f, rgb(pal::shade, 0.5f));
    draw(cell, layer, 0.0f, 0.0f);
    return cell;
}

Canvas fontsheet(const FontLook& look) {
    Canvas sheet(look.cellw * 10, look.cellh * glyphcount / 10);
    // The space (260) is never drawn, and codes past 1500 never reach the screen.
    for (int k = 1; k < glyphcount; ++k) {
        const GlyphCell& g = glyphcells[static_cast<size_t>(k)];
        if (g.code < 0 || g.code >= 1500) continue;
        Path glyph = fittedglyph(static_cast<char32_t>(g.code), g.width[look.size], look);
        draw(sheet, glyphcell(glyph, look), static_cast<float>((k - 1) % 10 * look.cellw),
             static_cast<float>((k - 1) / 10 * look.cellh));
    }
    return sheet;
}

}  // namespace

std::vector<Job> fontjobs() {
    std::vector<Job> jobs;
    for (const FontLook& look : looks)
        jobs.push_back({look.file, [&look](const Context& ctx) { ctx.png(look.file, fontsheet(look)); }});
    return jobs;
}

}  // namespace makedata
