// The popup layer and the button: which button takes the click, the layers, the gates of
// a fade and the pause, the held sliders, and the popup's fade in and out; and the log line
// that names the per-user folder the popups' settings are written to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/testing.h"
#include "shell/fade.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/fixtures.h"
#include "tests/harness.h"

namespace {

// Drives button and drawpopup through the globals they share with the game: pointer and click,
// uilayer, popupid, fadestate and paused for the button, popupfade and popupdir for the popup.
// ButtonTest opens every gate and puts a click in the middle of the button, and each test then
// closes or moves what it is about. The popup tests count draws, since the fade moves one step per
// drawpopup. The last tests capture standard output around start or makepath and restore the
// environment they change.
constexpr int standard = 3;  // the standard button picture
constexpr float bx = 300, by = 200;

// The real game started, its button pictures loaded, and the input of one frame set by hand.
class ButtonTest : public ::testing::Test {
protected:
    // The harness is a member, so the game has started and the pictures are loaded before this
    // runs. The values set here let a button on layer 1 react.
    void SetUp() override {
        ASSERT_TRUE(buttonimg[standard]) << "the button pictures are loaded at start";
        hw = GetImageWidth(buttonimg[standard]) / 2;
        hh = GetImageHeight(buttonimg[standard]) / 2;
        fadestate = 1;
        paused = -1;
        uilayer = 1;
        popupid = 0;
        mdown1 = 0;
        pointat(0, 0);
    }
    // Every call also sets a fresh click. A test that wants only hovering has to clear mhit1 after
    // it, not before.
    void pointat(int dx, int dy) {
        mx = static_cast<int>(bx) + dx;
        my = static_cast<int>(by) + dy;
        mhit1 = 1;
    }

    Harness game;
    int hw = 0, hh = 0;
};

// Offsets are given in half-sizes because the table is built without knowing the picture's size;
// the test multiplies them by hw and hh.
struct GateCase {
    const char* name;
    int layer, uilayer, fadestate, paused;
    int dx, dy;  // the pointer, in half-sizes of the picture: -1, 0 or 1
    int result;
};

class ButtonGate : public ButtonTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ButtonGate, ReactsOnlyOnItsLayerInsideItsBoxWithNoFadeOrPause) {
    const GateCase& c = GetParam();
    uilayer = c.uilayer;
    fadestate = c.fadestate;
    paused = c.paused;
    pointat(c.dx * hw, c.dy * hh);
    EXPECT_EQ(button(bx, by, standard, c.layer, "x"), c.result);
    // A refused click has to stay set, or a button on the right layer drawn later in the frame
    // would miss it.
    EXPECT_EQ(mhit1, c.result == BUTTON_CLICKED ? 0 : 1) << "only a click that is taken is used up";
}

// The case names become test names, which may hold only letters, digits and underscores and must
// differ. The four edge cases put the pointer exactly hw or hh from the centre, which is already
// outside.
INSTANTIATE_TEST_SUITE_P(
    Popups, ButtonGate,
    ::testing::Values(GateCase{"clicked", 1, 1, 1, -1, 0, 0, BUTTON_CLICKED},
                      GateCase{"popuplayer", 2, 2, 1, -1, 0, 0, BUTTON_CLICKED},
                      GateCase{"underapopup", 1, 2, 1, -1, 0, 0, BUTTON_IDLE},
                      GateCase{"popupbuttonontheboard", 2, 1, 1, -1, 0, 0, BUTTON_IDLE},
                      GateCase{"neverreacts", -1, 1, 1, -1, 0, 0, BUTTON_IDLE},
                      GateCase{"layerzero", 0, 1, 1, -1, 0, 0, BUTTON_IDLE},
                      GateCase{"screenfade", 1, 1, 2, -1, 0, 0, BUTTON_IDLE},
                      GateCase{"paused", 1, 1, 1, 1, 0, 0, BUTTON_IDLE},
                      GateCase{"leftedge", 1, 1, 1, -1, -1, 0, BUTTON_IDLE},
                      GateCase{"rightedge", 1, 1, 1, -1, 1, 0, BUTTON_IDLE},
                      GateCase{"topedge", 1, 1, 1, -1, 0, -1, BUTTON_IDLE},
                      GateCase{"bottomedge", 1, 1, 1, -1, 0, 1, BUTTON_IDLE}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return info.param.name; });

TEST_F(ButtonTest, JustInsideTheEdgeAndWithoutAClickItHovers) {
    pointat(hw - 1, hh - 1);
    mhit1 = 0;
    EXPECT_EQ(button(bx, by, standard, 1, ""), BUTTON_HOVER);
}

TEST_F(ButtonTest, TheFirstButtonTakesTheClick) {
    EXPECT_EQ(button(bx, by, standard, 1, "first"), BUTTON_CLICKED);
    // The pointer lies over both buttons, but the first has set mhit1 to 0, so order of calls
    // decides and the second can only hover.
    EXPECT_EQ(button(bx + 10, by, standard, 1, "second"), BUTTON_HOVER);
    EXPECT_EQ(mhit1, 0);
}

TEST_F(ButtonTest, AMissingPictureNeverReacts) {
    buttonimg[standard].reset();
    EXPECT_EQ(button(bx, by, standard, 1, "x"), BUTTON_IDLE);
    EXPECT_EQ(mhit1, 1);
}

TEST_F(ButtonTest, OnlyTheSlidersOfTheOptionsPopupReportHeld) {
    uilayer = 2;
    popupid = POPUP_OPTIONS;
    // Holding follows mdown1, which stays set while mhit1 lasts for one frame only.
    mdown1 = 1;
    mx = 300, my = 200;
    EXPECT_EQ(button(bx, by, 5, 2, ""), BUTTON_HELD) << "held in the frame of the click";
    mhit1 = 0;
    EXPECT_EQ(button(bx, by, 5, 2, ""), BUTTON_HELD) << "and in every frame after it";
    EXPECT_EQ(button(bx, by, standard, 2, ""), BUTTON_HOVER) << "a plain button is not a slider";
    popupid = POPUP_GAMEMENU;
    EXPECT_EQ(button(bx, by, 5, 2, ""), BUTTON_HOVER) << "the slider pictures elsewhere are plain";
}

TEST_F(ButtonTest, LeavesTheDrawingStateAsItFoundIt) {
    SetColor(200, 200, 200);
    SetAlpha(0.5f);
    button(bx, by, standard, 2, "x");  // drawn at half brightness, off its layer
    button(bx, by, standard, 1, "x");  // highlighted
    int r, g, b;
    GetColor(r, g, b);
    EXPECT_EQ(r, 200);
    EXPECT_EQ(g, 200);
    EXPECT_FLOAT_EQ(GetAlpha(), 0.5f);
}

// The fade of each frame of drawpopup, from opening on.
std::vector<int> fades(int frames) {
    std::vector<int> seen;
    for (int i = 0; i < frames; ++i) {
        drawpopup();
        // The cast cuts any fraction off, so the tests compare whole steps.
        seen.push_back(static_cast<int>(popupfade));
    }
    return seen;
}

TEST(PopupLayer, OpensInFifteenFramesAndClosesInSixteen) {
    Harness game;
    openpopup(POPUP_GAMEMENU);
    EXPECT_EQ(popupid, POPUP_GAMEMENU);
    // openpopup sets the fade to 1 and each draw adds one before it is read: 2 after the first, 16
    // after the fifteenth, then no further.
    std::vector<int> opening = fades(16);
    EXPECT_EQ(opening.front(), 2);
    EXPECT_EQ(opening[14], 16) << "full from the fifteenth frame";
    EXPECT_EQ(opening.back(), 16);
    popupdir = 2;
    std::vector<int> closing = fades(16);
    // Closing goes from 16 to 15 in the first draw and reaches 0 in the sixteenth. The draw after
    // that clears popupid.
    EXPECT_EQ(closing.front(), 15);
    EXPECT_EQ(closing.back(), 0);
    EXPECT_EQ(popupid, POPUP_GAMEMENU) << "gone only from the next frame on";
    drawpopup();
    EXPECT_EQ(popupid, 0);
}

TEST(PopupLayer, OpeningAgainRestartsTheFadeAndHandingOverKeepsIt) {
    Harness game;
    openpopup(POPUP_GAMEMENU);
    fades(8);
    popupid = POPUP_RESTART;  // a hand-over
    // 1 at opening plus 8 draws. Assigning popupid swaps the popup without touching the fade,
    // while openpopup starts it again from 1.
    EXPECT_EQ(static_cast<int>(popupfade), 9);
    openpopup(POPUP_OPTIONS);
    EXPECT_EQ(static_cast<int>(popupfade), 1);
    EXPECT_EQ(popupdir, 1);
}

TEST(PopupLayer, APopupClosingStillTakesItsClicks) {
    Harness game;
    openpopup(POPUP_GAMEMENU);
    fades(16);
    popupdir = 2;
    // The fade is down to 6 here, so the popup is still partly visible.
    fades(10);
    uilayer = 2, fadestate = 1, paused = -1;
    mx = 300, my = 200, mhit1 = 1;
    EXPECT_EQ(button(300, 200, standard, 2, "x"), BUTTON_CLICKED);
}

TEST(PopupLayer, TheQuitConfirmationSavesTheSettings) {
    Harness game;
    game.frames(5);
    std::string settings = game.userfolder() + "/settings.txt";
    // With the file removed and no frame run in between, only openpopup can have written it again.
    std::filesystem::remove(settings);
    openpopup(POPUP_QUIT);
    EXPECT_TRUE(std::filesystem::exists(settings));
}

// ---- the per-user folder in the start-up log, as the platform resolves it

std::string userpathline(const std::string& log) {
    std::size_t at = log.find("Userpath: ");
    if (at == std::string::npos) return "";
    // If no line end follows, find returns npos and substr takes everything up to the end of the
    // log.
    return log.substr(at, log.find('\n', at) - at);
}

TEST(UserpathLog, NamesTheFolderAsTheSystemSpellsIt) {
    // Start waits until the output is being captured, as the line is printed during it.
    Harness game(Harness::Options{.start = false});
    testing::internal::CaptureStdout();
    game.start();
    std::string line = userpathline(testing::internal::GetCapturedStdout());
    EXPECT_EQ(line, "Userpath: " + game.userfolder() + "/");
    EXPECT_EQ(line.find('\\'), std::string::npos);
    EXPECT_EQ(userpath.back(), '\\') << "the game keeps its own spelling";
}

TEST(UserpathLog, WithoutAHomeTheFolderLiesInTheBaseFolder) {
    Harness game;
    std::string base = GetBaseFolder();
    // XDG_DATA_HOME has to be set at this point, because a std::string cannot be made from a null
    // pointer. HOME may be absent; it is then kept as empty and not set again below.
    std::string xdg = getenv("XDG_DATA_HOME"), home = getenv("HOME") ? getenv("HOME") : "";
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    std::string elsewhere = game.userfolder() + "/base";  // removed with the harness's folder
    std::filesystem::create_directories(elsewhere);
    SetBaseFolder(elsewhere);
    std::string kept = userpath;
    testing::internal::CaptureStdout();
    makepath();
    std::string line = userpathline(testing::internal::GetCapturedStdout());
    // Everything is put back before the checks, so a failing one cannot leave later tests with a
    // changed environment.
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    if (!home.empty()) setenv("HOME", home.c_str(), 1);
    SetBaseFolder(base);
    userpath = kept;  // the rest of the run writes where the harness looks
    EXPECT_EQ(line, "Userpath: " + elsewhere + "/quillmarsh/Morvandel-v-0-1-0/");
    EXPECT_TRUE(std::filesystem::is_directory(elsewhere + "/quillmarsh/Morvandel-v-0-1-0"));
}

TEST(UserpathLog, AFolderThatCannotBeMadeIsNamedAsTheSystemSpellsIt) {
    Harness game;
    std::string xdg = getenv("XDG_DATA_HOME");
    std::string blocked = game.userfolder() + "/plain-file";  // a file where a folder should go
    writefile(blocked, "not a folder");
    // A plain file cannot contain folders, so creating the path below it fails for any user, root
    // included.
    setenv("XDG_DATA_HOME", blocked.c_str(), 1);
    std::string kept = userpath;
    testing::internal::CaptureStdout();
    makepath();
    std::string log = testing::internal::GetCapturedStdout();
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    userpath = kept;
    std::string warning = "Warning: the folder " + blocked + "/quillmarsh/Morvandel-v-0-1-0/ could not be created";
    EXPECT_NE(log.find(warning), std::string::npos) << log;
}

}  // namespace
