// The popup layer: one popup at a time over any screen, its fade and the dimming beneath
// it, the two popup frames, and the button widget every screen and popup uses.
#pragma once

#include <string>

#include "platform/platform.h"
#include "shell/tables.h"

// Popup identifiers.
constexpr int POPUP_QUIT = 99;
constexpr int POPUP_OPTIONS = 100;
constexpr int POPUP_TEXTPAGE = 101;
constexpr int POPUP_HELP = 102;
constexpr int POPUP_PLAYERLIST = 103;
constexpr int POPUP_NAMEENTRY = 105;
constexpr int POPUP_DELETEPLAYER = 106;
constexpr int POPUP_RESUME = 107;
constexpr int POPUP_HIGHSCORES = 111;
constexpr int POPUP_GAMEMENU = 298;
constexpr int POPUP_NAMEEXISTS = 398;
constexpr int POPUP_RESTART = 399;
constexpr int POPUP_NEWGAME = 432;
constexpr int POPUP_NOSOUND = 440;
constexpr int POPUP_NOTSAVED = 441;
constexpr int POPUP_CARDBACK = 444;

constexpr int POPUPFULL = 16;

extern int popupid;       // the open popup, 0 none
extern float popupfade;   // 0 none on screen .. 16 fully shown
extern int popupdir;      // 1 opening, 2 closing: a popup closes itself by setting 2
extern int musicdrag, sounddrag;  // the sliders of the options popup being dragged
extern int helppage;        // 1..6, the page the help popup shows
extern int newgamestarted;  // 1 once a game was started or resumed

extern TImage blackimg, popupmediumimg, headlinesmallimg;
extern Table<TImage, 16> buttonimg;  // 1..15
// The resident pictures of the layer and the buttons, loaded once at start.
void loadpopupimages();

// The popups themselves sit above the card game and the screens (popups/); each registers
// its frame, which drawpopup calls every frame while it is open.
void registerpopup(int id, void (*frame)());
void openpopup(int id);
// What the quit question keeps when it opens: a half-made profile is dropped, the profile
// is written where a screen holds play of it, and the settings.
void savebeforequit();
// One frame of the layer: the fade, the dimming and the open popup's frame.
void drawpopup();
void drawpopupframe_small(int x, int y, const std::string& title);
void drawpopupframe_medium(int x, int y, const std::string& title);

// Button results.
constexpr int BUTTON_IDLE = 0;
constexpr int BUTTON_HOVER = 2;
constexpr int BUTTON_CLICKED = 3;
constexpr int BUTTON_HELD = 4;

// Draws a button centred at (x, y) and gives its result. Only a button on the input layer
// reacts, and the first that sees the click takes it; layers 0 and -1 never react.
int button(float x, float y, int image, int layer, const std::string& label);

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetpopupsglobals();
