// The profile popups over the main menu: the list, the name entry with its typing, the
// name clash, the delete question, and what each leaves in memory and in the files.
#include <gtest/gtest.h>

#include <string>

#include "popups/popupframes.h"
#include "screens/menu.h"
#include "shell/fade.h"
#include "shell/fonts.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/texts.h"
#include "tests/fixtures.h"
#include "tests/harness.h"

namespace {

// The main menu as the load screen leaves it, with no profile named.
class Profiles : public ::testing::Test {
protected:
    void SetUp() override {
        // -1 stands for no profile chosen.
        curplayer = -1;
        instmenu();
        ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_MENU && fadestate == 1 && fadelevel >= 255; }, 100));
        game.frames(30);
        popupid = 0, popupfade = 0;  // a no-sound message, where the machine has no device
        game.frames(1);
    }
    // Fills a profile in memory only; a player file appears when the game itself saves.
    void name(int p, const std::string& n, int score = 0, int level = 1) {
        playername[p] = n;
        totalscore[p] = score;
        maxlevel[p] = level;
    }
    void open(int id) {
        openpopup(id);
        game.frames(16);
    }
    // The first profile's name entry, as the main menu opens it.
    void firstentry() {
        curplayer = 1;
        playername[1] = "";
        // Tells the entry that there is no profile to go back to, so cancelling it leaves
        // curplayer at -1 instead of returning to the list.
        newplayerentry = 1;
        open(POPUP_NAMEENTRY);
    }
    void clickat(int dx, int dy) {
        game.click(centerx + dx, centery + dy);
        game.frames(1);
    }
    void typed(const std::string& text) {
        // One character is taken per frame.
        game.type(text);
        // Six characters such as "Anna" with two backspaces get seven frames, one to spare.
        game.frames(static_cast<int>(text.size()) + 1);
    }
    void escape() {
        game.hold(27);
        game.frames(1);
        game.release(27);
        game.frames(1);
    }
    // A point inside the nth row from the centre, counted from 1, rows being 26 high: -133 for the
    // first and -107 for the second.
    static int rowy(int n) { return -171 + 26 * n + 12; }
    // Counts lines from 1 by stepping over line - 1 line ends, and cuts at either kind of line
    // end, so a trailing carriage return is not part of the result.
    std::string settingsline(int line) {
        std::string text = readfile(game.userfolder() + "/settings.txt");
        std::size_t at = 0;
        for (int i = 1; i < line; ++i) at = text.find('\n', at) + 1;
        return text.substr(at, text.find_first_of("\r\n", at) - at);
    }

    Harness game{Harness::drawn()};
};

TEST_F(Profiles, TheListOrdersByScoreAndAClickChooses) {
    name(2, "Bo", 40);
    name(5, "Cy", 90);
    curplayer = 2;
    // Not through open(), which would wait until the fade is over; the first click has to come
    // during it.
    openpopup(POPUP_PLAYERLIST);
    game.frames(3);
    clickat(0, rowy(1));
    EXPECT_EQ(curplayer, 2) << "a row chooses nothing while the list fades in";
    game.frames(14);
    game.capture("popup-players");
    clickat(0, rowy(1));
    EXPECT_EQ(curplayer, 5) << "the higher score stands in the first row";
    clickat(0, rowy(2));
    EXPECT_EQ(curplayer, 2);
    // Two named profiles give two rows, so the third is bare.
    clickat(0, rowy(3));
    EXPECT_EQ(curplayer, 2) << "empty profiles leave no rows";
    clickat(0, 220);
    EXPECT_EQ(popupdir, 2);
    EXPECT_EQ(settingsline(5), "2") << "OK writes the current profile";
}

TEST_F(Profiles, TheClickThatEndsThePauseChoosesNoRow) {
    name(2, "Bo", 40);
    name(5, "Cy", 90);
    curplayer = 2;
    open(POPUP_PLAYERLIST);
    paused = 1;
    // The first row is profile 5 with its 90 points, so a click that counted would change
    // curplayer.
    clickat(0, rowy(1));
    EXPECT_EQ(paused, -1);
    EXPECT_EQ(curplayer, 2);
}

TEST_F(Profiles, TypingBackspaceAndEnterNameTheNewProfile) {
    name(2, "Bo");
    curplayer = 2;
    open(POPUP_PLAYERLIST);
    // The New button, which takes a free profile and makes it current before a name is typed.
    clickat(-170, 220);
    ASSERT_EQ(popupid, POPUP_NAMEENTRY);
    EXPECT_EQ(popupfade, POPUPFULL) << "the entry stands at once";
    EXPECT_EQ(curplayer, 1) << "the first free profile";
    EXPECT_EQ(prevplayer, 2);
    typed("Anna\b\b");
    EXPECT_EQ(playername[1], "An");
    EXPECT_EQ(namelength, 2);
    // The literal is split because a hex escape takes all hex digits that follow: joined, the d
    // would become part of the code and not a letter to type.
    typed("\t\x7f" "d\xd7y");  // control codes and a sign the fonts lack are not taken
    EXPECT_EQ(playername[1], "Andy");
    game.capture("popup-entername");
    typed("\r");
    EXPECT_EQ(popupdir, 2);
    EXPECT_EQ(curplayer, 1);
    EXPECT_EQ(settingsline(5), "1");
    std::string file = readfile(game.userfolder() + "/players1.ppp");
    // The name is the last thing in the file, with nothing after it.
    EXPECT_EQ(file.substr(file.size() - 4), "Andy") << "the player file holds the name";
    typed("zz");
    EXPECT_EQ(playername[1], "Andy") << "typing after the accept changes nothing";
}

TEST_F(Profiles, ANameStopsAtFifteenCharactersOrTheFieldsWidth) {
    firstentry();
    typed("iiiiiiiiiiiiiiiiiiii");
    EXPECT_EQ(playername[1], std::string(15, 'i'));
    // Fifteen backspaces empty the field before the wide letters come.
    typed(std::string(15, '\b') + "WWWWWWWWWWWW");
    EXPECT_LT(playername[1].size(), 12u) << "wide letters fill the field sooner";
    // A letter is taken as long as the name is still narrower than 132, so the last one may go
    // past it. With one letter less the name must be below; all are alike, so dropping the first
    // serves.
    EXPECT_GE(textwidth(playername[1], 1), 132);
    EXPECT_LT(textwidth(playername[1].substr(1), 1), 132);
}

struct BlankCase {
    const char* name;
    std::string typed;
    // Empty stands for the default name, which the test looks up from the game's texts.
    std::string stored;
};

class BlankNames : public Profiles, public ::testing::WithParamInterface<BlankCase> {};

TEST_P(BlankNames, AreTheDefaultNameAndSurroundingBlanksAreDropped) {
    firstentry();
    typed(GetParam().typed + "\r");
    EXPECT_EQ(popupdir, 2);
    std::string stored = GetParam().stored.empty() ? menuline(5, 5) : GetParam().stored;
    EXPECT_EQ(playername[1], stored);
    // Without this, an empty default would match an empty name and the test would pass for
    // nothing.
    EXPECT_FALSE(stored.empty());
}

INSTANTIATE_TEST_SUITE_P(Popups, BlankNames,
                         ::testing::Values(BlankCase{"empty", "", ""}, BlankCase{"blanks", "   ", ""},
                                           BlankCase{"padded", "  Ed ", "Ed"}),
                         [](const ::testing::TestParamInfo<BlankCase>& info) { return info.param.name; });

TEST_F(Profiles, CancellingTheFirstEntryLeavesNoProfileEvenWithEscapeHeld) {
    firstentry();
    typed("Al");
    game.hold(27);
    game.frames(40);  // held through the whole closing fade and past Escape's repeat
    game.release(27);
    game.frames(2);
    // The typed "Al" must be gone as well, and a held Escape must not act a second time on
    // whatever comes up after the entry.
    EXPECT_EQ(curplayer, -1);
    EXPECT_EQ(popupid, 0) << "the list never opens without a profile";
    EXPECT_EQ(playername[1], "");
    EXPECT_EQ(newplayerentry, 0);
}

TEST_F(Profiles, CancellingANameFromTheListRestoresTheProfileBefore) {
    name(3, "Cat");
    curplayer = 3;
    open(POPUP_PLAYERLIST);
    clickat(-170, 220);
    typed("Zed");
    // The left button cancels; profile 1, taken by New, is given up and profile 3 is current
    // again.
    clickat(-82, 160);
    EXPECT_EQ(popupid, POPUP_PLAYERLIST);
    EXPECT_EQ(curplayer, 3);
    EXPECT_EQ(playername[1], "") << "the cancelled profile is free again";
}

TEST_F(Profiles, AClashingNameIsDiscardedAndTheListReturns) {
    name(4, "Bo");
    name(6, "Di");
    curplayer = 6;
    open(POPUP_PLAYERLIST);
    clickat(-170, 220);
    ASSERT_EQ(curplayer, 1);
    // Clashes though typed with blanks, so the blanks are dropped before names are compared.
    typed(" Bo \r");
    ASSERT_EQ(popupid, POPUP_NAMEEXISTS);
    EXPECT_EQ(nameclash, 1);
    game.capture("popup-nameexists");
    escape();
    EXPECT_EQ(popupid, POPUP_NAMEEXISTS) << "Escape does nothing here";
    clickat(0, 160);
    EXPECT_EQ(popupid, POPUP_PLAYERLIST);
    // Not profile 6, which was current before the entry began: after a clash the choice falls on
    // the first name found.
    EXPECT_EQ(curplayer, 4) << "the lowest-numbered named profile";
    EXPECT_EQ(playername[1], "");
    EXPECT_EQ(playername[4], "Bo");
}

TEST_F(Profiles, LetterCaseMakesANameDifferent) {
    name(4, "Bo");
    firstentry();
    // Differs from "Bo" in the case of one letter, and Enter closes the entry with no clash.
    typed("bo\r");
    EXPECT_EQ(nameclash, 0);
    EXPECT_EQ(popupdir, 2);
}

TEST_F(Profiles, DeletingTheOnlyProfileLeavesNone) {
    name(2, "Bo", 10, 8);
    curplayer = 2;
    open(POPUP_PLAYERLIST);
    clickat(170, 220);
    ASSERT_EQ(popupid, POPUP_DELETEPLAYER);
    game.capture("popup-deleteplayer");
    escape();
    EXPECT_EQ(popupid, POPUP_PLAYERLIST) << "Escape keeps the profile";
    game.frames(40);
    clickat(170, 220);
    clickat(82, 160);
    EXPECT_EQ(curplayer, -1);
    // With no profile left the popup closes instead of going back to the list.
    EXPECT_EQ(popupdir, 2);
    EXPECT_EQ(playername[2], "");
    EXPECT_EQ(maxlevel[2], 0);
    EXPECT_EQ(settingsline(5), "-1");
    // Pressed while the question is still fading out, where its No button stands.
    clickat(-82, 160);
    EXPECT_NE(popupid, POPUP_PLAYERLIST) << "a late No does not reopen the list without a profile";
}

TEST_F(Profiles, DeleteActsOnlyOnARealProfile) {
    name(2, "Bo");
    curplayer = -1;
    open(POPUP_PLAYERLIST);
    clickat(170, 220);
    EXPECT_EQ(popupid, POPUP_PLAYERLIST);
    // The list has just refused to ask, so the question is put up by hand to show that its Yes
    // also checks for a profile.
    popupid = POPUP_DELETEPLAYER;  // however it came up
    game.frames(1);
    clickat(82, 160);
    EXPECT_EQ(playername[2], "Bo");
    EXPECT_EQ(curplayer, -1);
}

TEST_F(Profiles, TheNewButtonRestsWhileTwelveProfilesAreListed) {
    // Profiles above 12 are still free, so it is the full list that stops the New button, not a
    // lack of room.
    for (int p = 1; p <= 12; ++p) name(p, "P" + std::to_string(p));
    curplayer = 1;
    open(POPUP_PLAYERLIST);
    game.capture("popup-players-full");
    clickat(-170, 220);
    EXPECT_EQ(popupid, POPUP_PLAYERLIST);
    EXPECT_EQ(curplayer, 1);
}

TEST_F(Profiles, ANewProfileStartsClean) {
    // A profile whose name was lost still holds progress: the new player must not get it.
    maxlevel[1] = 40, totalscore[1] = 5000;
    name(2, "Bo");
    curplayer = 2;
    open(POPUP_PLAYERLIST);
    clickat(-170, 220);
    ASSERT_EQ(curplayer, 1);
    // Cleared as soon as the profile is taken, before a name is typed or accepted.
    EXPECT_EQ(maxlevel[1], 0);
    EXPECT_EQ(totalscore[1], 0);
}

TEST_F(Profiles, ACloseRequestDuringTheEntryCancelsItFirst) {
    name(2, "Bo");
    curplayer = 2;
    open(POPUP_PLAYERLIST);
    clickat(-170, 220);
    typed("Half");
    game.closewindow();
    game.frames(1);
    EXPECT_EQ(popupid, POPUP_QUIT);
    EXPECT_EQ(curplayer, 2);
    EXPECT_EQ(playername[1], "");
    // Had the save come before the cancelling, the half-named profile 1 would stand here.
    EXPECT_EQ(settingsline(5), "2") << "the quit question saved the profile before";
}

TEST_F(Profiles, ACloseRequestDuringTheFirstEntryLeavesNoProfile) {
    firstentry();
    typed("Half");
    game.closewindow();
    game.frames(1);
    EXPECT_EQ(popupid, POPUP_QUIT);
    // Unlike the entry begun from the list, there is no earlier profile to return to.
    EXPECT_EQ(curplayer, -1);
    EXPECT_EQ(newplayerentry, 0);
}

}  // namespace
