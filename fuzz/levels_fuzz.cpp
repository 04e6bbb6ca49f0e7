// A level file, as a damaged or hand-made file may hold it: read, checked and, when the
// game accepts it, dealt.
#include <cstddef>
#include <cstdint>

#include "cards/ingame.h"
#include "cards/levelfile.h"
#include "fuzz/fuzzkit.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool ready = (scratchfolder(), makepath(), true);
    (void)ready;
    // The same bytes on any level: some rules depend on the level.
    curlevel = 1 + static_cast<int>(size % 103);
    curplayer = -1;
    putinput(levelpath(curlevel), data, size);
    loadlevel();
    return 0;
}
