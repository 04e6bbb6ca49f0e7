// Display modes, full screen and the window.
#pragma once

#include <string>

#include "platform/platform.h"
#include "shell/tables.h"

extern Table<int, 11> modewidth, modeheight, modeavailable;
extern int bestmode;
extern int desktopw, desktoph;
extern int displayw, displayh;
extern TWindow windowhandle;

void checkvideo();
// The desktop's rules over the modes the display offers, then the best of them.
void choosemodes();
void instgraphic();
// fullsc 0: the window; 1: full screen in the given mode.
void togglescreensize(int mode, int fullsc);
int windowtoobig(TWindow window);
void setwindowicon(const std::string& file, TWindow window);
void addminimizebox(TWindow window);
void minimizewindow(TWindow window);
// The shell folder's path with a trailing backslash, or "".
std::string getspecialfolder(int folder);

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetdisplayglobals();
