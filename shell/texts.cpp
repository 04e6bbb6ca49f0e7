#include "shell/texts.h"

#include "platform/platform.h"

Table<std::string, menulines + 1> menutext;
Table<std::string, storylines + 1> storytext;
Table<std::string, gamelines + 1> gametext;
Table<int, 101> menusection, storysection, gamesection;

namespace {

// The section a line starts, "---001---" to the file's highest number; 0 for any other line.
int markernumber(const std::string& line, int highest) {
    // The length test guards the fixed positions read below. Exactly three digits are needed:
    // "---012---" gives 12, while "---12---" is too short and gives 0.
    if (line.size() < 9 || line.compare(0, 3, "---") != 0 || line.compare(6, 3, "---") != 0) return 0;
    int n = 0;
    for (int i = 3; i < 6; ++i) {
        if (line[i] < '0' || line[i] > '9') return 0;
        n = n * 10 + (line[i] - '0');
    }
    return n <= highest ? n : 0;
}

// Reads exactly `count` lines, whatever the file's length, into text[1..count]. A missing
// file reads as empty lines and leaves the sections as they were.
template <int N>
void loadtextfile(const std::string& path, Table<std::string, N>& text, int count, Table<int, 101>& section,
                  int highest) {
    TStream in = OpenForReading(path);
    if (!in) PrintLine(ConcatStrings("Text file missing: ", path));
    Table<std::string, N> lines;
    for (int i = 1; i <= count; ++i) lines[i] = ReadLine(in);
    CloseStream(in);
    for (int i = 1; i <= count; ++i) {
        int k = markernumber(lines[i], highest);
        // If a number occurs twice the later line wins; a section whose marker is gone after a
        // reload keeps its old line number.
        if (k > 0) section[k] = i;
        text[i] = TrimSpaces(GetSubstring(lines[i], 14, -1));
    }
}

template <int N>
std::string textline(const Table<std::string, N>& text, const Table<int, 101>& section, int s, int k) {
    if (s < 1 || s > 100) return "";
    int line = section[s] + k;
    return line >= 1 && line < N ? text[line] : "";
}

}  // namespace

void loadmenutexts() { loadtextfile("data\\texts/menutexts.txt", menutext, menulines, menusection, menusections); }
void loadstorytexts() { loadtextfile("data\\texts/storytexts.txt", storytext, storylines, storysection, storysections); }
void loadgametexts() { loadtextfile("data\\texts/gametexts.txt", gametext, gamelines, gamesection, gamesections); }

std::string menuline(int section, int k) { return textline(menutext, menusection, section, k); }
std::string storyline(int section, int k) { return textline(storytext, storysection, section, k); }
std::string gameline(int section, int k) { return textline(gametext, gamesection, section, k); }

// Every global of this file back to its value at start.
void resettextsglobals() { resettostart(menutext, storytext, gametext, menusection, storysection, gamesection); }
