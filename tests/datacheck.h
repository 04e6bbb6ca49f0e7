// Checks of the generated data folder: each file there, of the size and shape the
// code relies on.
#pragma once

#include <string>
#include <vector>

struct PictureRow {
    const char* path;  // below data/, as it lies on disk
    int width, height;
    // For cell sheets: the cell size and how many cells the code cuts (0: a whole picture).
    int cellwidth = 0, cellheight = 0, cells = 0;
    // Pictures the code places by their shape: fully opaque (cards, probes, JPEGs).
    bool opaque = false;
};

struct SoundRow {
    const char* path;     // below data/
    float minseconds = 0.05f, maxseconds = 120.0f;
};

// The data folder the build wrote (beside the test program).
std::string datafolder();
// Empty when the picture is as the row says, else what is wrong.
std::string checkpicture(const PictureRow& row);
// Empty when the sound decodes to a length within the row's bounds, else what is wrong.
std::string checksound(const SoundRow& row);
