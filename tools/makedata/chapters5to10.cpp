#include "makedata/jobs.h"

namespace makedata {

// Placeholder until these chapters' scene pictures are drawn.
std::vector<Job> chapterjobs5to10() { return {}; }

}  // namespace makedata
