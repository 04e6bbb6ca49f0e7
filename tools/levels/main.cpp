// makelevels --base <folder> [--report <file>] [--levels <first>-<last>] [--deals <n>] [--bench <n>] [--tune <table>]
// Designs, tunes and writes <folder>/data/levelz/001.lvl .. 103.lvl, checks every file
// through the game's own loader and validator, and writes the table of results. Exits 1
// when a level cannot be built or is refused. The boards come from the tuned table;
// --tune searches them afresh against the simulator and writes the table.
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
#include "platform/testing.h"

namespace {

// An empty report or tune means that file was not asked for, and bench 0 means a normal run. deals
// is the final count per level, not the trial deals of a tuning.
struct Options {
    std::string base, report, tune;
    int first = 1, last = LASTLEVEL, deals = 1000, bench = 0;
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
    // Each check runs only when those before it passed, so the first fault is the one reported.
    // The last compares the words read from disk with the layout in memory.
    LevelWords words{};
    std::string fault = readlevelfile(levelpath(level), words);
    if (fault.empty()) fault = checklevel(words, level);
    if (fault.empty()) fault = checkgeometry(slots);
    if (fault.empty() && words != slotwords(slots)) fault = "the file differs from its layout";
    return fault;
}

std::string reportline(int level, const TunedLevel& t, const Band& band) {
    Counts n = countcards(t.slots);
    int stage = 1;
    while (stage < 27 && level > stageend[stage]) stage += 1;
    float rate = t.result.winrate();
    // The limits belong to the band: a rate equal to lo or hi is "ok".
    const char* mark = rate < band.lo ? "low" : (rate > band.hi ? "high" : "ok");
    char line[256];
    std::snprintf(line, sizeof line, "%5d %5d %6d  %-8s %5d %5d %5d %6d %5d   %5.3f  %4.2f-%4.2f %-4s  %5.3f %5.2f\n", level,
                  stage, targetof(level), shapename(shapeoflevel(level)), n.cards, n.rankcards, 52 - n.rankcards,
                  n.extras, n.locks, rate, band.lo, band.hi, mark, static_cast<float>(t.result.cleared) / t.result.deals,
                  t.result.meanleft());
    return line;
}

// The simulator's speed on one core, on boards of the early, middle and late levels.
int bench(int deals) {
    for (int level : {5, 41, 99}) {
        BoardSize size;
        int extras = 0;
        // The simulator reads the level from disk, so the board has to be written first. The bench
        // therefore replaces the files of these three levels.
        if (!tunedchoice(level, size, extras) || !writelevel(level, designlevel(level, size, extras))) return 1;
        auto start = std::chrono::steady_clock::now();
        SimResult r = simulatelevel(level, deals, 1);
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fprintf(stderr, "makelevels: %d deals of level %d in %.2f s: %.0f deals per second\n", r.deals, level, s,
                     r.deals / (s > 0 ? s : 1e-9));
        if (r.failed > 0) return 1;
    }
    return 0;
}

// Each stage's wins over all its deals, against the band of its stages.
std::string stagesummary(const std::vector<TunedLevel>& levels) {
    std::string text = "\nstage  levels   won    band      in\n";
    for (int stage = 1; stage <= 27; ++stage) {
        // A stage starts one level after the end of the stage before: with ends of 4 and 8, the
        // second runs from 5 to 8.
        int deals = 0, wins = 0, count = 0, first = stageend[stage - 1] + 1;
        for (const TunedLevel& t : levels)
            if (t.level >= first && t.level <= stageend[stage] && !t.slots.empty())
                deals += t.result.deals, wins += t.result.wins, count += 1;
        // A stage outside the chosen levels has no deals; it gets no row, and the division below
        // is spared a zero.
        if (deals == 0) continue;
        // Only lo and hi are used, and these depend on the stage alone; the level changes nothing
        // but the aim.
        Band band = bandoflevel(first + 1);
        float rate = static_cast<float>(wins) / deals;
        char line[120];
        std::snprintf(line, sizeof line, "%5d  %3d-%-3d  %5.3f  %4.2f-%4.2f %s\n", stage, first, stageend[stage], rate,
                      band.lo, band.hi, rate < band.lo ? "low" : (rate > band.hi ? "high" : "ok"));
        text += line;
    }
    return text;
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
    // With an error code the call does not throw; a folder that could not be made shows later as
    // levels that cannot be written.
    std::error_code err;
    std::filesystem::create_directories(GetBaseFolder() + "data/levelz", err);
    initstagetable();
    inititemlevels();
    if (o.bench > 0) return bench(o.bench);
    auto start = std::chrono::steady_clock::now();
    std::string table =
        "level stage target  shape    cards  rank stock extras locks   won    band      in    clear  left\n";
    int faults = 0, outside = 0, played = 0;
    std::vector<TunedLevel> tuned;
    for (int level = o.first; level <= o.last; ++level) {
        TunedLevel t = o.tune.empty() ? buildlevel(level, o.deals) : tunelevel(level, o.deals);
        tuned.push_back(t);
        std::string fault = t.slots.empty() ? "no board of its shape could be built" : verify(level, t.slots);
        // A faulty level does not stop the run, so one pass names all the faults, and the exit
        // status tells of them at the end.
        if (!fault.empty()) {
            std::fprintf(stderr, "makelevels: level %d: %s\n", level, fault.c_str());
            faults += 1;
            continue;
        }
        Band band = bandoflevel(level);
        // The comparison adds 1 or 0.
        outside += t.result.winrate() < band.lo || t.result.winrate() > band.hi;
        played += t.result.deals;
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
    // Levels outside their band are only reported; a refused level is what makes the run fail.
    return faults == 0 ? 0 : 1;
}
