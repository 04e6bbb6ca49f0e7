// The card state of each profile's running level: card slots, columns and level values,
// kept once per profile so a level can be left and resumed; the run values of the level
// being played; the card pictures; and the small clearing operations.
#pragma once

#include "platform/platform.h"
#include "shell/players.h"
#include "shell/tables.h"

// Card kinds. A rank card's kind is its rank 1..13; 99 exists only in level files.
// A card on the screen, in virtual pixels.
constexpr int CARDW = 96, CARDH = 142;

constexpr int KIND_NONE = 0;
constexpr int KIND_PLANT = 21;
constexpr int KIND_REVEAL = 23;
constexpr int KIND_FISHSLAP = 24;
constexpr int KIND_CASH = 26;
constexpr int KIND_RANDOM = 99;

// Stable codes above the 52 faces.
constexpr int CODE_FISHSLAP = 124;
constexpr int CODE_FIRSTITEM = 124;
constexpr int CODE_LASTITEM = 133;
constexpr int CODE_PLANT = 1000;  // + plant 1..8
constexpr int RANK_ITEM = 24;     // the stable rank of an item card: matches no card

constexpr int FILESLOTS = 51;

// The running level of each profile (slots, columns, level values) is kept by the player
// files: shell/players.h.

// Per card slot, for the running level only.
extern Table<int, SLOTS + 1> playable, wobble;

// The run of the level on screen.
extern int gamestate;   // 1 deal, 2 playing, 3 ended
extern int gameresult;  // 0 none, 1 all cleared, 2 lost, 3 won
extern int dealframe, remaining, endtimer, stablerowy;

// Card, item and plant pictures, loaded once at start.
extern Table<TImage, 52> cardfaceimg;            // face code - 1
extern Table<TImage, 5> cardbackimg;             // style 1..4
extern Table<TImage, 3> lockimg, revealcardimg;  // group 1 birds, 2 fruit
extern Grid<TImage, 3, 10> plantimg;             // [1, k + 1] the plant card, [2, k + 1] the plant on the bar
extern TImage killercursorimg, blastercursorimg, losecardimg, headimg, cardglowimg, cashimg, cash2img;
extern TImage fishslapimg, killerimg, blasterimg, turnallupimg, maxbonusimg, suddenstrikeimg, jokerimg, randomextraimg,
    doublesunsimg, newstableimg;
extern TImage cardometerimg, flowerbarimg, flowerbar2img, extrabarimg;
extern TImage star1img, star2img, star3img, star4img;

// The current profile's row; a profile outside 1..15 falls on the unused row 0.
int prow();
bool isrank(int kind);
// Face code 1..52 of a rank card in a slot of the current profile.
int facecode(int slot);
// The rank 1..13 of a face code.
int rankofcode(int code);
// The current profile's card back 1..4.
int cardbackstyle();

void clearcards(int slot);  // -9999: every slot
// The profile's counters of one attempt at a level: multiplier, best run, new stables, time.
void resetattempt(int p);
void resetlevel();
void loadcardimages();
// Brings a saved running level back into the ranges the tables and the rules need: a
// player file is outside data, and one bad value must not index past a table.
void clampcardstate(int p);

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetcardstateglobals();
