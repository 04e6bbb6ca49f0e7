// The result panel at the end of a level, and the level's outcome for the profile.
#pragma once

#include <string>

extern int resulttimer;    // frames of the panel's timeline, 0 while no result runs
extern int shownscore;     // the level's score as the panel took it
extern int shownbestrun;   // the level's best run of takes, which sets the run factor
extern int itemearnanim;   // frames the announcement of an earned entry has shown
extern int resultbuttons;  // 1 the map button alone, 2 next or retry beside it
// Set by the map button after the profile won the last level of its stage at its newest
// level: the adventure map then plays the stage's finishing animation and clears them.
extern int maphookrun, maphookstage;

void makewin();
// After a won or cleared level: forgets the level, advances a profile at its newest level.
void winreset();
// After a lost level: forgets the level and counts the lost attempt.
void losereset();

// The level's score times the run factor: x 1.0 at a best run of 4 or less, 0.25 more a
// take, x 3.0 from a run of 12.
int runtotal(int points, int bestrun);
std::string runlabel(int bestrun);
// Which buttons the panel offers for a level, given the profile's newest level and the
// last level of its stage.
int decidebuttons(int level, int newest, int laststage, bool waslost);

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetresultglobals();
