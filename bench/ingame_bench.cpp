// What one frame of the in-game screen costs at 1366 x 768, drawn as the game draws on a
// machine without a graphics card: a board just dealt under a full particle pool, and a
// board standing idle. BM_BlendPass is the yardstick: one plain pass over what such a
// frame shows, so the others read as multiples of it in the same run.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>
#include <fstream>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "cards/cardstate.h"
#include "cards/ingame.h"
#include "cards/levelfile.h"
#include "cards/leveltables.h"
#include "game/assemble.h"
#include "platform/testing.h"
#include "shell/effects.h"
#include "shell/fade.h"
#include "shell/players.h"
#include "shell/settings.h"
#include "shell/startup.h"

namespace fs = std::filesystem;

namespace {

constexpr int benchlevel = 5;

// Ten columns of four: 40 cards, the most our layouts deal.
std::string boardbytes() {
    LevelWords words{};
    int slot = 1;
    for (int d = 1; d <= 4; ++d)
        for (int c = 1; c <= 10; ++c) {
            const int fields[] = {99, 0, 20 + 48 * (c - 1), 30 + 10 * (d - 1), 1, c, d, 0, 0};
            for (int f = 0; f < RECORDWORDS; ++f) words[static_cast<std::size_t>(recordword(slot, f))] = fields[f];
            slot += 1;
        }
    std::string bytes;
    for (std::int32_t w : words)
        for (int b = 0; b < 4; ++b) bytes += static_cast<char>((static_cast<std::uint32_t>(w) >> (8 * b)) & 0xff);
    return bytes;
}

// The built data folder beside the program, with our own level in place of its levels.
std::string benchfolder() {
    std::string pattern = (fs::temp_directory_path() / "morvandel-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    fs::path data = fs::path(pattern) / "data";
    fs::create_directories(data / "levelz");
    fs::path built = fs::canonical("/proc/self/exe").parent_path() / "data";
    for (const fs::directory_entry& e : fs::directory_iterator(built))
        if (e.path().filename() != "levelz") fs::create_symlink(e.path(), data / e.path().filename());
    std::ofstream(data / "levelz" / "005.lvl", std::ios::binary) << boardbytes();
    return pattern;
}

// The game started at 1366 x 768, on the in-game screen with the deal done.
std::string startgame() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    std::string folder = benchfolder();
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    UseManualClock(true);
    SetBaseFolder(folder);
    assemblegame();
    startup();
    SetResolution(1366, 768);
    screenw = 1366, screenh = 768;
    curplayer = 1;
    playerlevel[1] = maxlevel[1] = benchlevel;
    cardback[1] = 1;
    multiplier[1] = 1;
    readmouse = 1;
    selectedlevel = benchlevel;
    goscreen(SCREEN_GAME, 0);
    for (int i = 0; i < 400 && !(screen == SCREEN_GAME && gamestate == 2 && gameframe > 200); ++i) runframe();
    if (screen != SCREEN_GAME || gamestate != 2) throw std::runtime_error("the bench level did not deal");
    return folder;
}

// One start for every run: pictures the game keeps across levels belong to one display.
void ensuregame() {
    static const std::string folder = startgame();
    static const struct Cleanup {
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } cleanup;
}

// Keeps every slot of the pool taken with long-lived glowing coins.
void fillpool() {
    for (int i = 1; i <= EFFECTS; ++i)
        if (effectkind[i] == 0) addeffect(static_cast<float>(100 + i), static_cast<float>(200 + i % 300), 905, 0, 0);
}

void BM_InGameFrameFullPool(benchmark::State& state) {
    ensuregame();
    for (auto _ : state) {
        fillpool();
        runframe();
    }
    // To look at the frame being measured.
    if (const char* png = std::getenv("MORVANDEL_BENCH_CAPTURE")) CaptureCanvas(png);
}
BENCHMARK(BM_InGameFrameFullPool)->Unit(benchmark::kMillisecond);

void BM_InGameFrameIdle(benchmark::State& state) {
    ensuregame();
    cleareffects();
    for (auto _ : state) runframe();
}
BENCHMARK(BM_InGameFrameIdle)->Unit(benchmark::kMillisecond);

// Premultiplied src over dst, eight bits a channel, as a compiler vectorises it.
void blendrow(std::uint32_t* dst, const std::uint32_t* src, int n) {
    for (int i = 0; i < n; ++i) {
        std::uint32_t s = src[i], d = dst[i], keep = 255 - (s >> 24);
        std::uint32_t rb = ((d & 0xff00ffu) * keep + 0x800080u) >> 8 & 0xff00ffu;
        std::uint32_t g = ((d & 0x00ff00u) * keep + 0x008000u) >> 8 & 0x00ff00u;
        dst[i] = s + (rb | g);
    }
}

// The background copied, 60 cards of 96 x 142 blended, two HUD bands blended.
void BM_BlendPass(benchmark::State& state) {
    constexpr int w = 1366, h = 768, cw = 96, ch = 142, band = 70;
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(w) * h), background(frame.size(), 0xff3a6e2au);
    std::vector<std::uint32_t> card(static_cast<std::size_t>(cw) * ch, 0xfff0e8d8u), hud(static_cast<std::size_t>(w) * band);
    for (int i = 0; i < ch; i += 7) card[static_cast<std::size_t>(i) * cw] = 0x80402010u;  // some edge alpha
    for (std::size_t i = 0; i < hud.size(); ++i) hud[i] = i % 3 ? 0xe0503018u : 0x40201008u;
    for (auto _ : state) {
        std::memcpy(frame.data(), background.data(), frame.size() * 4);
        for (int k = 0; k < 60; ++k) {
            int x0 = 20 + (k % 12) * 110, y0 = 60 + (k / 12) * 110;
            for (int y = 0; y < ch && y0 + y < h; ++y)
                blendrow(&frame[static_cast<std::size_t>(y0 + y) * w + x0], &card[static_cast<std::size_t>(y) * cw], cw);
        }
        for (int y = 0; y < band; ++y) {
            blendrow(&frame[static_cast<std::size_t>(y) * w], &hud[static_cast<std::size_t>(y) * w], w);
            blendrow(&frame[static_cast<std::size_t>(h - band + y) * w], &hud[static_cast<std::size_t>(y) * w], w);
        }
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BlendPass)->Unit(benchmark::kMillisecond);

}  // namespace
