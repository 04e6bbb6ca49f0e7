// The frame functions of the popups, one per popup id; each registers with the popup
// layer, whose drawpopup calls the open one each frame.
#pragma once

#include <string>

#include "shell/tables.h"

extern int cardbackhover;  // frames the pointer has rested on an unlocked card back
// The highscore table, entries 1..10 (level -1: empty).
extern Table<std::string, 11> hsname;
extern Table<int, 11> hslevel, hsscore;

// Help pages, confirmations, the in-game menu and the messages (popupmenus.cpp).
void popup_quitconfirm();
void popup_textpage();
void showhelp();
void popup_resumegame();
void popup_gamemenu();
void popup_restartconfirm();
void popup_newgameconfirm();
void popup_info440();
void popup_notsaved();
// Why the progress stands unsaved, for the player; "" while every save went through.
std::string unsavedline();

// Options, card backs and highscores (popupoptions.cpp).
void popup_options();
void popup_choice444();
void popup_highscores();
// The named profiles by highest level reached, ties by profile number; the first ten.
void buildhighscores();

// The profile popups (popupprofiles.cpp).
void popup_players();
void popup_entername();
void popup_deleteplayer();
void popup_nameexists();
// 1 when the typed name may be taken; 0 when another profile has it (the name-exists
// popup is then open).
int confirmname();
// Makes the first free profile of 1..12 current with an empty name, ready for the name
// entry; the one before it is kept to return to. 0 when every one is taken.
int beginnewprofile();

// Each puts every global of its file back to its value at start; resetgamestate() calls them all.
void resetpopupoptionsglobals();
void resetpopupprofilesglobals();
