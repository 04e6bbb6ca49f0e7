// Chapter 8: the picture follows the pointer; the lid, the cable, the socket, the generator
// and the seven lights that chase the murklings off.
#include "screens/chapters.h"
#include "screens/scenes/chapter8.h"
#include "screens/story.h"
#include "shell/images.h"
#include "shell/interface.h"
#include "shell/sound.h"
#include "shell/startup.h"

// Two separate jobs meet in lights(): the cable is taken from the opened box and plugged in, and
// the generator is started. When the cable is in and the generator has run past frame 40, seven
// lights fade in, and the chapter is solved at light frame 200. The generator may be started
// before or after the cable work, but not while the cable is in hand. Positions use the fractional
// storyscrollf that storypan runs ahead of.
int ch8lid = 0;     // 0 shut, then an opening counter up to 31
int ch8cable = 0;   // 0 in the box, 1 carried, 2 plugged in
int ch8gen = 0;     // 0 off, then frames since it started
int ch8lights = 0;  // 0, then frames since the lights started

namespace {

float fl(int v) { return static_cast<float>(v); }

constexpr int readyafter = 50;

// The objects of this chapter's picture slots, storyimg(object, variant).
constexpr int PIC_BOX = 1;
constexpr int PIC_CABLE = 2;
constexpr int PIC_GENERATOR = 3;
constexpr int PIC_LIGHTS = 4;
constexpr int PIC_LIGHT = 5;

constexpr StoryPicture pictures[] = {
    {PIC_BOX, 1, "box.png"}, {PIC_BOX, 2, "b1.png"}, {PIC_BOX, 3, "b2.png"}, {PIC_BOX, 4, "b3.png"},
    {PIC_BOX, 5, "b4.png"}, {PIC_BOX, 6, "b1-glow.png"},
    {PIC_CABLE, 1, "cable.png"}, {PIC_CABLE, 2, "cable-glow.png"}, {PIC_CABLE, 3, "cablepart.png"},
    {PIC_GENERATOR, 1, "gen-glow.png"},
    {PIC_LIGHTS, 1, "l1.png"}, {PIC_LIGHTS, 2, "l2.png"}, {PIC_LIGHTS, 3, "l3.png"}, {PIC_LIGHTS, 4, "l4.png"},
    {PIC_LIGHTS, 5, "l5.png"}, {PIC_LIGHTS, 6, "l6.png"}, {PIC_LIGHTS, 7, "l7.png"},
    {PIC_LIGHT, 1, "light.png"},
};

namespace sc = scenes::chapter8;

constexpr int genx = sc::genx, geny = sc::geny;

float sx(int x) { return fl(x) + storyscrollf; }

bool ready() { return storyframe > readyafter; }

bool clicked(bool over) { return over && mhit1 == 1; }

void cable() {
    if (ch8cable != 0) return;
    float x = sx(sc::cablex), y = fl(sc::cabley);
    drawimagechecked(storyimg(PIC_CABLE, 1), x, y);
    bool over = ready() && ch8lid > 30 && storybox(x, y, 20.0f, 20.0f);
    if (over) drawimagechecked(storyimg(PIC_CABLE, 2), x, y);
    if (!clicked(over)) return;
    showcaption(mx, my - 50, CAPTION_CH8_LONGCABLE, 200);
    playsound(SOUND_TURNUP, mx);
    ch8cable = 1;
}

void lid() {
    float x = sx(sc::trunkx), y = fl(sc::lidy);
    drawimagechecked(storyimg(PIC_BOX, ch8lid / 8 + 2), x, y);
    bool over = ready() && ch8lid == 0 && storypixel(storyimg(PIC_BOX, 2), x, y);
    if (over) drawimagechecked(storyimg(PIC_BOX, 6), x, y);
    if (!clicked(over)) return;
    showcaption(mx, my - 50, CAPTION_CH8_LIDOPEN, 200);
    PlayS_story(STORYSOUND_TRUNK, mx);
    ch8lid = 1;
}

// The socket has no picture: anywhere near it takes the carried cable.
void socket() {
    bool near = storybox(sx(sc::socketx), fl(sc::plugy), 300.0f, 100.0f);
    if (ch8cable == 1 && near && mhit1 == 1) {
        showcaption(mx, my - 50, CAPTION_CH8_PLUGGEDIN, 200);
        playsound(SOUND_CLICK, mx);
        PlayS_story(STORYSOUND_ELECTRIC, mx);
        PlayS_story(STORYSOUND_PLUGIN, mx);
        ch8cable = 2;
    }
    if (ch8cable == 2) drawimagechecked(storyimg(PIC_CABLE, 3), sx(sc::socketx), fl(sc::plugy));
}

void generator() {
    float x = sx(genx), y = fl(geny);
    if (ch8gen > 0) ch8gen += 1;
    bool over = ready() && ch8gen == 0 && ch8cable != 1 && storypixelprobe(storyimg(PIC_GENERATOR, 1), x, y, coll3img);
    if (over) drawimagechecked(storyimg(PIC_GENERATOR, 1), x, y);
    if (clicked(over)) {
        ch8gen = 1;
        PlayS_story(STORYSOUND_GEN1, TruncateToInt(x));
        showcaption(mx, my - 150, CAPTION_CH8_ITRUNS, 200);
    }
    if (ch8gen == 10) PlayS_storychannel(STORYSOUND_GEN2, TruncateToInt(x));
    for (int k = 1; k <= 7; ++k) {
        SetAlpha(0.1f * fl(ch8gen - 10 - 10 * k));
        int dx = sc::genlampdx + sc::genlampstepx * (k - 1), dy = sc::genlampdy + sc::genlampstepy * (k - 1);
        drawimagechecked(storyimg(PIC_LIGHT, 1), x + fl(dx), y + fl(dy));
    }
    SetAlpha(1);
}

// Power and cable both: the lights come on one by one, and the dark is over.
void lights() {
    if (ch8gen > 40 && ch8cable == 2 && ch8lights == 0) ch8lights = 1;
    if (ch8lights > 0) ch8lights += 1;
    if (ch8lights == 10) PlayS_story(STORYSOUND_BEEP, centerx);
    if (ch8lights == 20) PlayS_story(STORYSOUND_CRANE3, centerx);
    for (int k = 1; k <= 7; ++k) {
        SetAlpha(0.1f * fl(ch8lights - 10 - 10 * k));
        drawimagechecked(storyimg(PIC_LIGHTS, k), sx(sc::lamps[k - 1].x), fl(sc::lamps[k - 1].y));
    }
    SetAlpha(1);
    if (ch8lights != 200) return;
    storysolved();
    showcaption(centerx, centery, CAPTION_CH8_LIGHT, 200);
}

}  // namespace

void preparescene8() { ch8lid = ch8cable = ch8gen = ch8lights = 0; }

void loadscene8() {
    loadstorypictures("8", pictures);
}

void storyscene8() {
    storypan();
    drawstorybackground(storyscrollf);
    storyclickdone = 0;
    if (ch8lid > 0 && ch8lid < 31) ch8lid += 1;
    drawimagechecked(storyimg(PIC_BOX, 1), sx(sc::trunkx), fl(sc::trunky));
    cable();
    lid();
    socket();
    generator();
    lights();
    storytitlepanel(readyafter, centerx, 70);
    if (ch8cable == 1) drawimagechecked(storyimg(PIC_CABLE, 3), fl(mx), fl(my + 70));
    storyclicknothing(readyafter, ch8cable == 1 ? CAPTION_CH8_FINDSOCKET : CAPTION_CH8_TOODARK);
    drawcaption();
    storymaproll(40);
}

// Every global of this file back to its value at start.
void resetchapter8globals() { resettostart(ch8lid, ch8cable, ch8gen, ch8lights); }
