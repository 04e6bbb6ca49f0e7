/*
 * Runs the adventure map, where the player scrolls between three parts of nine stages each, picks
 * a level, or goes on to the shop or the menu. instadventuremap loads the pictures and resets the
 * state; showadventuremap then draws and handles one frame per call. Within a frame the bar and
 * its buttons come first and may move mapscroll, then the stages are placed from it, then their
 * markers report the level under the pointer, and the level panel uses that to show details or
 * start the level. Progress is read from the current player's row, and stageend turns level
 * numbers into stages.
 */
#include "screens/map.h"

#include <algorithm>

#include "cards/cardstate.h"
#include "cards/ingame.h"
#include "cards/leveltables.h"
#include "cards/previews.h"
#include "cards/result.h"
#include "cards/shop.h"
#include "screens/maproll.h"
#include "screens/menu.h"
#include "shell/backgrounds.h"
#include "shell/effects.h"
#include "shell/fade.h"
#include "shell/fonts.h"
#include "shell/images.h"
#include "shell/interface.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/texts.h"

Table<TImage, 5> mapstarimg;
TImage mapstoryimg, mapuidownimg, mapuiupimg, stageimg, selectorimg, selectorfullimg, mapsignimg, hookimg;
Table<TImage, 13> mappicimg;
TImage shophintsignimg;

int mapframe = 0, mappart = 1, maptargetx = 0, mapscroll = 0;
// Sized one larger than STAGES because stages count from 1; entry 0 is not used.
Table<float, STAGES + 1> stagex;
Table<int, STAGES + 1> stagey, stagehover;
int levelinfofade = 0, hoverlevelx = 0, hoverlevely = 0, maphoverlevel = 0;
int mapeffectframe = 0;

namespace {

constexpr int partwidth = 1300;
constexpr int lastplayable = 120;  // above it the play button rests

// Ties a picture variable to its file, so loading and freeing walk the same tables and a new
// picture needs only a new row.
struct Picture {
    TImage* image;
    const char* file;
};
const Picture mappictures[] = {
    {&mapstoryimg, "data\\map\\mapstory.png"},   {&mapuidownimg, "data\\map\\map-ui-down.png"},
    {&mapuiupimg, "data\\map\\map-ui-up.png"},   {&stageimg, "data\\map\\stage.png"},
    {&selectorimg, "data\\map\\selector.png"},   {&selectorfullimg, "data\\map\\selector-full.png"},
};
const Picture mappictureslate[] = {
    {&mapsignimg, "data\\map\\mapsign.png"},
    {&hookimg, "data\\map\\hook.png"},
    {&shophintsignimg, "data\\ui/tutorialsign.png"},
};

// Marker offsets from the stage centre by the stage's level count (3, 4 or 5).
constexpr int markeroffsets[3][5] = {{-40, 0, 40, 0, 0}, {-60, -20, 20, 60, 0}, {-80, -40, 0, 40, 80}};

constexpr int storylevels[] = {1, 10, 20, 32, 44, 56, 68, 80, 92, 103};

// Centre spacing of the panels and the bottom buttons by screen width.
struct Spread {
    int width, panel;
    float barscale;
};
// Matched by exact width. For a width without a row the panel offset and bar scale are 0, so a new
// screen width needs a row here.
constexpr Spread spreads[] = {{1366, 470, 1.0f}, {1280, 470, 1.0f}, {1024, 400, 0.8f}};

const Spread* spreadof(int width) {
    for (const Spread& s : spreads)
        if (s.width == width) return &s;
    return nullptr;
}
int paneloffset() { return spreadof(screenw) ? spreadof(screenw)->panel : 0; }
float barscale() { return spreadof(screenw) ? spreadof(screenw)->barscale : 0.0f; }

float f(int v) { return static_cast<float>(v); }

bool storylevel(int level) { return std::find(std::begin(storylevels), std::end(storylevels), level) != std::end(storylevels); }

// The level is clamped to 0 to 300 before the lookup, so level 0 or one past the end still gives a
// valid index.
int stars(int level) { return levelstars(prow(), std::clamp(level, 0, 300)); }

// Switches to additive drawing for glows. Pair it with unlight(), or the later pictures are drawn
// in the same mode.
void light(float alpha) {
    SetBlend(BLEND_LIGHT);
    SetAlpha(alpha);
}
void unlight() {
    SetAlpha(1);
    SetBlend(BLEND_ALPHA);
}

// True when the pointer may pick levels: no popup, no pause, the roll closed and no shop hint
// showing. The hint counter means 0 not shown yet, 1 to 99 showing, 100 dismissed.
bool mapfree() {
    int hint = shophint[prow()];
    return popupfade == 0 && paused == -1 && maprollopen == 0 && (hint == 0 || hint == 100);
}

void placestages() {
    for (int s = 1; s <= STAGES; ++s) {
        // Splits a stage number into part, row and column. Stage 14 gives part 1 (the second), row
        // 1 and column 2, so it sits at centerx + 1300 - 5 - mapscroll, which is 5 left of the
        // centre once the map has scrolled by 1300.
        int a = (s - 1) / 9, r = ((s - 1) % 9) / 3, b = (s - 1) % 3 + 1;
        stagex[s] = f(centerx + partwidth * a + 330 * b - 665 - mapscroll);
        stagey[s] = centery - 180 + 180 * r;
    }
}

// h is the stage's hover count, 0 to 10. It lifts the picture by up to 5 pixels and adds a faint
// second copy of the sign with up to a tenth of effectalpha.
void drawstageplate(int s, int h) {
    drawimagechecked(stageimg, stagex[s], f(stagey[s] - 20));
    // A fixed tilt for each stage: -3, -2, -1, -2 and -3 degrees for stages 1 to 5, and 2 degrees
    // from stage 6 on. s must not be 0.
    SetRotation(f((5 % s) - 3));
    // Three stages in a row share a picture: stages 1 to 3 use the first, 4 to 6 the second.
    drawimagechecked(mappicimg[(s - 1) / 3 + 1], stagex[s], f(stagey[s] - 20) - 0.5f * f(h));
    SetRotation(0);
    SetScale(1, 1);
    std::string name = gameline(2, s);
    drawimagechecked(mapsignimg, stagex[s], f(stagey[s] + 40));
    drawtext(name, stagex[s] - 3.0f, f(stagey[s] + 27), 3, 2);
    light(effectalpha * f(h) * 0.01f);
    drawimagechecked(mapsignimg, stagex[s], f(stagey[s] + 43));
    drawtext(name, stagex[s], f(stagey[s] + 26), 3, 2);
    SetAlpha(effectalpha);
    SetBlend(BLEND_ALPHA);
}

// The markers of a stage; gives the level under the pointer, or `hovered` when none is.
int drawmarkers(int s, bool free, int hovered) {
    int p = prow();
    for (int k = 1; k <= stagelevels[s]; ++k) {
        int level = stageend[s - 1] + k;
        float x = f(TruncateToInt(stagex[s] + f(markeroffset(stagelevels[s], k)))), y = f(stagey[s] - 4);
        if (storylevel(level)) drawimagechecked(mapstoryimg, x, y);
        int won = stars(level);
        // No stars shows picture 1, one or two stars picture 3, three stars picture 4. Picture 0
        // is the pulsing glow on the newest level.
        drawimagechecked(mapstarimg[won == 0 ? 1 : (won == 3 ? 4 : 3)], x, y);
        if (level == maxlevel[p]) {
            light(0.3f + 0.2f * SinDeg(10.0f * f(framecount)));
            drawimagechecked(mapstarimg[0], x, y);
            unlight();
        }
        if (free && TestImagesOverlap(mapstarimg[1], x, y, 0, collimg, f(mx), f(my), 0)) {
            light(0.5f);
            drawimagechecked(mapstarimg[3], x, y);
            unlight();
            hovered = level;
            // Remembers where the hit marker is, since drawlevelpanel gets only the level number
            // and places itself from these.
            hoverlevelx = TruncateToInt(x);
            hoverlevely = TruncateToInt(y);
        }
    }
    return hovered;
}

int drawstages() {
    bool free = mapfree();
    int hovered = 0;
    for (int s = 1; s <= STAGES; ++s) {
        // Two up here and one down below make a net gain of 1 under the pointer and a loss of 1
        // elsewhere, so the hover takes ten frames to grow or fade.
        if (free && stagex[s] - 100.0f < f(mx) && f(mx) < stagex[s] + 100.0f && stagey[s] - 60 < my &&
            my < stagey[s] + 60)
            stagehover[s] += 2;
        stagehover[s] = std::clamp(stagehover[s] - 1, 0, 10);
        drawstageplate(s, stagehover[s]);
        // The result is handed from stage to stage, so a stage without a hit keeps what an earlier
        // one found.
        hovered = drawmarkers(s, free, hovered);
        drawmapstage(TruncateToInt(stagex[s]), stagey[s], s);
    }
    return hovered;
}

void drawmaprollbutton() {
    // While the roll is closed its position follows the bar, so the button slides in with it. Once
    // open, the position is no longer set here.
    if (maprollopen == 0) {
        maprollx = centerx + 220;
        maprolly = screenh - bary - 10;
    }
    SetRotation(30);
    if (maprollopen == 0) {
        drawimagechecked(maprollsmallimg, f(maprollx), f(maprolly));
        if (TestImagesOverlap(maprollsmallimg, f(maprollx), f(maprolly), 0, coll2img, f(mx), f(my), 0)) {
            drawimagechecked(maprollsmall2img, f(maprollx), f(maprolly));
            if (mhit1 == 1) openmaproll(maprollx, maprolly);
        }
    }
    SetRotation(0);
    drawmaproll();
}

void drawpanelstars(int px, int py, int won) {
    SetScale(0.42f, 0.42f);
    for (int i = 1; i <= 3; ++i) {
        // Three stars use the special picture for all three places; otherwise the first `won`
        // places are filled and the rest empty.
        const TImage& star = won == 3 ? star3img : (i <= won ? star2img : star1img);
        drawimagechecked(star, f(px - 54 + 32 * i), f(py + 125));
    }
    // Ends the fade that drawlevelpanel set; the stars are the last thing drawn with it.
    SetAlpha(1);
    SetScale(1, 1);
}

void startlevel(int level, int soundx) {
    playerlevel[prow()] = level;
    playsound(SOUND_LEVELSELECTION, soundx);
    selectedlevel = level;
    golevel(level);
}

void drawlevelpanel(int level) {
    // No panel during the first 60 frames of the map. Leaving the markers clears the fade, so the
    // next panel starts from transparent; it takes 20 frames to be solid.
    if (level <= 0 || mapframe <= 60) {
        levelinfofade = 0;
        return;
    }
    int p = prow();
    levelinfofade = std::min(levelinfofade + 1, 20);
    SetAlpha(0.05f * f(levelinfofade));
    // The panel opens to the left of markers well right of the centre and to the right of all
    // others, to keep it on the screen.
    int px = hoverlevelx > centerx + 100 ? hoverlevelx - 250 : hoverlevelx + 250;
    int py = hoverlevely;
    SetScale(0.631381f, 0.6f);
    drawimagechecked(popupmediumimg, f(px), f(py));
    SetScale(1, 1);
    drawtext("- " + menuline(14, 2) + " " + FormatInt(level) + " -", f(px), f(py - 145), 3, 4);
    drawlevelpreview(px - 174, py - 153, level);
    drawtext(gameline(1, 8), f(px - 145), f(py + 105), 1, 7);
    drawtext(levelrecordtext(level), f(px - 145), f(py + 125), 1, 7);
    drawtext(menuline(14, 19), f(px + 145), f(py + 105), 2, 7);
    drawtext(levelresultword(level), f(px + 145), f(py + 125), 2, 7);
    drawpanelstars(px, py, stars(level));
    // Locked levels show their panel too, but only levels up to the newest can be started. A start
    // from here resets the level first, even if it was the one running.
    if (popupfade == 0 && paused == -1 && maprollopen == 0 && level <= maxlevel[p] && mhit1 == 1) {
        resetlevel();
        startlevel(level, hoverlevelx);
    }
}

void playbutton(int o) {
    int p = prow();
    // Layer 0 never matches uilayer on this screen, because drawmapinfo sets that to 1 or 2.
    int layer = maxlevel[p] <= lastplayable ? 1 : 0;
    float x = f(centerx + o), y = f(screenh - bary - 25);
    if (button(x, y, 12, layer, menuline(14, 6)) == BUTTON_CLICKED) {
        // An older running level gives way; a running newest level resumes. Lost attempts
        // of the older level must not carry over to the newest.
        if (playerlevel[p] < maxlevel[p]) resetlevel();
        startlevel(maxlevel[p], mx);
    }
    if (layer != 1) return;
    light(0.2f + 0.2f * SinDeg(5.0f * f(framecount)));
    drawimagechecked(buttonimg[12], x, y);
    unlight();
}

void partbuttons() {
    int y = screenh - bary;
    // mappart and maptargetx must change together: the target is always (mappart - 1) * 1300. The
    // bounds keep the part within 1 to 3.
    if (button(f(centerx - 120), f(y), 13, 1, "") == BUTTON_CLICKED && mappart > 1) {
        mappart -= 1;
        maptargetx -= partwidth;
    }
    if (button(f(centerx + 120), f(y), 14, 1, "") == BUTTON_CLICKED && mappart < 3) {
        mappart += 1;
        maptargetx += partwidth;
    }
    // Covers a twentieth of the way each frame, then one pixel more. From 0 towards 1300 the first
    // frame gives 65 and then 66. The extra pixel is what finishes the move, since near the target
    // a twentieth truncates to nothing: 1299.05 becomes 1299, then 1300.
    mapscroll = TruncateToInt(f(mapscroll) - f(mapscroll - maptargetx) * 0.05f);
    if (mapscroll < maptargetx) mapscroll += 1;
    if (mapscroll > maptargetx) mapscroll -= 1;
    for (int i = 1; i <= 3; ++i) {
        float x = f(centerx - 100 + 50 * i);
        const TImage& dot = i == mappart ? selectorfullimg : selectorimg;
        drawimagechecked(dot, x, f(y));
        // The dots are not drawn through button(), so they have to check the layer themselves to
        // stay quiet under a popup or the open roll.
        if (uilayer != 1 || !TestImagesOverlap(selectorimg, x, f(y), 0, collimg, f(mx), f(my), 0)) continue;
        light(0.3f);
        drawimagechecked(dot, x, f(y));
        unlight();
        if (mhit1 == 1) {
            playsound(SOUND_CLICK, mx);
            mappart = i;
            maptargetx = (i - 1) * partwidth;
        }
    }
}

void sparkle(float x, float y) { addeffect(x, y, 996, 0, 0); }

// The four sparkle spawns around the shop button, each with a chance of 1 in n.
void shopsparkles(int along, int beside) {
    // The first loop covers the long upper and lower edges, the second the two ends. With 4 and 15
    // that is about 0.6 sparkles a frame, with 2 and 5 about 1.4.
    int o = paneloffset(), b = screenh - bary - 25;
    for (int dy : {-30, 30}) {
        if (GetRandomInt(1, along) != 1) continue;
        int dx = GetRandomInt(-100, 100);
        sparkle(f(centerx - o + dx), f(b + dy));
    }
    for (int dx : {-100, 100}) {
        if (GetRandomInt(1, beside) != 1) continue;
        int dy = GetRandomInt(-30, 30);
        sparkle(f(centerx - o + dx), f(b + dy));
    }
}

}  // namespace

// Finds the last stage that ends before the level and takes the one after it, so stageend must
// rise. If stages ended at 4 and 8, level 4 would give stage 1 and level 5 stage 2. Levels past
// the end give the last stage.
int stageoflevel(int level) {
    int r = 1;
    for (int s = 1; s <= STAGES; ++s)
        if (stageend[s] < level) r = s + 1;
    return std::clamp(r, 1, STAGES);
}

// Counts from the end of the stage before curstage, so the result makes sense only while
// playerlevel lies in curstage.
int levelinstage() { return playerlevel[prow()] - stageend[std::clamp(curstage - 1, 0, STAGES)]; }

int markeroffset(int levels, int k) {
    // Gives 0, the stage centre, for a level count without a row or a marker outside the stage, so
    // the table is never read out of range.
    if (levels < 3 || levels > 5 || k < 1 || k > levels) return 0;
    return markeroffsets[levels - 3][k - 1];
}

// Name and number both of the newest level, whatever level was played last.
int mapinfostage() { return stageoflevel(maxlevel[prow()]); }
int mapinfolevel() { return maxlevel[prow()] - stageend[mapinfostage() - 1]; }

std::string levelrecordtext(int level) {
    int fewest = levelfewest(prow(), std::clamp(level, 0, 300));
    std::string target = FormatInt(targetof(level));
    // A stored value of 99 or more stands for no record and shows as a dash. A record of 12
    // against a target of 15 reads "12 / 15".
    return fewest >= 99 ? "- / " + target : FormatInt(fewest) + " / " + target;
}

std::string levelresultword(int level) {
    int won = stars(level);
    if (won == 0) return menuline(14, 23);
    // Three stars have their own word and one or two share another; both are set between dashes,
    // unlike the word for an unwon level.
    return "-" + menuline(14, won == 3 ? 22 : 21) + "-";
}

// These marker pictures are kept apart from the dynamic ones: deletemapstuff_dynamic does not free
// them.
void loadmapstuff() {
    for (int n = 0; n <= 4; ++n) mapstarimg[n] = loadimagechecked("data\\map\\mapstar2" + FormatInt(n) + ".png");
}

void loadmapstuff_dynamic() {
    loadmaprollstuff();
    // Set after the roll's pictures are loaded, whatever that left behind, because the map draws
    // its pictures by their centres.
    SetAutoCenterHandle(1);
    for (const Picture& p : mappictures) *p.image = loadimagechecked(p.file);
    for (int n = 1; n <= 9; ++n) mappicimg[n] = loadimagechecked("data\\map\\map-pic" + FormatInt(n) + ".png");
    for (const Picture& p : mappictureslate) *p.image = loadimagechecked(p.file);
}

void deletemapstuff_dynamic() {
    for (const Picture& p : mappictures) p.image->reset();
    for (const Picture& p : mappictureslate) p.image->reset();
    mappicimg.clear();
    deletemaprollstuff();
}

void instadventuremap() {
    // screen keeps the old value until near the end of this function; both this line and the music
    // test below depend on that.
    prevscreen = screen;
    releasepicturesbut(PICTURES_MAP | PICTURES_GAMEBG);
    CollectGarbage();
    loadmapstuff_dynamic();
    curstage = stageoflevel(maxlevel[prow()]);
    loadgamebg_dynamic(SCREEN_MAP);
    mapeffectframe = 0;
    helppage = 1;
    readmouse = 1;
    levelinfofade = 0;
    // Lets the roll set itself up, then marks it closed at once, so the map starts without it.
    openmaproll(0, 0);
    maprollopen = 0;
    paused = -1;
    menuframe = 0;
    mapframe = 0;
    mappart = curstage <= 9 ? 1 : (curstage <= 18 ? 2 : 3);
    maptargetx = (mappart - 1) * partwidth;
    // The scroll starts at part 1 while the target is already the newest stage's part, so the map
    // glides there on entry.
    mapscroll = 0;
    // Puts both bars outside the screen; drawmapbar then slides them in.
    bartargety = -120;
    bary = -120;
    // Coming from the menu the music is left as it is; from any other screen it is started here.
    if (screen != SCREEN_MENU) playmusicfile("/music/menu.ogg", 1);
    for (int s = 1; s <= 20; ++s) stagehover[s] = 0;
    resulttimer = 0;
    playsound(SOUND_TURNDOWN, 0);
    screen = SCREEN_MAP;
    fadein();
}

void showadventuremap() {
    int p = prow();
    SetColor(fadelevel, fadelevel, fadelevel);
    effectalpha = 1.0f;
    SetBlend(BLEND_ALPHA);
    drawgamebg();
    SetScale(1, 1);
    SetBlend(BLEND_ALPHA);
    SetAlpha(1);
    drawmapbar();
    drawmapinfo();
    drawmapeffects();
    // Starts the shop hint once for a player past level 1, after the map has settled and with the
    // roll closed. The counter ends at 100 and not at 0, so the hint does not come back.
    if (playerlevel[p] > 1 && shophint[p] == 0 && mapframe > 60 && maprollopen == 0) shophint[p] = 1;
    if (debugflag == 1 && keyf4 == 1) {
        for (int level = 1; level <= LASTLEVEL; ++level) levelstars(p, level) = 2;
        maxlevel[p] = 102;
        playerlevel[p] = 102;
    }
    mapframe += 1;
    // Must follow drawmapinfo, whose part buttons move mapscroll, and come before drawstages,
    // which tests the pointer against these positions.
    placestages();
    maphoverlevel = drawstages();
    drawmaprollbutton();
    drawlevelpanel(maphoverlevel);
    SetScale(1, 1);
    SetAlpha(1);
    SetBlend(BLEND_ALPHA);
    drawshophint();
    draweff();
    SetAlpha(1);
    drawpopup();
}

void drawmapbar() {
    bartargety = 60;
    // Moves a tenth of the remaining way, truncated: -120 goes to -102. The slide ends when a step
    // is under one pixel: 51 + 0.9 truncates back to 51, so the bars rest there.
    bary = TruncateToInt(f(bary) - f(bary - 60) * 0.1f);
    SetScale(barscale(), 1);
    drawimagechecked(mapuidownimg, f(centerx), f(screenh - bary));
    SetScale(1, 1);
    drawimagechecked(mapuiupimg, f(centerx), f(bary - 13));
}

void drawmapinfo() {
    int p = prow();
    int o = paneloffset();
    drawimagechecked(fieldimg, f(centerx - o), f(bary - 16));
    drawimagechecked(fieldimg, f(centerx + o), f(bary - 16));
    drawtext(menuline(14, 12), f(centerx - o - 83), f(bary - 33), 1, 7);
    drawtext(playername[p], f(centerx - o + 77), f(bary - 33), 2, 7);
    drawtext(menuline(14, 11), f(centerx - o - 83), f(bary - 12), 1, 7);
    drawtext(FormatInt(totalscore[p]), f(centerx - o + 77), f(bary - 12), 2, 7);
    drawtext(menuline(14, 1), f(centerx - 60), f(bary - 36), 3, 2);
    drawtext(menuline(14, 7) + " " + FormatInt(mappart), f(centerx - 60), f(bary - 13), 3, 2);
    if (maxlevel[p] <= LASTLEVEL) {
        drawtext("- " + gameline(2, mapinfostage()) + " -", f(centerx + o - 3), f(bary - 33), 3, 7);
        drawtext(menuline(14, 8) + " " + FormatInt(mapinfolevel()), f(centerx + o - 3), f(bary - 12), 3, 7);
    } else {
        drawtext(menuline(14, 16), f(centerx + o), f(bary - 33), 3, 7);
        drawtext(menuline(14, 17), f(centerx + o), f(bary - 12), 3, 7);
    }
    // Has to be set before the buttons below. A popup or the open roll raises the layer to 2,
    // which puts the map's layer 1 buttons to rest.
    uilayer = popupfade > 0 || maprollopen > 0 ? 2 : 1;
    if (button(f(centerx - o), f(screenh - bary - 25), 12, 1, menuline(14, 18)) == BUTTON_CLICKED)
        goscreen(SCREEN_SHOP, 0);
    if (button(f(centerx + 80), f(bary - 15), 11, 1, gameline(3, 3)) == BUTTON_CLICKED) goscreen(SCREEN_MENU, 0);
    partbuttons();
    playbutton(o);
}

// Draws the hook of a finished stage, or plays its arrival when maphookstage names this stage. An
// unfinished stage, or one whose arrival has not begun, keeps alpha 0, so its hook is drawn but
// not seen.
void drawmapstage(int x, int y, int s) {
    int p = prow();
    bool finished = maxlevel[p] > stageend[s];
    // Only a finished stage drops its hook, whatever asked for it.
    if (maphookstage == s && !finished) maphookstage = maphookrun = 0;
    float alpha = 0.0f, scale = 1.0f;
    if (finished && maphookstage != s) alpha = 1.0f, scale = 0.6f;
    // Waits for map frame 50, then takes 40 frames: the hook fades from 0 to 1 while shrinking
    // from 1.6 to 0.6, the size of a resting hook, so there is no jump at the end.
    if (maphookstage == s && maphookrun > 0 && mapframe > 50) {
        maphookrun += 1;
        PrintLine("maphookrun: " + FormatInt(maphookrun));
        alpha = 0.025f * f(maphookrun);
        scale = 1.6f - 0.025f * f(maphookrun);
        if (maphookrun > 40) {
            // Clearing both values hands the stage over to the resting branch from the next frame
            // on and keeps the burst, the sound and the roll to one time.
            maphookrun = 0;
            maphookstage = 0;
            burstcolour(x + 82, y + 40, 5);
            playsound(SOUND_WINSTAR1, x + 82);
            openmaproll(maprollx, maprolly);
        }
    }
    SetScale(scale, scale);
    SetAlpha(alpha);
    drawimagechecked(hookimg, f(x + 82), f(y + 40));
    SetScale(1, 1);
    SetAlpha(1);
}

void drawmapeffects() {
    if (mapeffectframe >= 100) return;
    mapeffectframe += 1;
    shopsparkles(4, 15);
}

// Gives the first of two text lines, title and body: 1 when the player can afford something
// already earned, otherwise 3.
int shophintline() {
    int p = prow();
    int points = totalscore[p];
    // Items count only with a free slot to put them in; the plant set below is checked without
    // one.
    if (freeitemslot() > 0)
        for (int item = 1; item <= SHOPITEMS; ++item)
            if (itemearned(p, item + 1) != 0 && itemprice(item) <= points) return 1;
    int plants = plantsetprice();
    return itemearned(p, 1) != 0 && plants > 0 && plants <= points ? 1 : 3;
}

void drawshophint() {
    int p = prow();
    if (shophint[p] < 1 || shophint[p] > 99 || maprollopen != 0) return;
    shopsparkles(2, 5);
    // The counter rests at 80, where the sign is fully visible. It is transparent up to 60 and
    // gains 0.05 a frame after that.
    if (shophint[p] < 80) shophint[p] += 1;
    int o = paneloffset();
    SetAlpha(clamphigh(f(shophint[p] - 60) * 0.05f));
    SetRotation(270);
    drawimagechecked(buttonimg[6], f(centerx - o), f(TruncateToInt(f(screenh - 130) + 10.0f * SinDeg(10.0f * f(framecount)))));
    SetRotation(0);
    drawimagechecked(shophintsignimg, 210, f(screenh - 240));
    int lines = shophintline();
    drawtext(menuline(22, lines), 210, f(screenh - 297), 3, 7);
    drawtextwrapped(menuline(22, lines + 1), 210, f(screenh - 264), 356, 18, 3, 7);
    SetAlpha(1);
    // Any click dismisses the hint. This runs after the stages, which still saw the hint showing,
    // so the same click cannot start a level.
    if (mhit1 == 1) shophint[p] = 100;
}

// Every global of this file back to its value at start.
void resetmapglobals() {
    resettostart(mapstarimg, mapstoryimg, mapuidownimg, mapuiupimg, stageimg, selectorimg, selectorfullimg, mapsignimg,
                 hookimg, mappicimg, shophintsignimg, mapframe, maptargetx, mapscroll, stagex, stagey, stagehover,
                 levelinfofade, hoverlevelx, hoverlevely, maphoverlevel, mapeffectframe);
    // The part starts at 1 rather than 0, so it is set by hand; 0 would name no part.
    mappart = 1;
}
