// The whole game as players meet it, played by clicks through the real frames: one road
// from the first frame of a new install to the last chapter, each chapter solved as it
// opens; and each stage from a profile saved at its first level, as a player who comes
// back to the game starts, in a hurry: every chapter skipped once, solved when met again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cards/cardstate.h"
#include "cards/ingame.h"
#include "cards/leveltables.h"
#include "cards/tutorial.h"
#include "screens/map.h"
#include "screens/story.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/fixtures.h"
#include "tests/harness.h"
#include "tests/playthrough.h"

namespace fs = std::filesystem;

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

// Shown in the test's output: how the road went, for the time it took.
void report(const RoadLog& log) {
    std::printf("road: %d won, %d lost (%d on purpose), at most %d attempts at a level, %d chapters\n", log.won,
                log.lost, log.lostonpurpose, log.mostattempts, log.chapters);
}

void expectallloaded() {
    std::vector<std::string> failed = failedloads();
    EXPECT_TRUE(failed.empty()) << "failed to load:\n" << joined(failed);
}

// Forgets every profile in memory, so what a new start shows comes from the files alone.
void forgetprofiles() {
    for (int p = 1; p <= PLAYERS; ++p) resetplayer(p);
    curplayer = -1;
}

// A play-through runs hundreds of thousands of frames: they are drawn only when captured.
Harness::Options undrawn(bool start = true) {
    Harness::Options options;
    options.start = start;
    options.drawing = false;
    return options;
}

// A second start of the program on a copy of the per-user folder that `kept` holds.
std::unique_ptr<Harness> restart(const TempFolder& kept) {
    forgetprofiles();
    auto game = std::make_unique<Harness>(undrawn(false));
    fs::create_directories(game->userfolder());
    fs::copy(kept.path(), game->userfolder(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    game->start();
    return game;
}

// Every level has its stars, and the chapters were solved each once, in their order.
void expectwholegame(const RoadLog& log) {
    for (int l = 1; l <= LASTLEVEL; ++l) EXPECT_GE(levelstars(1, l), 1) << "level " << l;
    std::vector<int> all;
    for (int ch = 1; ch <= LASTCHAPTER; ++ch) all.push_back(ch);
    EXPECT_EQ(log.chapterssolved, all);
}

TEST(Playthrough, ANewInstallIsPlayedToTheEndAndFoundAgainAfterARestart) {
    TempFolder kept;
    std::string name = "Anna";
    int reached = 0, score = 0;
    {
        Harness game(undrawn());
        ASSERT_EQ(screen, SCREEN_SPLASH);
        game.frames(20);
        game.capture("playthrough-1-splash");
        ASSERT_TRUE(throughstart(game));
        game.capture("playthrough-2-menu");
        ASSERT_TRUE(newprofile(game, name));
        EXPECT_EQ(curplayer, 1);

        // A fresh profile's play button opens the first chapter, which leads into level 1.
        game.click(centerx, 390);
        ASSERT_TRUE(waitsettled(game));
        ASSERT_TRUE(settledon(18));
        ASSERT_EQ(storychapter, 1);
        game.frames(60);
        game.capture("playthrough-3-chapter1");
        ASSERT_TRUE(solvechapter(game));
        ASSERT_EQ(curlevel, 1);
        ASSERT_TRUE(game.framesuntil([] { return gamestate == 2; }, 600));
        EXPECT_EQ(tutorialon, 1) << "the first level of a new profile teaches";
        game.frames(40);
        game.capture("playthrough-4-tutorial");
        int r = playlevel(game);
        ASSERT_GE(r, 0) << "play of level 1 stalled";
        game.capture("playthrough-5-result");
        ASSERT_TRUE(throughresult(game, false));
        ASSERT_TRUE(settledon(13));
        game.capture("playthrough-6-map");
        ASSERT_TRUE(visitshop(game));

        RoadLog log;
        log.chaptersseen = log.chapterssolved = {1};
        Road road{LASTLEVEL + 1, {2, 31, 77}, false};
        ASSERT_TRUE(playon(game, road, log)) << log.failure;
        report(log);
        game.capture("playthrough-7-the-end");
        EXPECT_TRUE(settledon(0)) << "the last chapter leads to the main menu";
        EXPECT_EQ(maxlevel[1], LASTLEVEL + 1);
        EXPECT_EQ(log.lostonpurpose, 3) << "each level lost on purpose was lost and retried";
        expectwholegame(log);
        EXPECT_GT(totalscore[1], 0);
        reached = maxlevel[1];
        score = totalscore[1];
        expectallloaded();
        fs::copy(game.userfolder(), kept.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    std::unique_ptr<Harness> again = restart(kept);
    ASSERT_TRUE(throughstart(*again));
    EXPECT_EQ(curplayer, 1) << "the last profile is chosen again";
    EXPECT_EQ(playername[1], name);
    EXPECT_EQ(maxlevel[1], reached);
    EXPECT_EQ(totalscore[1], score);
    for (int l = 1; l <= LASTLEVEL; ++l) EXPECT_GE(levelstars(1, l), 1) << "level " << l << " after the restart";
    again->capture("playthrough-8-restart");
    ASSERT_TRUE(resumefrommenu(*again));
    EXPECT_TRUE(settledon(13) || settledon(12));
    again->capture("playthrough-9-map-again");
    expectallloaded();
}

// A profile saved at the first level of a stage, the program started on it anew and the
// map reached through the menu's resume question.
std::unique_ptr<Harness> startatlevel(int level, TempFolder& kept) {
    {
        Harness game(undrawn());
        curplayer = 1;
        playername[1] = "Bert";
        playerlevel[1] = maxlevel[1] = level;
        for (int l = 1; l < level; ++l) levelstars(1, l) = 2;
        for (int k = 1; k <= 11; ++k) itemearned(1, k) = itemlevel[k] < level ? 1 : 0;
        totalscore[1] = 100 * level;
        shophint[1] = 100;
        saveplayer(1);
        savesettings(0);
        fs::copy(game.userfolder(), kept.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    std::unique_ptr<Harness> game = restart(kept);
    if (!throughstart(*game) || curplayer != 1 || maxlevel[1] != level || !resumefrommenu(*game)) return nullptr;
    return game;
}

struct StageRun {
    int stage;
    std::vector<int> loseat;  // levels lost once on purpose, as offsets into the stage
};

void PrintTo(const StageRun& s, std::ostream* os) { *os << "stage " << s.stage; }

class PlaythroughStages : public ::testing::TestWithParam<StageRun> {};

TEST_P(PlaythroughStages, TheStageIsPlayedThroughItsChapter) {
    const StageRun& s = GetParam();
    initstagetable();
    int first = stageend[s.stage - 1] + 1, last = stageend[s.stage];
    TempFolder kept;
    std::unique_ptr<Harness> game = startatlevel(first, kept);
    ASSERT_TRUE(game) << "no start at level " << first;
    std::vector<int> loseat;
    for (int o : s.loseat) loseat.push_back(first + o);
    RoadLog log;
    bool lastone = s.stage == STAGES;
    Road road{lastone ? LASTLEVEL + 1 : last, loseat, true};
    ASSERT_TRUE(playon(*game, road, log)) << log.failure;
    game->capture("playthrough-stage-" + std::to_string(s.stage));
    report(log);
    EXPECT_EQ(log.lostonpurpose, static_cast<int>(loseat.size())) << "each level lost on purpose was lost once";
    if (lastone) {
        EXPECT_TRUE(settledon(0)) << "the last chapter leads to the main menu";
        EXPECT_NE(std::find(log.chaptersseen.begin(), log.chaptersseen.end(), LASTCHAPTER), log.chaptersseen.end());
    } else {
        EXPECT_GT(maxlevel[1], last);
    }
    EXPECT_EQ(log.chapterssolved, log.chaptersseen) << "each chapter skipped was solved when it opened again";
    for (int l = first; l <= last && l <= LASTLEVEL; ++l) EXPECT_GE(levelstars(1, l), 1) << "level " << l;
    for (int ch = 1; ch <= LASTCHAPTER; ++ch) {
        int at = 0;
        for (int l = first; l <= (lastone ? LASTLEVEL + 1 : last); ++l) at = chapteroflevel(l) == ch ? l : at;
        if (at == 0) continue;
        EXPECT_NE(std::find(log.chaptersseen.begin(), log.chaptersseen.end(), ch), log.chaptersseen.end())
            << "chapter " << ch << " did not open at level " << at;
    }
    expectallloaded();
}

// Stage 1 starts on the new install's road. A level of every third stage is lost once on
// purpose.
INSTANTIATE_TEST_SUITE_P(
    Stages, PlaythroughStages,
    ::testing::Values(StageRun{2, {}}, StageRun{3, {1}}, StageRun{4, {}}, StageRun{5, {}}, StageRun{6, {0}},
                      StageRun{7, {}}, StageRun{8, {}}, StageRun{9, {2}}, StageRun{10, {}},
                      StageRun{11, {}}, StageRun{12, {0}}, StageRun{13, {}}, StageRun{14, {}},
                      StageRun{15, {3}}, StageRun{16, {}}, StageRun{17, {}}, StageRun{18, {1}},
                      StageRun{19, {}}, StageRun{20, {}}, StageRun{21, {2}}, StageRun{22, {}},
                      StageRun{23, {}}, StageRun{24, {0}}, StageRun{25, {}}, StageRun{26, {}},
                      StageRun{27, {4}}),
                         [](const ::testing::TestParamInfo<StageRun>& info) {
                             return "Stage" + std::to_string(info.param.stage);
                         });

// Every line of the sources under these folders that `hit` accepts, as "path:line: text".
template <typename Hit>
std::vector<std::string> sourcelines(std::initializer_list<const char*> folders, Hit hit) {
    std::vector<std::string> found;
    for (const char* folder : folders) {
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(fs::path(MORVANDEL_SOURCE_DIR) / folder)) {
            if (!e.is_regular_file()) continue;
            std::ifstream in(e.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                if (hit(line))
                    found.push_back(fs::relative(e.path(), MORVANDEL_SOURCE_DIR).string() + ":" + std::to_string(n) + ": " + line);
        }
    }
    return found;
}

// No working stand-in is left in the game's own sources.
TEST(Playthrough, NoPlaceholderIsLeftInTheGame) {
    std::vector<std::string> found = sourcelines({"shell", "cards", "screens", "popups", "game"}, [](std::string lower) {
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        return lower.find("placeholder") != std::string::npos;
    });
    EXPECT_TRUE(found.empty()) << joined(found);
}

// Sounds, screens and popups go by their names: a bare number in a call or a screen or
// popup check is a slot nobody can look up.
TEST(Playthrough, SoundsScreensAndPopupsGoByName) {
    static const std::regex bare(
        R"(\b(playsound|playsoundvol|PlayS_story|PlayS_storychannel|goscreen|openpopup)\(\s*-?\d)"
        R"(|\b(screen|prevscreen|fadetarget)\s*([!=<>]=|<|>)\s*-?\d|\bpopupid\s*[!=]=\s*[1-9])");
    std::vector<std::string> found =
        sourcelines({"shell", "cards", "screens", "popups", "game", "tests"}, [](const std::string& line) {
            return std::regex_search(line, bare);
        });
    EXPECT_TRUE(found.empty()) << joined(found);
}

// Each layer includes only what lies beneath it: the platform, the shell over it, the card
// game and the screens over the shell, the popups over those, and the game's assembly on
// top. A layer that looks up is a knot a newcomer has to untie first.
TEST(Playthrough, EachLayerIncludesOnlyWhatLiesBeneathIt) {
    static const std::map<std::string, int> depth = {{"platform", 0}, {"shell", 1}, {"cards", 2},
                                                     {"screens", 2},  {"popups", 3}, {"game", 4}};
    std::vector<std::string> found;
    for (const auto& [folder, level] : depth) {
        std::vector<std::string> up = sourcelines({folder.c_str()}, [&, level = level](const std::string& line) {
            static const std::regex include(R"(^#include "([a-z]+)/)");
            std::smatch m;
            if (!std::regex_search(line, m, include)) return false;
            auto under = depth.find(m[1].str());
            return under != depth.end() && under->second > level;
        });
        found.insert(found.end(), up.begin(), up.end());
    }
    EXPECT_TRUE(found.empty()) << joined(found);
}

}  // namespace
