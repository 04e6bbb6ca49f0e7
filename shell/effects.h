// Particle effects.
#pragma once

void loadeffects();
// One particle of a numbered kind into the pool.
void addeffect(float x, float y, int kind, float vx, float vy);
void burstcardbig(int x, int y);
void burstcardparts(int x, int y);
void burstcolour(int x, int y, int colour);
void burstcardstars(int x, int y);
void cleareffects();
void draweff();
