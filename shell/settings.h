// The per-user folder and the settings file: ten integers, one per line.
#pragma once

#include <functional>
#include <string>

#include "platform/platform.h"

extern std::string userpath;
extern int newuser;

extern int fullscreen, videomode, musicsetting, soundsetting, curplayer, reservedsetting, cursormode,
    levelhelpon, coinmode, cardhighlight;

void makepath();
std::string settingsfile();
// With 1, the defaults first; then the file is written.
void savesettings(int defaults);
void loadsettings();

// Writes a file of the per-user folder through `write`, whole or not at all. A failure
// leaves the old file as it was and is logged with its reason; false then.
bool saveuserfile(const std::string& path, const std::function<void(const TStream&)>& write);
// Why files stand unsaved since their last save failed: a FILE_ kind of the platform (the
// latest failure's), 0 when the last save of every file went through.
int unsavedreason();
// 1 from the first failure after all saves had gone through until the player is told.
extern int unsavednews;
// Logs a value of a damaged file that was replaced: the file, where in it, what was found.
void notereplaced(const std::string& file, const std::string& where, const std::string& found, int used);

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetsettingsglobals();
