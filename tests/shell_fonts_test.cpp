// The image-font text engine: the character table, measuring, aligning, wrapping, and the
// font pictures drawn to the table's widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"
#include "shell/fonts.h"
#include "shell/glyphs.h"
#include "shell/images.h"
#include "shell/startup.h"
#include "tests/datacheck.h"
#include "tests/fixtures.h"
#include "tests/harness.h"

namespace {

// ---- the character table and the glyph maps (no pictures needed)

class GlyphMaps : public ::testing::Test {
protected:
    // Only the tables are built here; measuring and wrapping need neither a window nor pictures.
    void SetUp() override { loadfonts(); }
};

// Cells are numbered from 1 and each carries three widths, for medium, large and small pictures.
// These are the full cell widths; the advances checked further down are 1 or 2 less.
TEST_F(GlyphMaps, FixedWidthsOfTheTable) {
    struct {
        int cell, code, medium, large, small;
    } cases[] = {
        {1, 'A', 14, 16, 11},    {9, 'I', 6, 7, 6},       {23, 'W', 16, 20, 14},    {38, 'i', 7, 7, 6},
        {42, 'm', 17, 19, 13},   {59, '0', 12, 13, 11},   {60, '1', 9, 9, 7},       {81, '.', 7, 7, 6},
        {93, '|', 5, 5, 5},      {141, 0x152, 20, 23, 16}, {142, 0x153, 20, 24, 17}, {205, 0x416, 16, 16, 16},
        {256, 0x44f, 10, 10, 10}, {257, '@', 16, 18, 14},  {260, ' ', 6, 7, 5},      {192, 0x17f, 13, 11, 8},
    };
    for (const auto& c : cases) {
        const GlyphCell& g = glyphcells[static_cast<std::size_t>(c.cell)];
        EXPECT_EQ(g.code, c.code) << "cell " << c.cell;
        EXPECT_EQ(g.width[glyphmedium], c.medium) << "cell " << c.cell;
        EXPECT_EQ(g.width[glyphlarge], c.large) << "cell " << c.cell;
        EXPECT_EQ(g.width[glyphsmall], c.small) << "cell " << c.cell;
    }
    EXPECT_EQ(glyphcells[2].width[glyphmedium], 14);  // B
}

TEST_F(GlyphMaps, WidthsKeepTheirRangesAndOrder) {
    for (int k = 1; k <= glyphcount; ++k) {
        const GlyphCell& g = glyphcells[static_cast<std::size_t>(k)];
        if (g.code < 0) continue;
        int m = g.width[glyphmedium], l = g.width[glyphlarge], s = g.width[glyphsmall];
        EXPECT_TRUE(m >= 5 && m <= 20 && l >= 5 && l <= 24 && s >= 5 && s <= 18) << "cell " << k;
        // Cell 192 is the exception to large being at least medium: its widths are 13 medium and
        // 11 large.
        if (k != 192) {
            EXPECT_GE(l, m) << "cell " << k;
        }
        EXPECT_LE(s, m) << "cell " << k;
        if (k >= 193 && k <= 256) {
            EXPECT_TRUE(m == l && m == s) << "Cyrillic cell " << k;
        }
    }
    // Cells with code -1 stand for no character, which is why the loop above passes over them.
    for (int k : {94, 144, 145, 170, 258, 259}) EXPECT_EQ(glyphcells[static_cast<std::size_t>(k)].code, -1) << k;
}

// An advance is the table width less 2 in fonts 1, 2, 7 and 8, and less 1 in fonts 3 and 4. 'A' is
// 14 wide in medium and advances 12 in font 2; it is 16 in large and advances 15 in font 3. Font 6
// measures as font 7, and fonts 0, 5 and 9 give no advance for any character tried.
TEST_F(GlyphMaps, CellsAndAdvancesPerFont) {
    struct {
        int font, code, cell, advance;
    } cases[] = {
        {1, 'A', 1, 12},  {2, 'A', 1, 12},   {3, 'A', 1, 15},  {4, 'A', 1, 15},   {7, 'A', 1, 9},
        {8, 'A', 1, 9},   {2, ' ', 260, 4},  {4, ' ', 260, 6}, {7, ' ', 260, 3},  {6, ' ', 260, 3},
        {2, '$', 187, 9}, {2, 0x416, 205, 14}, {3, 0x416, 205, 15}, {8, 0x416, 205, 14}, {2, 0xff, 128, 10},
        {0, 'A', 0, 0},   {5, 'A', 0, 0},    {9, 'A', 0, 0},   {2, 1, 0, 0},      {2, '^', 0, 0},
    };
    for (const auto& c : cases) {
        // Fonts 6 and 9 are checked through their advance alone, so the cell in those rows is not
        // compared.
        if (c.font != 6 && c.font != 9) {
            EXPECT_EQ(fontframe(c.font, c.code), c.cell) << "font " << c.font << " code " << c.code;
        }
        EXPECT_EQ(codeadvance(c.code, c.font), c.advance) << "font " << c.font << " code " << c.code;
    }
    // Cells whose codes lie past 1500 (the euro, typographic quotes, bullet, guillemets) are
    // never reached, in any font.
    for (int f = 0; f <= fontcount; ++f)
        for (int code = 0; code <= maxglyphcode; ++code) {
            int cell = fontframe(f, code);
            ASSERT_FALSE(cell == 95 || (cell >= 173 && cell <= 181) || cell == 184) << f << " " << code;
        }
    // 0x20ac is 8364, far past the last code that is mapped, so the character takes no room
    // although the table has a cell for it.
    EXPECT_EQ(codeadvance(0x20ac, 2), 0);
    EXPECT_EQ(codeadvance(0x2022, 7), 0);
}

TEST_F(GlyphMaps, TextWidthsSumTheAdvances) {
    EXPECT_EQ(textwidth("AB", 2), 24);
    EXPECT_EQ(textwidth("AB", 6), textwidth("AB", 7));
    // 'A' is 15 and the space 6 in font 4, and B is measured by itself, so the sum shows that no
    // extra gap is put between characters.
    EXPECT_EQ(textwidth("A B", 4), 15 + 6 + textwidth("B", 4));
    EXPECT_EQ(textwidth("", 2), 0);
    EXPECT_EQ(textwidth("A^`\x01", 2), 12);  // characters without a glyph take no room
    EXPECT_EQ(glyphadvance("", 2), 4);       // the empty string counts as a space
    // Just the first character counts: W is 20 wide in large, less 1.
    EXPECT_EQ(glyphadvance("Wx", 3), 19);
}

// The expected lines keep their trailing spaces, since the break space stays on the line it ends.
struct WrapCase {
    const char* text;
    int width;
    std::vector<std::string> lines;
};

// In the first case "AB " is 12 + 12 + 4 = 28 and the next A would make 40, so the line breaks
// after the space. Spaces at a break may hang over the limit: "AB  " is 32 wide and is still one
// line at width 30.
TEST_F(GlyphMaps, WrappingBreaksAfterTheLastSpaceThatFits) {
    // Font 2: A and B advance 12, a space 4.
    WrapCase cases[] = {
        {"AB AB AB", 30, {"AB ", "AB ", "AB"}},
        {"AB AB", 100, {"AB AB"}},
        {"AB A", 30, {"AB ", "A"}},  // a one-letter last word is a line of its own
        {"ABABABAB", 30, {"AB", "AB", "AB", "AB"}},  // no space: the word breaks at the width
        {"ABAB", 5, {"A", "B", "A", "B"}},           // and a line takes at least one character
        {"AB  AB", 30, {"AB  ", "AB"}},
        {"", 30, {}},
    };
    for (const WrapCase& c : cases) {
        // Lines are stored from index 1, hence the extra entry and the k - 1 when comparing with
        // the vector.
        Table<std::string, maxwrappedlines + 1> lines;
        int n = wraplines(c.text, c.width, 2, lines);
        ASSERT_EQ(n, static_cast<int>(c.lines.size())) << c.text;
        for (int k = 1; k <= n; ++k) EXPECT_EQ(lines[k], c.lines[static_cast<std::size_t>(k - 1)]) << c.text;
    }
}

TEST_F(GlyphMaps, WrappingStopsAtTenLines) {
    std::string text;
    for (int i = 0; i < 30; ++i) text += "AB ";
    Table<std::string, maxwrappedlines + 1> lines;
    EXPECT_EQ(wraplines(text, 30, 2, lines), 10);
    // The tenth line is an ordinary one; the twenty words left over are dropped, not packed into
    // it.
    EXPECT_EQ(lines[10], "AB ");
}

// ---- drawing, with a fixture font whose cells are solid blocks of their own colour

std::uint32_t cellcolour(int cell) {
    // Red is the cell number modulo 256 and green tells the cells from 256 up apart: cells 4 and
    // 260 both have red 4, but green 60 and 160. Blue is full everywhere, so no cell can be taken
    // for the black background.
    return (static_cast<std::uint32_t>(cell % 256) << 24) | (static_cast<std::uint32_t>(60 + cell / 256 * 100) << 16) |
           0xff00u | 0xffu;
}

// The leftmost x in row y that is not black, or -1.
int firstlit(const Harness& game, int y) {
    // The mask drops the alpha byte, so opaque black counts as unlit.
    for (int x = 0; x < screenw; ++x)
        if ((game.pixel(x, y) & 0xffffff00u) != 0) return x;
    return -1;
}

class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        game.frames(2);
        auto sheet = [](int cw, int ch) {
            return makepixels(cw * 10, ch * 26, [cw, ch](int x, int y) {
                // Ten cells to a row, numbered from 1: with 26-pixel cells, the pixel at x 30, y 0
                // lies in cell 2 and the one at x 0, y 26 in cell 11.
                std::uint32_t c = cellcolour(y / ch * 10 + x / cw + 1);
                return Rgba{static_cast<std::uint8_t>(c >> 24), static_cast<std::uint8_t>(c >> 16),
                            static_cast<std::uint8_t>(c >> 8), 255};
            });
        };
        // Handles must stay at the top left corner while the fonts load, or each glyph would be
        // drawn around its position and the pixel checks would shift by half a cell. Centring is
        // switched back on for images loaded later.
        SetAutoCenterHandle(0);
        fontimage[2] = LoadImageCells(writepng(folder.file("medium.png"), sheet(26, 26)), 26, 26, 0, 260, -1);
        fontimage[7] = LoadImageCells(writepng(folder.file("small.png"), sheet(20, 19)), 20, 19, 0, 260, -1);
        SetAutoCenterHandle(1);
        ASSERT_TRUE(fontimage[2] && fontimage[7]);
        // The frames run above have drawn on the canvas. Clearing it, resetting the draw state and
        // choosing white let glyphs appear in their exact cell colours.
        Cls();
        resetdrawstate();
        SetColor(255, 255, 255);
    }
    int firstlit(int y) const { return ::firstlit(game, y); }
    // The topmost y in column x that is not black, or -1.
    int toplit(int x) const {
        for (int y = 0; y < screenh; ++y)
            if ((game.pixel(x, y) & 0xffffff00u) != 0) return y;
        return -1;
    }
    Harness game{Harness::drawn()};
    TempFolder folder;
};

TEST_F(Drawing, RightAlignedTextEndsAtXWithTopsFourAbove) {
    // The width is 24, so A starts at 100 - 24 = 76 and B at 88, with tops at 50 - 4 = 46. The end
    // at x is meant in advances: B's solid block is 26 wide and covers pixels 88 to 113, which is
    // past 100.
    drawtext("AB", 100, 50, 2, 2);
    EXPECT_EQ(game.pixel(76, 46), cellcolour(1));  // A's left edge
    EXPECT_EQ(game.pixel(87, 46), cellcolour(1));
    EXPECT_EQ(game.pixel(88, 46), cellcolour(2));  // B, drawn over A's right part
    EXPECT_EQ(game.pixel(113, 71), cellcolour(2));
    EXPECT_EQ(game.pixel(75, 46) & 0xffffff00u, 0u);
    EXPECT_EQ(game.pixel(76, 45) & 0xffffff00u, 0u);
    EXPECT_EQ(game.pixel(114, 46) & 0xffffff00u, 0u);
}

TEST_F(Drawing, AlignmentPlacesTheFirstGlyph) {
    // Align 1 starts at x, 2 ends there and 3 is centred on it; values outside 1 to 3 draw
    // nothing.
    struct {
        const char* text;
        int align, left;
    } cases[] = {
        {"AB", 1, 300}, {"AB", 2, 276}, {"AB", 3, 288},
        {"AAB", 3, 300 - 18},  // width 36: shifted by half
        {"A", 3, 300 - 6},
        {"AB", 0, -1}, {"AB", 4, -1}, {"", 1, -1},
    };
    for (const auto& c : cases) {
        Cls();
        drawtext(c.text, 300, 200, c.align, 2);
        EXPECT_EQ(firstlit(196), c.left) << c.text << " align " << c.align;
    }
}

TEST_F(Drawing, CentringAnOddWidthTruncatesTheHalf) {
    // "B1" in font 2: 12 + 7 = 19, shifted left by 9.
    ASSERT_EQ(textwidth("B1", 2), 19);
    drawtext("B1", 300, 200, 3, 2);
    // 19 / 2 is cut to 9, so the text starts at the whole pixel 291 and not at 290.5.
    EXPECT_EQ(firstlit(196), 291);
}

TEST_F(Drawing, GlyphsAtMinusFortyOrFurtherLeftAreSkipped) {
    // Doubling the size makes the skip visible: from -40 the glyph would still cover x 0 to 11, so
    // a black row means it was left out, not that it lay off the canvas.
    SetScale(2, 2);  // a cell then reaches 52 px to the right of its left edge
    drawtext("A", -40, 100, 1, 2);
    EXPECT_EQ(firstlit(100), -1);
    drawtext("A", -39, 100, 1, 2);
    EXPECT_EQ(game.pixel(5, 100), cellcolour(1));
    // The scale is drawing state that outlasts the call, so it is put back to 1.
    SetScale(1, 1);
}

TEST_F(Drawing, MissingFontMeasuresButDrawsNothing) {
    // Widths come from the table, not from the picture, so text can still be measured once the
    // picture is gone. The next test's SetUp loads it again.
    fontimage[2] = nullptr;
    EXPECT_EQ(textwidth("AB", 2), 24);
    drawtext("AB", 100, 100, 1, 2);
    drawtext("AB", 100, 100, 1, 5);
    EXPECT_EQ(firstlit(96), -1);
}

TEST_F(Drawing, FontSixDrawsAsSeven) {
    drawtext("A", 100, 100, 1, 6);
    EXPECT_EQ(game.pixel(100, 96), cellcolour(1));
    EXPECT_EQ(game.pixel(119, 114), cellcolour(1));
    EXPECT_EQ(game.pixel(120, 96) & 0xffffff00u, 0u);  // a 20 x 19 cell
}

// The fixture paints cell 260, the space, as a solid block too, so a black row proves that spaces
// are skipped rather than drawn with a blank picture.
TEST_F(Drawing, SpacesAndCellsWithoutGlyphsDrawNothing) {
    drawtext("  ", 100, 100, 1, 2);
    drawtext("\x01^", 100, 100, 1, 2);
    EXPECT_EQ(firstlit(96), -1);
}

TEST_F(Drawing, TextLongerThanTheQueueIsDrawnWhole) {
    // The 260 characters have no advance, so B must appear at x 100 itself. That also shows that
    // characters beyond the queue's length are neither lost nor moved.
    std::string text(260, '\x01');  // 260 characters without a glyph, then a B
    text += "B";
    drawtext(text, 100, 100, 1, 2);
    EXPECT_EQ(game.pixel(100, 96), cellcolour(2));
    for (int i = 1; i <= glyphqueuesize; ++i) ASSERT_EQ(glyphqueue[i].code, -1);  // freed
}

// "A " is exactly 16 wide, so each word gets its own line. With a line step of 30 the first top is
// 126 for one or two lines, 96 for three or five, and 90 for four, so the block does not rise
// evenly with its line count.
TEST_F(Drawing, WrappedBlocksArePlacedByTheirLineCount) {
    // "A " per line at width 16: n words make n lines.
    struct {
        int words, firsttop;
    } cases[] = {{1, 100 + 30 - 4}, {2, 100 + 30 - 4}, {3, 100 - 4}, {4, 100 - 6 - 4}, {5, 100 - 4}};
    for (const auto& c : cases) {
        std::string text;
        for (int i = 0; i < c.words; ++i) text += i ? " A" : "A";
        Cls();
        drawtextwrapped(text, 300, 100, 16, 30, 1, 2);
        EXPECT_EQ(toplit(300), c.firsttop) << c.words << " lines";
    }
}

TEST_F(Drawing, WrappedLinesAlignWithTheirBreakSpace) {
    // Right-aligned at 200: "AB " is 28 wide, "AB" 24.
    drawtextwrapped("AB AB", 200, 100, 30, 30, 2, 2);
    // Two lines start one step below y. The first is measured with its break space, 200 - 28 =
    // 172, so its letters end 4 pixels short of the right edge; the last has no such space and
    // starts at 200 - 24 = 176.
    EXPECT_EQ(firstlit(100 + 30 - 4), 172);
    EXPECT_EQ(firstlit(100 + 60 - 4), 176);
}

TEST_F(Drawing, ALongWordStillEnds) {
    // Sixty letters at four per line, 48 of 50 pixels, would need fifteen lines. The cap of ten
    // and the lack of any space must not keep the wrapping from ending.
    std::string word(60, 'A');
    drawtextwrapped(word, 100, 100, 50, 20, 1, 2);  // four A per line, ten lines at most
    EXPECT_EQ(firstlit(100 - 4), 100);
}

// ---- the generated font pictures

struct SheetRow {
    int font;
    const char* path;
    int cellwidth, cellheight;
    // Chooses which of a cell's three widths this picture's glyphs have to fit.
    GlyphSize size;
};

// Font 6 has no row because it draws with font 7's picture, and font 5 has none because it has no
// glyphs.
const SheetRow sheets[] = {
    {1, "texts/fbuttonsmall.png", 26, 26, glyphmedium}, {2, "texts/ftext.png", 26, 26, glyphmedium},
    {3, "texts/fbuttonbig.png", 28, 28, glyphlarge},    {4, "texts/fhead.png", 28, 28, glyphlarge},
    {7, "texts/ftext2.png", 20, 19, glyphsmall},        {8, "texts/ftext4.png", 20, 19, glyphsmall},
};

TEST(FontSheets, EveryGlyphLiesWithinItsWidth) {
    for (const SheetRow& s : sheets) {
        PictureRow row{s.path, s.cellwidth * 10, s.cellheight * 26, s.cellwidth, s.cellheight, 260};
        // An empty string means that the check found nothing wrong with the picture's size and
        // grid.
        ASSERT_EQ(checkpicture(row), "") << s.path;
        plat::Pixels px;
        ASSERT_TRUE(plat::LoadPixels(datafolder() + "/" + s.path, px));
        // The loop stops before the last cell, 260, because that is the space, which would fail
        // the check for an empty cell.
        for (int k = 1; k < glyphcount; ++k) {
            const GlyphCell& g = glyphcells[static_cast<std::size_t>(k)];
            // Cells without a code, and those whose code is past the mapped range, are never
            // drawn, so their pictures are not judged.
            if (g.code < 0 || g.code > maxglyphcode) continue;
            // Cell 12 is in column 1 of row 1, so in a 26-pixel sheet its corner is at (26, 26).
            int x0 = (k - 1) % 10 * s.cellwidth, y0 = (k - 1) / 10 * s.cellheight;
            // Ends as the rightmost column with an alpha of at least 128, so faint edge pixels do
            // not count. It stays -1 for an empty cell.
            int right = -1;
            for (int y = 0; y < s.cellheight; ++y)
                for (int x = 0; x < s.cellwidth; ++x)
                    if (px.rgba[(static_cast<std::size_t>(y0 + y) * px.w + x0 + x) * 4 + 3] >= 128) right = std::max(right, x);
            EXPECT_GE(right, 0) << s.path << " cell " << k << " is empty";
            // Columns count from 0, so a glyph of width 14 may use columns 0 to 13 and the
            // comparison is strict.
            EXPECT_LT(right, g.width[s.size]) << s.path << " cell " << k << " is wider than its width";
        }
    }
}

// ---- a sample frame of every font with the generated pictures, to look at

TEST(FontSheets, SampleOfEveryFont) {
    Harness game(Harness::drawn());
    game.frames(2);
    Cls();
    resetdrawstate();
    SetColor(255, 255, 255);
    // The escapes at the end are single bytes above 127, one per character, so the sample covers
    // accented letters as well.
    const std::string sample = "Morvandel: Level 12 - 4,560 points (x2)! \xc4\xe9\xf1\xf8\xdf";
    const int fonts[] = {1, 2, 3, 4, 7, 8};
    float y = 40;
    for (int f : fonts) {
        ASSERT_TRUE(fontimage[f]) << "font " << f;
        drawtext(sample, 40, y, 1, f);
        drawtext("right", static_cast<float>(screenw - 40), y, 2, f);
        drawtext("centred", static_cast<float>(centerx + 260), y, 3, f);
        // Glyph tops lie 4 above y, so this row runs through the glyphs 10 pixels below their
        // tops.
        EXPECT_NE(firstlit(game, static_cast<int>(y) + 6), -1) << "font " << f;
        y += 40;
    }
    SetColor(255, 220, 120);
    // Six fonts at 40 pixels each have moved y from 40 to 280, so the paragraph is placed around
    // 300, clear of the samples. It is there for the captured picture, and no pixel of it is
    // checked.
    drawtextwrapped("A wrapped paragraph in font 7: every line is broken after the last space that fits, "
                    "and the block sits by its line count.",
                    static_cast<float>(centerx), y + 20, 380, 18, 3, 7);
    game.capture("texts-fonts");
}

}  // namespace
