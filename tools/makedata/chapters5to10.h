// The kit shared by the scene pictures of chapters 5 to 10 (chapters5to10*.cpp): the wide
// scene split into its two halves, the highlight drawn over an object under the pointer,
// and a few props that several scenes stand full of.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "makedata/bgscenery.h"

namespace makedata::chapterkit {

// A scene is two full-screen halves side by side, scrolled as one.
constexpr int scenew = 2732, sceneh = 768, halfw = 1366;

// story/<chapter>/bga and bgb cut from one scene: JPEG (made opaque, kept off pure black)
// or PNG where the sky stays transparent.
Job scenejob(int chapter, std::function<Canvas()> make, bool jpeg = true);

// The highlight of an object: a warm rim around its silhouette and a faint light over it,
// on a w x h canvas holding the object's top-left corner at (ox, oy).
Canvas rimglow(const Canvas& obj, int w, int h, float ox, float oy);
// The same on the object's own canvas.
Canvas rimglow(const Canvas& obj);

// One job writing an object and its highlight; pad > 0 makes the highlight that much larger
// on every side (for pictures drawn with the same centre).
Job withglow(std::string rel, std::string glowrel, std::function<Canvas()> make, int pad = 0);

// A wooden crate seen from the front, a little above and to its right: front face from
// (x, y) w x h, top and right faces `depth` deep.
void crate(Canvas& c, float x, float y, float w, float h, float depth, Color wood, uint32_t seed);

// A wall of rounded stones laid in courses over the box, `course` px high.
void stonewall(Canvas& c, float x0, float y0, float x1, float y1, float course, Color stone, uint32_t seed);

// A soft shadow of the path, dropped by (dx, dy), blurred only over the path's own box
// (a scene is too large to blur whole for every shadow in it).
void dropshadow(Canvas& c, const Path& p, float dx, float dy, float sigma, Color color = style::shadowink);

// Planks: a band of boards from (x0, y0) to (x1, y1), boards running along x.
void boards(Canvas& c, float x0, float y0, float x1, float y1, float board, Color wood, uint32_t seed);

// A lit lamp on a size x size canvas: a halo of `radius` round a bright core, both centred.
Canvas litlamp(int size, float radius, Color halo, float core, Color corecolor);

// A machine's lever: a steel rod, shaded across x from rodleft to rodleft + 6, and its red
// grip, each outlined.
void steellever(Canvas& c, const Path& rod, float rodleft, const Path& grip);

// Each chapter's pictures, one file each.
std::vector<Job> chapter5jobs();
std::vector<Job> chapter6jobs();
std::vector<Job> chapter7jobs();
std::vector<Job> chapter8jobs();
std::vector<Job> chapter9jobs();  // chapters 9 and 10: the ship, at sea and sailing home

}  // namespace makedata::chapterkit
