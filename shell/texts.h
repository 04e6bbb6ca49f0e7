// The three text files, read into tables of lines with the start line of each section.
//
// Text k of section s is line section[s] + k. Every word the game shows is such a line.
#pragma once

#include <string>

#include "shell/tables.h"

constexpr int menulines = 400, storylines = 300, gamelines = 100;
constexpr int menusections = 28, storysections = 11, gamesections = 6;

extern Table<std::string, menulines + 1> menutext;
extern Table<std::string, storylines + 1> storytext;
extern Table<std::string, gamelines + 1> gametext;
// Entry k is the line of section k's marker; 0 while the marker was never found.
extern Table<int, 101> menusection, storysection, gamesection;

// Each reads its whole file again; F7 calls them while it is held.
void loadmenutexts();
void loadstorytexts();
void loadgametexts();

// Text k of section s, or "" when that line lies outside the file's table.
std::string menuline(int section, int k);
std::string storyline(int section, int k);
std::string gameline(int section, int k);

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resettextsglobals();
