// Work shared out over forked processes: the simulator plays through the game's global
// state, so each worker is a process of its own.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// How many workers this machine runs at once.
int workercount();

// Runs tasks 0 .. n-1, task t in worker t % workers, and gives each task's result in
// order; false when a worker failed. A result is plain bytes (no pointers).
bool runforked(int n, int workers, std::size_t size, const std::function<void(int task, int worker, void* out)>& run,
               void* results);

template <typename Result>
bool inparallel(int n, int workers, const std::function<Result(int task, int worker)>& run,
                std::vector<Result>& results) {
    results.assign(static_cast<std::size_t>(n), Result{});
    return runforked(
        n, workers, sizeof(Result),
        [&](int task, int worker, void* out) { *static_cast<Result*>(out) = run(task, worker); }, results.data());
}
