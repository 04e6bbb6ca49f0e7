// Chapter 5: the skeleton that loses its head, and two boxes pushed in the right order.
#include <algorithm>

#include "screens/chapters.h"
#include "screens/scenes/chapter5.h"
#include "screens/story.h"
#include "shell/images.h"
#include "shell/sound.h"
#include "shell/startup.h"

// Runs two separate things in the same frame loop: a skeleton whose skull drops when clicked, and
// two boxes that must be pushed in order, which is what solves the chapter. Each click function
// only starts a move counter, and the function called right after it in storyscene5 carries the
// motion on from frame to frame. A box ignores clicks while its counter runs. box1 stays locked
// until box2 has had four pushes, and its own second push ends the chapter.
int ch5skull = 0;  // 0, then frames since the skeleton was clicked
float ch5skullx = 0.0f, ch5skully = 0.0f, ch5skullvy = 0.0f;
int ch5box2move = 0, ch5box2pushes = 0, ch5box2x = 0;  // a push slides box2 for 65 frames
int ch5box1move = 0, ch5box1pushes = 0;                // a push slides box1 for 40 frames
float ch5box1x = 0.0f;

namespace {

float fl(int v) { return static_cast<float>(v); }

// The objects of this chapter's picture slots, storyimg(object, variant).
constexpr int PIC_SKELETON = 1;
constexpr int PIC_BOX2 = 2;
constexpr int PIC_BOX1 = 3;

// Skeleton variants 1 and 2 are the body with its glow, 3 and 4 the skull with its glow.
constexpr StoryPicture pictures[] = {
    {PIC_SKELETON, 1, "skel2.png"}, {PIC_SKELETON, 2, "skel2-glow.png"}, {PIC_SKELETON, 3, "skel1.png"},
    {PIC_SKELETON, 4, "skel1-glow.png"},
    {PIC_BOX2, 1, "box2.png"}, {PIC_BOX2, 2, "box2-glow.png"}, {PIC_BOX2, 3, "box2-shadow.png"},
    {PIC_BOX1, 1, "box1.png"}, {PIC_BOX1, 2, "box1-glow.png"},
};

namespace sc = scenes::chapter5;

constexpr float bodyx = sc::bodyx, bodyy = sc::bodyy;

int scrolltime() { return storyscrolltime(380, 400, 450); }

bool clicked(bool over) { return over && mhit1 == 1; }

// True while the pointer is on the body; the skull glows with it.
bool skeleton(bool ready) {
    float x = bodyx + fl(storyscroll);
    drawimagechecked(storyimg(PIC_SKELETON, 1), x, bodyy);
    // The body stops reacting once ch5skull has left 0, so the head comes off once per run.
    bool over = ready && ch5skull == 0 && fl(mx) > x - 150.0f && fl(mx) < x + 150.0f && fl(my) > bodyy - 125.0f &&
                fl(my) < bodyy + 95.0f;
    if (over) drawimagechecked(storyimg(PIC_SKELETON, 2), x, bodyy);
    if (clicked(over)) {
        showcaption(mx, my - 50, CAPTION_CH5_OOPS, 150);
        playsound(SOUND_TURNUP, mx);
        ch5skull = 1;
    }
    return over;
}

// The skull eases 120 pixels left while it falls and bounces on the floor.
void skullmotion() {
    if (ch5skull <= 0) return;
    if (ch5skull == 1) ch5skullvy = 0.0f;
    ch5skull += 1;
    // The motion ends here while the counter keeps running, and the skull stays where it was last
    // put.
    if (ch5skull >= 96) return;
    // Covers 5 percent of the remaining way each frame: 0, -6, -11.7 and so on, slowing down
    // towards -120.
    ch5skullx -= (ch5skullx + 120.0f) * 0.05f;
    if (ch5skully < 122.0f) {
        ch5skullvy += 0.5f;
    } else {
        // Turns the speed round and keeps 85 percent of it. The first fall reaches 126.5 at speed
        // 11, so the skull goes back up at 9.35 and each bounce is lower.
        ch5skullvy = -ch5skullvy * 0.85f;
        PlayS_story(STORYSOUND_SKULL, TruncateToInt(bodyx + fl(storyscroll) + 90.0f));
    }
    ch5skully += ch5skullvy;
}

void skull(bool bodyover) {
    float x = bodyx + fl(storyscroll) + 90.0f, y = bodyy - 118.0f;
    // The roll follows the sideways offset instead of a counter: at -90 the skull has made one
    // full turn, and near -120 it has rolled back a little.
    SetRotation(360.0f * SinDeg(ch5skullx));
    drawimagechecked(storyimg(PIC_SKELETON, 3), x + ch5skullx, y + ch5skully);
    // The glow belongs to the resting place, as bodyover needs a skull that had not yet been
    // knocked off.
    if (bodyover) drawimagechecked(storyimg(PIC_SKELETON, 4), x, y);
    SetRotation(0);
}

// Takes up to four pushes. The count goes up at the click, not at the end of the slide, and box1
// looks at that count.
void box2(bool ready) {
    float x = fl(sc::box2x + ch5box2x + storyscroll), y = fl(sc::box2y);
    drawimagechecked(storyimg(PIC_BOX2, 3), x + 131.0f, y + 53.0f);
    drawimagechecked(storyimg(PIC_BOX2, 1), x, y);
    bool over = ready && ch5box2move == 0 && storypixel(storyimg(PIC_BOX2, 1), x, y);
    if (over) drawimagechecked(storyimg(PIC_BOX2, 2), x, y);
    if (!clicked(over)) return;
    if (ch5box2pushes >= 4) {
        showcaption(mx, my - 20, CAPTION_CH5_STUCK, 200);
        playsound(SOUND_CLICK, mx);
        return;
    }
    showcaption(mx, my - 20, ch5box2pushes == 0 ? CAPTION_CH5_ITMOVES : CAPTION_CH5_HNNNG, 150);
    PlayS_story(STORYSOUND_BOXSLIDE, mx);
    ch5box2move = 1;
    ch5box2pushes += 1;
}

void box2slide() {
    if (ch5box2move <= 0) return;
    ch5box2move += 1;
    ch5box2x += 2;
    // The click leaves the counter at 1, so 66 comes after 65 steps of 2 pixels: 130 pixels a push
    // and 520 for all four.
    if (ch5box2move == 66) ch5box2move = 0;
}

void box1(bool ready) {
    // The height follows the sideways offset by the ledge's slope, so the box stays on the ledge
    // as it slides.
    float x = fl(sc::box1x) + ch5box1x + fl(storyscroll), y = fl(sc::box1y) + sc::ledgeslope * ch5box1x;
    drawimagechecked(storyimg(PIC_BOX1, 1), x, y);
    bool over = ready && ch5box1move == 0 && storypixel(storyimg(PIC_BOX1, 1), x, y);
    if (over) drawimagechecked(storyimg(PIC_BOX1, 2), x, y);
    if (!clicked(over)) return;
    // One refusal for two cases: box2 is not yet in place, or box1 has had both its pushes. The
    // caption tells them apart.
    if (ch5box2pushes < 4 || ch5box1pushes >= 2) {
        showcaption(mx, my - 20, ch5box2pushes < 4 ? CAPTION_CH5_TOOHIGH : CAPTION_CH5_NOFURTHER, 150);
        playsound(SOUND_CLICK, mx);
        return;
    }
    showcaption(mx, my - 20, CAPTION_CH5_HNNNG, 150);
    PlayS_story(STORYSOUND_BOXSLIDE2, mx);
    ch5box1move = 1;
    ch5box1pushes += 1;
}

// Solved when the second slide of box1 comes to rest, not at its click.
void box1slide() {
    if (ch5box1move <= 0) return;
    ch5box1move += 2;
    ch5box1x += 2.0f;
    // Counting 1, 3, 5 and up, the counter skips 80 and stops at 81, after 40 steps and 80 pixels.
    // Clearing it lets the next push in and keeps the solved call from repeating.
    if (ch5box1move <= 80) return;
    ch5box1move = 0;
    if (ch5box1pushes == 2) storysolved();
}

}  // namespace

void preparescene5() {
    ch5skull = ch5box2move = ch5box2pushes = ch5box2x = ch5box1move = ch5box1pushes = 0;
    ch5skullx = ch5skully = ch5skullvy = ch5box1x = 0.0f;
}

void loadscene5() {
    loadstorypictures("5", pictures);
}

void storyscene5() {
    int t = scrolltime();
    bool ready = storyframe > t;
    storyscrollstep(40, t);
    drawstorybackground(fl(storyscroll));
    storytitlepanel(t, centerx, 70);
    storyclickdone = 0;
    // The result is kept for skull(), which is drawn later and has no hit test of its own.
    bool bodyover = skeleton(ready);
    skullmotion();
    skull(bodyover);
    box2(ready);
    box2slide();
    box1(ready);
    box1slide();
    storyclicknothing(t, CAPTION_CH5_COBWEBS);
    drawcaption();
    storymaproll(40);
}

// Every global of this file back to its value at start.
void resetchapter5globals() {
    resettostart(ch5skull, ch5skullx, ch5skully, ch5skullvy, ch5box2move, ch5box2pushes, ch5box2x, ch5box1move,
                 ch5box1pushes, ch5box1x);
}
