// Sounds and music.
#pragma once

#include "platform/platform.h"

extern TChannel musicchannel;
extern TChannel storychannel;
extern int musicvolume;

void initsound();
void updatemusicvolume();
// A game sound by its slot, panned by x, at most once per frame.
void playsound(int slot, int x);
void playsoundvol(int slot, int x, float factor);
void stopmusic();
