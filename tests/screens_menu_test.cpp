// The main menu: the play button's three ways, the profile it creates, and its layout.
#include <gtest/gtest.h>

#include "cards/ingame.h"
#include "popups/popupframes.h"
#include "screens/map.h"
#include "screens/menu.h"
#include "shell/fade.h"
#include "shell/interface.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/harness.h"

namespace {

// The menu entered through the fade, its top buttons slid into place.
void tomenu(Harness& game) {
    game.frames(2);
    goscreen(SCREEN_MENU, 0);
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_MENU; }, 20));
    game.frames(70);
}

void clickplay(Harness& game) {
    game.click(centerx, 390);
    game.frames(1);
}

// player -1 stands for no current profile. popup 0 expects no popup and fadeto -1 expects no fade,
// so each case names the one thing that the click should start.
struct PlayCase {
    const char* name;
    int player, level;
    int popup, fadeto;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes. It
// has to stay in the namespace of PlayCase.
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class MenuPlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(MenuPlay, TheButtonLeadsByTheProfilesState) {
    const PlayCase& c = GetParam();
    Harness game;
    curplayer = c.player;
    // Without a profile the index would be -1, in front of the tables.
    if (c.player > 0) {
        playername[c.player] = "Anna";
        playerlevel[c.player] = c.level;
    }
    tomenu(game);
    clickplay(game);
    EXPECT_EQ(popupid, c.popup);
    // fadetarget counts only while a fade is running. At rest it may still hold an earlier target,
    // so that state is turned into -1.
    EXPECT_EQ(fadestate == 2 ? fadetarget : -1, c.fadeto);
    // The click itself makes profile 1 current, with an empty name and marked as a new entry.
    if (c.player < 0) {
        EXPECT_EQ(curplayer, 1);
        EXPECT_EQ(playername[1], "");
        EXPECT_EQ(newplayerentry, 1);
        EXPECT_EQ(nameclash, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuPlay,
                         ::testing::Values(PlayCase{"NoProfileEntersAName", -1, 0, POPUP_NAMEENTRY, -1},
                                           PlayCase{"NeverPlayedStartsLevelOne", 1, 0, 0, SCREEN_STORY},
                                           PlayCase{"PlayedAsksToResume", 1, 5, POPUP_RESUME, -1}));

TEST(Menu, TheFirstProfileNeverTakesANamedOne) {
    // A settings file that lost its current profile while profile 1 keeps its name.
    Harness game;
    curplayer = -1;
    playername[1] = "Keep";
    maxlevel[1] = 30;
    tomenu(game);
    clickplay(game);
    EXPECT_EQ(popupid, POPUP_NAMEENTRY);
    // Profile 1 still has a name, so the new profile goes into the next one, 2, even though no
    // profile was current.
    EXPECT_EQ(curplayer, 2);
    EXPECT_EQ(playername[1], "Keep");
}

class MenuProfileButton : public ::testing::TestWithParam<int> {};

TEST_P(MenuProfileButton, ListsTheProfilesOrEntersTheFirst) {
    Harness game;
    curplayer = GetParam();
    if (curplayer > 0) playername[curplayer] = "Anna";
    tomenu(game);
    game.click(centerx, 200);  // the sign's button, 80 below the sign resting near 120
    game.frames(1);
    // curplayer is read after the click, which may itself have made profile 1 current. The name is
    // what tells a listed profile from one just being made.
    EXPECT_EQ(popupid, curplayer == 1 && playername[1] == "Anna" ? POPUP_PLAYERLIST : POPUP_NAMEENTRY);
    if (GetParam() < 0) {
        EXPECT_EQ(newplayerentry, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuProfileButton, ::testing::Values(-1, 1));

TEST(Menu, BottomButtonsKeepTheirDistanceFromTheEdges) {
    // The gap does not grow steadily with the width: 1024 gives 144, more than the 136 at 1366,
    // and the two narrow widths give 0.
    for (auto [width, gap] : {std::pair{1366, 136}, {1280, 135}, {1024, 144}, {640, 0}, {800, 0}})
        EXPECT_EQ(menubottomx(width), gap) << width;
}

TEST(Menu, BottomButtonsLeaveWhileAPopupIsOpen) {
    Harness game;
    curplayer = 1;
    playername[1] = "Anna";
    tomenu(game);
    // 710 is the buttons' resting height, reached during the frames that tomenu() lets pass. One
    // frame with a popup open must already put them below the screen's edge.
    EXPECT_EQ(menubottomy, 710);
    openpopup(POPUP_HIGHSCORES);
    game.frames(1);
    EXPECT_GT(menubottomy, screenh);
}

TEST(Menu, EnteringReleasesTheMapsPicturesAndTheMapKeepsTheGamesSign) {
    Harness game;
    curplayer = 1;
    playername[1] = "Anna";
    maxlevel[1] = playerlevel[1] = 1;
    game.frames(2);
    goscreen(SCREEN_MAP, 0);
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_MAP; }, 20));
    EXPECT_TRUE(shophintsignimg);
    EXPECT_TRUE(stageimg);
    // The in-game pictures are loaded next to the map's, then the map's are deleted. The sign that
    // survives shows that the two screens do not share one picture.
    loadgamestuff_dynamic();
    deletemapstuff_dynamic();
    EXPECT_TRUE(tutorialsignimg) << "the in-game screen's sign is its own";
    // The map's pictures are loaded again, so that the checks after the change of screen see the
    // menu release them and not the deletion above.
    loadmapstuff_dynamic();
    goscreen(SCREEN_MENU, 0);
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_MENU; }, 20));
    EXPECT_FALSE(stageimg);
    EXPECT_FALSE(shophintsignimg);
    EXPECT_TRUE(welcomesignimg);
    EXPECT_TRUE(collimg) << "the probes stay for the run";
}

}  // namespace
