// The main menu and its profile box.
#pragma once

#include "platform/platform.h"
#include "shell/tables.h"

// The menu's own pictures, loaded on entry and released by the other screens' set-ups.
extern TImage welcomesignimg, ropeimg, scores2img, createplayerimg, playermenuimg, barimg;

extern int menuframe;  // frames since the menu was entered
extern float welcomesigny;
extern int ropey, ropetargety;
extern Table<float, 4> menubuttony, menubuttontargety, menubuttondrawy;  // slots 1..3
extern int menubottomy;

void loadmenustuff_dynamic();
void deletemenustuff_dynamic();
void instmenu();
// The pointer's rise with the menu after the load screen.
void menubeforepointer();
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
