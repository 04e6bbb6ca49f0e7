// The load screen: the title landscape, the logo growing into place and a load bar on a
// fixed course; when the bar is full the main menu takes over without a fade.
#pragma once

#include "platform/platform.h"

extern TImage loadfillimg, loadbarimg, loadoverimg;
extern int loadprogress;  // 0..200
extern int loadframe;     // frames since entry
extern float logox, logoy, logoscale, logoalpha;

// The bar's progress after `frame` frames: it rests at the course's pauses.
int loadcourse(int frame, int progress);
// The marker's offset from the bar's left end for a progress.
int loadmarker(int progress);

void instload();
void showload();
void loadloadstuff_dynamic();
void deleteloadstuff_dynamic();
void drawlogo();
void drawloadbar(int x, int y, int n);

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetloadscreenglobals();
