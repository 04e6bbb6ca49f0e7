// Sounds and music: the game sounds by slot, the story sounds, and one music track at a
// time on the music channel, its volume easing toward the setting.
#pragma once

#include <string>

#include "platform/platform.h"
#include "shell/tables.h"

// Game sound slots, named after the file each plays; slots 3, 4, 12, 22, 25 and 36 stay empty.
constexpr int SOUND_DOUBLESUNS = 1;
constexpr int SOUND_CASH2_1 = 2;
constexpr int SOUND_TURNUP = 5;
constexpr int SOUND_TURNDOWN = 6;
constexpr int SOUND_CASH2_2 = 7;
constexpr int SOUND_NINJA1 = 8;
constexpr int SOUND_NINJA2 = 9;
constexpr int SOUND_FAILURE = 10;
constexpr int SOUND_GAMEBUTT1 = 11;
constexpr int SOUND_CLICK = 13;
constexpr int SOUND_JOKER = 14;
constexpr int SOUND_CASH = 15;
constexpr int SOUND_KILLEDMURKLING = 16;
constexpr int SOUND_BOWLING1 = 17;
constexpr int SOUND_BOWLING2 = 18;
constexpr int SOUND_BOWLING3 = 19;
constexpr int SOUND_SHOTGUN1 = 20;
constexpr int SOUND_SHOTGUN2 = 21;
constexpr int SOUND_PIG1 = 23;
constexpr int SOUND_BLOODSPLAT = 24;
constexpr int SOUND_LOGOAPPEAR = 26;
constexpr int SOUND_LOSE = 27;
constexpr int SOUND_CARD_STABLE = 28;
constexpr int SOUND_CARD_COLUMN = 29;
constexpr int SOUND_CARD_COLUMNSPECIAL = 30;
constexpr int SOUND_CARD_TAKEOUT = 31;
constexpr int SOUND_LEVELSELECTION = 32;
constexpr int SOUND_EXTRACARDSELECTION = 33;
constexpr int SOUND_BIRD1 = 34;
constexpr int SOUND_BIRD2 = 35;
constexpr int SOUND_BIRD3 = 37;
constexpr int SOUND_PIG2 = 38;
constexpr int SOUND_RANDOMEXTRA1 = 39;
constexpr int SOUND_FISHSLAP = 40;
constexpr int SOUND_LOADING = 41;
constexpr int SOUND_PIGCANNON = 42;
constexpr int SOUND_NEWITEM = 43;
constexpr int SOUND_WINPOINTS = 44;
constexpr int SOUND_SUDDENSTRIKE = 45;
constexpr int SOUND_CLEAREDCOLUMN = 46;
constexpr int SOUND_GLITTER = 47;
constexpr int SOUND_TURNALLUP = 48;
constexpr int SOUND_LONGDRIVE = 49;
constexpr int SOUND_SELECT = 50;
constexpr int SOUND_MAXBONUS = 51;
constexpr int SOUND_WINSTAR1 = 52;
constexpr int SOUND_WINSTAR2 = 53;
constexpr int SOUND_WINSTAR3 = 54;
constexpr int SOUND_EARNPLANT = 55;
constexpr int SOUND_WINSTRIKE = 56;
constexpr int SOUND_PAPER = 57;
constexpr int SOUND_PAPER2 = 58;
constexpr int SOUND_PAPERBACK = 59;
constexpr int SOUND_FINISH = 60;

// Story sounds, named after the file each plays.
constexpr int STORYSOUND_INTROSTORY_MMH = 1;
constexpr int STORYSOUND_INTROSTORY_EAT = 2;
constexpr int STORYSOUND_INTROSTORY_GROWL1 = 3;
constexpr int STORYSOUND_INTROSTORY_GROWL2 = 4;
constexpr int STORYSOUND_INTROSTORY_BREATH = 5;
constexpr int STORYSOUND_INTROSTORY_DRAMA = 6;
constexpr int STORYSOUND_STORYRAIN = 7;
constexpr int STORYSOUND_STORYGULLY = 8;
constexpr int STORYSOUND_CRANE1 = 9;
constexpr int STORYSOUND_LOCKOPEN = 10;
constexpr int STORYSOUND_KEY = 11;
constexpr int STORYSOUND_BOXOPEN = 12;
constexpr int STORYSOUND_ELECTRIC = 13;
constexpr int STORYSOUND_METALDOOR = 14;
constexpr int STORYSOUND_CRANE2 = 15;
constexpr int STORYSOUND_CRANE3 = 16;
constexpr int STORYSOUND_CONTAINERHIT = 17;
constexpr int STORYSOUND_CRANE4 = 18;
constexpr int STORYSOUND_RUMBLE1 = 19;
constexpr int STORYSOUND_RUMBLE2 = 20;
constexpr int STORYSOUND_RUMBLE3 = 21;
constexpr int STORYSOUND_RUMBLE4 = 22;
constexpr int STORYSOUND_PILLOW1 = 23;
constexpr int STORYSOUND_PILLOW2 = 24;
constexpr int STORYSOUND_CLOCK = 25;
constexpr int STORYSOUND_CARPET = 26;
constexpr int STORYSOUND_RUMBLE5 = 27;
constexpr int STORYSOUND_RUMBLE6 = 28;
constexpr int STORYSOUND_MOWER2 = 29;
constexpr int STORYSOUND_CROW = 30;
constexpr int STORYSOUND_PLANK = 31;
constexpr int STORYSOUND_IRON = 32;
constexpr int STORYSOUND_CROW2 = 33;
constexpr int STORYSOUND_METALLHIT = 34;
constexpr int STORYSOUND_CHAINSAW1 = 35;
constexpr int STORYSOUND_CHAINSAW2 = 36;
constexpr int STORYSOUND_TREEFALL = 37;
constexpr int STORYSOUND_CHAINSAW32 = 38;
constexpr int STORYSOUND_CHAINSAW4 = 39;
constexpr int STORYSOUND_TRUNK = 40;
constexpr int STORYSOUND_PLANEUP = 41;
constexpr int STORYSOUND_NAIL = 42;
constexpr int STORYSOUND_BOXSLIDE = 43;
constexpr int STORYSOUND_BOXSLIDE2 = 44;
constexpr int STORYSOUND_SKULL = 45;
constexpr int STORYSOUND_FINISH = 46;
constexpr int STORYSOUND_METALDOOR2 = 47;
constexpr int STORYSOUND_GLASS = 48;
constexpr int STORYSOUND_GLASS2 = 49;
constexpr int STORYSOUND_STONE = 50;
constexpr int STORYSOUND_LADDER = 51;
constexpr int STORYSOUND_LEVER = 52;
constexpr int STORYSOUND_PLUGIN = 53;
constexpr int STORYSOUND_GEN1 = 54;
constexpr int STORYSOUND_GEN2 = 55;
constexpr int STORYSOUND_BOAT1 = 56;
constexpr int STORYSOUND_SPLASH = 57;
constexpr int STORYSOUND_BEEP = 58;
constexpr int STORYSOUND_CHAIN = 59;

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
// Every 50 frames a game track that has ended gives way to the other, unless play is held
// (paused, or `held`: the card game's result or sudden strike runs).
void checkmusictrack(bool held);

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetsoundglobals();
