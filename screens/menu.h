// The main menu and its profile box, and the interface pictures every screen shares.
#pragma once

#include "platform/platform.h"

extern TImage quickhelpsignimg;
extern TImage fieldimg;  // the plate under the finish button
extern int menuframe;

void instmenu();
void showmenu();
void loadmenustuff();
