// Items and plants: the item slots, the plant bar, the item actions and the earn animation.
#pragma once

#include "shell/tables.h"

// Item actions: 0 idle, otherwise the frames the action has run.
extern int killertimer, blastertimer, turnalluptimer, newstabletimer, jokertimer, randomextratimer, doublesunstimer,
    suddenstriketimer, maxbonustimer;
extern Table<int, 11> itemfly, plantfly;  // item slots 1..3, plants 1..8: frames of the flight
extern Table<int, 11> plantearn;          // plants 1..8: frames of the earn animation
extern int extraflyx, extraflyy;
extern int plantready, itemready;  // an extra can still be used

// A plant or an item is on its way to the stable.
bool extraflying();
// An extra may start: nothing flies, the stable is idle and no stock draw waits.
bool extrasidle();
bool itemactionrunning();
// Item id 1..10 reaches the stable: its stable code, its action and its sound panned at x.
void arriveitem(int id, int pan);
// Plant k reaches the stable: it plays as a card of rank k and leaves the plant bar.
void arriveplant(int p, int k);
// Locked cards still on the board turn face up: one lock group, or every group with its particles.
void revealcards(int p, int group, bool everygroup);

void drawitemslots();
void drawplantbar();
void runsuddenstrike();
void runnewstable();
void runkiller();
void runblaster();
void runturnallup();
void runrandomextra();
void rundoublesuns();
void runjoker();
void runmaxbonus();

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetitemsglobals();
