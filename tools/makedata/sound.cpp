// data/sound/: the game's effects and the story's sounds, made by the writers of
// gamesounds.cpp and storysounds.cpp (click.ogg, the sound the game loads first to test
// that sound works at all, among them).
#include "makedata/jobs.h"
#include "makedata/sounds.h"

namespace makedata {

std::vector<Job> soundjobs() {
    return {
        folderjob("sound/story", writestorysounds),
        folderjob("sound", writegamesounds),
    };
}

}  // namespace makedata
