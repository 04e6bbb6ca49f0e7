// The confirmations, messages, text page, help and in-game menu, driven through the real
// game: each popup opened, a button pressed or Escape held, and what follows.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cards/cardstate.h"
#include "cards/ingame.h"
#include "cards/leveltables.h"
#include "popups/popupframes.h"
#include "screens/menu.h"
#include "shell/fade.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/fixtures.h"
#include "tests/harness.h"
#include "tests/levelfixture.h"

namespace {

// A 32-bit field of a player file, by its place among the leading profile fields.
std::int32_t playerfield(const std::string& folder, int player, int field) {
    // The four bytes are joined lowest first, so 92 10 00 00 gives 0x1092, which is 4242. A file
    // too short for the field gives -12345, so a check against a real value fails instead of
    // reading past the end.
    std::string bytes = readfile(folder + "/players" + std::to_string(player) + ".ppp");
    std::size_t at = static_cast<std::size_t>(field) * 4;
    if (bytes.size() < at + 4) return -12345;
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(v);
}
constexpr int RESUMEFIELD = 4;  // resumeflag, the fifth field

// The checks of GameMenuCase are plain lambdas that cannot reach a fixture's members, so
// GameMenu::SetUp puts the folder here before any of them runs.
std::string userfolder;  // of the game the test runs
// Reads the file of profile 1 anew at each call, so it tells what has been written to disk, not
// what resumeflag holds in memory.
int resumemark() { return playerfield(userfolder, 1, RESUMEFIELD); }

// What a step should leave behind.
using Check = std::function<bool()>;

// The id is captured by value, because the returned check is kept in a table of cases long after
// this call ends. A popup that is closing has popupdir 2 and does not pass.
Check showing(int id) {
    return [id] { return popupid == id && popupfade > 0 && popupdir == 1; };
}
// Both must be zero: while a popup fades out its fade is still above zero, so this holds when the
// closing has finished.
Check closed() {
    return [] { return popupid == 0 && popupfade == 0; };
}
// Holds while the old screen is still fading out (fadestate 2); after the change fadestate goes to
// 1, so this has to be looked at before the new screen is up.
Check leavingfor(int target) {
    return [target] { return fadestate == 2 && fadetarget == target; };
}

// A button by its offset from the screen centre, or Escape held (dx = dy = 0 and esc set)
// for a frame, or tapped quickly: pressed and let go before one frame.
struct Press {
    // Ignored when esc is set.
    int dx, dy;
    bool esc = false;
    // Has a meaning with esc alone; a button is pressed and let go before the frame in either
    // case.
    bool quick = false;
};

// The main menu as the load screen leaves it, with profile 2 named and current.
class MenuHost : public ::testing::Test {
protected:
    void SetUp() override {
        playername[2] = "Bo";
        playerid[2] = 4242;
        curplayer = 2;
        instmenu();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test presses buttons
        // on a menu that never came up.
        ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_MENU && fadestate == 1 && fadelevel >= 255; }, 100));
        game.frames(30);
        if (popupid == POPUP_NOSOUND) {  // no sound device here: that message comes first
            popupid = 0;
            popupfade = 0;
            game.frames(1);
        }
    }
    // Gives the popup sixteen frames to fade in, so that the next press meets a popup that stands
    // and not one still appearing.
    void open(int id) {
        openpopup(id);
        game.frames(16);
    }
    // A held Escape is down while a frame runs; a quick one goes down and up before the frame,
    // which must notice it all the same. Each path runs exactly one frame after the input begins,
    // so a caller sees the first effect of the press.
    void press(const Press& p) {
        if (p.esc) {
            game.hold(27);
            if (!p.quick) game.frames(1);
            game.release(27);
            if (p.quick) game.frames(1);
        } else {
            game.click(centerx + p.dx, centery + p.dy);
            game.frames(1);
        }
    }

    Harness game{Harness::drawn()};
};

struct MenuCase {
    const char* name;
    int popup;
    Press press;
    // Run before the popup opens; null where the state left by SetUp will do.
    std::function<void()> before;  // state the case needs
    // Asked again frame after frame until it holds, so a case may name an end state that takes a
    // fade to reach.
    Check after;
};

class MenuPopupButtons : public MenuHost, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuPopupButtons, LeadWhereTheyShould) {
    const MenuCase& c = GetParam();
    // An empty std::function must not be called, hence the test. The state is set before opening,
    // so the popup finds it from its first frame.
    if (c.before) c.before();
    open(c.popup);
    ASSERT_EQ(popupid, c.popup);
    game.capture(std::string("popup-") + c.name);
    press(c.press);
    // Eighteen frames leave room for a whole closing fade. Where the popup should stay, as with
    // Escape on the new game question, the check holds at once: had Escape acted, popupdir would
    // no longer be 1.
    EXPECT_TRUE(game.framesuntil(c.after, 18))
        << "popup " << popupid << " fade " << popupfade << " screen fade " << fadestate << " to " << fadetarget;
    // None of the cases may end the program; the button that does has its own test below.
    EXPECT_NE(quitgame, 1);
}

// The left and right buttons stand 82 to each side of the centre, but their meaning changes with
// the popup: on the resume question the right one goes on playing, on the new game question it
// goes back and the left one starts. The names become test names and capture names, so they must
// differ and hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Popups, MenuPopupButtons,
    ::testing::Values(
        MenuCase{"quitno", POPUP_QUIT, {-82, 160}, nullptr, closed()},
        MenuCase{"quitescape", POPUP_QUIT, {0, 0, true}, nullptr, closed()},
        MenuCase{"quitquickescape", POPUP_QUIT, {0, 0, true, true}, nullptr, closed()},
        MenuCase{"nosound", POPUP_NOSOUND, {0, 160}, nullptr, closed()},
        MenuCase{"nosoundescape", POPUP_NOSOUND, {0, 0, true}, nullptr, closed()},
        MenuCase{"resumetomap", POPUP_RESUME, {82, 160}, [] { resumeflag[2] = 0, playerlevel[2] = 7; },
                 leavingfor(SCREEN_MAP)},
        MenuCase{"resumetogame", POPUP_RESUME, {82, 160}, [] { resumeflag[2] = 1, playerlevel[2] = 7; },
                 leavingfor(SCREEN_GAME)},
        MenuCase{"resumeasksnew", POPUP_RESUME, {-82, 160}, nullptr, showing(POPUP_NEWGAME)},
        MenuCase{"resumeclose", POPUP_RESUME, {0, 98}, nullptr, closed()},
        MenuCase{"resumeescape", POPUP_RESUME, {0, 0, true}, nullptr, closed()},
        MenuCase{"newgameback", POPUP_NEWGAME, {82, 160}, nullptr, showing(POPUP_RESUME)},
        MenuCase{"newgameignoresescape", POPUP_NEWGAME, {0, 0, true}, nullptr, showing(POPUP_NEWGAME)},
        MenuCase{"newgamestarts", POPUP_NEWGAME, {-82, 160}, [] { playerlevel[2] = maxlevel[2] = 9; },
                 [] { return fadestate == 2 && playerlevel[2] == 0 && maxlevel[2] == 0 && selectedlevel == 1; }},
        MenuCase{"textpage", POPUP_TEXTPAGE, {0, 220}, nullptr, closed()},
        MenuCase{"textpageescape", POPUP_TEXTPAGE, {0, 0, true}, nullptr, closed()},
        MenuCase{"optionsok", POPUP_OPTIONS, {100, 225}, nullptr, closed()},
        MenuCase{"optionstextpage", POPUP_OPTIONS, {-100, 225}, nullptr, showing(POPUP_TEXTPAGE)},
        MenuCase{"optionsescape", POPUP_OPTIONS, {0, 0, true}, nullptr, closed()},
        MenuCase{"optionsquickescape", POPUP_OPTIONS, {0, 0, true, true}, nullptr, closed()},
        MenuCase{"highscores", POPUP_HIGHSCORES, {0, 220}, nullptr, closed()},
        MenuCase{"highscoresescape", POPUP_HIGHSCORES, {0, 0, true}, nullptr, closed()}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return info.param.name; });

TEST_F(MenuHost, TheQuitButtonEndsTheProgramAndKeepsTheProfile) {
    open(POPUP_QUIT);
    game.click(centerx + 82, centery + 160);
    game.frames(20);
    EXPECT_EQ(quitgame, 1);
    // Field 6 starts at byte 24 and holds the player id. SetUp put 4242 in memory only, so finding
    // it in the file shows that quitting saved the profile.
    EXPECT_EQ(playerfield(game.userfolder(), 2, 6), 4242) << "the profile was written";
}

// Unlike the buttons that close their popup, starting a new game leaves the question standing
// while the screen fades out. One frame after the click both must therefore be seen: the fade
// begun and the popup still there.
TEST_F(MenuHost, TheNewGameStaysUpUntilTheNextScreenClearsIt) {
    open(POPUP_NEWGAME);
    game.click(centerx - 82, centery + 160);
    game.frames(1);
    ASSERT_EQ(fadestate, 2);
    EXPECT_EQ(popupid, POPUP_NEWGAME);
    EXPECT_EQ(newgamestarted, 1);
}

// ---- help

class HelpPages : public MenuHost {
protected:
    void next() { game.click(centerx + 200, centery + 273); game.frames(1); }
    void previous() { game.click(centerx - 200, centery + 273); game.frames(1); }
};

// Opening the help keeps helppage as it is, so the tests that call open set the page themselves
// first.
TEST_F(HelpPages, TurnForwardAndBackWithinTheSixPages) {
    helppage = 1;
    open(POPUP_HELP);
    previous();
    EXPECT_EQ(helppage, 1) << "no page before the first";
    // Six clicks for five turns: the sixth comes on page 6 and must change nothing.
    for (int page = 1; page <= 6; ++page) {
        EXPECT_EQ(helppage, page);
        next();
    }
    EXPECT_EQ(helppage, 6) << "no page after the last";
    previous();
    EXPECT_EQ(helppage, 5);
    game.click(centerx, centery + 273);
    game.frames(18);
    EXPECT_EQ(popupid, 0);
}

// The three buttons of the help as drawn on a page, the pointer away from them: the
// pixels of each button's box, left to right.
struct HelpButtonPixels {
    std::vector<std::uint32_t> box[3];
};

// Draws each page, keeps the pixels of the three button boxes and compares them with those of page
// 3. A button that moved by a single pixel, or changed its look, would make the boxes differ.
TEST_F(HelpPages, TheButtonsStandInTheSamePlaceOnEveryPage) {
    // Half the size of one button image, used for all three boxes.
    const int hw = GetImageWidth(buttonimg[3]) / 2, hh = GetImageHeight(buttonimg[3]) / 2;
    const int buttonx[3] = {-200, 0, 200};  // back, close, next
    // Indexed by page number, so entry 0 stays empty.
    HelpButtonPixels pages[7];
    for (int page = 1; page <= 6; ++page) {
        helppage = page;
        open(POPUP_HELP);
        game.move(10, 10);
        game.frames(1);
        ASSERT_EQ(helppage, page);
        game.capture("popup-help" + std::to_string(page));
        for (int b = 0; b < 3; ++b)
            for (int y = centery + 273 - hh; y < centery + 273 + hh; ++y)
                for (int x = centerx + buttonx[b] - hw; x < centerx + buttonx[b] + hw; ++x)
                    pages[page].box[b].push_back(game.pixel(x, y));
        // Takes the help away without its closing fade, so the next page opens from the same state
        // as the first did.
        popupid = 0, popupfade = 0;
        game.frames(1);
    }
    // Page 3 has all three buttons active; the first page dims Back, the last dims Next.
    for (int page = 1; page <= 6; ++page) {
        // Demands both things in one line: equal pixels on the pages where Back is active, and
        // different ones on page 1, where it must look dimmed.
        EXPECT_EQ(pages[page].box[0] == pages[3].box[0], page != 1) << "Back on page " << page;
        EXPECT_TRUE(pages[page].box[1] == pages[3].box[1]) << "Close on page " << page;
        EXPECT_EQ(pages[page].box[2] == pages[3].box[2], page != 6) << "Next on page " << page;
    }
    EXPECT_TRUE(pages[1].box[1] == pages[6].box[1]);
    // And the same three points turn every page, both ways.
    helppage = 1;
    open(POPUP_HELP);
    for (int page = 2; page <= 6; ++page) {
        next();
        EXPECT_EQ(helppage, page);
    }
    for (int page = 5; page >= 1; --page) {
        previous();
        EXPECT_EQ(helppage, page);
    }
}

TEST_F(HelpPages, EscapeClosesOnThePageShown) {
    for (int page : {1, 3, 6}) {
        helppage = page;
        open(POPUP_HELP);
        game.hold(27);
        game.frames(1);
        game.release(27);
        EXPECT_EQ(helppage, page);
        EXPECT_EQ(popupdir, 2);
        game.frames(40);  // and Escape's repeat has run out
    }
}

// ---- the in-game menu, over a level being played

class GameMenu : public FixtureGame {
protected:
    // Set in the constructor because SetUp, which runs after it, starts the game; a later change
    // would come too late.
    GameMenu() { drawn = true; }  // its tests look at the screen
    void SetUp() override {
        startat(3);
        userfolder = game->userfolder();
        // The level is written before golevel goes to it, so the game plays this small layout.
        data.writelevel(3, gridlayout(5, 4));
        selectedlevel = 3;
        golevel(3);
        // Waits out the change of screen and the deal: gamestate is 1 when a level has just been
        // dealt and 2 once it can be played.
        ASSERT_TRUE(game->framesuntil([] { return screen == SCREEN_GAME && gamestate == 2; }, 400));
        game->frames(30);
        openpopup(POPUP_GAMEMENU);
        game->frames(16);
    }
    void press(int dx, int dy) {
        game->click(centerx + dx, centery + dy);
        game->frames(1);
    }
};

struct GameMenuCase {
    const char* name;
    int dx, dy;
    // Asked once, one frame after the click, not waited for as in MenuCase. The effect has to come
    // in that very frame.
    Check after;
};

class GameMenuButtons : public GameMenu, public ::testing::WithParamInterface<GameMenuCase> {
protected:
    // Base constructors run first, so this overrides the value set by GameMenu and still comes
    // before SetUp starts the game.
    GameMenuButtons() { drawn = false; }  // they read no pixels
};

TEST_P(GameMenuButtons, LeadWhereTheyShould) {
    press(GetParam().dx, GetParam().dy);
    EXPECT_TRUE(GetParam().after()) << "popup " << popupid << " screen fade " << fadestate << " to " << fadetarget;
}

// A paused of -1 means the game runs and 1 that it is paused. The two cases that leave the level
// also read the player file, so the resume mark must be on disk as soon as the screen begins to
// fade.
INSTANTIATE_TEST_SUITE_P(
    Popups, GameMenuButtons,
    ::testing::Values(GameMenuCase{"help", 0, -100, [] { return popupid == POPUP_HELP && helppage == 1; }},
                      GameMenuCase{"options", -82, -40, [] { return popupid == POPUP_OPTIONS; }},
                      GameMenuCase{"cardbacks", 82, -40, [] { return popupid == POPUP_CARDBACK; }},
                      GameMenuCase{"restart", 82, 20, [] { return popupid == POPUP_RESTART; }},
                      GameMenuCase{"continue", 82, 100, [] { return popupdir == 2 && paused == -1; }},
                      GameMenuCase{"map", -82, 20,
                                   [] { return leavingfor(SCREEN_MAP)() && resumemark() == 1; }},
                      GameMenuCase{"mainmenu", -82, 100,
                                   [] { return leavingfor(SCREEN_MENU)() && resumemark() == 1; }}),
    [](const ::testing::TestParamInfo<GameMenuCase>& info) { return info.param.name; });

TEST_F(GameMenu, ShowsEachOfItsPopups) {
    game->capture("popup-gamemenu");
    for (int id : {POPUP_RESTART, POPUP_CARDBACK, POPUP_OPTIONS}) {
        // Exchanges the popup in place while the layer is fully faded in, so each picture needs
        // one frame and no button. This test takes pictures and checks nothing else.
        popupid = id;
        game->frames(1);
        game->capture("popup-ingame-" + std::to_string(id));
    }
    helppage = 2;
    popupid = POPUP_HELP;
    game->frames(1);
    game->capture("popup-ingame-help2");
}

// Help is opened only from the in-game menu; its Close ends the popup layer, as the OK of
// the options and of the card backs do, and the level goes on.
TEST_F(GameMenu, HelpClosesBackToTheLevel) {
    press(0, -100);
    ASSERT_EQ(popupid, POPUP_HELP);
    // Two turns, from page 1, where the menu opens the help, to page 3.
    press(200, 273);
    press(200, 273);
    ASSERT_EQ(helppage, 3);
    game->frames(1);
    game->capture("popup-ingame-help3");
    press(0, 273);
    EXPECT_EQ(popupdir, 2);
    EXPECT_TRUE(game->framesuntil([] { return popupid == 0 && popupfade == 0; }, 17));
    EXPECT_EQ(paused, -1);
    EXPECT_EQ(screen, SCREEN_GAME);
    EXPECT_EQ(gamestate, 2);
    // The popup has just gone; the layer that takes clicks is looked at one frame later.
    game->frames(1);
    EXPECT_EQ(uilayer, 1) << "the level's own buttons react again";
    game->capture("popup-ingame-help-closed");
}

// Counts from the first frame of the press: Escape acts in frame 1, must rest through frame 29,
// and has acted again by frame 31.
TEST_F(GameMenu, EscapeActsOnceAPressAndAgainEveryThirtyFrames) {
    game->hold(27);
    game->frames(1);
    EXPECT_EQ(popupdir, 2) << "the first frame of the press continues the game";
    // Undoes the closing by hand, so the menu stays up and a second action of Escape can be told
    // from the first.
    popupdir = 1;
    game->frames(28);
    EXPECT_EQ(popupdir, 1) << "held, it does nothing in between";
    game->frames(2);
    EXPECT_EQ(popupdir, 2) << "and acts again thirty frames on";
    game->release(27);
}

TEST_F(GameMenu, RestartDealsAgainAndLeavesNoResumeMark) {
    press(82, 20);
    ASSERT_EQ(popupid, POPUP_RESTART);
    game->frames(2);
    press(-82, 110);
    EXPECT_EQ(popupid, POPUP_GAMEMENU) << "the left button goes back to the menu";
    press(82, 20);
    ASSERT_EQ(popupid, POPUP_RESTART);
    saveplayer(1);  // the running level, marked, as a suspend would leave the file
    ASSERT_EQ(resumemark(), 1);
    // The right button confirms. The mark written just above must be cleared in the file by this
    // click, before the fade to the new deal has ended.
    press(82, 110);
    EXPECT_TRUE(leavingfor(SCREEN_GAME)());
    EXPECT_EQ(resumemark(), 0) << "a crash now must not bring the old deal back";
    EXPECT_EQ(resumeflag[1], 0);
    // The click left fadestate at 2, so this cannot be met by the old level still on the screen;
    // it holds once the new one fades in.
    ASSERT_TRUE(game->framesuntil([] { return fadestate == 1 && screen == SCREEN_GAME; }, 100));
    EXPECT_EQ(gamestate, 1) << "dealt anew";
}

TEST_F(GameMenu, EscapeOnTheRestartQuestionGoesBack) {
    press(82, 20);
    // Lets the question stand for a while before Escape is pressed.
    game->frames(40);
    game->hold(27);
    game->frames(1);
    game->release(27);
    EXPECT_EQ(popupid, POPUP_GAMEMENU);
    // The menu under the question takes Escape too. If the same press reached both, popupdir would
    // be 2 here.
    EXPECT_EQ(popupdir, 1) << "one press does not also continue the game";
}

}  // namespace
