// One frame of the card game's logic: whether input counts, the phase of the level, the
// item actions under way, the no-more-moves question, and the four ways play ends.
#pragma once

extern int inputon;      // clicks on cards, the stock and the extras count this frame
extern int itemrunning;  // an item action ran this frame
extern int finishtimer, finishhover;
extern int nomovesidle, nomovesframe, nomovesdone;
extern int autoendidle;
extern int stars;

void playstep();
void tallyresult();
void drawfinishbutton();
// The result and the stars of a level ended with `left` cards against its target.
void judgeresult(int left, int target, int& result, int& starcount);
void clearitemtimers();

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetplaystepglobals();
