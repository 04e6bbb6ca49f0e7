// makedata --data <folder> [--icon <file>] [--src <datasrc>] [--only <prefix>,...] [--jobs <n>] [--times <n>]
// Writes the game's default data folder. Exits 1 when any file fails, naming each.
// --only runs the jobs whose names start with a prefix; --times lists the n slowest jobs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "makedata/jobs.h"

namespace {

// With times at 0 no list is printed, and jobs at 0 is passed to runjobs unchanged.
struct Options {
    std::string data, icon, src;
    std::vector<std::string> only;
    int jobs = 0;
    int times = 0;
};

// Reads the arguments as pairs of option and value. An option without a value, an unknown option
// or a missing --data makes it return false, and main then prints the usage and exits with 2.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        std::string value = argv[++i];
        if (arg == "--data") {
            o.data = value;
        } else if (arg == "--icon") {
            o.icon = value;
        } else if (arg == "--src") {
            o.src = value;
        } else if (arg == "--times") {
            o.times = std::atoi(value.c_str());
        } else if (arg == "--jobs") {
            o.jobs = std::atoi(value.c_str());
        } else if (arg == "--only") {
            // ui,,map gives the prefixes ui and map, and a second --only adds to the list.
            std::istringstream in(value);
            std::string part;
            while (std::getline(in, part, ','))
                if (!part.empty()) o.only.push_back(part);
        } else {
            return false;
        }
    }
    return !o.data.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: makedata --data <folder> [--icon <file>] [--src <datasrc>] [--only <prefix>,...] [--jobs <n>] [--times <n>]\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    makedata::Context ctx(o.data, o.src, o.icon);
    std::vector<makedata::Job> jobs = makedata::selectjobs(makedata::alljobs(), o.only);
    std::vector<double> seconds;
    // The report below reads seconds at every job's index, so runjobs has to leave one entry per
    // job.
    std::vector<std::string> errors = makedata::runjobs(jobs, ctx, o.jobs, &seconds);
    // Indices are sorted instead of the jobs, so times and names stay matched: seconds of 0.2, 1.5
    // and 0.7 give the order 1, 2, 0.
    std::vector<size_t> order(jobs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return seconds[a] > seconds[b]; });
    // A --times above the job count lists every job, and a zero or negative one lists none.
    for (size_t i = 0; i < order.size() && static_cast<int>(i) < o.times; ++i)
        std::printf("%8.0f ms  %s\n", seconds[order[i]] * 1000.0, jobs[order[i]].name.c_str());
    for (const std::string& e : errors) std::fprintf(stderr, "makedata: %s\n", e.c_str());
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    std::printf("makedata: %d files from %zu jobs in %lld ms%s\n", ctx.filecount(), jobs.size(),
                static_cast<long long>(ms), errors.empty() ? "" : ", with failures");
    return errors.empty() ? 0 : 1;
}
