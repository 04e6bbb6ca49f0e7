// Small helpers the tests share: a temporary folder and pictures written pixel by pixel.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/internal.h"

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

struct Rgba {
    std::uint8_t r, g, b, a;
};

// w x h pixels, each from colour(x, y).
plat::Pixels makepixels(int w, int h, const std::function<Rgba(int x, int y)>& colour);
// Writes them as a PNG with alpha and gives the path.
std::string writepng(const std::string& path, const plat::Pixels& px);

std::string readfile(const std::string& path);
void writefile(const std::string& path, const std::string& bytes);
// The bytes with a 32-bit little-endian value put in at offset, as a player file holds it.
std::string withint(std::string bytes, std::size_t offset, std::int32_t v);

// WAV files built chunk by chunk, so that a test can break exactly one part of one.
namespace wav {
std::string le(std::uint32_t v, int bytes);  // little-endian
std::string chunk(const std::string& id, const std::string& body);  // padded to an even length
std::string fmtbody(int channels, int samplerate, int bits, int tag = 1);  // what "fmt " holds
std::string riff(const std::string& chunks);
}  // namespace wav
