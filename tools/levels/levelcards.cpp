/*
 * Turns a layout's cards into the level file's words and those words into bytes, and back again
 * from words to cards. putcard lays one record into an array that starts zeroed, so a slot that
 * gets no card reads back through levelslots as kind 0. The words then pass through levelbytes to
 * writelevelbytes, which puts them on disk.
 */
#include "levels/levelcards.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace {

void putcard(LevelWords& words, int slot, const LevelCard& c) {
    const int fields[RECORDWORDS] = {c.kind, c.param, c.x, c.y, c.turns, c.column, c.depth, c.group, 0};
    for (int f = 0; f < RECORDWORDS; ++f) words[static_cast<std::size_t>(recordword(slot, f))] = fields[f];
}

}  // namespace

LevelWords levelwords(const std::vector<LevelCard>& cards) {
    if (cards.size() > 51) throw std::invalid_argument("a layout holds at most 51 cards");
    LevelWords words{};
    int slot = 1;
    for (const LevelCard& c : cards) putcard(words, slot++, c);
    return words;
}

LevelWords slotwords(const std::vector<LevelCard>& slots) {
    if (slots.size() > 51) throw std::invalid_argument("a layout holds at most 51 slots");
    LevelWords words{};
    int slot = 1;
    for (const LevelCard& c : slots) {
        // An empty slot writes nothing but still uses up its number, so card, empty, card lands in
        // slots 1 and 3.
        if (c.kind != 0) putcard(words, slot, c);
        slot += 1;
    }
    return words;
}

std::vector<LevelCard> levelslots(const LevelWords& words) {
    std::vector<LevelCard> slots;
    for (int slot = 1; slot <= 51; ++slot) {
        auto at = [&](int f) { return words[static_cast<std::size_t>(recordword(slot, f))]; };
        slots.push_back({at(FIELD_KIND), at(FIELD_PARAM), at(FIELD_X), at(FIELD_Y), at(FIELD_TURNS), at(FIELD_COLUMN),
                         at(FIELD_DEPTH), at(FIELD_GROUP)});
    }
    return slots;
}

std::string levelbytes(const LevelWords& words) {
    std::string bytes;
    bytes.reserve(LEVELBYTES);
    for (std::int32_t w : words) {
        auto u = static_cast<std::uint32_t>(w);
        // Low byte first whatever the machine's own order: the word 0x0102 becomes 02 01 00 00.
        for (int b = 0; b < 4; ++b) bytes += static_cast<char>((u >> (8 * b)) & 0xff);
    }
    return bytes;
}

std::string levelbytes(const std::vector<LevelCard>& cards) { return levelbytes(levelwords(cards)); }

bool writelevelbytes(const std::string& path, const std::string& bytes) {
    // The bytes go beside the target first, so a failed write leaves the old file as it was.
    std::string temp = path + ".part";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the expression so that the file is closed even after a short write.
    ok = std::fclose(f) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}
