// Chapter 2: clear the two planks off the iron and throw it at the crow on the standing plank.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "screens/chapters.h"
#include "screens/scenes/chapter2.h"
#include "screens/story.h"
#include "shell/effects.h"
#include "shell/images.h"
#include "shell/sound.h"
#include "shell/startup.h"

// Runs the chapter once a frame through storyscene2, which calls one function per object; these
// share the counters declared here, where 0 means idle or not started. The second plank's counter
// frees the first, both together free the iron, and a click on the standing plank with the iron in
// hand starts the fall that ends the chapter. The mower is optional and changes where the plank
// comes to rest. preparescene2 has to zero the counters before a run, and loadscene2 has to fill
// the picture slots before anything is drawn.
int ch2plank2 = 0, ch2plank1 = 0, ch2iron = 0, ch2mower = 0, ch2fall = 0, ch2crowgone = 0, ch2door = 0,
    ch2wobble = 0, ch2bob = 0, ch2crowflap = 0, ch2rise = 0;

namespace {

namespace sc = scenes::chapter2;

// ch2iron: 0 lying under the planks, 1 carried, 2 thrown (gone for good).
constexpr int IRON_LYING = 0, IRON_CARRIED = 1, IRON_THROWN = 2;

// The objects of this chapter's picture slots, storyimg(object, variant); loadscene2 fills them.
constexpr int PIC_IRON = 1;
constexpr int PIC_PLANK1 = 2;
constexpr int PIC_PLANK2 = 3;
constexpr int PIC_MOWER = 4;
constexpr int PIC_DOOR = 5;
constexpr int PIC_PLANK = 6;
// Crow and door use variants 1 to 3 as animation frames, so their glow is variant 4 instead of 2.
constexpr int PIC_CROW = 7;
constexpr int PIC_MURKLING2 = 8;
constexpr int PIC_MURKLING1 = 9;

float fl(int v) { return static_cast<float>(v); }

int scrolltime() { return storyscrolltime(280, 300, 350); }

// Objects react only once the picture has slid into place.
bool reacting() { return storyframe > scrolltime(); }

bool clicked() { return mhit1 == 1; }

// Alpha is drawing state shared by all later pictures, so it goes back to 1 before returning.
void drawglow(int object, int variant, float x, float y, float alpha) {
    SetAlpha(alpha);
    drawimagechecked(storyimg(object, variant), x, y);
    SetAlpha(1);
}

void iron() {
    if (ch2iron != IRON_LYING) return;
    float x = fl(sc::pilex) + fl(storyscroll), y = fl(sc::piley);
    drawimagechecked(storyimg(PIC_IRON, 1), x, y);
    // The plank counters stop at 20, so above 19 means both planks have faded out completely and
    // nothing covers the iron.
    if (!reacting() || ch2plank1 <= 19 || ch2plank2 <= 19 || !storybox(x, y, fl(sc::ironhw), fl(sc::ironhh))) return;
    drawimagechecked(storyimg(PIC_IRON, 2), x, y);
    if (!clicked()) return;
    showcaption(mx, my, CAPTION_CH2_IRON, 200);
    PlayS_story(STORYSOUND_IRON, mx);
    ch2iron = IRON_CARRIED;
}

// What differs between the two lying planks. The counter points at the plank's global, so plank()
// can advance it and the other checks see the change.
struct Plank {
    int* counter;
    int object;
    float hw, hh;
    int sound;
};

// Fades one plank out after its click. The click sets the counter to 1, the next frame steps it to
// 2 and draws at alpha 0.9, and at 20 the alpha is 0 and the counter rests. A plank that is not
// ready neither glows nor takes a click.
void plank(const Plank& k, bool ready) {
    int& c = *k.counter;
    if (c > 0 && c < 20) c += 1;
    float x = fl(sc::pilex) + fl(storyscroll), y = fl(sc::piley), alpha = 1.0f - 0.05f * fl(c);
    drawglow(k.object, 1, x, y, alpha);
    if (!reacting() || !ready || c != 0 || !storybox(x, y, k.hw, k.hh)) return;
    drawimagechecked(storyimg(k.object, 2), x, y);
    if (!clicked()) return;
    PlayS_story(k.sound, mx);
    c = 1;
    // Marks the click as answered, because this branch shows no caption of its own.
    storyclickdone = 1;
}

// Eases from 0 to 1 over 200 steps along a quarter sine: 100 gives the sine of 45 degrees, about
// 0.71, and 200 gives 1.
float mowerswing(int m) { return SinDeg(fl(m) * 0.005f * 90.0f); }

void mower() {
    float v = mowerswing(ch2mower);
    float x = fl(TruncateToInt(1450.0f + fl(storyscroll) + 200.0f * v));
    float y = fl(TruncateToInt(410.0f + 200.0f * v));
    // Holding the counter at 200 keeps the mower at the peak of the sine, 200 pixels right and
    // down and at full scale; counting on would roll it back.
    if (ch2mower > 0 && ch2mower < 200) ch2mower += 1;
    float scale = 0.7f + 0.3f * mowerswing(ch2mower);
    SetScale(scale, scale);
    drawimagechecked(storyimg(PIC_MOWER, 1), x, y);
    // Once the plank is falling the mower can no longer be started, though one already rolling
    // goes on.
    if (reacting() && ch2mower == 0 && ch2fall == 0 && storybox(x, y, 70.0f, 85.0f)) {
        drawimagechecked(storyimg(PIC_MOWER, 2), x, y);
        if (clicked()) {
            ch2mower = 1;
            showcaption(mx, my, CAPTION_CH2_MOWER, 200);
            PlayS_story(STORYSOUND_MOWER2, mx);
        }
    }
    SetScale(1, 1);
}

// Advances both the idle sway and the fall, so it must be called once a frame. During the fall the
// sway is left out of the result.
float plankangle() {
    if (framecount % 300 == 0) ch2wobble = 100;
    if (ch2wobble > 0) ch2wobble -= 1;
    // One swing that dies away as the counter runs down: at 75 the angle is 0.75 degrees, at 25 it
    // is -0.25, at 0 it is still.
    float angle = fl(ch2wobble) * 0.01f * SinDeg(3.6f * fl(100 - ch2wobble));
    if (ch2fall <= 0) return angle;
    if (ch2fall < 200) ch2fall += 1;
    // Jumping on to 201 leaves the value this test looks for, so the chapter is reported solved a
    // single time.
    if (ch2fall == 200) {
        ch2fall = 201;
        storysolved();
    }
    // It comes to rest on the mower once that has rolled far enough.
    int stop = ch2mower > 100 ? 40 : 45;
    // The clang comes four steps before the plank reaches its stop at 80 degrees; without the
    // mower it goes down to 90 degrees in silence.
    if (ch2fall == stop - 4 && ch2mower > 100) PlayS_story(STORYSOUND_METALLHIT, sc::plankx + storyscroll);
    return -2.0f * fl(std::min(ch2fall, stop));
}

// Spends the iron and starts everything that follows from the hit. Setting ch2fall also ends the
// plank's own clicks, so it cannot run twice.
void throwiron(float crowx, float y) {
    ch2fall = 1;
    PlayS_story(STORYSOUND_PLANK, mx);
    showcaption(mx, my, CAPTION_CH2_BONK, 200);
    ch2iron = IRON_THROWN;
    for (int i = 0; i < 20; ++i) {
        float vy = fl(GetRandomInt(-50, 50)) * 0.3f;
        float vx = fl(GetRandomInt(-50, 50)) * 0.3f;
        addeffect(crowx, y - 405.0f, 830, vx, vy);
    }
    ch2crowgone = 1;
    PlayS_story(STORYSOUND_CROW2, mx);
}

// The standing plank; gives the crow's x on its top.
float standingplank() {
    float x = fl(sc::plankx) + fl(storyscroll), y = fl(sc::planky);
    float angle = plankangle();
    // The crow rides the swaying top at 6 pixels per degree, so a sway of 0.75 degrees moves it
    // 4.5 pixels.
    float crowx = x - 15.0f + 6.0f * angle;
    SetRotation(angle);
    drawimagechecked(storyimg(PIC_PLANK, 1), x, y);
    // The hit area is an upright box measured from the foot, 390 pixels up and 10 down; the small
    // sway is ignored.
    bool over = fl(mx) > x - 47.0f && fl(mx) < x + 47.0f && fl(my) > y - 390.0f && fl(my) < y + 10.0f;
    if (reacting() && ch2fall == 0 && over) {
        drawimagechecked(storyimg(PIC_PLANK, 2), x - 5.0f, y - 5.0f);
        if (clicked() && ch2iron == IRON_CARRIED) {
            throwiron(crowx, y);
        } else if (clicked()) {
            showcaption(mx, my, CAPTION_CH2_WONTBUDGE, 200);
            playsound(SOUND_CLICK, mx);
        }
    }
    SetRotation(0);
    return crowx;
}

// Runs after standingplank, so a throw in this frame has already set ch2crowgone and the crow does
// not answer the same click. A flap counts up to 8 and drops to 0; dividing by 4 picks picture 1
// for 0 to 3, 2 for 4 to 7 and 3 for 8.
void crow(float crowx) {
    if (ch2crowgone != 0) return;
    if (GetRandomInt(0, 100) == 1 && ch2crowflap == 0) ch2crowflap = 1;
    if (ch2crowflap > 0) ch2crowflap += 1;
    if (ch2crowflap > 8) ch2crowflap = 0;
    float y = fl(sc::crowy);
    SetScale(0.8f, 0.8f);
    drawimagechecked(storyimg(PIC_CROW, ch2crowflap / 4 + 1), crowx, y);
    int cx = TruncateToInt(crowx);
    if (reacting() && std::abs(mx - cx) < 50 && my > 245 && my < 325) {
        drawimagechecked(storyimg(PIC_CROW, 4), crowx, y);
        if (clicked()) {
            showcaption(mx, my, CAPTION_CH2_CROWHIGH, 200);
            PlayS_story(STORYSOUND_CROW, mx);
        }
    }
    SetScale(1, 1);
}

// Bobs by at most a few pixels every 200 frames, on the same dying swing as the plank. The hit box
// stays at the resting height, and it reacts only after the door's counter has passed 10.
void murkling2() {
    float x = fl(sc::eyesx) + fl(storyscroll), y = fl(sc::eyesy);
    if (framecount % 200 == 0) ch2bob = 100;
    if (ch2bob > 0) ch2bob -= 1;
    float b = fl(ch2bob) * 0.03f * SinDeg(3.6f * fl(100 - ch2bob));
    drawimagechecked(storyimg(PIC_MURKLING2, 1), x, y + b);
    if (!reacting() || ch2door <= 10 || !storybox(x, y, fl(sc::eyeshw), fl(sc::eyeshh))) return;
    drawimagechecked(storyimg(PIC_MURKLING2, 2), x, y + b);
    if (!clicked()) return;
    showcaption(mx, my, CAPTION_CH2_MURKLING, 150);
    PlayS_story(STORYSOUND_INTROSTORY_GROWL1, mx);
}

// Rises from below the screen edge at 3 pixels a step until ch2rise holds at 50, which leaves it
// at screenh - 70.
void murkling1() {
    if (storyat(100)) ch2rise = 1;
    if (ch2rise <= 0) return;
    if (ch2rise < 50) {
        ch2rise += 1;
        if (ch2rise == 30) PlayS_story(STORYSOUND_INTROSTORY_GROWL2, 900 + storyscroll);
    }
    drawimagechecked(storyimg(PIC_MURKLING1, 1), 900.0f + fl(storyscroll), fl(screenh + 80 - 3 * ch2rise));
}

// The opening counter stops at 11, which still maps to picture 3; one more would select 4, the
// glow.
void door() {
    float x = fl(sc::doorx) + fl(storyscroll), y = fl(sc::doory);
    if (ch2door > 0 && ch2door < 11) ch2door += 1;
    drawimagechecked(storyimg(PIC_DOOR, ch2door / 4 + 1), x, y);
    // The door's position is its top left corner, unlike the centred objects, so the box runs from
    // x to x plus the width.
    bool over = fl(mx) > x && fl(mx) < x + fl(sc::doorw) && fl(my) > y && fl(my) < y + fl(sc::doorh);
    if (!reacting() || ch2door != 0 || !over) return;
    drawimagechecked(storyimg(PIC_DOOR, 4), x - 5.0f, y - 5.0f);
    if (!clicked()) return;
    ch2door = 1;
    PlayS_story(STORYSOUND_CARPET, centerx);
    storyclickdone = 1;
}

}  // namespace

void preparescene2() {
    for (int* v : {&ch2plank2, &ch2plank1, &ch2iron, &ch2mower, &ch2fall, &ch2crowgone, &ch2door, &ch2wobble, &ch2bob,
                   &ch2crowflap, &ch2rise})
        *v = 0;
}

void loadscene2() {
    // The standing plank turns about its foot.
    const StoryPicture pictures[] = {
        {PIC_IRON, 1, "iron.png"}, {PIC_IRON, 2, "iron-glow.png"},
        {PIC_PLANK1, 1, "plank1.png"}, {PIC_PLANK1, 2, "plank1-glow.png"},
        {PIC_PLANK2, 1, "plank2.png"}, {PIC_PLANK2, 2, "plank2-glow.png"},
        {PIC_MOWER, 1, "mower.png"}, {PIC_MOWER, 2, "mower-glow.png"},
        {PIC_PLANK, 1, "plank.png", sc::plankfootx, sc::plankfooty},
        {PIC_PLANK, 2, "plank-glow.png", sc::plankfootx, sc::plankfooty},
        {PIC_CROW, 1, "crow1.png"}, {PIC_CROW, 2, "crow2.png"}, {PIC_CROW, 3, "crow3.png"},
        {PIC_CROW, 4, "crow1-glow.png"},
        {PIC_MURKLING2, 1, "murkling2.png"}, {PIC_MURKLING2, 2, "murkling2-glow.png"},
        {PIC_MURKLING1, 1, "murkling1.png"},
    };
    const StoryPicture doors[] = {
        {PIC_DOOR, 1, "door1.png"}, {PIC_DOOR, 2, "door2.png"}, {PIC_DOOR, 3, "door3.png"},
        {PIC_DOOR, 4, "door1-glow.png"},
    };
    // The switch applies to pictures as they load: centred for the first table, top left for the
    // doors that door() measures from the corner. It is left on at the end.
    SetAutoCenterHandle(1);
    loadstorypictures("2", pictures);
    SetAutoCenterHandle(0);
    loadstorypictures("2", doors);
    SetAutoCenterHandle(1);
}

void storyscene2() {
    int t = scrolltime();
    storyscrollstep(40, t);
    drawstorybackground(fl(storyscroll));
    storytitlepanel(t, centerx, 70);
    storyclickdone = 0;
    iron();
    // Plank 1 is drawn and tested before plank 2, which lies over it, and waits until that one has
    // faded.
    plank({&ch2plank1, PIC_PLANK1, fl(sc::plank1hw), fl(sc::plank1hh), STORYSOUND_RUMBLE5}, ch2plank2 > 19);
    plank({&ch2plank2, PIC_PLANK2, fl(sc::plank2hw), fl(sc::plank2hh), STORYSOUND_RUMBLE6}, true);
    mower();
    float crowx = standingplank();
    crow(crowx);
    murkling2();
    murkling1();
    door();
    // Drawn after the scene objects so the carried iron stays on top of them.
    if (ch2iron == IRON_CARRIED) drawimagechecked(storyimg(PIC_IRON, 1), fl(mx + 40), fl(my + 50));
    storyclicknothing(t, CAPTION_CH2_MUD);
    drawcaption();
    storymaproll(40);
}

// Every global of this file back to its value at start.
void resetchapter2globals() {
    resettostart(ch2plank2, ch2plank1, ch2iron, ch2mower, ch2fall, ch2crowgone, ch2door, ch2wobble, ch2bob, ch2crowflap,
                 ch2rise);
}
