// The boards of the 103 levels: shapes of our own (rows, arcs, valleys, waves, zigzags,
// fans, peaks and pyramids), growing with the stages, with extras and locks brought in
// as the player earns the items that answer them.
#pragma once

#include <string>
#include <vector>

#include "levels/levelcards.h"

// A board before it is tuned: its shape, and the sizes it comes in, smallest first.
struct BoardSize {
    int columns = 0, depth = 0;
};

// The shape a level is drawn in, and its name for the report.
int shapeoflevel(int level);
const char* shapename(int shape);
std::vector<BoardSize> boardsizes(int level);
// How many extras (plants, cash, fish slaps) a level may carry: fewest and most.
void extrarange(int level, int& fewest, int& most);
// The layout by slot (kind 0: an empty slot), ready for the file.
std::vector<LevelCard> designlevel(int level, BoardSize size, int extras);
// A board that draws every free card over what it covers and clear of the HUD and the
// stock row; "" when it is, else the first card that breaks it.
std::string checkgeometry(const std::vector<LevelCard>& slots);
