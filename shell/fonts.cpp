#include "shell/fonts.h"

#include <algorithm>

#include "shell/images.h"

Table<TImage, fontcount + 1> fontimage;
Table<int, glyphcount + 1> glyphchar, glyphwidth;
Grid<int, fontcount + 1, maxglyphcode + 1> fontframe, fontadvance;
Table<QueuedGlyph, glyphqueuesize + 1> glyphqueue;
int glyphcursor = 0;
Table<TImage, 10> pointimage;

namespace {

struct FontSheet {
    int font;
    const char* path;
    int cellwidth, cellheight;
    GlyphSize size;
};

// In the order the glyph maps are built and the pictures loaded.
const FontSheet fontsheets[] = {
    {1, "data\\/texts/fbuttonsmall.png", 26, 26, glyphmedium},
    {2, "data\\/texts/ftext.png", 26, 26, glyphmedium},
    {3, "data\\/texts/fbuttonbig.png", 28, 28, glyphlarge},
    {4, "data\\/texts/fhead.png", 28, 28, glyphlarge},
    {7, "data\\/texts/ftext2.png", 20, 19, glyphsmall},
    {8, "data\\/texts/ftext4.png", 20, 19, glyphsmall},
};

const int pointvalues[] = {1, 2, 3, 5, 10, 20, 25, 30, 50};

// Font 6 borrows font 7 whole; a number that names no font draws and measures nothing.
int fontslot(int font) {
    if (font == 6) return 7;
    return font >= 0 && font <= fontcount ? font : 0;
}

// Fills the shared columns for one size. The next call overwrites them, so buildglyphmap has to
// run for a font before another size is filled.
void fillglyphwidths(GlyphSize size) {
    for (int k = 1; k <= glyphcount; ++k) {
        glyphchar[k] = glyphcells[static_cast<std::size_t>(k)].code;
        glyphwidth[k] = glyphcells[static_cast<std::size_t>(k)].width[size];
    }
}

// Through unsigned char a byte above 127 stays a positive index.
int charcode(const std::string& text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

// Characters of one line from `start`: at least one, and no more than fit in width,
// broken after the last space that fits, or inside a word that has none.
std::size_t linelength(const std::string& text, std::size_t start, int width, int font) {
    std::size_t k = 0;
    int w = 0;
    do {
        w += codeadvance(charcode(text, start + k), font);
        k += 1;
    } while (start + k < text.size() && w <= width);
    if (w <= width) return k;
    // With advances of 10 and a width of 45, "ab cdef" stops at k = 5 and steps back to the space,
    // giving 3 characters; "abcdef" has no space and gives 4. The minimum of 1 keeps wraplines
    // moving when even one character is too wide.
    std::size_t keep = k;
    while (keep > 0 && text[start + keep - 1] != ' ') keep -= 1;
    if (keep == 0) keep = std::max<std::size_t>(1, k - 1);
    return keep;
}

int queuecode(float x, float y, int code, int font) {
    // A text longer than the queue is drawn in batches rather than overrunning it.
    if (glyphcursor >= glyphqueuesize) flushglyphs();
    glyphcursor += 1;
    if (code > maxglyphcode) return 0;
    font = fontslot(font);
    glyphqueue[glyphcursor] = QueuedGlyph{code, font, fontframe(font, code), x, y};
    return fontadvance(font, code);
}

}  // namespace

void buildglyphmap(int font) {
    // The advance is narrower than the table width: 14 becomes 13 in fonts 3 and 4 and 12 in the
    // others.
    int trim = font == 3 || font == 4 ? 1 : 2;
    for (int j = 1; j <= glyphcount; ++j) {
        int code = glyphchar[j];
        if (code < 0 || code >= maxglyphcode) continue;
        // A character in two cells keeps the later one.
        fontframe(font, code) = j;
        fontadvance(font, code) = glyphwidth[j] - trim;
    }
}

void loadfonts() {
    for (const FontSheet& sheet : fontsheets) {
        fillglyphwidths(sheet.size);
        buildglyphmap(sheet.font);
    }
    clearglyphqueue();
    // Glyph cells load with centring off because drawtext places them by their left edge; the
    // numerals load after it is back on.
    SetAutoCenterHandle(0);
    for (const FontSheet& sheet : fontsheets)
        fontimage[sheet.font] = loadanimimagechecked(sheet.path, sheet.cellwidth, sheet.cellheight, glyphcount);
    SetAutoCenterHandle(1);
    for (int i = 1; i <= 9; ++i)
        pointimage[i] = loadimagechecked(ConcatStrings(ConcatStrings("data\\/texts/n", FormatInt(pointvalues[i - 1])), ".png"));
}

void clearglyphqueue() {
    for (int i = 1; i <= glyphqueuesize; ++i) glyphqueue[i] = QueuedGlyph{};
    glyphcursor = 0;
}

int codeadvance(int code, int font) {
    if (code < 0 || code > maxglyphcode) return 0;
    return fontadvance(fontslot(font), code);
}

int glyphadvance(const std::string& character, int font) {
    return codeadvance(character.empty() ? 32 : GetFirstCharCode(character), font);
}

int textwidth(const std::string& text, int font) {
    int w = 0;
    for (std::size_t i = 0; i < text.size(); ++i) w += codeadvance(charcode(text, i), font);
    return w;
}

int queueglyph(float x, float y, const std::string& character, int font) {
    return queuecode(x, y, character.empty() ? 32 : GetFirstCharCode(character), font);
}

void flushglyphs() {
    // The first slot speaks for the whole queue: with no glyph there, or no picture for its font,
    // nothing is drawn.
    const QueuedGlyph& first = glyphqueue[1];
    if (first.code >= 0 && fontimage[first.font]) {
        for (int i = 1; i <= glyphcursor; ++i) {
            // Frames count from 0 and cells from 1, so that cell 0 can mean no glyph. Cells are at
            // most 28 wide, so at scale 1 a glyph at x = -40 lies left of the screen.
            const QueuedGlyph& g = glyphqueue[i];
            // Cells 258 to 260 hold nothing to draw: two empty cells and the space.
            if (g.code >= 0 && g.cell >= 1 && g.cell <= 257 && g.x > -40.0f)
                DrawImageFrame(fontimage[g.font], g.x, g.y, g.cell - 1);
        }
    }
    clearglyphqueue();
}

void drawtext(const std::string& text, float x, float y, int align, int font) {
    // Restarts the queue, so glyphs from queueglyph that were not flushed are lost.
    glyphcursor = 0;
    int w = textwidth(text, font);
    font = fontslot(font);
    // A width of 60 at x = 100 starts at 40 for align 2 and at 70 for align 3; an align outside 1
    // to 3 draws nothing.
    int shift = align == 2 ? w : align == 3 ? w / 2 : 0;
    if (align >= 1 && align <= 3) {
        int pen = 0;
        for (std::size_t i = 0; i < text.size(); ++i)
            pen += queuecode(x + static_cast<float>(pen - shift), y - 4.0f, charcode(text, i), font);
    }
    flushglyphs();
}

int wraplines(const std::string& text, int width, int font, Table<std::string, maxwrappedlines + 1>& lines) {
    int n = 0;
    // Past ten lines the rest of the text is left out.
    for (std::size_t pos = 0; pos < text.size() && n < maxwrappedlines;) {
        std::size_t k = linelength(text, pos, width, font);
        n += 1;
        lines[n] = text.substr(pos, k);
        pos += k;
    }
    return n;
}

void drawtextwrapped(const std::string& text, float x, float y, int width, int lineheight, int align, int font) {
    if (font == 6) font = 7;
    Table<std::string, maxwrappedlines + 1> lines;
    int n = wraplines(text, width, font, lines);
    // With y = 100 and lineheight 30, one or two lines start at 130, four at 94, and three or more
    // than four at 100.
    float top = static_cast<float>(n <= 2 ? y + lineheight : n == 4 ? y - 6 : y);
    for (int k = 1; k <= n; ++k) drawtext(lines[k], x, top + static_cast<float>(lineheight * (k - 1)), align, font);
}

// Every global of this file back to its value at start.
void resetfontsglobals() {
    resettostart(fontimage, glyphchar, glyphwidth, fontframe, fontadvance, glyphqueue, glyphcursor, pointimage);
}
