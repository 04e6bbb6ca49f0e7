/*
 * Draws the item slots and the plant bar, turns a click on one into a flight to the stable and
 * runs what the item then does. A counter in itemfly or plantfly carries the flight to its end,
 * where arriveitem or arriveplant writes stablecode and stablerank. Most items also start a timer
 * at 1 there, and while it is above 0 the matching run function works on it from frame to frame.
 * extrasidle refuses a new flight while another is under way, so all flights can share one
 * position in extraflyx and extraflyy.
 */
#include "cards/items.h"

#include <algorithm>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/playstep.h"
#include "cards/scoring.h"
#include "cards/stock.h"
#include "cards/tutorial.h"
#include "platform/platform.h"
#include "shell/effects.h"
#include "shell/images.h"
#include "shell/interface.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/sound.h"
#include "shell/startup.h"

// killertimer and blastertimer do not count frames: they wait at 1 until a click hits a target,
// then go back to 0.
int killertimer = 0, blastertimer = 0, turnalluptimer = 0, newstabletimer = 0, jokertimer = 0, randomextratimer = 0,
    doublesunstimer = 0, suddenstriketimer = 0, maxbonustimer = 0;
Table<int, 11> itemfly, plantfly, plantearn;
int extraflyx = 0, extraflyy = 0;
int plantready = 0, itemready = 0;

namespace {

constexpr int extraflight = 15;
constexpr int itembarpan = 171;
constexpr int slotx[4] = {0, 19, 121, 223};
constexpr int plantdx[9] = {0, -140, -95, -50, -5, 46, 90, 130, 175};
constexpr int plantdy[9] = {0, -40, -60, -70, -70, -80, -70, -60, -40};
constexpr int earnowned = 25, earnend = 50;

// What an item does when it reaches the stable, by item id 1..10.
struct ItemArrival {
    int code;
    int* timer;  // started at 1, or none
    int sound;   // 0: silent
};
const ItemArrival arrivals[11] = {
    {0, nullptr, 0},
    {124, nullptr, SOUND_FISHSLAP},            // fish slap
    {125, &killertimer, SOUND_SHOTGUN1},       // murkling killer
    {127, &turnalluptimer, 0},     // turn all up
    {126, &blastertimer, SOUND_BOWLING1},      // murkling blaster
    {128, nullptr, 0},             // max bonus: acts at once
    {133, &newstabletimer, 0},     // new stable
    {130, &jokertimer, SOUND_JOKER},        // joker
    {131, &randomextratimer, SOUND_RANDOMEXTRA1},  // random extra
    {132, &doublesunstimer, 0},    // double suns
    {129, &suddenstriketimer, 0},  // sudden strike
};
constexpr int ITEM_MAXBONUS = 5, ITEM_DOUBLESUNS = 9;
// The random extra's draw 1..9 as an item id: every item but itself.
constexpr int randompick[10] = {0, 1, 2, 4, 3, 5, 10, 7, 9, 6};

float f(int v) { return static_cast<float>(v); }

const TImage& itempicture(int id) {
    static const TImage none;
    const TImage* pictures[11] = {&none,           &fishslapimg,   &killerimg,      &turnallupimg,
                                  &blasterimg,     &maxbonusimg,   &newstableimg,   &jokerimg,
                                  &randomextraimg, &doublesunsimg, &suddenstrikeimg};
    return *pictures[std::clamp(id, 0, 10)];
}

int plantx(int k) { return screenw - 246 + plantdx[k] + 47; }
int planty(int k) { return screenh - 57 + plantdy[k] + 62; }

// Where a card lies in play, on the screen.
int cardleft(int p, int slot) { return cardx(p, slot) + wideoffx2; }
int cardcx(int p, int slot) { return cardleft(p, slot) + CARDW / 2; }
int cardcy(int p, int slot) { return cardy(p, slot) + CARDH / 2; }

// The card in flight is left out although its slot may still hold a kind, so an item cannot hit
// it.
bool inplay(int p, int slot) { return cardkind(p, slot) > 0 && slot != flyingslot(); }
// Flip 1 means turned face up. A reveal card counts without it, since a free one does not turn.
bool aimable(int p, int slot) {
    return inplay(p, slot) && cardfree(p, slot) == 1 && (cardflip(p, slot) == 1 || cardkind(p, slot) == KIND_REVEAL);
}
bool aimedat(int p, int slot) {
    int left = cardleft(p, slot), top = cardy(p, slot);
    return left < mx && mx < left + CARDW && top < my && my < top + CARDH && !boardcovered(mx, my);
}

bool overslot(int j, int y) {
    const TImage& shape = cardfaceimg[1];
    if (shape && collimg) return TestImagesOverlap(shape, f(slotx[j]), f(y), 0, collimg, f(mx), f(my), 0);
    return slotx[j] < mx && mx < slotx[j] + CARDW && y < my && my < y + CARDH;
}

bool overplant(int k) {
    const TImage& shape = plantimg(2, k + 1);
    if (!shape || !coll2img) return false;
    return TestImagesOverlap(shape, f(plantx(k)), f(planty(k)), 0, coll2img, f(mx), f(my), 0);
}

// Each step covers a growing share of the distance still left. With 300 pixels to go, frame 3
// moves 3/15 of them, 60 pixels, and frame 15 covers all the rest, so the flight ends on the
// stable whatever was lost to truncation.
void flystep(int t) {
    float share = static_cast<float>(t) / extraflight;  // exactly 1 on the last frame
    extraflyx = TruncateToInt(extraflyx + (stablex - extraflyx) * share);
    extraflyy = TruncateToInt(extraflyy + (stabley - extraflyy) * share);
}

void startflight(int x, int y, int pointsx, int pointsy) {
    extraflyx = x;
    extraflyy = y;
    takecount += 1;
    addpoints(5, pointsx, pointsy, 2);
    mhit1 = 0;  // the extra takes the click
}

// A slot in flight is handled first and returns early. On the frame of the click the item is still
// drawn in its slot; the movement starts one frame later with counter 2.
void itemslotframe(int p, int j, int y) {
    int id = std::clamp(itemslot(p, j), 0, 10);
    bool hover = itemfly[j] == 0 && overslot(j, y) && inputon == 1 && popupfade == 0 && gamestate == 2;
    // Tooltip 1 belongs to the plant bar, so item ids 1..10 use 2..11.
    if (hover) tooltipitem = id + 1;
    if (itemfly[j] > 0) {
        itemfly[j] += 1;
        flystep(itemfly[j]);
        drawimagechecked(itempicture(id), f(extraflyx), f(extraflyy));
        if (itemfly[j] >= extraflight) {
            arriveitem(id, itembarpan);
            burstcardstars(stablex + 48, stabley + 71);
            // Counter and slot are cleared in the same frame; with the slot still filled the item
            // would be back at rest and could be used again.
            itemfly[j] = 0;
            itemslot(p, j) = 0;
        }
        return;
    }
    if (hover && mhit1 == 1 && extrasidle()) {
        itemfly[j] = 1;
        startflight(slotx[j], y, slotx[j] + 48, y + 71);
        playsound(SOUND_EXTRACARDSELECTION, slotx[j]);
    }
    drawimagechecked(itempicture(id), f(slotx[j]), f(y));
    if (hover) drawimagechecked(cardglowimg, f(slotx[j] - 3), f(y - 3));
}

// The first plant under the pointer that may be used; plant 1 is drawn last, so on top.
int usableplant(int p) {
    // nomovesframe is above 0 while the no-moves panel is up, which keeps the plants behind it
    // from being used.
    if (inputon != 1 || gamestate != 2 || nomovesframe > 0) return 0;
    // A plant being earned can be used from animation frame 25 on, while its picture still fades.
    for (int k = 1; k <= 8; ++k)
        if (plantowned(p, k) > 0 && plantfly[k] == 0 && (plantearn[k] == 0 || plantearn[k] >= earnowned) &&
            overplant(k))
            return k;
    return 0;
}

void plantflight(int p, int k) {
    plantfly[k] += 1;
    flystep(plantfly[k]);
    SetScale(1, 1);
    drawimagechecked(plantimg(1, k + 1), f(extraflyx), f(extraflyy));
    if (plantfly[k] < extraflight) return;
    arriveplant(p, k);
    plantfly[k] = 0;
}

void plantframe(int p, int k, bool usable) {
    float px = f(plantx(k)), py = f(planty(k));
    if (plantfly[k] > 0) {
        plantflight(p, k);
        return;
    }
    // While it is being earned the animation shows the plant.
    if (plantowned(p, k) == 0 || (plantearn[k] > 0 && plantearn[k] < earnowned)) return;
    if (usable) {
        setdrawstate(2.0f * framecount, 1, 1, BLEND_LIGHT, GetAlpha());
        drawimagechecked(gloimg[7], px - 1, py - 18);
        SetRotation(0);
        SetBlend(BLEND_ALPHA);
    }
    drawimagechecked(plantimg(2, k + 1), px, py);
    if (usable) {
        float a = GetAlpha();
        SetBlend(BLEND_LIGHT);
        SetAlpha(0.8f);
        drawimagechecked(plantimg(2, k + 1), px, py);
        SetBlend(BLEND_ALPHA);
        SetAlpha(a);
        if (mhit1 == 1 && extrasidle()) {
            playsound(SOUND_TURNUP, mx);
            plantfly[k] = 1;
            // The card-sized picture starts where the small plant stands.
            startflight(plantx(k) - CARDW / 2, planty(k) - CARDH / 2, plantx(k), planty(k));
        }
    }
}

void earnframe(int p, int k) {
    if (plantearn[k] <= 0) return;
    int px = plantx(k), py = planty(k);
    if (plantearn[k] == 1) {
        playsound(SOUND_GLITTER, px);
        playsound(SOUND_EARNPLANT, px);
    }
    plantearn[k] += 1;
    int sx = GetRandomInt(-30, 30);
    int sy = GetRandomInt(-70, 70);
    addeffect(f(px + sx), f(py + sy), 996, 0, 0);
    int t = plantearn[k];
    // The picture shrinks from nearly double size to normal by frame 25 while it fades in, then
    // fades out until frame 50: frame 10 has scale 1.6 and alpha 0.4, frame 40 scale 1 and alpha
    // 0.4.
    float s = std::max(1.0f, 2 - 0.04f * t);
    float a = t <= earnowned ? 0.04f * t : 1 - 0.04f * (t - earnowned);
    setdrawstate(0, s, s, BLEND_LIGHT, a);
    drawimagechecked(plantimg(2, k + 1), f(px), f(py));
    resetdrawstate();
    // Here the animation stands at normal size and full alpha, so plantframe can take over the
    // plant on the next frame without a jump.
    if (t == earnowned) plantowned(p, k) = 1;
    if (t >= earnend) plantearn[k] = 0;
}

// A card knocked out: its points, its parts, and with `bonus` what its kind gives.
void knockout(int p, int slot, bool bonus) {
    int x = cardcx(p, slot), y = cardcy(p, slot);
    addpoints(5, x, y, 2);
    // The burst places its parts on the board itself.
    burstcardparts(x - wideoffx2, y);
    // Kind and param are kept because the slot is emptied before the reveal at the end needs them.
    int kind = cardkind(p, slot), param = cardparam(p, slot);
    if (bonus && kind == KIND_PLANT) plantowned(p, std::clamp(param, 1, 8)) = 1;
    // Cash param 1 asks for 50 points and param 2 for 50 twice, so 100; param 3 sets the
    // multiplier instead and asks for 25.
    if (bonus && kind == KIND_CASH && (param == 1 || param == 2)) addpoints(50, x, y, 7);
    if (bonus && kind == KIND_CASH && param == 2) addpoints(50, x, y, 4);
    if (bonus && kind == KIND_CASH && param == 3) {
        burstcardbig(x, y);
        multiplier[p] = 2;
        addpoints(25, x, y, 9);
    }
    cardkind(p, slot) = KIND_NONE;
    columncount(p, std::clamp(cardcolumn(p, slot), 0, COLUMNS)) -= 1;
    if (bonus && kind == KIND_REVEAL) revealcards(p, param, false);
}

void stableglow() {
    float a = GetAlpha();
    // Swings between 0.1 and 0.5 of the caller's alpha, one full swing in 90 frames.
    SetAlpha(a * (0.3f + 0.2f * SinDeg(4.0f * framecount)));
    drawimagechecked(extracardglowimg, f(stablex + 48), f(stabley + 71));
    SetAlpha(a);
}

}  // namespace

// The plant stays owned until this point, so plantready holds during the flight and autoend cannot
// close the level under it.
void arriveplant(int p, int k) {
    stablecode[p] = CODE_PLANT + k;
    stablerank[p] = k;
    plantowned(p, k) = 0;
}

bool extraflying() {
    for (int k = 1; k <= 10; ++k)
        if (itemfly[k] > 0 || plantfly[k] > 0) return true;
    return false;
}

// stabletimer rests at 20. Running item actions are not tested here: the blocking ones turn
// inputon off, and the hover tests need inputon.
bool extrasidle() {
    int p = prow();
    return flytimer[p] == 0 && flyingcard == 0 && !extraflying() && stabletimer[p] == 20 && stockdrawpending == 0;
}

// maxbonustimer is left out, since the max bonus does its work within arriveitem.
bool itemactionrunning() {
    return killertimer > 0 || blastertimer > 0 || turnalluptimer > 0 || newstabletimer > 0 || jokertimer > 0 ||
           randomextratimer > 0 || doublesunstimer > 0 || suddenstriketimer > 0;
}

// Item 4, for example, writes code 126, sets blastertimer to 1 and plays SOUND_BOWLING1. Fish slap
// and max bonus have no timer; the latter records its combo and calls drawstock at once.
void arriveitem(int id, int pan) {
    int p = prow();
    const ItemArrival& a = arrivals[std::clamp(id, 0, 10)];
    if (a.code == 0) return;
    stablecode[p] = a.code;
    if (a.timer) *a.timer = 1;
    if (a.sound > 0) playsound(a.sound, pan);
    if (id == ITEM_MAXBONUS) {
        recordcombo(12);
        drawstock();
    }
    stablerank[p] = RANK_ITEM;
}

void revealcards(int p, int group, bool everygroup) {
    for (int slot = 1; slot <= SLOTS; ++slot) {
        int g = cardgroup(p, slot);
        // With everygroup set the group argument is ignored; cards of lock group 0 are never
        // touched.
        if (cardkind(p, slot) <= 0 || g <= 0 || (!everygroup && g != group)) continue;
        // Depth 1 starts at 28 and depth 14, the highest a level file may hold, at 2. That is
        // still above 1, the value of a card already face up.
        cardflip(p, slot) = 30 - 2 * carddepth(p, slot);
        cardturns(p, slot) = 1;  // a covered card must keep its turn
        if (!everygroup) continue;
        for (int i = 0; i < 3; ++i) {
            float vx = 0, vy = 0;
            if (g == 1) {
                vx = GetRandomInt(-50, 50) * 0.3f;
                vy = GetRandomInt(-50, 20) * 0.3f;
            } else {
                vx = GetRandomInt(-50, 50) * 0.2f;
                vy = GetRandomInt(-50, 0) * 0.2f;
            }
            addeffect(f(cardcx(p, slot)), f(cardcy(p, slot)), g == 1 ? 870 : 880, vx, vy);
        }
    }
}

void drawitemslots() {
    int p = prow();
    itemready = 0;
    bool none = true;
    int y = screenh - 166;
    drawimagechecked(extrabarimg, f(itembarpan), f(screenh - 40));
    for (int j = 1; j <= 3; ++j) {
        int id = itemslot(p, j);
        if (id <= 0) continue;
        // Max bonus and double suns leave the cards on the board alone, so at rest they do not
        // count as a way out of a stuck level. In flight any item counts, which keeps the level
        // open until it lands.
        if (itemfly[j] > 0 || (id != ITEM_MAXBONUS && id != ITEM_DOUBLESUNS)) none = false;
        itemslotframe(p, j, y);
    }
    if (!none) itemready = 1;
}

void drawplantbar() {
    int p = prow();
    plantready = 0;
    float bx = f(screenw - 246), by = f(screenh - 57);
    drawimagechecked(flowerbarimg, bx, by);
    int usable = usableplant(p);
    for (int k = 8; k >= 1; --k) {
        plantframe(p, k, k == usable);
        earnframe(p, k);
    }
    SetScale(1, 1);
    drawimagechecked(flowerbar2img, bx + 61, by + 30);
    if (mx > bx - 100 && my > by - 50) tooltipitem = 1;
    // Read after the plants were drawn, because a landing or an earned plant changes ownership
    // during the loop.
    for (int k = 1; k <= 8; ++k)
        if (plantowned(p, k) > 0) plantready = 1;
}

void runkiller() {
    int p = prow();
    stableglow();
    if (killertimer != 1) return;
    // Every card the shot could hit shakes; the shot itself takes the topmost one.
    int target = 0;
    for (int slot = SLOTS; slot >= 1; --slot) {
        if (!aimable(p, slot) || !aimedat(p, slot)) continue;
        shaketimer(p, slot) = 20;
        if (target == 0) target = slot;
    }
    if (target == 0 || mhit1 != 1) return;
    mhit1 = 0;
    playsound(SOUND_SHOTGUN2, cardcx(p, target));
    playsound(SOUND_KILLEDMURKLING, cardcx(p, target));
    knockout(p, target, true);
    killertimer = 0;
    drawstock();
}

void runblaster() {
    int p = prow();
    stableglow();
    if (blastertimer != 1) return;
    int column = 0;
    for (int slot = 1; slot <= SLOTS; ++slot)
        if (inplay(p, slot) && cardfree(p, slot) == 1 && aimedat(p, slot)) column = cardcolumn(p, slot);
    if (column <= 0) return;
    bool shot = mhit1 == 1;
    int lastx = centerx;
    for (int slot = 1; slot <= SLOTS; ++slot) {
        // The whole column goes, covered and face-down cards too; only the aim needs a free card.
        if (!inplay(p, slot) || cardcolumn(p, slot) != column) continue;
        shaketimer(p, slot) = 20;
        if (!shot) continue;
        lastx = cardcx(p, slot);
        knockout(p, slot, true);
    }
    if (!shot) return;
    mhit1 = 0;
    playsound(SOUND_BOWLING3, lastx);
    blastertimer = 0;
    drawstock();
}

void runsuddenstrike() {
    int p = prow();
    int t = ++suddenstriketimer;
    if (t == 2) {
        playsound(SOUND_SUDDENSTRIKE, centerx);
        stopmusic();
    }
    for (int slot = 1; slot <= SLOTS; ++slot) {
        if (!inplay(p, slot)) continue;
        shaketimer(p, slot) = 20;
        int r = 0;
        // In frames 51 to 149 each card falls with a chance of 1 in 30, after 150 with 1 in 15,
        // and frame 200 takes all that are left.
        if (t > 50 && t < 150) r = GetRandomInt(1, 30);
        if (t > 150) r = GetRandomInt(1, 15);
        if (t == 200) r = 1;
        if (r == 1) knockout(p, slot, false);
    }
}

void runnewstable() {
    int p = prow();
    int t = ++newstabletimer;
    if (t < 50) {
        // Truncation makes the step 0 once fewer than 20 pixels are left, so the row does not
        // quite reach screenh + 20.
        stablerowy = TruncateToInt(stablerowy - (stablerowy - (screenh + 20)) * 0.05f);
        if (t == 2) playsound(SOUND_TURNUP, centerx);
    }
    if (t == 50) {
        // The stock is refilled while the row is lowered; codes with a mark other than 2 keep it.
        for (int code = 1; code <= 52; ++code)
            if (cardused(p, code) == 2) cardused(p, code) = 0;
        stockcount[p] = stockstart[p];
        newstablecount[p] += 1;
    }
    if (t > 50) {
        // On the way up truncation closes the last gap: from 581 the step gives 580.8, cut to 580,
        // where the row then stays.
        stablerowy = TruncateToInt(stablerowy - (stablerowy - 580) * 0.2f);
        if (t == 52) playsound(SOUND_TURNDOWN, centerx);
    }
    int sy = GetRandomInt(1, 120);
    int sx = GetRandomInt(1, 260);
    addeffect(f(centerx - 130 + sx), f(stablerowy + sy), 996, 0, 0);
    if (framecount % 8 == 0 && t < 60) playsound(SOUND_GLITTER, centerx);
    if (t == 90) {
        newstabletimer = 0;
        drawstock();
    }
}

void runturnallup() {
    int p = prow();
    if (turnalluptimer != 1) return;
    playsound(SOUND_TURNALLUP, stablex + 48);
    revealcards(p, 0, true);
    for (int slot = 1; slot <= SLOTS; ++slot) {
        if (cardkind(p, slot) != KIND_REVEAL) continue;
        int param = cardparam(p, slot);
        // All groups were opened just above, so reveal cards for group 1 or 2 have nothing left to
        // open and become cash cards worth 50 points.
        if (param != 1 && param != 2) continue;
        cardkind(p, slot) = KIND_CASH;
        cardparam(p, slot) = 1;
        // A free reveal card never turned: as a cash card it must turn to show its face.
        if (cardfree(p, slot) == 1 && cardflip(p, slot) <= 1 && cardshown(p, slot) == 0) cardflip(p, slot) = 10;
    }
    turnalluptimer = 0;
    drawstock();
}

void runjoker() {
    int p = prow();
    jokertimer += 1;
    int vy = GetRandomInt(-100, -10);
    int vx = GetRandomInt(-100, 100);
    addeffect(f(centerx) + centerx * SinDeg(5.0f * jokertimer), 768, 895, vx * 0.05f, vy * 0.2f);
    for (int slot = 1; slot <= SLOTS; ++slot)
        if (aimable(p, slot)) shaketimer(p, slot) = 20;
    if (jokertimer > 200) {
        jokertimer = 0;
        drawstock();
    }
}

void runrandomextra() {
    int t = ++randomextratimer;
    int dx = GetRandomInt(-48, 48);
    int dy = GetRandomInt(-71, 71);
    if (framecount % 2 == 0) addeffect(f(stablex + 48 + dx), f(stabley + 71 + dy), 896, 0.07f * dx, 0.07f * dy);
    if (t != 50) return;
    // Cleared before arriveitem starts the drawn item's own timer; a draw of 6, for example, is
    // item 10 and sets suddenstriketimer.
    randomextratimer = 0;
    arriveitem(randompick[GetRandomInt(1, 9)], stablex + 48);
    burstcardstars(stablex + 48, stabley + 71);
}

void rundoublesuns() {
    doublesunstimer += 1;
    if (doublesunstimer < 50) return;
    burstcardbig(stablex + 48, stabley + 41);
    // Set rather than doubled, so it stays 2 when a cash card has already given it.
    multiplier[prow()] = 2;
    addpoints(25, stablex + 48, stabley + 41, 9);
    drawstock();
    doublesunstimer = 0;
}

// The max bonus acts on arrival; its frame does nothing.
void runmaxbonus() {}

// Every global of this file back to its value at start.
void resetitemsglobals() {
    resettostart(killertimer, blastertimer, turnalluptimer, newstabletimer, jokertimer, randomextratimer,
                 doublesunstimer, suddenstriketimer, maxbonustimer, itemfly, plantfly, plantearn, extraflyx, extraflyy,
                 plantready, itemready);
}
