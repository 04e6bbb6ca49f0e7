// The sounds of the data folder: music, the game's effects and the story's sounds.
#pragma once

#include <string>

namespace makedata {

// Each writes its files below datafolder (e.g. datafolder + "/music/menu.ogg") and
// returns false when one could not be written.
bool writemusic(const std::string& datafolder);
bool writegamesounds(const std::string& datafolder);
bool writestorysounds(const std::string& datafolder);

}  // namespace makedata
