#include "levels/tune.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cards/leveltables.h"
#include "platform/testing.h"

namespace {

constexpr int screendeals = 200;
constexpr int refinedeals = 400;
constexpr int seedsperlevel = 100000;
constexpr int finalseeds = 50000;  // the final count plays deals the tuning never saw
constexpr std::size_t finalists = 5;

struct StageBand {
    int first, last;
    float lo, hi, easiest, hardest;  // aims at the band's first and last stage
};
constexpr StageBand stagebands[] = {
    {1, 3, 0.95f, 1.00f, 0.98f, 0.97f},
    {4, 9, 0.85f, 0.95f, 0.92f, 0.88f},
    {10, 18, 0.70f, 0.85f, 0.81f, 0.74f},
    {19, 27, 0.55f, 0.70f, 0.67f, 0.58f},
};
constexpr float edgestep = 0.045f;  // a chapter's first level easier, a stage's last harder
constexpr float margin = 0.015f;

int stage(int level) {
    int s = 1;
    while (s < 27 && level > stageend[s]) s += 1;
    return s;
}

struct Trial {
    BoardSize size;
    int extras;
    float rate;
};

float trial(int level, BoardSize size, int extras, int deals, int seed) {
    if (!writelevel(level, designlevel(level, size, extras))) return -1;
    return simulatelevel(level, deals, seed).winrate();
}

float miss(float rate, float aim) { return std::fabs(rate - aim); }

constexpr float slack = 0.025f;
// A band that reaches 1 has no ceiling to keep away from.
bool inside(float rate, const Band& band, float within) {
    return rate >= band.lo + within && rate <= band.hi - (band.hi >= 1 ? 0 : within);
}

struct Choice {
    int level, columns, depth, extras;
};
// Written by makelevels --tune; the build plays these boards and reports their wins.
constexpr Choice tuned[] = {
#include "levels/tunedlevels.inc"
};

}  // namespace

bool tunedchoice(int level, BoardSize& size, int& extras) {
    for (const Choice& c : tuned) {
        if (c.level != level) continue;
        size = {c.columns, c.depth};
        extras = c.extras;
        return true;
    }
    return false;
}

std::string tunedtable(const std::vector<TunedLevel>& levels) {
    std::string text = "// level, columns, depth, extras: written by makelevels --tune\n";
    for (const TunedLevel& t : levels) {
        if (t.slots.empty()) continue;
        char line[64];
        std::snprintf(line, sizeof line, "{%d, %d, %d, %d},\n", t.level, t.size.columns, t.size.depth, t.extras);
        text += line;
    }
    return text;
}

Band bandoflevel(int level) {
    int s = stage(level);
    for (const StageBand& b : stagebands) {
        if (s < b.first || s > b.last) continue;
        float t = b.last > b.first ? static_cast<float>(s - b.first) / (b.last - b.first) : 0.0f;
        Band band{b.lo, b.hi, b.easiest + (b.hardest - b.easiest) * t};
        if (chapteroflevel(level) > 0) band.aim += edgestep;
        if (level == stageend[s]) band.aim -= edgestep;
        band.aim = std::clamp(band.aim, b.lo + margin, b.hi - margin);
        return band;
    }
    return Band{};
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

// The board size first, at middling extras; then the extras, walking toward the aim.
TunedLevel tunelevel(int level, int finaldeals) {
    TunedLevel t;
    std::vector<BoardSize> sizes = boardsizes(level);
    if (sizes.empty()) return t;
    Band band = bandoflevel(level);
    int fewest = 0, most = 0;
    extrarange(level, fewest, most);
    int seed = level * seedsperlevel;
    int middle = (fewest + most) / 2;
    std::vector<Trial> screened;
    for (BoardSize size : sizes) screened.push_back({size, middle, trial(level, size, middle, screendeals, seed)});
    std::stable_sort(screened.begin(), screened.end(),
                     [&](const Trial& a, const Trial& b) { return miss(a.rate, band.aim) < miss(b.rate, band.aim); });
    Trial best = screened.front();
    std::vector<Trial> tried;
    int e = best.extras;
    float rate = trial(level, best.size, e, refinedeals, seed);
    tried.push_back({best.size, e, rate});
    int dir = rate > band.aim ? -1 : 1;  // too easy: fewer extras
    for (e += dir; e >= fewest && e <= most; e += dir) {
        float r = trial(level, best.size, e, refinedeals, seed);
        tried.push_back({best.size, e, r});
        if ((dir < 0 && r <= band.aim) || (dir > 0 && r >= band.aim)) break;
    }
    std::sort(tried.begin(), tried.end(),
              [&](const Trial& a, const Trial& b) { return miss(a.rate, band.aim) < miss(b.rate, band.aim); });
    // The closest trials are counted again on fresh deals; of those well inside the band,
    // so that other deals do not carry them out, the nearest the aim wins. Failing that,
    // every size and count of extras, nearest the screening's aim first, well inside and
    // then just inside.
    bool found = false;
    for (std::size_t i = 0; i < tried.size() && i < finalists; ++i) {
        std::vector<LevelCard> slots = designlevel(level, tried[i].size, tried[i].extras);
        if (!writelevel(level, slots)) continue;
        SimResult r = simulatelevel(level, finaldeals, seed + finalseeds);
        bool well = inside(r.winrate(), band, slack);
        bool nearer = t.slots.empty() || miss(r.winrate(), band.aim) < miss(t.result.winrate(), band.aim);
        if (t.slots.empty() || (well && (!found || nearer))) t = {level, slots, tried[i].size, tried[i].extras, r};
        found = found || well;
    }
    for (float within : {slack, 0.0f})
        for (std::size_t i = 0; i < screened.size() && !found; ++i)
            for (int e = fewest; e <= most && !found; ++e) {
                std::vector<LevelCard> slots = designlevel(level, screened[i].size, e);
                if (!writelevel(level, slots)) continue;
                SimResult r = simulatelevel(level, finaldeals, seed + finalseeds);
                found = inside(r.winrate(), band, within);
                if (found) t = {level, slots, screened[i].size, e, r};
            }
    writelevel(level, t.slots);
    return t;
}

TunedLevel buildlevel(int level, int finaldeals) {
    TunedLevel t;
    if (!tunedchoice(level, t.size, t.extras)) return tunelevel(level, finaldeals);
    t.level = level;
    t.slots = designlevel(level, t.size, t.extras);
    if (!writelevel(level, t.slots)) t.slots.clear();
    if (!t.slots.empty()) t.result = simulatelevel(level, finaldeals, level * seedsperlevel + finalseeds);
    return t;
}
