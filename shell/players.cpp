/*
 * Keeps fifteen profiles in tables indexed by profile number and moves them between memory and one
 * binary file per profile. A single walk, eachint, visits a profile's integers in file order, and
 * both readplayer and writeplayer go through it, so reading and writing share one layout. Loading
 * reads a file straight into the tables, sets a damaged one aside, resets the profile if the read
 * failed, and then clamps a few values. Saving through saveplayer first lets the registered hook
 * change the tables, then writes them; saveprofile skips the hook. Profile numbers run from 1 to
 * 15, and -1 stands for no profile.
 */
#include "shell/players.h"

#include <algorithm>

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
int newplayerentry = 0;
int nameclash = 0;
// Starts at -1, not 0, so that a cancelled name entry with nothing before it returns to no
// profile.
int prevplayer = -1;
int namelength = 0;
SlotGrid dealorder, cardfree, cardsuit, cardkind, carddrawx, carddrawy, cardx, cardy, cardparam, cardcolumn, cardshown,
    cardturns, carddepth, cardflip, dealtimer, cardgroup, shaketimer, cardused;
ColumnGrid columnx, columny, columncount, columntop;
ProfileTable maxcolumn, dealleft, stockcount, stockstart, stablecode, prevstable, flytimer, stabletimer, stablerank;

namespace {

void (*beforesave)(int player) = nullptr;

// One row drives three things: its place in the file, the value resetplayer gives the field, and
// whether newgame leaves it alone.
struct ProfileField {
    Table<int, 17>* field;
    int reset;
    bool keptbynewgame;  // the profile's identity and the reserved values
};

// The 17 profile fields in file order.
const ProfileField profilefields[] = {
    {&shophint, 0, false},     {&multiplier, 1, false},    {&playerlevel, 0, false}, {&spare1, 3, true},
    {&resumeflag, 0, false},   {&spare2, 1, true},         {&playerid, -9999, true}, {&leveltime, 0, false},
    {&spare3, 1, true},        {&totalscore, 0, false},    {&maxlevel, 0, false},    {&bestcombo, 0, false},
    {&cardback, 1, false},     {&newstablecount, 1, false}, {&adloadpoints, 0, false}, {&spare4, 0, true},
    {&levelattempts, 0, false},
};

// The order here is the order of the 18 values within one card slot in the file. Moving, adding or
// removing an entry changes the meaning of existing player files; the same holds for the two lists
// below.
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
    // All values of slot 1 come before those of slot 2, and the columns below follow the same
    // pattern. The integers add up to 17 + 52*18 + 20*4 + 9 + 20 + 600 + 4 + 90 = 1756; with the
    // name length that makes 1757, or 7028 bytes, which is PLAYERFILEBYTES.
    for (int j = 1; j <= SLOTS; ++j)
        for (SlotGrid* f : slotfields) visit((*f)(p, j));
    for (int c = 1; c <= COLUMNS; ++c)
        for (ColumnGrid* f : columnfields) visit((*f)(p, c));
    for (ProfileTable* f : levelfields) visit((*f)[p]);
    // The comma interleaves the tables: plantowned 1, itemslot 1, plantowned 2, and so on. Two
    // separate loops would give a different file.
    for (int k = 1; k <= 10; ++k) visit(plantowned(p, k)), visit(itemslot(p, k));
    for (int l = 1; l <= 300; ++l) visit(levelstars(p, l)), visit(levelfewest(p, l));
    for (int k = 1; k <= 4; ++k) visit(spare5(p, k));
    for (int k = 1; k <= 30; ++k) visit(spare6(p, k)), visit(spare7(p, k)), visit(itemearned(p, k));
}

// The visitor gets a reference to the table entry, so the same walk can fill it from a stream or
// write it out.
template <typename Visit>
void eachint(int p, Visit visit) {
    for (const ProfileField& f : profilefields) visit((*f.field)[p]);
    eachlevelint(p, visit);
}

// Everything after the profile fields: the running level, plants, items and levels.
void resetprogress(int p) {
    // Zeroes the whole range first; the two lines after it then overwrite the entries whose
    // starting value is not 0.
    eachlevelint(p, [](int& v) { v = 0; });
    stockcount[p] = 52;
    for (int l = 1; l <= 300; ++l) levelfewest(p, l) = 99;
}

// Values that index tables are brought into range: the file is outside data.
void clampprofile(int p) {
    // Changes the entry in place and logs the old value. Out of range, cardback falls back to 1,
    // while the others move to the nearer end: a playerlevel of 412 becomes 300 and -7 becomes 0,
    // but a cardback of 9 becomes 1, not 4.
    auto keep = [p](int& v, int lo, int hi, int used, const std::string& what) {
        if (v >= lo && v <= hi) return;
        notereplaced(playerfile(p), what, FormatInt(v) + " is out of range", used);
        v = used;
    };
    keep(cardback[p], 1, 4, 1, "cardback");
    keep(playerlevel[p], 0, 300, std::clamp(playerlevel[p], 0, 300), "playerlevel");
    keep(maxlevel[p], 0, 300, std::clamp(maxlevel[p], 0, 300), "maxlevel");
    for (int k = 1; k <= 10; ++k)
        keep(itemslot(p, k), 0, 30, std::clamp(itemslot(p, k), 0, 30), "itemslot " + FormatInt(k));
}

// Differs from the damage texts built in readplayer, so loadplayers can tell an absent file, which
// has nothing to set aside, from a broken one.
const std::string MISSING = "missing";

// Why the file of profile p cannot be used: MISSING, what is wrong with it, or "" when it
// was read whole. Our own saves always end right after a name of at most 15 bytes.
std::string readplayer(int p) {
    TStream s = OpenForReading(playerfile(p));
    if (!s) return MISSING;
    // The reason is set before the step that may throw, so when a StreamError ends the read early,
    // damage already holds the right text and the handler can stay empty.
    std::string damage = "it ends before byte " + FormatInt(PLAYERFILEBYTES);
    try {
        // Values go directly into the live tables, so a read that fails midway leaves the profile
        // half filled. The caller must reset it whenever the result is not empty.
        eachint(p, [&s](int& v) { v = ReadInt(s); });
        int n = ReadInt(s);
        damage = "its name length is " + FormatInt(n);
        // The length is checked before it is used, so a damaged count such as -5 or 70000 is
        // reported instead of being read as a name.
        if (n >= 0 && n <= PLAYERNAMEMAX) {
            damage = "it ends within its name";
            playername[p] = TrimSpaces(ReadString(s, n));
            damage = IsStreamAtEnd(s) ? "" : "bytes follow its name";
        }
    } catch (const StreamError&) {
    }
    CloseStream(s);
    return damage;
}

// A damaged file is kept under another name, so that no profile saved in its place later
// writes over what may still be saved from it.
void setaside(int p, const std::string& damage) {
    std::string aside = playerfile(p) + ".damaged";
    std::string what = "Player file damaged (" + damage + "), profile reset: " + GetSystemPath(playerfile(p));
    if (RenameFile(playerfile(p), aside)) PrintLine(what + "; kept as " + GetSystemPath(aside));
    else PrintLine(what + "; it could not be kept aside: " + GetFileErrorText());
}

// The name is trimmed before its length is written, so the count matches the bytes that follow;
// readplayer rejects a file where the two disagree.
void writeplayer(int p, const TStream& s) {
    eachint(p, [&s](int& v) { WriteInt(s, v); });
    std::string name = TrimSpaces(playername[p]);
    WriteInt(s, static_cast<int>(name.size()));
    WriteString(s, name);
}

}  // namespace

void dropnewprofile() {
    // Must come before curplayer changes, since it clears the name of the profile being dropped.
    // If profile 4 is being named and prevplayer is 2, name 4 is emptied and curplayer becomes 2.
    if (validplayer(curplayer)) playername[curplayer] = "";
    namelength = 0;
    if (newplayerentry == 1) {
        curplayer = -1;
        prevplayer = -1;
        newplayerentry = 0;
    } else {
        curplayer = prevplayer;
    }
}

void registerbeforesave(void (*settle)(int player)) { beforesave = settle; }

std::string playerfile(int player) { return userpath + "players" + FormatInt(player) + ".ppp"; }

void loadplayers(int mode) {
    // The fresh files written here are read back by the loop below, so both modes end with tables
    // filled the same way.
    if (mode == 9999)
        for (int p = 1; p <= PLAYERS; ++p) resetplayer(p), saveplayer(p);
    for (int p = 1; p <= PLAYERS; ++p) {
        // Either way the file is written anew at the profile's next save.
        std::string damage = readplayer(p);
        if (damage == MISSING) PrintLine("Player file missing, profile reset: " + GetSystemPath(playerfile(p)));
        else if (!damage.empty()) setaside(p, damage);
        // The reset comes after setaside has renamed the file and before clampprofile, which then
        // finds the reset values in range and logs nothing.
        if (!damage.empty()) resetplayer(p);
        clampprofile(p);
    }
}

void saveplayer(int player) {
    if (!validplayer(player)) return;
    // Runs before the write so that what the hook changes in the tables reaches the file. A player
    // of -1 has already returned above, so the hook sees valid numbers.
    if (beforesave) beforesave(player);
    saveprofile(player);
}

void saveprofile(int player) {
    if (!validplayer(player)) return;
    saveuserfile(playerfile(player), [player](const TStream& s) { writeplayer(player, s); });
}

// Works in memory alone and clears the name too; a file on disk keeps its old contents until the
// next save.
void resetplayer(int player) {
    if (!validplayer(player)) return;
    for (const ProfileField& f : profilefields) (*f.field)[player] = f.reset;
    resetprogress(player);
    playername[player] = "";
}

void newgame(int player) {
    if (!validplayer(player)) return;
    // Must read playerlevel before the loop below sets it to 0, or the test would hold for
    // everyone. A profile at level 119 loses its total score, one at 120 keeps it.
    if (playerlevel[player] < 120) totalscore[player] = 0;
    for (const ProfileField& f : profilefields)
        if (!f.keptbynewgame && f.field != &totalscore) (*f.field)[player] = f.reset;
    resetprogress(player);
}

void sortplayers() {
    for (int p = 1; p <= PLAYERS; ++p) playerorder[p] = p;
    // Bubble sort of profile numbers; the scores themselves stay put. The strict comparison leaves
    // ties in profile order: with 10, 30 and 30 for profiles 1 to 3 and 0 for the rest, the order
    // starts 2, 3, 1.
    for (int pass = 0; pass < PLAYERS; ++pass)
        for (int i = 1; i < PLAYERS; ++i)
            if (totalscore[playerorder[i]] < totalscore[playerorder[i + 1]])
                std::swap(playerorder[i], playerorder[i + 1]);
}

// Every global of this file back to its value at start.
void resetplayersglobals() {
    // The beforesave hook is not in this list, so a registration outlives a reset. The profile
    // tables do not get their resetplayer values here; loadplayers provides those.
    resettostart(shophint, multiplier, playerlevel, spare1, resumeflag, spare2, playerid, leveltime, spare3, totalscore,
                 maxlevel, bestcombo, cardback, newstablecount, adloadpoints, spare4, levelattempts, plantowned,
                 itemslot, levelstars, levelfewest, spare5, spare6, spare7, itemearned, playername, playerorder, dealorder,
                 cardfree, cardsuit, cardkind, carddrawx, carddrawy, cardx, cardy, cardparam, cardcolumn, cardshown,
                 cardturns, carddepth, cardflip, dealtimer, cardgroup, shaketimer, cardused, columnx, columny,
                 columncount, columntop, maxcolumn, dealleft, stockcount, stockstart, stablecode, prevstable, flytimer,
                 stabletimer, stablerank, newplayerentry, nameclash, namelength);
    prevplayer = -1;
}
