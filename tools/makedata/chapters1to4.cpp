#include "makedata/jobs.h"

namespace makedata {

// Placeholder until these chapters' scene pictures are drawn.
std::vector<Job> chapterjobs1to4() { return {}; }

}  // namespace makedata
