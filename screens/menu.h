// The main menu and its profile box, and the interface pictures every screen shares.
#pragma once

#include "platform/platform.h"
#include "shell/tables.h"

// Resident for the whole run (loadmenustuff). The probes have their handle at the top-left
// corner, so the probe's corner sits at the pointer.
extern TImage collimg, coll2img, coll3img;
extern TImage fieldimg;  // small panel: the map's info panels, the plate under the finish button
extern TImage helplinesimg, tooltipimg, quickhelpsignimg, optionstrackimg, cbimg, himg;
extern TImage ballsimg;

// The menu's own pictures, loaded on entry and released by the other screens' set-ups.
extern TImage welcomesignimg, ropeimg, scores2img, createplayerimg, playermenuimg, barimg;

extern int menuframe;  // frames since the menu was entered
extern float welcomesigny;
extern int ropey, ropetargety;
extern Table<float, 4> menubuttony, menubuttontargety, menubuttondrawy;  // slots 1..3
extern int menubottomy;

void loadmenustuff();
void loadmenustuff_dynamic();
void deletemenustuff_dynamic();
void instmenu();
void showmenu();
void drawmenuplayerbox(int x, int y);
void menuplayerbutton();
void createfirstplayer();
void drawmenuropes();
// What the play button does: 1 create the first profile, 2 start level 1, 3 ask to resume.
int menuplayaction();
// The x of the bottom buttons from the screen edges, by the screen's width.
int menubottomx(int width);

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetmenuglobals();
