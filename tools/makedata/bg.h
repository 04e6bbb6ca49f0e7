// The backdrops and the pictures around them: bg/ (the title landscape and the nine stage
// scenes), map/, shop/, the map roll and title panel of story/, and branding/. bgjobs()
// (jobs.h) gathers the groups below.
#pragma once

#include <vector>

#include "makedata/canvas.h"
#include "makedata/registry.h"

namespace makedata {

// bg/titlebg/*, and per stage band n: bg/bg<n>.jpg with map/map-pic<n>.png drawn from it.
std::vector<Job> titlejobs();
std::vector<Job> scenejobs();
std::vector<Job> mapjobs();  // map/ but the stage pictures
std::vector<Job> shopjobs();
std::vector<Job> storysharedjobs();
std::vector<Job> brandingjobs();  // the pages; datasrc/branding/splashconfig.txt names them

constexpr int backdropw = 1366, backdroph = 768;

// Stage band n (1..9) as a full-screen opaque picture.
Canvas stagescene(int n);
// The stage-group picture of the map, cut from the band's scene.
Canvas mappicture(const Canvas& scene, int n);

}  // namespace makedata
