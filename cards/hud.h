// The in-game screen's heads-up display: the two bars, the combo meter, the score panel,
// the level caption, the menu button with Escape and the give-up button.
#pragma once

#include "platform/platform.h"

extern int showncombow;
extern TImage combobarimg, combofillcellsimg, combofillimg, pointsbarimg;

void loadhudimages();
void deletehudimages();
void drawgamehud();
void drawcombometer();
void drawscorepanel();
// The width the combo fill grows toward for a best run of takes.
int combotarget(int best);
// The in-game menu cannot be opened: play has ended, a card or an extra is on its way, or
// an item acts.
bool gamemenulocked();

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resethudglobals();
