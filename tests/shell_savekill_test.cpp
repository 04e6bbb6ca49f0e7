// The program killed at any moment while it saves: every player file and the settings file
// is found whole afterwards, either as it was before that save or as the save left it, and
// the next start clears away the temporary copy the cut-off save left.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "shell/players.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/fixtures.h"

namespace {

// Two versions of every profile and of the settings: the saver flips between them.
void setversion(int version) {
    for (int p = 1; p <= PLAYERS; ++p) {
        resetplayer(p);
        playername[p] = version == 0 ? "Alder" : "Bramblewick";
        totalscore[p] = version == 0 ? 100 * p : 900000 + p;
        maxlevel[p] = version == 0 ? 3 : 88;
        for (int l = 1; l <= 88; ++l) levelstars(p, l) = version == 0 ? 0 : 3;
    }
    musicsetting = version == 0 ? 10 : 270;
    curplayer = version == 0 ? 1 : 15;
}

void saveall() {
    for (int p = 1; p <= PLAYERS; ++p) saveplayer(p);
    savesettings(0);
}

std::string gamefile(const std::string& gamepath) { return readfile(plat::ResolvePath(gamepath)); }

// The bytes each version leaves, written once into a folder of their own.
struct Versions {
    std::set<std::string> player[PLAYERS + 1], settings;
};

void saveloop() {
    makepath();
    for (int v = 1;; v ^= 1) {
        setversion(v);
        saveall();
    }
}

TEST(SaveKill, FilesKilledMidSaveAreEitherTheOldOrTheNewOne) {
    TempFolder home;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    makepath();
    Versions known;
    for (int v : {0, 1}) {
        setversion(v);
        saveall();
        for (int p = 1; p <= PLAYERS; ++p) known.player[p].insert(gamefile(playerfile(p)));
        known.settings.insert(gamefile(userpath + "settings.txt"));
    }
    ASSERT_EQ(known.player[1].size(), 2u);
    ASSERT_EQ(known.settings.size(), 2u);
    ASSERT_GT(known.player[1].begin()->size(), static_cast<size_t>(PLAYERFILEBYTES));
    const std::string folder = userpath;
    std::mt19937 rng(20261221);
    int killedmidsave = 0;
    for (int round = 0; round < 60; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            saveloop();
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(200, 20000)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        for (int p = 1; p <= PLAYERS; ++p)
            ASSERT_EQ(known.player[p].count(gamefile(playerfile(p))), 1u) << "round " << round << ", player " << p;
        ASSERT_EQ(known.settings.count(gamefile(folder + "settings.txt")), 1u) << "round " << round;
        // The save that was cut off left its temporary copy; the next start removes it.
        killedmidsave += removeinterruptedsaves();
        for (const auto& e : std::filesystem::directory_iterator(plat::ResolvePath(folder)))
            ASSERT_TRUE(e.path().extension() == ".ppp" || e.path().filename() == "settings.txt")
                << "round " << round << ": " << e.path() << " was left behind";
    }
    // The kills must really have landed inside saves for the test to mean anything.
    EXPECT_GT(killedmidsave, 10);
}

}  // namespace
