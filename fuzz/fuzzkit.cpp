/*
 * Gives the fuzz targets one scratch folder per process and writes each input below it, where the
 * game's own path lookup finds it.
 */
#include "fuzz/fuzzkit.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/internal.h"
#include "platform/testing.h"

namespace fs = std::filesystem;

const std::string& scratchfolder() {
    static const std::string folder = [] {
        char name[] = "/tmp/morvandel-fuzz-XXXXXX";
        // mkdtemp writes the chosen name into the array, so it can't be a constant string.
        if (!mkdtemp(name)) throw std::runtime_error("no scratch folder");
        std::string f = std::string(name) + "/";
        setenv("XDG_DATA_HOME", f.c_str(), 1);
        SetBaseFolder(f);
        return f;
    }();
    return folder;
}

void putinput(const std::string& gamepath, const std::uint8_t* data, std::size_t size) {
    // Called for its effect: the base folder must be set before ResolvePath runs.
    scratchfolder();
    fs::path path = plat::ResolvePath(gamepath);
    fs::create_directories(path.parent_path());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path.string());
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
}
