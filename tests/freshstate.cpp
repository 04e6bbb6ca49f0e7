// Every test starts from the state a new process has: the game's globals, the platform's
// test hooks and the environment as at start. So the suite passes in one process, in any
// order, as well as one process a test.
#include <cstdlib>
#include <map>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "game/assemble.h"
#include "platform/testing.h"
#include "shell/startup.h"

namespace {

std::map<std::string, std::string> environment() {
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::size_t eq = entry.find('=');
        if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    return vars;
}

class FreshState : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        atstart = environment();
        // Many tests start the game: its pictures and sounds need decoding only once.
        CacheDecodedFiles(true);
    }

    void OnTestStart(const ::testing::TestInfo&) override {
        for (const auto& [name, value] : environment())
            if (!atstart.count(name)) unsetenv(name.c_str());
        for (const auto& [name, value] : atstart) setenv(name.c_str(), value.c_str(), 1);
        ResetTestingHooks();
        resetgamestate();
    }

    std::map<std::string, std::string> atstart;
};

const bool added = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    return true;
}();

}  // namespace
