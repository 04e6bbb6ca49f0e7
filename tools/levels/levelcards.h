// The cards of a layout as the level file holds them, and the file's bytes.
#pragma once

#include <string>
#include <vector>

#include "cards/levelfile.h"

// One card of a layout; x and y in the file's half pixels.
struct LevelCard {
    int kind = 99, param = 0, x = 40, y = 48, turns = 1, column = 1, depth = 1, group = 0;
};

// The cards fill slots 1, 2, ... in order; the other slots of the 51 stay empty.
LevelWords levelwords(const std::vector<LevelCard>& cards);
// By slot: an empty record where the card's kind is 0.
LevelWords slotwords(const std::vector<LevelCard>& slots);
// The 51 slots of a file's words, the reverse of slotwords.
std::vector<LevelCard> levelslots(const LevelWords& words);
std::string levelbytes(const LevelWords& words);
std::string levelbytes(const std::vector<LevelCard>& cards);
// Writes the bytes whole or not at all; false when the file could not be written.
bool writelevelbytes(const std::string& path, const std::string& bytes);
