// Chapter 4: rain, three places that show only under the pointer, and the gully that ends it.
#include <algorithm>

#include "screens/chapters.h"
#include "screens/scenes/chapter4.h"
#include "screens/story.h"
#include "shell/effects.h"
#include "shell/images.h"
#include "shell/sound.h"
#include "shell/startup.h"

int ch4hover = 0;  // frames the pointer has stayed over a hotspot; 0 over none
int ch4gully = 0;  // 0, then frames since the gully was clicked

namespace {

float fl(int v) { return static_cast<float>(v); }

// The objects of this chapter's picture slots, storyimg(object, variant).
constexpr int PIC_GULLYBED = 0;  // drawn every frame where the gully lies
constexpr int PIC_HOTSPOT1 = 1;
constexpr int PIC_HOTSPOT2 = 2;
constexpr int PIC_GULLY = 3;

constexpr StoryPicture pictures[] = {
    {PIC_GULLYBED, 1, "0.png"},
    {PIC_HOTSPOT1, 1, "1.png"},
    {PIC_HOTSPOT2, 1, "2.png"},
    {PIC_GULLY, 1, "3.png"}, {PIC_GULLY, 2, "e3.png"},
};

struct Hotspot {
    int x, y;
};
namespace sc = scenes::chapter4;
constexpr Hotspot hotspots[4] = {{0, 0}, {sc::puddlex, sc::puddley}, {sc::cloudx, sc::cloudy}, {sc::gullyx, sc::gullyy}};

int scrolltime() { return storyscrolltime(455, 484, 560); }

void rain() {
    if (GetRandomInt(1, 2) != 1) return;
    int kind = 850 + GetRandomInt(1, 10);
    int x = GetRandomInt(0, screenw + 200);
    addeffect(fl(x), -200.0f, kind, 0.0f, 0.0f);
}

bool insidepicture(const TImage& image, int left, int top) {
    return mx > left && mx < left + GetImageWidth(image) && my > top && my < top + GetImageHeight(image);
}

// In this chapter storyclickdone holds the hotspot under the pointer, the highest one.
void hotspotsunderpointer() {
    storyclickdone = 0;
    for (int k = PIC_HOTSPOT1; k <= PIC_GULLY; ++k) {
        const TImage& image = storyimg(k, 1);
        int left = hotspots[k].x + storyscroll, top = hotspots[k].y;
        if (ch4gully != 0 || !insidepicture(image, left, top)) continue;
        ch4hover += 1;
        storyclickdone = k;
        SetAlpha(clamphigh(0.1f * fl(ch4hover)));
        drawimagechecked(image, fl(left), fl(top));
        SetAlpha(1);
    }
}

void answerclick() {
    if (ch4gully != 0) return;
    if (storyclickdone == 0) ch4hover = 0;
    if (mhit1 != 1) return;
    playsound(SOUND_CLICK, mx);
    if (storyclickdone == 0) {
        showcaption(mx, my, CAPTION_CH4_SPLASH, 200);
        return;
    }
    showcaption(mx, my, storyclickdone, 200);
    if (storyclickdone == PIC_GULLY) ch4gully = 1;
}

void gully() {
    if (ch4gully <= 0) return;
    if (ch4gully == 10) PlayS_story(STORYSOUND_STORYGULLY, mx);
    ch4gully += 1;
    int g = ch4gully;
    int dx = std::max(-2 * g, -150);
    int dy = g > 90 ? 0 : TruncateToInt(-10.0f * SinDeg(fl(2 * g)));
    drawimagechecked(storyimg(PIC_GULLY, 2), fl(sc::gullyx + storyscroll + dx), fl(sc::gullyy + dy));
    if (g == 200) storysolved();
}

}  // namespace

void preparescene4() { ch4hover = ch4gully = 0; }

void loadscene4() {
    SetAutoCenterHandle(0);
    loadstorypictures("4", pictures);
    rainimg = loadimagechecked("data\\story\\4\\rain.png");
    SetAutoCenterHandle(1);
}

void storyscene4() {
    // The loop starts once, even if the clock stands on its frame.
    if (storyat(3)) PlayS_storychannel(STORYSOUND_STORYRAIN, centerx);
    rain();
    int t = scrolltime();
    storyscrollstep(0, t);
    drawstorybackground(fl(storyscroll));
    drawimagechecked(storyimg(PIC_GULLYBED, 1), fl(sc::gullyx + storyscroll), fl(sc::gullyy));
    if (ch4gully == 0) drawimagechecked(storyimg(PIC_GULLY, 2), fl(sc::heapx + storyscroll), fl(sc::heapy));
    if (storyframe > t) {
        storytitlepanel(t, centerx, 70);
        hotspotsunderpointer();
        answerclick();
    }
    gully();
    drawcaption();
    storymaproll(5);
}

// Every global of this file back to its value at start.
void resetchapter4globals() { resettostart(ch4hover, ch4gully); }
