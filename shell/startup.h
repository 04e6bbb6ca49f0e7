// The program: start-up in its fixed order, then the frame loop until the quit flag;
// and the globals of flow, input, geometry and frame counting that every screen reads.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// Screens: the values of screen and the targets of goscreen. The start-up screens lie below
// SCREEN_MENU and the screens of play above it; a few checks compare by that order.
constexpr int SCREEN_NONE = -3;  // none yet
constexpr int SCREEN_SPLASH = -2;
constexpr int SCREEN_LOAD = -1;
constexpr int SCREEN_MENU = 0;
constexpr int SCREEN_GAME = 12;  // the card game
constexpr int SCREEN_MAP = 13;   // the adventure map
constexpr int SCREEN_STORY = 18;
constexpr int SCREEN_SHOP = 21;
constexpr int SCREEN_QUIT = -999;  // a target only: the program ends after the fade

// Flow and pause
extern int screen;        // one of the screens above
extern int prevscreen;    // the screen before the current one, kept by the set-ups
extern int quitgame;
extern int paused;        // -1 running, 1 behind the pause overlay
extern int suspendstate;  // 0 running, 1 a suspend waits, 2 it was handled
extern int uilayer;       // 1 the screen's buttons react, 2 a popup's or the map roll's
extern int debugflag;
extern int curstage;

// Input of this frame
extern int readmouse;
extern int mx, my, prevmx, prevmy, mousemoved;
extern int mhit1, mdown1, mhold1;
extern int keyenter, keyesc, keyf2, keyf3, keyf4, keyf7;
extern int esccooldown;

// Geometry and frame counting
extern int screenw, screenh, centerx, centery, wideoffx, wideoffx2;
extern int framecount, fps, framesthissecond, lastfpstick;
extern TTimer frametimer, fpstimer, playtimer;

// Pointer
extern TImage cursorimg, cursordotimg;
extern int pointershown;
extern TImage logoimg, logoglowimg;

extern int cardcount;

void root();
// Everything before the first frame: steps 1 to 8 of the program.
void startup();
// One pass of the frame loop: clear, input, the frame, present, wait for the tick.
void runframe();

// ---- What the layers above hand the shell
// The card game, the screens and the popups sit above the shell; the game's assembly
// (game/assemble.cpp) registers what start-up and the frame loop call of theirs.

// A screen: its set-up, entered at the dark end of a fade with the fade's argument; one
// frame of it; and, where it has them, what it does just before the pointer is drawn and
// what it draws over the pointer.
struct ScreenHooks {
    void (*enter)(int arg) = nullptr;
    void (*frame)() = nullptr;
    void (*beforepointer)() = nullptr;
    void (*afterpointer)() = nullptr;
};
void registerscreen(int id, const ScreenHooks& hooks);
// Runs the set-up of screen `id` at once; false when no screen has that id.
bool enterscreen(int id, int arg);

// Start-up steps of the layers above, each run once in the order registered: `data` before
// any picture loads, `pictures` after the shell's own pictures, fonts and particles.
enum class StartStep { data, pictures };
void registerstartstep(StartStep when, void (*step)());
// Runs at the start of every frame, after the fade and before the screen's frame.
void registerframestep(void (*step)());

// The pointer shows from now on: drawn, or the system's where the game draws none.
void showpointer();
// Moves the pointer to a point of the virtual screen.
void placepointer(int x, int y);

// Removes what saves cut short by a crash or a kill left beside the settings and player
// files; gives how many.
int removeinterruptedsaves();
void loadall();
void loadmaingraphics();
void instmain();
void readinput();
void doall();
void stattime();

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetstartupglobals();
