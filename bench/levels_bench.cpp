// How fast the model player plays deals on one core: the tuning of all 103 levels rests
// on it, and wants at least 10,000 deals a second.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "cards/leveltables.h"
#include "levels/layouts.h"
#include "levels/simulate.h"
#include "levels/tune.h"
#include "platform/testing.h"

namespace {

// A board of each band, with the plants the ordinary road brings to it.
void BM_SimulateDeals(benchmark::State& state) {
    int level = static_cast<int>(state.range(0));
    std::string folder = (std::filesystem::temp_directory_path() / "morvandel-levels-bench").string();
    std::filesystem::create_directories(folder + "/data/levelz");
    SetBaseFolder(folder);
    initstagetable();
    inititemlevels();
    BoardSize size;
    int extras = 0, plants = 0;
    if (!tunedchoice(level, size, extras, plants) || !writelevel(level, designlevel(level, size, extras))) {
        state.SkipWithError("no board");
        return;
    }
    // The loader logs every deal; the benchmark's own table keeps standard output.
    std::fflush(stdout);
    int kept = dup(1), quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    int seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(playdeal(level, seed++, plants));
    std::fflush(stdout);
    dup2(kept, 1);
    close(kept);
    close(quiet);
    state.SetItemsProcessed(state.iterations());  // deals per second
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SimulateDeals)->Arg(5)->Arg(41)->Arg(99);

}  // namespace
