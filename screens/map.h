// The adventure map.
#pragma once

void instadventuremap();
void showadventuremap();
void loadmapstuff();
// The stage 1..27 of a level.
int stageoflevel(int level);
