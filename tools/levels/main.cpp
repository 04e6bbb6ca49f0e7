// makelevels --base <folder> [--report <file>] [--levels <first>-<last>] [--deals <n>] [--bench <n>] [--tune <table>]
// Designs, tunes and writes <folder>/data/levelz/001.lvl .. 103.lvl, checks every file
// through the game's own loader and validator, and writes the table of results. Exits 1
// when a level cannot be built or is refused. The boards come from the tuned table;
// --tune searches them afresh against the simulator and writes the table.
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cards/cardstate.h"
#include "cards/levelfile.h"
#include "cards/leveltables.h"
#include "levels/layouts.h"
#include "levels/simulate.h"
#include "levels/tune.h"
#include "levels/workers.h"
#include "platform/testing.h"
#include "screens/map.h"

namespace {

struct Options {
    std::string base, report, tune;
    int first = 1, last = LASTLEVEL, deals = 4000, bench = 0;
};

// Options are read as pairs of name and value, and an unknown name fails at once.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i], value = argv[i + 1];
        if (arg == "--base") o.base = value;
        else if (arg == "--report") o.report = value;
        else if (arg == "--tune") o.tune = value;
        else if (arg == "--deals") o.deals = std::atoi(value.c_str());
        else if (arg == "--bench") o.bench = std::atoi(value.c_str());
        else if (arg == "--levels") {
            // Both numbers are needed: "7" is refused, and a single level is written "7-7".
            if (std::sscanf(value.c_str(), "%d-%d", &o.first, &o.last) != 2) return false;
        } else return false;
    }
    // argc counts the program's name, so complete pairs make it odd. With "--base x --report" it
    // is 4: the loop has left the last name unread, and the run is refused here.
    if (argc % 2 == 0) return false;
    // atoi gives 0 for text that is no number, so a bad --deals is refused here, while a bad
    // --bench just leaves the bench off.
    return !o.base.empty() && o.first >= 1 && o.last <= LASTLEVEL && o.first <= o.last && o.deals > 0;
}

struct Counts {
    int cards = 0, rankcards = 0, extras = 0, locks = 0;
};

// A random card counts as a rank card, since reportline takes rankcards from 52 to get the stock.
// Locks are counted apart from the kind, so a locked rank card adds to both counts.
Counts countcards(const std::vector<LevelCard>& slots) {
    Counts n;
    for (const LevelCard& c : slots) {
        if (c.kind == 0) continue;
        n.cards += 1;
        if (isrank(c.kind) || c.kind == KIND_RANDOM) n.rankcards += 1;
        else n.extras += 1;
        if (c.group > 0) n.locks += 1;
    }
    return n;
}

// The file as the game reads it, judged by the game's own validator.
std::string verify(int level, const std::vector<LevelCard>& slots) {
    LevelWords words{};
    std::string fault = readlevelfile(levelpath(level), words);
    if (fault.empty()) fault = checklevel(words, level);
    if (fault.empty()) fault = checkgeometry(slots, level);
    if (fault.empty() && words != slotwords(slots)) fault = "the file differs from its layout";
    return fault;
}



std::string reportline(int level, const TunedLevel& t, const Band& band) {
    Counts n = countcards(t.slots);
    int stage = stageoflevel(level);
    float rate = t.result.winrate();
    // Where a chapter opens a new band, its first level eases off from the hardest level of
    // the band before, a little over the top of its own.
    bool seam = chapteroflevel(level) > 0 && rate > band.hi && rate <= band.aim + 0.02f;
    const char* mark = rate < band.lo ? "low" : (rate > band.hi ? (seam ? "seam" : "high") : "ok");
    char line[256];
    std::snprintf(line, sizeof line,
                  "%5d %5d %6d  %-9s %-9s %5d %5d %5d %6d %5d %6d   %5.3f  %5.3f  %5.3f  %4.2f-%4.2f %-4s  %5.3f %5.2f\n",
                  level, stage, targetof(level), formationname(formationoflevel(level)),
                  *openingname(openingoflevel(level)) ? openingname(openingoflevel(level)) : "-", n.cards, n.rankcards,
                  52 - n.rankcards, n.extras, n.locks, std::popcount(static_cast<unsigned>(t.plants)), rate, t.bare.winrate(), band.aim, band.lo,
                  band.hi, mark, static_cast<float>(t.result.cleared) / t.result.deals, t.result.meanleft());
    return line;
}

// The simulator's speed on one core, on boards of the early, middle and late levels.
int bench(int deals) {
    for (int level : {5, 41, 99}) {
        BoardSize size;
        int extras = 0, plants = 0;
        if (!tunedchoice(level, size, extras, plants) || !writelevel(level, designlevel(level, size, extras))) return 1;
        auto start = std::chrono::steady_clock::now();
        SimResult r = simulatelevel(level, deals, 1, plants);
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fprintf(stderr, "makelevels: %d deals of level %d in %.2f s: %.0f deals per second\n", r.deals, level, s,
                     r.deals / (s > 0 ? s : 1e-9));
        if (r.failed > 0) return 1;
    }
    return 0;
}

// Each stage's wins over all its deals, against the band of its stages, and the level
// that is hardest in it.
std::string stagesummary(const std::vector<TunedLevel>& levels) {
    std::string text = "\nstage  levels   won    band      in   hardest\n";
    for (int stage = 1; stage <= 27; ++stage) {
        int deals = 0, wins = 0, first = stageend[stage - 1] + 1, hardest = 0;
        float least = 2;
        for (const TunedLevel& t : levels) {
            if (t.level < first || t.level > stageend[stage] || t.slots.empty()) continue;
            deals += t.result.deals, wins += t.result.wins;
            if (t.result.winrate() <= least) least = t.result.winrate(), hardest = t.level;
        }
        if (deals == 0) continue;
        Band band = bandoflevel(first + 1);
        float rate = static_cast<float>(wins) / deals;
        char line[120];
        std::snprintf(line, sizeof line, "%5d  %3d-%-3d  %5.3f  %4.2f-%4.2f %-4s  %3d %s\n", stage, first,
                      stageend[stage], rate, band.lo, band.hi, rate < band.lo ? "low" : (rate > band.hi ? "high" : "ok"),
                      hardest, hardest == stageend[stage] ? "(the last)" : "(not the last)");
        text += line;
    }
    return text;
}

// What a built level's worker sends back: plain values, as it crosses a pipe.
struct Built {
    bool found = false, made = false;
    BoardSize size;
    int extras = 0, plants = 0;
    SimResult result, bare;
};

// The table's levels, played in parallel; each worker writes the files of its levels.
bool buildall(const Options& o, std::vector<TunedLevel>& levels, std::vector<int>& missing) {
    std::vector<Built> built;
    int n = o.last - o.first + 1;
    bool ok = inparallel<Built>(n, workercount(),
                                [&](int i, int) {
                                    bool found = false;
                                    TunedLevel t = buildlevel(o.first + i, o.deals, found);
                                    return Built{found, !t.slots.empty(), t.size, t.extras, t.plants, t.result, t.bare};
                                },
                                built);
    for (int i = 0; i < n && ok; ++i) {
        const Built& b = built[static_cast<std::size_t>(i)];
        TunedLevel t;
        t.level = o.first + i;
        if (!b.found) missing.push_back(t.level);
        if (b.made) t.slots = designlevel(t.level, b.size, b.extras);
        t.size = b.size, t.extras = b.extras, t.plants = b.plants, t.result = b.result, t.bare = b.bare;
        levels.push_back(t);
    }
    return ok;
}

// The ordinary road, level by level: each level tuned with the plants the one before left.
void tuneall(const Options& o, std::vector<TunedLevel>& levels) {
    std::vector<std::vector<int>> taken;
    // A search that starts past level 1 takes the road's plants there from the table.
    BoardSize size;
    int extras = 0, plants = 0;
    if (o.first > 1) tunedchoice(o.first, size, extras, plants);
    for (int level = o.first; level <= o.last; ++level) {
        plants = giftedplants(level, level > o.first ? roadplants(levels.back()) : plants);
        // A stage's last level is harder than the rest of its stage; a chapter's first level
        // is easier than the one before.
        float above = -1, below = 2;
        int s = stageoflevel(level);
        for (const TunedLevel& e : levels)
            if (e.level > stageend[s - 1] && level == stageend[s]) below = std::min(below, e.result.winrate() - 0.004f);
        if (chapteroflevel(level) > 0 && !levels.empty() && levels.back().level == level - 1)
            above = levels.back().result.winrate() + 0.004f;
        TunedLevel t = tunelevel(level, plants, o.deals, taken, above, below);
        if (!t.slots.empty()) taken.push_back(boardplaces(t.slots));
        std::fprintf(stderr, "makelevels: level %d: %s, %.3f (without plants %.3f), aim %.3f\n", level,
                     formationname(formationoflevel(level)), t.result.winrate(), t.bare.winrate(),
                     bandoflevel(level).aim);
        levels.push_back(t);
    }
}

bool writetext(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    bool ok = f && std::fputs(text.c_str(), f) >= 0;
    // A file that opened is closed even when the text failed, and an error on closing counts as a
    // failed write.
    if (f) ok = std::fclose(f) == 0 && ok;
    if (!ok) std::fprintf(stderr, "makelevels: cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: makelevels --base <folder> [--report <file>] [--levels <first>-<last>] [--deals <n>] [--bench <n>] [--tune <table>]\n");
        return 2;
    }
    // The loader and the deal log every deal; a tuning run plays hundreds of thousands.
    if (!std::freopen("/dev/null", "w", stdout)) return 1;
    SetBaseFolder(o.base);
    std::error_code err;
    std::filesystem::create_directories(GetBaseFolder() + "data/levelz", err);
    initstagetable();
    inititemlevels();
    if (o.bench > 0) return bench(o.bench);
    auto start = std::chrono::steady_clock::now();
    std::string table =
        "level stage target  formation opening   cards  rank stock extras locks plants   won    bare   aim    band      in"
        "    clear  left\n";
    int faults = 0, outside = 0, played = 0;
    std::vector<TunedLevel> tuned;
    std::vector<int> missing;
    if (o.tune.empty()) {
        if (!buildall(o, tuned, missing)) {
            std::fprintf(stderr, "makelevels: a worker failed\n");
            return 1;
        }
    } else {
        tuneall(o, tuned);
    }
    std::vector<std::vector<int>> boards;
    for (const TunedLevel& t : tuned) {
        int level = t.level;
        bool untuned = std::find(missing.begin(), missing.end(), level) != missing.end();
        std::string fault = untuned          ? "the tuned table does not hold it"
                            : t.slots.empty() ? "no board of its formation could be built"
                                              : verify(level, t.slots);
        if (fault.empty() && (t.result.falsefree > 0 || t.bare.falsefree > 0))
            fault = "a card showed free while its column held it";
        if (fault.empty() && std::find(boards.begin(), boards.end(), boardplaces(t.slots)) != boards.end())
            fault = "its board is another level's";
        if (!fault.empty()) {
            std::fprintf(stderr, "makelevels: level %d: %s\n", level, fault.c_str());
            faults += 1;
            continue;
        }
        boards.push_back(boardplaces(t.slots));
        Band band = bandoflevel(level);
        outside += t.result.winrate() < band.lo || (t.result.winrate() > band.hi && chapteroflevel(level) == 0);
        played += t.result.deals + t.bare.deals;
        table += reportline(level, t, band);
    }
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    table += stagesummary(tuned);
    char tail[200];
    std::snprintf(tail, sizeof tail, "\n%d levels outside their band; %d final deals in %.1f s, %.0f deals per second\n",
                  outside, played, s, played / (s > 0 ? s : 1e-9));
    table += tail;
    if (!o.tune.empty() && !writetext(o.tune, tunedtable(tuned))) return 1;
    if (!o.report.empty() && !writetext(o.report, table)) return 1;
    std::fprintf(stderr, "makelevels: levels %d-%d, %d refused, %d outside their band, %.1f s\n", o.first, o.last,
                 faults, outside, s);
    return faults == 0 ? 0 : 1;
}
