// Text drawn with the image fonts: every character is one cell of a font picture, drawn
// under the caller's colour, alpha, blend and scale, so text tints and fades like any
// picture.
//
// Fonts 1 and 2 take the medium widths (26 x 26 cells), 3 and 4 the large (28 x 28), 7 and
// 8 the small (20 x 19); font 6 draws as 7; fonts 0 and 5 have no picture.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "shell/glyphs.h"
#include "shell/tables.h"

constexpr int fontcount = 8;
constexpr int maxglyphcode = 1500;
constexpr int glyphqueuesize = 200;
constexpr int maxwrappedlines = 10;

struct QueuedGlyph {
    int code = -1;  // -1: the slot is free
    int font = 0;
    int cell = 0;
    float x = 0.0f, y = 0.0f;
};

extern Table<TImage, fontcount + 1> fontimage;
// The character table as the glyph maps are built from it: the code in each cell (-1
// for none) and the width column of the size being built.
extern Table<int, glyphcount + 1> glyphchar, glyphwidth;
// Per font and character code: the cell (0 = no glyph) and the advance in pixels.
extern Grid<int, fontcount + 1, maxglyphcode + 1> fontframe, fontadvance;
extern Table<QueuedGlyph, glyphqueuesize + 1> glyphqueue;
extern int glyphcursor;
// The point numerals 1, 2, 3, 5, 10, 20, 25, 30, 50 that coin particles carry.
extern Table<TImage, 10> pointimage;

void loadfonts();
void buildglyphmap(int font);
void clearglyphqueue();

// align 1 left from x, 2 right ending at x, 3 centred on x; glyph tops lie 4 px above y.
void drawtext(const std::string& text, float x, float y, int align, int font);
// Greedy word wrap into lines no wider than width, at most 10 of them.
void drawtextwrapped(const std::string& text, float x, float y, int width, int lineheight, int align, int font);
int textwidth(const std::string& text, int font);
// The advance of one character; the empty string counts as a space.
int glyphadvance(const std::string& character, int font);
// The advance of a character code; 0 above 1500 or without a glyph.
int codeadvance(int code, int font);

// The two halves of drawtext: queue one glyph and give its advance; draw and free the queue.
int queueglyph(float x, float y, const std::string& character, int font);
void flushglyphs();

// The lines drawtextwrapped draws, each ending with the space it breaks at.
int wraplines(const std::string& text, int width, int font, Table<std::string, maxwrappedlines + 1>& lines);

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetfontsglobals();
