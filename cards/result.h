// The result panel at the end of a level, and the level's outcome for the profile.
#pragma once

extern int resulttimer;

void makewin();
// After a won or cleared level: forgets the level, advances a profile at its newest level.
void winreset();
// After a lost level: forgets the level and counts the lost attempt.
void losereset();
