// The tutorial pages of the first three levels and the tooltips of the extras.
#pragma once

extern int tutorialon, tutorialpage, tutoriallevel, tutoriallast, tutorialarrow;
extern int tooltipitem, tooltiptimer;

void nexttutorialpage();
void drawtutorial();
void drawitemtooltip();
