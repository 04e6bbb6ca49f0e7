// The shop: the profile's points buy items for its three item slots and the plant set;
// an item in a slot sells back for its full price.
#pragma once

#include "platform/platform.h"

constexpr int SHOPITEMS = 10;
constexpr int PLANTPRICE = 800;  // each plant the profile does not own yet

extern int shoptipfade, shoptipx, shoptipy;
extern TImage shopbgimg, shopfieldimg, shoppanelimg, shopheadlineimg;

// The price of an item 1..10, also its refund; 0 for anything else.
int itemprice(int item);
// What the plant set costs the current profile now.
int plantsetprice();
// The lowest empty item slot 1..3 of the current profile, 0 when all hold an item.
int freeitemslot();

void loadshopstuff_dynamic();
void deleteshopstuff_dynamic();
void instshop();
void showshop();

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetshopglobals();
