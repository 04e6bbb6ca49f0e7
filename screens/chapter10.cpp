// Chapter 10, the ending: a long slow pan over the sea and the ship, then the main menu.
#include "screens/chapters.h"
#include "screens/scenes/chapter10.h"
#include "screens/story.h"
#include "shell/images.h"
#include "shell/popups.h"
#include "shell/startup.h"

namespace {

// The objects of this chapter's picture slots, storyimg(object, variant).
constexpr int PIC_SHIP = 1;

float fl(int v) { return static_cast<float>(v); }

int scrolltime() { return storyscrolltime(683, 726, 569); }

void scroll(int t) {
    if (storyframe == 2) storyscroll = 0;
    if (storyframe >= t || popupfade > 0.0f || paused != -1) return;
    storyscroll -= screenw == 1024 ? 3 : 2;
}

// Fifteen clouds from five pictures; the later ones drift faster.
void clouds() {
    for (int i = 1; i <= 15; ++i) {
        int base = TruncateToInt(200.0f * fl(i) + 100.0f * SinDeg(100.0f * fl(i)));
        float x = fl(storyscroll + base) - 0.03f * fl(i) * fl(storyframe) + 200.0f;
        drawimagechecked(storycloudimg[i % 5 + 1], x, 130.0f + 80.0f * CosDeg(150.0f * fl(i)));
    }
}

}  // namespace

void preparescene10() {}

void loadscene10() {
    SetAutoCenterHandle(0);
    sky1img = loadimagechecked("data\\story\\1\\sky1.png");
    SetAutoCenterHandle(1);
    for (int i = 1; i <= 5; ++i) storycloudimg[i] = loadimagechecked("data\\story\\1\\cloud" + FormatInt(i) + ".png");
    newsimg = loadimagechecked("data\\story\\1\\news.png");
    TImage& ship = storyimg(PIC_SHIP, 1);
    ship = loadimagechecked("data\\story\\10\\ship.png");
    if (ship) SetImageHandlePoint(ship, scenes::chapter10::shiphandlex, scenes::chapter10::shiphandley);
}

void storyscene10() {
    int t = scrolltime();
    scroll(t);
    drawimagechecked(sky1img, 0.0f, 0.0f);
    clouds();
    drawstorybackground(fl(storyscroll));
    SetRotation(2.0f * SinDeg(fl(framecount)));
    drawimagechecked(storyimg(PIC_SHIP, 1), fl(scenes::chapter10::shipx + storyscroll), fl(scenes::chapter10::shipy));
    SetRotation(0);
    storytitlepanel(50, centerx, 70);
    // Once, even when a popup holds the clock on this frame: the end counter must run on.
    if (storyat(t + 1200) && storyend == 0) storyend = 1;
}
