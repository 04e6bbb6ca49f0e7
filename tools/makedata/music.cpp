// data/music/: the tunes, made by the writer of musictracks.cpp.
#include "makedata/jobs.h"
#include "makedata/sounds.h"

namespace makedata {

std::vector<Job> musicjobs() {
    return {
        folderjob("music", writemusic),
    };
}

}  // namespace makedata
