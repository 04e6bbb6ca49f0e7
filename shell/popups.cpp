#include "shell/popups.h"

int popupid = 0;
float popupfade = 0;

// Placeholder until the popup layer arrives.
void openpopup(int id) { popupid = id; }
// Placeholder until the popup layer arrives.
void drawpopup() {}
// Placeholder until the popup layer and its buttons arrive.
int button(float, float, int, int, const std::string&) { return 0; }
