// The safe image helpers and the two backgrounds.
#include <gtest/gtest.h>

#include "shell/backgrounds.h"
#include "shell/fade.h"
#include "shell/images.h"
#include "shell/startup.h"
#include "tests/harness.h"

namespace {

// Calls the image helpers and the two backgrounds directly, then reads back what they changed:
// drawing state, screen pixels or shared globals. Every test but the clamps builds a Harness
// first. The background tests load before they draw or compare, because curgamebg, titlescroll,
// cloudx and titlelightstate keep their values from one call to the next.
TEST(Images, ClampsHaveOneSideEach) {
    EXPECT_EQ(clamplow(-0.5f), 0.0f);
    EXPECT_EQ(clamplow(0.3f), 0.3f);
    EXPECT_EQ(clamphigh(1.2f), 1.0f);
    EXPECT_EQ(clamphigh(1.0f), 1.0f);
    EXPECT_EQ(clamphigh(-2.0f), -2.0f);
}

TEST(Images, ResetPutsEveryPartOfTheStateBack) {
    Harness game;
    game.frames(20);
    // Scale, alpha and colour are moved away from their defaults first, so a part the reset skips
    // would show below.
    setdrawstate(45, 2, 3, 4, 0.25f);
    SetColor(10, 20, 30);
    resetdrawstate();
    float sx, sy;
    GetScale(sx, sy);
    EXPECT_EQ(sx, 1.0f);
    EXPECT_EQ(sy, 1.0f);
    EXPECT_EQ(GetAlpha(), 1.0f);
    std::int32_t r, g, b;
    GetColor(r, g, b);
    EXPECT_EQ(r, 255);  // the fade stands at 256, clamped
}

TEST(Images, AbsentPicturesAndFramesDrawNothing) {
    Harness game;
    game.frames(1);
    // Nothing is compared after these three calls; returning from them is the check.
    drawimagechecked(nullptr, 10, 10);
    drawimageframechecked(nullptr, 10, 10, 0, 0);
    drawimageculled(nullptr, 10, 10);
    EXPECT_FALSE(loadimagechecked("data\\no\\such.png"));
}

TEST(Images, CullingKeepsPicturesThatReachTheScreen) {
    Harness game(Harness::drawn());
    game.frames(20);
    TImage bg = loadimagechecked("data\\bg\\bg1.jpg");  // 1366 x 768, centred
    ASSERT_TRUE(bg);
    int hw = GetImageWidth(bg) / 2;
    // The picture is placed by its centre. With hw = 683, x = -683 puts its right edge at 0 and
    // nothing shows, while -682 leaves one column, at x = 0, where the scan below starts.
    struct {
        float x;
        bool drawn;
    } cases[] = {{static_cast<float>(-hw), false}, {static_cast<float>(-hw + 1), true}, {512, true},
                 {static_cast<float>(screenw + hw), false}};
    for (const auto& c : cases) {
        Cls();
        drawimageculled(bg, c.x, 384);
        bool drawn = false;
        for (int x = 0; x < screenw && !drawn; x += 8) drawn = (game.pixel(x, 384) & 0xffffff00u) != 0;
        EXPECT_EQ(drawn, c.drawn) << c.x;
    }
}

TEST(GameBackground, FollowsTheStageAndLoadsOnce) {
    Harness game;
    struct {
        int stage, forscreen, background;
    } cases[] = {{3, SCREEN_GAME, 1},  {4, SCREEN_GAME, 2},   {27, SCREEN_MAP, 9},
                 {30, SCREEN_GAME, 9}, {12, SCREEN_STORY, 1}, {12, SCREEN_MENU, 1}};
    for (const auto& c : cases) {
        // Dropping the picture first makes each case choose its background from nothing.
        deletegamebg();
        curstage = c.stage;
        loadgamebg_dynamic(c.forscreen);
        EXPECT_EQ(curgamebg, c.background) << "stage " << c.stage << " screen " << c.forscreen;
    }
    curstage = 4;
    loadgamebg_dynamic(SCREEN_GAME);
    TImage first = gamebgimg;
    loadgamebg_dynamic(SCREEN_MAP);
    EXPECT_EQ(gamebgimg, first);  // the same picture: not loaded again
    deletegamebg();
    EXPECT_EQ(curgamebg, 0);
    EXPECT_FALSE(gamebgimg);
}

TEST(TitleBackground, ScrollEasesAndCloudsWrap) {
    Harness game;
    game.frames(1);
    loadtitlebg();
    // One draw covers a fiftieth of the distance: -1266 / 50 = -25.32. After 500 more about 0.05
    // remains, so the target is neared but not reached.
    drawtitlebg(-1266);
    EXPECT_NEAR(titlescroll, -25.32f, 1e-3f);
    for (int i = 0; i < 500; ++i) drawtitlebg(-1266);
    EXPECT_GT(titlescroll, -1266.0f);
    EXPECT_NEAR(titlescroll, -1266.0f, 1.0f);

    loadtitlebg();
    cloudx[1] = -500.0f;  // exactly at the edge: it stays
    cloudspeed[1] = 0;
    drawtitlebg(0);
    EXPECT_EQ(cloudx[1], -500.0f);
    cloudx[2] = -499.9f;
    drawtitlebg(0);
    EXPECT_EQ(cloudx[2], 1500.0f);
}

TEST(TitleBackground, LightsFadeInOverFourFramesAndStayLit) {
    Harness game;
    game.frames(1);
    loadtitlebg();
    titlelightstate[3] = 1;
    drawtitlebg(0);
    EXPECT_EQ(titlelightstate[3], 2);
    // The state grows by one per draw: 2 + 400 = 402.
    for (int i = 0; i < 400; ++i) drawtitlebg(0);
    EXPECT_EQ(titlelightstate[3], 402);  // no chance to go out before 500
}

}  // namespace
