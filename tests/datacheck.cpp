/*
 * Locates the game's data files and checks pictures and sounds against the sizes and lengths that
 * test tables expect. The check functions return an empty string on success or a short reason on
 * failure, so a test can compare with "" and print what went wrong. The list builders assemble
 * picture tables for the batch check, while the pixel helpers decode one picture and let tests
 * probe its RGBA bytes.
 */
#include "tests/datacheck.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/harness.h"

std::string datafolder() { return Harness::buildfolder() + "/data"; }

std::string checkpicture(const PictureRow& row) {
    std::string path = datafolder() + "/" + row.path;
    if (!std::filesystem::exists(path)) return "missing";
    plat::Pixels px;
    if (!plat::LoadPixels(path, px)) return "does not decode";
    if (px.w != row.width || px.h != row.height)
        return "is " + std::to_string(px.w) + "x" + std::to_string(px.h) + ", wanted " + std::to_string(row.width) +
               "x" + std::to_string(row.height);
    // Whole cells only: a 280 px wide picture cut into 17 px cells holds 280 / 17 = 16 per row,
    // the remainder unused.
    if (row.cells > 0) {
        int percolumn = px.h / row.cellheight, perrow = px.w / row.cellwidth;
        if (perrow * percolumn < row.cells) return "holds fewer cells than " + std::to_string(row.cells);
    }
    if (row.opaque)
        for (std::size_t i = 3; i < px.rgba.size(); i += 4)
            if (px.rgba[i] != 255) return "has transparent pixels";
    return "";
}

std::string checksound(const SoundRow& row) {
    std::string path = datafolder() + "/" + row.path;
    if (!std::filesystem::exists(path)) return "missing";
    if (MixerRate() == 0) OpenMixerWithoutDevice(44100);
    TSound sound = LoadSound(path, 0);
    if (!sound) return "does not decode";
    // Pull the whole sound through the mixer to measure it.
    TChannel ch = PlaySoundOn(sound);
    SetVolume(ch, 0);
    std::vector<std::int16_t> buffer(2 * 4410);
    int frames = 0;
    // The extra second of frames ends the loop for a sound that never stops, yet still lets it
    // exceed the limit below.
    while (IsChannelPlaying(ch) && frames < static_cast<int>(row.maxseconds * 44100) + 44100) {
        MixSamples(buffer.data(), 4410);
        frames += 4410;
    }
    float seconds = frames / 44100.0f;
    // Length is counted in blocks of 4410 frames, so 1.23 s measures as 1.3 s; the 0.1 s allowance
    // covers that rounding.
    if (seconds < row.minseconds || seconds > row.maxseconds + 0.1f)
        return "lasts about " + std::to_string(seconds) + " s";
    return "";
}

void checkpictures(const std::vector<PictureCase>& rows) {
    for (const PictureCase& r : rows) {
        // The row borrows the path's characters, so r must outlive it.
        PictureRow row{r.path.c_str(), r.width, r.height};
        row.opaque = r.opaque;
        EXPECT_EQ(checkpicture(row), "") << r.path;
    }
}

std::vector<PictureCase> pictureseries(const std::string& prefix, int first, int last, const std::string& ext, int w,
                                       int h) {
    std::vector<PictureCase> rows;
    for (int n = first; n <= last; ++n) rows.push_back({prefix + std::to_string(n) + ext, w, h});
    return rows;
}

std::vector<PictureCase> joinpictures(std::vector<std::vector<PictureCase>> parts) {
    std::vector<PictureCase> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

plat::Pixels datapixels(const std::string& rel) {
    plat::Pixels px;
    // A failed load is recorded but doesn't stop the calling test.
    EXPECT_TRUE(plat::LoadPixels(datafolder() + "/" + rel, px)) << rel;
    return px;
}

int pixelalpha(const plat::Pixels& px, int x, int y) {
    // Points outside the picture count as transparent.
    if (x < 0 || y < 0 || x >= px.w || y >= px.h) return 0;
    return px.rgba[(static_cast<size_t>(y) * px.w + x) * 4 + 3];
}

// Unlike pixelalpha, does no bounds check; the pointer is valid only while px keeps its buffer.
const std::uint8_t* pixelrgba(const plat::Pixels& px, int x, int y) {
    return &px.rgba[(static_cast<size_t>(y) * px.w + x) * 4];
}

// Only exact 0,0,0 counts, whatever the alpha.
bool hasblackpixel(const plat::Pixels& px) {
    for (size_t i = 0; i + 3 < px.rgba.size(); i += 4)
        if (px.rgba[i] == 0 && px.rgba[i + 1] == 0 && px.rgba[i + 2] == 0) return true;
    return false;
}
