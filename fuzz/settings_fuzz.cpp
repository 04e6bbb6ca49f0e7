// The settings file, as a damaged or hand-edited file may hold it.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzkit.h"
#include "shell/settings.h"

// Each input is loaded as the settings file, and a value outside its range ends the process in a
// trap, which the fuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The comma operator runs both calls in order, once per process.
    static bool ready = (scratchfolder(), makepath(), true);
    (void)ready;
    putinput(userpath + "settings.txt", data, size);
    loadsettings();
    if (musicsetting < 0 || musicsetting > 280 || soundsetting < 0 || soundsetting > 280) __builtin_trap();
    // -1 passes, as do 1 to 15; 0 traps.
    if (curplayer != -1 && (curplayer < 1 || curplayer > 15)) __builtin_trap();
    if (cursormode < 1 || cursormode > 3) __builtin_trap();
    if ((fullscreen != 0 && fullscreen != 1) || videomode < 1 || videomode > 6) __builtin_trap();
    if ((levelhelpon != 0 && levelhelpon != 1) || (coinmode != 1 && coinmode != -1)) __builtin_trap();
    if (cardhighlight != 1 && cardhighlight != -1) __builtin_trap();
    return 0;
}
