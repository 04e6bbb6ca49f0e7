// The tutorial pages of the first three levels and the tooltips of the extras.
#pragma once

extern int tutorialon;                                          // this level's tutorial is switched on
extern int tutorialpage;                                        // 0 before it has started, then the page shown
extern int tutoriallevel;                                       // the level whose texts are shown
extern int tutoriallast;                                        // the last page of that level
extern int tutorialarrow;                                       // frames the panel has been shown, 0 before it started
extern int tutorialarrowx, tutorialarrowy, tutorialarrowangle;  // no arrow while x or y is 0
extern int tooltipitem, tooltiptimer;  // the extra under the mouse (1 plants, item + 1) and its rest

void settutorialpage(int level, int page);
// A take, a draw or the next button moves on one page; past the last page the tutorial ends.
void nexttutorialpage();
void drawtutorial();
void drawitemtooltip();

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resettutorialglobals();
