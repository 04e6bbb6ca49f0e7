/*
 * Turns each usable level file into rows of per-slot grids at load, and later draws one such row
 * as a small board. For each level the row is emptied first, then filled from the checked file,
 * and only then are the open cards marked, because covering is judged against the whole layout.
 * Drawing reads the grids alone and never goes back to the files. A kind of 0 or less means an
 * empty slot throughout.
 */
#include "cards/previews.h"

#include <algorithm>

#include "cards/cardstate.h"
#include "cards/levelfile.h"
#include "platform/platform.h"
#include "shell/images.h"
#include "shell/startup.h"

PreviewGrid previewkind, previewparam, previewx, previewy, previewturns, previewcolumn, previewdepth, previewgroup,
    previewflip;

namespace {

constexpr int openflip = 10;
constexpr float previewscale = 0.34f;
constexpr int stockbacks = 4;

PreviewGrid* const previewfields[] = {&previewkind,   &previewparam, &previewx,     &previewy,   &previewturns,
                                      &previewcolumn, &previewdepth, &previewgroup, &previewflip};

void clearpreview(int level) {
    // Every grid is emptied, previewflip included: preparecards_for_preview only opens cards whose
    // flip is still 0, so a second load must not meet old marks.
    for (PreviewGrid* g : previewfields)
        for (int slot = 0; slot <= SLOTS; ++slot) (*g)(level, slot) = 0;
}

int word(const LevelWords& w, int slot, int field) { return w[static_cast<std::size_t>(recordword(slot, field))]; }

void storepreview(int level, const LevelWords& w) {
    for (int slot = 1; slot <= FILESLOTS; ++slot) {
        previewkind(level, slot) = word(w, slot, FIELD_KIND);
        previewparam(level, slot) = word(w, slot, FIELD_PARAM);
        // The file counts positions in steps of two board pixels, so a word of 100 becomes 200.
        // The scaling in drawlevelpreview expects the doubled value.
        previewx(level, slot) = word(w, slot, FIELD_X) * 2;
        previewy(level, slot) = word(w, slot, FIELD_Y) * 2;
        previewturns(level, slot) = word(w, slot, FIELD_TURNS);
        previewcolumn(level, slot) = word(w, slot, FIELD_COLUMN);
        previewdepth(level, slot) = word(w, slot, FIELD_DEPTH);
        previewgroup(level, slot) = word(w, slot, FIELD_GROUP);
    }
}

// A card is covered when a filled slot of the same column has a greater depth. Positions play no
// part, and two cards of equal depth do not cover each other.
bool coveredinpreview(int level, int slot) {
    for (int other = 1; other <= FILESLOTS; ++other)
        if (other != slot && previewkind(level, other) > 0 &&
            previewcolumn(level, other) == previewcolumn(level, slot) &&
            previewdepth(level, other) > previewdepth(level, slot))
            return true;
    return false;
}

TImage closedpicture(int level, int slot) {
    // The reveal kind is tested before the group, so a reveal card that also belongs to a group
    // shows its own picture, not a lock. The clamps keep both lookups at pictures 1 and 2.
    if (previewkind(level, slot) == KIND_REVEAL) return revealcardimg[std::clamp(previewparam(level, slot), 1, 2)];
    int group = previewgroup(level, slot);
    if (group > 0) return lockimg[std::clamp(group, 1, 2)];
    return cardbackimg[1];
}

// Rank and random cards show a fixed face per slot: the real faces are dealt at random.
TImage openpicture(int level, int slot) {
    switch (previewkind(level, slot)) {
        case KIND_PLANT:
            // A parameter of 0..8 picks picture 1..9, one ahead of it.
            return plantimg(1, std::clamp(previewparam(level, slot), 0, 8) + 1);
        case KIND_FISHSLAP:
            return fishslapimg;
        case KIND_CASH:
            return cashimg;
        default:
            return cardfaceimg[std::clamp(slot, 0, 51)];
    }
}

}  // namespace

void load_tableau_for_preview() {
    for (int level = 1; level <= PREVIEWLEVELS; ++level) {
        clearpreview(level);
        // A file that is missing, cut short or out of the rules would show a layout the
        // game refuses to deal, or index past the picture tables: it stays empty.
        LevelWords words{};
        std::string path = levelpath(level);
        std::string fault = readlevelfile(path, words);
        // The rules are checked only on words that were read without a fault, so the message names
        // the first thing that went wrong.
        if (fault.empty()) fault = checklevel(words, level);
        if (!fault.empty()) {
            PrintLine("no preview: " + path + ": " + fault);
            continue;
        }
        storepreview(level, words);
        preparecards_for_preview(level);
    }
}

void preparecards_for_preview(int level) {
    for (int slot = 1; slot <= FILESLOTS; ++slot) {
        if (previewkind(level, slot) <= 0) continue;
        bool free = !coveredinpreview(level, slot);
        if (free && previewflip(level, slot) == 0 && previewkind(level, slot) != KIND_REVEAL)
            previewflip(level, slot) = openflip;
        // This test comes last so that it wins: a card with no turns stays closed even when
        // nothing covers it.
        if (previewturns(level, slot) == 0) previewflip(level, slot) = 0;
    }
}

void drawlevelpreview(int x, int y, int level) {
    if (level < 1 || level > PREVIEWLEVELS) return;
    // On any screen but the map and the game the scale is 0, which shrinks the whole layout onto
    // (x, y).
    float s = screen == SCREEN_MAP || screen == SCREEN_GAME ? previewscale : 0.0f;
    SetScale(s, s);
    for (int slot = 1; slot <= SLOTS; ++slot) {
        if (previewkind(level, slot) <= 0) continue;
        // Places are cut to whole pixels: a card at board x 200 in a layout drawn at x 50 lands at
        // 200 * 0.34 + 50 = 118.
        float px = static_cast<float>(TruncateToInt(previewx(level, slot) * s + x));
        float py = static_cast<float>(TruncateToInt(previewy(level, slot) * s + y));
        bool open = previewflip(level, slot) == openflip;
        drawimagechecked(open ? openpicture(level, slot) : closedpicture(level, slot), px, py);
    }
    // The stock is not part of the grids, so a fixed one is drawn around board point (512, 580):
    // four backs, each 2 screen pixels right of the last, and one open face beside them.
    float x0 = static_cast<float>(TruncateToInt(512 * s + x));
    float y0 = static_cast<float>(TruncateToInt(580 * s + y));
    for (int i = 0; i < stockbacks; ++i) drawimagechecked(cardbackimg[1], x0 - 132 * s + 2 * i, y0);
    drawimagechecked(cardfaceimg[11], x0 + 18 * s, y0);
    SetScale(1, 1);
}

// Every global of this file back to its value at start.
void resetpreviewsglobals() {
    resettostart(previewkind, previewparam, previewx, previewy, previewturns, previewcolumn, previewdepth, previewgroup,
                 previewflip);
}
