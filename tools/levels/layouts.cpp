#include "levels/layouts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "cards/cardstate.h"
#include "cards/leveltables.h"

namespace {

// The board in the file's half pixels: a card is 48 x 71; tops from 48 keep clear of the
// HUD bar, and tops up to 152 keep the bottoms above the tutorial panel and the stock row.
constexpr int cardw = 48, cardh = 71;
constexpr int left = 8, right = 504;  // right: the last card's right edge
constexpr int top = 48, lowest = 152;
constexpr int grid = 8;               // the deal's 16-pixel sweep
constexpr int rowstep = 8;            // a covering card lies 16 pixels lower
constexpr int peakstep = 16;

struct Spot {
    int x, y, column, depth;
};
using Board = std::vector<Spot>;

enum Shape { ROWS, ARC, VALLEY, WAVE, ZIGZAG, FAN, PYRAMID, PEAKS, SHAPES };
const char* const shapenames[SHAPES] = {"rows", "arc", "valley", "wave", "zigzag", "fan", "pyramid", "peaks"};

int snap(int v) { return v / grid * grid; }

// A small generator of our own, so the boards do not depend on the game's random numbers.
struct Dice {
    std::uint32_t state;
    explicit Dice(int seed) : state(static_cast<std::uint32_t>(seed) * 2654435761u + 12345u) {}
    int roll(int n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
    }
};

int stage(int level) {
    int s = 1;
    while (s < 27 && level > stageend[s]) s += 1;
    return s;
}

// How far a column's base lies below the top row, in grid steps, by shape.
int baseoffset(Shape shape, int k, int columns, int room) {
    int a = std::min(room, 4);
    float mid = (columns - 1) * 0.5f;
    float t = mid > 0 ? std::fabs(k - mid) / mid : 0.0f;
    switch (shape) {
        case ARC: return static_cast<int>(std::lround(a * t * t));
        case VALLEY: return static_cast<int>(std::lround(a * (1 - t * t)));
        case WAVE: return static_cast<int>(std::lround(a * (0.5f + 0.5f * std::sin(6.2831853f * k / std::max(columns - 1, 1)))));
        case ZIGZAG: return (k % 2) * a;
        default: return 0;
    }
}

// Columns side by side, each a stack of cards a step lower (and, in a fan, leaning out).
bool stacks(Shape shape, int columns, int depth, Board& board) {
    int room = (lowest - top) / rowstep - (depth - 1);
    if (room < 0 || columns < 2) return false;
    int lean = shape == FAN ? grid : 0;
    int w = cardw + lean * (depth - 1);
    int span = right - left;
    int step = std::min(snap((span - w) / (columns - 1)), w + 4 * grid);
    if (step < w) return false;
    int x0 = snap(left + (span - ((columns - 1) * step + w)) / 2);
    float mid = (columns - 1) * 0.5f;
    for (int k = 0; k < columns; ++k) {
        int d = depth;
        if (shape == PYRAMID) d = std::max(2, depth - static_cast<int>(std::lround(std::fabs(k - mid))));
        int y0 = shape == PYRAMID ? top + rowstep * (depth - d) : top + rowstep * baseoffset(shape, k, columns, room);
        int dir = shape == FAN ? (k < mid ? -1 : 1) : 0;
        int xbase = x0 + k * step + (dir < 0 ? lean * (depth - 1) : 0);
        for (int j = 1; j <= d; ++j) board.push_back({xbase + dir * lean * (j - 1), y0 + rowstep * (j - 1), k + 1, j});
    }
    return true;
}

// Peaks: one card at the summit, each lower row one wider and lying over the row above,
// so only the widest row is free at first.
bool peaks(int count, int rows, Board& board) {
    int w = rows * cardw;
    int span = right - left;
    if (count < 1 || rows < 2 || count * w > span || peakstep * (rows - 1) > lowest - top) return false;
    int gap = count > 1 ? std::min(snap((span - count * w) / (count - 1)), 4 * grid) : 0;
    int x0 = snap(left + (span - (count * w + (count - 1) * gap)) / 2);
    for (int p = 0; p < count; ++p)
        for (int j = 1; j <= rows; ++j)
            for (int i = 0; i < j; ++i)
                board.push_back({x0 + p * (w + gap) + (rows - j) * (cardw / 2) + cardw * i, top + peakstep * (j - 1), p + 1, j});
    return true;
}

bool buildboard(Shape shape, BoardSize size, Board& board) {
    board.clear();
    return shape == PEAKS ? peaks(size.columns, size.depth, board) : stacks(shape, size.columns, size.depth, board);
}

// The extras a player can make sense of by this level: plant cards once the plant bar is
// earned, cash from the start, fish slap cards once the fish slap is known.
std::vector<int> extrakinds(int level) {
    std::vector<int> kinds = {KIND_CASH};
    if (level >= itemlevel[1] + 1) kinds.push_back(KIND_PLANT);
    if (level >= itemlevel[2] + 1) kinds.push_back(KIND_FISHSLAP);
    return kinds;
}

// Locks come after the turn-all-up item that opens them; fruit locks from chapter 3 on.
constexpr int locksfrom = 7, fruitfrom = 21;
int lockcount(int level, int group) {
    if (group == 1) return level < locksfrom ? 0 : std::min(1 + (level - locksfrom) / 14, 4);
    return level < fruitfrom ? 0 : std::min(1 + (level - fruitfrom) / 20, 4);
}

int topdepth(const std::vector<LevelCard>& cards, int column) {
    int d = 0;
    for (const LevelCard& c : cards)
        if (c.column == column) d = std::max(d, c.depth);
    return d;
}

// The cards by slot: bases first, each deeper layer after, so a covering card is drawn
// over what it covers.
std::vector<LevelCard> byslot(const Board& board) {
    Board sorted = board;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Spot& a, const Spot& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.column != b.column ? a.column < b.column : a.x < b.x;
    });
    std::vector<LevelCard> cards;
    for (const Spot& s : sorted) {
        LevelCard c;
        c.x = s.x, c.y = s.y, c.column = s.column, c.depth = s.depth;
        cards.push_back(c);
    }
    return cards;
}

int columnsof(const std::vector<LevelCard>& cards) {
    int n = 0;
    for (const LevelCard& c : cards) n = std::max(n, c.column);
    return n;
}

// Locked cards lie on top of their columns, free from the start; the reveal card of their
// group lies in a column of its own, under a card or two.
void addlocks(std::vector<LevelCard>& cards, int level, Dice& dice) {
    int columns = columnsof(cards);
    std::vector<int> lockedcol(static_cast<std::size_t>(columns + 1), 0);
    for (int group = 1; group <= 2; ++group) {
        int want = std::min(lockcount(level, group), columns / 3);
        if (want == 0) continue;
        int placed = 0;
        for (int tries = 0; tries < 40 && placed < want; ++tries) {
            int c = 1 + dice.roll(columns);
            if (lockedcol[static_cast<std::size_t>(c)] != 0) continue;
            int d = topdepth(cards, c);
            for (LevelCard& card : cards)
                if (card.column == c && card.depth == d && card.kind == KIND_RANDOM) {
                    card.turns = 0, card.group = group;
                    break;
                }
            lockedcol[static_cast<std::size_t>(c)] = group;
            placed += 1;
        }
        for (int tries = 0; tries < 40; ++tries) {
            int c = 1 + dice.roll(columns);
            if (lockedcol[static_cast<std::size_t>(c)] != 0) continue;
            int depth = std::max(1, topdepth(cards, c) - 1 - dice.roll(2));
            bool done = false;
            for (LevelCard& card : cards)
                if (!done && card.column == c && card.depth == depth && card.kind == KIND_RANDOM) {
                    card.kind = KIND_REVEAL, card.param = group;
                    done = true;
                }
            if (done) {
                lockedcol[static_cast<std::size_t>(c)] = -group;
                break;
            }
        }
    }
}

void addextras(std::vector<LevelCard>& cards, int level, int extras, Dice& dice) {
    std::vector<int> kinds = extrakinds(level);
    int left = extras;
    for (int tries = 0; tries < 400 && left > 0; ++tries) {
        LevelCard& card = cards[static_cast<std::size_t>(dice.roll(static_cast<int>(cards.size())))];
        if (card.kind != KIND_RANDOM || card.group != 0) continue;
        card.kind = kinds[static_cast<std::size_t>(dice.roll(static_cast<int>(kinds.size())))];
        if (card.kind == KIND_PLANT) card.param = 1 + dice.roll(8);
        if (card.kind == KIND_CASH) card.param = level >= itemlevel[10] ? 1 + dice.roll(3) : 1 + dice.roll(2);
        left -= 1;
    }
}

// Level 1 teaches the first chain: the stock's first card is the 6 of the first suit, and
// a random card's face on this level follows its slot (rank slot mod 13 + 1). The slots are
// chosen so that the tutorial's takes are the only ones: the 7 at the right, where the
// arrow points, then the 8 and the 9 on top; after them no free card fits, so the page that
// sends the player to the stock comes when the stock is the only move. Slot 44 would be the
// stock's 6.
std::vector<LevelCard> firstlevel() {
    // Slots by column and depth; a covering card needs the higher slot.
    constexpr int slotat[7][4] = {{1, 8, 15, 41},  {2, 9, 16, 42},  {3, 10, 17, 50}, {4, 11, 18, 46},
                                  {5, 12, 19, 47}, {6, 13, 20, 49}, {7, 14, 23, 45}};
    std::vector<LevelCard> slots(51, LevelCard{0, 0, 0, 0, 0, 0, 0, 0});
    for (int c = 1; c <= 7; ++c)
        for (int d = 1; d <= 4; ++d) {
            LevelCard& card = slots[static_cast<std::size_t>(slotat[c - 1][d - 1] - 1)];
            card = LevelCard{};
            card.x = 40 + 64 * (c - 1), card.y = 48 + 16 * (d - 1), card.column = c, card.depth = d;
        }
    return slots;
}

// Level 3's first tutorial page points at the pig card at the left, which opens the two
// bird-locked cards on the right.
std::vector<LevelCard> thirdlevel(int extras) {
    Board board;
    for (int c = 1; c <= 7; ++c) {
        int x = 64 + 64 * (c - 1);
        int depth = c == 1 ? 2 : 4;
        int y0 = c == 1 ? 104 : 48;
        for (int d = 1; d <= depth; ++d) board.push_back({x, y0 + 16 * (d - 1), c, d});
    }
    std::vector<LevelCard> cards = byslot(board);
    for (LevelCard& card : cards) {
        if (card.column == 1 && card.depth == 2) card.kind = KIND_REVEAL, card.param = 1;
        if ((card.column == 5 || card.column == 7) && card.depth == 4) card.turns = 0, card.group = 1;
    }
    Dice dice(3);
    addextras(cards, 3, extras, dice);
    return cards;
}

}  // namespace

int shapeoflevel(int level) {
    if (level <= 9) {
        constexpr int early[9] = {ROWS, ROWS, ROWS, ARC, VALLEY, ZIGZAG, WAVE, ARC, PYRAMID};
        return early[level - 1];
    }
    constexpr int cycle[SHAPES] = {ARC, PEAKS, ZIGZAG, FAN, VALLEY, PYRAMID, WAVE, ROWS};
    return cycle[(level * 5 + stage(level)) % SHAPES];
}

const char* shapename(int shape) { return shape >= 0 && shape < SHAPES ? shapenames[shape] : "?"; }

// Sizes grow with the stages; the tuning picks one and the extras.
std::vector<BoardSize> boardsizes(int level) {
    if (level == 1) return {{7, 4}};
    if (level == 3) return {{7, 4}};
    int s = stage(level);
    Shape shape = static_cast<Shape>(shapeoflevel(level));
    // Peaks free only their widest rows, so they are hard with fewer cards.
    int fewest = shape == PEAKS ? 18 : (s <= 3 ? 24 : (s <= 9 ? 28 : (s <= 18 ? 30 : 32)));
    int most = s <= 3 ? 34 : (s <= 9 ? 42 : (s <= 18 ? 46 : 50));
    std::vector<std::pair<int, BoardSize>> found;
    Board board;
    for (int c = 2; c <= 10; ++c)
        for (int d = 2; d <= 9; ++d) {
            BoardSize size{c, d};
            if (!buildboard(shape, size, board)) continue;
            int n = static_cast<int>(board.size());
            if (n >= fewest && n <= most && n <= 51 && checkgeometry(byslot(board)).empty()) found.push_back({n, size});
        }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<BoardSize> sizes;
    for (const auto& f : found) sizes.push_back(f.second);
    return sizes;
}

void extrarange(int level, int& fewest, int& most) {
    int s = stage(level);
    fewest = level == 1 ? 0 : (level == 2 ? 3 : 1);
    most = level == 1 ? 0 : std::min(3 + s / 3, 10);
}

std::vector<LevelCard> designlevel(int level, BoardSize size, int extras) {
    if (level == 1) return firstlevel();
    if (level == 3) return thirdlevel(extras);
    Board board;
    if (!buildboard(static_cast<Shape>(shapeoflevel(level)), size, board)) return {};
    std::vector<LevelCard> cards = byslot(board);
    Dice dice(level * 7919);
    addlocks(cards, level, dice);
    addextras(cards, level, extras, dice);
    return cards;
}

std::string checkgeometry(const std::vector<LevelCard>& slots) {
    auto name = [](std::size_t i) { return "slot " + std::to_string(i + 1); };
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const LevelCard& a = slots[i];
        if (a.kind == 0) continue;
        if (a.x < left || a.x + cardw > right || a.y < top || a.y > lowest) return name(i) + " lies off the board";
        if (a.x % grid != 0 || a.y % grid != 0) return name(i) + " lies off the deal's grid";
        for (std::size_t j = i + 1; j < slots.size(); ++j) {
            const LevelCard& b = slots[j];
            if (b.kind == 0 || std::abs(a.x - b.x) >= cardw || std::abs(a.y - b.y) >= cardh) continue;
            if (a.column != b.column) return name(j) + " lies over another column";
            if (b.depth <= a.depth) return name(j) + " lies over a card it does not cover";
        }
    }
    return "";
}
