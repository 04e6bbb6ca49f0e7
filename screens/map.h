// The adventure map: 27 stages in three parts of nine, a marker per level, the level panel,
// the top and bottom bars, the finished-stage hook and the one-time shop hint.
#pragma once

#include <string>

#include "platform/platform.h"
#include "shell/tables.h"

constexpr int STAGES = 27;

extern Table<TImage, 5> mapstarimg;  // 0..4, resident
extern TImage mapstoryimg, mapuidownimg, mapuiupimg, stageimg, selectorimg, selectorfullimg, mapsignimg, hookimg;
extern Table<TImage, 13> mappicimg;  // 1..9
extern TImage shophintsignimg;       // the map's own copy of the tutorial sign

extern int mapframe, mappart, maptargetx, mapscroll;
extern Table<float, STAGES + 1> stagex;
extern Table<int, STAGES + 1> stagey, stagehover;
extern int levelinfofade, hoverlevelx, hoverlevely, maphoverlevel;
extern int mapeffectframe;
// The finished-stage hook's maphookstage and maphookrun live with the result panel that sets them.

// The stage 1..27 of a level.
int stageoflevel(int level);
// The place of the profile's level inside the current stage.
int levelinstage();
// x offset of the k-th marker of a stage with `levels` levels.
int markeroffset(int levels, int k);
// The level panel's record ("3 / 8", "- / 8") and result word for the current profile.
std::string levelrecordtext(int level);
std::string levelresultword(int level);

// The right panel's stage and its level number: both of the profile's newest level.
int mapinfostage();
int mapinfolevel();

void loadmapstuff();
void loadmapstuff_dynamic();
void deletemapstuff_dynamic();
void instadventuremap();
void showadventuremap();
void drawmapbar();
void drawmapinfo();
void drawmapeffects();
// The first of the shop hint's two lines: 1 ("points to spend") when the shop holds an
// unlocked item or plant set the profile can afford and has room for, else 3 (what the
// shop will offer once levels unlock it and points add up).
int shophintline();
void drawshophint();
void drawmapstage(int x, int y, int stage);

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetmapglobals();
