/*
 * Paints the stock's pile, takes a click on it and turns the next card onto the stable, all driven
 * by updatestock. A draw has two steps: drawstock closes the run and raises stockdrawpending, then
 * servestockdraw lowers stockcount, picks a code and sets stabletimer to 0. That timer runs the
 * flip up to 20, where the card lies at rest and the pile can be clicked again. Card state is kept
 * per profile in row prow(), while the globals here hold screen positions, the counter and the
 * pending draw.
 */
#include "cards/stock.h"

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/ingame.h"
#include "cards/items.h"
#include "cards/leveltables.h"
#include "cards/playstep.h"
#include "cards/scoring.h"
#include "cards/tutorial.h"
#include "platform/platform.h"
#include "shell/effects.h"
#include "shell/fonts.h"
#include "shell/images.h"
#include "shell/popups.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/texts.h"

int stockdrawpending = 0, stableflipx = 0, stablex = 0, stabley = 0, stocktopx = 0;
float stockcounterx = 0, stockcountery = 0, stockcountertargetx = 0;
int stockshown = 0, stockshake = 0;

namespace {

constexpr int stableleft = 532;  // on the board
constexpr int assistedlevels = 4;
constexpr int fishslapodds = 30;

// How hard the counter shakes, by the stock left before a draw (0..4).
constexpr int drawshake[5] = {110, 90, 70, 50, 30};

// Rolls until it hits a free code, so it would never return with all 52 in use; pickstockcard asks
// anyfreecode first.
int randomfreecode() {
    int p = prow();
    int code = 0;
    do {
        code = GetRandomInt(1, 52);
    } while (cardused(p, code) != 0);
    return code;
}

bool anyfreecode() {
    int p = prow();
    for (int code = 1; code <= 52; ++code)
        if (cardused(p, code) == 0) return true;
    return false;
}

// A free code one rank above or below the top card of some column; no wrap here.
bool fitsacolumn(int code) {
    int p = prow();
    int r = rankofcode(code);
    // Held within 1..COLUMNS, so a maxcolumn of 0 still tests column 1 and a larger one stops at
    // the last column.
    int last = maxcolumn[p] < 1 ? 1 : maxcolumn[p];
    if (last > COLUMNS) last = COLUMNS;
    for (int c = 1; c <= last; ++c)
        if (r == columntop(p, c) + 1 || r == columntop(p, c) - 1) return true;
    return false;
}

// Gives the first free code from start upward that fits a column, or 0, which makes pickstockcard
// fall back to a random free one.
int assistedcode(int start) {
    int p = prow();
    for (int code = start; code <= 52; ++code)
        if (cardused(p, code) == 0 && fitsacolumn(code)) return code;
    return 0;
}

bool tutorialholdsstock() { return selectedlevel == 1 && tutorialon == 1 && tutorialpage <= 4; }

bool overtopcard(int x) { return x < mx && mx < x + CARDW && stablerowy < my && my < stablerowy + CARDH; }

void drawemptystock() {
    drawimagechecked(losecardimg, static_cast<float>(centerx - 118), static_cast<float>(stablerowy));
    for (int line = 0; line < 3; ++line)
        drawtext(gameline(3, 7 + line), static_cast<float>(centerx - 70),
                 static_cast<float>(stablerowy + 30 + 30 * line), 3, 1);
}

// The pile, the hover and the click; gives the top card's x, 0 when no pile is drawn.
int drawpile() {
    int p = prow();
    // The pile shows one card less than stockcount: 5 draws four cards with the top one at centerx
    // - 112, and 1 draws none and takes no click.
    if (stockcount[p] <= 1) return 0;
    int x = 0;
    for (int i = 1; i <= stockcount[p] - 1; ++i) {
        x = centerx - 120 + 2 * i;
        drawimagechecked(cardbackimg[cardbackstyle()], static_cast<float>(x), static_cast<float>(stablerowy));
    }
    stocktopx = x;
    // A click counts only at stabletimer 20, since a draw during the turn would swap the card in
    // mid-flip.
    bool over = overtopcard(x);
    // Once play has ended a draw would still close a run and change the result.
    if (stabletimer[p] == 20 && over && inputon == 1 && popupfade == 0 && gamestate != 3 && !tutorialholdsstock() &&
        !boardcovered(mx, my) && !extraflying()) {
        if (takecount < 6) drawimagechecked(cardglowimg, static_cast<float>(x - 2), static_cast<float>(stablerowy - 2));
        if (mhit1 == 1 && playactive == 1) {
            // Uses up the click, so later code that tests mhit1 does not act on it again.
            mhit1 = 0;
            wobbleplayable();
            drawstock();
        }
    }
    if (takecount > 5) {
        float bx = static_cast<float>(x + 49), by = static_cast<float>(stablerowy + 71);
        drawimagechecked(enddriveimg, bx, by);
        if (over) {
            float alpha = GetAlpha();
            SetBlend(BLEND_LIGHT);
            SetAlpha(0.2f * alpha);
            drawimagechecked(enddriveimg, bx, by);
            SetBlend(BLEND_ALPHA);
            SetAlpha(alpha);
        }
    }
    return x;
}

// The new stable card turns in from the stock: its back narrows, then its face widens.
void flipin() {
    int p = prow();
    if (stabletimer[p] == 0) stableflipx = centerx + 2 * stockcount[p] - 116;
    // Taken before the timer steps, so the last flip picture (t = 19) stands at 18 * 0.0535 =
    // 0.963 of the way; at 20 updatestock draws the card at rest in the same frame.
    int x = TruncateToInt(stabletimer[p] * (stablex - stableflipx) * 0.0535f + stableflipx);
    stabletimer[p] += 1;
    int t = stabletimer[p];
    if (t >= 1 && t <= 9) {
        // The back shrinks from 0.9 to 0.1 of its width and the face grows from 0.1 to 1; the (1 -
        // s) * 48 shift keeps both centred on the card.
        float s = 1 - 0.1f * t;
        SetScale(s, 1);
        drawimagechecked(cardbackimg[cardbackstyle()], x + (1 - s) * 48, static_cast<float>(stabley));
    }
    if (t >= 10 && t <= 19) {
        float s = 0.1f * (t - 9);
        SetScale(s, 1);
        drawstablecard(stablecode[p], TruncateToInt(x + (1 - s) * 48), stabley);
        if (t == 19 && stablecode[p] == CODE_FISHSLAP) {
            burstcardstars(stablex + 48, stabley + 71);
            playsound(SOUND_FISHSLAP, stablex + 48);
        }
    }
}

}  // namespace

void updatestock() {
    int p = prow();
    drawemptystock();
    int topx = drawpile();
    // Without a pile topx is 0, but stockshown is then below 1 and drawstockcounter leaves this
    // target alone.
    stockcountertargetx = static_cast<float>(topx + 48);
    stockshown = stockcount[p] - 1;
    stablex = wideoffx2 + stableleft;
    stabley = stablerowy;
    if (prevstable[p] > 0) drawstablecard(prevstable[p], stablex, stabley);
    // Runs after drawpile, so a click is served in the same call, and before flipin, so the turn
    // starts at once. The previous card is already painted and lies beneath the turning one.
    servestockdraw();
    if (stabletimer[p] < 20) flipin();
    SetScale(1, 1);
    if (stabletimer[p] == 20) drawstablecard(stablecode[p], stablex, stabley);
}

void servestockdraw() {
    int p = prow();
    if (stockdrawpending != 1) return;
    stockdrawpending = 0;
    // -1 is the floor: a draw at 0 leads there and further draws leave it unchanged.
    if (stockcount[p] != -1) stockcount[p] -= 1;
    if (stockcount[p] <= 0) return;  // used up: the stable keeps its card
    int code = pickstockcard();
    if (code == 0) return;
    stablecode[p] = code;
    // Codes from 100 up are no ordinary cards: they leave stablerank as it was and mark nothing in
    // cardused.
    if (code < 100) {
        stablerank[p] = rankofcode(code);
        cardused(p, code) = 2;
    }
    stabletimer[p] = 0;
}

void drawstock() {
    int p = prow();
    // Saved before servestockdraw replaces stablecode. The request is a flag, so two draws before
    // it is served still give one card.
    prevstable[p] = stablecode[p];
    stockdrawpending = 1;
    if (takecount > 5) {
        striketimer = 1;
        recordcombo(takecount);
    }
    playsound(SOUND_CARD_STABLE, centerx);
    if (stockcount[p] >= 0 && stockcount[p] <= 4) stockshake = drawshake[stockcount[p]];
    takecount = 0;
    nexttutorialpage();
}

int pickstockcard() {
    // Every face is held only when a saved level came back broken; draw nothing then.
    if (!anyfreecode()) return 0;
    int code = randomfreecode();
    if (curlevel <= assistedlevels) {
        bool fromtop = (curlevel == 3 || curlevel == 4) && framecount % 2 == 0;
        int helped = assistedcode(fromtop ? 52 : 1);
        code = helped > 0 ? helped : randomfreecode();
    }
    int slap = GetRandomInt(1, fishslapodds);
    // Comes after the help and replaces its choice, about once in 30 draws; the tutorial's fixed
    // first card below overrides both.
    if (slap == 1 && selectedlevel > 2) code = CODE_FISHSLAP;
    if (selectedlevel == 1 && tutorialon == 1 && tutorialpage == 0) code = 6;
    return code;
}

void wobbleplayable() {
    int p = prow();
    // A card already wobbling is left alone, so its movement does not restart.
    for (int slot = 1; slot <= SLOTS; ++slot)
        if (cardkind(p, slot) > 0 && playable[slot] == 1 && wobble[slot] == 0) wobble[slot] = 1;
}

void drawstockcounter() {
    if (stockshown < 1) {
        stockcountery += 4;
    } else {
        stockcountery -= (stockcountery - (screenh - 23)) * 0.1f;
        stockcounterx -= (stockcounterx - stockcountertargetx) * 0.1f;
    }
    float ox = 0, oy = 0;
    if (stockshake > 0) {
        stockshake -= 1;
        // The shake value is both frames left and strength: 110 starts 10.9 pixels out, circles
        // once every six frames and shrinks to nothing.
        ox = stockshake * 0.1f * CosDeg(60.0f * stockshake);
        oy = stockshake * 0.1f * SinDeg(60.0f * stockshake);
    }
    drawimagechecked(cardometerimg, stockcounterx + ox, stockcountery + oy);
    drawtext(FormatInt(stockshown), stockcounterx + ox - 3, stockcountery + oy - 9, 3, 2);
}

// Every global of this file back to its value at start.
void resetstockglobals() {
    // A new global of this file must join this list, or its value survives resetgamestate().
    resettostart(stockdrawpending, stableflipx, stablex, stabley, stocktopx, stockcounterx, stockcountery,
                 stockcountertargetx, stockshown, stockshake);
}
