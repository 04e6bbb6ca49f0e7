/*
 * Shows the tutorial panel with its arrow on levels 1 to 3, and the tooltip of an extra the mouse
 * rests on. drawtutorial starts the tutorial at its frame, then looks up the arrow and draws the
 * panel while tutorialon is 1. Pages advance through nexttutorialpage, called by the next button
 * here and by drawstock in the stock code, which in turn refuses clicks on level 1 until page 5.
 * tutorialpage and tutorialarrow keep their values when the tutorial ends, and drawitemtooltip
 * stays silent while either is not 0.
 */
#include "cards/tutorial.h"

#include <algorithm>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/ingame.h"
#include "cards/leveltables.h"
#include "cards/result.h"
#include "cards/scoring.h"
#include "cards/stock.h"
#include "shell/fonts.h"
#include "shell/images.h"
#include "shell/interface.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/startup.h"
#include "shell/texts.h"

int tutorialon = 0, tutorialpage = 0, tutoriallevel = 0, tutoriallast = 0, tutorialarrow = 0;
int tutorialarrowx = 0, tutorialarrowy = 0, tutorialarrowangle = 0;
int tooltipitem = 0, tooltiptimer = 0;

namespace {

constexpr int startframe = 200;
constexpr int tutorialbutton = 15;
constexpr int arrowbutton = 6;
constexpr int panelw = 420, panelh = 150;  // the panel's box when its picture is missing

// What an arrow position is measured from.
enum Origin { FROMZERO, FROMSTABLEX, FROMSTABLEY, FROMWIDEOFF, FROMSCREENW, FROMSCREENH, FROMCENTERX };

int originvalue(Origin o) {
    switch (o) {
        case FROMSTABLEX:
            return stablex;
        case FROMSTABLEY:
            return stabley;
        case FROMWIDEOFF:
            return wideoffx2;
        case FROMSCREENW:
            return screenw;
        case FROMSCREENH:
            return screenh;
        case FROMCENTERX:
            return centerx;
        default:
            return 0;
    }
}

// One row per page; the arrow stands at origin plus offset, so level 2 page 1 points from screenw
// - 155, screenh - 160 at angle 270.
struct TutorialPage {
    int level, page;
    bool arrow;  // a page without its own arrow keeps the one before
    Origin xfrom;
    int dx;
    Origin yfrom;
    int dy, angle;
    bool next;  // the next button stands beside the skip button
};

constexpr TutorialPage pages[] = {
    {1, 1, true, FROMSTABLEX, 120, FROMSTABLEY, 71, 0, true},
    {1, 2, true, FROMWIDEOFF, 895, FROMZERO, 350, 90, false},
    {1, 3, false, FROMZERO, 0, FROMZERO, 0, 0, false},
    {1, 4, false, FROMZERO, 0, FROMZERO, 0, 0, false},
    {1, 5, true, FROMSTABLEX, -150, FROMSTABLEY, 71, 180, false},
    {1, 6, false, FROMZERO, 0, FROMZERO, 0, 0, false},
    {1, 7, true, FROMZERO, 142, FROMZERO, 100, 90, true},
    {1, 8, true, FROMZERO, 302, FROMZERO, 100, 90, true},
    {2, 1, true, FROMSCREENW, -155, FROMSCREENH, -160, 270, true},
    {2, 2, true, FROMSCREENW, -170, FROMZERO, 100, 90, false},
    {3, 1, true, FROMWIDEOFF, 175, FROMZERO, 400, 90, true},
    {3, 2, true, FROMCENTERX, 80, FROMZERO, 100, 90, false},
};

// The last page of each level's tutorial, levels 1..3.
constexpr int lastpage[] = {0, 8, 2, 2};

// Gives null for a page without a row, such as page 0; both callers test for it.
const TutorialPage* findpage(int level, int page) {
    for (const TutorialPage& p : pages)
        if (p.level == level && p.page == page) return &p;
    return nullptr;
}

// Levels 1 to 3 use text sections 25 to 27; the clamp keeps other levels inside that range.
int textsection() { return 24 + std::clamp(selectedlevel, 1, 3); }

// The tutorial starts once, at its frame, and only on a level nothing has been scored on.
void starttutorial() {
    if (gameframe != startframe || tutorialpage != 0 || score != 0) return;
    int level = selectedlevel;
    if (level < 1 || level > 3) return;
    // Level 1 also needs a profile with no points at all, so replaying it later brings no
    // tutorial.
    if (level == 1 && totalscore[prow()] != 0) return;
    settutorialpage(level, 1);
    tutoriallast = lastpage[level];
}

// Runs each frame so that the arrow follows its origin when the layout moves. A page without an
// arrow returns early, so level 1 page 3 still shows the spot found for page 2.
void lookuparrow() {
    const TutorialPage* p = findpage(selectedlevel, tutorialpage);
    if (!p || !p->arrow) return;
    tutorialarrowx = originvalue(p->xfrom) + p->dx;
    tutorialarrowy = originvalue(p->yfrom) + p->dy;
    tutorialarrowangle = p->angle;
}

bool twobuttons() {
    const TutorialPage* p = findpage(selectedlevel, tutorialpage);
    return p && p->next;
}

// Level 1 skips to the points and the cards counter first; the short tutorials end.
void skiptutorial() {
    if (selectedlevel != 1 || tutorialpage >= 8) {
        tutorialon = 0;
        return;
    }
    // Pages 1 to 6 jump to 7, and 7 goes to 8; skipping on 8 ends the tutorial above.
    tutorialpage = tutorialpage < 7 ? 7 : 8;
}

void drawpanel() {
    float cx = static_cast<float>(centerx), cy = static_cast<float>(centery);
    // Half the picture's size, or 210 by 75 without a picture, which covers the board from centery
    // + 25 to centery + 175.
    int hw = tutorialsignimg ? GetImageWidth(tutorialsignimg) / 2 : panelw / 2;
    int hh = tutorialsignimg ? GetImageHeight(tutorialsignimg) / 2 : panelh / 2;
    // The board must not take a card through the panel or its buttons.
    coverboard(centerx - hw, centery + 100 - hh, centerx + hw, centery + 100 + hh);
    drawimagechecked(tutorialsignimg, cx, cy + 100);
    int s = textsection();
    drawtext(menuline(s, 1), cx, cy + 43, 3, 7);
    drawtextwrapped(menuline(s, 3 + tutorialpage), cx, cy + 64, 356, 14, 3, 7);
    bool both = twobuttons();
    if (button(both ? cx - 60 : cx, cy + 146, tutorialbutton, 1, menuline(s, 3)) == BUTTON_CLICKED) {
        skiptutorial();
        // Leaves before the next button is tested, so one frame cannot both skip and advance.
        return;
    }
    if (both && button(cx + 60, cy + 146, tutorialbutton, 1, menuline(s, 2)) == BUTTON_CLICKED) nexttutorialpage();
}

void drawarrow() {
    if (tutorialarrowx <= 0 || tutorialarrowy <= 0) return;
    // Sways up to 10 pixels along the arrow's own direction, one full swing in 36 frames: sideways
    // at 0 and 180 degrees, up and down otherwise.
    float w = 10 * SinDeg(10.0f * framecount);
    bool across = tutorialarrowangle == 0 || tutorialarrowangle == 180;
    float x = static_cast<float>(tutorialarrowx) + (across ? w : 0);
    float y = static_cast<float>(tutorialarrowy) + (across ? 0 : w);
    SetRotation(static_cast<float>(tutorialarrowangle));
    drawimagechecked(buttonimg[arrowbutton], x, y);
    SetRotation(0);
}

float tooltipx() { return static_cast<float>(mx > centerx ? mx - 220 : mx + 240); }

}  // namespace

void settutorialpage(int level, int page) {
    tutoriallevel = level;
    tutorialpage = page;
    // Only the first page restarts the fade; later pages appear at the opacity already reached.
    if (page == 1) tutorialarrow = 1;
    PrintLine("zeige tutorial, level " + FormatInt(level) + ", seite " + FormatInt(page));
}

void nexttutorialpage() {
    // Before the first page nothing is shown, whatever an earlier level left behind.
    if (tutorialon != 1 || selectedlevel > 3 || tutorialpage < 1) return;
    tutorialpage += 1;
    // tutoriallast comes from starttutorial: on level 1 the step from 8 to 9 passes it and
    // switches the tutorial off.
    if (tutorialpage > tutoriallast)
        tutorialon = 0;
    else
        settutorialpage(selectedlevel, tutorialpage);
}

void drawtutorial() {
    if (tutorialon != 1 || popupfade != 0 || resulttimer != 0 || paused != -1) return;
    starttutorial();
    if (tutorialarrow == 0) return;
    tutorialarrow += 1;
    lookuparrow();
    // Full opacity comes when the counter reaches 50; the alpha set here covers panel and arrow
    // and is put back to 1 afterwards.
    SetAlpha(std::min(1.0f, tutorialarrow * 0.02f));
    drawpanel();
    drawarrow();
    SetAlpha(1);
}

void drawitemtooltip() {
    // Any mouse movement clears the item, which also restarts the wait below.
    if (mousemoved == 1) tooltipitem = 0;
    if (tooltipitem < 1 || resulttimer != 0 || popupfade != 0 || tutorialpage != 0 || tutorialarrow != 0) {
        tooltiptimer = 0;
        return;
    }
    tooltiptimer += 1;
    if (tooltiptimer <= 100) return;
    // The tip appears on the 101st frame of rest at 0.05 and is solid by the 120th.
    SetAlpha(std::min(1.0f, (tooltiptimer - 100) * 0.05f));
    float x = tooltipx();
    float y = static_cast<float>(std::min(my + 10, screenh - 50));
    drawimagechecked(quickhelpsignimg, x, y);
    // Each item owns four lines of section 28: item 1 reads 1 to 4, item 11 reads 41 to 44.
    int b = 4 * std::clamp(tooltipitem, 1, 11) - 3;
    const float rows[] = {-40, -10, 7, 24};
    for (int i = 0; i < 4; ++i) drawtext(menuline(28, b + i), x, y + rows[i], 3, 7);
    SetAlpha(1);
}

// Every global of this file back to its value at start.
void resettutorialglobals() {
    // New globals of this file belong in this list too; a tutorialpage left over would keep the
    // next tutorial from starting.
    resettostart(tutorialon, tutorialpage, tutoriallevel, tutoriallast, tutorialarrow, tutorialarrowx, tutorialarrowy,
                 tutorialarrowangle, tooltipitem, tooltiptimer);
}
