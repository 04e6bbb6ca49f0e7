/*
 * Draws the title landscape as layers that shift by different shares of one scroll value, and
 * keeps one background picture for the game, map and story screens. loadtitlebg fills the pictures
 * and puts clouds, lights and scroll at their starting values; drawtitlebg then moves all of these
 * one step per call, so its call rate sets the animation speed. The other background is remembered
 * by number, which lets loadgamebg_dynamic return at once when the right picture is already held.
 */
#include "shell/backgrounds.h"

#include <iterator>

#include "shell/images.h"
#include "shell/startup.h"
#include "shell/titlescene.h"

TImage skyaimg, skybimg, e2aimg, e2bimg, e3aimg, e3bimg, e3cimg;
Table<TImage, 21> titlelightimg;
Table<int, 21> titlelightstate;
Table<TImage, 11> cloudimg;
Table<int, 21> cloudimgindex;
Table<float, 21> cloudx;
Table<int, 21> cloudy;
Table<float, 21> cloudspeed;
float titlescroll = 0;

TImage gamebgimg;
// 0 means no picture is held. It has to change together with gamebgimg, because an equal number
// makes the next load return early.
int curgamebg = 0;

namespace {

constexpr int lightcount = 20;
constexpr int drawnlights = 11;  // the landscape has windows for these
constexpr int cloudcount = 4;

struct Cloud {
    int image;
    float x;
    int y;
    float speed;
};
constexpr Cloud clouds[cloudcount] = {{1, 1000, 120, -0.12f}, {2, 500, 100, -0.15f}, {3, 900, 60, -0.2f}, {4, 1500, 20, -0.25f}};

// drawtitlebg reads lights[n - 1] for n up to drawnlights, so the two counts have to agree.
static_assert(std::size(scenes::title::lights) == drawnlights);
// e2b stands 1000 px into the landscape. A light's x is summed from the leftmost window's
// column, in the order that keeps the drawn pictures as they are.
constexpr int e2bx = 1000, leftmost = scenes::title::lights[1].x;

// A light fades in over four frames and goes out at once.
float lightalpha(int state) {
    // blink raises a fresh state 1 to 2 in the same call, so a light starts at 0.2; states 2 to 5
    // give 0.2 to 0.8, and 6 upwards gives 1.
    static constexpr float ramp[] = {0, 0, 0.2f, 0.4f, 0.6f, 0.8f};
    return state >= 6 ? 1.0f : ramp[state];
}

// State 0 is dark, with a 1 in 2000 chance per call of lighting. A lit state counts calls, and
// past 500 it has a 1 in 500 chance per call of going dark.
void blink(int n) {
    if (titlelightstate[n] == 0 && GetRandomInt(1, 2000) == 1) titlelightstate[n] = 1;
    if (titlelightstate[n] >= 1) {
        titlelightstate[n] += 1;
        if (titlelightstate[n] > 500 && GetRandomInt(1, 500) == 1) titlelightstate[n] = 0;
    }
}

}  // namespace

void deletetitlebg() {
    for (TImage* layer : {&skyaimg, &skybimg, &e2aimg, &e2bimg, &e3aimg, &e3bimg, &e3cimg}) layer->reset();
    for (int n = 1; n <= lightcount; ++n) titlelightimg[n].reset();
    for (int n = 1; n <= cloudcount; ++n) cloudimg[n].reset();
    CollectGarbage();
}

void loadtitlebg() {
    deletetitlebg();
    CollectGarbage();
    // The layers are placed by their left edge, so they load with top-left handles. Centring comes
    // back on below, as drawgamebg places its picture by the centre.
    SetAutoCenterHandle(0);
    skyaimg = loadimagechecked("data\\bg\\titlebg\\skya.jpg");
    skybimg = loadimagechecked("data\\bg\\titlebg\\skyb.jpg");
    e2aimg = loadimagechecked("data\\bg\\titlebg\\e2a.png");
    e2bimg = loadimagechecked("data\\bg\\titlebg\\e2b.png");
    e3aimg = loadimagechecked("data\\bg\\titlebg\\e3a.png");
    e3bimg = loadimagechecked("data\\bg\\titlebg\\e3b.png");
    e3cimg = loadimagechecked("data\\bg\\titlebg\\e3c.png");
    for (int n = 1; n <= lightcount; ++n) {
        titlelightimg[n] = loadimagechecked("data\\bg\\titlebg\\l" + FormatInt(n) + ".png");
        titlelightstate[n] = 0;
    }
    for (int n = 1; n <= cloudcount; ++n) cloudimg[n] = loadimagechecked("data\\bg\\titlebg\\c" + FormatInt(n) + ".png");
    for (int n = 1; n <= cloudcount; ++n) {
        const Cloud& c = clouds[n - 1];
        cloudimgindex[n] = c.image, cloudx[n] = c.x, cloudy[n] = c.y, cloudspeed[n] = c.speed;
    }
    SetAutoCenterHandle(1);
    titlescroll = 0;
}

void drawtitlebg(float target) {
    // Closes 2% of the gap per call: from 0 towards -100 the scroll goes to -2, then to -3.96.
    titlescroll = titlescroll - (titlescroll - target) * 0.02f;
    float s = titlescroll;
    drawimagechecked(skyaimg, 0.3f * s, 0);
    drawimagechecked(skybimg, 0.3f * s + 1000, 0);
    for (int n = 1; n <= cloudcount; ++n) {
        cloudx[n] += cloudspeed[n];
        // A cloud leaving on the left returns at 1500; at -0.25 a call, the fastest one needs
        // about 8000 calls for the 2000 pixels.
        if (cloudx[n] < -500) cloudx[n] = 1500;
        drawimagechecked(cloudimg[cloudimgindex[n]], cloudx[n] + 0.3f * s, static_cast<float>(cloudy[n]));
    }
    drawimagechecked(e2aimg, 0.5f * s, 0);
    drawimagechecked(e2bimg, 0.5f * s + 1000, 0);
    drawimagechecked(e3aimg, s, 0);
    drawimagechecked(e3bimg, s + 1000, 0);
    drawimagechecked(e3cimg, s + 2000, 0);
    // Every light blinks; the landscape has windows for the first eleven only.
    for (int n = 1; n <= lightcount; ++n) {
        blink(n);
        if (n > drawnlights) continue;
        SetAlpha(lightalpha(titlelightstate[n]));
        const scenes::title::Spot& w = scenes::title::lights[n - 1];
        drawimagechecked(titlelightimg[n], (w.x - leftmost) + 0.5f * s + (e2bx + leftmost), static_cast<float>(w.y));
    }
    SetAlpha(1);
}

void loadgamebg_dynamic(int forscreen) {
    int n = 0;
    // Three stages share a picture: stage 3 gives 1, stage 7 gives 3, and stage 28 gives 10, which
    // the clamp holds at 9. Other screens keep 0, which the clamp lifts to 1.
    if (forscreen == SCREEN_GAME || forscreen == SCREEN_MAP) n = (curstage - 1) / 3 + 1;
    else if (forscreen == SCREEN_STORY) n = 1;
    n = n > 9 ? 9 : (n < 1 ? 1 : n);
    if (n == curgamebg) return;
    gamebgimg.reset();
    CollectGarbage();
    gamebgimg = loadimagechecked("data\\bg\\bg" + FormatInt(n) + ".jpg");
    curgamebg = n;
    PrintLine("loadgamebg_dynamic() " + FormatInt(n));
}

void deletegamebg() {
    gamebgimg.reset();
    curgamebg = 0;
}

void drawgamebg() { drawimagechecked(gamebgimg, static_cast<float>(centerx), static_cast<float>(centery)); }

// Every global of this file back to its value at start.
void resetbackgroundsglobals() {
    resettostart(skyaimg, skybimg, e2aimg, e2bimg, e3aimg, e3bimg, e3cimg, titlelightimg, titlelightstate, cloudimg,
                 cloudimgindex, cloudx, cloudy, cloudspeed, titlescroll, gamebgimg, curgamebg);
}
