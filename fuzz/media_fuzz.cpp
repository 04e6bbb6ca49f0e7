// The pictures, sounds and icon of the data folder, as a damaged or replaced file may hold
// them: every input is offered to each reader, which takes it by its content. A picture
// that loads is no larger than the game keeps, and is also cut into cells and tested for
// overlap; a sound that loads is played into the mixer. What does not load says why.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzkit.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace {

// Every refusal names its reason, for the log.
void refused() {
    if (GetLoadFailure().empty()) __builtin_trap();
}

void pictures(std::size_t size) {
    TImage whole = LoadImageFile("data\\ui\\fuzz.png", 0);
    if (!whole) return refused();
    std::int32_t w = GetImageWidth(whole), h = GetImageHeight(whole);
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) __builtin_trap();
    TestImagesOverlap(whole, 0, 0, 0, whole, static_cast<float>(w / 2), static_cast<float>(h / 2), 0);
    // Cells of a size the input picks, as the game cuts its sheets.
    auto cw = static_cast<std::int32_t>(1 + size % 37), ch = static_cast<std::int32_t>(1 + size % 29);
    TImage cells = LoadImageCells("data\\ui\\fuzz.png", cw, ch, 0, (w / cw) * (h / ch), 0);
    if (cells && (GetImageWidth(cells) != cw || GetImageHeight(cells) != ch)) __builtin_trap();
}

void sound() {
    TSound s = LoadSound("data\\sound\\fuzz.ogg", 0);
    if (!s) return refused();
    TChannel ch = PlaySoundOn(s);
    std::int16_t out[2 * 512];
    for (int i = 0; i < 4 && ch && IsChannelPlaying(ch); ++i) MixSamples(out, 512);
    StopChannel(ch);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool mixer = [] {
        OpenMixerWithoutDevice(44100);
        return true;
    }();
    (void)mixer;
    putinput("data\\ui\\fuzz.png", data, size);
    pictures(size);
    putinput("data\\sound\\fuzz.ogg", data, size);
    sound();
    putinput("icon32.ico", data, size);
    ExtractIconA(0, "icon32.ico", 0);
    return 0;
}
