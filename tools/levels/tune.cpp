#include "levels/tune.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "cards/leveltables.h"
#include "levels/workers.h"
#include "screens/map.h"
#include "platform/testing.h"

namespace {

constexpr int screendeals = 160;
constexpr int seedsperlevel = 100000;
constexpr int finalseeds = 50000;  // the final count plays deals the screening never saw
constexpr std::size_t finalists = 12;

// The ramp of each band of stages: the aim at the band's first level and at its last, and
// how much harder a stage's last level is than the ramp there.
struct Ramp {
    int first, last;
    float lo, hi, start, end, dip;
};
constexpr Ramp ramps[] = {
    {1, 3, 0.95f, 1.00f, 0.995f, 0.970f, 0.012f},
    {4, 9, 0.85f, 0.95f, 0.940f, 0.885f, 0.030f},
    {10, 18, 0.70f, 0.85f, 0.835f, 0.745f, 0.035f},
    {19, 27, 0.55f, 0.70f, 0.685f, 0.600f, 0.035f},
};
// A chapter's first level lies this far above the level before it, even where that takes
// it over the top of its band, as where a band begins after the hardest level of the last.
constexpr float ease = 0.012f;

const Ramp& rampof(int level) {
    int s = stageoflevel(level);
    for (const Ramp& r : ramps)
        if (s >= r.first && s <= r.last) return r;
    return ramps[0];
}

float aimoflevel(int level) {
    const Ramp& r = rampof(level);
    int first = stageend[r.first - 1] + 1, last = stageend[r.last];
    float t = last > first ? static_cast<float>(level - first) / (last - first) : 0.0f;
    float aim = r.start + (r.end - r.start) * t;
    if (level == stageend[stageoflevel(level)]) aim -= r.dip;
    aim = std::clamp(aim, r.lo + 0.01f, r.hi);
    if (level > 1 && chapteroflevel(level) > 0) aim = std::max(aim, aimoflevel(level - 1) + ease);
    return std::min(aim, 1.0f);
}

float miss(float rate, float aim) { return std::fabs(rate - aim); }

int finalseed(int level) { return level * seedsperlevel + finalseeds; }

struct Choice {
    int level, columns, depth, extras, plants;
};
// Written by makelevels --tune; the build plays these boards and reports their wins.
constexpr Choice tuned[] = {
#include "levels/tunedlevels.inc"
};

// A worker plays its trials in a folder of its own, as each trial writes the level file.
void workerfolder(const std::string& base, int worker) {
    std::string folder = base + "tune/w" + std::to_string(worker) + "/";
    std::error_code err;
    std::filesystem::create_directories(folder + "data/levelz", err);
    SetBaseFolder(folder);
}

struct Candidate {
    BoardSize size;
    int extras;
};

}  // namespace

Band bandoflevel(int level) {
    const Ramp& r = rampof(level);
    return Band{r.lo, r.hi, aimoflevel(level)};
}

int giftedplants(int level, int plants) {
    // Level 2 gives a new player plants 3, 5 and 7 as it starts.
    return level == 2 ? plants | 1 << 3 | 1 << 5 | 1 << 7 : plants;
}

// As many plants as the won deals end with on average, the ones they end with most often.
int roadplants(const TunedLevel& t) {
    if (t.result.wins == 0) return 0;
    int total = 0;
    for (int k = 1; k <= 8; ++k) total += t.result.endowned[k];
    int keep = (2 * total + t.result.wins) / (2 * t.result.wins);
    int bits = 0;
    for (int n = 0; n < keep; ++n) {
        int best = 0;
        for (int k = 1; k <= 8; ++k)
            if (!(bits >> k & 1) && (best == 0 || t.result.endowned[k] > t.result.endowned[best])) best = k;
        bits |= 1 << best;
    }
    return bits;
}

std::vector<int> boardplaces(const std::vector<LevelCard>& slots) {
    std::vector<int> places;
    for (const LevelCard& c : slots)
        if (c.kind != 0) places.push_back(c.x * 1000 + c.y);
    std::sort(places.begin(), places.end());
    return places;
}

bool tunedchoice(int level, BoardSize& size, int& extras, int& plants) {
    for (const Choice& c : tuned) {
        if (c.level != level) continue;
        size = {c.columns, c.depth};
        extras = c.extras;
        plants = c.plants;
        return true;
    }
    return false;
}

std::string tunedtable(const std::vector<TunedLevel>& levels) {
    std::string text = "// level, columns, depth, extras, plants: written by makelevels --tune\n";
    for (const TunedLevel& t : levels) {
        if (t.slots.empty()) continue;
        char line[80];
        std::snprintf(line, sizeof line, "{%d, %d, %d, %d, %d},\n", t.level, t.size.columns, t.size.depth, t.extras,
                      t.plants);
        text += line;
    }
    return text;
}

std::string levelfilename(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "data/levelz/%03d.lvl", level);
    return GetBaseFolder() + name;
}

bool writelevel(int level, const std::vector<LevelCard>& slots) {
    if (slots.empty()) return false;
    return writelevelbytes(levelfilename(level), levelbytes(slotwords(slots)));
}

// Every board and count of extras is screened on a few deals; the nearest the aim are
// counted on the final deals, and the nearest of those wins.
TunedLevel tunelevel(int level, int plants, int finaldeals, const std::vector<std::vector<int>>& taken, float above,
                     float below) {
    TunedLevel t;
    t.level = level;
    t.plants = plants;
    int fewest = 0, most = 0;
    extrarange(level, fewest, most);
    std::vector<Candidate> candidates;
    for (BoardSize size : boardsizes(level))
        for (int e = fewest; e <= most; ++e) {
            std::vector<LevelCard> slots = designlevel(level, size, e);
            if (slots.empty() || std::find(taken.begin(), taken.end(), boardplaces(slots)) != taken.end()) continue;
            candidates.push_back({size, e});
        }
    if (candidates.empty()) return t;
    float aim = aimoflevel(level);
    std::string base = GetBaseFolder();
    int workers = workercount();
    std::vector<float> rates;
    if (!inparallel<float>(static_cast<int>(candidates.size()), workers,
                           [&](int i, int w) {
                               workerfolder(base, w);
                               const Candidate& c = candidates[static_cast<std::size_t>(i)];
                               if (!writelevel(level, designlevel(level, c.size, c.extras))) return -1.0f;
                               return simulatelevel(level, screendeals, level * seedsperlevel, plants).winrate();
                           },
                           rates))
        return t;
    std::vector<std::size_t> order(candidates.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return miss(rates[a], aim) < miss(rates[b], aim); });
    order.resize(std::min(order.size(), finalists));
    std::vector<SimResult> finals;
    if (!inparallel<SimResult>(static_cast<int>(order.size()), workers,
                               [&](int i, int w) {
                                   workerfolder(base, w);
                                   const Candidate& c = candidates[order[static_cast<std::size_t>(i)]];
                                   if (!writelevel(level, designlevel(level, c.size, c.extras))) return SimResult{};
                                   return simulatelevel(level, finaldeals, finalseed(level), plants);
                               },
                               finals))
        return t;
    auto fits = [&](const SimResult& r) { return r.winrate() > above && r.winrate() < below; };
    std::size_t best = 0;
    for (std::size_t i = 1; i < finals.size(); ++i) {
        bool nearer = miss(finals[i].winrate(), aim) < miss(finals[best].winrate(), aim);
        if (fits(finals[i]) != fits(finals[best]) ? fits(finals[i]) : nearer) best = i;
    }
    const Candidate& c = candidates[order[best]];
    t.size = c.size;
    t.extras = c.extras;
    t.slots = designlevel(level, c.size, c.extras);
    t.result = finals[best];
    if (!writelevel(level, t.slots)) t.slots.clear();
    else t.bare = simulatelevel(level, finaldeals, finalseed(level), 0);
    return t;
}

TunedLevel buildlevel(int level, int finaldeals, bool& found) {
    TunedLevel t;
    t.level = level;
    found = tunedchoice(level, t.size, t.extras, t.plants);
    if (!found) return t;
    t.slots = designlevel(level, t.size, t.extras);
    if (!writelevel(level, t.slots)) t.slots.clear();
    if (t.slots.empty()) return t;
    t.result = simulatelevel(level, finaldeals, finalseed(level), t.plants);
    t.bare = simulatelevel(level, finaldeals, finalseed(level), 0);
    return t;
}
