/*
 * Gives tests a temporary folder that lives as long as its object, and builds the files they feed
 * the game. Pictures go from makepixels to writepng. WAV bytes are nested: fmtbody goes into a
 * chunk, the chunks go into riff, and le writes the numbers in both.
 */
#include "tests/fixtures.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "morvandel-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

plat::Pixels makepixels(int w, int h, const std::function<Rgba(int x, int y)>& colour) {
    plat::Pixels px;
    px.w = w;
    px.h = h;
    px.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba c = colour(x, y);
            std::uint8_t* p = &px.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return px;
}

std::string writepng(const std::string& path, const plat::Pixels& px) {
    if (!plat::WritePng(path, px)) throw std::runtime_error("cannot write " + path);
    return path;
}

std::string readfile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    // A file that cannot be opened reads as an empty string.
    out << in.rdbuf();
    return out.str();
}

void writefile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string wav::le(std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
}

std::string wav::chunk(const std::string& id, const std::string& body) {
    // The size leaves out the pad byte: a 3-byte body is stored with size 3 and takes 12 bytes in
    // all.
    std::string c = id + le(static_cast<std::uint32_t>(body.size()), 4) + body;
    if (body.size() % 2) c += '\0';
    return c;
}

std::string wav::fmtbody(int channels, int samplerate, int bits, int tag) {
    // 16-bit stereo gives 4 bytes a frame, so 176400 bytes a second at 44100 Hz.
    int align = channels * bits / 8;
    return le(tag, 2) + le(channels, 2) + le(samplerate, 4) + le(samplerate * align, 4) + le(align, 2) + le(bits, 2);
}

std::string wav::riff(const std::string& chunks) {
    return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

std::string withint(std::string bytes, std::size_t offset, std::int32_t v) {
    // Overwrites without growing, so the string must already hold offset + 4 bytes; -2 goes in as
    // fe ff ff ff.
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff);
    return bytes;
}
