// The fifteen player profiles and their player files.
#pragma once

#include "shell/tables.h"

extern Table<int, 17> playerlevel;

// Profile fields the player file carries. Defined here until the player files arrive.
extern Table<int, 17> multiplier, resumeflag, leveltime, totalscore, maxlevel, bestcombo, cardback, newstablecount,
    adloadpoints, levelattempts, shophint;
extern Grid<int, 17, 11> plantowned, itemslot;
extern Grid<int, 17, 301> levelstars, levelfewest;

// mode 9999 resets and writes all fifteen files first; then all are read.
void loadplayers(int mode);
void saveplayer(int player);
