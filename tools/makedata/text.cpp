/*
 * Turns UTF-8 strings into vector outlines through FreeType and paints them on a canvas. Strings
 * are decoded to code points, one layout pass either measures them or collects their outlines, and
 * the collected path is painted with rim, fill and shadow in one go. Faces are cached per thread
 * and shared by all callers there: opening one sets its size anew, and each glyph load overwrites
 * its single slot, so metrics and outlines must be read before the next load.
 */
#include "makedata/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#ifndef MAKEDATA_FONT_DIR
#define MAKEDATA_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace makedata {

namespace {

// Indexed by the numeric value of Face, so the order must match the enum: Face::serif is 6 and
// picks DejaVuSerif.ttf.
const char* const filenames[] = {
    "DejaVuSans.ttf",          "DejaVuSans-Bold.ttf",          "DejaVuSans-Oblique.ttf",
    "DejaVuSans-BoldOblique.ttf", "DejaVuSansCondensed.ttf",   "DejaVuSansCondensed-Bold.ttf",
    "DejaVuSerif.ttf",         "DejaVuSerif-Bold.ttf",         "DejaVuSerif-Italic.ttf",
    "DejaVuSerif-BoldItalic.ttf", "DejaVuSerifCondensed.ttf",  "DejaVuSerifCondensed-Bold.ttf",
    "DejaVuSansMono.ttf",      "DejaVuSansMono-Bold.ttf",
};
const int facecount = static_cast<int>(sizeof filenames / sizeof filenames[0]);

// FreeType objects must not be shared between threads, so every worker has its own.
struct Fonts {
    FT_Library library = nullptr;
    std::array<FT_Face, facecount> faces{};
    // Faces go first: closing the library destroys the faces it still owns, which would leave
    // these pointers dangling.
    ~Fonts() {
        for (FT_Face f : faces)
            if (f) FT_Done_Face(f);
        if (library) FT_Done_FreeType(library);
    }
};

thread_local Fonts fonts;

// Opens the library and the face on first use and keeps both until the thread ends. The size is
// set on every call, because the last caller may have left another one.
FT_Face openface(Face face, float size) {
    int i = static_cast<int>(face);
    if (i < 0 || i >= facecount) throw std::runtime_error("no such font face");
    if (!fonts.library && FT_Init_FreeType(&fonts.library) != 0) throw std::runtime_error("FreeType does not start");
    if (!fonts.faces[i] && FT_New_Face(fonts.library, fontfile(face).c_str(), 0, &fonts.faces[i]) != 0) {
        fonts.faces[i] = nullptr;
        throw std::runtime_error("cannot open font " + fontfile(face));
    }
    FT_Face f = fonts.faces[i];
    // FreeType takes sizes in 1/64 point; at 72 dpi a point is a pixel, so size 24 becomes 1536.
    // Sizes under one pixel are raised to 1.
    if (FT_Set_Char_Size(f, 0, static_cast<FT_F26Dot6>(std::lround(std::max(size, 1.0f) * 64.0f)), 72, 72) != 0)
        throw std::runtime_error("bad font size");
    return f;
}

// Loads the glyph into the face's slot; false when the font lacks it.
bool loadglyph(FT_Face f, FT_UInt index, bool hinted) {
    FT_Int32 flags = FT_LOAD_NO_BITMAP | (hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
    return FT_Load_Glyph(f, index, flags) == 0 && f->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
}

float advanceof(FT_Face f, bool hinted) {
    // The hinted advance is in 1/64 pixel, the linear one is unrounded and in 1/65536 pixel.
    return hinted ? f->glyph->advance.x / 64.0f : f->glyph->linearHoriAdvance / 65536.0f;
}

struct Pen {
    Path* path;
    float x, y;
    // FreeType's y grows upward, so it is subtracted: with the baseline at 100, a point at v->y =
    // 640 lands at 90.
    Point at(const FT_Vector* v) const { return {x + v->x / 64.0f, y - v->y / 64.0f}; }
};

int moveto(const FT_Vector* to, void* user) {
    auto* pen = static_cast<Pen*>(user);
    // FreeType reports no end of contour, so the next start closes the one before; appendoutline
    // closes the last.
    if (!pen->path->empty()) pen->path->close();
    Point p = pen->at(to);
    pen->path->moveto(p.x, p.y);
    return 0;
}

int lineto(const FT_Vector* to, void* user) {
    auto* pen = static_cast<Pen*>(user);
    Point p = pen->at(to);
    pen->path->lineto(p.x, p.y);
    return 0;
}

int conicto(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* pen = static_cast<Pen*>(user);
    Point c = pen->at(control), p = pen->at(to);
    pen->path->quadto(c.x, c.y, p.x, p.y);
    return 0;
}

int cubicto(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* pen = static_cast<Pen*>(user);
    Point a = pen->at(c1), b = pen->at(c2), p = pen->at(to);
    pen->path->cubicto(a.x, a.y, b.x, b.y, p.x, p.y);
    return 0;
}

// The loaded glyph's outline into path with the pen at (x, y).
void appendoutline(FT_Face f, Path& path, float x, float y) {
    // A path of its own keeps the empty check in moveto to this glyph, whatever the target already
    // holds.
    Path glyph;
    Pen pen{&glyph, x, y};
    FT_Outline_Funcs funcs{moveto, lineto, conicto, cubicto, 0, 0};
    FT_Outline_Decompose(&f->glyph->outline, &funcs, &pen);
    if (!glyph.empty()) glyph.close();
    path.add(glyph);
}

// Lays the string out from pen x; gives the advance and, when path is given, the outline.
float layout(const std::u32string& text, const TextStyle& style, float x, float baseline, Path* path) {
    FT_Face f = openface(style.face, style.size);
    bool kerning = FT_HAS_KERNING(f);
    FT_UInt previous = 0;
    float pen = x;
    for (char32_t cp : text) {
        FT_UInt index = FT_Get_Char_Index(f, cp);
        // Index 0 means no glyph, both at the start of the string and after a missing character,
        // so neither is kerned.
        if (kerning && previous && index) {
            FT_Vector delta;
            if (FT_Get_Kerning(f, previous, index, style.hinted ? FT_KERNING_DEFAULT : FT_KERNING_UNFITTED, &delta) == 0)
                pen += delta.x / 64.0f;
        }
        // A glyph that fails to load takes no space. A code point the font lacks still goes
        // through here as index 0, the font's placeholder glyph, whereas glyphpath gives an empty
        // path for it.
        if (!loadglyph(f, index, style.hinted)) continue;
        if (path) appendoutline(f, *path, pen, baseline);
        pen += advanceof(f, style.hinted) + style.tracking;
        previous = index;
    }
    return pen - x;
}

Paint shifted(Paint p, float dx, float dy) {
    p.from = {p.from.x + dx, p.from.y + dy};
    p.to = {p.to.x + dx, p.to.y + dy};
    return p;
}

// Fill, outline and shadow of a ready outline, through a small layer of its own.
void drawoutline(Canvas& c, const Path& path, const TextStyle& style) {
    // The box starts inside out, so a path without points, such as a lone space, leaves x1 below
    // x0 and nothing is drawn.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& contour : path.contours())
        for (Point p : contour.points) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    if (x1 < x0) return;
    // Room for the rim and two spare pixels: with outline 6 the margin is 8, and an x0 of 10.4
    // puts the layer's left edge at 2.
    int margin = static_cast<int>(std::ceil(style.outline)) + 2;
    int lx = static_cast<int>(std::floor(x0)) - margin, ly = static_cast<int>(std::floor(y0)) - margin;
    Canvas layer(static_cast<int>(std::ceil(x1)) - lx + margin, static_cast<int>(std::ceil(y1)) - ly + margin);
    Path local = path;
    local.transform(translation(static_cast<float>(-lx), static_cast<float>(-ly)));
    if (style.outline > 0.0f && style.outlinecolor.a > 0.0f) {
        // Doubled because half of the stroke falls inside the glyph edge; the fills then cover
        // that half.
        stroke(layer, local, 2.0f * style.outline, style.outlinecolor);
        fill(layer, local, style.outlinecolor);
    }
    // The gradient's points are in canvas coordinates and must move with the outline into the
    // layer.
    fill(layer, local, shifted(style.fill, static_cast<float>(-lx), static_cast<float>(-ly)));
    if (style.shadowcolor.a > 0.0f)
        shadow(c, layer, lx + style.shadowx, ly + style.shadowy, style.shadowblur, style.shadowcolor);
    draw(c, layer, static_cast<float>(lx), static_cast<float>(ly));
}

}  // namespace

std::string fontfile(Face face) {
    // Clamps an out-of-range face, where openface throws.
    int i = std::clamp(static_cast<int>(face), 0, facecount - 1);
    return std::string(MAKEDATA_FONT_DIR) + "/" + filenames[i];
}

FontMetrics fontmetrics(Face face, float size) {
    FT_Face f = openface(face, size);
    const FT_Size_Metrics& m = f->size->metrics;
    return {m.ascender / 64.0f, -m.descender / 64.0f, m.height / 64.0f};
}

GlyphMetrics glyphmetrics(char32_t codepoint, Face face, float size, bool hinted) {
    FT_Face f = openface(face, size);
    FT_UInt index = FT_Get_Char_Index(f, codepoint);
    GlyphMetrics g;
    if (index == 0 || !loadglyph(f, index, hinted)) return g;
    g.present = true;
    g.advance = advanceof(f, hinted);
    // Blank glyphs have an advance but no points, so their box stays 0.
    if (f->glyph->outline.n_points > 0) {
        FT_BBox box;
        // This box encloses the curves' control points too, so it can exceed the ink. Flipping y
        // makes yMax the top.
        FT_Outline_Get_CBox(&f->glyph->outline, &box);
        g.left = box.xMin / 64.0f;
        g.right = box.xMax / 64.0f;
        g.top = -box.yMax / 64.0f;
        g.bottom = -box.yMin / 64.0f;
    }
    return g;
}

Path glyphpath(char32_t codepoint, Face face, float size, float x, float baseline, bool hinted) {
    FT_Face f = openface(face, size);
    Path p;
    FT_UInt index = FT_Get_Char_Index(f, codepoint);
    if (index != 0 && loadglyph(f, index, hinted)) appendoutline(f, p, x, baseline);
    return p;
}

void drawglyph(Canvas& c, float x, float baseline, char32_t codepoint, const TextStyle& style) {
    drawoutline(c, glyphpath(codepoint, style.face, style.size, x, baseline, style.hinted), style);
}

float textwidth(const std::string& utf8, const TextStyle& style) {
    std::u32string text = decodeutf8(utf8);
    float w = layout(text, style, 0.0f, 0.0f, nullptr);
    // With three glyphs and tracking 2, layout adds 6 and the width keeps 4.
    return text.empty() ? 0.0f : w - style.tracking;  // no tracking after the last glyph
}

Path textpath(const std::string& utf8, const TextStyle& style, float x, float baseline) {
    float w = textwidth(utf8, style);
    float start = style.align == Align::left ? x : style.align == Align::centre ? x - w / 2.0f : x - w;
    Path p;
    layout(decodeutf8(utf8), style, start, baseline, &p);
    return p;
}

void drawtext(Canvas& c, float x, float baseline, const std::string& utf8, const TextStyle& style) {
    drawoutline(c, textpath(utf8, style, x, baseline), style);
}

float centredbaseline(const TextStyle& style, float y) {
    GlyphMetrics h = glyphmetrics(U'H', style.face, style.size, style.hinted);
    // The top of H is negative: top -18 and bottom 0 put the baseline 9 below y.
    return y + (h.bottom - h.top) / 2.0f;
}

std::u32string decodeutf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a character.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        char32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1f : extra == 2 ? c & 0x0f : c & 0x07;
        bool ok = extra >= 0 && i + extra < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char n = static_cast<unsigned char>(s[i + k]);
            ok = (n >> 6) == 2;
            // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
            cp = (cp << 6) | (n & 0x3f);
        }
        if (!ok) {
            out.push_back(0xfffd);
            // Only one byte is skipped, so decoding resumes at the next possible start; a string
            // cut off after E2 82 yields two replacement characters.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace makedata
