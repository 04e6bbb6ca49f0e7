// Points, the run of takes between two stock draws, the long-drive sign and the pool of
// short signs over the board.
#pragma once

#include "platform/platform.h"
#include "shell/tables.h"

extern int score;          // points of the running level
extern int scoreflash;     // glow of the score panel's coins
extern int takecount;      // cards, plants and items taken since the last stock draw
extern int bestcomboanim;  // new-best glow of the combo meter, 1..59
extern int showncombo, showncomboanim;
extern int striketimer;  // frames of the long-drive sign, 1..100

constexpr int SIGNS = 20;
constexpr int SIGN_INVALID = 1;
constexpr int SIGN_CLEARED = 2;
extern Table<int, SIGNS + 1> signtimer, signkind, signx, signy;

extern TImage invalidsignimg, clearedsignimg, longdrivesignimg;

// Adds points times the profile's multiplier where they were earned; off screen adds nothing.
void addpoints(int points, int x, int y, int colour);
void recordcombo(int n);
void drawstrikesign();
void addsign(int kind, int x, int y);
void drawsigns();
void clearsigns(int slot);  // -9999: all

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetscoringglobals();
