// The column cards during play: which are free and may be taken, what a take does, the
// flight of a taken card to the stable, emptied columns and the empty board; and the
// drawing of column and stable cards.
#pragma once

extern int flyingcard;   // slot of the card flying to the stable, 0 none
extern int flyx, flyy;   // its position (x on the board, before wideoffx2)
extern int anyplayable;  // 1 when some column card may be taken or one flies

constexpr int ACTION_FLY = 1;
constexpr int ACTION_PLANT = 30;
constexpr int ACTION_REVEAL = 40;  // + lock group
constexpr int ACTION_CASH = 50;    // + 1 cash, 2 double cash, 3 double suns

void playframe();
void uncovercards();
void checkcolumns();
void updatecolumncards();
void drawcard(int slot, int mode);  // mode 1 at the deal position, 2 at its place
void drawstablecard(int code, int x, int y);

// The rules of a take, called by the frame and by a simulated player alike. They work
// on the current profile's card state.
bool fitsstable(int kind);
// Marks the free face-up cards that may be taken now; gives anyplayable.
int markplayable();
// What taking a free card does, 0 when it may not be taken.
int cardaction(int slot);
// Takes a free card that may be taken: it flies to the stable or acts at once.
void takecard(int slot);
// The flying card lands and becomes the stable card.
void landflight();
// Every card that is turning ends its turn, as the frames that draw it would.
void finishturns();
int flyingslot();

// Buttons and panels drawn over the board mark their boxes each frame; the board leaves
// a click inside one of the boxes marked in the frame before to them.
void coverboard(int left, int top, int right, int bottom);
bool boardcovered(int x, int y);
// The boxes marked so far become the ones tested; called once a frame, before the board.
void turnboardcovers();

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetcolumnsglobals();
