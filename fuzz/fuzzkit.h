// What the fuzz targets share: a scratch folder made once per process that stands for both
// the per-user folder and the program's folder, and a quick way to put the input where the
// game will read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Makes the scratch folder on the first call and points XDG_DATA_HOME and the base folder
// at it; gives its path with a trailing slash.
const std::string& scratchfolder();
// Writes the fuzz input to a file named as the game names it (backslashes allowed),
// making its folders.
void putinput(const std::string& gamepath, const std::uint8_t* data, std::size_t size);
