// What a frame costs the platform: hit tests under the pointer and drawing pictures.
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace {

TImage picture(int w, int h) {
    plat::Pixels px;
    px.w = w, px.h = h;
    px.rgba.assign(static_cast<std::size_t>(w) * h * 4, 200);
    std::string path = "/tmp/morvandel-bench-" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    plat::WritePng(path, px);
    TImage img = LoadImageFile(path, -1);
    std::remove(path.c_str());
    return img;
}

// A pointer probe tested against a card, as every card under the pointer is each frame.
void BM_OverlapCardAndProbe(benchmark::State& state) {
    SetAutoCenterHandle(1);
    TImage card = picture(96, 142), probe = picture(3, 3);
    SetRotation(static_cast<float>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(TestImagesOverlap(card, 500, 400, 0, probe, 530, 420, 0));
    SetRotation(0);
}
BENCHMARK(BM_OverlapCardAndProbe)->Arg(0)->Arg(30);

// A frame of 104 card-sized pictures over a full-screen background, moved a pixel each
// frame so that every frame is composed and shown again.
void BM_DrawFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    InitPlatform();
    OpenDisplay(1024, 768, 0, 60, 0);
    SetAutoCenterHandle(1);
    TImage bg = picture(1366, 768), card = picture(96, 142);
    int shift = 0;
    for (auto _ : state) {
        Cls();
        DrawImageFrame(bg, 512, 384, 0);
        for (int i = 0; i < 104; ++i) DrawImageFrame(card, static_cast<float>(100 + i * 8 + shift), 300.5f, 0);
        Flip(0);
        shift ^= 1;
    }
    ShutdownPlatform();
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

}  // namespace
