// The in-game screen: its set-up, its frame and the deal animation.
#pragma once

#include "platform/platform.h"

extern int gameframe;   // frames since the set-up, while no popup is open and not paused
extern int playactive;  // play time counts and the stock reacts
extern int curlevel;    // the level on screen
extern int dealpilex, dealpiley;
extern int combometerw;
extern float effectalpha;
extern TImage tutorialsignimg, enddriveimg, playsignimg;

void instgame();
void showgame();
void dealcards();
