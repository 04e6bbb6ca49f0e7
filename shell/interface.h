// The interface pictures every screen shares, resident for the whole run; and the groups
// of pictures that a screen loads on entry and that the next screen's set-up releases.
#pragma once

#include "platform/platform.h"

// The probes have their handle at the top-left corner, so the probe's corner sits at the
// pointer.
extern TImage collimg, coll2img, coll3img;
extern TImage fieldimg;  // small panel: the map's info panels, the plate under the finish button
extern TImage helplinesimg, tooltipimg, quickhelpsignimg, optionstrackimg, cbimg, himg;
extern TImage ballsimg;

// The resident interface pictures, the popup panels and the buttons, loaded once at start
// (the menu is the first screen to show them, hence the name).
void loadmenustuff();

// Picture groups: each owner registers how its group is released, and a screen's set-up
// releases every group but those it keeps, so that no screen names another's pictures.
constexpr unsigned PICTURES_INTRO = 1u << 0;    // the splash pages
constexpr unsigned PICTURES_LOAD = 1u << 1;     // the load screen's bar
constexpr unsigned PICTURES_MENU = 1u << 2;
constexpr unsigned PICTURES_MAP = 1u << 3;      // with the map roll
constexpr unsigned PICTURES_GAME = 1u << 4;     // with the game music
constexpr unsigned PICTURES_STORY = 1u << 5;    // with the story sounds and the map roll
constexpr unsigned PICTURES_SHOP = 1u << 6;
constexpr unsigned PICTURES_TITLEBG = 1u << 7;  // the title background
constexpr unsigned PICTURES_GAMEBG = 1u << 8;   // the level's background

void registerpictures(unsigned group, void (*release)());
// Releases every registered group whose bit is not in `keep`.
void releasepicturesbut(unsigned keep);

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetinterfaceglobals();
