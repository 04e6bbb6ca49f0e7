#include "cards/items.h"

int killertimer = 0, blastertimer = 0, turnalluptimer = 0, newstabletimer = 0, jokertimer = 0, randomextratimer = 0,
    doublesunstimer = 0, suddenstriketimer = 0, maxbonustimer = 0;
Table<int, 11> itemfly, plantfly, plantearn;
int extraflyx = 0, extraflyy = 0;
int plantready = 0, itemready = 0;

// Placeholder until the items and plants arrive.
void drawitemslots() {}
// Placeholder until the items and plants arrive.
void drawplantbar() {}
// Placeholder until the items and plants arrive.
void runsuddenstrike() {}
// Placeholder until the items and plants arrive.
void runnewstable() {}
// Placeholder until the items and plants arrive.
void runkiller() {}
// Placeholder until the items and plants arrive.
void runblaster() {}
// Placeholder until the items and plants arrive.
void runturnallup() {}
// Placeholder until the items and plants arrive.
void runrandomextra() {}
// Placeholder until the items and plants arrive.
void rundoublesuns() {}
// Placeholder until the items and plants arrive.
void runjoker() {}
// The max bonus acts on arrival; its frame does nothing.
void runmaxbonus() {}
