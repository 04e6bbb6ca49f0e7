/*
 * Brings a level to the table, either by resuming the profile's saved cards or by reading a level
 * file into LevelWords, checking it and storing it. The checks run from single records to columns
 * to counts, and the later ones use values as table indexes that checkrecord has limited first. A
 * fresh deal writes nothing to the cards until the whole file has passed, so a refused file leaves
 * them as they were. After either way loadlevel clears the counters of the last run and sets
 * gamestate.
 */
#include "cards/levelfile.h"

#include "cards/cardstate.h"
#include "cards/deal.h"
#include "cards/ingame.h"
#include "cards/items.h"
#include "cards/leveltables.h"
#include "cards/playstep.h"
#include "cards/scoring.h"
#include "cards/stock.h"
#include "platform/platform.h"
#include "shell/players.h"
#include "shell/startup.h"

namespace {

// A value of a record field must lie in its range. Cards stay on the board, above the
// stock row: x from 1 with 2x + 96 <= 1024, y from 1 with 2y + 142 < 580.
struct FieldRange {
    int field, lo, hi;
    const char* name;
};
// Both limits are allowed values. The largest x, 464, gives 2 * 464 + 96 = 1024 and the largest y,
// 218, gives 2 * 218 + 142 = 578.
constexpr FieldRange fieldranges[] = {
    {FIELD_X, 1, 464, "x"},        {FIELD_Y, 1, 218, "y"},
    {FIELD_TURNS, 0, 1, "turns"},  {FIELD_COLUMN, 1, COLUMNS, "column"},
    {FIELD_DEPTH, 1, 14, "depth"}, {FIELD_GROUP, 0, 2, "group"},
};

// A kind other than these, a rank or KIND_RANDOM makes the file unusable.
constexpr int specialkinds[] = {KIND_PLANT, KIND_REVEAL, KIND_FISHSLAP, KIND_CASH};
constexpr int tutorialslot = 44;  // on level 1 it would hold face 6, the first stable card
constexpr int cardsabovetarget = 12;

int field(const LevelWords& w, int slot, int f) { return w[static_cast<std::size_t>(recordword(slot, f))]; }

bool validkind(int kind) {
    if (isrank(kind) || kind == KIND_RANDOM) return true;
    for (int k : specialkinds)
        if (kind == k) return true;
    return false;
}

std::string slotfault(int slot, const std::string& what) { return "slot " + FormatInt(slot) + ": " + what; }

std::string checkrecord(const LevelWords& w, int slot) {
    int kind = field(w, slot, FIELD_KIND);
    if (!validkind(kind)) return slotfault(slot, "kind " + FormatInt(kind));
    // The column has to be in range before checkcolumns uses it as an index, and a depth above 14
    // would start the flip in revealcards, 30 - 2 * depth, at 0 or below.
    for (const FieldRange& r : fieldranges) {
        int v = field(w, slot, r.field);
        if (v < r.lo || v > r.hi) return slotfault(slot, std::string(r.name) + " " + FormatInt(v));
    }
    int group = field(w, slot, FIELD_GROUP);
    bool turns = field(w, slot, FIELD_TURNS) == 1;
    if (kind == KIND_REVEAL) {
        int param = field(w, slot, FIELD_PARAM);
        // The param is the lock group the card opens; its own group must be 0, or it would wait
        // for a reveal itself.
        if (param < 1 || param > 2) return slotfault(slot, "reveal card of group " + FormatInt(param));
        if (group != 0) return slotfault(slot, "locked reveal card");
    }
    // Turning and lock group exclude each other: a locked card gets its turn from revealcards,
    // which passes over a card of group 0, so that one must turn by itself.
    if (group > 0 && turns) return slotfault(slot, "locked card that turns");
    if (group == 0 && !turns) return slotfault(slot, "card that never turns");
    return "";
}

// Columns are used from 1 without a gap, each on a base card of depth 1.
std::string checkcolumns(const LevelWords& w) {
    Table<int, COLUMNS + 1> used, based;
    int highest = 0;
    for (int slot = 1; slot <= FILESLOTS; ++slot) {
        if (field(w, slot, FIELD_KIND) == KIND_NONE) continue;
        int c = field(w, slot, FIELD_COLUMN);
        used[c] = 1;
        if (field(w, slot, FIELD_DEPTH) == 1) based[c] = 1;
        if (c > highest) highest = c;
    }
    // Columns 1, 2 and 4 in use report column 3 as empty. A file without cards passes here and is
    // caught by the card count.
    for (int c = 1; c <= highest; ++c) {
        if (!used[c]) return "column " + FormatInt(c) + " is empty";
        if (!based[c]) return "column " + FormatInt(c) + " has no base card";
    }
    return "";
}

// Enough stock to play, faces enough for every rank card, enough cards to lose.
std::string checkcounts(const LevelWords& w, int level) {
    Table<int, 14> ofrank;
    int rankcards = 0, placed = 0;
    for (int slot = 1; slot <= FILESLOTS; ++slot) {
        int kind = field(w, slot, FIELD_KIND);
        if (kind == KIND_NONE) continue;
        placed += 1;
        if (isrank(kind)) ofrank[kind] += 1;
        if (isrank(kind) || kind == KIND_RANDOM) rankcards += 1;
        if (level == 1 && isrank(kind)) return slotfault(slot, "a fixed rank on level 1");
        if (level == 1 && kind == KIND_RANDOM && slot == tutorialslot) return slotfault(slot, "face 6 on level 1");
    }
    // A deck of 52 has four cards of each rank, so a fifth could get no face.
    for (int rank = 1; rank <= 13; ++rank)
        if (ofrank[rank] > 4) return FormatInt(ofrank[rank]) + " cards of rank " + FormatInt(rank);
    if (rankcards > 50) return FormatInt(rankcards) + " rank cards leave no stock";
    // Level 1 has target 8 and so needs at least 8 + 12 = 20 cards.
    if (placed < targetforlevel(level) + cardsabovetarget) return "only " + FormatInt(placed) + " cards";
    return "";
}

// An empty slot's other fields are never checked, so they are not taken from the file.
void storelevel(int p, const LevelWords& w) {
    for (int slot = 1; slot <= FILESLOTS; ++slot) {
        bool placed = field(w, slot, FIELD_KIND) != KIND_NONE;
        auto value = [&](int f) { return placed ? field(w, slot, f) : 0; };
        cardkind(p, slot) = value(FIELD_KIND);
        cardparam(p, slot) = value(FIELD_PARAM);
        cardx(p, slot) = value(FIELD_X) * 2;
        cardy(p, slot) = value(FIELD_Y) * 2;
        cardturns(p, slot) = value(FIELD_TURNS);
        cardcolumn(p, slot) = value(FIELD_COLUMN);
        carddepth(p, slot) = value(FIELD_DEPTH);
        cardgroup(p, slot) = value(FIELD_GROUP);
        cardshown(p, slot) = 0;
        cardfree(p, slot) = 0;
    }
}

// Plant cards favour the plants the profile does not own yet.
void chooseplants(int p) {
    for (int slot = 1; slot <= FILESLOTS; ++slot) {
        if (cardkind(p, slot) != KIND_PLANT) continue;
        cardparam(p, slot) = GetRandomInt(1, 8);
        // An unowned plant ends the redrawing, as the test no longer matches. With all eight owned
        // no draw can settle, so the fixed number of passes ends the search and the last draw
        // stands.
        for (int pass = 1; pass <= 99; ++pass)
            for (int k = 1; k <= 8; ++k)
                if (plantowned(p, k) > 0 && cardparam(p, slot) == k) cardparam(p, slot) = GetRandomInt(1, 8);
    }
}

// A fresh deal owes nothing to the last attempt: its multiplier, best run, play time and
// open run of takes would otherwise carry over into this level's score.
void forgetlastattempt(int p) {
    resetattempt(p);
    takecount = 0;
}

bool dealfresh(int p) {
    std::string path = levelpath(curlevel);
    PrintLine(path);
    LevelWords words{};
    std::string fault = readlevelfile(path, words);
    // A read fault skips the check, since the words may then be incomplete.
    if (fault.empty()) fault = checklevel(words, curlevel);
    if (!fault.empty()) {
        PrintLine("level file not used: " + path + ": " + fault);
        return false;
    }
    clearcards(-9999);
    storelevel(p, words);
    chooseplants(p);
    preparecards();
    forgetlastattempt(p);
    drawstock();
    stabletimer[p] = 0;
    finishtimer = 0;
    finishhover = 0;
    return true;
}

void clearrunvalues() {
    for (int slot = 1; slot <= SLOTS; ++slot) playable[slot] = 0;
    combometerw = 0;
    bestcomboanim = showncomboanim = showncombo = 0;
    gameresult = 0;
    striketimer = 0;
    takecount = 0;
    for (int k = 1; k <= 10; ++k) itemfly[k] = plantfly[k] = plantearn[k] = 0;
    endtimer = 0;
    // tallyresult pushes the row down from here; 580 is its resting height.
    stablerowy = 580;
    clearitemtimers();
    remaining = 0;
    stockcountery = static_cast<float>(screenh + 100);
    stockcounterx = static_cast<float>(centerx + 40);
    stockcountertargetx = 0;
    stockshown = 100;
    stockshake = 0;
}

}  // namespace

// Word 0 is the header. Slot 1 has its kind in word 1, slot 51 its group in 1 + 9 * 50 + 7 = 458.
int recordword(int slot, int f) { return 1 + RECORDWORDS * (slot - 1) + f; }

std::string levelpath(int level) {
    // Level 7 gives 007, level 42 gives 042.
    std::string pad = level < 10 ? "00" : (level < 100 ? "0" : "");
    return "data\\levelz/" + pad + FormatInt(level) + ".lvl";
}

std::string readlevelfile(const std::string& path, LevelWords& words) {
    TStream s = OpenForReading(path);
    if (!s) return "missing";
    try {
        for (std::int32_t& w : words) w = ReadInt(s);
    } catch (const StreamError&) {
        CloseStream(s);
        return "shorter than " + FormatInt(LEVELBYTES) + " bytes";
    }
    // The end test needs the open stream, so it comes before closing.
    bool longer = IsStreamAtEnd(s) == 0;
    CloseStream(s);
    return longer ? "longer than " + FormatInt(LEVELBYTES) + " bytes" : "";
}

std::string checklevel(const LevelWords& words, int level) {
    for (int slot = 1; slot <= FILESLOTS; ++slot) {
        if (field(words, slot, FIELD_KIND) == KIND_NONE) continue;
        std::string fault = checkrecord(words, slot);
        if (!fault.empty()) return fault;
    }
    std::string fault = checkcolumns(words);
    return fault.empty() ? checkcounts(words, level) : fault;
}

bool loadlevel() {
    int p = prow();
    clearsigns(-9999);
    bool resumed = resumeflag[p] != 0;
    if (resumed)
        clampcardstate(p);
    else if (!dealfresh(p))
        return false;
    clearrunvalues();
    // A resumed level goes straight to play with dealframe at 190; a fresh one starts dealing from
    // 0.
    gamestate = resumed ? 2 : 1;
    dealframe = resumed ? 190 : 0;
    // The flag is used up here, so the next load deals from the file unless it is set again.
    resumeflag[p] = 0;
    if (score == -1) score = 0;
    return true;
}
