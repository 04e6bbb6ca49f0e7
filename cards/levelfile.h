// Level files: where they lie, how they are read, the rules a layout must keep to be
// dealt and played (shared with the level generator), and the start of a level.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int LEVELWORDS = 463;  // a header, 51 records of nine, three trailing
constexpr int LEVELBYTES = LEVELWORDS * 4;
constexpr int RECORDWORDS = 9;

// The nine fields of a slot's record, in file order.
constexpr int FIELD_KIND = 0;
constexpr int FIELD_PARAM = 1;
constexpr int FIELD_X = 2;  // half pixels
constexpr int FIELD_Y = 3;
constexpr int FIELD_TURNS = 4;
constexpr int FIELD_COLUMN = 5;
constexpr int FIELD_DEPTH = 6;
constexpr int FIELD_GROUP = 7;

using LevelWords = std::array<std::int32_t, LEVELWORDS>;

int recordword(int slot, int field);  // index into LevelWords of a field of slot 1..51
std::string levelpath(int level);
// "" when the file held exactly one level's bytes, else what was wrong.
std::string readlevelfile(const std::string& path, LevelWords& words);
// "" when the layout can be dealt and played on that level, else the first rule it breaks.
std::string checklevel(const LevelWords& words, int level);

// Sets up level curlevel for the current profile: resumes its saved level, or reads,
// checks and deals the level file. False, with a log line, when the file cannot be used.
bool loadlevel();
