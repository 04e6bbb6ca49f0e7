// The three text files, as a damaged or hand-edited file may hold them: read, then every
// line looked up as the screens do.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzkit.h"
#include "shell/texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const char* name : {"menutexts", "storytexts", "gametexts"})
        putinput(std::string("data\\texts/") + name + ".txt", data, size);
    loadmenutexts();
    loadstorytexts();
    loadgametexts();
    for (int s = -1; s <= 101; ++s)
        for (int k = -1; k <= 40; ++k) {
            menuline(s, k);
            storyline(s, k);
            gameline(s, k);
        }
    return 0;
}
