/*
 * Draws the shop each frame and handles buying and selling in the same pass, as each part both
 * draws itself and reacts to the mouse. instshop loads the pictures and switches to the screen,
 * after which showshop draws the items, the plant set, the profile's slots and the tip. Items and
 * plants are paid from totalscore, and each deal is saved at once. Entries are numbered one ahead
 * of items, because entry 1 is the plant set.
 */
#include "cards/shop.h"

#include <algorithm>

#include "cards/cardstate.h"
#include "cards/leveltables.h"
#include "shell/backgrounds.h"
#include "shell/fade.h"
#include "shell/fonts.h"
#include "shell/images.h"
#include "shell/interface.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/texts.h"

int shoptipfade = 0, shoptipx = 0, shoptipy = 0;
TImage shopbgimg, shopfieldimg, shoppanelimg, shopheadlineimg;

namespace {

constexpr int buybutton = 9;
constexpr int backbutton = 12;
constexpr int cashsound = SOUND_CASH;
constexpr int salesound = SOUND_CLICK;
constexpr int plantentry = 1;

// The bar plants' centres from the bar's centre, plants 1..8.
constexpr int plantdx[9] = {0, -93, -48, -3, 42, 93, 137, 177, 222};
constexpr int plantdy[9] = {0, 22, 2, -8, -8, -18, -8, 2, 22};

// Ties each picture variable to its file, so loading and releasing walk the same table and a new
// picture needs only a new row.
struct ShopPicture {
    TImage* image;
    const char* file;
};
const ShopPicture shoppictures[] = {
    {&shopbgimg, "data\\shop/shopbg.jpg"},
    {&shopfieldimg, "data\\shop/field.png"},
    {&shoppanelimg, "data\\shop/panel.png"},
    {&shopheadlineimg, "data\\shop/headlinefield.png"},
};

float f(int v) { return static_cast<float>(v); }

TImage itempicture(int item) {
    // Built anew at each call, so it takes the images as they are now and not as they were at
    // first use. An item outside 1..SHOPITEMS gives an empty picture.
    const TImage pictures[SHOPITEMS + 1] = {nullptr,        fishslapimg,   killerimg,      turnallupimg,
                                            blasterimg,     maxbonusimg,   newstableimg,   jokerimg,
                                            randomextraimg, doublesunsimg, suddenstrikeimg};
    return item >= 1 && item <= SHOPITEMS ? pictures[item] : nullptr;
}

// The shop reacts to a click only where the screen's buttons would: no popup, no pause,
// no fade running.
bool shopinput() { return uilayer == 1 && popupid == 0 && popupfade == 0 && paused == -1 && fadestate == 1; }

bool developerbuys() { return debugflag == 1 && keyf3 == 1; }

// The debug keys unlock an entry only for as long as they count as held; the profile's own mark is
// not changed.
bool earned(int entry) { return itemearned(prow(), entry) != 0 || developerbuys(); }

// The fade's grey, scaled per channel; 1, 1, 1 gives it back.
void tint(float r, float g, float b) {
    // The colour stays set for whatever is drawn next, so each tint is followed by tint(1, 1, 1).
    // At fadelevel 255 a factor of 0.45 gives 114.
    SetColor(TruncateToInt(fadelevel * r), TruncateToInt(fadelevel * g), TruncateToInt(fadelevel * b));
}

// A price the points do not cover stands in red.
void pricepanel(int x, int y, int price, int textx, int texty) {
    drawimagechecked(shoppanelimg, f(x), f(y));
    SetScale(0.5f, 0.5f);
    drawimagechecked(ballsimg, f(x - 50), f(y - 2));
    SetScale(1, 1);
    // A price equal to the points is still covered, matching the test that enables the buy button.
    if (price > totalscore[prow()]) tint(1, 0.35f, 0.3f);
    drawtext(FormatInt(price), f(textx), f(texty), 3, 4);
    tint(1, 1, 1);
}

// A button that cannot buy is dimmed and faded, so it does not look as if it could.
int buybuttonat(int x, int y, bool canbuy) {
    if (!canbuy) SetAlpha(0.5f);
    int result = button(f(x), f(y), buybutton, canbuy ? 1 : 0, "");
    SetAlpha(1);
    return result;
}

void buy(int x) {
    playsound(cashsound, x);
    // Callers change the points and the goods first, so the saved profile holds both sides of the
    // deal.
    saveplayer(curplayer);
}

// One item's field, picture, price and buy button; gives the entry when it is pointed at.
int drawshopitem(int item, int freeslot) {
    int p = prow();
    const ShopItem& it = shopitems[item];
    int x = centerx + it.x, y = it.y, entry = item + 1;
    int pointed = 0;
    drawimagechecked(shopfieldimg, f(x), f(y + 23));
    // The area covers the picture and the price panel below it, so the tip stays up while the
    // mouse moves to the buy button.
    if (x - 48 < mx && mx < x + 48 && y - 71 < my && my < y + 91) {
        pointed = entry;
        // The tip's centre is kept at least 250 pixels from the left edge, as drawplantset does at
        // the right.
        shoptipx = std::max(x - 48, 250);
        shoptipy = y + 131;
    }
    // An item still locked lies in the dark until its level is won.
    if (!earned(entry)) tint(0.45f, 0.45f, 0.45f);
    drawimagechecked(itempicture(item), f(x - 48), f(y - 71));
    tint(1, 1, 1);
    pricepanel(x, y + 79, it.price, x - 14, y + 66);
    // A freeslot of 0 means all three slots are full, which blocks buying whatever the points.
    bool canbuy = it.price <= totalscore[p] && earned(entry) && freeslot > 0;
    // The click alone does not decide: canbuy keeps the points from going below 0, and shopinput
    // refuses a click during a fade, a pause or a popup.
    if (buybuttonat(x + 39, y + 79, canbuy) == BUTTON_CLICKED && canbuy && shopinput()) {
        totalscore[p] -= it.price;
        itemslot(p, freeslot) = item;
        buy(x + 48);
    }
    return pointed;
}

int drawplantset() {
    int p = prow();
    int c = centerx + 350;
    int pointed = 0;
    drawimagechecked(shopheadlineimg, f(c), 140);
    drawtext(menuline(21, 5), f(c), 130, 3, 1);
    for (int k = 1; k <= 8; ++k) {
        // A plant the profile still lacks glows.
        if (plantowned(p, k) == 0) {
            SetBlend(BLEND_LIGHT);
            drawimagechecked(cardglowimg, f(c - 51), f(35 * k + 151));
            SetBlend(BLEND_ALPHA);
        }
        if (!earned(plantentry)) tint(0.45f, 0.45f, 0.45f);
        // Picture numbers run one ahead of the plants, so plant 1 uses picture 2 and plant 8
        // picture 9.
        drawimagechecked(plantimg(1, k + 1), f(c - 48), f(35 * k + 154));
        tint(1, 1, 1);
        SetAlpha(1);
    }
    if (c - 48 < mx && mx < c + 48 && 180 < my && my < 580) {
        pointed = plantentry;
        // With centerx 512 and screenw 1024, c is 862 and 862 + 250 passes the edge, so the tip
        // moves to 774.
        shoptipx = c + 250 > screenw ? screenw - 250 : c;
        shoptipy = 610;
    }
    int price = plantsetprice();
    pricepanel(c, 558, price, c - 13, 545);
    // A price of 0 means every plant is already owned, so there is nothing left to buy.
    bool canbuy = price > 0 && price <= totalscore[p] && earned(plantentry);
    if (buybuttonat(c + 39, 557, canbuy) == BUTTON_CLICKED && canbuy && shopinput()) {
        totalscore[p] -= price;
        // Owned plants are set again without harm, as plantsetprice charged only for the missing
        // ones.
        for (int k = 1; k <= 8; ++k) plantowned(p, k) = 1;
        buy(c);
    }
    return pointed;
}

// Called while the mouse is over a filled slot: shows the refund and sells on a click. The refund
// is the full shop price and has to be read before the slot is emptied.
void sellslot(int slot, int sx, int sy) {
    int p = prow();
    int refund = itemprice(itemslot(p, slot));
    drawimagechecked(cardglowimg, f(sx - 3), f(sy - 3));
    drawimagechecked(tooltipimg, f(sx + 48), f(sy - 25));
    drawtext(menuline(21, 8), f(sx + 48), f(sy - 40), 3, 7);
    drawtext(menuline(21, 9) + " " + FormatInt(refund) + " " + menuline(21, 10), f(sx + 48), f(sy - 23), 3, 7);
    if (mhit1 != 1 || !shopinput()) return;
    // Uses up the click, so nothing drawn later in the frame that looks at mhit1 acts on it as
    // well.
    mhit1 = 0;
    playsound(salesound, mx);
    totalscore[p] += refund;
    itemslot(p, slot) = 0;
    saveplayer(curplayer);
}

void drawitemslotsforsale() {
    int p = prow();
    drawimagechecked(extrabarimg, f(centerx - 341), f(screenh - 40));
    for (int slot = 1; slot <= 3; ++slot) {
        int item = itemslot(p, slot);
        if (item <= 0) continue;
        int sx = centerx - 493 + 102 * (slot - 1), sy = screenh - 166;
        // The mouse is tested against the shape of a card face at the slot's place, not the item's
        // picture, so all slots react over the same area.
        bool pointed = TestImagesOverlap(cardfaceimg[1], f(sx), f(sy), 0, collimg, f(mx), f(my), 0);
        drawimagechecked(itempicture(item), f(sx), f(sy));
        // Comes after the picture so that the glow and the tip lie over it.
        if (pointed) sellslot(slot, sx, sy);
    }
}

void drawshopplantbar() {
    int p = prow();
    int b = screenw == 1024 ? centerx + 270 : centerx + 290;
    int by = screenh - 56;
    drawimagechecked(flowerbarimg, f(b), f(by));
    for (int k = 1; k <= 8; ++k)
        if (plantowned(p, k) > 0) drawimagechecked(plantimg(2, k + 1), f(b + plantdx[k]), f(by + plantdy[k]));
    SetScale(1, 1);
    // Drawn after the plants so that it lies over them.
    drawimagechecked(flowerbar2img, f(b + 61), f(screenh - 26));
}

void drawshoptip(int entry) {
    // With nothing pointed at the fade starts over. Moving straight from one entry to another
    // keeps it, so the new tip shows at the strength already reached.
    if (entry <= 0 || popupfade != 0 || paused != -1) {
        shoptipfade = 0;
        return;
    }
    shoptipfade += 1;
    SetAlpha(0.05f * shoptipfade);
    float x = f(shoptipx), y = f(shoptipy);
    drawimagechecked(tooltipimg, x, y);
    drawtext(menuline(28, 4 * entry - 3), x, y - 21, 3, 7);
    // Asks the profile directly and not earned(), so the tip still names the unlocking level while
    // the debug keys are held.
    if (itemearned(prow(), entry) == 0)
        drawtext(menuline(28, 45) + " " + FormatInt(itemlevel[entry]) + " " + menuline(28, 46), x, y + 1, 3, 7);
    else
        drawtextwrapped(menuline(28, 4 * entry - 2), x, y - 15, 356, 12, 3, 7);
    SetAlpha(1);
}

void drawtitleandscore() {
    drawtext(menuline(21, 1), f(centerx), 45, 3, 4);
    drawimagechecked(ballsimg, f(centerx + 395), 26);
    drawtext(FormatInt(totalscore[prow()]), f(centerx + 365), 16, 2, 3);
}

}  // namespace

// Anything outside 1..SHOPITEMS costs 0, so an empty slot would refund nothing.
int itemprice(int item) { return item >= 1 && item <= SHOPITEMS ? shopitems[item].price : 0; }

int plantsetprice() {
    int price = 0;
    // Only missing plants are charged: with six owned the price is twice PLANTPRICE, and with all
    // eight it is 0.
    for (int k = 1; k <= 8; ++k)
        if (plantowned(prow(), k) == 0) price += PLANTPRICE;
    return price;
}

int freeitemslot() {
    // The lowest free slot is taken first, and a sold item's slot can be filled again.
    for (int slot = 1; slot <= 3; ++slot)
        if (itemslot(prow(), slot) == 0) return slot;
    return 0;
}

void loadshopstuff_dynamic() {
    for (const ShopPicture& s : shoppictures) *s.image = loadimagechecked(s.file);
}

void deleteshopstuff_dynamic() {
    for (const ShopPicture& s : shoppictures) s.image->reset();
}

void instshop() {
    // Has to be noted before screen changes further down, or the screen the player came from would
    // be lost.
    prevscreen = screen;
    // Other screens' pictures go before the shop's own are loaded, so both sets are not held in
    // memory together.
    releasepicturesbut(PICTURES_SHOP | PICTURES_LOAD | PICTURES_TITLEBG);
    CollectGarbage();
    loadshopstuff_dynamic();
    shoptipfade = 0;
    shophint[prow()] = 100;
    playmusicfile("/music/shop.ogg", 1);
    screen = SCREEN_SHOP;
    fadein();
}

void showshop() {
    int p = prow();
    SetColor(fadelevel, fadelevel, fadelevel);
    SetBlend(BLEND_SOLID);
    drawimagechecked(shopbgimg, f(centerx), f(centery));
    SetBlend(BLEND_ALPHA);
    SetAlpha(1);
    if (debugflag == 1 && keyf4 == 1) totalscore[p] = 10000;
    int freeslot = freeitemslot();
    drawimagechecked(shopheadlineimg, f(centerx - 100), 140);
    drawtext(menuline(21, 6), f(centerx - 100), 130, 3, 1);
    int pointed = 0;
    // The plant set is asked after the items, so if both were pointed at its entry would win.
    for (int item = 1; item <= SHOPITEMS; ++item) {
        int h = drawshopitem(item, freeslot);
        if (h > 0) pointed = h;
    }
    int h = drawplantset();
    if (h > 0) pointed = h;
    drawitemslotsforsale();
    drawshopplantbar();
    // Drawn after the goods and the bars so that the tip lies over them.
    drawshoptip(pointed);
    drawtitleandscore();
    if (button(f(centerx), f(screenh - 45), backbutton, 1, menuline(21, 2)) == BUTTON_CLICKED) {
        saveplayer(curplayer);
        goscreen(SCREEN_MAP, 0);
    }
    // Set after this frame's buttons have been handled, so a popup opened now blocks the shop from
    // the next frame on. shopinput needs layer 1.
    uilayer = popupid > 0 ? 2 : 1;
    drawpopup();
}

// Every global of this file back to its value at start.
void resetshopglobals() {
    resettostart(shoptipfade, shoptipx, shoptipy, shopbgimg, shopfieldimg, shoppanelimg, shopheadlineimg);
}
