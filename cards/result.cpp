/*
 * Runs the result panel as a timeline in which nearly everything drawn, played or stored follows
 * from the frame number in resulttimer. makewin adds a frame and draws the stars, sign, fireworks
 * and score, may wait on an announcement, and then offers the buttons. Stars are recorded at frame
 * 200 and points credited at frame 380, while the level itself is closed by winreset or losereset
 * when a button is clicked. The outcome is read from gameresult and not decided here.
 */
#include "cards/result.h"

#include <algorithm>
#include <string>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/ingame.h"
#include "cards/leveltables.h"
#include "cards/playstep.h"
#include "cards/scoring.h"
#include "platform/platform.h"
#include "shell/effects.h"
#include "shell/fade.h"
#include "shell/fonts.h"
#include "shell/images.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/texts.h"

int resulttimer = 0;
int shownscore = 0, shownbestrun = 0, itemearnanim = 0, resultbuttons = 0;
int maphookrun = 0, maphookstage = 0;

namespace {

// Frame at which each star sets off, with index 0 unused. Star 1 sets off at 40 and lands 20
// frames later, at 60. Since drawstars shows flying stars only after frame 50, it first appears
// halfway in.
constexpr int starstart[4] = {0, 40, 80, 120};
constexpr int stardx[4] = {0, -80, 0, 80};
constexpr int starflyx[4] = {0, -100, 0, 100};  // where each star comes from, beside its place
constexpr int winstarsound[4] = {0, SOUND_WINSTAR1, SOUND_WINSTAR2, SOUND_WINSTAR3};
// The timeline waits at this frame while an announcement is uncollected. It must stay below
// buttonsat, or the buttons could appear before the announcement is collected.
constexpr int held = 450;
constexpr int buttonsat = 460;

// The run factor's labels, by the best run clamped to 4..12.
const char* const runlabels[9] = {"x 1.0", "x 1.25", "x 1.5", "x 1.75", "x 2.0", "x 2.25", "x 2.5", "x 2.75", "x 3.0"};

float f(int v) { return static_cast<float>(v); }
// Rises from 0 at frame `from` to 1 and stays there: ramp(300, 0.05f) is 0.5 at frame 310 and 1
// from frame 320.
float ramp(int from, float step) { return std::clamp((resulttimer - from) * step, 0.0f, 1.0f); }

// A result that is neither 1 nor 2 is a level ended with cards left but not lost: it keeps the
// stars it earned and gets the solved sign.
bool lost() { return gameresult == 2; }
bool cleared() { return gameresult == 1; }

void forgetlevel(int p) {
    leveltime[p] = 0;
    bestcombo[p] = 0;
    // The neutral multiplier is 1, not 0, because addpoints multiplies every award by it.
    multiplier[p] = 1;
    newstablecount[p] = 1;
    resumeflag[p] = 0;
}

void advance(int p) {
    selectedlevel += 1;
    playerlevel[p] += 1;
    maxlevel[p] += 1;
}

int stageendnow() { return stageend[std::clamp(curstage, 0, 30)]; }

// The heading and the stars the level had before.
void drawheading(float a) {
    float cx = f(centerx), cy = f(centery);
    SetAlpha(a);
    drawtext("- " + menuline(14, 2) + " " + FormatInt(curlevel) + " -", cx, cy - 230, 3, 4);
    drawtext(gameline(1, 15), cx + 50, cy - 180, 2, 3);
    // One row per earlier star count. Three stars switch the whole row to a picture of its own
    // instead of just filling the last place.
    const TImage* small[4][3] = {{&star1img, &star1img, &star1img},
                                 {&star2img, &star1img, &star1img},
                                 {&star2img, &star2img, &star1img},
                                 {&star3img, &star3img, &star3img}};
    int shown = std::clamp(prevstars, 0, 3);
    SetScale(0.42f, 0.42f);
    for (int i = 0; i < 3; ++i) drawimagechecked(*small[shown][i], cx + 80 + 35 * i, cy - 170);
    SetScale(1, 1);
}

void drawbigstar(int i, float a) {
    int rt = resulttimer;
    int x = centerx + stardx[i], y = centery - 80;
    // An exact frame is enough here because the timer moves by one per drawn frame, so the burst
    // and the sound come once, as the star lands.
    if (rt == starstart[i] + 20) {
        burstcolour(x, y, lost() ? 1 : 5);
        playsound(lost() ? SOUND_BLOODSPLAT : winstarsound[i], x);
    }
    // p is the part of the flight done. At p 0.5 star 3 is 50 pixels right of its place, 25 above
    // it and at 1.5 times its size; at p 1 it sits in place at normal size. Star 2 has no sideways
    // offset and drops straight down.
    float p = std::min(1.0f, (rt - starstart[i]) * 0.05f);
    if (p <= 0) return;
    float ox = starflyx[i] * (1 - p);
    float oy = -50 + 50 * p;
    SetScale(2 - p, 2 - p);
    SetAlpha(p * a);
    const TImage* img = &star2img;
    // After a cleared level the landed stars change picture from frame 171, and the burst further
    // down marks that same frame.
    if (cleared() && rt > 170) img = &star3img;
    if (lost()) img = &star4img;
    if (cleared() && rt == 171) burstcolour(x, y, 4);
    drawimagechecked(*img, f(x) + ox, f(y) + oy);
}

// The three places, the blood after a loss, and the stars flying in.
void drawstars(float a) {
    int rt = resulttimer;
    float y = f(centery - 80);
    SetAlpha(a);
    for (int i = 1; i <= 3; ++i) drawimagechecked(star1img, f(centerx + stardx[i]), y);
    if (lost()) {
        for (int i = 1; i <= 3; ++i)
            if (rt > starstart[i] + 20) drawimagechecked(bloodimg[i], f(centerx + stardx[i]), y);
        // A loss fills all three places with the lost picture, so the loop below needs a count of
        // 3. This does not reach the profile, as storeresult records 0 for a loss.
        stars = 3;
    }
    if (rt > 50)
        for (int i = 1; i <= std::clamp(stars, 0, 3); ++i) drawbigstar(i, a);
    SetAlpha(a);
    SetScale(1, 1);
}

// Records only move towards the better value, stars up and cards left down, so a worse replay
// changes nothing. This only changes the tables; the profile is saved by winreset or losereset.
void storeresult() {
    int p = prow();
    int level = std::clamp(curlevel, 0, 300);
    int got = cleared() ? 3 : (lost() ? 0 : stars);
    if (got > levelstars(p, level)) levelstars(p, level) = got;
    if (remaining < levelfewest(p, level)) levelfewest(p, level) = remaining;
}

void resultsign(float a) {
    int rt = resulttimer;
    if (rt == 170) playsound(cleared() ? SOUND_WINSTRIKE : (lost() ? SOUND_LOSE : SOUND_TURNUP), centerx);
    if (rt <= 170) return;
    SetAlpha(std::min(1.0f, (rt - 170) * 0.05f) * a);
    const TImage& sign = lost() ? failsignimg : (cleared() ? strikesignimg : solvedsignimg);
    drawimagechecked(sign, f(centerx), f(centery + 25));
}

void firework() {
    int rt = resulttimer;
    // Bursts come on every fourth frame from 232 to 296, 17 in all, on the right at multiples of 8
    // and on the left otherwise. Each adds real points, so the last must fall before frame 301,
    // when drawscore takes the score.
    if (lost() || rt <= 230 || rt >= 300 || rt % 4 != 0) return;
    int dx = GetRandomInt(1, 200) + 250;
    int yy = GetRandomInt(1, 200) + 100;
    int x = rt % 8 == 0 ? centerx + dx : centerx - dx;
    burstcolour(x, yy, GetRandomInt(1, 6));
    addpoints(cleared() ? 25 : 10, x, yy, 7);
    playsound(SOUND_WINPOINTS, x);
}

void drawscore(float a) {
    int rt = resulttimer;
    if (rt <= 300) return;
    // The panel keeps its own copy because score goes back to 0 at frame 380 while these lines are
    // still being drawn.
    if (rt == 301) {
        shownscore = score;
        shownbestrun = bestcombo[prow()];
    }
    float cx = f(centerx), y = f(centery + 140);
    std::string points = " " + gameline(1, 5);
    SetAlpha(ramp(300, 0.05f) * a);
    drawtext(gameline(1, 11), cx, f(centery + 100), 3, 4);
    SetAlpha(ramp(320, 0.05f) * a);
    drawtext(FormatInt(shownscore) + points, cx - 150, y, 1, 1);
    SetAlpha(ramp(350, 0.05f) * a);
    drawtext(runlabel(shownbestrun), cx, y, 3, 1);
    SetAlpha(ramp(380, 0.05f) * a);
    int total = runtotal(shownscore, shownbestrun);
    drawtext("= " + FormatInt(total) + points, cx + 150, y, 2, 1);
    // The total is credited on this one frame only. It must not be a frame where the timeline can
    // wait, such as `held`, or the points would be added again on each frame of the wait.
    if (rt == 380) {
        totalscore[prow()] += total;
        score = 0;
    }
}

// The first entry this level announces that the profile has not seen yet, 0 for none.
int pendingannouncement() {
    if (lost()) return 0;
    // selectedlevel still stands for the level just played, because winreset, which may move it
    // on, runs only after a button click, later in the timeline.
    for (int k = 1; k <= 11; ++k)
        if (itemlevel[k] == selectedlevel) return itemearned(prow(), k) == 0 ? k : 0;
    return 0;
}

void sparkleedges(int x, int y, int w, int h) {
    addeffect(f(x + GetRandomInt(0, w)), f(y), 996, 0, 0);
    addeffect(f(x + GetRandomInt(0, w)), f(y + h), 996, 0, 0);
    addeffect(f(x), f(y + GetRandomInt(0, h)), 996, 0, 0);
    addeffect(f(x + w), f(y + GetRandomInt(0, h)), 996, 0, 0);
}

// The announcement of what this level's win earned, with its button.
void announce(int k) {
    // Entries 0 and 1 have no picture: entry 1 is the plant set and is drawn as a row of plants
    // instead.
    const TImage* pictures[12] = {nullptr,       nullptr,         &fishslapimg,   &killerimg,
                                  &turnallupimg, &blasterimg,     &maxbonusimg,   &newstableimg,
                                  &jokerimg,     &randomextraimg, &doublesunsimg, &suddenstrikeimg};
    float cx = f(centerx), cy = f(centery);
    if (itemearnanim == 0) playsound(SOUND_NEWITEM, centerx);
    itemearnanim += 1;
    SetAlpha(std::min(1.0f, itemearnanim * 0.05f));
    SetScale(0.7607f, 0.75f);
    drawimagechecked(popupmediumimg, cx, cy);
    SetScale(1, 1);
    drawtext(gameline(1, k == 1 ? 13 : 12), cx, cy - 170, 3, 4);
    int left = k == 1 ? centerx - 187 : centerx - 48, top = centery - 86;
    if (k >= 2) drawimagechecked(*pictures[k], f(left), f(top));
    // Drawn from the right end to the left, so each plant overlaps the one to its right. Picture 9
    // starts 280 pixels in, and with a width of 96 that makes the 376 given to sparkleedges.
    for (int j = 9; k == 1 && j >= 2; --j) drawimagechecked(plantimg(1, j), f(left + 40 * (j - 2)), f(top));
    if (itemearnanim < 40) sparkleedges(left, top, k == 1 ? 376 : 96, 142);
    int o = 4 * (k - 1) + 1;
    drawtext(menuline(28, o), cx, cy - 130, 3, 3);
    drawtextwrapped(menuline(28, o + 1), cx, cy + 65, 356, 14, 3, 7);
    // Marking the entry as earned is what releases the timeline, since makewin finds nothing
    // pending on its next frame.
    if (button(cx, cy + 145, 3, 1, gameline(1, 14)) == BUTTON_CLICKED) {
        PrintLine("item earned");
        itemearned(prow(), k) = 1;
    }
}

void leavetomap() {
    int p = prow();
    resulttimer = 600;
    // This must be settled before winreset, which can raise maxlevel; afterwards curlevel would no
    // longer equal it and the stage's finish would go unnoticed.
    if (!lost() && curlevel == stageendnow() && curlevel == maxlevel[p]) {
        maphookrun = 1;
        maphookstage = curstage;
        PrintLine("stage " + FormatInt(curstage) + " finished");
    }
    if (lost())
        losereset();
    else
        winreset();
    goscreen(SCREEN_MAP, 0);
}

// The buttons that leave the level.
void drawbuttons() {
    float cx = f(centerx), y = f(centery + 215);
    SetAlpha(std::min(1.0f, (resulttimer - buttonsat) * 0.02f));
    // With two buttons this one sits 110 pixels right of the middle and the map button as far to
    // the left. The same button is retry after a loss and next after a win.
    if (resultbuttons == 2 && button(cx + 110, y, 8, 1, gameline(1, lost() ? 4 : 1)) == BUTTON_CLICKED) {
        resulttimer = 600;
        if (lost())
            losereset();
        else
            winreset();
        golevel(selectedlevel);
        // Leaving here keeps the map button from being tested in the frame that already started a
        // level.
        return;
    }
    if (button(resultbuttons == 2 ? cx - 110 : cx, y, 8, 1, gameline(1, 2)) == BUTTON_CLICKED) leavetomap();
}

void runtimeline() {
    int rt = resulttimer;
    float a = std::min(1.0f, rt * 0.02f);
    float cx = f(centerx), cy = f(centery);
    coverboard(centerx - 300, centery - 270, centerx + 300, centery + 270);
    SetAlpha(a);
    // The glow swings 30 degrees to either side and its size moves between 1.2 and 2.0.
    setdrawstate(30 * SinDeg(f(framecount)), 2 * (0.8f + 0.2f * SinDeg(2.0f * framecount)),
                 2 * (0.8f + 0.2f * SinDeg(2.0f * framecount)), BLEND_ALPHA, a);
    drawimagechecked(logoglowimg, cx, cy);
    setdrawstate(0, 1, 1, BLEND_ALPHA, a);
    drawimagechecked(popupmediumimg, cx, cy);
    drawheading(a);
    drawstars(a);
    if (rt == 200) storeresult();
    resultsign(a);
    firework();
    drawscore(a);
    // The entry is looked up only at the frame where makewin waits, so the announcement is drawn
    // exactly as long as the wait lasts.
    int k = rt == held ? pendingannouncement() : 0;
    if (k > 0) announce(k);
}

}  // namespace

int runtotal(int points, int bestrun) {
    int quarters = std::clamp(bestrun, 4, 12);  // 1.0 at a run of 4 or less, 0.25 more per take
    // Multiplying before dividing keeps the quarters, and the remainder is dropped: 101 points at
    // a run of 5 give 505 / 4 = 126.
    return points * quarters / 4;
}

// Uses the same clamp as runtotal so that label and factor agree: a run of 6 gives index 2, "x
// 1.5".
std::string runlabel(int bestrun) { return runlabels[std::clamp(bestrun, 4, 12) - 4]; }

// Later tests override earlier ones, so their order matters. At level 5, newest 5 and stage end 5,
// a win ends at 1, the map alone, while a loss is raised to 2 to offer the retry. A replay of
// level 3 with newest 5 gets 1, won or lost.
int decidebuttons(int level, int newest, int laststage, bool waslost) {
    int b = 2;
    if (level < newest) b = 1;
    if (level == laststage) b = 1;
    // Only at the newest level does "next" lead on; a replayed last level has nowhere to go.
    if (level == LASTLEVEL && level == newest) b = 2;
    if (waslost && level == newest) b = 2;
    return b;
}

void makewin() {
    if (resulttimer <= 0) return;
    // The music starts only if a result begins with the timer at 1. itemearnanim must be 0 by
    // then, since announce plays its sound and begins its fade from 0.
    if (resulttimer == 1 && paused != 1) {
        itemearnanim = 0;
        if (lost())
            playmusicfile("/music/fail.wav", 1);
        else
            playgametrack(99);
    }
    if (paused != 1) {
        // An announcement not yet collected holds the timeline where it shows.
        if (resulttimer != held || pendingannouncement() == 0) resulttimer += 1;
        runtimeline();
    }
    setdrawstate(0, 1, 1, BLEND_ALPHA, 1);
    resetdrawstate();
    // Settled once, before a button can be clicked, because winreset changes the newest level that
    // the choice depends on.
    if (resulttimer == buttonsat) resultbuttons = decidebuttons(curlevel, maxlevel[prow()], stageendnow(), lost());
    if (resulttimer > buttonsat) drawbuttons();
    SetAlpha(1);
}

void winreset() {
    int p = prow();
    forgetlevel(p);
    // The profile moves on only if it stood at its newest level and the selected level is not past
    // the stage's end. A won replay of an older level leaves all three level numbers alone.
    if (playerlevel[p] == maxlevel[p]) {
        int end = stageendnow();
        if (selectedlevel == end) {
            advance(p);
            // The literal is split after the escape because the e that follows is a hex digit and
            // would otherwise be read as part of it.
            PrintLine(
                "gro\xdf"
                "er hopser " +
                FormatInt(1));
        } else if (selectedlevel < end) {
            advance(p);
            PrintLine("kleiner hopser");
        }
    }
    levelattempts[p] = 0;
    leveltime[p] = 0;
    score = 0;
    // Saving comes last so that the stored profile holds the new level as well as the stars and
    // points credited during the timeline.
    saveplayer(curplayer);
}

void losereset() {
    int p = prow();
    forgetlevel(p);
    score = 0;
    // Only the newest level offers a retry; a lost replay of an older level must not
    // hide the newest level's chapter, or send a finished game back to a missing level.
    if (curlevel == maxlevel[p]) levelattempts[p] += 1;
    saveplayer(curplayer);
}

// Every global of this file back to its value at start.
void resetresultglobals() {
    resettostart(resulttimer, shownscore, shownbestrun, itemearnanim, resultbuttons, maphookrun, maphookstage);
}
