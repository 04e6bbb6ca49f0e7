// Per-user files that are damaged, unwritable, not files at all, or left behind by saves cut
// short, met by the real start-up on real files: what the log says of each, and what becomes
// of the files, the profiles and the player's view.
#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/testing.h"
#include "popups/popupframes.h"
#include "screens/menu.h"
#include "shell/fade.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/texts.h"
#include "tests/fixtures.h"
#include "tests/harness.h"

namespace fs = std::filesystem;

namespace {

const char* defaults = "1\r\n1\r\n280\r\n280\r\n-1\r\n0\r\n1\r\n1\r\n-1\r\n1\r\n";

// A small tmpfs for the length of a test, where the machine lets us mount one (as root).
class SmallDisk {
public:
    // A refused mount does not throw. The object then stands for an ordinary folder with no size
    // limit, so callers must check mounted() and skip the test before they fill it or count on it
    // being small.
    SmallDisk(const std::string& at, int kib) : at_(at) {
        fs::create_directories(at);
        std::string options = "size=" + std::to_string(kib) + "k,mode=0700";
        mounted_ = mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) == 0;
        // The reason is copied at once, because a later library call may overwrite errno.
        if (!mounted_) why_ = std::strerror(errno);
    }
    ~SmallDisk() {
        // The lazy unmount takes the disk out of the tree even while a file on it is still open; a
        // plain unmount would fail as busy and leave the mount behind.
        if (mounted_) umount2(at_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    // Remounting changes only the flag and keeps the files, so the folder has to be laid out
    // before this call. It gives false when the system refuses.
    bool makereadonly() const {
        return mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Takes all the room that is left.
    void fill(const std::string& name) const {
        // Each block is flushed so that a full disk shows in the stream's state straight away; the
        // next write then fails and ends the loop. Only a size limit stops it, so it must not be
        // called on a folder whose mount failed.
        std::ofstream out(at_ + "/" + name, std::ios::binary);
        std::string block(4096, 'x');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) out.flush();
    }
    // Gives back the room that fill() took under the same name.
    void empty(const std::string& name) const { fs::remove(at_ + "/" + name); }

private:
    std::string at_, why_;
    bool mounted_ = false;
};

// Standard output for as long as it lives, whatever the test does meanwhile.
class Log {
public:
    // Google Test allows one capture of standard output at a time, so two of these must not live
    // at once.
    Log() { ::testing::internal::CaptureStdout(); }
    // Ends the capture even when a failed ASSERT leaves the scope early; otherwise the next Log
    // could not begin its own.
    ~Log() { take(); }
    const std::string& take() {
        // The text can be fetched from Google Test once only, so the first call keeps it and later
        // calls, the destructor's among them, return the kept copy.
        if (!taken_) text_ = ::testing::internal::GetCapturedStdout(), taken_ = true;
        return text_;
    }

private:
    std::string text_;
    bool taken_ = false;
};

// Looks for each wanted line in the log, in no particular order, and puts the first one not found
// in missing. Other log lines are ignored, so a row proves what was said, not that nothing else
// was.
bool haslines(const std::string& log, const std::string& wanted, std::string& missing) {
    std::istringstream want(wanted);
    for (std::string line; std::getline(want, line);) {
        if (("\n" + log).find("\n" + line + "\n") == std::string::npos) {
            missing = line;
            return false;
        }
    }
    return true;
}

// Each search starts again from the front of the text, so the replacement must not contain the
// token, or the loop would never end.
std::string replaced(std::string text, const std::string& token, const std::string& by) {
    for (std::size_t at; (at = text.find(token)) != std::string::npos;) text.replace(at, token.size(), by);
    return text;
}

// The per-user folder as a later run finds it: these settings, and profile p named for each
// name given (an empty name leaves the profile empty).
void laterrun(const std::string& folder, const std::string& settings, const std::vector<std::string>& names = {}) {
    // The settings text is written as given, damaged or not, while the profiles go through
    // saveplayer() and so have the real file format. A row that wants a damaged profile lets this
    // write a good one and spoils it afterwards.
    fs::create_directories(folder);
    writefile(folder + "/settings.txt", settings);
    // saveplayer() below writes under this path, so it is set before the loop, with the slash at
    // its end.
    userpath = folder + "/";
    for (int p = 1; p <= PLAYERS; ++p) {
        resetplayer(p);
        // Profiles count from 1 and names from 0. Places beyond the end of names stay empty, so
        // {"", "Anna"} gives profile 2 a name and leaves all the others without one.
        std::size_t i = static_cast<std::size_t>(p - 1);
        if (i < names.size() && !names[i].empty()) {
            playername[p] = names[i];
            // Values that differ by profile: profile 2 gets id 102 and score 2000.
            playerid[p] = 100 + p;
            totalscore[p] = 1000 * p;
        }
        saveplayer(p);
        // Clears memory again, so that whatever a test finds in a profile later was read from its
        // file by the start-up.
        resetplayer(p);
    }
}

// The default settings with one line, counted from 1, put in place of the old one: settingswith(5,
// "2") makes profile 2 the current one. A number outside 1 to 10 gives the defaults unchanged.
std::string settingswith(int line, const std::string& value) {
    std::istringstream in(defaults);
    std::string out;
    int n = 0;
    // getline() cuts at the LF and leaves the CR on the line, so a kept line needs only its LF
    // back, while the new value needs both.
    for (std::string l; std::getline(in, l);) out += ++n == line ? value + "\r\n" : l + "\n";
    return out;
}

// The main menu standing after the start-up, the no-sound message (no device) out of the way.
void tomenu(Harness& game) {
    instmenu();
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_MENU && fadestate == 1; }, 100));
    game.frames(20);
    // The rows look at popupid to see whether a failed save was told. The no-sound message would
    // stand in its place, so it is cleared, and the frames after it give a waiting message time to
    // come up.
    if (popupid == POPUP_NOSOUND) {
        popupid = 0;
        popupfade = 0;
        game.frames(20);
    }
}

struct Place {
    // None of these paths ends in a slash. The per-user folder lies two levels below home, and
    // base is a folder beside its parent.
    std::string home, user, base;  // the per-user folder, the program's folder
    // Borrowed from the running test, and null in rows whose diskkib is 0.
    SmallDisk* disk;
};

// One kind of damage: how the folder is laid out before the start, what the player does on
// the main menu, the log lines it must give ({user} and {base} for the folders), and what
// must hold afterwards.
struct Damage {
    const char* kind;
    int diskkib;  // a tmpfs under the per-user folder, or 0
    // Plain function pointers, so the lambdas in the table cannot capture; all they know of the
    // test comes through Place and the game's globals.
    void (*prepare)(const Place&);
    void (*act)(Harness&);
    // One or more whole lines parted by newlines. They are looked for in what was printed from
    // prepare to the end of act; what outcome prints comes too late.
    const char* log;
    void (*outcome)(const Place&);
};

// Google Test finds this by its name and prints the kind for a failing row, where it would
// otherwise print the bytes of the struct.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.kind; }

void nothing(Harness&) {}

// Sorted because a directory is listed in no fixed order.
std::vector<std::string> foldernames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The data folder seen through links, with FIFOs in place of a text file and the branding
// configuration.
void fifodata(const Place& at) {
    // Only texts and branding become real folders, filled with links to the single files. Were
    // they linked whole, the remove and mkfifo below would reach through the link and change the
    // real data folder.
    std::string real = Harness::buildfolder();
    fs::create_directories(at.base + "/data");
    for (const auto& e : fs::directory_iterator(real + "/data")) {
        std::string name = e.path().filename().string();
        if (name == "texts" || name == "branding") {
            fs::create_directories(at.base + "/data/" + name);
            for (const auto& f : fs::directory_iterator(e.path()))
                fs::create_symlink(f.path(), at.base + "/data/" + name + "/" + f.path().filename().string());
        } else {
            fs::create_directory_symlink(e.path(), at.base + "/data/" + name);
        }
    }
    fs::create_symlink(real + "/icon32.ico", at.base + "/icon32.ico");
    for (const char* fifo : {"/data/texts/gametexts.txt", "/data/branding/splashconfig.txt"}) {
        // Removes the link itself; the file it points to stays.
        fs::remove(at.base + fifo);
        // Opening a FIFO to read waits until someone writes to it, and here nobody does. A
        // start-up that opened it in the plain way would hang instead of failing.
        ASSERT_EQ(mkfifo((at.base + fifo).c_str(), 0600), 0);
    }
    // Holds for the whole process, so the test puts the build folder back when it ends.
    SetBaseFolder(at.base);
}

const Damage damages[] = {
    {"full disk on the first run", 40, [](const Place&) {}, nothing,
     "could not save {user}/players15.ppp: No space left on device",
     [](const Place& at) {
         // The settings still fit, the last profile does not. A profile file holds at least 7028
         // bytes, two pages of 4 KiB, so fifteen need 120 KiB where the disk has 40. The rows and
         // tests with 160 KiB have room for them all.
         EXPECT_EQ(readfile(at.user + "/settings.txt"), defaults);
         EXPECT_FALSE(fs::exists(at.user + "/players15.ppp"));
         // A leftover temporary copy would show here: "players15.ppp.saving.Ab3xYz" has the
         // extension ".Ab3xYz", not ".ppp".
         for (const std::string& name : foldernames(at.user))
             EXPECT_TRUE(name == "settings.txt" || fs::path(name).extension() == ".ppp") << name << " was left behind";
         // Told on the main menu, with the reason.
         EXPECT_EQ(popupid, POPUP_NOTSAVED);
         EXPECT_EQ(unsavedline(), "Progress not saved: the disk is full.");
     }},
    {"read-only disk", 160,
     [](const Place& at) {
         laterrun(at.user, settingswith(5, "2"), {"", "Anna"});
         // Comes after laterrun(), which could not write its files on a read-only disk.
         ASSERT_TRUE(at.disk->makereadonly());
     },
     [](Harness& game) {
         game.closewindow();
         game.frames(20);
     },
     "could not save {user}/settings.txt: Read-only file system",
     [](const Place& at) {
         EXPECT_EQ(readfile(at.user + "/settings.txt"), settingswith(5, "2"));
         EXPECT_EQ(curplayer, 2);
         // The quit question says why the progress is not kept, and no message follows it.
         EXPECT_EQ(popupid, POPUP_QUIT);
         EXPECT_EQ(unsavedline(), "Progress not saved: the disk is read-only.");
         EXPECT_EQ(unsavednews, 0);
     }},
    {"FIFO for settings.txt", 0,
     [](const Place& at) {
         fs::create_directories(at.user);
         ASSERT_EQ(mkfifo((at.user + "/settings.txt").c_str(), 0600), 0);
     },
     nothing, "Not a regular file, taken as missing: {user}/settings.txt\nsettings.txt is missing; the defaults are used",
     [](const Place& at) {
         // By now a save has put a regular file in the place of the FIFO, not written into it.
         EXPECT_TRUE(fs::is_regular_file(at.user + "/settings.txt"));
         EXPECT_EQ(readfile(at.user + "/settings.txt"), defaults);
     }},
    {"FIFO for a player file", 0,
     [](const Place& at) {
         laterrun(at.user, settingswith(5, "3"), {"Anna", "Bo", "Cy"});
         fs::remove(at.user + "/players3.ppp");
         ASSERT_EQ(mkfifo((at.user + "/players3.ppp").c_str(), 0600), 0);
     },
     nothing,
     "Not a regular file, taken as missing: {user}/players3.ppp\n"
     "Player file missing, profile reset: {user}/players3.ppp\n"
     "{user}/settings.txt line 5: profile 3 has no name, -1 is used instead",
     [](const Place& at) {
         EXPECT_EQ(curplayer, -1);
         EXPECT_EQ(playername[2], "Bo");
         // The id of a reset profile; laterrun() had saved 103.
         EXPECT_EQ(playerid[3], -9999);
         saveplayer(3);
         EXPECT_TRUE(fs::is_regular_file(at.user + "/players3.ppp"));
     }},
    {"FIFOs for a text file and the branding file", 0, fifodata, nothing,
     "Not a regular file, taken as missing: {base}/data/texts/gametexts.txt\n"
     "Not a regular file, taken as missing: {base}/data/branding/splashconfig.txt",
     [](const Place&) {
         // The lines of the missing text file come back empty, while the menu texts, whose file is
         // still linked, are there.
         EXPECT_EQ(gameline(1, 1), "");
         EXPECT_NE(menuline(1, 1), "");
     }},
    {"settings value out of range", 0, [](const Place& at) { laterrun(at.user, settingswith(3, "9999")); }, nothing,
     "{user}/settings.txt line 3: \"9999\" is out of range, 280 is used instead",
     [](const Place&) { EXPECT_EQ(musicsetting, 280); }},
    {"settings value that is no number (a flipped bit)", 0,
     [](const Place& at) { laterrun(at.user, settingswith(5, "r"), {"Anna", "Bo"}); }, nothing,
     "{user}/settings.txt line 5: \"r\" is not a number, -1 is used instead", [](const Place&) { EXPECT_EQ(curplayer, -1); }},
    {"settings number past 32 bits", 0, [](const Place& at) { laterrun(at.user, settingswith(6, "-99999999999")); },
     nothing, "{user}/settings.txt line 6: \"-99999999999\" is out of range, 0 is used instead",
     [](const Place&) { EXPECT_EQ(reservedsetting, 0); }},
    {"settings file cut short", 0, [](const Place& at) { laterrun(at.user, "0\r\n3\r\n100\r\n100\r\n"); }, nothing,
     "{user}/settings.txt line 5: missing, -1 is used instead\n{user}/settings.txt line 10: missing, 1 is used instead",
     [](const Place&) {
         EXPECT_EQ(musicsetting, 100);
         EXPECT_EQ(cursormode, 1);
         EXPECT_EQ(cardhighlight, 1);
     }},
    {"settings that were once written back raw", 0,
     [](const Place& at) { laterrun(at.user, "7\r\n0\r\n280\r\n280\r\n-1\r\n-5\r\n1\r\n5\r\n-1\r\n1\r\n"); },
     [](Harness&) { savesettings(0); },
     "{user}/settings.txt line 1: \"7\" is out of range, 1 is used instead\n"
     "{user}/settings.txt line 2: \"0\" is out of range, 1 is used instead\n"
     "{user}/settings.txt line 8: \"5\" is out of range, 1 is used instead",
     [](const Place& at) {
         // The display then lowers the mode to the best this desktop has.
         EXPECT_EQ(readfile(at.user + "/settings.txt"),
                   "1\r\n" + std::to_string(videomode) + "\r\n280\r\n280\r\n-1\r\n-5\r\n1\r\n1\r\n-1\r\n1\r\n");
     }},
    {"current profile's file with a name length of -1", 0,
     [](const Place& at) {
         laterrun(at.user, settingswith(5, "2"), {"Anna", "Bo"});
         // The name's length is the four-byte number at offset 7024 and its letters begin at 7028.
         // Only the length is spoiled, so the kept copy must still end in "Bo".
         writefile(at.user + "/players2.ppp", withint(readfile(at.user + "/players2.ppp"), 7024, -1));
     },
     nothing,
     "Player file damaged (its name length is -1), profile reset: {user}/players2.ppp; kept as "
     "{user}/players2.ppp.damaged\n"
     "{user}/settings.txt line 5: profile 2 has no name, -1 is used instead",
     [](const Place& at) {
         EXPECT_EQ(curplayer, -1);
         EXPECT_EQ(playername[1], "Anna");
         std::string kept = readfile(at.user + "/players2.ppp.damaged");
         EXPECT_EQ(kept.substr(7028), "Bo");
         // The next new profile takes the emptied place; the kept copy stays as it was.
         createfirstplayer();
         ASSERT_EQ(curplayer, 2);
         playername[2] = "Cy";
         saveplayer(2);
         EXPECT_EQ(readfile(at.user + "/players2.ppp").substr(7028), "Cy");
         EXPECT_EQ(readfile(at.user + "/players2.ppp.damaged"), kept);
     }},
    {"temporary copies of saves cut short", 0,
     [](const Place& at) {
         laterrun(at.user, defaults, {"Anna"});
         // Just the first two are names a save would give its temporary copy: a file of ours,
         // ".saving." and six letters or digits. The others each miss in one way: another ending,
         // five characters, a hyphen, a profile number past the last, a foreign file name, a kept
         // damaged copy.
         for (const char* name : {"players1.ppp.saving.Ab3xYz", "settings.txt.saving.QQ99zz", "players1.ppp.backup",
                                  "players1.ppp.saving.Ab3xY", "players1.ppp.saving.Ab3x-z", "players16.ppp.saving.abcdef",
                                  "notes.txt.saving.abcdef", "players1.ppp.damaged"})
             writefile(at.user + "/" + name, "half a save");
         // This name fits the pattern in full, but it is a folder and so must stay.
         fs::create_directory(at.user + "/players2.ppp.saving.Folder");
     },
     nothing,
     "Removed the temporary copy of an interrupted save: {user}/players1.ppp.saving.Ab3xYz\n"
     "Removed the temporary copy of an interrupted save: {user}/settings.txt.saving.QQ99zz",
     [](const Place& at) {
         std::vector<std::string> names = foldernames(at.user);
         for (const char* gone : {"players1.ppp.saving.Ab3xYz", "settings.txt.saving.QQ99zz"})
             EXPECT_EQ(std::count(names.begin(), names.end(), gone), 0) << gone;
         for (const char* kept : {"players1.ppp.backup", "players1.ppp.saving.Ab3xY", "players1.ppp.saving.Ab3x-z",
                                  "players16.ppp.saving.abcdef", "notes.txt.saving.abcdef", "players1.ppp.damaged",
                                  "players2.ppp.saving.Folder"})
             EXPECT_EQ(std::count(names.begin(), names.end(), kept), 1) << kept;
         EXPECT_EQ(playername[1], "Anna");
     }},
};

class DamagedUserFiles : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedUserFiles, AreNamedInTheLogAndHandledSoundly) {
    const Damage& d = GetParam();
    // Not started yet, so that prepare can lay out the files before the start-up reads them.
    Harness game(Harness::Options{.start = false});
    Place at{fs::path(game.userfolder()).parent_path().parent_path().string(), game.userfolder(), "", nullptr};
    at.base = at.home + "/base";
    std::unique_ptr<SmallDisk> disk;
    if (d.diskkib > 0) {
        // Mounted over the parent of the per-user folder, so that folder has to be created anew on
        // the small disk. Declared after the harness, the disk is unmounted before the harness is
        // torn down.
        disk = std::make_unique<SmallDisk>(at.home + "/quillmarsh", d.diskkib);
        if (!disk->mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (" << disk->why() << "), so no full or read-only disk";
        at.disk = disk.get();
    }
    // A row may read the data folder through a folder of its own, gone after the test.
    struct BaseFolderBack {
        // Done in a destructor so that it also happens when the test returns early.
        ~BaseFolderBack() { SetBaseFolder(Harness::buildfolder()); }
    } back;
    std::string log;
    {
        Log capture;
        d.prepare(at);
        // A failed ASSERT inside prepare leaves only prepare, so the test has to ask here whether
        // the layout stands before it starts the game.
        if (!::testing::Test::HasFatalFailure()) {
            game.start();
            tomenu(game);
            d.act(game);
        }
        log = capture.take();
    }
    // The capture also took what the checks above printed.
    if (::testing::Test::HasFailure()) std::printf("%s", log.c_str());
    // Comes after the log is printed, so that a failed layout or start still shows what was said.
    if (::testing::Test::HasFatalFailure()) return;
    std::string wanted = replaced(replaced(d.log, "{user}", at.user), "{base}", at.base), missing;
    EXPECT_TRUE(haslines(log, wanted, missing)) << "no line \"" << missing << "\" in the log:\n" << log;
    d.outcome(at);
}

// The tests are numbered by their row in the table, so a new row put in the middle renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(UserFiles, DamagedUserFiles, ::testing::ValuesIn(damages));

// A failure is told once; the next save tries again, and once every file is saved the
// progress counts as kept, until the next failure, which is told again.
TEST(UnsavedProgress, IsToldOnceAndTheNextSaveTriesAgain) {
    Harness game(Harness::Options{.start = false});
    std::string home = fs::path(game.userfolder()).parent_path().parent_path().string();
    SmallDisk disk(home + "/quillmarsh", 160);
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (" << disk.why() << ")";
    laterrun(game.userfolder(), settingswith(5, "1"), {"Anna"});
    game.start();
    tomenu(game);
    // Filled only after the start-up, so that its own saves succeed and the failure below is the
    // first.
    disk.fill("filler");
    std::string before = readfile(game.userfolder() + "/players1.ppp");
    totalscore[1] = 777;
    {
        Log capture;
        saveplayer(1);
        EXPECT_NE(capture.take().find("could not save " + game.userfolder() + "/players1.ppp: No space left on device"),
                  std::string::npos);
    }
    // A save that fails must leave the earlier file as it was, byte for byte.
    EXPECT_EQ(readfile(game.userfolder() + "/players1.ppp"), before);
    game.frames(20);
    EXPECT_EQ(popupid, POPUP_NOTSAVED);
    game.hold(27);
    game.frames(2);
    game.release(27);
    ASSERT_TRUE(game.framesuntil([] { return popupfade == 0; }, 40));
    // The disk is still full, so this save fails too. No new message may come up, yet the reason
    // must still be there for the quit question.
    saveplayer(1);
    game.frames(20);
    EXPECT_EQ(popupfade, 0) << "told a second time";
    EXPECT_EQ(unsavedline(), "Progress not saved: the disk is full.");

    disk.empty("filler");
    saveplayer(1);
    EXPECT_EQ(unsavedline(), "") << "the quit question would not say that the progress is kept";
    // The score at offset 36 is the only thing that differs from the file before: 1000 from
    // laterrun(), now 777.
    EXPECT_EQ(withint(before, 36, 777), readfile(game.userfolder() + "/players1.ppp"));

    // The successful save in between ended the first failure, so this one counts as new, though it
    // is the settings that fail this time and not a profile.
    disk.fill("filler");
    savesettings(0);
    game.frames(20);
    EXPECT_EQ(popupid, POPUP_NOTSAVED);
}

}  // namespace
