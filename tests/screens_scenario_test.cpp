// A new player's first road, from the program's first frame: the splash pages, the load
// screen, the menu, a profile made by the play button, the map and a level started there.
#include <gtest/gtest.h>

#include "cards/ingame.h"
#include "cards/leveltables.h"
#include "screens/map.h"
#include "screens/splash.h"
#include "screens/story.h"
#include "shell/fade.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/harness.h"

namespace {

bool settledon(int s) { return screen == s && fadestate == 1 && fadelevel >= 255; }

TEST(Scenario, ANewPlayerGoesFromTheFirstFrameThroughTheMapIntoALevel) {
    Harness game(Harness::drawn());
    ASSERT_EQ(screen, SCREEN_SPLASH);
    ASSERT_GE(intropagecount, 1);
    game.frames(20);
    game.capture("scenario-1-splash");

    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_LOAD; }, 1000)) << "the splash pages end by their times";
    game.frames(150);
    game.capture("scenario-2-load");

    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_MENU; }, 300));
    game.frames(80);
    game.capture("scenario-3-menu");
    ASSERT_EQ(curplayer, -1);

    game.click(centerx, 390);  // play, with no profile yet
    game.frames(1);
    ASSERT_EQ(popupid, POPUP_NAMEENTRY);
    game.frames(20);
    game.type("Anna\r");
    game.frames(10);
    game.capture("scenario-4-name");
    // The name entry closes on Enter; its stand-in closes on a click.
    if (popupid == POPUP_NAMEENTRY && popupdir == 1) game.click(5, 5);
    ASSERT_TRUE(game.framesuntil([] { return popupid == 0; }, 60));
    ASSERT_EQ(curplayer, 1);
    ASSERT_EQ(playerlevel[1], 0);

    game.frames(10);
    game.click(centerx, 390);  // play: a fresh profile starts with the first chapter
    game.frames(1);
    ASSERT_EQ(fadetarget, SCREEN_STORY);
    ASSERT_TRUE(game.framesuntil([] { return settledon(18); }, 60));
    EXPECT_EQ(storychapter, 1);
    game.click(80, screenh - 30);  // the story's way to the map
    ASSERT_TRUE(game.framesuntil([] { return settledon(13); }, 60));
    EXPECT_EQ(maxlevel[1], 1);
    game.frames(80);
    game.capture("scenario-5-map");

    int x = TruncateToInt(stagex[1] + markeroffset(stagelevels[1], 1)), y = stagey[1] - 4;
    game.move(x, y);
    game.frames(25);
    EXPECT_EQ(maphoverlevel, 1);
    game.capture("scenario-6-levelpanel");

    game.click(x, y);
    game.frames(1);
    EXPECT_EQ(selectedlevel, 1);
    // Level 1 opens its chapter while the level has no lost attempt.
    ASSERT_EQ(fadetarget, SCREEN_STORY);
    ASSERT_TRUE(game.framesuntil([] { return settledon(18); }, 60));
    // How the chapter is played is the story's own matter: it ends here as a finished
    // chapter does, into its level.
    storyleave = 1;
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_GAME; }, 60));
    EXPECT_EQ(curlevel, 1);
    game.frames(60);
    game.capture("scenario-7-level");
}

}  // namespace
