// Chapter 6: the sliding door, the lever that lowers the ladder, and two stones for the window.
#include "screens/chapters.h"
#include "screens/scenes/chapter6.h"
#include "screens/story.h"
#include "shell/effects.h"
#include "shell/images.h"
#include "shell/sound.h"
#include "shell/startup.h"

// The sliding door here; chapter 9's ship door counts on the same value.
int storydoor = 0;
int ch6lever = 0;   // 0 at rest, then turning up to 40
// Steps by 2 from 1, so it comes to rest at 201 and never equals 200; tests have to use a range.
int ch6ladder = 0;  // 0 up, then coming down; down from 200
int ch6stone1 = 0, ch6stone2 = 0;  // 0 lying, 1 carried, 2 thrown
int ch6window = 0;                 // 0 whole, 1 cracked, 2 broken

namespace {

float fl(int v) { return static_cast<float>(v); }

// The objects of this chapter's picture slots, storyimg(object, variant).
constexpr int PIC_DOOR = 1;
constexpr int PIC_FRAMEWORK = 2;
constexpr int PIC_LEVER = 3;
constexpr int PIC_LADDER = 4;
constexpr int PIC_STONE1 = 5;
constexpr int PIC_STONE2 = 6;
constexpr int PIC_WINDOW = 7;

// Lever and lever glow each have their own pivot, so both turn about the same point. The lamps are
// stored as further variants of the lever.
constexpr StoryPicture pictures[] = {
    {PIC_DOOR, 1, "door1.png"}, {PIC_DOOR, 2, "door2.png"}, {PIC_DOOR, 3, "door2-glow.png"},
    {PIC_FRAMEWORK, 1, "framework.png"},
    {PIC_LEVER, 1, "s1.png", scenes::chapter6::leverpivotx, scenes::chapter6::leverpivoty},
    {PIC_LEVER, 2, "s1-glow.png", scenes::chapter6::leverglowpivotx, scenes::chapter6::leverglowpivoty}, {PIC_LEVER, 3, "sl1.png"},
    {PIC_LEVER, 4, "sl2.png"}, {PIC_LEVER, 5, "sl3.png"},
    {PIC_LADDER, 1, "ladder.png"},
    {PIC_STONE1, 1, "stone1.png"}, {PIC_STONE1, 2, "stone1-glow.png"},
    {PIC_STONE2, 1, "stone2.png"}, {PIC_STONE2, 2, "stone2-glow.png"},
    {PIC_WINDOW, 1, "window1.png"}, {PIC_WINDOW, 2, "window2.png"}, {PIC_WINDOW, 3, "window-glow.png"},
};

namespace sc = scenes::chapter6;
constexpr int windowx = sc::windowx, windowy = sc::windowy;

int scrolltime() { return storyscrolltime(480, 500, 550); }

bool clicked(bool over) { return over && mhit1 == 1; }

// One stone at a time: stone() refuses a second while this is true, so two throws need two trips.
bool stonecarried() { return ch6stone1 == 1 || ch6stone2 == 1; }

// Turns the lever 3 degrees a step up to 120 and then releases the ladder. The ladder's counter
// leaves 0 at once, which keeps the sound and the start from repeating.
void lever(bool ready) {
    if (ch6lever > 0 && ch6lever < 40) ch6lever += 1;
    if (ch6lever == 40 && ch6ladder == 0) {
        ch6ladder = 1;
        PlayS_story(STORYSOUND_LADDER, mx);
    }
    float x = fl(sc::leverx + storyscroll), y = fl(sc::levery);
    SetRotation(3.0f * fl(ch6lever));
    drawimagechecked(storyimg(PIC_LEVER, 1), x, y);
    // The door moves in steps of 2 from 1, so the lever comes within reach at 61, shortly before
    // the panel stops at 67.
    bool over = ready && ch6lever == 0 && storydoor > 59 && storybox(x, y, 20.0f, 30.0f);
    if (over) drawimagechecked(storyimg(PIC_LEVER, 2), x, y);
    SetRotation(0);
    if (!clicked(over)) return;
    storyclickdone = 1;
    PlayS_story(STORYSOUND_LEVER, mx);
    ch6lever = 1;
}

void lights() {
    // Pulses between alpha 0.4 and 1. At 4 degrees a frame a pulse takes 90 frames, while the
    // ladder moves about 11, and with the ladder down the lamps burn steadily. The later test
    // wins, so the order matters.
    float alpha = 0.7f + 0.3f * SinDeg(fl(framecount) * 4.0f);
    if (ch6ladder > 0) alpha = 0.7f + 0.3f * SinDeg(fl(framecount) * 32.0f);
    if (ch6ladder >= 200) alpha = 1.0f;
    SetAlpha(alpha);
    drawimagechecked(storyimg(PIC_LEVER, 3), fl(sc::lampsx + storyscroll), fl(sc::lampsy));
    drawimagechecked(storyimg(PIC_LEVER, 4), fl(sc::lampsx + storyscroll), fl(sc::lampsy));
    SetAlpha(1);
}

// The counter is also the distance in pixels: at rest the ladder is 201 lower and 36 further right
// than at the start.
void ladder() {
    int c = ch6ladder;
    drawimagechecked(storyimg(PIC_LADDER, 1), fl(TruncateToInt(2028.0f + 0.18f * fl(c)) + storyscroll), fl(320 + c));
    if (c > 0 && c < 200) ch6ladder += 2;
}

void door(bool ready) {
    float x = fl(sc::panelx + storydoor + storyscroll), y = fl(sc::panely);
    // Also the panel's offset in pixels, so the door slides 67 to the right and stays there.
    if (storydoor > 0 && storydoor < 66) storydoor += 2;
    drawimagechecked(storyimg(PIC_DOOR, 2), x, y);
    bool over = ready && storydoor == 0 && storybox(x, y, 155.0f, 133.0f);
    if (over) drawimagechecked(storyimg(PIC_DOOR, 3), x, y);
    if (clicked(over)) {
        showcaption(mx, my - 50, CAPTION_CH6_LEVER, 200);
        PlayS_story(STORYSOUND_METALDOOR2, mx);
        storydoor = 1;
    }
    // Drawn after the panel so the frame covers it as it slides. The constants give the corner and
    // size, while the picture is placed by its centre.
    drawimagechecked(storyimg(PIC_DOOR, 1), fl(sc::framex + sc::framew / 2 + storyscroll), fl(sc::framey + sc::frameh / 2));
}

void breakwindow(float x, float y) {
    for (int i = 0; i < 30; ++i) {
        // The same random pair serves as speed and, five times larger, as starting offset, so each
        // splinter starts out on the side it flies to.
        float a = fl(GetRandomInt(-15, 15)) * 0.3f;
        float b = fl(GetRandomInt(-15, 15)) * 0.3f;
        addeffect(x + 50.0f + 5.0f * a, y - 20.0f + 5.0f * b, 829, a, b);
    }
}

// Needs a carried stone. The first throw cracks the window and the second breaks it, whichever
// stone comes first.
void throwstone(float x, float y) {
    if (ch6window == 0) {
        ch6window = 1;
        PlayS_story(STORYSOUND_GLASS2, mx);
        showcaption(mx, my, CAPTION_CH6_CRACK, 200);
    } else {
        ch6window = 2;
        PlayS_story(STORYSOUND_GLASS, mx);
        breakwindow(x, y);
        showcaption(mx, my, CAPTION_CH6_CRASH, 200);
    }
    // At most one stone is in state 1, so just the one thrown is used up.
    if (ch6stone1 == 1) ch6stone1 = 2;
    if (ch6stone2 == 1) ch6stone2 = 2;
}

// The whole window is part of the background; its cracked shape is the hit shape throughout.
void window(bool ready) {
    float x = fl(windowx + storyscroll), y = fl(windowy);
    bool over = ready && ch6window < 2 && storypixel(storyimg(PIC_WINDOW, 1), x, y);
    if (over) drawimagechecked(storyimg(PIC_WINDOW, 3), x, y);
    if (clicked(over)) {
        if (stonecarried()) {
            throwstone(x, y);
        } else {
            showcaption(mx, my, ch6window == 0 ? CAPTION_CH6_SHUTTIGHT : CAPTION_CH6_CRACK, 200);
            playsound(SOUND_CLICK, mx);
        }
    }
    // The window's state doubles as the picture variant. Drawing after the click shows the damage
    // in the frame of the throw; state 0 draws nothing, as the background has the whole window.
    if (ch6window > 0) drawimagechecked(storyimg(PIC_WINDOW, ch6window), x, y);
}

// Serves both stones; state refers to the stone's own global, so taking it here is seen by
// carriedstone and window.
void stone(bool ready, int& state, int object, int sx, int sy) {
    if (state != 0) return;
    float x = fl(sx + storyscroll), y = fl(sy);
    drawimagechecked(storyimg(object, 1), x, y);
    bool over = ready && !stonecarried() && storybox(x, y, 30.0f, 30.0f);
    if (over) drawimagechecked(storyimg(object, 2), x, y);
    if (!clicked(over)) return;
    showcaption(mx, my - 50, CAPTION_CH6_STONE, 200);
    PlayS_story(STORYSOUND_STONE, mx);
    state = 1;
}

void carriedstone() {
    if (ch6stone1 == 1) drawimagechecked(storyimg(PIC_STONE1, 1), fl(mx + 50), fl(my + 40));
    if (ch6stone2 == 1) drawimagechecked(storyimg(PIC_STONE2, 1), fl(mx + 50), fl(my + 40));
}

}  // namespace

// Clears storydoor too, so entering this chapter shuts the door for whatever else reads that
// value.
void preparescene6() { storydoor = ch6lever = ch6ladder = ch6stone1 = ch6stone2 = ch6window = 0; }

void loadscene6() {
    loadstorypictures("6", pictures);
}

void storyscene6() {
    int t = scrolltime();
    bool ready = storyframe > t;
    storyscrollstep(40, t);
    drawstorybackground(fl(storyscroll));
    storyclickdone = 0;
    lever(ready);
    lights();
    ladder();
    door(ready);
    // Comes before the stones, so the click that picks one up cannot throw it as well.
    window(ready);
    drawimagechecked(storyimg(PIC_FRAMEWORK, 1), fl(1959 + storyscroll), 277.0f);
    stone(ready, ch6stone1, PIC_STONE1, sc::stone1x, sc::stone1y);
    stone(ready, ch6stone2, PIC_STONE2, sc::stone2x, sc::stone2y);
    carriedstone();
    // Ladder and window may be finished in either order. The storyend test keeps the ending from
    // being started again on later frames, when both conditions still hold.
    if (ch6ladder > 199 && ch6window == 2 && storyend == 0) {
        showcaption(centerx, centery, CAPTION_CH6_LADDERDOWN, 200);
        storysolved();
    }
    storyclicknothing(t, stonecarried() ? CAPTION_CH6_SAVESTONE : CAPTION_CH6_WEEDS);
    drawcaption();
    storytitlepanel(t, screenw - 270, 70);
    storymaproll(40);
}

// Every global of this file back to its value at start.
void resetchapter6globals() { resettostart(storydoor, ch6lever, ch6ladder, ch6stone1, ch6stone2, ch6window); }
