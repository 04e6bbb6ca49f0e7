// Sounds and music: the game sounds by slot, the story sounds, and one music track at a
// time on the music channel, its volume easing toward the setting.
#pragma once

#include <string>

#include "platform/platform.h"
#include "shell/tables.h"

extern int soundok;       // 1 when the test sound loaded: the game sounds are there
extern int nosoundshown;  // the main menu's no-sound message was shown
extern Table<TSound, 71> gamesound;
extern Table<int, 71> soundplayed;  // 1: that slot already sounded this frame
extern Table<TSound, 61> storysound;
extern TChannel musicchannel;
extern TChannel storychannel;
extern Table<TSound, 11> gametrack;
extern TSound winmusic;
extern TSound musicsound;
extern int currenttrack;  // 1, 2, or 99 for the win tune
extern int musicvolume;   // 0..280, before the fade

void initsound();
TSound loadgamesound(const std::string& name, int flags);
TSound loadstorysound(const std::string& name, int flags);
void initstorysounds();
void deletestorysounds();
void loadgamemusic();
void deletegamemusic();

// A game sound by its slot, panned by x, at most once per frame.
void playsound(int slot, int x);
void playsoundvol(int slot, int x, float factor);
void PlayS_story(int number, int x);
void PlayS_storychannel(int number, int x);
void stopstorychannel();
void playmusicfile(const std::string& path, int flags);
void playgametrack(int n);
void stopmusic();

void updatemusicvolume();
void checkmusictrack();

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetsoundglobals();
