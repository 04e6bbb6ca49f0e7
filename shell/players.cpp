#include "shell/players.h"

Table<int, 17> playerlevel;
Table<int, 17> multiplier, resumeflag, leveltime, totalscore, maxlevel, bestcombo, cardback, newstablecount,
    adloadpoints, levelattempts, shophint;
Grid<int, 17, 11> plantowned, itemslot;
Grid<int, 17, 301> levelstars, levelfewest;

// Placeholder until the player files arrive.
void loadplayers(int) {}
// Placeholder until the player files arrive.
void saveplayer(int) {}
