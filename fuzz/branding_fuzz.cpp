// The branding configuration, as a damaged or hand-edited file may hold it: read, and
// every page's file name asked whether it may be opened.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzkit.h"
#include "screens/splash.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    putinput("data\\branding\\splashconfig.txt", data, size);
    readintrosettingsfrom("data\\branding\\splashconfig.txt");
    if (intropagecount < 0 || intropagecount > INTROPAGES) __builtin_trap();
    for (int page = 1; page <= intropagecount; ++page) plainbrandingname(introfile[page]);
    return 0;
}
