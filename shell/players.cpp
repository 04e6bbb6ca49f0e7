/*
 * Holds the profiles in parallel tables indexed by profile number and moves them to and from one
 * file each. eachint walks the integers of a profile in file order, and reading, writing and
 * clearing pass through that walk or its eachlevelint part. loadplayers falls back to resetplayer
 * when a file cannot be read whole and then clamps what it has. saveplayer first stores the state
 * of a running level, then leaves the writing to saveprofile.
 */
#include "shell/players.h"

#include <algorithm>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/scoring.h"
#include "platform/platform.h"
#include "shell/settings.h"
#include "shell/startup.h"

Table<int, 17> shophint, multiplier, playerlevel, spare1, resumeflag, spare2, playerid, leveltime, spare3, totalscore,
    maxlevel, bestcombo, cardback, newstablecount, adloadpoints, spare4, levelattempts;
Grid<int, 17, 11> plantowned, itemslot;
Grid<int, 17, 301> levelstars, levelfewest;
Grid<int, 17, 5> spare5;
Grid<int, 17, 31> spare6, spare7, itemearned;
Table<std::string, 17> playername;
Table<int, 16> playerorder;

namespace {

struct ProfileField {
    Table<int, 17>* field;
    // The value resetplayer stores; newgame stores it too unless keptbynewgame is set, with
    // totalscore handled apart.
    int reset;
    bool keptbynewgame;  // the profile's identity and the reserved values
};

// The 17 profile fields in file order.
ProfileField profilefields[] = {
    {&shophint, 0, false},     {&multiplier, 1, false},    {&playerlevel, 0, false}, {&spare1, 3, true},
    {&resumeflag, 0, false},   {&spare2, 1, true},         {&playerid, -9999, true}, {&leveltime, 0, false},
    {&spare3, 1, true},        {&totalscore, 0, false},    {&maxlevel, 0, false},    {&bestcombo, 0, false},
    {&cardback, 1, false},     {&newstablecount, 1, false}, {&adloadpoints, 0, false}, {&spare4, 0, true},
    {&levelattempts, 0, false},
};

// These lists fix the order within the file: moving, adding or removing an entry makes existing
// files read into the wrong tables.
SlotGrid* const slotfields[] = {&dealorder,  &cardfree,  &cardsuit,  &cardkind,  &carddrawx,  &carddrawy,
                                &cardx,      &cardy,     &cardparam, &cardcolumn, &cardshown, &cardturns,
                                &carddepth,  &cardflip,  &dealtimer, &cardgroup, &shaketimer, &cardused};
ColumnGrid* const columnfields[] = {&columnx, &columny, &columncount, &columntop};
ProfileTable* const levelfields[] = {&maxcolumn, &dealleft,   &stockcount,  &stockstart, &stablecode,
                                     &prevstable, &flytimer, &stabletimer, &stablerank};

bool validplayer(int p) { return p >= 1 && p <= PLAYERS; }

// Every integer of the file of profile p, in file order, after the profile fields.
template <typename Visit>
void eachlevelint(int p, Visit visit) {
    // All fields of slot 1 come before those of slot 2. The visitor receives a reference, so the
    // same walk can read into the values, write them out or clear them.
    for (int j = 1; j <= SLOTS; ++j)
        for (SlotGrid* f : slotfields) visit((*f)(p, j));
    for (int c = 1; c <= COLUMNS; ++c)
        for (ColumnGrid* f : columnfields) visit((*f)(p, c));
    for (ProfileTable* f : levelfields) visit((*f)[p]);
    for (int k = 1; k <= 10; ++k) visit(plantowned(p, k)), visit(itemslot(p, k));
    for (int l = 1; l <= 300; ++l) visit(levelstars(p, l)), visit(levelfewest(p, l));
    for (int k = 1; k <= 4; ++k) visit(spare5(p, k));
    for (int k = 1; k <= 30; ++k) visit(spare6(p, k)), visit(spare7(p, k)), visit(itemearned(p, k));
}

template <typename Visit>
void eachint(int p, Visit visit) {
    for (ProfileField& f : profilefields) visit((*f.field)[p]);
    eachlevelint(p, visit);
}

// Everything after the profile fields: the running level, plants, items and levels.
void resetprogress(int p) {
    // Zeroing comes first; run later, it would wipe the 52 and the 99s set below.
    eachlevelint(p, [](int& v) { v = 0; });
    stockcount[p] = 52;
    for (int l = 1; l <= 300; ++l) levelfewest(p, l) = 99;
}

// Values that index tables are brought into range: the file is outside data.
void clampprofile(int p) {
    // An invalid card back becomes 1 and not the nearest value: 9 gives 1, while a level of 500
    // gives 300.
    if (cardback[p] < 1 || cardback[p] > 4) cardback[p] = 1;
    playerlevel[p] = std::clamp(playerlevel[p], 0, 300);
    maxlevel[p] = std::clamp(maxlevel[p], 0, 300);
    for (int k = 1; k <= 10; ++k) itemslot(p, k) = std::clamp(itemslot(p, k), 0, 30);
}

// At most the longest name a profile can have, and never past the end of the file.
std::string readname(const TStream& s) {
    // A stored length of 40 reads 15 characters and a negative one reads none. A file that ends
    // inside the name shortens it and does not count as damaged.
    int n = std::min(ReadInt(s), PLAYERNAMEMAX);
    std::string name;
    for (int i = 0; i < n && IsStreamAtEnd(s) == 0; ++i) name += ReadString(s, 1);
    return TrimSpaces(name);
}

// False when the file is missing or shorter than its fields.
bool readplayer(int p) {
    TStream s = OpenForReading(playerfile(p));
    if (!s) return false;
    bool whole = true;
    try {
        // A StreamError here leaves the fields before the break already overwritten, which is why
        // loadplayers resets the profile on false.
        eachint(p, [&s](int& v) { v = ReadInt(s); });
        playername[p] = readname(s);
    } catch (const StreamError&) {
        whole = false;
    }
    CloseStream(s);
    return whole;
}

void writeplayer(int p, const TStream& s) {
    eachint(p, [&s](int& v) { WriteInt(s, v); });
    std::string name = TrimSpaces(playername[p]);
    // The length is taken after trimming, to match the characters that follow it.
    WriteInt(s, static_cast<int>(name.size()));
    WriteString(s, name);
}

}  // namespace

std::string playerfile(int player) { return userpath + "players" + FormatInt(player) + ".ppp"; }

void loadplayers(int mode) {
    if (mode == 9999)
        for (int p = 1; p <= PLAYERS; ++p) resetplayer(p), saveplayer(p);
    for (int p = 1; p <= PLAYERS; ++p) {
        if (!readplayer(p)) {
            // Rewritten whole at the profile's next save.
            PrintLine("Player file missing or damaged, profile reset: " + playerfile(p));
            resetplayer(p);
        }
        clampprofile(p);
    }
}

void saveplayer(int player) {
    if (!validplayer(player)) return;
    if (screen == 12 && gamestate == 2 && player == curplayer) {
        // A card in flight is saved where it lands: its column already counts it gone.
        if (flyingslot() > 0) landflight();
        // popup_resumegame reads this mark to go straight to the level instead of the map. Nothing
        // here clears it when no level is running, so an earlier mark is written again.
        resumeflag[player] = 1;
        adloadpoints[player] = score;
        PrintLine("save");
        PrintLine("save adloadpoints[i]: " + FormatInt(score));
    }
    saveprofile(player);
}

void saveprofile(int player) {
    if (!validplayer(player)) return;
    TStream s = OpenForWriting(playerfile(player));
    if (!s) {
        PrintLine("Player file cannot be written: " + playerfile(player));
        return;
    }
    try {
        writeplayer(player, s);
    } catch (const StreamError&) {
        // The platform then keeps the old file in place of the half-written one.
        PrintLine("Player file cannot be written: " + playerfile(player));
    }
    CloseStream(s);
}

void resetplayer(int player) {
    if (!validplayer(player)) return;
    // Identity is reset as well, playerid to -9999, unlike in newgame.
    for (ProfileField& f : profilefields) (*f.field)[player] = f.reset;
    resetprogress(player);
    playername[player] = "";
}

void newgame(int player) {
    if (!validplayer(player)) return;
    // Tested before the loop below sets playerlevel to 0. A profile at level 119 loses its total
    // score, one at 120 keeps it.
    if (playerlevel[player] < 120) totalscore[player] = 0;
    for (ProfileField& f : profilefields)
        if (!f.keptbynewgame && f.field != &totalscore) (*f.field)[player] = f.reset;
    resetprogress(player);
}

void sortplayers() {
    for (int p = 1; p <= PLAYERS; ++p) playerorder[p] = p;
    // Bubble sort over neighbours; the strict comparison leaves equal scores in order of profile
    // number.
    for (int pass = 0; pass < PLAYERS; ++pass)
        for (int i = 1; i < PLAYERS; ++i)
            if (totalscore[playerorder[i]] < totalscore[playerorder[i + 1]])
                std::swap(playerorder[i], playerorder[i + 1]);
}
