// The level layouts shown on the map's level panel: every level file is read once at
// start, and a layout is drawn small on demand.
#pragma once

#include "shell/tables.h"

constexpr int PREVIEWLEVELS = 103;

// Per level 0..103 and card slot 0..52, as the level file lays the card out (x and y in
// board pixels); previewflip is 10 for a card that lies open at the deal, else 0.
using PreviewGrid = Grid<int, PREVIEWLEVELS + 1, 53>;
extern PreviewGrid previewkind, previewparam, previewx, previewy, previewturns, previewcolumn, previewdepth,
    previewgroup, previewflip;

// Reads levels 1..103; a level whose file cannot be used keeps an empty layout.
void load_tableau_for_preview();
// Marks the cards of a level's layout that lie open at the deal.
void preparecards_for_preview(int level);
// Draws a level's layout with its top-left corner at (x, y), about a third of its size.
void drawlevelpreview(int x, int y, int level);

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetpreviewsglobals();
