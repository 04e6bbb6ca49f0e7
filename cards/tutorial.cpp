#include "cards/tutorial.h"

int tutorialon = 0, tutorialpage = 0, tutoriallevel = 0, tutoriallast = 0, tutorialarrow = 0;
int tooltipitem = 0, tooltiptimer = 0;

// Placeholder until the tutorial arrives.
void nexttutorialpage() {}
// Placeholder until the tutorial arrives.
void drawtutorial() {}
// Placeholder until the tutorial arrives.
void drawitemtooltip() {}
