// The title landscape behind the load screen and the main menu, and the stage's
// background behind the map and the card game.
#pragma once

#include "platform/platform.h"
#include "shell/tables.h"

extern TImage skyaimg, skybimg, e2aimg, e2bimg, e3aimg, e3bimg, e3cimg;
extern Table<TImage, 21> titlelightimg;
extern Table<int, 21> titlelightstate;
extern Table<TImage, 11> cloudimg;
extern Table<int, 21> cloudimgindex;
extern Table<float, 21> cloudx;
extern Table<int, 21> cloudy;
extern Table<float, 21> cloudspeed;
extern float titlescroll;

extern TImage gamebgimg;
extern int curgamebg;

void loadtitlebg();
// One frame of the landscape, its scroll easing toward target.
void drawtitlebg(float target);
void deletetitlebg();

void loadgamebg_dynamic(int forscreen);
void deletegamebg();
void drawgamebg();

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetbackgroundsglobals();
