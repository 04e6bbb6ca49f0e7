// The per-user folder and the settings file: ten integers, one per line.
#pragma once

#include <string>

extern std::string userpath;
extern int newuser;

extern int fullscreen, videomode, musicsetting, soundsetting, curplayer, reservedsetting, cursormode,
    levelhelpon, coinmode, cardhighlight;

void makepath();
// With 1, the defaults first; then the file is written.
void savesettings(int defaults);
void loadsettings();
