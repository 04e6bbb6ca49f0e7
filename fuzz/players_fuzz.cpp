// A player file, as a damaged or hand-edited file may hold it: read, sorted, saved and read
// again (what the game writes back must read back the same), and its running level resumed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cards/ingame.h"
#include "cards/levelfile.h"
#include "fuzz/fuzzkit.h"
#include "platform/internal.h"
#include "shell/players.h"
#include "shell/settings.h"

namespace {

std::string filebytes(const std::string& gamepath) {
    std::ifstream in(plat::ResolvePath(gamepath), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The seeds are the game's own files: a fresh profile and one with progress and a name.
void writeseeds(const std::string& corpus) {
    resetplayer(2);
    playername[2] = "Wren";
    playerid[2] = 4242;
    totalscore[2] = 123456;
    maxlevel[2] = playerlevel[2] = 37;
    for (int l = 1; l < 37; ++l) levelstars(2, l) = 1 + l % 3, levelfewest(2, l) = l;
    saveplayer(2);
    for (int p : {1, 2}) {
        std::ofstream out(corpus + "/seed-player" + std::to_string(p) + ".ppp", std::ios::binary);
        out << filebytes(playerfile(p));
    }
    resetplayer(2);
    saveplayer(2);
}

bool ready() {
    static bool done = (scratchfolder(), makepath(), loadplayers(9999), true);
    return done;
}

}  // namespace

// Under libFuzzer: an empty corpus folder (the first argument that is not a flag) is seeded.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    ready();
    for (int i = 1; i < *argc; ++i) {
        std::string arg = (*argv)[i];
        if (arg.empty() || arg[0] == '-') continue;
        std::error_code err;
        if (std::filesystem::is_directory(arg, err) && std::filesystem::is_empty(arg, err)) writeseeds(arg);
        break;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ready();
    putinput(playerfile(1), data, size);
    loadplayers(0);
    sortplayers();
    saveplayer(1);
    std::string first = filebytes(playerfile(1));
    loadplayers(0);
    saveplayer(1);
    if (filebytes(playerfile(1)) != first) __builtin_trap();
    curplayer = 1;
    curlevel = playerlevel[1];
    if (resumeflag[1] != 0) loadlevel();
    curplayer = -1;
    return 0;
}
