// The map roll: the rolled-up map that flies in, unrolls to show the road travelled, and
// rolls up again; on the adventure map and in the story.
#pragma once

#include "platform/platform.h"
#include "shell/tables.h"

extern int maprollx, maprolly;  // the roll's centre on the screen
extern int maprollopen;         // 0 closed; 1..60 flying in, 60 while open
extern int maprollunroll, maprollangle, maprollhalf, maprollclose;
extern float maprollstartscale;
extern int maprollpaperx, maprollpapery, maprollpapertime;
extern int maprollarrowtime, maprollarrowlevel, maprollhordetime, maprollhordepoint;
extern float maprollarrowx, maprollarrowy, maprollarrowdx, maprollarrowdy;
extern float maprollhordex, maprollhordey, maprollhordedx, maprollhordedy;

extern TImage maprollimg, mapleftimg, maprightimg, mapmiddleimg, paperimg, arrowimg, hordeimg;
extern TImage maprollsmallimg, maprollsmall2img;
extern Table<TImage, 28> markimg;  // 1..27

void loadmaprollstuff();
void deletemaprollstuff();
void openmaproll(int x, int y);
// One frame of the roll; sets the input layer to 2 on every call.
void drawmaproll();
// The stage mark that pulses (1..28) and the level the arrow walks to (1..104).
int maprollcurrentmark();
int maprollwalklevel();

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetmaprollglobals();
