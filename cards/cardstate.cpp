/*
 * Holds the run values and card pictures that the board code shares, and keeps a profile's saved
 * level inside the bounds of its tables. Functions without a profile argument work on the row
 * prow() picks, so curplayer has to be right before they run; resetattempt and clampcardstate use
 * the row they are given without checking it. Resetting comes in layers: clearcards empties slots,
 * resetattempt restores the counters of one attempt, and resetlevel does the latter and also drops
 * the resume flag, the attempt count and the score. The picture tables stay empty until
 * loadcardimages has run.
 */
#include "cards/cardstate.h"

#include <algorithm>
#include <string>

#include "cards/scoring.h"
#include "shell/images.h"
#include "shell/players.h"
#include "shell/settings.h"

Table<int, SLOTS + 1> playable, wobble;

int gamestate = 0, gameresult = 0, dealframe = 0, remaining = 0, endtimer = 0, stablerowy = 0;

Table<TImage, 52> cardfaceimg;
Table<TImage, 5> cardbackimg;
Table<TImage, 3> lockimg, revealcardimg;
Grid<TImage, 3, 10> plantimg;
TImage killercursorimg, blastercursorimg, losecardimg, headimg, cardglowimg, cashimg, cash2img;
TImage fishslapimg, killerimg, blasterimg, turnallupimg, maxbonusimg, suddenstrikeimg, jokerimg, randomextraimg,
    doublesunsimg, newstableimg;
TImage cardometerimg, flowerbarimg, flowerbar2img, extrabarimg;
TImage star1img, star2img, star3img, star4img;

namespace {

// The fields a cleared slot forgets; suit, turns, free and deal order are set by the deal.
SlotGrid* const clearedfields[] = {&cardkind,  &carddrawx, &carddrawy, &cardx,     &cardy,     &cardparam, &cardcolumn,
                                   &cardshown, &carddepth, &cardflip,  &dealtimer, &cardgroup, &shaketimer};

// Code 0 is allowed and draws nothing in drawstablecard. Beyond the faces 1..52 come items
// 124..133 and plants 1001..1008; 1000 itself is refused because plants count from 1.
bool validstablecode(int code) {
    return (code >= 0 && code <= 52) || (code >= CODE_FIRSTITEM && code <= CODE_LASTITEM) ||
           (code > CODE_PLANT && code <= CODE_PLANT + 8);
}

// Params index pictures and plants by kind; every other kind keeps its value.
void clampparam(int p, int slot) {
    int kind = cardkind(p, slot);
    int& param = cardparam(p, slot);
    // Plant 8 is drawn from plantimg(1, 9), the last column of that grid, so a larger value would
    // read past it.
    if (kind == KIND_PLANT) param = std::clamp(param, 1, 8);
    if (kind == KIND_REVEAL) param = std::clamp(param, 1, 2);
    if (kind == KIND_CASH) param = std::clamp(param, 1, 3);
}

void clampslot(int p, int slot) {
    cardcolumn(p, slot) = std::clamp(cardcolumn(p, slot), 0, COLUMNS);
    // Group 0 means unlocked; 1 and 2 choose the lock picture and the burst of particles on a
    // reveal.
    cardgroup(p, slot) = std::clamp(cardgroup(p, slot), 0, 2);
    // Only rank cards need a real suit here. Other kinds keep the stored value, and facecode
    // clamps again whenever it reads one.
    if (isrank(cardkind(p, slot))) cardsuit(p, slot) = std::clamp(cardsuit(p, slot), 1, 4);
    clampparam(p, slot);
}

}  // namespace

int prow() { return curplayer >= 1 && curplayer <= 15 ? curplayer : 0; }

bool isrank(int kind) { return kind >= 1 && kind <= 13; }

// Suits are blocks of 13: rank 12 of suit 3 gives 12 + 2 * 13 = 38, found at cardfaceimg[37]. Both
// parts are clamped, so a slot holding a plant or an item still yields a code within 1..52.
int facecode(int slot) {
    int p = prow();
    return std::clamp(cardkind(p, slot), 1, 13) + (std::clamp(cardsuit(p, slot), 1, 4) - 1) * 13;
}

// The last card of each suit divides evenly: 26 % 13 is 0 and stands for rank 13, while 38 % 13 is
// 12 directly.
int rankofcode(int code) {
    int r = code % 13;
    return r == 0 ? 13 : r;
}

int cardbackstyle() { return std::clamp(cardback[prow()], 1, 4); }

// Suit, turns, free flag and deal order survive this, so a cleared slot is recognised by its kind
// of 0 and by nothing else. A slot number outside 1..SLOTS, other than -9999, clears nothing.
void clearcards(int slot) {
    int p = prow();
    for (int s = 1; s <= SLOTS; ++s) {
        if (slot != -9999 && s != slot) continue;
        for (SlotGrid* field : clearedfields) (*field)(p, s) = 0;
    }
}

void resetattempt(int p) {
    multiplier[p] = 1;
    bestcombo[p] = 0;
    newstablecount[p] = 1;
    leveltime[p] = 0;
}

void resetlevel() {
    int p = prow();
    resumeflag[p] = 0;
    levelattempts[p] = 0;
    resetattempt(p);
    score = 0;
}

void clampcardstate(int p) {
    for (int slot = 1; slot <= SLOTS; ++slot) clampslot(p, slot);
    maxcolumn[p] = std::clamp(maxcolumn[p], 0, COLUMNS);
    dealleft[p] = std::clamp(dealleft[p], 0, SLOTS);
    // A stock count of -1 is a legal value and must survive a resume, hence the lower bound below
    // zero.
    stockcount[p] = std::clamp(stockcount[p], -1, SLOTS);
    stockstart[p] = std::clamp(stockstart[p], 0, SLOTS);
    stabletimer[p] = std::clamp(stabletimer[p], 0, 20);
    if (!validstablecode(stablecode[p])) stablecode[p] = 0;
    if (!validstablecode(prevstable[p])) prevstable[p] = 0;
    // The flying card is not saved, so a flight cannot go on after a resume.
    flytimer[p] = 0;
}

void loadcardimages() {
    static const char* const suitletters[] = {"a", "b", "c", "d"};
    // Cards are drawn and hit-tested from their top left corner, so centring stays off while they
    // load. The bar plants are centred one by one, and centring is switched on again for the bars
    // and stars and left on at the end.
    SetAutoCenterHandle(0);
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            cardfaceimg[(suit - 1) * 13 + rank - 1] =
                loadimagechecked(std::string("data\\tableau/") + suitletters[suit - 1] + FormatInt(rank) + ".png");
    for (int i = 1; i <= 4; ++i) cardbackimg[i] = loadimagechecked("data\\tableau/card_back" + FormatInt(i) + ".png");
    killercursorimg = loadimagechecked("data\\tableau/murklingkillercursor.png");
    blastercursorimg = loadimagechecked("data\\tableau/murklingblastercursor.png");
    lockimg[1] = loadimagechecked("data\\tableau/bird.png");
    lockimg[2] = loadimagechecked("data\\tableau/fruit.png");
    revealcardimg[1] = loadimagechecked("data\\tableau/pig.png");
    revealcardimg[2] = loadimagechecked("data\\tableau/ninjacard.png");
    losecardimg = loadimagechecked("data\\tableau/losecard.png");
    headimg = loadimagechecked("data\\game/head.png");
    // Column and file number are both the plant number plus one: plant 1 is plant2.png in column
    // 2.
    for (int j = 2; j <= 9; ++j) plantimg(1, j) = loadimagechecked("data\\tableau/plant" + FormatInt(j) + ".png");
    for (int j = 2; j <= 9; ++j) {
        plantimg(2, j) = loadimagechecked("data\\game/plant" + FormatInt(j) + ".png");
        CenterImageHandle(plantimg(2, j));
    }
    cardglowimg = loadimagechecked("data\\tableau/glow.png");
    cashimg = loadimagechecked("data\\tableau/cash.png");
    cash2img = loadimagechecked("data\\tableau/cash2.png");
    fishslapimg = loadimagechecked("data\\tableau/fishslap.png");
    killerimg = loadimagechecked("data\\tableau/murklingkiller.png");
    blasterimg = loadimagechecked("data\\tableau/murklingblaster.png");
    turnallupimg = loadimagechecked("data\\tableau/turnallup.png");
    maxbonusimg = loadimagechecked("data\\tableau/maxbonus.png");
    suddenstrikeimg = loadimagechecked("data\\tableau/suddenstrike.png");
    jokerimg = loadimagechecked("data\\tableau/joker.png");
    randomextraimg = loadimagechecked("data\\tableau/randomextra.png");
    doublesunsimg = loadimagechecked("data\\tableau/doublesuns.png");
    newstableimg = loadimagechecked("data\\tableau/newstable.png");
    SetAutoCenterHandle(1);
    cardometerimg = loadimagechecked("data\\game/cardometer.png");
    flowerbarimg = loadimagechecked("data\\game/flowerbar.png");
    flowerbar2img = loadimagechecked("data\\game/flowerbar2.png");
    extrabarimg = loadimagechecked("data\\game/extrabar.png");
    star1img = loadimagechecked("data\\game\\star1.png");
    star2img = loadimagechecked("data\\game\\star2.png");
    star3img = loadimagechecked("data\\game\\star3.png");
    star4img = loadimagechecked("data\\game\\star4.png");
}

// Every global of this file back to its value at start.
void resetcardstateglobals() {
    resettostart(playable, wobble, gamestate, gameresult, dealframe, remaining,
                 endtimer, stablerowy, cardfaceimg, cardbackimg, lockimg, revealcardimg, plantimg, killercursorimg,
                 blastercursorimg, losecardimg, headimg, cardglowimg, cashimg, cash2img, fishslapimg, killerimg,
                 blasterimg, turnallupimg, maxbonusimg, suddenstrikeimg, jokerimg, randomextraimg, doublesunsimg,
                 newstableimg, cardometerimg, flowerbarimg, flowerbar2img, extrabarimg, star1img, star2img, star3img,
                 star4img);
}
