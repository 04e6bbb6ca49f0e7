// Player files byte for byte, the running level kept and resumed, damaged files, and the
// order of the profiles.
#include <cstdint>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "cards/cardstate.h"
#include "cards/leveltables.h"
#include "cards/scoring.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "shell/players.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/fixtures.h"
#include "tests/harness.h"
#include "tests/levelfixture.h"

namespace {

// Saves profiles into a temporary folder, reads the files back as raw bytes and loads them again,
// to pin down the file layout and what happens to files that cannot be used. The profile tables
// are globals shared by all tests, so the fixture resets them before each one, and a test that
// checks loading first changes or resets the value in memory. fillprofile and snapshot serve the
// round trips, while cardstate serves the restart scenario at the end, which runs two harnesses
// one after the other.
std::int32_t intat(const std::string& bytes, std::size_t offset) {
    std::uint32_t v = 0;
    // Lowest byte first. Going through unsigned char keeps bytes from 0x80 up from spreading their
    // sign: f1 d8 ff ff gives -9999.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return static_cast<std::int32_t>(v);
}

// Points userpath at a folder of the test's own, so each test starts with no player files.
// SCREEN_MAP, gamestate 0 and curplayer -1 together mean that no level is running, and saves here
// mark nothing for resuming unless a test changes them.
class Players : public ::testing::Test {
protected:
    void SetUp() override {
        userpath = dir.path() + "/";
        screen = SCREEN_MAP;
        curplayer = -1;
        gamestate = 0;
        for (int p = 1; p <= PLAYERS; ++p) resetplayer(p);
    }
    std::string bytes(int p) const { return readfile(playerfile(p)); }

    TempFolder dir;
};

TEST_F(Players, FirstRunWritesFifteenEmptyProfiles) {
    loadplayers(9999);
    for (int p = 1; p <= PLAYERS; ++p) {
        std::string b = bytes(p);
        ASSERT_EQ(b.size(), 7028u) << p;
        struct At {
            std::size_t offset;
            int value;
        };
        // Offsets follow the file order: 17 profile integers from 0, 52 slots of 18 integers from
        // 68, 20 columns of 4 from 3812, the level state from 4132, then the item and level
        // tables. So 4140 is stockcount, 4252 and 6644 are levelfewest of levels 1 and 300, and
        // 7024 is the name length.
        const At expected[] = {
            {0, 0},    {4, 1},    {12, 3},     {20, 1},     {24, -9999}, {32, 1},    {48, 1},    {52, 1},
            {4140, 52}, {4248, 0}, {4252, 99}, {6644, 99}, {7024, 0},
        };
        for (const At& a : expected) EXPECT_EQ(intat(b, a.offset), a.value) << "profile " << p << " offset " << a.offset;
    }
    EXPECT_TRUE(std::filesystem::exists(dir.file("players15.ppp")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("players0.ppp")));
}

// Every field a value of its own, so a field written in the wrong place shows.
void fillprofile(int p) {
    // The counter goes up before each store, so shophint gets 1001 and playerid, seventh in the
    // list, 1007. NewGameKeepsTheNameAndIdentity relies on these numbers; reordering the list
    // changes them.
    int v = 1000;
    Table<int, 17>* const fields[] = {&shophint,   &multiplier, &playerlevel,    &spare1,       &resumeflag, &spare2,
                                      &playerid,   &leveltime,  &spare3,         &totalscore,   &maxlevel,   &bestcombo,
                                      &cardback,   &newstablecount, &adloadpoints, &spare4,     &levelattempts};
    for (Table<int, 17>* f : fields) (*f)[p] = ++v;
    // These three replace their counter values because loading limits them to a range, and a value
    // outside it would not come back equal.
    cardback[p] = 3;
    playerlevel[p] = 40;
    maxlevel[p] = 41;
    SlotGrid* const slots[] = {&dealorder, &cardfree, &cardsuit,  &cardkind,  &carddrawx, &carddrawy,
                               &cardx,     &cardy,    &cardparam, &cardcolumn, &cardshown, &cardturns,
                               &carddepth, &cardflip, &dealtimer, &cardgroup, &shaketimer, &cardused};
    for (int j = 1; j <= SLOTS; ++j)
        for (SlotGrid* f : slots) (*f)(p, j) = ++v;
    for (int c = 1; c <= COLUMNS; ++c)
        columnx(p, c) = ++v, columny(p, c) = ++v, columncount(p, c) = ++v, columntop(p, c) = ++v;
    ProfileTable* const level[] = {&maxcolumn, &dealleft, &stockcount, &stockstart, &stablecode,
                                   &prevstable, &flytimer, &stabletimer, &stablerank};
    for (ProfileTable* f : level) (*f)[p] = ++v;
    // The item values stay small for the same reason: itemslot has to lie between 0 and 30 after a
    // load.
    for (int k = 1; k <= 10; ++k) plantowned(p, k) = k % 2, itemslot(p, k) = k;
    for (int l = 1; l <= 300; ++l) levelstars(p, l) = ++v, levelfewest(p, l) = -(++v);
    for (int k = 1; k <= 4; ++k) spare5(p, k) = ++v;
    for (int k = 1; k <= 30; ++k) spare6(p, k) = ++v, spare7(p, k) = ++v, itemearned(p, k) = k % 3;
    playername[p] = "Anna";
}

// Every integer of profile p in file order, as the tests read them back.
std::vector<int> snapshot(int p) {
    std::vector<int> v;
    Table<int, 17>* const fields[] = {&shophint,   &multiplier, &playerlevel,    &spare1,       &resumeflag, &spare2,
                                      &playerid,   &leveltime,  &spare3,         &totalscore,   &maxlevel,   &bestcombo,
                                      &cardback,   &newstablecount, &adloadpoints, &spare4,     &levelattempts};
    for (Table<int, 17>* f : fields) v.push_back((*f)[p]);
    // Of the slots only cardkind, cardused and cardx are taken, and of the columns only columntop.
    // Comparing two snapshots says nothing about the other grids.
    for (int j = 1; j <= SLOTS; ++j) v.push_back(cardkind(p, j)), v.push_back(cardused(p, j)), v.push_back(cardx(p, j));
    for (int c = 1; c <= COLUMNS; ++c) v.push_back(columntop(p, c));
    v.push_back(stockcount[p]), v.push_back(stablerank[p]);
    for (int k = 1; k <= 10; ++k) v.push_back(plantowned(p, k)), v.push_back(itemslot(p, k));
    for (int l = 1; l <= 300; ++l) v.push_back(levelstars(p, l)), v.push_back(levelfewest(p, l));
    for (int k = 1; k <= 4; ++k) v.push_back(spare5(p, k));
    for (int k = 1; k <= 30; ++k) v.push_back(spare6(p, k)), v.push_back(spare7(p, k)), v.push_back(itemearned(p, k));
    return v;
}

TEST_F(Players, EveryFieldLandsAtItsOffsetAndReadsBack) {
    fillprofile(7);
    std::vector<int> before = snapshot(7);
    saveplayer(7);
    std::string b = bytes(7);
    // 7028 bytes come before the name, whatever its length, and "Anna" adds 4.
    ASSERT_EQ(b.size(), 7028u + 4u);
    EXPECT_EQ(intat(b, 0), shophint[7]);
    EXPECT_EQ(intat(b, 24), playerid[7]);
    EXPECT_EQ(intat(b, 64), levelattempts[7]);
    EXPECT_EQ(intat(b, 68), dealorder(7, 1));
    // Slot 2 starts one record of 72 bytes after slot 1, and cardused is the last of its 18
    // integers, hence 4 * 17.
    EXPECT_EQ(intat(b, 68 + 72 + 4 * 17), cardused(7, 2));
    EXPECT_EQ(intat(b, 3812), columnx(7, 1));
    EXPECT_EQ(intat(b, 3812 + 16 * 19 + 12), columntop(7, 20));
    EXPECT_EQ(intat(b, 4132), maxcolumn[7]);
    EXPECT_EQ(intat(b, 4164), stablerank[7]);
    EXPECT_EQ(intat(b, 4168 + 8 * 9 + 4), itemslot(7, 10));
    EXPECT_EQ(intat(b, 4248), levelstars(7, 1));
    EXPECT_EQ(intat(b, 4248 + 8 * 299 + 4), levelfewest(7, 300));
    EXPECT_EQ(intat(b, 6648), spare5(7, 1));
    EXPECT_EQ(intat(b, 6664 + 12 * 29 + 8), itemearned(7, 30));
    EXPECT_EQ(intat(b, 7024), 4);
    EXPECT_EQ(b.substr(7028), "Anna");
    // Without this reset the comparison would pass on the values still in memory, even if loading
    // did nothing.
    resetplayer(7);
    loadplayers(0);
    EXPECT_EQ(snapshot(7), before);
    EXPECT_EQ(playername[7], "Anna");
}

TEST_F(Players, NamesAreStoredTrimmedAndAsBytes) {
    struct Case {
        std::string given, stored;
    };
    // Blanks and tabs at the ends go, and a name of blanks alone is stored as empty. The \xe9
    // bytes are stored one for one, with no re-encoding, so that name takes 3 bytes.
    const Case cases[] = {
        {"  Bo \t", "Bo"}, {"", ""}, {"   ", ""}, {"\xe9t\xe9", "\xe9t\xe9"}, {"Fifteen chars!!", "Fifteen chars!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        playername[2] = c.given;
        saveplayer(2);
        EXPECT_EQ(bytes(2).size(), 7028u + c.stored.size());
        // A different name in memory shows that the load replaces it, also when the stored name is
        // empty.
        playername[2] = "x";
        loadplayers(0);
        EXPECT_EQ(playername[2], c.stored);
    }
}

TEST_F(Players, ARunningLevelIsMarkedOnlyForThePlayingProfile) {
    struct Case {
        int screen, gamestate, current, saved;
        bool marked;
    };
    // The mark needs all three at once: the game screen, gamestate 2, and the saved profile being
    // curplayer. Each later row breaks exactly one of them.
    const Case cases[] = {
        {SCREEN_GAME, 2, 3, 3, true},  {SCREEN_MAP, 2, 3, 3, false},  {SCREEN_GAME, 1, 3, 3, false},
        {SCREEN_GAME, 3, 3, 3, false}, {SCREEN_GAME, 2, 5, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen << " " << c.gamestate << " " << c.current);
        // Clears the mark and the points that the first case left, since a save that does not mark
        // leaves the old values standing.
        resetplayer(3);
        screen = c.screen, gamestate = c.gamestate, curplayer = c.current;
        score = 345;
        saveplayer(c.saved);
        EXPECT_EQ(resumeflag[3], c.marked ? 1 : 0);
        EXPECT_EQ(adloadpoints[3], c.marked ? 345 : 0);
        EXPECT_EQ(intat(bytes(3), 16), c.marked ? 1 : 0);
    }
}

// Files no save of ours leaves: cut short, or a name length that does not match the name.
// Each is kept aside, in place of the one kept before, and only its profile starts anew.
TEST_F(Players, AFileThatCannotBeUsedIsKeptAsideAndOnlyItsProfileReset) {
    fillprofile(4);
    fillprofile(5);
    saveplayer(4);
    saveplayer(5);
    const std::string whole = bytes(4);  // a name of 4 bytes
    std::vector<int> five = snapshot(5);
    struct Case {
        const char* what;
        std::string file;
    };
    // The cuts fall inside or at the end of each section of the file. For the length of 16, twelve
    // bytes are added to the four of "Anna", so length and file size agree and only the limit on
    // names can refuse it. The length of 2 does the opposite: it is allowed, but two bytes are
    // left over.
    const Case cases[] = {
        {"empty", ""},
        {"cut in the profile fields", whole.substr(0, 3)},
        {"cut in the cards", whole.substr(0, 68)},
        {"cut in the level state", whole.substr(0, 4131)},
        {"cut before the name length", whole.substr(0, 7024)},
        {"cut in the name length", whole.substr(0, 7027)},
        {"cut in the name", whole.substr(0, 7030)},
        {"a name length of -1 before a name", withint(whole, 7024, -1)},
        {"a name length past the longest name", withint(whole + std::string(12, 'x'), 7024, 16)},
        {"a name length no file can hold", withint(whole, 7024, 2000000000)},
        {"bytes after the name", withint(whole, 7024, 2)},
        {"bytes after a whole file", whole + "xy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew each time round, as the load before it moved the file away. The copy kept
        // aside must then hold this case's bytes, not those of the previous one.
        writefile(playerfile(4), c.file);
        loadplayers(0);
        EXPECT_EQ(playerid[4], -9999);
        EXPECT_EQ(stockcount[4], 52);
        EXPECT_EQ(levelfewest(4, 300), 99);
        EXPECT_EQ(playername[4], "");
        EXPECT_FALSE(std::filesystem::exists(playerfile(4)));
        EXPECT_EQ(readfile(playerfile(4) + ".damaged"), c.file);
        // Profile 5 has a good file in the same folder and must come through every round
        // unchanged.
        EXPECT_EQ(snapshot(5), five);
    }
    // A missing file is only missing; the profile saved anew leaves the kept copy alone.
    loadplayers(0);
    EXPECT_EQ(playerid[4], -9999);
    playername[4] = "Newcomer";
    saveplayer(4);
    EXPECT_EQ(readfile(playerfile(4) + ".damaged"), cases[std::size(cases) - 1].file);
    loadplayers(0);
    EXPECT_EQ(playername[4], "Newcomer");
}

TEST_F(Players, ValuesFromADamagedFileAreKeptInRange) {
    fillprofile(6);
    saveplayer(6);
    std::string b = bytes(6);
    struct Case {
        std::size_t offset;
        std::int32_t value;
    };
    // Offset 8 is playerlevel, 40 maxlevel, 48 cardback and 4172 itemslot of entry 1.
    const Case cases[] = {{48, 0}, {48, 77}, {8, -5}, {8, 5000}, {40, 400}, {4168 + 4, 99}, {4168 + 4, -1}};
    for (const Case& c : cases) b = withint(b, c.offset, c.value);
    writefile(playerfile(6), b);
    loadplayers(0);
    EXPECT_EQ(cardback[6], 1);
    EXPECT_GE(playerlevel[6], 0);
    EXPECT_LE(playerlevel[6], 300);
    EXPECT_LE(maxlevel[6], 300);
    EXPECT_GE(itemslot(6, 1), 0);
    EXPECT_LE(itemslot(6, 1), 30);
    EXPECT_EQ(playername[6], "Anna");
    // Values out of range are corrected one by one while the file still counts as usable, so the
    // name survives and no copy is put aside. Only a wrong size or name length leads there.
    EXPECT_FALSE(std::filesystem::exists(playerfile(6) + ".damaged"));
}

// Permissions do not stop a test run as root, so the file's place is taken by a folder.
TEST_F(Players, ASaveThatCannotBePutInPlaceLeavesNothingBehind) {
    fillprofile(8);
    saveplayer(9);
    std::string other = bytes(9);
    std::filesystem::create_directory(playerfile(8));
    saveplayer(8);
    EXPECT_EQ(unsavedreason(), FILE_FAILED);
    EXPECT_TRUE(std::filesystem::is_directory(playerfile(8)));
    EXPECT_EQ(bytes(9), other);
    // The folder standing in for profile 8 has the .ppp ending too, so any other ending belongs to
    // something the failed save left.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().extension(), ".ppp") << "a temporary file was left: " << e.path();
    userpath = dir.path() + "/missing/";
    saveplayer(8);  // the folder is gone: nothing is written and nothing breaks
    EXPECT_EQ(unsavedreason(), FILE_NOFOLDER);
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

TEST_F(Players, ProfilesOutsideOneToFifteenAreNeverWritten) {
    for (int p : {-1, 0, 16}) saveplayer(p);
    for (const char* name : {"players-1.ppp", "players0.ppp", "players16.ppp"})
        EXPECT_FALSE(std::filesystem::exists(dir.file(name))) << name;
}

TEST_F(Players, NewGameKeepsTheNameAndIdentity) {
    fillprofile(9);
    newgame(9);
    EXPECT_EQ(playername[9], "Anna");
    EXPECT_EQ(playerid[9], 1007);
    EXPECT_EQ(spare1[9], 1004);
    EXPECT_EQ(spare4[9], 1016);
    EXPECT_EQ(totalscore[9], 0);
    EXPECT_EQ(playerlevel[9], 0);
    EXPECT_EQ(multiplier[9], 1);
    EXPECT_EQ(stockcount[9], 52);
    EXPECT_EQ(levelfewest(9, 1), 99);
    EXPECT_EQ(itemearned(9, 1), 0);
    // Filled again because the first newgame cleared the fields this part looks at.
    fillprofile(9);
    playerlevel[9] = 120;
    newgame(9);
    EXPECT_EQ(totalscore[9], 1010) << "a profile beyond the game's levels keeps its score";
}

TEST_F(Players, SortedByTotalScoreWithTiesInProfileOrder) {
    totalscore[2] = 500;
    totalscore[3] = 500;
    sortplayers();
    // 2 and 3 tie at 500 and the others tie at 0 after the reset in SetUp; both groups keep their
    // profile order.
    const int expected[] = {2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int i = 1; i <= PLAYERS; ++i) EXPECT_EQ(playerorder[i], expected[i - 1]) << i;
}

// What has to be equal before leaving and after resuming. Timers such as dealtimer and shaketimer
// and the positions in carddrawx and carddrawy are left out, so they may differ.
std::vector<int> cardstate(int p) {
    std::vector<int> v;
    SlotGrid* const slots[] = {&cardkind, &cardsuit, &cardx, &cardy, &cardfree, &cardflip, &cardcolumn, &carddepth};
    for (int j = 1; j <= SLOTS; ++j)
        for (SlotGrid* f : slots) v.push_back((*f)(p, j));
    for (int c = 1; c <= COLUMNS; ++c) v.push_back(columncount(p, c)), v.push_back(columntop(p, c));
    v.push_back(stockcount[p]), v.push_back(stablecode[p]), v.push_back(maxcolumn[p]);
    return v;
}

// A level left while it runs, by the window losing focus, comes back whole after the
// program starts again.
TEST(PlayersScenario, ALevelLeftRunningResumesAfterARestart) {
    constexpr int lvl = 5;
    FixtureData data;
    data.writelevel(lvl, gridlayout(5, 4));
    TempFolder kept;
    std::vector<int> left;
    {
        Harness::Options options;
        // Starting is held back so that the base folder with the test's own level is set before
        // the game starts. The second harness does the same.
        options.start = false;
        Harness game(options);
        SetBaseFolder(data.folder());
        game.start();
        curplayer = 1;
        playerlevel[1] = maxlevel[1] = lvl;
        playername[1] = "Anna";
        selectedlevel = lvl;
        golevel(lvl);
        ASSERT_TRUE(
            game.framesuntil([] { return screen == SCREEN_GAME && gamestate == 2 && stablecode[1] != 0; }, 400));
        game.frames(30);  // the first stable card settles
        score = 35;
        game.suspend();
        game.frames(2);
        left = cardstate(1);
        // Copied out while the first harness still exists, because its user folder goes when it
        // does.
        std::filesystem::copy(game.userfolder(), kept.path(), std::filesystem::copy_options::recursive);
    }
    // The tables are globals and outlive the first harness. Resetting them stands in for a new
    // process: what appears after the start can only come from the files.
    for (int p = 1; p <= PLAYERS; ++p) resetplayer(p);
    Harness::Options options;
    options.start = false;
    Harness again(options);
    std::filesystem::create_directories(again.userfolder());
    std::filesystem::copy(kept.path(), again.userfolder(), std::filesystem::copy_options::recursive);
    SetBaseFolder(data.folder());
    again.start();
    EXPECT_EQ(curplayer, 1);
    EXPECT_EQ(playername[1], "Anna");
    EXPECT_EQ(resumeflag[1], 1);
    // The score of the running level travels in adloadpoints and becomes score again once golevel
    // resumes it.
    EXPECT_EQ(adloadpoints[1], 35);
    EXPECT_EQ(cardstate(1), left);
    selectedlevel = lvl;
    golevel(lvl);
    ASSERT_TRUE(again.framesuntil([] { return screen == SCREEN_GAME; }, 50));
    EXPECT_EQ(gamestate, 2) << "the level goes on instead of being dealt anew";
    EXPECT_EQ(score, 35);
    EXPECT_EQ(cardstate(1), left);
}

}  // namespace
