#include "shell/effects.h"

// Placeholder until the particle effects arrive.
void loadeffects() {}
// Placeholder until the particle effects arrive.
void addeffect(float, float, int, float, float) {}
// Placeholder until the particle effects arrive.
void burstcardbig(int, int) {}
// Placeholder until the particle effects arrive.
void burstcardparts(int, int) {}
// Placeholder until the particle effects arrive.
void burstcolour(int, int, int) {}
// Placeholder until the particle effects arrive.
void burstcardstars(int, int) {}
// Placeholder until the particle effects arrive.
void cleareffects() {}
// Placeholder until the particle effects arrive.
void draweff() {}
