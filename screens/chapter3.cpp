// Chapter 3: the picture follows the pointer; pliers, plane, canister, saw and the tree.
#include <algorithm>

#include "screens/chapters.h"
#include "screens/scenes/chapter3.h"
#include "screens/story.h"
#include "shell/images.h"
#include "shell/interface.h"
#include "shell/sound.h"
#include "shell/startup.h"

// 0 lying, 1 carried, 2 used.
int ch3pliers = 0, ch3canister = 0, ch3saw = 0;
int ch3plane = 0;     // 0 nailed down, then a counter; gone at 40
int ch3cardoor = 0;   // 0 shut, then an opening counter up to 12
int ch3tree = 0;      // 0 standing, then the felling counter up to 240
int ch3sawtimer = 0;  // frames the running saw has been carried
// Slot 0 is unused, so that a nail's number is also its index.
Table<int, 5> ch3nail;  // 1..4: 0 in place, then frames since it popped

namespace {

float fl(int v) { return static_cast<float>(v); }

// Objects react and the title shows from this frame on.
constexpr int readyafter = 50;

// The objects of this chapter's picture slots, storyimg(object, variant).
constexpr int PIC_TREE = 1;
constexpr int PIC_PLIERS = 2;
constexpr int PIC_CANISTER = 3;
constexpr int PIC_SAW = 4;
constexpr int PIC_PLANE = 5;
constexpr int PIC_CARDOOR = 6;
constexpr int PIC_MURKLING = 7;
constexpr int PIC_CAR = 8;
constexpr int PIC_NAIL = 9;

namespace sc = scenes::chapter3;

// Each tree picture brings its own foot point, so the standing and felled ones meet at the same
// spot while they cross-fade and turn.
constexpr StoryPicture pictures[] = {
    {PIC_TREE, 1, "tree1.png", sc::standingfoot.x, sc::standingfoot.y},
    {PIC_TREE, 2, "treesh.png", sc::shadowfoot.x, sc::shadowfoot.y},
    {PIC_TREE, 4, "tree4.png", sc::felledfoot.x, sc::felledfoot.y},
    {PIC_TREE, 5, "tree1-glow.png", sc::standingfoot.x, sc::standingfoot.y},
    {PIC_PLIERS, 1, "pliers.png"}, {PIC_PLIERS, 2, "pliers-glow.png"},
    {PIC_CANISTER, 1, "canister.png"}, {PIC_CANISTER, 2, "canister-glow.png"},
    {PIC_SAW, 1, "saw1.png"}, {PIC_SAW, 2, "saw2.png"}, {PIC_SAW, 3, "saw1-glow.png"},
    {PIC_PLANE, 1, "plane.png"}, {PIC_PLANE, 2, "plane-glow.png"},
    {PIC_CARDOOR, 1, "cardoor1.png"}, {PIC_CARDOOR, 2, "cardoor2.png"}, {PIC_CARDOOR, 3, "cardoor3.png"},
    {PIC_CARDOOR, 4, "cardoor4.png"}, {PIC_CARDOOR, 5, "cardoor1-glow.png"},
    {PIC_MURKLING, 1, "murkling.png"}, {PIC_MURKLING, 2, "murkling-glow.png"}, {PIC_MURKLING, 3, "murklingsh.png"},
    {PIC_MURKLING, 4, "murklingsplash.png"},
    {PIC_CAR, 1, "car.png"},
    {PIC_NAIL, 1, "nail.png"},
};

TImage& img(int object, int variant) { return storyimg(object, variant); }

// Turns a place in the picture into a place on screen; objects pass their x through it to move
// with the panned background.
float sx(float x) { return x + storyscrollf; }

bool ready() { return storyframe > readyafter; }

bool clicked(bool over) { return over && mhit1 == 1; }

void drawalpha(const TImage& image, float x, float y, float alpha) {
    SetAlpha(alpha);
    drawimagechecked(image, x, y);
    SetAlpha(1);
}

// Stretches the shadow sideways as the tree comes down. It starts to widen after step 60, when the
// fall begins, and reaches the 0.85 limit at step 147, just before the tree lands at 150.
void treeshadow() {
    float scale = 0.6f;
    if (ch3tree > 60) scale = std::min(0.85f, 0.6f + 0.0029f * fl(ch3tree - 60));
    SetScale(scale, 1);
    drawimagechecked(img(PIC_TREE, 2), sx(2223), 496.0f);
    SetScale(1, 1);
}

void murkling() {
    float x = sx(1720);
    float a = 1.0f;
    // The squash takes five steps: at 151 the figure has alpha 0.8 and the splash 0.2, and from
    // 155 on only the splash is left. The lower limit keeps alpha from going negative while the
    // counter runs on.
    if (ch3tree > 150) a = std::max(0.0f, 1.0f - 0.2f * fl(ch3tree - 150));
    drawalpha(img(PIC_MURKLING, 3), x, 560.0f, a);
    if (ch3tree > 150) drawalpha(img(PIC_MURKLING, 4), x, 560.0f, 1.0f - a);
    drawalpha(img(PIC_MURKLING, 1), x, 480.0f, a);
    bool over = ready() && ch3tree == 0 && storybox(x, 480.0f, 158.0f, 70.0f);
    if (over) drawimagechecked(img(PIC_MURKLING, 2), x, 480.0f);
    if (!clicked(over)) return;
    showcaption(mx, my, CAPTION_CH3_SNORES, 200);
    PlayS_story(GetRandomInt(1, 2) == 1 ? STORYSOUND_INTROSTORY_GROWL1 : STORYSOUND_INTROSTORY_GROWL2, mx);
}

// The felling: sounds on the way down, the squash, and the end once it lies still.
float felltree(int x) {
    // The step is read before the counter moves, so sounds and angle belong to the frame being
    // drawn.
    int t = ch3tree;
    float angle = 0.0f;
    if (t == 1) {
        PlayS_story(STORYSOUND_CHAINSAW4, x);
        // Silences the running saw that carriedtools may have started on the story channel.
        stopstorychannel();
    }
    // The cosine makes the fall slow at first and then fast: step 61 has hardly moved, 105 is at
    // about -27 degrees, 149 at about -91, and 150 settles at -93.
    if (t > 60 && t < 150) angle = -93.0f + 93.0f * CosDeg(fl(t - 60));
    if (t == 61) PlayS_story(STORYSOUND_TREEFALL, x);
    if (t >= 150) angle = -93.0f;
    if (t == 151) playsound(SOUND_KILLEDMURKLING, centerx);
    if (ch3tree < 240) ch3tree += 1;
    // Tested at 239 because the counter passes that value once; it stays at 240, where the same
    // test would solve the chapter every frame.
    if (ch3tree == 239) {
        showcaption(centerx, centery, CAPTION_CH3_TIMBER, 200);
        storysolved();
    }
    return angle;
}

void tree() {
    float x = sx(sc::treex), y = fl(sc::treefoot);
    float angle = ch3tree > 0 ? felltree(TruncateToInt(x)) : 0.0f;
    // Read again because felltree has just advanced the counter.
    int t = ch3tree;
    // Cross-fade from the standing to the felled picture between steps 140 and 150: at 145 each
    // has alpha 0.5. Both are drawn under the same rotation.
    float b = t > 140 ? std::max(0.0f, 1.0f - 0.1f * fl(t - 140)) : 1.0f;
    SetRotation(angle);
    if (t < 151) drawalpha(img(PIC_TREE, 1), x, y, b);
    if (t > 140) drawalpha(img(PIC_TREE, 4), x, y, 1.0f - b);
    SetRotation(0);
    bool over = ready() && ch3tree == 0 && storypixel(img(PIC_TREE, 1), x, y);
    if (over) drawimagechecked(img(PIC_TREE, 5), x - 5.0f, y - 5.0f);
    if (!clicked(over)) return;
    // Needs the running saw in hand. Setting ch3saw to 2 ends the carrying, which also stops
    // carriedtools from counting towards its sound.
    if (ch3saw == 1) {
        ch3tree = 1;
        ch3saw = 2;
        storyclickdone = 1;
        return;
    }
    showcaption(mx, my, CAPTION_CH3_TOOTHICK, 200);
    playsound(SOUND_CLICK, mx);
}

void pliers() {
    if (ch3pliers != 0) return;
    float x = sx(sc::pliersx), y = fl(sc::pliersy);
    drawimagechecked(img(PIC_PLIERS, 1), x, y);
    // Hit test by picture pixels, with coll3img as the probe.
    bool over = ready() && storypixelprobe(img(PIC_PLIERS, 1), x, y, coll3img);
    if (over) drawimagechecked(img(PIC_PLIERS, 2), x, y);
    if (!clicked(over)) return;
    showcaption(mx, my, CAPTION_CH3_PLIERS, 200);
    playsound(SOUND_TURNUP, mx);
    ch3pliers = 1;
}

// Stays out of reach until the plane has gone, which is when ch3plane reaches 40.
void canister() {
    if (ch3canister != 0) return;
    float x = sx(sc::canisterx), y = fl(sc::canistery);
    drawimagechecked(img(PIC_CANISTER, 1), x, y);
    bool over = ready() && ch3plane > 39 && storypixel(img(PIC_CANISTER, 1), x, y);
    if (over) drawimagechecked(img(PIC_CANISTER, 2), x, y);
    if (!clicked(over)) return;
    showcaption(mx, my, CAPTION_CH3_FUEL, 200);
    PlayS_story(STORYSOUND_BOXOPEN, mx);
    ch3canister = 1;
}

void saw() {
    if (ch3saw != 0) return;
    float x = sx(sc::sawx), y = fl(sc::sawy);
    drawimagechecked(img(PIC_SAW, 1), x, y);
    // The car door's counter ends at 12, so the saw can be taken only once the door stands fully
    // open.
    bool over = ready() && ch3cardoor > 11 && storypixel(img(PIC_SAW, 1), x, y);
    if (over) drawimagechecked(img(PIC_SAW, 3), x, y);
    if (!clicked(over)) return;
    // Without the canister the saw is left lying and can be tried again. With it the fuel is used
    // up, and the canister leaves the pointer in the same frame the saw joins it.
    if (ch3canister != 1) {
        showcaption(mx, my, CAPTION_CH3_NEEDSFUEL, 200);
        PlayS_story(STORYSOUND_CHAINSAW1, mx);
        return;
    }
    showcaption(mx, my, CAPTION_CH3_SAWROARS, 200);
    PlayS_story(STORYSOUND_CHAINSAW2, mx);
    ch3saw = 1;
    ch3sawtimer = 1;
    ch3canister = 2;
}

void plane() {
    if (ch3plane >= 40) return;
    float x = sx(sc::planex), y = fl(sc::planey);
    // Stepping comes before the nail test, so each popping value is met in a single frame. The
    // click leaves 1, the next frame makes it 2 and pops the first nail.
    if (ch3plane > 0) ch3plane += 1;
    // Entry 0 only fills the slot, so that nail k pops at popat[k].
    constexpr int popat[5] = {0, 2, 10, 15, 20};
    for (int k = 1; k <= 4; ++k)
        if (ch3plane == popat[k]) ch3nail[k] = 1;
    // The fade waits for the last nail at 20, then takes 20 steps: 30 gives alpha 0.5, and 40
    // gives 0, after which the plane is skipped.
    drawalpha(img(PIC_PLANE, 1), x, y, ch3plane > 20 ? 1.0f - 0.05f * fl(ch3plane - 20) : 1.0f);
    bool over = ready() && ch3plane == 0 && storypixel(img(PIC_PLANE, 1), x, y);
    if (over) drawimagechecked(img(PIC_PLANE, 2), x, y);
    if (!clicked(over)) return;
    if (ch3pliers != 1) {
        showcaption(mx, my, CAPTION_CH3_NAILEDDOWN, 200);
        playsound(SOUND_CLICK, mx);
        return;
    }
    // Pulling the nails says nothing, so whatever was said goes.
    captiontimer = 0;
    captionnum = 0;
    storyclickdone = 1;
    PlayS_story(STORYSOUND_PLANEUP, mx);
    ch3pliers = 2;
    ch3plane = 1;
}

// Runs after plane() so that a nail set to 1 there plays its sound in the same frame. The step to
// 2 that follows keeps the sound from repeating.
void nails() {
    for (int k = 1; k <= 4; ++k) {
        int& n = ch3nail[k];
        if (n == 1) PlayS_story(STORYSOUND_NAIL, sc::planex);
        if (n > 0) n += 1;
        float alpha = 1.0f;
        // Later nails stay visible longer. Nail 1 begins to fade at count 14 and is gone at 23;
        // nail 4 begins at 23 and is gone at 32.
        if (n > 3 * k + 10) alpha = std::max(0.0f, 1.0f - 0.1f * fl(n - 3 * k - 10));
        if (alpha <= 0.0f) continue;
        // Each nail sits at its eyelet and pops one after another.
        float x = sx(fl(sc::planex - sc::planew / 2 + sc::nails[k - 1].x));
        // Eyelets are measured from the plane's top left corner, hence the half sizes taken off
        // its centre. A popped nail flies up 5 pixels a step.
        int y = sc::planey - sc::planeh / 2 + sc::nails[k - 1].y - 5 * n;
        drawalpha(img(PIC_NAIL, 1), x, fl(y), alpha);
    }
}

void cardoor() {
    float x = sx(sc::cardoorx), y = fl(sc::cardoory);
    if (ch3cardoor > 0 && ch3cardoor < 12) ch3cardoor += 1;
    // Four pictures over twelve steps: 0 to 3 shows the first, 12 the fourth. The glow is variant
    // 5, out of the counter's reach.
    drawimagechecked(img(PIC_CARDOOR, ch3cardoor / 4 + 1), x, y);
    bool over = ready() && ch3cardoor == 0 && storypixel(img(PIC_CARDOOR, 1), x, y);
    if (over) drawimagechecked(img(PIC_CARDOOR, 5), x, y + 2.0f);
    if (!clicked(over)) return;
    storyclickdone = 1;
    PlayS_story(STORYSOUND_TRUNK, mx);
    ch3cardoor = 1;
}

void carriedtools() {
    if (ch3pliers == 1) drawimagechecked(img(PIC_PLIERS, 1), fl(mx + 60), fl(my + 70));
    if (ch3canister == 1) drawimagechecked(img(PIC_CANISTER, 1), fl(mx + 80), fl(my + 90));
    if (ch3saw != 1) return;
    // Swapping between two pictures every two frames makes the saw shake.
    drawimagechecked(img(PIC_SAW, (framecount / 2) % 2 == 0 ? 2 : 1), fl(mx + 50), fl(my + 70));
    ch3sawtimer += 1;
    // The count starts at 1 when the saw is taken, so the longer sound starts on the story channel
    // after about 100 frames of carrying. Felling the tree earlier means it is not started.
    if (ch3sawtimer == 100) PlayS_storychannel(STORYSOUND_CHAINSAW32, mx);
}

}  // namespace

void preparescene3() {
    ch3pliers = ch3canister = ch3saw = ch3plane = ch3cardoor = ch3tree = ch3sawtimer = 0;
    ch3nail.clear();
}

void loadscene3() {
    loadstorypictures("3", pictures);
}

// Pans first, since every position below depends on storyscrollf. tree() comes before saw(), so
// the click that picks up the saw cannot also fell the tree.
void storyscene3() {
    storypan();
    drawstorybackground(storyscrollf);
    storyclickdone = 0;
    treeshadow();
    drawimagechecked(img(PIC_CAR, 1), sx(sc::carx), fl(sc::cary));
    murkling();
    tree();
    pliers();
    canister();
    saw();
    plane();
    nails();
    cardoor();
    storytitlepanel(readyafter, centerx, 70);
    carriedtools();
    // Read after the objects have handled the click, so a tool taken in this frame already counts.
    bool toolseen = ch3pliers != 0 || ch3canister != 0 || ch3saw != 0;
    storyclicknothing(readyafter, toolseen ? CAPTION_CH3_NOTHINGUSEFUL : CAPTION_CH3_LOOKAROUND);
    drawcaption();
    storymaproll(40);
}

// Every global of this file back to its value at start.
void resetchapter3globals() {
    resettostart(ch3pliers, ch3canister, ch3saw, ch3plane, ch3cardoor, ch3tree, ch3sawtimer, ch3nail);
}
