// The shop: the profile's points buy items for its three item slots and the plant set;
// an item in a slot sells back for its full price.
#pragma once

#include "platform/platform.h"

constexpr int SHOPITEMS = 10;
constexpr int PLANTPRICE = 800;  // each plant the profile does not own yet

// Where each item stands and what it costs: x from the screen's centre, y the item's
// centre row. An item's entry is its id + 1.
struct ShopItem {
    int x, y, price;
};
inline constexpr ShopItem shopitems[SHOPITEMS + 1] = {
    {0, 0, 0},         {-400, 260, 2000}, {-255, 260, 1200}, {-110, 260, 1500}, {35, 260, 3000},   {180, 260, 3500},
    {-400, 480, 3500}, {-255, 480, 5000}, {-110, 480, 2500}, {35, 480, 3500},   {180, 480, 12000},
};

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
