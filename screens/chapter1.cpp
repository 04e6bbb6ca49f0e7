// Chapter 1: the timed intro, then the home part where the map roll is hidden in the room.
#include <algorithm>
#include <string>

#include "screens/chapters.h"
#include "screens/maproll.h"
#include "screens/scenes/chapter1.h"
#include "screens/story.h"
#include "shell/effects.h"
#include "shell/fonts.h"
#include "shell/images.h"
#include "shell/interface.h"
#include "shell/popups.h"
#include "shell/sound.h"
#include "shell/startup.h"

// Two parts run frame by frame here. The intro takes its timing from storyframe and two marks, d
// where the scroll ends and g 300 frames later. The home part starts with storyscene1home, which
// picks the hiding place, and storyhomescene then runs each frame. There the steps pass along p,
// which becomes 1 once something claims the pointer or the click. An opened hiding place calls
// revealroll, and homefoundroll shows the roll and hands it to openmaproll. The counters are
// globals, so preparescene1 must reset them before a new run.
int ch1shake = 0, ch1spin = 500, storyhidingplace = 1;
// Carpet, clock, pillows and found roll share one scheme: 0 is untouched, and a positive value
// counts frames since the click, starting at 1.
int homecarpet = 0, homeclock = 0, homepillow1 = 0, homepillow2 = 0, homerollfound = 0;
int homeclockx = 0, homepillow1x = 0;
float homepillow2vx = 0.0f, homepillow2vy = 0.0f, homepillow2dx = 0.0f, homepillow2dy = 0.0f;

namespace {

namespace sc = scenes::chapter1;

float fl(int v) { return static_cast<float>(v); }
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The intro's clock: the width decides where its times start.
int introstart() { return storyscrolltime(460, 500, 430); }

// Leaves the alpha at 1, so a caller that needs another alpha for later draws must set it again
// afterwards.
void drawfaded(const TImage& image, float x, float y, float alpha) {
    SetAlpha(alpha);
    drawimagechecked(image, x, y);
    SetAlpha(1);
}

// Scrolls up to frame d and stands still during a popup or pause. The stage is placed relative to
// storyscroll, so the step per frame and the length from introstart belong together.
void introscroll(int f, int d) {
    if (f == 2) storyscroll = 0;
    if (f >= d || popupfade > 0.0f || paused != -1) return;
    storyscroll -= screenw == 1024 ? 3 : 2;
}

void introsky(int f, int g, float t) {
    if (f < g + 20) drawfaded(sky1img, 0.0f, 0.0f, 1.0f - t);
    if (f >= g) drawfaded(sky2img, -0.4f * fl(f - g), 0.0f, t);
    // Set only after the skies, because drawfaded puts the alpha back to 1. The clouds fade out
    // with the first sky.
    SetAlpha(1.0f - t);
    for (int i = 1; i <= 5; ++i) {
        // The sine makes the spacing uneven: cloud 1 gets 400 - 34.2, cut to 365, and cloud 2 gets
        // 864. Higher numbers also drift faster, by 0.06 pixels per frame times i.
        int base = TruncateToInt(400.0f * fl(i) + 100.0f * SinDeg(200.0f * fl(i)));
        drawimagechecked(storycloudimg[i], fl(base) - 0.06f * fl(i) * fl(f) + 200.0f + fl(storyscroll), fl(50 * i - 20));
    }
    SetAlpha(1);
}

// Each entry shows for 15 frames, a cycle of 75. Picture 2 stands at both ends, so it holds for 30
// frames across the wrap.
constexpr int changedframes[5] = {2, 3, 4, 3, 2};

// Draws the character and gives its shaken position for the stamp.
void introcharacter(int f, int d, int g, int& x, int& y) {
    x = storyscroll + 1500;
    y = screenh - 272;
    if (f < d + 200) {
        drawimagechecked(chimg[1], fl(x), fl(y));
        return;
    }
    // For 50 frames there is a one in ten chance per frame of a new shake, which replaces the one
    // still running. A shake lasts at most 40 frames, so the last has died out before g, when the
    // change of form begins.
    if (f < d + 250 && GetRandomInt(1, 10) == 2) {
        ch1shake = GetRandomInt(20, 40);
        PlayS_story(STORYSOUND_RUMBLE1, centerx);
        PlayS_story(STORYSOUND_RUMBLE2, centerx);
    }
    if (ch1shake > 0) ch1shake -= 1;
    // The shake in pixels: a fresh 40 has just dropped to 39, giving 11, and from 3 downwards the
    // result is 0 and the character stands still.
    int k = TruncateToInt(0.3f * fl(ch1shake));
    x += GetRandomInt(-k, k);
    y += GetRandomInt(-k, k);
    // Cross-fade over 20 frames from g. Before g it is 0, so the first form is still drawn at full
    // strength.
    float u = clamp01(fl(f - g) * 0.05f);
    if (f < g + 20) drawfaded(chimg[1], fl(x), fl(y), 1.0f - u);
    if (f < g) return;
    drawfaded(chimg[changedframes[(f / 15) % 5]], fl(x), fl(y - 90), u);
    if (f % 75 == 25 && storyat(f)) PlayS_story(STORYSOUND_INTROSTORY_BREATH, centerx);
}

void introsounds(int d, int g) {
    struct Cue {
        int frame, sound;
    };
    const Cue cues[] = {{d, STORYSOUND_INTROSTORY_MMH},
                        {d + 50, STORYSOUND_INTROSTORY_EAT},
                        {d + 150, STORYSOUND_INTROSTORY_GROWL1},
                        {d + 250, STORYSOUND_INTROSTORY_GROWL2},
                        {g, STORYSOUND_INTROSTORY_DRAMA}};
    if (storyat(g)) stopmusic();
    for (const Cue& c : cues)
        if (storyat(c.frame)) PlayS_story(c.sound, centerx);
    if (storyat(d + 500)) playmusicfile("/music/story.ogg", 1);
}

// The stamp lands from double size at d + 150 to normal size at d + 170, while its alpha climbs
// from 0 to 1. It fades from 0.95 at g + 51 to 0 at g + 70. It takes the shaken x and y, so it
// trembles with the character.
void introstamp(int f, int d, int g, int x, int y) {
    if (f < d + 150) return;
    float scale = std::max(1.0f, 2.0f - 0.05f * fl(f - d - 150));
    float alpha = 0.05f * fl(f - d - 150);
    if (f >= g + 51) alpha = 1.0f - 0.05f * fl(f - g - 50);
    SetScale(scale, scale);
    drawfaded(censoredimg, fl(x + 100), fl(y + 60), alpha);
    SetScale(1, 1);
}

void introleaves(int f) {
    if (f >= 200 || GetRandomInt(1, 10) != 1) return;
    float vy = fl(GetRandomInt(-100, 50)) * 0.1f;
    float vx = fl(GetRandomInt(100, 300)) * 0.1f;
    int y = GetRandomInt(100, 700);
    addeffect(-30.0f, fl(y), 868, vx, vy);
}

// Fades in over frames 51 to 70 and out from 401, where the alpha is 0.95, to 419, where it is
// 0.05.
void introtitle(int f) {
    if (f <= 50 || f >= 420) return;
    float alpha = clamphigh(0.05f * fl(f - 50));
    if (f > 400) alpha = clamplow(0.05f * fl(420 - f));
    float cx = fl(centerx);
    SetAlpha(alpha);
    drawimagechecked(storytextfieldimg, cx, 70.0f);
    drawtext(storychapterline(1), cx, 15.0f, 3, 4);
    drawtextwrapped(storychapterline(2), cx, 40.0f, 520, 18, 3, 7);
    drawtext(storychapterline(3), cx, 109.0f, 3, 7);
    SetAlpha(1);
}

void intronews(int f, int d) {
    if (f <= d + 500) return;
    // The spin falls by 10 per drawn frame, so the page takes 50 frames to land: the first has
    // scale 0.02 and 1470 degrees, the last scale 1 and no rotation. This needs ch1spin to start
    // at 500.
    if (ch1spin > 0) {
        ch1spin -= 10;
        if (ch1spin > 50 && f % 5 == 0) playsound(SOUND_TURNDOWN, centerx);
    }
    float scale = 1.0f - 0.002f * fl(ch1spin);
    SetRotation(3.0f * fl(ch1spin));
    SetScale(scale, scale);
    drawfaded(newsimg, fl(centerx), fl(centery), 0.05f * fl(f - d - 500));
    SetRotation(0);
    SetScale(1, 1);
}

// --- The home part ---------------------------------------------------------------------

struct RollPose {
    // dx counts from the screen's centre, while y is a fixed screen row.
    int dx, y, angle;
    float scale;
};
// By hiding place 1..4: carpet, first pillow, second pillow, clock.
constexpr RollPose rollposes[5] = {{0, 0, 0, 0.0f}, {-66, 592, 90, 0.1f}, {-20, 444, 25, 0.07f},
                                   {-110, 434, -25, 0.07f}, {-21, 285, -15, 0.06f}};

// An opened place calls this every frame. The test of homerollfound lets only the first call
// through; otherwise the roll's fade would start over each time.
void revealroll(int place) {
    if (storyhidingplace != place || homerollfound != 0) return;
    homerollfound = 1;
    maprollx = centerx + rollposes[place].dx;
    maprolly = rollposes[place].y;
    maprollangle = rollposes[place].angle;
    maprollstartscale = rollposes[place].scale;
}

void homerumble() {
    if (GetRandomInt(1, 60) != 2) return;
    int r = GetRandomInt(1, 10);
    if (r <= 3) PlayS_story(STORYSOUND_RUMBLE1, 0);
    if (r >= 4 && r <= 6) PlayS_story(STORYSOUND_RUMBLE2, GetRandomInt(screenw, 1));
    if (r >= 7 && r <= 9) PlayS_story(STORYSOUND_RUMBLE3, GetRandomInt(screenw, 1));
    if (r == 10) PlayS_story(STORYSOUND_RUMBLE4, 900);
}

void hometitle(int h) {
    if (h <= 50 || maprollopen >= 20) return;
    float alpha = clamphigh(0.05f * fl(h - 50));
    if (maprollopen > 0) alpha = 1.05f - fl(maprollopen);
    drawtitlepanel(centerx, 70, alpha, 5);
}

// Claims p only on a click, whereas the hiding places claim it on mere hovering. The growl
// alternates with the parity of framecount.
void homecharacter(int& p) {
    bool inside = mx > wideoffx + sc::unclex0 && mx < wideoffx + sc::unclex1 && my > sc::uncley0 && my < sc::uncley1;
    if (mhit1 != 1 || !inside || maprollopen != 0) return;
    p = 1;
    showcaption(mx, my, CAPTION_CH1_GRRR, 100);
    PlayS_story(framecount % 2 == 0 ? STORYSOUND_INTROSTORY_GROWL1 : STORYSOUND_INTROSTORY_GROWL2, mx);
}

// A resting hiding place: its hover picture under the pointer, and a click opens it.
bool homehover(const TImage& hover, float x, float y, int& p) {
    // Called only while a place is at rest, so an opened one no longer claims the pointer. The
    // click stays in mhit1 for the steps that follow.
    if (!storypixel(hover, x, y)) return false;
    p = 1;
    drawimagechecked(hover, x, y);
    return mhit1 == 1;
}

void homecarpetstep(int& p) {
    float x = fl(centerx + sc::carpetdx);
    if (homecarpet == 0 && homehover(storyimg(PIC_HOME_CARPET, 2), x, fl(sc::carpety), p)) {
        homecarpet = 1;
        PlayS_story(STORYSOUND_CARPET, mx);
    }
    if (homecarpet <= 0) return;
    homecarpet += 1;
    // The click frame already counts 2, which gives the first pull picture. The picture advances
    // every three frames and the last one stays. Unlike the other places, the carpet has no
    // resting picture drawn here.
    drawimagechecked(storyimg(std::min(homecarpet / 3 + PIC_HOME_CARPETPULL1, PIC_HOME_CARPETPULL6), 1), x, fl(sc::pully));
    revealroll(1);
}

void homeclockstep(int& p) {
    float x = fl(centerx + sc::clockdx), y = fl(sc::clocky);
    if (homeclock == 0) {
        drawimagechecked(storyimg(PIC_HOME_CLOCK, 1), x, y);
        if (homehover(storyimg(PIC_HOME_CLOCK, 2), x, y, p)) {
            homeclock = 1;
            homeclockx = 0;
            PlayS_story(STORYSOUND_CLOCK, mx);
        }
    }
    if (homeclock <= 0) return;
    homeclock += 1;
    // Moves a tenth of the way towards -70 per frame: 0, -7, -13 and so on. Truncation stops it at
    // -61, where the step falls below one pixel.
    homeclockx = TruncateToInt(fl(homeclockx) - fl(homeclockx + 70) * 0.1f);
    drawimagechecked(storyimg(PIC_HOME_CLOCK, 1), x + fl(homeclockx), y);
    revealroll(4);
}

void homepillow1step(int& p) {
    float x = fl(centerx + sc::pillow1dx), y = fl(sc::pillow1y);
    if (homepillow1 == 0) {
        drawimagechecked(storyimg(PIC_HOME_PILLOW1, 1), x, y);
        if (homehover(storyimg(PIC_HOME_PILLOW1, 2), x, y, p)) {
            homepillow1 = 1;
            homepillow1x = 0;
            PlayS_story(STORYSOUND_PILLOW1, mx);
        }
    }
    if (homepillow1 <= 0) return;
    homepillow1 += 1;
    // The same easing to the right, towards 80: 0, 8, 15, coming to rest at 71.
    homepillow1x = TruncateToInt(fl(homepillow1x) - fl(homepillow1x - 80) * 0.1f);
    drawimagechecked(storyimg(PIC_HOME_PILLOW1, 1), x + fl(homepillow1x), y);
    revealroll(2);
}

void homepillow2step(int& p) {
    float x = fl(centerx + sc::pillow2dx), y = fl(sc::pillow2y);
    if (homepillow2 == 0) {
        drawimagechecked(storyimg(PIC_HOME_PILLOW2, 1), x, y);
        if (homehover(storyimg(PIC_HOME_PILLOW2, 2), x, y, p)) {
            homepillow2 = 1;
            homepillow2vx = -10.0f;
            homepillow2vy = -8.0f;
            homepillow2dx = homepillow2dy = 0.0f;
            PlayS_story(STORYSOUND_PILLOW2, mx);
        }
    }
    if (homepillow2 <= 0) return;
    homepillow2 += 1;
    // A throw up and to the left: the sideways speed loses 3 percent per frame, and 0.2 of gravity
    // uses up the upward 8 in about 40 frames.
    homepillow2vx *= 0.97f;
    homepillow2vy += 0.2f;
    homepillow2dx += homepillow2vx;
    homepillow2dy += homepillow2vy;
    SetRotation(20.0f * fl(homepillow2));
    drawfaded(storyimg(PIC_HOME_PILLOW2, 1), x + homepillow2dx, y + homepillow2dy,
              clamplow(3.0f - 0.05f * fl(homepillow2)));
    SetRotation(0);
    revealroll(3);
}

void homefoundroll(int& p) {
    if (homerollfound <= 0) return;
    homerollfound += 1;
    if (maprollopen != 0) return;
    // Turns the stored start scale into one for the small picture: 0.1 under the carpet becomes
    // 0.666, 0.06 behind the clock about 0.4.
    float scale = maprollstartscale * 10.0f * 0.666f, x = fl(maprollx), y = fl(maprolly);
    SetAlpha(clamphigh(0.1f * fl(homerollfound)));
    SetRotation(fl(maprollangle));
    SetScale(scale, scale);
    drawimagechecked(maprollsmallimg, x, y);
    // The click that opened the hiding place is still in mhit1 on this frame, when the count is
    // only 2. Waiting until the fade-in is complete keeps that click from opening the roll too.
    if (homerollfound > 10 && storypixelprobe(maprollsmallimg, x, y, coll3img)) {
        p = 1;
        drawimagechecked(maprollsmall2img, x, y);
        if (mhit1 == 1) openmaproll(maprollx, maprolly);
    }
    SetRotation(0);
    SetScale(1, 1);
    SetAlpha(1);
}

}  // namespace

// storyhidingplace is left alone, since storyscene1home draws a new one.
void preparescene1() {
    ch1shake = 0;
    ch1spin = 500;
    homecarpet = homeclock = homepillow1 = homepillow2 = homerollfound = 0;
    homeclockx = homepillow1x = 0;
    homepillow2vx = homepillow2vy = homepillow2dx = homepillow2dy = 0.0f;
}

void loadscene1() {
    const std::string home = "data\\story\\1-home\\", intro = "data\\story\\1\\";
    // Centring applies to the pictures loaded after it, so the order of the loads matters: skies
    // and character forms are placed by their top left corner, the rest by their centre.
    SetAutoCenterHandle(1);
    homebgimg = loadimagechecked(home + "bg.jpg");
    storyimg(PIC_HOME_CARPET, 2) = loadimagechecked(home + "v1-2.png");
    // The slot number is also the number in the file name, so renumbering these slots changes
    // which files are loaded.
    for (int m = PIC_HOME_CARPETPULL1; m <= PIC_HOME_CARPETPULL6; ++m)
        storyimg(m, 1) = loadimagechecked(home + "v" + FormatInt(m) + ".png");
    storyimg(PIC_HOME_PILLOW1, 1) = loadimagechecked(home + "pillow1.png");
    storyimg(PIC_HOME_PILLOW1, 2) = loadimagechecked(home + "pillow1-2.png");
    storyimg(PIC_HOME_PILLOW2, 1) = loadimagechecked(home + "pillow2.png");
    storyimg(PIC_HOME_PILLOW2, 2) = loadimagechecked(home + "pillow2-2.png");
    storyimg(PIC_HOME_CLOCK, 1) = loadimagechecked(home + "clock.png");
    storyimg(PIC_HOME_CLOCK, 2) = loadimagechecked(home + "clock-2.png");
    SetAutoCenterHandle(0);
    sky1img = loadimagechecked(intro + "sky1.png");
    sky2img = loadimagechecked(intro + "sky2.png");
    SetAutoCenterHandle(1);
    for (int i = 1; i <= 5; ++i) storycloudimg[i] = loadimagechecked(intro + "cloud" + FormatInt(i) + ".png");
    SetAutoCenterHandle(0);
    // Entry 0 only fills the place, so that the index matches chimg 1 to 4.
    const char* forms[5] = {"", "ch1.png", "ch21.png", "ch22.png", "ch23.png"};
    for (int i = 1; i <= 4; ++i) chimg[i] = loadimagechecked(intro + forms[i]);
    SetAutoCenterHandle(1);
    newsimg = loadimagechecked(intro + "news.png");
    balloonimg = loadimagechecked(intro + "balloon.png");
    censoredimg = loadimagechecked("data\\texts\\censored.png");
}

void storyscene1intro() {
    int f = storyframe, d = introstart(), g = d + 300;
    introscroll(f, d);
    float t = clamp01(fl(f - g) * 0.05f);
    introsky(f, g, t);
    drawstorybackground(fl(storyscroll));
    drawimagechecked(balloonimg, fl(storyscroll) + 1450.0f - 0.05f * fl(f), 180.0f - 0.03f * fl(f));
    int x = 0, y = 0;
    // Must come before introstamp, which uses the x and y filled in here.
    introcharacter(f, d, g, x, y);
    introsounds(d, g);
    introstamp(f, d, g, x, y);
    introleaves(f);
    introtitle(f);
    intronews(f, d);
    if (storyat(d + 800)) storyend = 1;
}

void storyscene1home() {
    storyhomepart = 1;
    storyhidingplace = GetRandomInt(1, 4);
    playmusicfile("/music/murklingcrowd.ogg", 1);
}

void storyhomescene() {
    drawimagechecked(homebgimg, fl(centerx), fl(centery));
    storyhomepart += 1;
    homerumble();
    hometitle(storyhomepart);
    int p = 0;
    homecharacter(p);
    homecarpetstep(p);
    homeclockstep(p);
    homepillow1step(p);
    homepillow2step(p);
    SetAlpha(1);
    SetRotation(0);
    // Runs after all hiding places, so the roll lies on top of them and can appear on the very
    // frame its place is opened.
    homefoundroll(p);
    // A click nobody claimed hits only dust. Places already opened end up here too.
    if (mhit1 == 1 && p == 0 && maprollopen == 0) {
        showcaption(mx, my, CAPTION_CH1_DUST, 100);
        playsound(SOUND_CLICK, mx);
    }
    drawcaption();
}

// Every global of this file back to its value at start.
void resetchapter1globals() {
    resettostart(ch1shake, homecarpet, homeclock, homepillow1, homepillow2, homerollfound, homeclockx, homepillow1x,
                 homepillow2vx, homepillow2vy, homepillow2dx, homepillow2dy);
    // These two do not start at 0, so they are set by hand.
    ch1spin = 500;
    storyhidingplace = 1;
}
