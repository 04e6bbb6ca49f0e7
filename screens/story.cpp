/*
 * Runs the ten story chapters on one shared frame. A chapter is entered through inststory, which
 * prepares and loads it from a table of functions, and showstory then steps the clock storyframe,
 * the fade, the chapter's scene, the buttons and the ending in that order. The scenes build on the
 * helpers in the second half, which time events, scroll the background, show captions and test the
 * pointer. Solving a scene starts the counter storyend, and at 100 the story moves on. Chapter 1
 * differs: it has two parts with a black pause between them.
 */
#include "screens/story.h"

#include <algorithm>

#include "cards/leveltables.h"
#include "screens/chapters.h"
#include "screens/maproll.h"
#include "shell/backgrounds.h"
#include "shell/effects.h"
#include "shell/fade.h"
#include "shell/fonts.h"
#include "shell/images.h"
#include "shell/interface.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/texts.h"

// storyend is 0 while the scene is being played, counts from 1 to 100 once it is solved, and is
// 101 when the ending has been dealt with. storyleave set to 1 asks endandleave to change the
// screen.
int storychapter = 1, storyframe = 0, storyend = 0, storyleave = 0, storyhomepart = 0;
// 0 steady, 1 fading out, 2 black pause, 3 fading in.
int storyfadestate = 0;
float storyfadelevel = 1.0f;
int storyblackcount = 0, storyclickdone = 0, storyscroll = 0;
float storyscrollf = 0.0f;

// No caption is showing while captiontimer is 0.
int captionnum = 0, captiontimer = 0, captionx = 0, captiony = 0, captionduration = 0;

Grid<TImage, 12, 12> storyimg;
TImage storytextfieldimg, bgaimg, bgbimg;
TImage sky1img, sky2img, newsimg, balloonimg, censoredimg, homebgimg;
Table<TImage, 6> storycloudimg;
Table<TImage, 5> chimg;

namespace {

// The highest frame a scene has seen: an event of a frame fires when the clock first reaches
// it, not again while the clock stands still on it or is held back by the map roll.
int storyframeseen = 0;
// 1 only in a frame where the clock passed its highest value so far; storyat depends on it.
int storyframefresh = 0;
// 1 when showstory stepped the clock this frame; the map roll's hold only undoes such a step.
int storyclockstepped = 0;

// prepare runs before the chapter's pictures are loaded, load fetches them, and scene runs every
// frame. folder and bgext give the path of the two background halves.
struct ChapterScene {
    void (*prepare)();
    void (*load)();
    void (*scene)();
    const char* folder;
    const char* bgext;
};

void noscene() {}

// Indexed by chapter number. Entry 0 only fills the place, as chapterscene clamps to 1..10, and
// chapter 1 has no scene function here because runscene sends it to runchapter1.
const ChapterScene chapterscenes[11] = {
    {noscene, noscene, noscene, "data\\story\\1\\", ".png"},
    {preparescene1, loadscene1, noscene, "data\\story\\1\\", ".png"},
    {preparescene2, loadscene2, storyscene2, "data\\story\\2\\", ".jpg"},
    {preparescene3, loadscene3, storyscene3, "data\\story\\3\\", ".jpg"},
    {preparescene4, loadscene4, storyscene4, "data\\story\\4\\", ".jpg"},
    {preparescene5, loadscene5, storyscene5, "data\\story\\5\\", ".jpg"},
    {preparescene6, loadscene6, storyscene6, "data\\story\\6\\", ".jpg"},
    {preparescene7, loadscene7, storyscene7, "data\\story\\7\\", ".jpg"},
    {preparescene8, loadscene8, storyscene8, "data\\story\\8\\", ".jpg"},
    {preparescene9, loadscene9, storyscene9, "data\\story\\9\\", ".jpg"},
    {preparescene10, loadscene10, storyscene10, "data\\story\\10\\", ".png"},
};

const ChapterScene& chapterscene(int chapter) { return chapterscenes[std::clamp(chapter, 1, 10)]; }

const char* chaptermusic(int chapter) {
    if (chapter == 9) return "/music/ocean.ogg";
    if (chapter == 10) return "/music/storyparty.ogg";
    return "/music/story.ogg";
}

float fl(int v) { return static_cast<float>(v); }

// Multiplies the screen's own fade by the story's, so either one alone can darken the scene: a
// fadelevel of 200 at half story level gives grey 100.
void setstorygrey() {
    int g = TruncateToInt(static_cast<float>(fadelevel) * storyfadelevel);
    SetColor(g, g, g);
}

void rain() {
    for (int i = 0; i < 30; ++i) {
        int kind = 850 + GetRandomInt(1, 10);
        int y = GetRandomInt(0, screenh);
        int x = GetRandomInt(0, screenw + 200);
        addeffect(fl(x), fl(y), kind, 0.0f, 0.0f);
    }
}

// A new profile leaving its first chapter starts at level 1.
void progressfix() {
    // Level 0 is what menuplayaction takes for a profile that has not begun, so raising it here
    // makes the menu offer to resume next time.
    if (curplayer < 1 || curplayer > 15 || playerlevel[curplayer] != 0) return;
    newgamestarted = 1;
    playerlevel[curplayer] = 1;
    maxlevel[curplayer] = 1;
    selectedlevel = 1;
}

// Every way out silences the story first, so no loop plays on into the next screen.
void leavestory(int target) {
    progressfix();
    stopstorychannel();
    deletestorysounds();
    goscreen(target, 0);
}

// Clicks the scene must not see: on the pause overlay, under a popup, during the fade-out.
bool sceneclickblocked() { return paused != -1 || popupfade > 0.0f || fadestate == 2; }

void stepstoryfade() {
    // The black pause follows the fade-out in the same frame; the fade-in starts a frame later.
    bool fadingin = storyfadestate == 3;
    // The level falls by a tenth per frame, so the fade takes about ten frames. Only chapter 1
    // goes on to the black pause.
    if (storyfadestate == 1) {
        storyfadelevel -= 0.1f;
        if (storyfadelevel <= 0.0f) {
            storyfadestate = 0;
            if (storychapter == 1) {
                storyblackout();
                cleareffects();
            }
        }
    }
    // Tested after the fade-out on purpose: storyblackout sets state 2 above, and the pause then
    // counts its first frame at once. At 150 the second part is set up and faded in.
    if (storyfadestate == 2) {
        storyfadelevel = 0.0f;
        storyblackcount += 1;
        if (storyblackcount >= 150) {
            storyscene1home();
            storyfadein();
        }
    }
    if (fadingin) {
        storyfadelevel += 0.1f;
        if (storyfadelevel >= 1.0f) storyfadestate = 0;
    }
}

// The line rises from count 30 to full at 70, stays until 110 and is gone at 150; at 130 its alpha
// is 0.5. The story's grey is 0 during the pause, so white is set for the text and the grey put
// back afterwards.
void drawblackline() {
    SetColor(255, 255, 255);
    float alpha = clamphigh(fl(storyblackcount - 30) * 0.025f);
    if (storyblackcount > 110) alpha = clamplow(fl(150 - storyblackcount) * 0.025f);
    SetAlpha(alpha);
    drawtext(storychapterline(4), fl(centerx), fl(screenh - 50), 3, 3);
    SetAlpha(1);
    setstorygrey();
}

// During the black pause the first part is no longer drawn, only the line of text.
void runchapter1() {
    if (storyhomepart == 0) {
        if (storyfadestate < 2) storyscene1intro();
    } else {
        storyhomescene();
    }
    if (storyfadestate == 2) drawblackline();
}

// Updates the freshness flag before the scene runs, since the scene's storyat calls read it. While
// clicks are blocked mhit1 is hidden from the scene and given back afterwards, so that buttons and
// popups drawn later in the frame still get it.
void runscene() {
    int click = mhit1;
    if (sceneclickblocked()) mhit1 = 0;
    storyframefresh = storyframe > storyframeseen ? 1 : 0;
    storyframeseen = std::max(storyframeseen, storyframe);
    if (storychapter == 1) {
        runchapter1();
    } else {
        chapterscene(storychapter).scene();
    }
    // The scene may have taken the click; a click it was not shown stays for the buttons.
    if (mhit1 != 0 || click == 0) return;
    if (sceneclickblocked()) mhit1 = click;
}

// The left button leaves for the map. The right one appears in the first part of chapter 1 and in
// chapter 10, and jumps the end counter to 100, which endandleave picks up in the same frame.
void skipbuttons() {
    int bottom = screenh - 30;
    if (button(80.0f, fl(bottom), 3, 1, menuline(20, 3)) == BUTTON_CLICKED) {
        leavestory(SCREEN_MAP);
        return;
    }
    int label = 0;
    if (storychapter == 1 && storyhomepart == 0) label = 4;
    if (storychapter == 10) label = 5;
    if (label == 0) return;
    if (button(fl(screenw - 80), fl(bottom), 3, 1, menuline(20, label)) == BUTTON_CLICKED) storyend = 100;
}

void endandleave() {
    if (storyend == 100) {
        // Moving on to 101 makes this block run once; showstory stops counting at 100.
        storyend = 101;
        stopstorychannel();
        // Chapter 1 does not leave here but fades out into its second part.
        if (storychapter == 1) {
            storyfadeout();
        } else {
            storyleave = 1;
        }
    }
    if (storyleave != 1) return;
    storyleave = 0;
    leavestory(storychapter == 10 ? SCREEN_MENU : SCREEN_GAME);
}

}  // namespace

void inststory(int chapter) {
    // Must come first: it sets storychapter, which the choice of music and the rain test below
    // rely on.
    preparestory(chapter);
    releasepicturesbut(PICTURES_STORY | PICTURES_SHOP | PICTURES_GAMEBG);
    CollectGarbage();
    loadstorystuff_dynamic(chapter);
    // These resets follow the chapter's prepare and load functions, so a value either of them puts
    // in one of these variables is lost.
    storyhomepart = storyframe = storyend = storyleave = 0;
    storyframeseen = storyframefresh = storyclockstepped = 0;
    maprollopen = maprollunroll = maprollpapertime = maprollclose = 0;
    maprollpapery = -250;
    storyfadelevel = 1.0f;
    storyfadestate = 0;
    popupfade = 0.0f;
    popupid = 0;
    captionnum = captiontimer = 0;
    prevscreen = screen;
    screen = SCREEN_STORY;
    musicvolume = 0;
    playmusicfile(chaptermusic(storychapter), 1);
    if (storychapter == 4) rain();
    fadein();
}

void preparestory(int chapter) {
    storychapter = std::clamp(chapter, 1, 10);
    // A chapter's first frame must not show the previous chapter's scroll.
    storyscroll = 0;
    storyscrollf = 0.0f;
    chapterscene(storychapter).prepare();
}

void loadstorystuff_dynamic(int chapter) {
    const ChapterScene& c = chapterscene(chapter);
    initstorysounds();
    SetAutoCenterHandle(1);
    storytextfieldimg = loadimagechecked("data\\story\\storytextfield.png");
    // The background halves are placed by their top-left corner, so centring is switched off for
    // them and on again for the chapter's own pictures. It is set once more after c.load(), which
    // may have changed it.
    SetAutoCenterHandle(0);
    bgaimg = loadimagechecked(std::string(c.folder) + "bga" + c.bgext);
    bgbimg = loadimagechecked(std::string(c.folder) + "bgb" + c.bgext);
    SetAutoCenterHandle(1);
    c.load();
    SetAutoCenterHandle(1);
    loadmaprollstuff();
}

void deletestorystuff_dynamic() {
    stopstorychannel();
    deletestorysounds();
    for (TImage* t : {&homebgimg, &storytextfieldimg, &sky1img, &sky2img, &bgaimg, &bgbimg, &newsimg,
                      &balloonimg, &censoredimg, &rainimg})
        t->reset();
    storycloudimg.clear();
    chimg.clear();
    storyimg.clear();
    deletemaprollstuff();
}

// The clock stands still under a popup or the pause, but the scene is still run and drawn.
void showstory() {
    storyclockstepped = popupfade <= 0.0f && paused == -1 ? 1 : 0;
    storyframe += storyclockstepped;
    stepstoryfade();
    setstorygrey();
    effectalpha = 1.0f;
    SetScale(1, 1);
    SetBlend(BLEND_ALPHA);
    SetAlpha(1);
    runscene();
    // A solved scene stays on show for just under 100 frames before endandleave acts.
    if (storyend > 0 && storyend < 100) storyend += 1;
    // Set after the scene has run, so storypan, when called from a scene, sees the value of the
    // frame before.
    uilayer = (maprollopen > 0 || popupfade > 0.0f) ? 2 : 1;
    skipbuttons();
    // A button may already have started a change of screen, and a second one must not follow it.
    if (screen == SCREEN_STORY && fadestate != 2) endandleave();
    SetAlpha(1);
    effectalpha = 1.0f;
    draweff();
    if (maprollopen > 0) drawmaproll();
    drawpopup();
}

// The caption appears 80 pixels above the given point. Outside chapter 4 it also marks the click
// as used, which keeps storyclicknothing from replacing it with its own caption.
void showcaption(int x, int y, int n, int duration) {
    captionnum = n;
    captiontimer = 1;
    captionx = x;
    captiony = y - 80;
    captionduration = duration;
    if (storychapter != 4) storyclickdone = 1;
}

void drawcaption() {
    if (captiontimer <= 0) return;
    // Keeps the caption on the screen: a click at y 100 asks for 20 and gets 50.
    captionx = std::max(std::min(captionx, screenw - 200), 200);
    captiony = std::max(std::min(captiony, screenh - 50), 50);
    captiontimer += 1;
    SetAlpha(captionalpha());
    drawimagechecked(tooltipimg, fl(captionx), fl(captiony));
    drawtext(storychapterline(3 + captionnum), fl(captionx), fl(captiony - 7), 3, 7);
    SetAlpha(1);
    // At or past its end: a caption opened for under two frames would otherwise stay.
    if (captiontimer >= captionduration) captiontimer = captionnum = 0;
}

// Fades in over the first 20 frames and out over the last 20: with a duration of 100 the alpha is
// 0.5 at timer 10 and again at 90. The two ramps meet at full strength only for durations of 40 or
// more.
float captionalpha() {
    if (captiontimer > captionduration - 20) return 0.05f * fl(captionduration - captiontimer);
    return clamphigh(0.05f * fl(captiontimer));
}

void storyfadeout() {
    storyfadestate = 1;
    storyfadelevel = 1.0f;
}

void storyblackout() {
    storyfadestate = 2;
    storyfadelevel = 0.0f;
    storyblackcount = 0;
}

void storyfadein() {
    storyfadestate = 3;
    storyfadelevel = 0.0f;
}

// True in at most one frame per entry for a given number, so a scene can start sounds and openings
// with it.
bool storyat(int frame) { return storyframefresh == 1 && storyframe == frame; }

int storyscrolltime(int at1366, int at1280, int at1024) {
    if (screenw == 1366) return at1366;
    if (screenw == 1280) return at1280;
    if (screenw == 1024) return at1024;
    return 0;
}

// Moves 3 pixels left per frame strictly between the two limits: after 40 and until 100 gives
// frames 41 to 99, 59 steps or 177 pixels. The popup and pause tests are needed because a halted
// clock stays inside that window.
void storyscrollstep(int after, int until) {
    if (storyframe == 2) storyscroll = 0;
    if (storyframe <= after || storyframe >= until) return;
    if (maprollopen == 0 && popupfade <= 0.0f && paused == -1) storyscroll -= 3;
}

// The scene is two pictures side by side, each 1366 wide; a negative scroll shows more of the
// right one.
void drawstorybackground(float scroll) {
    drawimagechecked(bgaimg, scroll, 0.0f);
    drawimagechecked(bgbimg, scroll + 1366.0f, 0.0f);
}

void drawtitlepanel(int x, int y, float alpha, int first) {
    SetAlpha(alpha);
    drawimagechecked(storytextfieldimg, fl(x), fl(y));
    drawtext(storychapterline(first), fl(x), fl(y - 58), 3, 4);
    drawtextwrapped(storychapterline(first + 1), fl(x), fl(y - 23), 520, 18, 3, 7);
    drawtext(storychapterline(first + 2), fl(x), fl(y + 39), 3, 7);
    SetAlpha(1);
}

// Fades in over 20 frames after the given one, using the chapter's first three lines.
void storytitlepanel(int after, int x, int y) {
    if (storyframe <= after) return;
    drawtitlepanel(x, y, clamphigh(0.05f * fl(storyframe - after)), 1);
}

// Call it after the scene has tested its objects, so that it answers just the clicks none of them
// marked in storyclickdone.
void storyclicknothing(int after, int caption) {
    if (storyframe <= after || mhit1 != 1 || storyclickdone != 0 || storyend != 0) return;
    showcaption(mx, my, caption, 100);
    playsound(SOUND_CLICK, mx);
}

// Call it once per frame, as each call takes back one step. With at 100, the opening frame goes to
// 101 and back to 100; each held frame then steps to 101 and is returned to 100, and after closing
// the clock runs on from 101. Code after this call in the same frame sees the lowered clock.
void storymaproll(int at) {
    if (storyat(at) && maprollopen == 0) {
        openmaproll(-50, screenh + 50);
        storyframe += 1;
    }
    // Under a popup or the pause the clock did not step: taking one off would run it back.
    if (maprollopen > 0 && storyclockstepped == 1) storyframe -= 1;
}

// A scene may call this every frame once solved; the guard keeps the counter and the sound from
// starting again.
void storysolved() {
    if (storyend != 0) return;
    storyend = 1;
    PlayS_story(STORYSOUND_FINISH, centerx);
}

// hw and hh are half-sizes and the border itself does not count: x 1300 with hw 18 accepts 1283 to
// 1317.
bool storybox(float x, float y, float hw, float hh) {
    float dx = fl(mx) - x, dy = fl(my) - y;
    return dx > -hw && dx < hw && dy > -hh && dy < hh;
}

bool storypixelprobe(const TImage& image, float x, float y, const TImage& probe) {
    if (!image || !probe) return false;
    return TestImagesOverlap(image, fl(TruncateToInt(x)), fl(TruncateToInt(y)), 0, probe, fl(mx), fl(my), 0);
}

bool storypixel(const TImage& image, float x, float y) { return storypixelprobe(image, x, y, coll2img); }

std::string storychapterline(int k) { return storyline(storychapter, k); }

void loadstorypictures(const std::string& folder, std::span<const StoryPicture> pictures) {
    const std::string dir = "data\\story\\" + folder + "\\";
    for (const StoryPicture& p : pictures) {
        TImage& slot = storyimg(p.object, p.variant);
        slot = loadimagechecked(dir + p.file);
        // A negative hx means the picture keeps its default handle. The handle is set only on a
        // picture that did load.
        if (slot && p.hx >= 0) SetImageHandlePoint(slot, p.hx, p.hy);
    }
}

// Follows the pointer by 3 percent of the remaining way per frame. At width 1366 a pointer at 683
// aims at about -651. Targets run past the ends, 100 at the left edge, so the scroll really
// reaches its limit of 0 and does not just creep towards it; the clamp then stops it there.
void storypan() {
    if (storyframe == 2) storyscrollf = 0.0f;
    if (storyframe <= 40 || uilayer != 1) return;
    float target = 0.0f;
    if (screenw == 1024) target = 100.0f - 1.75f * fl(mx);
    if (screenw > 1024) target = 100.0f - 1.1f * fl(mx);
    storyscrollf -= (storyscrollf - target) * 0.03f;
    storyscrollf = std::clamp(storyscrollf, fl(screenw - 2732), 0.0f);
}

// Every global of this file back to its value at start.
void resetstoryglobals() {
    // The two globals that start at 1 are set by hand afterwards.
    resettostart(storyframe, storyend, storyleave, storyhomepart, storyfadestate, storyblackcount, storyclickdone,
                 storyscroll, storyscrollf, captionnum, captiontimer, captionx, captiony, captionduration, storyimg,
                 storytextfieldimg, bgaimg, bgbimg, sky1img, sky2img, newsimg, balloonimg, censoredimg, homebgimg,
                 storycloudimg, chimg, storyframeseen, storyframefresh, storyclockstepped);
    storychapter = 1;
    storyfadelevel = 1.0f;
}
