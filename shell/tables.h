// The game's global tables: fixed size, used from index 1, zeroed at start.
//
// Every index is checked in debug and test builds, so a value that strays past a
// table's end is caught where it happens instead of corrupting its neighbour.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tables {

[[noreturn]] inline void outofrange(long index, long size) {
    std::fprintf(stderr, "table index %ld outside 0..%ld\n", index, size - 1);
    std::abort();
}

inline void check(long index, long size) {
#ifdef MORVANDEL_CHECK_INDEX
    if (index < 0 || index >= size) outofrange(index, size);
#else
    (void)index, (void)size;
#endif
}

}  // namespace tables

// Puts each global back to its value at start: zero, empty, no picture, a cleared table.
template <typename... T>
void resettostart(T&... globals) {
    ((globals = T{}), ...);
}

// Puts `entry` into a table of what the layers above registered: in place of the entry
// `same` picks out, so that registering twice changes nothing, or else at its end.
template <typename T, typename Same>
void registerentry(std::vector<T>& table, const T& entry, Same same) {
    for (T& known : table)
        if (same(known)) {
            known = entry;
            return;
        }
    table.push_back(entry);
}

// A one-dimensional table of N entries, 0..N-1 (sized one larger than its highest index).
template <typename T, int N>
struct Table {
    std::array<T, N> cells{};

    T& operator[](long i) {
        tables::check(i, N);
        return cells[static_cast<std::size_t>(i)];
    }
    const T& operator[](long i) const {
        tables::check(i, N);
        return cells[static_cast<std::size_t>(i)];
    }
    static constexpr int size() { return N; }
    void clear() { cells.fill(T{}); }
};

// A two-dimensional table of R x C entries, indexed (row, column).
template <typename T, int R, int C>
struct Grid {
    std::array<T, static_cast<std::size_t>(R) * C> cells{};

    T& operator()(long r, long c) {
        tables::check(r, R);
        tables::check(c, C);
        return cells[static_cast<std::size_t>(r) * C + static_cast<std::size_t>(c)];
    }
    const T& operator()(long r, long c) const {
        tables::check(r, R);
        tables::check(c, C);
        return cells[static_cast<std::size_t>(r) * C + static_cast<std::size_t>(c)];
    }
    static constexpr int rows() { return R; }
    static constexpr int columns() { return C; }
    void clear() { cells.fill(T{}); }
};
