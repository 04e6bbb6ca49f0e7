// Chapter 9: the ship glides in and drops its anchor; the lever on board lights its lamps
// and opens its door.
#include <algorithm>

#include "screens/chapters.h"
#include "screens/scenes/chapter9.h"
#include "screens/story.h"
#include "shell/images.h"
#include "shell/sound.h"
#include "shell/startup.h"

extern int storydoor;  // the ship's door: 0 shut, then opening up to 36

float ch9shipx = 2600.0f, ch9shipy = 250.0f;
int ch9anchor = 0;  // how far the anchor has dropped, up to 300
int ch9lever = 0;   // 0 at rest, then its angle up to 41
int ch9lights = 0;  // 0, then frames since the lamps started

namespace {

float fl(int v) { return static_cast<float>(v); }

// The objects of this chapter's picture slots, storyimg(object, variant).
constexpr int PIC_SHIP = 1;
constexpr int PIC_JETTY = 2;
constexpr int PIC_ANCHOR = 3;
constexpr int PIC_DOOR = 4;
constexpr int PIC_LEVER = 5;
constexpr int PIC_LIGHT = 6;

// PIC_JETTY has no row here: loadscene9 loads it by itself, because its handle is computed from
// the picture's size.
constexpr StoryPicture pictures[] = {
    {PIC_SHIP, 1, "ship.png"},
    {PIC_ANCHOR, 1, "anchor.png"},
    {PIC_DOOR, 1, "door1.png"}, {PIC_DOOR, 2, "door2.png"}, {PIC_DOOR, 3, "door3.png"}, {PIC_DOOR, 4, "door4.png"},
    {PIC_DOOR, 5, "door5.png"}, {PIC_DOOR, 6, "door6.png"}, {PIC_DOOR, 7, "door7.png"}, {PIC_DOOR, 8, "door8.png"},
    {PIC_DOOR, 9, "door9.png"}, {PIC_DOOR, 10, "door10.png"}, {PIC_DOOR, 11, "door1-glow.png"},
    {PIC_LEVER, 1, "lever.png", scenes::chapter9::leverpivot.x, scenes::chapter9::leverpivot.y},
    {PIC_LEVER, 2, "lever-glow.png", 11, 52},
    {PIC_LIGHT, 1, "light.png"},
};

namespace sc = scenes::chapter9;

int scrolltime() { return storyscrolltime(280, 260, 320); }

bool clicked(bool over) { return over && mhit1 == 1; }

// The ship's screen x. Anchor, door, lever and lamps are all placed from it and ch9shipy, so they
// travel with the hull.
float shipx() { return ch9shipx + fl(storyscroll); }

// The ship waits until frame 100 (so also while the roll is open), then glides to x 1350.
void sail() {
    if (storyframe == 2) {
        ch9shipx = 2600.0f;
        ch9shipy = 250.0f;
    }
    if (storyframe <= 100) return;
    // Full speed 3 until x 1950, where 0.005 * 600 = 3, then slower in proportion to the distance
    // left.
    float vx = std::clamp(0.005f * (ch9shipx - 1350.0f), -3.0f, 3.0f);
    float vy = std::clamp(0.003f * (ch9shipy - 380.0f), -0.7f, 0.7f);
    // Without this floor the ship would creep ever more slowly and not arrive. It takes over at x
    // 1450; a small overshoot past 1350 turns vx negative and eases the ship back.
    if (vx < 0.5f && ch9shipx > 1350.0f) vx = 0.5f;
    ch9shipx -= vx;
    ch9shipy -= vy;
}

void anchorandship(int t) {
    // The rocking fades out with the frames: 1.5 degrees at the start, none from frame 500 on. One
    // sway takes 360 frames, since framecount is read as degrees.
    float a = std::max(0.0f, 1.5f - 0.003f * fl(storyframe));
    float r = a * SinDeg(fl(framecount));
    // The sounds at 1 and 299 are tested before the counter steps and the splash at 270 after it.
    // Each value lasts one frame at its test, so each sound call happens once; at the resting
    // value 300 none of them matches.
    if (ch9anchor == 1) PlayS_storychannel(STORYSOUND_CHAIN, TruncateToInt(shipx() - 430.0f));
    if (ch9anchor == 299) stopstorychannel();
    if (storyframe > t + 240 && ch9anchor < 300) ch9anchor += 1;
    if (ch9anchor == 270) PlayS_story(STORYSOUND_SPLASH, TruncateToInt(shipx() - 435.0f));
    SetRotation(r);
    // Drawn before the ship, so the hull covers the part of the anchor that has not dropped yet.
    drawimagechecked(storyimg(PIC_ANCHOR, 1), shipx() - 435.0f, ch9shipy - 130.0f + fl(ch9anchor) - 5.0f * a * r);
    drawimagechecked(storyimg(PIC_SHIP, 1), shipx(), ch9shipy);
    SetRotation(0);
}

float doorx() { return shipx() + fl(sc::door.x); }
float doory() { return ch9shipy + fl(sc::door.y) - 0.13f * fl(storydoor); }
// Four counts to a picture: 0 to 3 show the shut door and 36 gives 36 / 4 + 1 = 10, the last
// opening frame. Variant 11 is the glow, so storydoor must not pass 39.
const TImage& doorframe() { return storyimg(PIC_DOOR, storydoor / 4 + 1); }

// The door only opens by itself; a knock says so.
void door(bool ready) {
    // lights() sets storydoor to 1 later in the frame, so this sound plays on the following frame,
    // just before the count moves on to 2.
    if (storydoor == 1) PlayS_story(STORYSOUND_CONTAINERHIT, TruncateToInt(doorx()));
    if (storydoor > 0 && storydoor < 36) storydoor += 1;
    drawimagechecked(doorframe(), doorx(), doory());
    // Knocking works only until the lever is pulled; after that the door answers no clicks.
    bool over = ready && ch9lever == 0 && storypixel(storyimg(PIC_DOOR, 1), doorx(), doory());
    if (over) drawimagechecked(storyimg(PIC_DOOR, 11), doorx(), doory());
    if (!clicked(over)) return;
    showcaption(mx, my - 50, CAPTION_CH9_SHUTTIGHT, 200);
    playsound(SOUND_CLICK, mx);
}

void lever(bool ready) {
    // From the click's 1 the angle runs 3, 5 and so on to 39 and 41, twenty frames in all. The odd
    // start is why it ends at 41, and why the next test is for 40 or more.
    if (ch9lever > 0 && ch9lever < 40) ch9lever += 2;
    if (ch9lever >= 40 && ch9lights == 0) ch9lights = 1;
    float x = shipx() + fl(sc::lever.x), y = ch9shipy + fl(sc::lever.y);
    SetRotation(fl(ch9lever));
    drawimagechecked(storyimg(PIC_LEVER, 1), x, y);
    SetRotation(0);
    // The hit box is measured from the lever's pivot: 30 to either side, 60 up and 20 down.
    bool over = ready && ch9lever == 0 && fl(mx) > x - 30.0f && fl(mx) < x + 30.0f && fl(my) > y - 60.0f &&
                fl(my) < y + 20.0f;
    if (over) drawimagechecked(storyimg(PIC_LEVER, 2), x, y - 4.0f);
    if (!clicked(over)) return;
    showcaption(mx, my - 50, CAPTION_CH9_CLUNK, 200);
    PlayS_story(STORYSOUND_LEVER, mx);
    ch9lever = 1;
}

void lights() {
    if (ch9lights > 0) ch9lights += 1;
    // Frame 80 starts the door, the same frame from which the fourth lamp begins to fade in.
    if (ch9lights > 79 && storydoor == 0) storydoor = 1;
    if (ch9lights == 20) PlayS_story(STORYSOUND_BEEP, TruncateToInt(shipx()));
    for (int k = 1; k <= 4; ++k) {
        // Lamp k begins at frame 20 * k and is full ten frames later: the first from 20 to 30, the
        // last from 80 to 90.
        SetAlpha(0.1f * fl(ch9lights - 20 * k));
        drawimagechecked(storyimg(PIC_LIGHT, 1), shipx() + fl(sc::lamps[k - 1].x), ch9shipy + fl(sc::lamps[k - 1].y));
    }
    SetAlpha(1);
}

}  // namespace

void preparescene9() {
    ch9anchor = storydoor = ch9lever = ch9lights = 0;
    ch9shipx = 2600.0f;
    ch9shipy = 250.0f;
}

void loadscene9() {
    loadstorypictures("9", pictures);
    // The jetty hangs from its bottom-right corner, the scene's own corner.
    TImage& jetty = storyimg(PIC_JETTY, 1);
    jetty = loadimagechecked("data\\story\\9\\steg.png");
    // The handle needs the loaded size, so it is set only when the picture is there.
    if (jetty) SetImageHandlePoint(jetty, GetImageWidth(jetty), GetImageHeight(jetty));
}

void storyscene9() {
    int t = scrolltime();
    bool ready = storyframe > t + 250;
    storyscrollstep(40, t);
    drawstorybackground(fl(storyscroll));
    storyclickdone = 0;
    // The ship moves before anything on it is drawn or tested, so all its parts share one position
    // within the frame.
    sail();
    anchorandship(t);
    door(ready);
    lever(ready);
    lights();
    drawimagechecked(storyimg(PIC_JETTY, 1), fl(2732 + storyscroll), 768.0f);
    // Once the scene is ready the door is drawn a second time, to stand in front of the jetty.
    if (ready) drawimagechecked(doorframe(), doorx(), doory());
    if (storyat(t + 100)) PlayS_story(STORYSOUND_BOAT1, centerx);
    storyclicknothing(t, CAPTION_CH9_WATER);
    storytitlepanel(t, centerx, 70);
    drawcaption();
    // The count passes 200 on a single frame, so the chapter is solved and its caption shown once.
    if (ch9lights == 200) {
        storysolved();
        showcaption(centerx, centery, CAPTION_CH9_ALLABOARD, 200);
    }
    storymaproll(40);
}

// Every global of this file back to its value at start.
void resetchapter9globals() {
    // storydoor is only declared here, so this reset leaves it alone; preparescene9 is what shuts
    // the door.
    resettostart(ch9anchor, ch9lever, ch9lights);
    ch9shipx = 2600.0f;
    ch9shipy = 250.0f;
}
