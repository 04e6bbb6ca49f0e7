// Chapter 7: the box with the key, the lock, the sliding door and the crane that lifts the
// container out of the yard.
#include "screens/chapters.h"
#include "screens/scenes/chapter7.h"
#include "screens/story.h"
#include "shell/images.h"
#include "shell/sound.h"
#include "shell/startup.h"

// Only 1 and -1 are valid: lamp() toggles by negating, so a 0 would stay 0 for good.
int ch7lamp = 1;        // 1 on, -1 off
int ch7box = 0;         // 0 shut, then its opening frame up to 6
int ch7key = 0;         // 0 in the box, 1 carried, 2 used
int ch7lock = 0;        // 0 locked, 1 open
int ch7locktimer = 0;   // frames since the lock opened
int ch7door = 0;        // the door's slide, up to 260
int ch7crane = 0;       // frames of the crane's run
int ch7craney = 0, ch7containery = 0;

namespace {

namespace sc = scenes::chapter7;

float fl(int v) { return static_cast<float>(v); }

// The objects of this chapter's picture slots, storyimg(object, variant).
constexpr int PIC_BOXDOOR = 1;
constexpr int PIC_KEY = 2;
constexpr int PIC_LOCK = 3;
constexpr int PIC_LAMPLIGHT = 4;
constexpr int PIC_DOOR = 5;
constexpr int PIC_CRANELIGHTS = 6;
constexpr int PIC_CRANELIGHT = 7;
constexpr int PIC_CRANE = 8;
constexpr int PIC_CONTAINER = 9;

constexpr StoryPicture pictures[] = {
    {PIC_BOXDOOR, 1, "bdoor1.png"}, {PIC_BOXDOOR, 2, "bdoor2.png"}, {PIC_BOXDOOR, 3, "bdoor3.png"},
    {PIC_BOXDOOR, 4, "bdoor4.png"}, {PIC_BOXDOOR, 5, "bdoor5.png"}, {PIC_BOXDOOR, 6, "bdoor6.png"},
    {PIC_BOXDOOR, 7, "bdoor7.png"},
    {PIC_KEY, 1, "key.png"}, {PIC_KEY, 2, "key2.png"},
    {PIC_LOCK, 1, "lock1.png"}, {PIC_LOCK, 2, "lock2.png"}, {PIC_LOCK, 3, "lock3.png"},
    {PIC_LAMPLIGHT, 1, "lamplight.png"},
    {PIC_DOOR, 1, "door.png"},
    {PIC_CRANELIGHTS, 1, "cranelights.png"},
    {PIC_CRANELIGHT, 1, "cranelight.png"},
    {PIC_CRANE, 1, "crane.png"},
    {PIC_CONTAINER, 1, "container.png"},
};

// Where each opening frame of the box sits against the shut one.
struct Offset {
    int dx, dy;
};
// Indexed by ch7box, which is 1 to 6 whenever an offset is read; entry 0 only keeps the index
// equal to the frame number.
constexpr Offset boxframes[7] = {{0, 0}, {0, 0}, {7, 13}, {17, 17}, {27, 22}, {49, 21}, {61, 15}};

int scrolltime() { return storyscrolltime(300, 300, 340); }

// Turns a scene x into a screen x. Pictures and hit boxes both use it, so they stay together while
// the scene scrolls.
int sx(int x) { return x + storyscroll; }

int cranex() { return sx(screenw > 1024 ? sc::cranexwide : sc::cranexnarrow); }

bool clicked(bool over) { return over && mhit1 == 1; }

// An object that takes the click takes back the caption the empty click opened first.
void takeclick() {
    captiontimer = 0;
    captionnum = 0;
}

// Runs before the objects, so a click first opens the look-around caption and an object that is
// hit then clears or replaces it. With a caption already up, or after storyend is set, the click
// opens nothing here.
void clicknothingfirst(bool ready) {
    if (!ready || mhit1 != 1 || captiontimer != 0 || storyend != 0) return;
    showcaption(mx, my, CAPTION_CH7_LOOKAROUND, 100);
    playsound(SOUND_CLICK, mx);
}

void lamp() {
    // One frame in 30 on average flips the lamp, which gives an uneven flicker; the crackle plays
    // only on the flip to on.
    if (GetRandomInt(1, 30) == 1) {
        ch7lamp = -ch7lamp;
        if (ch7lamp == 1) PlayS_story(STORYSOUND_ELECTRIC, sx(sc::lamppostx));
    }
    if (ch7lamp == 1) drawimagechecked(storyimg(PIC_LAMPLIGHT, 1), fl(sx(sc::lamppostx)), 230.0f);
}

// Drawn before box(), so the box door covers the key. It can be taken only at ch7box 6, so the
// click that opens the box never takes the key as well.
void key(bool ready) {
    if (ch7key != 0) return;
    float x = fl(sx(sc::keyx)), y = fl(sc::keyy);
    drawimagechecked(storyimg(PIC_KEY, 1), x, y);
    bool over = ready && ch7box == 6 && storybox(x, y, 31.0f, 13.0f);
    if (over) drawimagechecked(storyimg(PIC_KEY, 2), x, y);
    if (!clicked(over)) return;
    takeclick();
    ch7key = 1;
    PlayS_story(STORYSOUND_KEY, mx);
}

void box(bool ready) {
    float x = fl(sx(sc::boxx)), y = fl(sc::boxy);
    if (ch7box == 0) {
        drawimagechecked(storyimg(PIC_BOXDOOR, 1), x, y);
        bool over = ready && storybox(x, y, 38.0f, 63.0f);
        if (over) drawimagechecked(storyimg(PIC_BOXDOOR, 7), x, y);
        if (!clicked(over)) return;
        takeclick();
        ch7box = 1;
        PlayS_story(STORYSOUND_BOXOPEN, mx);
    }
    // The click's own frame falls through to here. Five steps, one on each third frame, bring
    // ch7box from 1 to 6 within 12 to 14 frames of the click.
    if (ch7box < 6 && framecount % 3 == 0) ch7box += 1;
    drawimagechecked(storyimg(PIC_BOXDOOR, ch7box), x + fl(boxframes[ch7box].dx), y + fl(boxframes[ch7box].dy));
}

// Runs the whole chain after the lock opens. At timer 50 the door starts and already moves to 3 in
// that frame, then gains 2 a frame; at timer 179 it would be 261, is held at 260 and starts the
// crane.
void door() {
    if (ch7locktimer > 0) ch7locktimer += 1;
    if (ch7locktimer == 50) {
        ch7door = 1;
        PlayS_story(STORYSOUND_METALDOOR, sx(sc::doorx + ch7door));
    }
    if (ch7door > 0) ch7door += 2;
    if (ch7door > 260) {
        ch7door = 260;
        // The door is pushed past 260 and held again on each later frame, so this check keeps the
        // crane from restarting.
        if (ch7crane == 0) ch7crane = 1;
    }
    drawimagechecked(storyimg(PIC_DOOR, 1), fl(sx(sc::doorx + ch7door)), fl(sc::doory));
}

// Called after door(), so the open lock is drawn with this frame's slide and stays fixed to the
// door. For the same reason the timer set here is first counted on the next frame.
void lock(bool ready) {
    if (ch7lock != 0) {
        drawimagechecked(storyimg(PIC_LOCK, 2), fl(sx(1347 + ch7door)), 466.0f);
        return;
    }
    float x = fl(sx(sc::lockx)), y = fl(sc::locky);
    drawimagechecked(storyimg(PIC_LOCK, 1), x, y);
    bool over = ready && storybox(x, y, 25.0f, 36.0f);
    if (over) drawimagechecked(storyimg(PIC_LOCK, 3), x, y);
    if (!clicked(over)) return;
    // Only a carried key opens the lock. Without it the refusal replaces the look-around caption
    // and the state stays as it was.
    if (ch7key != 1) {
        showcaption(mx, my, CAPTION_CH7_LOCKED, 200);
        playsound(SOUND_CLICK, mx);
        return;
    }
    ch7lock = 1;
    // Value 2 takes the key off the pointer and also keeps key() from drawing it in the box again.
    ch7key = 2;
    ch7locktimer = 1;
    PlayS_story(STORYSOUND_LOCKOPEN, centerx);
    takeclick();
}

// The only place that advances ch7crane. The sounds and the first light use the count before the
// step, the second light and crane() the count after it.
void cranelights() {
    int n = ch7crane;
    if (n <= 0) return;
    if (n == 20) PlayS_story(STORYSOUND_CRANE1, centerx);
    if (n == 50) PlayS_storychannel(STORYSOUND_CRANE4, centerx);
    ch7crane += 1;
    // A ramp of 0.05 a frame, 0 at frame 49 and 1 at 69, with a sine of half strength on top, so
    // the lights flicker while they come up. From 79 on the sum no longer drops below 1.
    SetAlpha(fl(n - 49) * 0.05f + 0.5f * SinDeg(fl(n - 49) * 50.0f));
    drawimagechecked(storyimg(PIC_CRANELIGHTS, 1), fl(sx(1429)), 271.0f);
    SetAlpha(clamphigh(0.05f * fl(ch7crane - 100)));
    drawimagechecked(storyimg(PIC_CRANELIGHT, 1), fl(sx(sc::mastlampx)), fl(sc::mastlampy));
    SetAlpha(1);
}

// Down 3 a frame from 101, a rest on the container from 248, then up with it from 300.
void crane() {
    int c = ch7crane, x = cranex();
    // The three conditions add up: +3 a frame up to 247, +3 - 3 = 0 while resting, +3 - 5 = -2 on
    // the way up. The crane is 441 down when it reaches the container.
    if (c > 100) ch7craney += 3;
    if (c > 247 && c < 300) ch7craney -= 3;
    if (c > 299) ch7craney -= 5;
    if (c > 300) ch7containery -= 2;
    if (c == 100) PlayS_story(STORYSOUND_CRANE2, x);
    if (c == 247) PlayS_story(STORYSOUND_CONTAINERHIT, x);
    if (c == 300) PlayS_story(STORYSOUND_CRANE3, x);
    drawimagechecked(storyimg(PIC_CONTAINER, 1), fl(x), fl(710 + ch7containery));
    // Steps of 2 from frame 301 meet -600 exactly, at frame 600, and pass it on the next frame, so
    // the chapter is solved once. Another step size must still land on this value.
    if (ch7containery == -600) storysolved();
    drawimagechecked(storyimg(PIC_CRANE, 1), fl(x), fl(-200 + ch7craney));
}

}  // namespace

void preparescene7() {
    ch7lamp = 1;
    ch7box = ch7key = ch7lock = ch7locktimer = ch7door = ch7crane = ch7craney = ch7containery = 0;
}

void loadscene7() {
    loadstorypictures("7", pictures);
}

void storyscene7() {
    int t = scrolltime();
    bool ready = storyframe > t;
    storyscrollstep(0, t);
    drawstorybackground(fl(storyscroll));
    clicknothingfirst(ready);
    lamp();
    key(ready);
    box(ready);
    door();
    lock(ready);
    cranelights();
    crane();
    storytitlepanel(t, centerx, screenh - 70);
    drawcaption();
    // Drawn after the scene, the title panel and the caption, so the carried key stays on top of
    // them.
    if (ch7key == 1) drawimagechecked(storyimg(PIC_KEY, 1), fl(mx + 38), fl(my + 52));
    storymaproll(5);
}

// Every global of this file back to its value at start.
void resetchapter7globals() {
    resettostart(ch7box, ch7key, ch7lock, ch7locktimer, ch7door, ch7crane, ch7craney, ch7containery);
    ch7lamp = 1;
}
