#include "shell/popupframes.h"
#include "shell/popups.h"

int newplayerentry = 0;
int nameclash = 0;

// Placeholders until the profile popups arrive: a click closes them.
void popup_players() { closeonclick(); }
void popup_entername() { closeonclick(); }
void popup_deleteplayer() { closeonclick(); }
void popup_nameexists() { closeonclick(); }
