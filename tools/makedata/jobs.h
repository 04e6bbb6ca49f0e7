// The groups of the job table, one per data subfolder, each in a file of its own
// (ui.cpp, bg.cpp, ...). A new group: declare it here, write its file, and add one
// line to alljobs() in jobs.cpp.
#pragma once

#include <vector>

#include "makedata/registry.h"

namespace makedata {

std::vector<Job> handwrittenjobs();  // datasrc/texts and datasrc/branding, copied
std::vector<Job> musicjobs();
std::vector<Job> soundjobs();
std::vector<Job> bgjobs();
std::vector<Job> uijobs();
std::vector<Job> gamejobs();     // game/: bars, meters, plants, result stars
std::vector<Job> tableaujobs();  // tableau/: every card and the card-side creatures
std::vector<Job> effectsjobs();  // effects/: particle pictures
std::vector<Job> fontjobs();  // texts/: the six image fonts
std::vector<Job> signjobs();  // texts/: word pictures, point numerals, the buy button
std::vector<Job> chapterjobs1to4();   // story/1-home, story/1 .. story/4: the scenes' pictures
std::vector<Job> chapterjobs5to10();  // story/5 .. story/10

}  // namespace makedata
