// Particle effects: one pool of 1000 particles; the kind number alone decides a
// particle's picture, motion, look, sounds and life.
#pragma once

#include "platform/platform.h"
#include "shell/tables.h"

constexpr int EFFECTS = 1000;

extern Table<int, EFFECTS + 1> effectkind;  // 0: the slot is free
extern Table<float, EFFECTS + 1> effectx, effecty, effectvx, effectvy;
extern Table<int, EFFECTS + 1> effectage;

extern TImage questionimg, extracardglowimg, sparkleimg, sparklegreenimg, starimg, pigcannonimg;
extern Table<TImage, 5> ninjaimg;
extern Table<TImage, 4> leafimg, debrisimg, bloodimg, cardpartimg, pigimg;
extern Table<TImage, 10> glbimg, gloimg, colourstarimg;
extern Table<TImage, 6> konfettiimg, featherimg;
extern Table<TImage, 7> fruitpartimg;

// Owned by the in-game screen and the story, which set them up; drawn by particles.
extern TImage ballimg, rainimg;
extern int bary;
// The alpha the particles return to after each one: the board's, set by the in-game screen.
extern float effectalpha;

void loadeffects();
// One particle of a numbered kind into the pool.
void addeffect(float x, float y, int kind, float vx, float vy);
void burstcardbig(int x, int y);
void burstcardparts(int x, int y);
void burstcolour(int x, int y, int colour);
void burstcardstars(int x, int y);
void cleareffects();
void draweff();
// Kinds lo..hi are drawn by `step`, which advances and draws one particle of them and
// gives true when it ends. The card game's own particles come in this way; a kind the
// layers above register is looked up before the shell's own.
void registereffectkinds(int lo, int hi, bool (*step)(int slot));

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void reseteffectsglobals();
