// The in-game screen: its set-up, its frame, the deal animation, the start sign and the
// play-time counter; its pictures are loaded on entry and released by the other screens.
#pragma once

#include "platform/platform.h"

extern int gameframe;   // frames since the set-up, while no popup is open and not paused
extern int playactive;  // play time counts and the stock reacts
extern int curlevel;    // the level on screen
extern int dealpilex, dealpiley;
extern int combometerw;  // drawn width of the combo fill: it only grows during a level
extern int bartargety;
extern int prevstars;  // the level's stars as they were on entry
extern int playtimelasttick;
extern TImage gameuiupimg, gameuidownimg, solvedsignimg, strikesignimg, failsignimg, playimg;
extern TImage tutorialsignimg, enddriveimg, playsignimg;

void loadgamestuff_dynamic();
void deletegamestuff_dynamic();
void instgame();
void showgame();
void countplaytime();
void playsign();
void dealcards();
// The tutorial runs on the first levels of a new profile, never on a resumed level.
bool tutorialwanted(int level, int total, int attempts, bool resumed);
// The grey of the background's green and blue: after a lost level it pulses toward red.
int backgroundgreen(int fade, int timer, int result);
// Before profile `player` is written: a level in play keeps its card in flight landed and
// its score for the resume.
void settlebeforesave(int player);
// The pointer of the card game: shown once the result panel stands; an armed item's sign
// beside it.
void gamebeforepointer();
void gameafterpointer();
// The particles the card game draws itself: the stable's glow and a card's trail.
bool stableglow(int slot);
bool cardtrail(int slot);

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetingameglobals();
