// The frame functions of the popups, one per popup id; drawpopup calls the open one each frame.
#pragma once

extern int helppage;        // 1..6, the page the help popup shows
extern int newgamestarted;  // 1 once a game was started or resumed
extern int newplayerentry;  // 1 while the first profile's name is entered from the main menu
extern int nameclash;       // 1 when the typed name belongs to another profile

// Help pages, confirmations, the in-game menu and the messages (popupmenus.cpp).
void popup_quitconfirm();
void popup_textpage();
void showhelp();
void popup_resumegame();
void popup_gamemenu();
void popup_restartconfirm();
void popup_newgameconfirm();
void popup_info440();

// Options, card backs and highscores (popupoptions.cpp).
void popup_options();
void popup_choice444();
void popup_highscores();

// The profile popups (popupprofiles.cpp).
void popup_players();
void popup_entername();
void popup_deleteplayer();
void popup_nameexists();
