// The popup layer: one popup at a time over any screen, and the button widget.
#pragma once

#include <string>

extern int popupid;
extern float popupfade;

void openpopup(int id);
void drawpopup();
// Draws a button centred at (x, y); 0 idle, 2 hover, 3 clicked, 4 held.
int button(float x, float y, int image, int layer, const std::string& label);
