/*
 * Runs the card columns of the level on screen: opens cards nothing lies on, scores cleared
 * columns, finds the card under the pointer, takes it and flies it to the stable. playframe drives
 * one frame, and its order matters, as uncovercards settles which cards are free before
 * updatecolumncards marks, hit-tests and draws them. A taken card leaves its column's count at
 * once but keeps its slot until landflight puts it on the stable; in between, flyingslot() lets
 * the other steps skip it. Turning is a countdown in cardflip, advanced by drawing: above 10 the
 * card waits, 10 to 2 is the visible turn, and 1 is face up.
 */
#include "cards/columns.h"

#include <algorithm>
#include <array>

#include "cards/cardstate.h"
#include "cards/ingame.h"
#include "cards/items.h"
#include "cards/leveltables.h"
#include "cards/playstep.h"
#include "cards/scoring.h"
#include "cards/stock.h"
#include "cards/tutorial.h"
#include "platform/platform.h"
#include "shell/effects.h"
#include "shell/images.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/startup.h"

// flyingcard is a slot number, 0 when no card is in the air. flyx and flyy leave out wideoffx2,
// which is added when drawing.
int flyingcard = 0, flyx = 0, flyy = 0, anyplayable = 0;

namespace {

// Tied to the factors in flycard: 20 * 0.05 covers the whole distance, and 20 * 9 degrees brings
// the tilt back to zero. Changing one means changing all three.
constexpr int flightframes = 20;

// x scale of the turn by cardflip, 10 down to 2: the back narrows, then the face widens.
constexpr float flipscale[11] = {0, 0, 0.8f, 0.6f, 0.4f, 0.2f, 0.1f, 0.2f, 0.4f, 0.6f, 0.8f};
// Flips 10 to 6 show the back and 5 to 2 the face, so the picture changes right after the
// narrowest step.
constexpr int lastbackflip = 6;

// Reveal particles by lock group: kind, x and y speed ranges, speed factor.
struct RevealBurst {
    int kind, vxlo, vxhi, vylo, vyhi;
    float factor;
    int extra;  // the particle at the taken card
};
// Entry 0 only fills the place of the unlocked group, so that groups 1 and 2 index the table
// directly.
constexpr RevealBurst revealbursts[3] = {
    {0, 0, 0, 0, 0, 0, 0},
    {870, -50, 50, -50, 20, 0.3f, 869},  // birds: feathers, and the pig's cannon
    {880, -50, 50, -50, 0, 0.2f, 894},   // fruit: fruit parts, and the ninja
};

// Boxes over the board, marked this frame and the frame before.
constexpr int maxcovers = 8;
struct Cover {
    int left, top, right, bottom;
};
// One set is filled during a frame while the other, complete from the frame before, answers
// boardcovered. Overlays can therefore mark their boxes before or after the cards are tested.
std::array<std::array<Cover, maxcovers>, 2> covers{};
std::array<int, 2> covercount{};
int markedcovers = 0;  // index of the set being marked

int centrex(int p, int slot) { return carddrawx(p, slot) + 48 + wideoffx2; }
int centrey(int p, int slot) { return carddrawy(p, slot) + 71; }

bool alwaystaken(int kind) {
    return kind == KIND_PLANT || kind == KIND_REVEAL || kind == KIND_FISHSLAP || kind == KIND_CASH;
}

// Reveal cards never get the opening turn in uncovercards, so they count as facing without a flip
// of 1.
bool facing(int p, int slot) { return cardflip(p, slot) == 1 || cardkind(p, slot) == KIND_REVEAL; }

// A flying card keeps its kind until it lands, so the kind alone does not tell whether a slot
// still lies on the board.
bool present(int p, int slot) { return cardkind(p, slot) > 0 && slot != flyingslot(); }

bool tutorialwaits() { return selectedlevel == 1 && tutorialon == 1 && tutorialpage < 2; }

// A locked card shows its group's picture instead of the profile's card back. A locked reveal card
// has no picture at all.
TImage backside(int p, int slot) {
    int group = cardgroup(p, slot);
    int kind = cardkind(p, slot);
    if (group > 0) return kind == KIND_REVEAL ? nullptr : lockimg[std::clamp(group, 1, 2)];
    if (kind == KIND_REVEAL) return revealcardimg[std::clamp(cardparam(p, slot), 1, 2)];
    return cardbackimg[cardbackstyle()];
}

TImage faceside(int p, int slot) {
    int kind = cardkind(p, slot);
    const TImage cashfaces[3] = {cashimg, cash2img, doublesunsimg};
    if (isrank(kind)) return cardfaceimg[facecode(slot) - 1];
    if (kind == KIND_FISHSLAP) return fishslapimg;
    if (kind == KIND_CASH) return cashfaces[std::clamp(cardparam(p, slot), 1, 3) - 1];
    if (kind == KIND_PLANT) return plantimg(1, std::clamp(cardparam(p, slot), 1, 8) + 1);
    return nullptr;
}

// The card under the pointer that reacts to it: the topmost, as it is drawn last.
int hoveredcard() {
    int p = prow();
    // Taking is possible only with the stable timer at its full 20 and no card in flight. As
    // flyingcard holds a single slot, a second take during a flight would overwrite the first.
    if (stabletimer[p] != 20 || flytimer[p] != 0 || inputon != 1 || gamestate == 3 || popupfade != 0) return 0;
    // A card taken now would land under the extra on its way.
    if (extraflying()) return 0;
    if (boardcovered(mx, my)) return 0;
    // Walks down from the highest slot because updatecolumncards draws upwards from 1; the first
    // hit is thus the card seen on top.
    for (int slot = SLOTS; slot >= 1; --slot) {
        if (!present(p, slot) || cardfree(p, slot) != 1 || !facing(p, slot)) continue;
        int left = cardx(p, slot) + wideoffx2, top = cardy(p, slot);
        if (left < mx && mx < left + CARDW && top < my && my < top + CARDH) return slot;
    }
    return 0;
}

// The count drops here and not on landing, so the column may be scored as cleared while its last
// card is still in the air. The kind has to stay, since flycard and landflight read it.
void flytostable(int p, int slot, int) {
    flyx = cardx(p, slot);
    flyy = cardy(p, slot);
    flyingcard = slot;
    flytimer[p] = 1;
    takecount += 1;
    columncount(p, cardcolumn(p, slot)) -= 1;
    addpoints(5, centrex(p, slot), centrey(p, slot), 2);
    playsound(SOUND_CARD_COLUMN, centrex(p, slot));
}

void takeplant(int p, int slot, int) {
    int x = centrex(p, slot), y = centrey(p, slot);
    addpoints(10, x, y, 2);
    cardkind(p, slot) = KIND_NONE;
    // Owned at once: the earn animation only shows it, and leaving the level must not lose it.
    int plant = std::clamp(cardparam(p, slot), 1, 8);
    plantowned(p, plant) = 1;
    plantearn[plant] = 1;
    takecount += 1;
    columncount(p, cardcolumn(p, slot)) -= 1;
    playsound(SOUND_CARD_COLUMN, x);
    for (int i = 0; i < 30; ++i) {
        int px = carddrawx(p, slot) + wideoffx2 + GetRandomInt(0, CARDW);
        int py = carddrawy(p, slot) + GetRandomInt(0, CARDH);
        addeffect(static_cast<float>(px), static_cast<float>(py), 997, 0, 0);
    }
}

// The action carries the card's param: 1 adds 50 points, 2 adds 50 twice, and 3 adds 25 and sets
// the multiplier. That is set to 2, not doubled, so a second such card leaves it at 2.
void takecash(int p, int slot, int action) {
    int x = centrex(p, slot), y = centrey(p, slot);
    int kind = action - ACTION_CASH;
    if (kind == 1 || kind == 2) addpoints(50, x, y, 7);
    if (kind == 2) addpoints(50, x, y, 4);
    takecount += 1;
    columncount(p, cardcolumn(p, slot)) -= 1;
    playsound(SOUND_CARD_COLUMN, x);
    if (kind == 1 || kind == 2) playsound(SOUND_CASH, x);
    cardkind(p, slot) = KIND_NONE;
    cardparam(p, slot) = 0;
    if (kind == 3) {
        burstcardbig(x, y);
        addpoints(25, x, y, 9);
        multiplier[p] = 2;
    }
}

// Every card of the group turns, the higher in its column the sooner. A covered card
// turns as well and stays face up, so it can be taken once it is free.
void revealgroup(int p, int group) {
    const RevealBurst& b = revealbursts[group];
    for (int slot = 1; slot <= SLOTS; ++slot) {
        if (cardkind(p, slot) <= 0 || cardgroup(p, slot) != group) continue;
        // Anything above 10 is waiting time: depth 1 starts at 58 and waits 48 frames, depth 4
        // starts at 52 and waits 42.
        cardflip(p, slot) = 60 - 2 * carddepth(p, slot);
        // Without this, uncovercards would set the flip of a still covered card back to 0 and the
        // turn would never show.
        cardturns(p, slot) = 1;
        for (int i = 0; i < 5; ++i) {
            float vx = GetRandomInt(b.vxlo, b.vxhi) * b.factor;
            float vy = GetRandomInt(b.vylo, b.vyhi) * b.factor;
            addeffect(static_cast<float>(centrex(p, slot)), static_cast<float>(centrey(p, slot)), b.kind, vx, vy);
        }
    }
}

void takereveal(int p, int slot, int action) {
    int group = std::clamp(action - ACTION_REVEAL, 1, 2);
    int x = centrex(p, slot), y = centrey(p, slot);
    takecount += 1;
    addpoints(25, x, y, 2);
    // Emptying the slot before revealgroup runs keeps the taken card out of its own group's turn
    // and burst.
    cardkind(p, slot) = KIND_NONE;
    columncount(p, cardcolumn(p, slot)) -= 1;
    revealgroup(p, group);
    playsound(SOUND_CARD_COLUMN, x);
    addeffect(static_cast<float>(x), static_cast<float>(y), revealbursts[group].extra, 0, 0);
    playsound(SOUND_TURNUP, x);
    if (group == 2) playsound(SOUND_NINJA2, x);
}

// Maps a range of actions to the function that carries them out. tutorialfirst moves the tutorial
// on before the card is taken instead of after.
struct TakeRule {
    int first, last;
    void (*take)(int p, int slot, int action);
    bool tutorialfirst;
};
constexpr TakeRule takerules[] = {
    {ACTION_FLY, ACTION_FLY, flytostable, false},
    {ACTION_PLANT, ACTION_PLANT, takeplant, false},
    {ACTION_REVEAL + 1, ACTION_REVEAL + 2, takereveal, true},
    {ACTION_CASH + 1, ACTION_CASH + 3, takecash, false},
};

void advancetutorial() {
    if (tutorialpage != 5) nexttutorialpage();
}

// One frame of a card's turn; at its end the card is shown, or a reveal card is gone.
void turnstep(int p, int slot) {
    // Callers pass only slots with a flip above 1; from 1 the count would fall to 0, which means
    // face down. A reveal card that turns with its group leaves the board here, so its column
    // count drops here too.
    cardflip(p, slot) -= 1;
    if (cardflip(p, slot) != 1) return;
    if (cardkind(p, slot) == KIND_REVEAL) {
        cardkind(p, slot) = KIND_NONE;
        columncount(p, cardcolumn(p, slot)) -= 1;
    } else {
        cardshown(p, slot) = 1;
    }
}

void drawflip(int p, int slot, float x, float y) {
    int flip = cardflip(p, slot);
    // Above 10 nothing is drawn and only the countdown runs; drawcard then adds the flat back.
    if (flip <= 10) {
        float s = flipscale[flip];
        SetScale(s, 1);
        // The shift keeps the narrowing card roughly in place: at scale 0.1 it moves 36 pixels to
        // the right.
        drawimagechecked(flip >= lastbackflip ? backside(p, slot) : faceside(p, slot), x + (1 - s) * 40, y);
        SetScale(1, 1);
    }
    turnstep(p, slot);
}

void flycard() {
    int p = prow();
    if (flytimer[p] <= 0) return;
    int slot = flyingslot();
    // A running timer without a valid slot has no card to move, so the flight is dropped instead
    // of blocking the pointer for good.
    if (slot == 0) {
        flytimer[p] = 0;
        return;
    }
    if (flytimer[p] < flightframes) flytimer[p] += 1;
    int t = flytimer[p];
    // Each step is measured from the card's resting place, so rounding does not add up. With 400
    // pixels to go, t = 10 gives 200.
    float dx = t * (stablex - cardx(p, slot) - wideoffx2) * 0.05f;
    float dy = t * (stabley - cardy(p, slot)) * 0.05f;
    flyx = TruncateToInt(cardx(p, slot) + dx);
    flyy = TruncateToInt(cardy(p, slot) + dy);
    // The tilt grows with the distance and peaks halfway: 400 pixels to the right give about -24
    // degrees at t = 10 and none on landing.
    int angle = TruncateToInt(-(stablex - (cardx(p, slot) + wideoffx2)) * 0.06f * SinDeg(9.0f * t));
    SetRotation(static_cast<float>(angle));
    float sx = static_cast<float>(flyx + wideoffx2), sy = static_cast<float>(flyy);
    bool rank = isrank(cardkind(p, slot));
    drawimagechecked(rank ? cardfaceimg[facecode(slot) - 1] : fishslapimg, sx, sy);
    addeffect(sx, sy, rank ? 8000 + facecode(slot) - 1 : 8060, static_cast<float>(angle), 0);
    for (int i = 0; i < 2; ++i) {
        int px = flyx + wideoffx2 + GetRandomInt(1, CARDW);
        int py = flyy + GetRandomInt(1, CARDH);
        addeffect(static_cast<float>(px), static_cast<float>(py), 997, dx * 0.1f, dy * 0.1f);
    }
    SetRotation(0);
    if (t == flightframes) landflight();
}

bool insidecover(const Cover& c, int x, int y) { return c.left <= x && x <= c.right && c.top <= y && y <= c.bottom; }

}  // namespace

int flyingslot() {
    int p = prow();
    return flytimer[p] > 0 && flyingcard >= 1 && flyingcard <= SLOTS ? flyingcard : 0;
}

// Card 13 on rank 1 fits because 13 % 13 + 1 is 1, and 7 on 6 because 6 % 13 + 1 is 7. After a
// fish slap every rank fits. An item's stable rank of 24 fails the range test, so only the kinds
// that are always taken go through.
bool fitsstable(int kind) {
    if (alwaystaken(kind)) return true;
    if (!isrank(kind)) return false;
    int p = prow();
    if (stablecode[p] == CODE_FISHSLAP) return true;
    int r = stablerank[p];
    if (r < 1 || r > 13) return false;
    // King and Ace are neighbours.
    return kind % 13 + 1 == r || r % 13 + 1 == kind;
}

int markplayable() {
    int p = prow();
    anyplayable = 0;
    bool some = false;
    for (int slot = 1; slot <= SLOTS; ++slot) {
        playable[slot] = 0;
        if (!present(p, slot) || gamestate == 3 || cardfree(p, slot) != 1 || !facing(p, slot)) continue;
        if (!fitsstable(cardkind(p, slot))) continue;
        playable[slot] = 1;
        some = true;
    }
    // A card in flight counts as a move, because its landing changes the stable and with it what
    // fits.
    if (some || flytimer[p] > 0)
        anyplayable = 1;
    else if (selectedlevel == 1 && tutorialon == 1 && tutorialpage == 4)
        nexttutorialpage();
    return anyplayable;
}

int cardaction(int slot) {
    int p = prow();
    int kind = cardkind(p, slot);
    int action = 0;
    // Later tests override earlier ones. The joker first lets any card fly, then plants, cash and
    // reveal cards take back their own action and are still collected as usual. An action of 0
    // means the card cannot be taken.
    if (jokertimer > 0) action = ACTION_FLY;
    if (isrank(kind) && fitsstable(kind)) action = ACTION_FLY;
    if (kind == KIND_FISHSLAP) action = ACTION_FLY;
    if (kind == KIND_CASH) action = ACTION_CASH + cardparam(p, slot);
    if (kind == KIND_PLANT) action = ACTION_PLANT;
    if (kind == KIND_REVEAL) action = ACTION_REVEAL + cardparam(p, slot);
    return action;
}

void takecard(int slot) {
    int p = prow();
    int action = cardaction(slot);
    for (const TakeRule& rule : takerules) {
        if (action < rule.first || action > rule.last) continue;
        if (rule.tutorialfirst) advancetutorial();
        rule.take(p, slot, action);
        if (!rule.tutorialfirst) advancetutorial();
        return;
    }
}

// Also usable with no card in flight, when it only clears the flight values. The slot is emptied
// last, since facecode and the kind tests still read it.
void landflight() {
    int p = prow();
    int slot = flyingslot();
    if (slot > 0 && isrank(cardkind(p, slot))) {
        stablecode[p] = facecode(slot);
        stablerank[p] = cardkind(p, slot);
    }
    if (slot > 0 && cardkind(p, slot) == KIND_FISHSLAP) {
        stablecode[p] = CODE_FISHSLAP;  // the rank beneath stays
        playsound(SOUND_FISHSLAP, centerx);
        burstcardstars(stablex + 48, stabley + 71);
    }
    if (slot > 0) cardkind(p, slot) = KIND_NONE;
    flyingcard = 0;
    flytimer[p] = 0;
}

void playframe() {
    SetBlend(BLEND_ALPHA);
    uncovercards();
    checkcolumns();
    updatestock();
    updatecolumncards();
    if (striketimer > 0) drawstrikesign();
    if (debugflag == 1 && keyenter == 1 && gamestate != 3) {
        gamestate = 3;
        endtimer = 0;
    }
    // A finishtimer above zero keeps the finish from being started again while the target stays
    // met.
    if (remaining <= targetof(curlevel) && gameframe > 200 && suddenstriketimer == 0 && finishtimer == 0) {
        finishtimer = 1;
        playsound(SOUND_FINISH, centerx);
    }
    resetdrawstate();
}

void uncovercards() {
    int p = prow();
    // The flying card no longer covers anything, so the card beneath starts to turn as soon as the
    // upper one is taken.
    int fly = flyingslot();
    for (int slot = 1; slot <= SLOTS; ++slot) {
        if (cardkind(p, slot) <= 0 || cardfree(p, slot) != 0) continue;
        // During the deal a card must have its own timer past 20 before it can open; once play has
        // begun the timer no longer matters.
        if (!(dealtimer(p, slot) > 20 || gamestate > 1)) continue;
        bool free = true;
        for (int other = 1; other <= SLOTS && free; ++other)
            if (other != slot && other != fly && cardkind(p, other) > 0 &&
                cardcolumn(p, other) == cardcolumn(p, slot) && carddepth(p, other) > carddepth(p, slot))
                free = false;
        if (free) {
            // Only a flip of 0 is started, so a card already turned or waiting through revealgroup
            // is not sent back to 10.
            if (cardflip(p, slot) == 0 && cardkind(p, slot) != KIND_REVEAL) cardflip(p, slot) = 10;
            cardfree(p, slot) = 1;
        }
        if (cardflip(p, slot) > 0) columntop(p, cardcolumn(p, slot)) = cardkind(p, slot);
        // A card that may not turn yet becomes free but stays face down, and facing() keeps it
        // from being taken until its group is revealed.
        if (cardturns(p, slot) == 0) cardflip(p, slot) = 0;
    }
}

void checkcolumns() {
    int p = prow();
    int last = std::clamp(maxcolumn[p], 0, COLUMNS);
    remaining = 0;
    // Cleared columns hold -1 and must not lower the sum: counts of 3, 0 and -1 leave 3 remaining.
    for (int c = 1; c <= last; ++c) remaining += std::max(columncount(p, c), 0);
    bool left = false;
    for (int c = 1; c <= last; ++c) {
        if (columncount(p, c) == 0) {
            // Scored once: the column then stays at -1 for the rest of the level.
            columncount(p, c) = -1;
            int x = columnx(p, c) + 48 + wideoffx2, y = columny(p, c) + 71;
            addsign(SIGN_CLEARED, x, y);
            playsound(SOUND_CLEAREDCOLUMN, x);
            addpoints(25, x, y, 5);
        }
        if (columncount(p, c) == -1) columntop(p, c) = -11;
        if (columncount(p, c) > 0) left = true;
    }
    // Reached once, as gamestate is then 3. With no columns at all the level ends here straight
    // away.
    if (!left && gamestate != 3) {
        endtimer = 0;
        PrintLine("gamestat=gameend");
        gamestate = 3;
        gameresult = 0;
    }
}

void updatecolumncards() {
    int p = prow();
    markplayable();
    int hit = hoveredcard();
    int action = hit > 0 ? cardaction(hit) : 0;
    bool click = hit > 0 && mhit1 == 1;
    // A click on a card that does not fit is used up here, so nothing later in the frame reacts to
    // it.
    if (click && action == 0) {
        addsign(SIGN_INVALID, centrex(p, hit), centrey(p, hit));
        mhit1 = 0;
        click = false;
    }
    for (int slot = 1; slot <= SLOTS; ++slot) {
        // Tested slot by slot inside the loop, since takecard may empty a slot or send it flying
        // on the way.
        if (!present(p, slot)) continue;
        drawcard(slot, 2);
        if (slot != hit || action == 0 || tutorialwaits()) continue;
        if (cardhighlight == 1)
            drawimagechecked(cardglowimg, static_cast<float>(cardx(p, slot) - 2 + wideoffx2),
                             static_cast<float>(cardy(p, slot) - 2));
        if (!click) continue;
        takecard(slot);
        mhit1 = 0;
    }
    // Drawn after all the others so that the flying card passes over the board. A card taken this
    // frame already moves here.
    flycard();
}

void drawcard(int slot, int mode) {
    int p = prow();
    int x = (mode == 1 ? carddrawx(p, slot) : cardx(p, slot)) + wideoffx2;
    int y = mode == 1 ? carddrawy(p, slot) : cardy(p, slot);
    if (shaketimer(p, slot) > 0) {
        shaketimer(p, slot) -= 1;
        // The shake fades with the timer: 25 falls to 24 and allows 4 pixels each way, and below 5
        // the card lies still.
        int a = TruncateToInt(0.2f * shaketimer(p, slot));
        x += GetRandomInt(-a, a);
        y += GetRandomInt(-a, a);
    }
    if (wobble[slot] > 0) {
        wobble[slot] += 1;
        // 80 steps of 4.5 degrees make one full swing, which shrinks as it goes: step 20 tilts by
        // 6 degrees. Odd and even slots lean opposite ways.
        if (wobble[slot] >= 80) wobble[slot] = 0;
        float w = static_cast<float>(wobble[slot]);
        float side = slot % 2 == 1 ? 1.0f : -1.0f;
        SetRotation((8 - 0.1f * w) * side * SinDeg(4.5f * w));
    }
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // The turn advances inside this call, so the tests below see the new flip. From 11 it falls to
    // 10 and the flat back is drawn; from 10 it falls to 9 and only the narrowed back shows.
    if (cardflip(p, slot) > 1) drawflip(p, slot, fx, fy);
    if (cardshown(p, slot) == 1 && cardflip(p, slot) == 1) {
        drawimagechecked(faceside(p, slot), fx, fy);
        cardgroup(p, slot) = 0;  // a revealed card is unlocked for good
    }
    if (cardshown(p, slot) == 0 && (cardflip(p, slot) == 0 || cardflip(p, slot) > 9))
        drawimagechecked(backside(p, slot), fx, fy);
    SetRotation(0);
}

// Carries every running or waiting turn to its end without drawing. The loop stops at flip 1 or
// when a reveal card empties its slot, and the unlocking that drawcard would do is repeated here.
void finishturns() {
    int p = prow();
    for (int slot = 1; slot <= SLOTS; ++slot) {
        while (cardkind(p, slot) > 0 && cardflip(p, slot) > 1) turnstep(p, slot);
        if (cardshown(p, slot) == 1 && cardflip(p, slot) == 1) cardgroup(p, slot) = 0;
    }
}

void drawstablecard(int code, int x, int y) {
    // The order follows the item codes from 124 to 133, so a new item needs its place both here
    // and in that range.
    const TImage itemcards[] = {fishslapimg,     killerimg, blasterimg,     turnallupimg,  maxbonusimg,
                                suddenstrikeimg, jokerimg,  randomextraimg, doublesunsimg, newstableimg};
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (code >= 1 && code <= 52) drawimagechecked(cardfaceimg[code - 1], fx, fy);
    if (code >= CODE_FIRSTITEM && code <= CODE_LASTITEM) drawimagechecked(itemcards[code - CODE_FIRSTITEM], fx, fy);
    if (code > CODE_PLANT && code <= CODE_PLANT + 8) drawimagechecked(plantimg(1, code - CODE_PLANT + 1), fx, fy);
}

void coverboard(int left, int top, int right, int bottom) {
    int& n = covercount[markedcovers];
    // A ninth box in one frame is dropped, and the board beneath it still reacts to the pointer.
    if (n >= maxcovers) return;
    covers[markedcovers][n] = {left, top, right, bottom};
    n += 1;
}

bool boardcovered(int x, int y) {
    int tested = 1 - markedcovers;
    for (int i = 0; i < covercount[tested]; ++i)
        if (insidecover(covers[tested][i], x, y)) return true;
    return false;
}

// Meant to run once a frame: the set just marked becomes the one tested, and the older one is
// emptied for new marks. A second call in the same frame would put the fresh boxes out of use.
void turnboardcovers() {
    markedcovers = 1 - markedcovers;
    covercount[markedcovers] = 0;
}

// Every global of this file back to its value at start.
void resetcolumnsglobals() { resettostart(flyingcard, flyx, flyy, anyplayable, covers, covercount, markedcovers); }
