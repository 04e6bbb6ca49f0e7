#include "shell/popupframes.h"
#include "shell/popups.h"

// Placeholders until the options, card-back and highscore popups arrive: a click closes them.
void popup_options() { closeonclick(); }
void popup_choice444() { closeonclick(); }
void popup_highscores() { closeonclick(); }
