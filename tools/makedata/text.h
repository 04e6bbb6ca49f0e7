// Text from the DejaVu fonts through FreeType, drawn with the canvas kit so it takes
// gradients, outlines and shadows like any other shape. Sizes are pixel sizes (the em);
// y is the baseline, growing downward. Strings are UTF-8; glyphs are looked up by
// Unicode code point, so Latin-1 byte c is code point c.
#pragma once

#include <string>

#include "makedata/canvas.h"

namespace makedata {

enum class Face {
    sans,
    sansbold,
    sansoblique,
    sansboldoblique,
    sanscondensed,
    sanscondensedbold,
    serif,
    serifbold,
    serifitalic,
    serifbolditalic,
    serifcondensed,
    serifcondensedbold,
    mono,
    monobold,
};

enum class Align { left, centre, right };

struct TextStyle {
    Face face = Face::sans;
    float size = 24.0f;
    Paint fill = Color{1.0f, 1.0f, 1.0f, 1.0f};
    float outline = 0.0f;  // width of a rim outside the glyph edges
    Color outlinecolor{};
    Color shadowcolor{};  // a shadow is drawn when this is not transparent
    float shadowx = 0.0f, shadowy = 2.0f, shadowblur = 2.0f;
    float tracking = 0.0f;  // extra pixels after every glyph
    bool hinted = false;    // light hinting: crisper at small sizes, advances in whole pixels
    Align align = Align::left;
};

struct FontMetrics {
    float ascent = 0.0f, descent = 0.0f, lineheight = 0.0f;  // descent is positive, below the baseline
};

struct GlyphMetrics {
    bool present = false;  // false: the font has no glyph for the code point
    float advance = 0.0f;
    // Ink box relative to the pen position on the baseline (y down); all 0 for blank glyphs.
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

std::string fontfile(Face face);
FontMetrics fontmetrics(Face face, float size);
GlyphMetrics glyphmetrics(char32_t codepoint, Face face, float size, bool hinted = false);
// The glyph's outline with its pen position at (x, baseline).
Path glyphpath(char32_t codepoint, Face face, float size, float x, float baseline, bool hinted = false);
// One glyph with the style's fill, outline and shadow, pen at (x, baseline); alignment ignored.
void drawglyph(Canvas& c, float x, float baseline, char32_t codepoint, const TextStyle& style);

// Advance width of the whole string, kerning and tracking included.
float textwidth(const std::string& utf8, const TextStyle& style);
// The outline of the string placed by the style's alignment about x.
Path textpath(const std::string& utf8, const TextStyle& style, float x, float baseline);
void drawtext(Canvas& c, float x, float baseline, const std::string& utf8, const TextStyle& style);
// The baseline that centres capital letters vertically on y.
float centredbaseline(const TextStyle& style, float y);

std::u32string decodeutf8(const std::string& utf8);

}  // namespace makedata
