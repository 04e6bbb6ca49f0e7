// Checks of the generated data folder: each file there, of the size and shape the
// code relies on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/internal.h"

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

// A picture row whose path is built at run time (numbered series, a chapter's folder).
struct PictureCase {
    std::string path;
    int width, height;
    bool opaque = false;
};
// Expects every row's picture to be as the row says.
void checkpictures(const std::vector<PictureCase>& rows);
// prefix + n + ext for n = first..last, all at w x h.
std::vector<PictureCase> pictureseries(const std::string& prefix, int first, int last, const std::string& ext, int w,
                                       int h);
std::vector<PictureCase> joinpictures(std::vector<std::vector<PictureCase>> parts);
// The decoded picture at `rel` below data/; a failed decode is a test failure.
plat::Pixels datapixels(const std::string& rel);
// Alpha at (x, y); 0 outside the picture.
int pixelalpha(const plat::Pixels& px, int x, int y);
const std::uint8_t* pixelrgba(const plat::Pixels& px, int x, int y);
// True when some pixel is pure black (the colour a JPEG must not carry).
bool hasblackpixel(const plat::Pixels& px);
