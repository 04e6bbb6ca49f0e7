/*
 * Sets up a level and runs its frame. instgame() loads pictures and layout, clears the state of
 * the last run and switches the screen; showgame() then draws the background, the board through
 * playstep(), the HUD, the popup, the effects and the tutorial, in that order. Counters steer the
 * course: gameframe times the opening, gamestate becomes 2 when dealcards() is done, and
 * resulttimer above 0 means play has ended. The order within a frame also settles which part sees
 * a click first. settlebeforesave() and instgame() are the two ends of a resume, joined by
 * resumeflag and adloadpoints.
 */
#include "cards/ingame.h"

#include <algorithm>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/hud.h"
#include "cards/items.h"
#include "cards/levelfile.h"
#include "cards/leveltables.h"
#include "cards/playstep.h"
#include "cards/result.h"
#include "cards/scoring.h"
#include "cards/tutorial.h"
#include "screens/map.h"
#include "screens/maproll.h"
#include "shell/backgrounds.h"
#include "shell/effects.h"
#include "shell/fade.h"
#include "shell/images.h"
#include "shell/interface.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/startup.h"

int gameframe = 0, playactive = 0, curlevel = 0, dealpilex = 0, dealpiley = 0, combometerw = 0;
int bartargety = 0, prevstars = 0, playtimelasttick = 0;
TImage gameuiupimg, gameuidownimg, solvedsignimg, strikesignimg, failsignimg, playimg;
TImage tutorialsignimg, enddriveimg, playsignimg;

namespace {

// Value of dealframe at which the deal ends and gamestate becomes 2.
constexpr int dealdone = 190;
// Start height of the bars, above the screen, from where drawgamehud() slides them in.
constexpr int barstart = -120;

struct GamePicture {
    TImage* image;
    const char* file;
};
// Loading and releasing both walk this table, so a picture added here gets both. Some of the
// images are declared outside this file.
const GamePicture gamepictures[] = {
    {&ballimg, "data\\game\\ball.png"},
    {&gameuiupimg, "data\\game\\gameui-up.png"},
    {&gameuidownimg, "data\\game\\gameui-down.png"},
    {&solvedsignimg, "data\\texts\\solvedsign.png"},
    {&strikesignimg, "data\\texts\\strikesign.png"},
    {&failsignimg, "data\\texts\\failsign.png"},
    {&playimg, "data\\texts/play.png"},
    {&tutorialsignimg, "data\\ui/tutorialsign.png"},
    {&enddriveimg, "data\\texts/enddrive.png"},
    {&playsignimg, "data\\texts/play-sign.png"},
    {&invalidsignimg, "data\\texts/invalid-sign.png"},
    {&clearedsignimg, "data\\texts/cleared-sign.png"},
    {&longdrivesignimg, "data\\texts/longdrive-sign.png"},
};

// One step of an eased coordinate, then a last pixel so it arrives.
int easetoward(int v, int target) {
    // Truncation alone would stall a rising value: from 0 toward 5, 0.5 is cut to 0, and the extra
    // pixel makes it 1. The extra pixel cannot overshoot, since it is added only while the target
    // is not reached.
    v = TruncateToInt(v - (v - target) * 0.1f);
    if (v < target) v += 1;
    if (v > target) v -= 1;
    return v;
}

void drawdealpile() {
    int p = prow();
    TImage back = cardbackimg[cardbackstyle()];
    // Each card that leaves lowers dealleft, so the pile shrinks by one back: 30 in the stock and
    // 22 still to deal draw 51.
    int n = stockcount[p] - 1 + dealleft[p];
    for (int i = 1; i <= n; ++i)
        drawimagechecked(back, static_cast<float>(dealpilex + 2 * i), static_cast<float>(dealpiley));
}

void resetrunstate() {
    scoreflash = 0;
    // instgame() puts a resumed level's saved score back after this, so the reset has to come
    // first.
    score = 0;
    nomovesdone = nomovesframe = nomovesidle = 0;
    autoendidle = 0;  // idle frames of the last level must not end this one
    bartargety = barstart;
    bary = barstart;
}

// Developer keys, read every frame while held.
void developerkeys() {
    if (debugflag != 1 || resulttimer != 0) return;
    if (keyf4 == 1) totalscore[prow()] = 10000;
    if (keyf3 == 1) suddenstriketimer = 1;
    if (keyf2 == 1)
        for (int k = 1; k <= 8; ++k) plantearn[k] = 1;
}

float boardalpha() {
    // Fades the board in over the first 40 frames and out over the first 40 of the result:
    // resulttimer 10 gives 0.75.
    float a = resulttimer > 0 ? 1.0f - resulttimer * 0.025f : gameframe * 0.025f;
    return std::clamp(a, 0.0f, 1.0f);
}

}  // namespace

bool tutorialwanted(int level, int total, int attempts, bool resumed) {
    if (resumed) return false;
    // Level 1 goes by the profile's total score, levels 2 and 3 by their attempts, so a first
    // level played again with points on the account shows no tutorial.
    return (level == 1 && total == 0) || ((level == 2 || level == 3) && attempts == 0);
}

int backgroundgreen(int fade, int timer, int result) {
    if (timer <= 0 || result != 2) return fade;
    // The wave repeats every 36 frames while its height sinks to nothing at timer 200. With fade
    // 255, timer 18 gives 0 (full red) and timer 36 gives 209; past 200 the clamp holds 0.
    float f = (200 - timer) * 0.005f * (0.5f + 0.5f * CosDeg(10.0f * timer));
    return std::clamp(TruncateToInt(fade * f), 0, 255);
}

void loadgamestuff_dynamic() {
    for (const GamePicture& g : gamepictures) *g.image = loadimagechecked(g.file);
    loadhudimages();
    loadgamemusic();
}

void deletegamestuff_dynamic() {
    deletegamemusic();
    for (const GamePicture& g : gamepictures) g.image->reset();
    deletehudimages();
}

void instgame() {
    int p = prow();
    curstage = stageoflevel(playerlevel[p]);
    // Must be read before screen changes: it tells below whether the game's pictures are already
    // loaded, as when one level follows another.
    prevscreen = screen;
    PrintLine("instgame");
    releasepicturesbut(PICTURES_GAME | PICTURES_SHOP | PICTURES_GAMEBG);
    CollectGarbage();
    if (prevscreen != SCREEN_GAME) loadgamestuff_dynamic();
    openmaproll(0, 0);
    maprollopen = 0;
    resetrunstate();
    curlevel = selectedlevel;
    // Taken before play can change the stars, so it keeps the value from entry.
    prevstars = levelstars(p, std::clamp(curlevel, 0, 300));
    loadgamebg_dynamic(SCREEN_GAME);
    cleareffects();
    // Kept in a local because resumeflag is cleared further down, while the tutorial test still
    // needs the answer.
    bool resumed = resumeflag[p] > 0;
    if (resumed) {
        score = adloadpoints[p];
        PrintLine("load adloadpoints[i]: " + FormatInt(adloadpoints[p]));
    }
    // A layout that does not load leads to the map; the resume mark is not yet cleared at this
    // point, and screen has not been set to the game.
    if (!loadlevel()) {
        instadventuremap();
        return;
    }
    popupid = 0;
    popupfade = 0;
    // -1 means running and 1 means paused; 0 is neither, and showgame() would not advance with it.
    paused = -1;
    resumeflag[p] = 0;
    resulttimer = 0;
    // A stage hook the map had not played yet belongs to that visit, not to a later one.
    maphookrun = 0;
    maphookstage = 0;
    itemearnanim = 0;
    resultbuttons = 0;
    if (shophint[p] > 0) shophint[p] = 100;
    musicvolume = 0;
    // Odd levels play track 2, even levels track 1.
    playgametrack(selectedlevel % 2 + 1);
    gameframe = 0;
    tooltipitem = tooltiptimer = 0;
    tutorialarrow = tutorialpage = tutorialon = 0;
    if (tutorialwanted(selectedlevel, totalscore[p], levelattempts[p], resumed)) tutorialon = 1;
    screen = SCREEN_GAME;
    fadein();
}

void showgame() {
    int p = prow();
    tooltipitem = 0;
    int g = backgroundgreen(fadelevel, resulttimer, gameresult);
    // Red keeps the full fade level while green and blue may drop, which tints the background
    // after a loss. The tint is set back before the board is drawn.
    SetColor(fadelevel, g, g);
    SetBlend(BLEND_ALPHA);
    drawgamebg();
    setdrawstate(0, 1, 1, BLEND_ALPHA, 1);
    checkmusictrack(resulttimer != 0 || suddenstriketimer != 0);
    // Play counts only after 150 frames, with no pause, popup or result; the frames before that
    // belong to the opening.
    playactive = gameframe > 150 && paused == -1 && popupfade == 0 && resulttimer == 0;
    // Stands still during a pause or popup, so the fade-in and the start sign wait as well.
    if (popupfade == 0 && paused == -1) gameframe += 1;
    uilayer = 1;
    curstage = stageoflevel(playerlevel[p]);
    if (playactive == 1) countplaytime();
    if (popupid > 0) uilayer = 2;
    developerkeys();
    effectalpha = boardalpha();
    SetAlpha(effectalpha);
    // The board stops moving and being drawn while paused, and for good once resulttimer reaches
    // 520.
    if (resulttimer < 520 && paused == -1) playstep();
    // The extras in the bar must not take the click that ends the pause.
    if (paused == 1) inputon = 0;
    SetAlpha(1);
    drawgamehud();
    SetAlpha(1);
    makewin();
    playsign();
    if (gamestate == 2 && remaining <= targetof(curlevel) && gameframe > 150 && finishtimer > 0) drawfinishbutton();
    SetAlpha(1);
    // Asked again because the HUD's menu button may have opened a popup since the first test.
    if (popupid > 0) uilayer = 2;
    drawpopup();
    draweff();
    SetAlpha(1);
    if (popupfade == 0 && paused == 1 && mhit1 == 1) {
        // The click only ends the pause: nothing after it may act on it.
        mhit1 = 0;
        paused = -1;
        // Play goes on from here, so the resume mark that settlebeforesave() sets is dropped.
        resumeflag[p] = 0;
    }
    SetAlpha(1);
    drawtutorial();
}

void countplaytime() {
    int t = GetTimerTicks(playtimer);
    // Adds one when the tick has moved on, however far: from 5 to 8 still adds one, so a stretch
    // in which this was not called is not added in bulk.
    if (t <= playtimelasttick) return;
    playtimelasttick = t;
    if (resulttimer == 0) leveltime[prow()] += 1;
}

void playsign() {
    if (gameframe >= 180) return;
    float x = static_cast<float>(centerx), y = static_cast<float>(centery - 50);
    if (gameframe > 70 && gameframe <= 170) {
        // Over 40 frames the sign shrinks from double size to its own while it appears: frame 90
        // gives alpha 0.5 and scale 1.5. It then holds until 170 and fades out by 180.
        float a = std::clamp((gameframe - 70) * 0.025f, 0.0f, 1.0f);
        SetScale(2 - a, 2 - a);
        SetAlpha(a);
        drawimagechecked(playimg, x, y);
    }
    if (gameframe > 170) {
        SetScale(1, 1);
        SetAlpha((180 - gameframe) * 0.1f);
        drawimagechecked(playimg, x, y);
    }
    resetdrawstate();
}

// The cards fly one by one from a pile that rises into the stock row.
void dealcards() {
    int p = prow();
    SetBlend(BLEND_ALPHA);
    dealframe += 1;
    // The pile waits at height 800 for the first frames, then rises toward the stable row.
    if (dealframe < 20) {
        dealpilex = centerx - 120;
        dealpiley = 800;
    } else {
        dealpiley = TruncateToInt(dealpiley - (dealpiley - stablerowy) * 0.05f);
        if (dealpiley > stablerowy) dealpiley -= 1;
    }
    for (int slot = 1; slot <= SLOTS; ++slot) {
        // The card with order n leaves at frame 50 + 2n: order 5 at frame 60, and a card with
        // order 0 at frame 50. The test for a zero timer keeps a card from starting twice.
        if (cardkind(p, slot) <= 0 || dealtimer(p, slot) != 0 || dealframe - 50 != 2 * dealorder(p, slot)) continue;
        dealtimer(p, slot) = 1;
        // The pile lies in screen coordinates and cards in board coordinates, hence the wideoffx2
        // taken off. dealleft is lowered only after the position has used it.
        carddrawx(p, slot) = dealpilex + 2 * stockcount[p] + 2 * dealleft[p] - wideoffx2;
        carddrawy(p, slot) = dealpiley;
        dealleft[p] -= 1;
    }
    drawdealpile();
    uncovercards();
    for (int slot = 1; slot <= SLOTS; ++slot) {
        if (cardkind(p, slot) <= 0 || dealtimer(p, slot) <= 0) continue;
        dealtimer(p, slot) += 1;
        // A card started above reaches 2 in the same frame and passes it once, so it sounds once.
        if (dealtimer(p, slot) == 2) playsound(SOUND_CARD_TAKEOUT, carddrawx(p, slot));
        // After this the card stays where it is and is only drawn.
        if (dealtimer(p, slot) < 90) {
            carddrawx(p, slot) = easetoward(carddrawx(p, slot), cardx(p, slot));
            carddrawy(p, slot) = easetoward(carddrawy(p, slot), cardy(p, slot));
        }
        drawcard(slot, 1);
    }
    if (dealframe > 120 && dealframe < 180) {
        float s = (dealframe - 120) * 0.05f;
        SetScale(s, s);
        // Brightest at frame 150, at scale 1.5, and gone again by 180 while it keeps growing.
        SetAlpha(SinDeg(static_cast<float>((dealframe - 120) * 180 / 60)));
        drawimagechecked(playsignimg, static_cast<float>(centerx), static_cast<float>(centery));
        SetScale(1, 1);
        SetAlpha(1);
    }
    // dealframe rises by one a call, so equality is met once and a later gamestate is not
    // overwritten.
    if (dealframe == dealdone) gamestate = 2;
}

void settlebeforesave(int player) {
    // Outside running play, or for another profile, nothing is marked, and whatever resume data
    // that profile has stays as it was.
    if (screen != SCREEN_GAME || gamestate != 2 || player != curplayer) return;
    // A card in flight is saved where it lands: its column already counts it gone.
    if (flyingslot() > 0) landflight();
    resumeflag[player] = 1;
    adloadpoints[player] = score;
    PrintLine("save");
    PrintLine("save adloadpoints[i]: " + FormatInt(score));
}

void gamebeforepointer() {
    if (resulttimer > 290) showpointer();
}

void gameafterpointer() {
    if (killertimer > 0) drawimagechecked(killercursorimg, static_cast<float>(mx + 30), static_cast<float>(my + 30));
    if (blastertimer > 0) drawimagechecked(blastercursorimg, static_cast<float>(mx + 30), static_cast<float>(my + 30));
}

bool stableglow(int slot) {
    effectage[slot] += 1;
    SetBlend(BLEND_LIGHT);
    // Multiplied by the board's alpha, so the glow fades with the board; it reaches 0 at age 50,
    // when the function gives true.
    SetAlpha((1.0f - 0.02f * static_cast<float>(effectage[slot])) * effectalpha);
    drawimagechecked(extracardglowimg, effectx[slot], static_cast<float>(stablerowy + 71));
    SetAlpha(effectalpha);
    SetBlend(BLEND_ALPHA);
    return effectage[slot] == 50;
}

bool cardtrail(int slot) {
    effectage[slot] += 1;
    // The kind carries the face: 8005 shows face 5, 8060 the fish slap picture. A number outside
    // the face table picks the empty image.
    int face = effectkind[slot] - 8000;
    static const TImage none;
    const TImage& img = face == 60 ? fishslapimg : (face >= 0 && face < cardfaceimg.size() ? cardfaceimg[face] : none);
    SetBlend(BLEND_LIGHT);
    SetScale(1, 1);
    SetRotation(effectvx[slot]);  // the trail keeps its angle where the speed would be
    // Starts faint at 0.19 and reaches 0 at age 20, when the function gives true. The shared board
    // alpha is put back after drawing.
    SetAlpha(0.2f * (1.0f - 0.05f * static_cast<float>(effectage[slot])));
    drawimagechecked(img, effectx[slot], effecty[slot]);
    SetRotation(0);
    SetAlpha(effectalpha);
    SetBlend(BLEND_ALPHA);
    return effectage[slot] >= 20;
}

// Every global of this file back to its value at start.
void resetingameglobals() {
    // A new global of this file has to join this list, or it would keep its value through a reset.
    resettostart(gameframe, playactive, curlevel, dealpilex, dealpiley, combometerw, bartargety, prevstars,
                 playtimelasttick, gameuiupimg, gameuidownimg, solvedsignimg, strikesignimg, failsignimg,
                 playimg, tutorialsignimg, enddriveimg, playsignimg);
}
