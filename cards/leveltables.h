// How the levels are grouped into stages and judged, which level earns each item, and the
// entry that starts a level, through a story chapter where one opens there.
#pragma once

#include "shell/tables.h"

constexpr int LASTLEVEL = 103;  // the last level with a level file
constexpr int LASTCHAPTER = 10;

extern Table<int, 31> stagelevels;   // stage 1..30
extern Table<int, 31> stageend;      // stage 0..30: its last level
extern Table<int, 301> leveltarget;  // level 1..300: most cards left for a win
extern Table<int, 12> itemlevel;     // entry 1..11: the level whose win earns it
extern int selectedlevel;            // the level the next start plays

// The target of a level, from the stage bands alone (the generator needs no start-up).
int targetforlevel(int level);
// leveltarget of a level, the level clamped into the table.
int targetof(int level);
// The chapter a level opens, 0 for none.
int chapteroflevel(int level);

void initstagetable();
// curstage each frame: the stage of the current profile's level, 1 without a profile.
void updatecurstage();
void inititemlevels();
void golevel(int level);

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetleveltablesglobals();
