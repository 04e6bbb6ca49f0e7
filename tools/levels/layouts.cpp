#include "levels/layouts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "cards/cardstate.h"
#include "cards/leveltables.h"
#include "screens/map.h"

namespace {

// The board in the file's half pixels: a card is 48 x 71. Tops from 48 keep clear of the
// HUD bar, tops up to 208 keep the bottoms above the stock row; the buttons that come up
// over the board in play keep their own boxes clear.
constexpr int cardw = 48, cardh = 71;
constexpr int left = 8, right = 504;  // right: the last card's right edge
constexpr int top = 48, lowest = 208;
constexpr int tutoriallowest = 152;  // on levels 1 to 3 the tutorial's panel lies lower

// The lowest top of the board being laid out.
int arealowest = lowest;
struct LevelArea {
    int before = arealowest;
    explicit LevelArea(int level) { arealowest = level >= 1 && level <= 3 ? tutoriallowest : lowest; }
    ~LevelArea() { arealowest = before; }
};
constexpr int grid = 8;  // the deal's 16-pixel sweep
constexpr int deepest = 14;  // the file holds no deeper card

struct Box {
    int l, t, r, b;
};
constexpr Box keepclear[] = {
    {218, 233, 294, 261},  // the give-up button, centred low on the board
    {419, 269, 525, 299},  // the finish button at the lower right
};

struct Spot {
    int x, y, column, depth;
};
using Board = std::vector<Spot>;

enum Formation {
    ROWS, ARC, VALLEY, WAVE, ZIGZAG, FAN, PYRAMID, STEPS, DIAGONAL, CHEVRON, CROSS, RING, BRIDGE, TOWERS, LANES,
    CROWNS, FORMATIONS
};
const char* const formationnames[FORMATIONS] = {"rows",    "arc",   "valley", "wave",   "zigzag", "fan",
                                                "pyramid", "steps", "diagonal", "chevron", "cross", "ring",
                                                "bridge",  "towers", "lanes", "crowns"};

enum Opening { NOOPENING, RUN, TRAP, LOCKPATH, OPENINGS };
const char* const openingnames[OPENINGS] = {"", "run", "trap", "lockpath"};

int snap(int v) { return v >= 0 ? v / grid * grid : -((-v + grid - 1) / grid * grid); }

// A small generator of our own, so the boards do not depend on the game's random numbers.
struct Dice {
    std::uint32_t state;
    explicit Dice(int seed) : state(static_cast<std::uint32_t>(seed) * 2654435761u + 12345u) {}
    int roll(int n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
    }
};

bool overlaps(int ax, int ay, int bx, int by) { return std::abs(ax - bx) < cardw && std::abs(ay - by) < cardh; }

// A card at (x, y) lies on the board, on the deal's grid, and off every kept box.
bool onboard(int x, int y) {
    if (x < left || x + cardw > right || y < top || y > arealowest || x % grid != 0 || y % grid != 0) return false;
    for (const Box& b : keepclear)
        if (x < b.r && x + cardw > b.l && y < b.b && y + cardh > b.t) return false;
    return true;
}

bool allonboard(const Board& board) {
    for (const Spot& s : board)
        if (!onboard(s.x, s.y) || s.depth > deepest) return false;
    return true;
}

// A column of n cards, each covering the one before from (dx, dy) further on.
void chain(Board& board, int column, int x, int y, int n, int dx, int dy, int firstdepth = 1) {
    for (int j = 0; j < n; ++j) board.push_back({x + dx * j, y + dy * j, column, firstdepth + j});
}

// Adds a column when all of it lies on the board, clear of every other column.
bool tryadd(Board& board, const Board& column) {
    for (const Spot& s : column) {
        if (!onboard(s.x, s.y) || s.depth > deepest) return false;
        for (const Spot& o : board)
            if (overlaps(s.x, s.y, o.x, o.y)) return false;
    }
    board.insert(board.end(), column.begin(), column.end());
    return true;
}

int columnsin(const Board& board) {
    int n = 0;
    for (const Spot& s : board) n = std::max(n, s.column);
    return n;
}

// Columns spread evenly over the width: the first one's x and the step between them.
bool spread(int columns, int width, int mingap, int maxgap, int& x0, int& step) {
    int span = right - left;
    if (columns < 1) return false;
    step = columns > 1 ? std::min(snap((span - width) / (columns - 1)), width + maxgap) : 0;
    if (columns > 1 && step < width + mingap) return false;
    x0 = snap(left + (span - ((columns - 1) * step + width)) / 2);
    return true;
}

// Stacks side by side; the shape sets how far each column's base lies below the top, up
// to `amp` grid steps.
int baseoffset(Formation f, int k, int columns, int amp, int v) {
    float mid = (columns - 1) * 0.5f;
    float t = mid > 0 ? std::fabs(k - mid) / mid : 0.0f;
    float along = columns > 1 ? static_cast<float>(k) / (columns - 1) : 0.0f;
    switch (f) {
        case ROWS: return std::min(v, amp);
        case ARC: return static_cast<int>(std::lround(amp * t * t));
        case VALLEY: return static_cast<int>(std::lround(amp * (1 - t * t)));
        case WAVE: return static_cast<int>(std::lround(amp * (0.5f + 0.5f * std::sin(6.2831853f * (along + 0.25f * v)))));
        case ZIGZAG: return ((k + v) % 2) * amp;
        case STEPS: return static_cast<int>(std::lround(amp * (v % 2 == 0 ? along : 1 - along)));
        default: return 0;
    }
}

bool stacks(Formation f, int columns, int depth, int v, Board& board) {
    if (columns < 2 || depth < 1) return false;
    int dy = f == FAN || v % 2 == 1 ? 16 : 8;
    int lean = f == FAN ? grid : 0;
    int w = cardw + lean * (depth - 1);
    int x0 = 0, step = 0;
    if (!spread(columns, w, 0, 4 * grid, x0, step)) return false;
    float mid = (columns - 1) * 0.5f;
    // The deepest drop that keeps every column on the board; a shape with room to show.
    for (int amp = 10; amp >= 0; --amp) {
        board.clear();
        for (int k = 0; k < columns; ++k) {
            int d = depth;
            if (f == PYRAMID) d = std::max(2, depth - static_cast<int>(std::lround(std::fabs(k - mid))));
            int y0 = f == PYRAMID ? top + grid * std::min(v + amp / 4, amp) + dy * (depth - d)
                                  : top + grid * baseoffset(f, k, columns, amp, v);
            int dir = f == FAN ? (k < mid ? -1 : 1) : 0;
            int xbase = x0 + k * step + (dir < 0 ? lean * (depth - 1) : 0);
            chain(board, k + 1, xbase, y0, d, dir * lean, dy);
        }
        if (allonboard(board)) return true;
    }
    return false;
}

// Columns packed from the left as close as they go without touching, the room left
// shared out between them (at most `maxgap` more a gap), and the whole set centred.
bool pack(const std::vector<Board>& columns, int maxgap, Board& board) {
    board.clear();
    std::vector<int> offsets;
    int at = 0;
    for (const Board& column : columns) {
        for (;; at += grid) {
            bool clear = true;
            for (const Spot& s : column)
                for (const Spot& o : board)
                    clear = clear && !overlaps(s.x + at, s.y, o.x, o.y);
            if (clear) break;
        }
        offsets.push_back(at);
        for (const Spot& s : column) board.push_back({s.x + at, s.y, s.column, s.depth});
    }
    int lo = 1 << 30, hi = -(1 << 30);
    for (const Spot& s : board) lo = std::min(lo, s.x), hi = std::max(hi, s.x + cardw);
    int spare = (right - left) - (hi - lo);
    if (spare < 0) return false;
    int n = static_cast<int>(columns.size());
    int gap = n > 1 ? std::min(snap(spare / (n - 1)), maxgap) : 0;
    int shift = snap(left + (spare - gap * (n - 1)) / 2) - lo;
    board.clear();
    for (int k = 0; k < n; ++k)
        for (const Spot& s : columns[static_cast<std::size_t>(k)])
            board.push_back({s.x + offsets[static_cast<std::size_t>(k)] + gap * k + shift, s.y, s.column, s.depth});
    return allonboard(board);
}

// Slanting columns side by side: a diagonal leans all one way, a chevron leans out from
// the middle and, in its other form, climbs.
bool slants(Formation f, int columns, int depth, int v, Board& board) {
    if (columns < 2 || depth < 2) return false;
    // Wide boards lean less, so more columns fit side by side.
    int dx = columns > 4 ? grid : (f == DIAGONAL && v == 2 ? 3 * grid : 2 * grid), dy = 2 * grid;
    bool climbs = f == CHEVRON && v % 2 == 1;
    std::vector<Board> parts;
    for (int k = 0; k < columns; ++k) {
        int dir = f == DIAGONAL ? (v % 2 == 0 ? 1 : -1) : (2 * k < columns - 1 ? -1 : 1);
        if (f == CHEVRON && 2 * k == columns - 1) dir = 0;
        Board b;
        int x = dir < 0 ? dx * (depth - 1) : 0;
        chain(b, k + 1, x, climbs ? top + dy * (depth - 1) : top, depth, dir * dx, climbs ? -dy : dy);
        parts.push_back(b);
    }
    return pack(parts, 4 * grid, board);
}

// A cross: a tall column in the middle, an arm reaching out to each side at mid height,
// and short stacks in the corners where they fit.
bool cross(int arm, int centre, int v, Board& board) {
    if (arm < 2 || centre < 2) return false;
    board.clear();
    int cx = 232, ya = 120 + grid * (v % 2);
    chain(board, 1, cx, top, centre, 0, 2 * grid);
    if (!tryadd(board, [&] { Board b; chain(b, 2, cx - cardw, ya, arm, -3 * grid, 0); return b; }())) return false;
    if (!tryadd(board, [&] { Board b; chain(b, 3, cx + cardw, ya, arm, 3 * grid, 0); return b; }())) return false;
    // Under each arm, a shorter one, where it clears the give-up button.
    for (int side : {-1, 1}) {
        Board b;
        int x = side < 0 ? cx - cardw - 2 * cardw : cx + cardw + 2 * cardw;
        chain(b, columnsin(board) + 1, x, ya + cardh + 1, std::max(1, arm - 3), side * 3 * grid, 0);
        tryadd(board, b);
    }
    const int corners[4][2] = {{left, top}, {right - cardw, top}, {left, lowest - grid}, {right - cardw, 184}};
    for (const auto& c : corners) {
        Board b;
        int n = 2 + v / 2;
        int y = c[1] == top ? top : c[1] - grid * (n - 1);
        chain(b, columnsin(board) + 1, c[0], y, n, 0, grid);
        tryadd(board, b);
    }
    return allonboard(board);
}

// A ring: a row of stacks along the top, another along the bottom, and a taller stack at
// each side, round an empty middle. The bottom row keeps above the give-up button.
bool ring(int columns, int depth, int v, Board& board) {
    if (columns < 4 || depth < 1) return false;
    board.clear();
    int upper = (columns - 1) / 2, lower = columns - 2 - upper;
    int yb = top + grid * (depth - 1) + cardh + 1 + grid * (v % 2);
    int ys = snap((top + yb) / 2);
    chain(board, 1, left, ys - grid * (depth - 1), 2 * depth - 1, 0, grid);
    if (!tryadd(board, [&] { Board b; chain(b, 2, right - cardw, ys - grid * (depth - 1), 2 * depth - 1, 0, grid); return b; }()))
        return false;
    for (int row = 0; row < 2; ++row) {
        int n = row == 0 ? upper : lower, x0 = 0, step = 0;
        int inner = left + cardw + grid, width = right - cardw - grid - inner;
        if (n < 1) continue;
        step = n > 1 ? std::min(snap((width - cardw) / (n - 1)), cardw + 6 * grid) : 0;
        if (n > 1 && step < cardw) return false;
        x0 = snap(inner + (width - ((n - 1) * step + cardw)) / 2);
        for (int k = 0; k < n; ++k) {
            Board b;
            chain(b, columnsin(board) + 1, x0 + k * step, row == 0 ? top : yb, depth, 0, grid);
            // The bottom row leaves its gap where the give-up button comes up.
            if (!tryadd(board, b) && row == 0) return false;
        }
    }
    return columnsin(board) >= 4;
}

// Two towers at the sides and a deck of bridges between them: each bridge stands on two
// cards side by side, and its keystone covers both.
bool bridge(int spans, int tower, int v, Board& board) {
    if (spans < 1 || spans > 3 || tower < 2) return false;
    board.clear();
    chain(board, 1, left, top, tower, 0, 2 * grid);
    chain(board, 2, right - cardw, top, tower, 0, 2 * grid);
    int inner = left + cardw + grid, width = right - cardw - grid - inner;
    int w = 2 * cardw;
    int step = spans > 1 ? snap((width - w) / (spans - 1)) : 0;
    if (spans > 1 && step < w + grid) return false;
    int x0 = snap(inner + (width - ((spans - 1) * step + w)) / 2);
    int yd = top + grid * (v % 3);
    for (int k = 0; k < spans; ++k) {
        int x = x0 + k * step, column = columnsin(board) + 1;
        Board b = {{x, yd, column, 1}, {x + cardw, yd, column, 1}};
        chain(b, column, x + cardw / 2, yd + 2 * grid, 2, 0, 2 * grid, 2);
        if (!tryadd(board, b)) return false;
        Board pier;
        chain(pier, column + 1, x + cardw / 2, yd + 4 * grid + cardh + 1, 2, 0, grid);
        tryadd(board, pier);
    }
    return allonboard(board);
}

// A skyline: columns of many heights, the tallest reaching down into the lower board.
bool towers(int columns, int tallest, int v, Board& board) {
    if (columns < 3 || tallest < 3) return false;
    int x0 = 0, step = 0;
    if (!spread(columns, cardw, 0, 4 * grid, x0, step)) return false;
    board.clear();
    static const int pattern[] = {2, 5, 3, 7, 4, 6, 1, 5, 2, 6, 3, 7};
    for (int k = 0; k < columns; ++k) {
        int h = pattern[(k + 3 * v) % 12];
        int d = std::max(1, tallest - (7 - h));
        chain(board, k + 1, x0 + k * step, top, d, 0, 2 * grid);
    }
    return allonboard(board);
}

// Two lanes of stacks, the lower one set half a step over; under the give-up button the
// lower lane leaves its gap.
bool lanes(int columns, int depth, int v, Board& board) {
    if (columns < 2 || depth < 1) return false;
    int x0 = 0, step = 0;
    if (!spread(columns, cardw, grid, 6 * grid, x0, step)) return false;
    board.clear();
    for (int k = 0; k < columns; ++k) chain(board, k + 1, x0 + k * step, top, depth, 0, grid);
    int y2 = snap(top + grid * (depth - 1) + cardh + grid) + grid * (v % 2);
    int lower = columns - 1 + (v == 2);
    for (int k = 0; k < lower; ++k) {
        Board b;
        int x = x0 + k * step + (v == 2 ? -step / 2 : step / 2);
        chain(b, columnsin(board) + 1, snap(x), y2, depth, 0, grid);
        tryadd(board, b);
    }
    return columnsin(board) > columns;
}

// Stacks that end in a crown: two free cards side by side on the top one.
bool crowns(int columns, int depth, int v, Board& board) {
    if (columns < 2 || depth < 2) return false;
    int x0 = 0, step = 0;
    if (!spread(columns, 2 * cardw, 0, 4 * grid, x0, step)) return false;
    int dy = v % 2 == 0 ? 2 * grid : grid;
    board.clear();
    for (int k = 0; k < columns; ++k) {
        int x = x0 + k * step + cardw / 2;
        chain(board, k + 1, x, top, depth - 1, 0, dy);
        int ylast = top + dy * (depth - 2);
        board.push_back({x - cardw / 2, ylast + dy, k + 1, depth});
        board.push_back({x + cardw / 2, ylast + dy, k + 1, depth});
    }
    return allonboard(board);
}

bool buildboard(Formation f, BoardSize size, int v, Board& board) {
    switch (f) {
        case DIAGONAL:
        case CHEVRON: return slants(f, size.columns, size.depth, v, board);
        case CROSS: return cross(size.columns, size.depth, v, board);
        case RING: return ring(size.columns, size.depth, v, board);
        case BRIDGE: return bridge(size.columns, size.depth, v, board);
        case TOWERS: return towers(size.columns, size.depth, v, board);
        case LANES: return lanes(size.columns, size.depth, v, board);
        case CROWNS: return crowns(size.columns, size.depth, v, board);
        default: return stacks(f, size.columns, size.depth, v, board);
    }
}

int variantoflevel(int level) { return level % 3; }

// The formations stage by stage: each stage looks unlike the one before, and every few
// levels bring a formation not met yet.
constexpr int maxplan = 5;
constexpr int plan[28][maxplan] = {
    {},
    {ROWS, ROWS, ROWS},                               // 1-3: the tutorial boards
    {ARC, VALLEY, STEPS},                             // 4-6
    {WAVE, PYRAMID, LANES},                           // 7-9
    {DIAGONAL, TOWERS, FAN},                          // 10-12
    {CROWNS, ROWS, BRIDGE},                           // 13-15
    {CHEVRON, TOWERS, RING, PYRAMID},                 // 16-19
    {CROSS, DIAGONAL, WAVE},                          // 20-22
    {TOWERS, VALLEY, LANES, CROWNS},                  // 23-26
    {RING, STEPS, BRIDGE, CHEVRON, CROSS},            // 27-31
    {LANES, TOWERS, FAN},                             // 32-34
    {PYRAMID, DIAGONAL, ZIGZAG, RING},                // 35-38
    {BRIDGE, TOWERS, ARC, CROSS, LANES},              // 39-43
    {CHEVRON, ROWS, CROWNS},                          // 44-46
    {RING, DIAGONAL, STEPS, VALLEY},                  // 47-50
    {CROSS, TOWERS, BRIDGE, LANES, WAVE},             // 51-55
    {TOWERS, PYRAMID, CHEVRON},                       // 56-58
    {CROWNS, DIAGONAL, FAN, RING},                    // 59-62
    {LANES, TOWERS, CROSS, BRIDGE, ZIGZAG},           // 63-67
    {STEPS, DIAGONAL, VALLEY},                        // 68-70
    {BRIDGE, TOWERS, CROWNS, ARC},                    // 71-74
    {RING, DIAGONAL, CROSS, STEPS, PYRAMID},          // 75-79
    {LANES, TOWERS, BRIDGE},                          // 80-82
    {CHEVRON, DIAGONAL, WAVE, CROWNS},                // 83-86
    {CROSS, TOWERS, LANES, ZIGZAG, RING},             // 87-91
    {LANES, DIAGONAL, CHEVRON},                       // 92-94
    {CROWNS, TOWERS, BRIDGE, STEPS},                  // 95-98
    {RING, DIAGONAL, CROSS, LANES, TOWERS},           // 99-103
};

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

LevelCard* cardat(std::vector<LevelCard>& cards, int column, int depth) {
    for (LevelCard& c : cards)
        if (c.kind != 0 && c.column == column && c.depth == depth) return &c;
    return nullptr;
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

// Columns of one card a layer, deepest first: the ones an opening can be laid in.
std::vector<int> chaincolumns(const std::vector<LevelCard>& cards, int mindepth) {
    std::vector<int> found;
    for (int c = 1; c <= columnsof(cards); ++c) {
        int d = topdepth(cards, c), n = 0;
        for (const LevelCard& card : cards) n += card.kind != 0 && card.column == c;
        if (n == d && d >= mindepth) found.push_back(c);
    }
    std::stable_sort(found.begin(), found.end(),
                     [&](int a, int b) { return topdepth(cards, a) > topdepth(cards, b); });
    return found;
}

int rankafter(int rank, int steps) { return (rank - 1 + steps % 13 + 13) % 13 + 1; }

// Sets fixed ranks down a column from its top card.
void layranks(std::vector<LevelCard>& cards, int column, const std::vector<int>& ranks) {
    int d = topdepth(cards, column);
    for (int rank : ranks) {
        LevelCard* c = cardat(cards, column, d--);
        if (c && c->kind == KIND_RANDOM) c->kind = rank;
    }
}

// Locked cards lie on top of their columns, free from the start; the reveal card of their
// group lies in a column of its own, under a card or two. With a path, the reveal card
// of the birds lies two cards down that column, under a run that leads to it.
void addlocks(std::vector<LevelCard>& cards, int level, Dice& dice, int pathcolumn) {
    int columns = columnsof(cards);
    std::vector<int> lockedcol(static_cast<std::size_t>(columns + 1), 0);
    if (pathcolumn > 0) lockedcol[static_cast<std::size_t>(pathcolumn)] = -1;
    for (int group = 1; group <= 2; ++group) {
        int want = std::min(lockcount(level, group), columns / 3);
        if (want == 0) continue;
        int placed = 0;
        for (int tries = 0; tries < 40 && placed < want; ++tries) {
            int c = 1 + dice.roll(columns);
            if (lockedcol[static_cast<std::size_t>(c)] != 0) continue;
            LevelCard* card = cardat(cards, c, topdepth(cards, c));
            if (!card || card->kind != KIND_RANDOM) continue;
            card->turns = 0, card->group = group;
            lockedcol[static_cast<std::size_t>(c)] = group;
            placed += 1;
        }
        if (placed == 0) continue;
        if (group == 1 && pathcolumn > 0) {
            LevelCard* card = cardat(cards, pathcolumn, topdepth(cards, pathcolumn) - 2);
            if (card && card->kind == KIND_RANDOM) {
                card->kind = KIND_REVEAL, card->param = group;
                continue;
            }
        }
        bool revealed = false;
        for (int tries = 0; tries < 40 && !revealed; ++tries) {
            int c = 1 + dice.roll(columns);
            if (lockedcol[static_cast<std::size_t>(c)] != 0) continue;
            LevelCard* card = cardat(cards, c, std::max(1, topdepth(cards, c) - 1 - dice.roll(2)));
            if (!card || card->kind != KIND_RANDOM) continue;
            card->kind = KIND_REVEAL, card->param = group;
            lockedcol[static_cast<std::size_t>(c)] = -group;
            revealed = true;
        }
        // Failing that, any plain card of a column without a lock; else the group stays open.
        for (LevelCard& card : cards)
            if (!revealed && card.kind == KIND_RANDOM && lockedcol[static_cast<std::size_t>(card.column)] == 0) {
                card.kind = KIND_REVEAL, card.param = group;
                lockedcol[static_cast<std::size_t>(card.column)] = -group;
                revealed = true;
            }
        if (!revealed)
            for (LevelCard& card : cards)
                if (card.group == group) card.turns = 1, card.group = 0;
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

// The hand-placed openings. A run: a column whose cards follow each other from the top
// down, so one fitting take sets off a cascade. A trap: two columns show the same rank;
// under one the run goes on, under the other lies a rank far off, so a careless pick ends
// the run. A lock path: the reveal card lies two down a column, under a short run; the
// path's column is given back, 0 for none.
int addopening(std::vector<LevelCard>& cards, int level, int opening) {
    int r = 1 + level * 7 % 13;
    std::vector<int> chains = chaincolumns(cards, 3);
    if (opening == RUN && !chains.empty()) {
        int n = std::min(topdepth(cards, chains[0]), 5);
        std::vector<int> ranks;
        for (int k = 0; k < n; ++k) ranks.push_back(rankafter(r, k));
        layranks(cards, chains[0], ranks);
    }
    if (opening == TRAP && chains.size() >= 2) {
        layranks(cards, chains[0], {r, rankafter(r, 1), rankafter(r, 2)});
        layranks(cards, chains[1], {r, rankafter(r, 6)});
    }
    if (opening != LOCKPATH || chains.empty()) return 0;
    layranks(cards, chains[0], {r, rankafter(r, 1)});
    return chains[0];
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
std::vector<LevelCard> thirdlevel(int extras, int depth) {
    Board board;
    for (int c = 1; c <= 7; ++c) {
        int x = 64 + 64 * (c - 1);
        int n = c == 1 ? 2 : depth;
        int y0 = c == 1 ? 104 : 48;
        for (int d = 1; d <= n; ++d) board.push_back({x, y0 + 16 * (d - 1), c, d});
    }
    std::vector<LevelCard> cards = byslot(board);
    for (LevelCard& card : cards) {
        if (card.column == 1 && card.depth == 2) card.kind = KIND_REVEAL, card.param = 1;
        if ((card.column == 5 || card.column == 7) && card.depth == depth) card.turns = 0, card.group = 1;
    }
    Dice dice(3);
    addextras(cards, 3, extras, dice);
    return cards;
}

}  // namespace

int formationoflevel(int level) {
    if (level < 1 || level > LASTLEVEL) return ROWS;
    int s = stageoflevel(level), k = level - stageend[s - 1] - 1;
    return plan[s][std::min(k, maxplan - 1)];
}

const char* formationname(int formation) {
    return formation >= 0 && formation < FORMATIONS ? formationnames[formation] : "?";
}

// From stage 4 on, the second level of every stage has an opening laid by hand.
int openingoflevel(int level) {
    int s = stageoflevel(level);
    if (s < 4 || level != stageend[s - 1] + 2) return NOOPENING;
    return RUN + (s - 4) % 3;
}

const char* openingname(int opening) { return opening > 0 && opening < OPENINGS ? openingnames[opening] : ""; }

// Sizes grow with the stages; the tuning picks one and the extras.
std::vector<BoardSize> boardsizes(int level) {
    if (level == 1) return {{7, 4}};
    if (level == 3) return {{7, 4}, {7, 5}, {7, 6}};
    LevelArea area(level);
    int s = stageoflevel(level);
    Formation f = static_cast<Formation>(formationoflevel(level));
    int fewest = s <= 3 ? 24 : 26;
    int most = s <= 3 ? 38 : (s <= 9 ? 42 : (s <= 18 ? 46 : 50));
    std::vector<std::pair<int, BoardSize>> found;
    Board board;
    for (int c = 1; c <= 12; ++c)
        for (int d = 1; d <= 11; ++d) {
            BoardSize size{c, d};
            if (!buildboard(f, size, variantoflevel(level), board)) continue;
            int n = static_cast<int>(board.size());
            if (n >= fewest && n <= most && n <= 51 && checkgeometry(byslot(board), level).empty()) found.push_back({n, size});
        }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<BoardSize> sizes;
    for (const auto& f2 : found) sizes.push_back(f2.second);
    return sizes;
}

void extrarange(int level, int& fewest, int& most) {
    int s = stageoflevel(level);
    fewest = level == 1 ? 0 : (level == 2 ? 3 : 0);
    most = level == 1 ? 0 : std::min(3 + s / 3, 10);
}

std::vector<LevelCard> designlevel(int level, BoardSize size, int extras) {
    if (level == 1) return firstlevel();
    if (level == 3) return thirdlevel(extras, size.depth);
    LevelArea area(level);
    Board board;
    if (!buildboard(static_cast<Formation>(formationoflevel(level)), size, variantoflevel(level), board)) return {};
    std::vector<LevelCard> cards = byslot(board);
    int pathcolumn = addopening(cards, level, openingoflevel(level));
    Dice dice(level * 7919);
    addlocks(cards, level, dice, pathcolumn);
    addextras(cards, level, extras, dice);
    return cards;
}

std::string checkgeometry(const std::vector<LevelCard>& slots, int level) {
    LevelArea area(level);
    auto name = [](std::size_t i) { return "slot " + std::to_string(i + 1); };
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const LevelCard& a = slots[i];
        if (a.kind == 0) continue;
        if (a.x % grid != 0 || a.y % grid != 0) return name(i) + " lies off the deal's grid";
        if (!onboard(a.x, a.y)) return name(i) + " lies off the board";
        for (std::size_t j = i + 1; j < slots.size(); ++j) {
            const LevelCard& b = slots[j];
            if (b.kind == 0 || !overlaps(a.x, a.y, b.x, b.y)) continue;
            if (a.column != b.column) return name(j) + " lies over another column";
            if (b.depth <= a.depth) return name(j) + " lies over a card it does not cover";
        }
    }
    // A column frees its cards a layer at a time: while any card of the next layer up is
    // left, every card of this layer is held, so each of them must lie under every card of
    // the next layer, or it would show free while it is not.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const LevelCard& a = slots[i];
        if (a.kind == 0) continue;
        int next = 1 << 30;
        for (const LevelCard& b : slots)
            if (b.kind != 0 && b.column == a.column && b.depth > a.depth) next = std::min(next, b.depth);
        for (std::size_t j = 0; j < slots.size(); ++j) {
            const LevelCard& b = slots[j];
            if (b.kind != 0 && b.column == a.column && b.depth == next && !overlaps(a.x, a.y, b.x, b.y))
                return name(i) + " shows free while " + name(j) + " holds it";
        }
    }
    return "";
}
