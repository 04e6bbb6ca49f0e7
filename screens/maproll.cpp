/*
 * Runs the map roll as a small state machine on frame counters: one call of drawmaproll per frame
 * flies the roll in, unrolls it, shows marks, walkers, paper and button, then plays it backwards.
 * openmaproll arms the counters, maprollopen, maprollunroll and maprollclose pick the helpers that
 * run, and those helpers advance the counters themselves. The order of calls inside a frame
 * therefore matters, since a later helper sees the value an earlier one has just set. Images come
 * from loadmaprollstuff and are drawn with shared alpha, scale and rotation, which each helper
 * puts back to neutral.
 */
#include "screens/maproll.h"

#include <algorithm>
#include <string>

#include "cards/leveltables.h"
#include "screens/maprollpath.h"
#include "screens/story.h"
#include "shell/effects.h"
#include "shell/fonts.h"
#include "shell/images.h"
#include "shell/interface.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/texts.h"

int maprollx = 0, maprolly = 0;
int maprollopen = 0;
// maprollunroll counts frames once the flight in is over: marks and walkers start at 40, the paper
// after 60. maprollclose is 0 until the button is clicked; up to 30 the sheet rolls up, from 31 to
// 89 the roll flies away. maprollhalf is half the width unrolled so far.
int maprollunroll = 0, maprollangle = 30, maprollhalf = 0, maprollclose = 0;
float maprollstartscale = 0.15f;
int maprollpaperx = 0, maprollpapery = -250, maprollpapertime = 0;
// The two times count frames since startwalkers; a maprollhordepoint of -1 means no horde is
// drawn.
int maprollarrowtime = 0, maprollarrowlevel = 0, maprollhordetime = 0, maprollhordepoint = -1;
// Walker positions are in path coordinates, with x measured from the sheet's left edge; dx and dy
// are the step per frame.
float maprollarrowx = 0.0f, maprollarrowy = 0.0f, maprollarrowdx = 0.0f, maprollarrowdy = 0.0f;
float maprollhordex = 0.0f, maprollhordey = 0.0f, maprollhordedx = 0.0f, maprollhordedy = 0.0f;

TImage maprollimg, mapleftimg, maprightimg, mapmiddleimg, paperimg, arrowimg, hordeimg;
TImage maprollsmallimg, maprollsmall2img;
Table<TImage, 28> markimg;

namespace {

float fl(int v) { return static_cast<float>(v); }

// Eases toward the target and then takes one more unit, so the value arrives exactly.
int ease(int v, int target, float factor) {
    // From 30 toward 360 at 0.06, 49.8 truncates to 49 and the extra unit makes it 50. Without
    // that unit, truncation would stall a rising value short of its target.
    v = TruncateToInt(fl(v) - fl(v - target) * factor);
    if (v < target) v += 1;
    if (v > target) v -= 1;
    return v;
}

// Guards the per-profile tables: curplayer is used as an index only when this holds.
bool profileok() { return curplayer >= 1 && curplayer <= 15; }

// Clamps the index, so a walker next to either end of the road still reads a real point.
maproll::Spot pathpoint(int k) { return maproll::path[std::clamp(k, 0, maproll::pathpoints - 1)]; }

void drawat(const TImage& image, float x, float y, float rotation, float scale, float alpha) {
    SetRotation(rotation);
    SetScale(scale, scale);
    SetAlpha(alpha);
    drawimagechecked(image, x, y);
    SetRotation(0);
    SetScale(1, 1);
    SetAlpha(1);
}

void fly() {
    // q is the big roll's scale and r its alpha; both stay 1 unless a phase below changes them.
    float s = maprollstartscale, q = 1.0f, r = 1.0f;
    if (maprollopen == 1) playsound(SOUND_TURNUP, maprollx);
    if (maprollopen < 60) maprollopen += 1;
    if (maprollclose == 0) {
        maprollx = ease(maprollx, centerx, 0.05f);
        maprolly = ease(maprolly, centery, 0.05f);
        maprollangle = ease(maprollangle, 360, 0.06f);
        // Grows from the start scale to full size over the flight: at maprollopen 30 it is 0.15 +
        // 0.85 * 0.5, about 0.575.
        q = std::min(1.0f, s + (1.0f - s) * fl(maprollopen) * 0.016667f);
    }
    if (maprollclose > 30) {
        int restx = -50, resty = screenh + 50;
        // On the adventure map the roll comes to rest by the bottom bar; elsewhere it leaves past
        // the lower left corner.
        if (screen == SCREEN_MAP) restx = centerx + 220, resty = screenh - bary - 10;
        maprollx = ease(maprollx, restx, 0.07f);
        maprolly = ease(maprolly, resty, 0.07f);
        maprollangle = ease(maprollangle, 30, 0.055f);
        q = std::max(s, 1.0f - fl(maprollclose - 30) * 0.05f);
        // Cross-fades the big roll into the small image over the last frames: at 85 r is 0.5, so
        // both show at half alpha.
        if (maprollclose > 80) r = clamplow(fl(90 - maprollclose) * 0.1f);
        drawat(maprollsmallimg, fl(maprollx), fl(maprolly), fl(maprollangle), 1.0f, 1.0f - r);
    }
    drawat(maprollimg, fl(maprollx), fl(maprolly), fl(maprollangle), q, r);
    // maprollopen stays at 60 while the roll is open, so this also runs on each frame of the
    // flight out. Holding maprollunroll at 1 there keeps the marks and the paper from being drawn.
    if (maprollopen == 60) maprollunroll = 1;
}

void unroll() {
    if (maprollunroll == 1) playsound(SOUND_PAPER, maprollx);
    maprollx = centerx;
    maprolly = centery;
    // The same easing unrolls and rolls up; only the target changes.
    maprollhalf = ease(maprollhalf, maprollclose > 0 ? 0 : maproll::sheetw / 2, 0.2f);
    // The middle stretches with the opening and reaches full scale once maprollhalf is 447; the
    // two end pieces ride on its edges.
    SetScale(std::min(1.0f, fl(maprollhalf) * 0.00224f), 1.0f);
    drawimagechecked(mapmiddleimg, fl(centerx), fl(centery));
    SetScale(1, 1);
    drawimagechecked(mapleftimg, fl(centerx - maprollhalf), fl(centery));
    drawimagechecked(maprightimg, fl(centerx + maprollhalf), fl(centery));
    maprollunroll += 1;
}

void drawmarks(int c, float a) {
    for (int i = 1; i <= 27; ++i) {
        // Marks beyond c keep alpha 0. The current one pulses between 0.2 and 1, and with c at 28
        // all 27 are solid.
        float w = 0.0f;
        if (i < c) w = 1.0f;
        if (i == c) w = 0.6f + 0.4f * SinDeg(10.0f * fl(framecount));
        SetAlpha(a * w);
        drawimagechecked(markimg[i], fl(maprollx + maproll::marks[i].x - maproll::sheetw / 2),
                         fl(maprolly + maproll::marks[i].y - maproll::sheeth / 2));
    }
    SetAlpha(1);
    // With the debug flag on and enter held, the road's points are drawn as well.
    if (debugflag != 1 || keyenter != 1) return;
    for (int k = 1; k <= 103; ++k)
        drawimagechecked(coll2img, fl(maprollx - maproll::sheetw / 2 + maproll::path[k].x), fl(maproll::path[k].y + 50));
}

// Places a walker on point from, stepping a fiftieth of the way to point to per frame.
void placewalker(int from, int to, float& x, float& y, float& dx, float& dy) {
    maproll::Spot a = pathpoint(from), b = pathpoint(to);
    x = fl(a.x);
    y = fl(a.y);
    dx = fl(b.x - a.x) * 0.02f;
    dy = fl(b.y - a.y) * 0.02f;
}

// The horde trails the arrow by one point: for level 5 the arrow goes from 4 to 5 and the horde
// from 3 to 4. At level 1 both stand still, on points 1 and 0.
void startwalkers(int level) {
    maprollarrowlevel = level;
    maprollarrowtime = 0;
    if (level == 1) {
        placewalker(1, 1, maprollarrowx, maprollarrowy, maprollarrowdx, maprollarrowdy);
    } else {
        placewalker(level - 1, level, maprollarrowx, maprollarrowy, maprollarrowdx, maprollarrowdy);
    }
    maprollhordepoint = level - 1;
    maprollhordetime = 0;
    if (level - 1 <= 0) {
        placewalker(0, 0, maprollhordex, maprollhordey, maprollhordedx, maprollhordedy);
    } else {
        placewalker(level - 2, level - 1, maprollhordex, maprollhordey, maprollhordedx, maprollhordedy);
    }
}

// Fifty steps, the last one landing on the point itself: summed float steps fall a hair short.
void walk(int time, int from, int target, float& x, float& y, float dx, float dy) {
    // The time has to rise by one per call: a skipped value would lose a step or the final
    // landing.
    if (time <= from || time > from + 50) return;
    x += dx;
    y += dy;
    if (time < from + 50) return;
    x = fl(pathpoint(target).x);
    y = fl(pathpoint(target).y);
}

void drawwalkers(float a) {
    if (maprollarrowlevel > 0) {
        maprollarrowtime += 1;
        // The arrow walks on frames 51 to 100 and then bobs; the horde sets off only after that,
        // on frames 101 to 150.
        walk(maprollarrowtime, 50, maprollarrowlevel, maprollarrowx, maprollarrowy, maprollarrowdx, maprollarrowdy);
        float bob = maprollarrowtime > 100 ? 5.0f * SinDeg(fl(maprollarrowtime - 100) * 5.0f) : 0.0f;
        SetAlpha(a);
        drawimagechecked(arrowimg, fl(maprollx - maproll::sheetw / 2) + maprollarrowx, maprollarrowy + bob);
        SetAlpha(1);
    }
    // At the road's last level, 104, the horde's point would be 103, and it is not drawn.
    if (maprollhordepoint < 0 || maprollhordepoint >= 103) return;
    maprollhordetime += 1;
    walk(maprollhordetime, 100, maprollhordepoint, maprollhordex, maprollhordey, maprollhordedx, maprollhordedy);
    SetAlpha(a);
    // Mirrored when its step goes left. The step is kept after arrival, so it goes on facing the
    // same way.
    SetScale(maprollhordedx < 0.0f ? -1.0f : 1.0f, 1.0f);
    drawimagechecked(hordeimg, fl(maprollx - maproll::sheetw / 2) + maprollhordex, maprollhordey + 50.0f);
    SetScale(1, 1);
    SetAlpha(1);
}

void marksandwalkers(int c) {
    float a = clamphigh(fl(maprollunroll - 40) * 0.1f);
    // Closing fades much faster than opening: 0.4 at maprollclose 2, 0.1 at 3, nothing from 4 on.
    if (maprollclose > 0) a = clamplow(1.0f - fl(maprollclose) * 0.3f);
    drawmarks(c, a);
    // unroll has already advanced the counter this frame and passes 40 once per opening, so the
    // walkers start once, before their first drawing.
    if (maprollunroll == 40) startwalkers(maprollwalklevel());
    drawwalkers(a);
}

void paper(int c) {
    if (maprollpapertime == 1) playsound(SOUND_PAPER2, centerx - 300);
    maprollpapertime += 1;
    maprollpaperx = centerx - 300;
    maprollpapery = ease(maprollpapery, maprollclose > 0 ? -250 : 250, 0.1f);
    float px = fl(maprollpaperx), py = fl(maprollpapery);
    drawimagechecked(paperimg, px, py);
    drawtext(storyline(11, 1), px, py - 229.0f, 3, 8);
    // Each of the nine lines covers three marks: c 7 to 9 gives k 3. With c at 28, k is 10 and all
    // nine lines are solid.
    int k = (c - 1) / 3 + 1;
    for (int i = 1; i <= 9; ++i) {
        float alpha = 0.3f;
        if (i < k) alpha = 1.0f;
        if (i == k) alpha = 0.8f + 0.2f * SinDeg(10.0f * fl(framecount));
        SetAlpha(alpha);
        drawtextwrapped(storyline(11, 1 + i), px - 190.0f, py - 261.0f + 48.0f * fl(i), 380, 16, 1, 8);
    }
    SetAlpha(1);
}

void continuebutton() {
    SetAlpha(clamphigh(fl(maprollpapertime) * 0.05f));
    std::string label = screen == SCREEN_MAP ? storyline(11, 11) : menuline(20, 4);
    int pressed = button(fl(maprollx + 370), fl(maprolly + 330), 3, 2, label);
    SetAlpha(1);
    if (pressed != BUTTON_CLICKED) return;
    // The whole home part leaves through here, not only its first frame.
    if (screen == SCREEN_STORY && storychapter == 1 && storyhomepart > 0) {
        // maprollclose stays 0 on this path, so the roll remains open and does not play its
        // closing.
        storyleave = 1;
        return;
    }
    maprollclose = 1;
}

// Runs last in the frame, so the click's own frame already moves maprollclose from 1 to 2.
void closing() {
    if (maprollclose == 1) playsound(SOUND_PAPERBACK, centerx);
    maprollclose += 1;
    if (maprollclose < 90) return;
    // With these back at 0 drawmaproll draws nothing until openmaproll is called again.
    maprollopen = maprollpapertime = maprollunroll = maprollclose = 0;
}

}  // namespace

// Counts the stages whose last level lies below the profile's level; a level equal to a stage's
// end still belongs to that stage. Without a valid profile the level is 0, which gives mark 1.
int maprollcurrentmark() {
    int level = 0;
    if (profileok()) level = screen == SCREEN_STORY ? playerlevel[curplayer] : maxlevel[curplayer];
    int c = 1;
    for (int s = 1; s <= 27; ++s)
        if (stageend[s] < level) c += 1;
    return c;
}

int maprollwalklevel() {
    int level = profileok() ? maxlevel[curplayer] : 1;
    // A player file's level indexes the path: keep it on the road's 105 points.
    return std::clamp(level, 1, maproll::pathpoints - 1);
}

void loadmaprollstuff() {
    SetAutoCenterHandle(1);
    maprollimg = loadimagechecked("data\\story\\maproll.png");
    mapleftimg = loadimagechecked("data\\story\\mapleft.png");
    maprightimg = loadimagechecked("data\\story\\mapright.png");
    mapmiddleimg = loadimagechecked("data\\story\\mapmiddle.png");
    paperimg = loadimagechecked("data\\story\\paper.png");
    for (int i = 1; i <= 27; ++i) {
        markimg[i] = loadimagechecked("data\\story\\mark" + FormatInt(i) + ".png");
        // Marks are placed by their top left corner, to match the positions in maproll::marks.
        if (markimg[i]) SetImageHandlePoint(markimg[i], 0, 0);
    }
    arrowimg = loadimagechecked("data\\story\\arrow.png");
    hordeimg = loadimagechecked("data\\story\\murklings.png");
    maprollsmallimg = loadimagechecked("data\\story\\maprollsmall.png");
    maprollsmall2img = loadimagechecked("data\\story\\maprollsmall2.png");
    // The left piece is held by its inner edge and the right one by its left edge, so both meet
    // the middle at maprollhalf from the centre.
    if (mapleftimg) SetImageHandlePoint(mapleftimg, maproll::endw, maproll::sheeth / 2);
    if (maprightimg) SetImageHandlePoint(maprightimg, 0, maproll::sheeth / 2);
}

void deletemaprollstuff() {
    for (TImage* t : {&maprollimg, &mapleftimg, &maprightimg, &mapmiddleimg, &paperimg, &arrowimg, &hordeimg,
                      &maprollsmallimg, &maprollsmall2img})
        t->reset();
    markimg.clear();
}

// Starts the flight from the given point, also when a roll is already showing. Walker positions
// are left alone, as startwalkers sets them before use.
void openmaproll(int x, int y) {
    maprollx = x;
    maprolly = y;
    maprollopen = 1;
    maprollangle = 30;
    maprollhalf = maprollclose = maprollunroll = 0;
    maprollpapery = -250;
    maprollpapertime = 0;
    maprollstartscale = 0.15f;
    maprollarrowtime = maprollarrowlevel = maprollhordetime = 0;
    maprollhordepoint = -1;
}

void drawmaproll() {
    uilayer = 2;
    int c = maprollcurrentmark();
    // The flight in ends when fly sets maprollunroll to 1, so unroll already draws in that same
    // frame.
    bool flying = (maprollopen > 0 && maprollunroll == 0) || (maprollclose > 30 && maprollclose < 90);
    if (flying) fly();
    if (maprollunroll > 0 && maprollclose <= 30) unroll();
    if (maprollopen > 0 && maprollunroll >= 40) marksandwalkers(c);
    if (maprollunroll > 60) paper(c);
    if (maprollpapertime > 0 && maprollclose == 0) continuebutton();
    if (maprollclose > 0) closing();
}

// Every global of this file back to its value at start.
void resetmaprollglobals() {
    resettostart(maprollx, maprolly, maprollopen, maprollunroll, maprollhalf, maprollclose, maprollpaperx,
                 maprollpapertime, maprollarrowtime, maprollarrowlevel, maprollhordetime, maprollarrowx, maprollarrowy,
                 maprollarrowdx, maprollarrowdy, maprollhordex, maprollhordey, maprollhordedx, maprollhordedy,
                 maprollimg, mapleftimg, maprightimg, mapmiddleimg, paperimg, arrowimg, hordeimg, maprollsmallimg,
                 maprollsmall2img, markimg);
    // These four start at values other than zero, so they are set by hand.
    maprollangle = 30;
    maprollstartscale = 0.15f;
    maprollpapery = -250;
    maprollhordepoint = -1;
}
