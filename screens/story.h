// The story engine: screen 18, one chapter at a time between levels. It sets a chapter up,
// runs its scene once per frame, counts the end, and offers the scenes captions and the
// shared scene rules below (scroll, background, title panel, click on nothing, map roll).
//
// How a chapter plugs in (screens/chapters.h):
// - preparesceneN resets every state value of chapter N; called on each entry, so a second
//   visit starts fresh. storyscroll and storyscrollf are already 0 when it runs.
// - loadsceneN loads the chapter's own pictures into storyimg and the named slots, with
//   SetAutoCenterHandle on. The engine has loaded storytextfieldimg and the background
//   halves bgaimg/bgbimg (top-left handles) before it.
// - storysceneN runs one frame. The engine has stepped storyframe and set the fade's grey,
//   alpha blending, alpha 1 and scale 1. A click the scene must not see (one that closes the
//   pause overlay, belongs to a popup, or comes while the screen fades out) is already hidden:
//   mhit1 reads 0 in the scene that frame.
#pragma once

#include <span>
#include <string>

#include "platform/platform.h"
#include "shell/tables.h"

// Chapter and flow.
extern int storychapter;    // 1..10
extern int storyframe;      // frames since entry; stands still under a popup or the pause
extern int storyend;        // 0 running; a solved scene sets 1; counted to 100, then 101
extern int storyleave;      // 1: leave the chapter this frame
extern int storyhomepart;   // chapter 1: 0 in the intro, then the home part's own clock
extern int storyfadestate;  // 0 none, 1 fading out, 2 black pause, 3 fading in
extern float storyfadelevel;  // 0..1, multiplies the screen fade's grey
extern int storyblackcount;   // frames of the black pause, 0..150
extern int storyclickdone;    // 1 once something took this frame's click; scenes clear it
extern int storyscroll;       // background x offset, 0 or negative
extern float storyscrollf;    // the same for the chapters that follow the pointer

// Caption, one at a time.
extern int captionnum;       // caption n shows story line s + 3 + n of the chapter's section
extern int captiontimer;     // 0 closed; 1 on opening, +1 per drawn frame
extern int captionx, captiony;
extern int captionduration;  // the timer value at which it closes

// Pictures: storyimg(object, variant), objects and variants 0..11; variant 1 is the plain
// picture. An empty slot draws nothing.
extern Grid<TImage, 12, 12> storyimg;
extern TImage storytextfieldimg, bgaimg, bgbimg;
extern TImage sky1img, sky2img, newsimg, balloonimg, censoredimg, homebgimg;
extern Table<TImage, 6> storycloudimg;  // 1..5
extern Table<TImage, 5> chimg;          // 1..4
// rainimg lives with the particles (shell/effects.h).

// Chapter 1's scene state (the intro and the home part).
extern int ch1shake, ch1spin, storyhidingplace;
extern int homecarpet, homeclock, homepillow1, homepillow2, homerollfound;
extern int homeclockx, homepillow1x;
extern float homepillow2vx, homepillow2vy, homepillow2dx, homepillow2dy;

// Chapter 2's scene state.
extern int ch2plank2, ch2plank1, ch2iron, ch2mower, ch2fall, ch2crowgone, ch2door, ch2wobble, ch2bob,
    ch2crowflap, ch2rise;

void inststory(int chapter);
void preparestory(int chapter);
void loadstorystuff_dynamic(int chapter);
void deletestorystuff_dynamic();
void showstory();

// Captions: open caption n at (x, y - 80) for `duration` frames; draw the open one. Opening
// marks the click as taken, except in chapter 4.
void showcaption(int x, int y, int n, int duration);
void drawcaption();
// The open caption's alpha at its timer: in over 20 frames, out over its last 20.
float captionalpha();

// The story fade between chapter 1's intro and its home part.
void storyfadeout();
void storyblackout();
void storyfadein();

// --- Shared scene rules -------------------------------------------------------------------

// True in the one frame the story clock reaches `frame`; false while the clock stands still
// on it (popup, pause, map roll hold). Tie every event of a story frame to this.
bool storyat(int frame);
// The scroll time of a chapter: the value for the virtual width 1366, 1280 or 1024, else 0.
int storyscrolltime(int at1366, int at1280, int at1024);
// Scroll: storyscroll := 0 at frame 2; then -3 in each frame with after < storyframe < until
// while the map roll is closed, no popup is up and the game runs (after 0: no start frame).
void storyscrollstep(int after, int until);
// The two background halves at x offset `scroll` (bgbimg 1366 further right).
void drawstorybackground(float scroll);
// The title panel centred on (x, y) with alpha: panel, then lines s + first (title, font 4,
// at y - 58), s + first + 1 (paragraph wrapped at 520, line height 18, font 7, at y - 23) and
// s + first + 2 (subtitle, font 7, at y + 39) of the chapter's section.
void drawtitlepanel(int x, int y, float alpha, int first);
// Rule 3: once storyframe is above `after`, the panel at (x, y) fading in over 20 frames.
void storytitlepanel(int after, int x, int y);
// Rule 8: after `after`, a click nothing took while storyend is 0 opens `caption` for 100
// frames at the pointer and plays the click sound.
void storyclicknothing(int after, int caption);
// Rule 10: the map roll at frame `at` from the lower left corner, and the hold of the story
// clock while it is open (it undoes only a step the clock took). Call last in the scene.
void storymaproll(int at);
// Rule 11: solved; storyend := 1 and the finish sound, once.
void storysolved();
// Pointer tests of rule 5. Box: |mx - x| < hw and |my - y| < hh. Pixel: the picture's frame 0
// at (x, y) made whole against a probe (coll2img by default) at the pointer.
bool storybox(float x, float y, float hw, float hh);
bool storypixel(const TImage& image, float x, float y);
bool storypixelprobe(const TImage& image, float x, float y, const TImage& probe);
// Line s + k of the current chapter's story section.
std::string storychapterline(int k);

// One picture of a chapter for storyimg(object, variant); a handle point (hx >= 0) replaces
// the one the load gave it.
struct StoryPicture {
    int object, variant;
    const char* file;
    int hx = -1, hy = -1;
};
// Loads each picture from data\story\<folder>\ into its slot, with the handle mode in force.
void loadstorypictures(const std::string& folder, std::span<const StoryPicture> pictures);
// The picture follows the pointer: storyscrollf := 0 at frame 2; after frame 40, while the
// screen's buttons react, it eases 3% a frame towards the pointer's target, kept on the picture.
void storypan();

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetstoryglobals();
