// The stock beside the stable: its pile and counter, a click on it, the choice of the next
// stable card (helped on the first levels) and the turn of a new card onto the stable.
#pragma once

extern int stockdrawpending;  // a stable card was asked for and waits for the next frame
extern int stableflipx;
extern int stablex, stabley;  // top-left corner of the stable card
extern int stocktopx;         // x of the stock's top card as last drawn
extern float stockcounterx, stockcountery, stockcountertargetx;
extern int stockshown, stockshake;

void updatestock();
// Asks for the next stable card; it closes the run of takes.
void drawstock();
// Turns the asked-for card onto the stable: the stock gives one card, if it has one left.
void servestockdraw();
int pickstockcard();
void wobbleplayable();
void drawstockcounter();

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetstockglobals();
