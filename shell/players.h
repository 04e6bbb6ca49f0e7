// The fifteen player profiles and their player files: 7028 bytes of 32-bit little-endian
// integers (the profile, its running level and its progress), then the name.
#pragma once

#include <string>

#include "shell/tables.h"

constexpr int PLAYERS = 15;
constexpr int PLAYERNAMEMAX = 15;
constexpr int PLAYERFILEBYTES = 7028;  // without the name

// Profile fields, one per profile, in file order.
extern Table<int, 17> shophint, multiplier, playerlevel, spare1, resumeflag, spare2, playerid, leveltime, spare3,
    totalscore, maxlevel, bestcombo, cardback, newstablecount, adloadpoints, spare4, levelattempts;
extern Grid<int, 17, 11> plantowned, itemslot;
extern Grid<int, 17, 301> levelstars, levelfewest;
extern Grid<int, 17, 5> spare5;
extern Grid<int, 17, 31> spare6, spare7, itemearned;
extern Table<std::string, 17> playername;
extern Table<int, 16> playerorder;  // profiles by total score, highest first

std::string playerfile(int player);
// mode 9999 resets and writes all fifteen files first; then all are read.
void loadplayers(int mode);
void saveplayer(int player);
// Writes the profile as it stands, without marking a running level for resuming.
void saveprofile(int player);
void resetplayer(int player);
// Starts the profile over but keeps its name and identity; writes nothing.
void newgame(int player);
void sortplayers();

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetplayersglobals();
