// What the scene pictures of chapters 1 to 4 (chapters1to4*.cpp) share: the murklings
// that turn up in three of them, a sky, and the jobs of each chapter.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "makedata/chapters5to10.h"

namespace makedata::storya {

using chapterkit::halfw;
using chapterkit::sceneh;
using chapterkit::scenew;

// A murkling: a round marsh imp with one ear up, big eyes and a wide mouth, standing
// on `foot` with its middle at x, h tall. `look` -1 left, 0 ahead, 1 right; asleep
// closes the eyes; growl opens the mouth on a row of teeth.
struct MurklingLook {
    Color body = rgb(0x5e7a4a);
    float look = 0.0f;
    bool asleep = false;
    bool growl = false;
    float squash = 1.0f;  // below 1: wider and lower, as one lying down
};
void murkling(Canvas& c, float x, float foot, float h, const MurklingLook& look);

// A day sky down to `horizon` (and a little further, for the land to cover), with a few
// flat clouds.
void daysky(Canvas& c, float horizon, uint32_t seed);

// The object and its highlight, the highlight on a canvas `pad` px larger on each side.
Job withglow(const std::string& rel, const std::string& glowrel, std::function<Canvas()> make, int pad = 0);

// A picture drawn as bright as the chapter-1 room's pointer pictures: the object lit up
// with a gold rim, opaque where the object is (its hit shape).
Canvas brightcopy(const Canvas& obj);

std::vector<Job> homejobs();      // story/1-home
std::vector<Job> introjobs();     // story/1
std::vector<Job> chapter2jobs();  // story/2
std::vector<Job> chapter3jobs();  // story/3
std::vector<Job> chapter4jobs();  // story/4

}  // namespace makedata::storya
