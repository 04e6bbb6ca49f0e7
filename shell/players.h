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

// The running level of each profile, as its file keeps it so that a level can be left and
// resumed; the card game plays in these rows.
constexpr int SLOTS = 52;
constexpr int COLUMNS = 20;
constexpr int PROFILES = 17;

// Per profile and card slot 1..52 (cardused: per face code 1..52).
using SlotGrid = Grid<int, PROFILES, SLOTS + 1>;
extern SlotGrid dealorder, cardfree, cardsuit, cardkind, carddrawx, carddrawy, cardx, cardy, cardparam, cardcolumn,
    cardshown, cardturns, carddepth, cardflip, dealtimer, cardgroup, shaketimer, cardused;

// Per profile and column 1..20.
using ColumnGrid = Grid<int, PROFILES, COLUMNS + 1>;
extern ColumnGrid columnx, columny, columncount, columntop;

// Per profile, the level values.
using ProfileTable = Table<int, PROFILES>;
extern ProfileTable maxcolumn, dealleft, stockcount, stockstart, stablecode, prevstable, flytimer, stabletimer,
    stablerank;

// The profile being named in the name entry.
extern int newplayerentry;  // 1 while the first profile's name is entered from the main menu
extern int nameclash;       // 1 when the typed name belongs to another profile
extern int prevplayer;      // the profile to return to when a new name is cancelled
extern int namelength;      // characters typed into the name being entered, 0..15
// Drops the profile being named and returns to the one before it (none for the first
// profile); the caller decides which popup follows.
void dropnewprofile();

// The card game settles its running level into profile `player` before that profile is
// written (a card in flight lands; the score is kept for the resume). Until the game
// registers it, saves write the rows as they stand.
void registerbeforesave(void (*settle)(int player));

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
