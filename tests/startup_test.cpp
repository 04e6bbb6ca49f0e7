// The program starts, opens its window and draws through the platform at the virtual
// resolution.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/internal.h"
#include "platform/testing.h"
#include "shell/backgrounds.h"
#include "shell/startup.h"
#include "tests/harness.h"

namespace {

TEST(Startup, OpensTheWindowAndDrawsAtTheVirtualResolution) {
    Harness game(Harness::drawn());
    game.frames(10);  // the first fade-in has ended
    ASSERT_NE(plat::GameWindow(), nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(plat::GameWindow()), "Morvandel");
    std::int32_t w, h;
    GetCanvasSize(w, h);
    EXPECT_EQ(w, screenw);
    EXPECT_EQ(h, screenh);

    loadgamebg_dynamic(SCREEN_MAP);
    Cls();
    drawgamebg();
    game.capture("startup");
    EXPECT_NE(game.pixel(w / 2, h - 20) & 0xffffff00u, 0u) << "the background was not drawn";
    EXPECT_NE(game.pixel(2, 2) & 0xffffff00u, 0u) << "the background does not reach the corner";
}

// The long play-throughs run undrawn: frames go on as ever, the canvas stays as it was, and
// a capture still shows the screen of the moment.
TEST(Startup, AnUndrawnRunDrawsOnlyTheFramesItCaptures) {
    {
        Harness::Options options;
        options.drawing = false;
        Harness game(options);
        ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_LOAD; }, 3000))
            << "the splash pages ran by their times";
        std::int32_t w, h;
        GetCanvasSize(w, h);
        EXPECT_EQ(game.pixel(w / 2, h / 2) & 0xffffff00u, 0u) << "an undrawn frame reached the canvas";
        game.capture("startup-undrawn");
        EXPECT_NE(game.pixel(w / 2, h / 2) & 0xffffff00u, 0u) << "the capture did not draw the load screen";
        EXPECT_FALSE(CanvasDrawing());
    }
    EXPECT_TRUE(CanvasDrawing()) << "the next run draws again";
}

}  // namespace
