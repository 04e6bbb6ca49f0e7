#include "cards/ingame.h"

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/levelfile.h"
#include "cards/leveltables.h"
#include "cards/playstep.h"
#include "cards/result.h"
#include "cards/scoring.h"
#include "cards/tutorial.h"
#include "screens/map.h"
#include "shell/fade.h"
#include "shell/images.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/sound.h"
#include "shell/startup.h"

int gameframe = 0, playactive = 0, curlevel = 0, dealpilex = 0, dealpiley = 0, combometerw = 0;
float effectalpha = 0;
TImage tutorialsignimg, enddriveimg, playsignimg;

namespace {

constexpr int dealdone = 190;

// One step of an eased coordinate, then a last pixel so it arrives.
int easetoward(int v, int target) {
    v = TruncateToInt(v - (v - target) * 0.1f);
    if (v < target) v += 1;
    if (v > target) v -= 1;
    return v;
}

void drawdealpile() {
    int p = prow();
    TImage back = cardbackimg[cardbackstyle()];
    int n = stockcount[p] - 1 + dealleft[p];
    for (int i = 1; i <= n; ++i)
        drawimagechecked(back, static_cast<float>(dealpilex + 2 * i), static_cast<float>(dealpiley));
}

}  // namespace

// Placeholder until the in-game screen arrives: deals and plays the level of the current
// profile, without its pictures, music, bars or tutorial.
void instgame() {
    int p = prow();
    prevscreen = screen;
    PrintLine("instgame");
    scoreflash = 0;
    score = 0;
    nomovesdone = nomovesframe = nomovesidle = 0;
    curlevel = selectedlevel;
    if (resumeflag[p] > 0) score = adloadpoints[p];
    if (!loadlevel()) {
        instadventuremap();
        return;
    }
    popupid = 0;
    popupfade = 0;
    paused = -1;
    resumeflag[p] = 0;
    resulttimer = 0;
    gameframe = 0;
    tooltipitem = tooltiptimer = 0;
    tutorialarrow = tutorialpage = tutorialon = 0;
    screen = 12;
    fadein();
}

// Placeholder until the in-game screen arrives: the play step and the finish button only.
void showgame() {
    SetBlend(BLEND_ALPHA);
    playactive = gameframe > 150 && paused == -1 && popupfade == 0 && resulttimer == 0;
    if (popupfade == 0 && paused == -1) gameframe += 1;
    uilayer = 1;
    if (popupid > 0) uilayer = 2;
    SetAlpha(1);
    if (resulttimer < 520 && paused == -1) playstep();
    SetAlpha(1);
    makewin();
    if (gamestate == 2 && remaining <= targetof(curlevel) && gameframe > 150 && finishtimer > 0) drawfinishbutton();
    SetAlpha(1);
    if (popupfade == 0 && paused == 1 && mhit1 == 1) {
        paused = -1;
        resumeflag[prow()] = 0;
    }
}

// The cards fly one by one from a pile that rises into the stock row.
void dealcards() {
    int p = prow();
    SetBlend(BLEND_ALPHA);
    dealframe += 1;
    if (dealframe < 20) {
        dealpilex = centerx - 120;
        dealpiley = 800;
    } else {
        dealpiley = TruncateToInt(dealpiley - (dealpiley - stablerowy) * 0.05f);
        if (dealpiley > stablerowy) dealpiley -= 1;
    }
    for (int slot = 1; slot <= SLOTS; ++slot) {
        if (cardkind(p, slot) <= 0 || dealtimer(p, slot) != 0 || dealframe - 50 != 2 * dealorder(p, slot)) continue;
        dealtimer(p, slot) = 1;
        carddrawx(p, slot) = dealpilex + 2 * stockcount[p] + 2 * dealleft[p] - wideoffx2;
        carddrawy(p, slot) = dealpiley;
        dealleft[p] -= 1;
    }
    drawdealpile();
    uncovercards();
    for (int slot = 1; slot <= SLOTS; ++slot) {
        if (cardkind(p, slot) <= 0 || dealtimer(p, slot) <= 0) continue;
        dealtimer(p, slot) += 1;
        if (dealtimer(p, slot) == 2) playsound(31, carddrawx(p, slot));
        if (dealtimer(p, slot) < 90) {
            carddrawx(p, slot) = easetoward(carddrawx(p, slot), cardx(p, slot));
            carddrawy(p, slot) = easetoward(carddrawy(p, slot), cardy(p, slot));
        }
        drawcard(slot, 1);
    }
    if (dealframe > 120 && dealframe < 180) {
        float s = (dealframe - 120) * 0.05f;
        SetScale(s, s);
        SetAlpha(SinDeg(static_cast<float>((dealframe - 120) * 180 / 60)));
        drawimagechecked(playsignimg, static_cast<float>(centerx), static_cast<float>(centery));
        SetScale(1, 1);
        SetAlpha(1);
    }
    if (dealframe == dealdone) gamestate = 2;
}
