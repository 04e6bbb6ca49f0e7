/*
 * Keeps the level's score, the run of takes and the signs shown over the board. Awards go through
 * addpoints, which also starts the flying number, the ring of particles and the sound. recordcombo
 * closes a run and compares it with the profile's best. Signs live in a small pool where a timer
 * of 0 means a free slot: addsign starts the timer, drawsigns ages it and clearsigns frees the
 * slot.
 */
#include "cards/scoring.h"

#include <algorithm>

#include "cards/cardstate.h"
#include "cards/stock.h"
#include "shell/effects.h"
#include "shell/images.h"
#include "shell/players.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/startup.h"

int score = 0, scoreflash = 0, takecount = 0;
int bestcomboanim = 0, showncombo = 0, showncomboanim = 0, striketimer = 0;
Table<int, SIGNS + 1> signtimer, signkind, signx, signy;
TImage invalidsignimg, clearedsignimg, longdrivesignimg;

namespace {

constexpr int signlife = 60;

// Glow particles on a circle around a larger award, moving outward.
void pointsring(int value, int x, int y, int colour) {
    // The value must be at least 1, since n divides the circle; addpoints calls this only from 10
    // up. The step is in whole degrees: 10 points give 36, and 25 or more give 14, so the ring
    // closes only to 350.
    int n = std::min(value, 25);
    int step = 360 / n;
    for (int i = 1; i <= n; ++i) {
        float dx = 50 * CosDeg(static_cast<float>(i * step));
        float dy = 50 * SinDeg(static_cast<float>(i * step));
        addeffect(x + dx, y + dy, colour + 150, dx * 0.1f, dy * 0.1f);
    }
}

void drawsign(int slot) {
    // Half a sine wave over the sign's life: at timer 30 the angle is 90, giving scale 1.2 and
    // full opacity, and the sign fades again towards 60.
    float a = static_cast<float>((signtimer[slot] * 180) / signlife);
    float s = 0.4f + 0.8f * SinDeg(a);
    SetScale(s, s);
    SetAlpha(SinDeg(a));
    if (signkind[slot] == SIGN_INVALID) drawimagechecked(invalidsignimg, signx[slot], signy[slot]);
    if (signkind[slot] == SIGN_CLEARED) {
        signy[slot] -= 2;
        drawimagechecked(clearedsignimg, signx[slot], signy[slot]);
    }
}

}  // namespace

void addpoints(int points, int x, int y, int colour) {
    int value = points * multiplier[prow()];
    // The edges count as off screen too, so an award at x 0 or y 0 is dropped without points,
    // effect or sound.
    if (!(x > 0 && y > 0 && x < screenw && y < screenh)) return;
    scoreflash = 1;
    score += value;
    float vy = GetRandomInt(-100, -50) * 0.05f;
    float vx = GetRandomInt(-150, 150) * 0.05f;
    // The effect number carries the award: 25 points at multiplier 2 become effect 950.
    addeffect(static_cast<float>(x), static_cast<float>(y), 900 + value, vx, vy);
    if (value >= 10) pointsring(value, x, y, colour);
    if (coinmode == -1) playsoundvol(value < 10 ? SOUND_CASH2_1 : SOUND_CASH2_2, x, 0.7f);
}

void recordcombo(int n) {
    int p = prow();
    // Equalling the best run is not a new best and takes the other branch. takecount starts over
    // either way.
    if (n > bestcombo[p]) {
        bestcombo[p] = n;
        if (n >= 12) playsound(SOUND_MAXBONUS, centerx + 300);
        bestcomboanim = 1;
    } else {
        showncombo = n;
        showncomboanim = 1;
    }
    takecount = 0;
}

void drawstrikesign() {
    if (striketimer >= 100) {
        striketimer = 0;
        return;
    }
    striketimer += 1;
    // The timer passes 2 once per showing, which makes the points a single award. After 100 the
    // next call only sets it back to 0.
    if (striketimer == 2) {
        playsound(SOUND_LONGDRIVE, centerx);
        addpoints(25, stocktopx + 48, stablerowy, 2);
    }
    float s = SinDeg(static_cast<float>((striketimer * 180) / 100));
    SetScale(s, s);
    SetAlpha(s);
    drawimagechecked(longdrivesignimg, static_cast<float>(centerx), static_cast<float>(centery));
    SetAlpha(1);
    SetScale(1, 1);
}

void addsign(int kind, int x, int y) {
    // Slots 1..19 are searched for a free one. If all are taken the last slot is used, replacing
    // whatever sign it holds, so adding never fails.
    int slot = SIGNS;
    for (int s = 1; s < SIGNS; ++s)
        if (signtimer[s] == 0) {
            slot = s;
            break;
        }
    signtimer[slot] = 1;
    signx[slot] = x;
    signy[slot] = y;
    signkind[slot] = kind;
}

void drawsigns() {
    for (int slot = 1; slot <= SIGNS; ++slot) {
        if (signtimer[slot] <= 0 || signtimer[slot] >= signlife) continue;
        signtimer[slot] += 1;
        // The slot is freed on reaching signlife, before drawing, so a sign is drawn at timer
        // 2..59.
        if (signtimer[slot] == signlife) {
            clearsigns(slot);
            continue;
        }
        drawsign(slot);
    }
    SetScale(1, 1);
    SetAlpha(1);
}

void clearsigns(int slot) {
    for (int s = 1; s <= SIGNS; ++s) {
        if (slot != -9999 && s != slot) continue;
        signtimer[s] = signkind[s] = signx[s] = signy[s] = 0;
    }
}

// Every global of this file back to its value at start.
void resetscoringglobals() {
    resettostart(score, scoreflash, takecount, bestcomboanim, showncombo, showncomboanim, striketimer, signtimer,
                 signkind, signx, signy, invalidsignimg, clearedsignimg, longdrivesignimg);
}
