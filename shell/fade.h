// Every change of screen darkens the picture, runs the target's set-up at the dark end
// and brightens again. The fade level is also the tint of everything drawn.
#pragma once

#include "shell/startup.h"  // the screen numbers goscreen takes

extern int fadelevel;
extern int fadestate;  // 1 fading in or idle, 2 fading out toward fadetarget
extern int fadetarget;
extern int fadearg;

void goscreen(int target, int arg);
void updatefade();
void fadein();

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetfadeglobals();
