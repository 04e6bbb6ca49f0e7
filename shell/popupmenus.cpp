#include "shell/popupframes.h"
#include "shell/popups.h"
#include "shell/startup.h"

// Stays as it was when the popup closes, so popup_gamemenu sets it to 1 before opening the help.
int helppage = 1;
int newgamestarted = 0;

// Placeholder until the quit confirmation arrives: openpopup saved the work, so it quits.
void popup_quitconfirm() { quitgame = 1; }
// Placeholders until the help, confirmation and message popups arrive: a click closes them.
void popup_textpage() { closeonclick(); }
void showhelp() { closeonclick(); }
void popup_resumegame() { closeonclick(); }
void popup_gamemenu() { closeonclick(); }
void popup_restartconfirm() { closeonclick(); }
void popup_newgameconfirm() { closeonclick(); }
void popup_info440() { closeonclick(); }
