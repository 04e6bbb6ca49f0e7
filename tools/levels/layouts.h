// The boards of the 103 levels: formations of our own (rows and arcs of stacks, diagonals,
// crosses, rings, bridges, towers, lanes, crowns...), a board of its own for every level,
// with extras and locks brought in as the player earns the items that answer them, and
// openings placed by hand on some levels.
#pragma once

#include <string>
#include <vector>

#include "levels/levelcards.h"

// A board before it is tuned: the two numbers its formation comes in, smallest first.
// For most formations they are the columns and the cards in each; a formation may read
// them its own way (arms and their length, towers and the tallest).
struct BoardSize {
    int columns = 0, depth = 0;
};

// The formation a level is drawn in, and its name for the report.
int formationoflevel(int level);
const char* formationname(int formation);
// The hand-placed opening of a level: 0 none, else its name for the report.
int openingoflevel(int level);
const char* openingname(int opening);
std::vector<BoardSize> boardsizes(int level);
// How many extras (plants, cash, fish slaps) a level may carry: fewest and most.
void extrarange(int level, int& fewest, int& most);
// The layout by slot (kind 0: an empty slot), ready for the file.
std::vector<LevelCard> designlevel(int level, BoardSize size, int extras);
// A board that draws every card that is free over what it covers, shows no card as free
// that its column still holds, and keeps clear of the HUD, the buttons and the stock row
// (on the tutorial levels, of the tutorial's panel too); "" when it is, else the first card
// that breaks it.
std::string checkgeometry(const std::vector<LevelCard>& slots, int level = 0);
