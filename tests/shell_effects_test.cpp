// The particle pool: where a particle goes, how long each kind lives, the shedding on a
// slow machine, the coins' bounces, and particles as they show on the canvas.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "cards/ingame.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "shell/effects.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "tests/harness.h"

namespace {

float fx(int i) { return static_cast<float>(i); }

class Effects : public ::testing::Test {
protected:
    // The pool and these settings are globals, so each test starts from the same ones: a frame
    // rate high enough that nothing is shed, a screen where birds are silent, coins that bounce
    // (coinmode 1) and a game that is not paused.
    void SetUp() override {
        cleareffects();
        fps = 50;
        screen = SCREEN_MAP;
        screenw = 1366;
        screenh = 768;
        framecount = 100;
        effectalpha = 1;
        coinmode = 1;
        paused = -1;
    }
    // Frames of draweff until the slot is free, at most limit.
    static int life(int slot, int limit = 2000) {
        // The frame counter is advanced by hand because draweff runs here without the frame loop.
        // A particle that never ends returns the limit, 2000, which is above every range the tests
        // accept.
        int n = 0;
        while (effectkind[slot] != 0 && n < limit) draweff(), ++n, ++framecount;
        return n;
    }
    static int count(int kind) {
        int n = 0;
        // Slots run from 1 to EFFECTS.
        for (int i = 1; i <= EFFECTS; ++i) n += effectkind[i] == kind;
        return n;
    }
};

TEST_F(Effects, TakesTheFirstFreeSlotAndAFullPoolReusesOnlyTheLast) {
    addeffect(0, 0, 996, 0, 0);
    addeffect(0, 0, 997, 0, 0);
    effectkind[1] = 0;
    addeffect(0, 0, 898, 0, 0);
    EXPECT_EQ(effectkind[1], 898);
    EXPECT_EQ(effectkind[2], 997);
    // Slots 1 and 2 are taken, so spawn i goes to slot i + 3: slot 999 holds i = 996. Spawns 997
    // to 1499 all land in slot 1000, each replacing the one before, and the older slots are left
    // alone.
    for (int i = 0; i < 1500; ++i) addeffect(fx(i), 0, 996, 0, 0);
    EXPECT_EQ(count(996), EFFECTS - 2);
    EXPECT_EQ(effectkind[1], 898);
    EXPECT_FLOAT_EQ(effectx[999], 996.0f);  // the 997th spawn took the last free slot
    EXPECT_FLOAT_EQ(effectx[EFFECTS], 1499.0f);  // and the newest always lands in 1000
}

TEST_F(Effects, OnlyKindsBelow200StartAtARandomAge) {
    // One value is drawn for each of the two 105s. The 996 draws none for its age, so 44 must not
    // turn up in slot 3.
    ScriptRandom({17, 33, 44});
    addeffect(0, 0, 105, 0, 0);
    addeffect(0, 0, 105, 0, 0);
    addeffect(0, 0, 996, 0, 0);
    EXPECT_EQ(effectage[1], 17);
    EXPECT_EQ(effectage[2], 33);
    EXPECT_EQ(effectage[3], 0);
    // An empty script ends the scripting, so a leftover value cannot reach a later test.
    ScriptRandom({});
}

// A range rather than one number is given where chance changes the life, as with kind 105, which
// starts at a random age. Fixed lives, such as 60 frames for 996, have equal ends.
TEST_F(Effects, EveryKindAgesAndLeavesThePool) {
    struct Case {
        int kind;
        float vx, vy;
        int shortest, longest;  // frames of draweff until the slot is free
    };
    const Case cases[] = {
        {105, 0, 0, 12, 50},    {151, 0, 0, 12, 50},    {829, 1, 0, 75, 150},   {830, 1, 0, 100, 200},
        {841, 0, 0, 50, 60},    {993, 0, 0, 50, 60},    {851, 0, 0, 52, 53},    {860, 0, 0, 29, 30},
        {868, 1, -2, 125, 250}, {869, 0, 0, 70, 70},    {870, 1, -3, 120, 200}, {880, 1, -3, 115, 200},
        {894, 0, 0, 50, 50},    {895, 1, -2, 50, 100},  {896, 0, 0, 50, 50},    {897, 0, 0, 50, 50},
        {898, 1, -2, 100, 100}, {996, 0, 0, 60, 60},    {997, 3, 3, 60, 60},    {8010, 30, 0, 20, 20},
        {8060, 30, 0, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        cleareffects();
        addeffect(500, 300, c.kind, c.vx, c.vy);
        int n = life(1);
        EXPECT_GE(n, c.shortest);
        EXPECT_LE(n, c.longest);
    }
}

// A coin's kind is 900 plus its value, so 150 becomes kind 1050. The values listed keep clear of
// 93, 96 and 97, since 993, 996 and 997 are other particles. Both ways of ending are tried,
// bouncing and falling out of view.
TEST_F(Effects, ACoinOfEveryValueEnds) {
    for (int mode : {1, -1}) {
        for (int value : {1, 2, 3, 5, 10, 20, 25, 30, 50, 100, 150}) {
            SCOPED_TRACE(::testing::Message() << "coinmode " << mode << " value " << value);
            cleareffects();
            coinmode = mode;
            addeffect(600, 100, 900 + value, 2, -5);
            EXPECT_LE(life(1), 200);
        }
    }
}

TEST_F(Effects, BouncingCoinsLoseAFifthOfTheirSpeedEachBounce) {
    addeffect(600, 700, 910, 0, 0);
    int bounces = 0, frames = 0;
    while (effectkind[1] != 0 && frames < 300) {
        float before = effectvy[1];
        draweff();
        ++frames;
        // Positive speed is downward, so a change from plus to minus within one frame is a bounce.
        // The new speed must be 0.8 of the speed before the call: falling at 10 becomes rising at
        // 8. The tight tolerance leaves no room for gravity added in that same frame.
        if (before > 0 && effectvy[1] < 0) {
            EXPECT_NEAR(-effectvy[1], before * 0.8f, 1e-4f);
            ++bounces;
        }
        EXPECT_LE(effecty[1], fx(screenh));
    }
    EXPECT_GT(bounces, 4);
    EXPECT_LE(frames, 200);
}

TEST_F(Effects, FallingCoinsLeaveBelowTheScreen) {
    coinmode = -1;
    addeffect(600, 700, 905, 0, 0);
    int frames = life(1);
    EXPECT_LT(frames, 40);
    // The position is read after the slot was freed: freeing clears the kind but leaves the
    // coordinates. The limit is 768 + 30 = 798, so the coin is out of sight before it goes.
    EXPECT_GT(effecty[1], fx(screenh + 30));
}

TEST_F(Effects, ACoinAtTheWallTurnsOnceAndLeaves) {
    // The coin is still close to the wall on the second frame. A turn decided by position alone
    // would flip the speed again and hold the coin there, so the direction has to count too.
    addeffect(10, 300, 905, -0.2f, 0);
    draweff();
    EXPECT_GT(effectvx[1], 0);
    draweff();
    EXPECT_GT(effectvx[1], 0) << "a coin heading back in is not turned again";
}

TEST_F(Effects, ASlowMachineShedsPurgeKindsButNotCoins) {
    // Below the rate of 10 that the canvas test further down asks for before it relies on nothing
    // being shed.
    fps = 9;
    burstcolour(600, 300, 3);
    addeffect(600, 300, 920, 0, -4);
    addeffect(600, 300, 870, 0, 0);   // hidden feathers wait until they show
    addeffect(600, 300, 8005, 0, 0);  // the card trail is never shed
    draweff();
    // Colour 3 spawns kinds 843 and 103, just as colour 2 gives 842 and 102 in the next test.
    EXPECT_EQ(count(843) + count(103), 0);
    EXPECT_EQ(count(920), 1);
    EXPECT_EQ(count(870), 1);
    EXPECT_EQ(count(8005), 1);
}

TEST_F(Effects, BurstsSpawnTheirSetsInOrder) {
    burstcolour(600, 300, 2);
    // The pool is empty, so slot numbers show the spawn order: five of 842 in slots 1 to 5, then
    // twenty of 102 from slot 6.
    EXPECT_EQ(effectkind[1], 842);
    EXPECT_EQ(effectkind[5], 842);
    EXPECT_EQ(effectkind[6], 102);
    EXPECT_EQ(count(102), 20);
    cleareffects();
    burstcardstars(600, 300);
    EXPECT_EQ(count(993), 25);
    EXPECT_EQ(effectkind[26], 897);
    cleareffects();
    bary = 700;
    burstcardbig(600, 300);
    EXPECT_EQ(count(109), 60);
    // The first 50 particles fill slots 1 to 50, and slot 51 begins the set placed by the bar, 12
    // above bary: 700 - 12 = 688.
    EXPECT_FLOAT_EQ(effectx[51], 67.0f);
    EXPECT_FLOAT_EQ(effecty[51], 688.0f);
    cleareffects();
    wideoffx2 = 171;
    // The first value shifts x, giving 600 + 171 - 48 = 723, and the second is the vertical speed
    // in tenths, 71 becoming 7.1. Swapping the two draws would break both checks.
    ScriptRandom({-48, 71});
    burstcardparts(600, 300);
    ScriptRandom({});
    EXPECT_EQ(count(898), 10);
    EXPECT_FLOAT_EQ(effectx[1], 600.0f + 171.0f - 48.0f);
    EXPECT_FLOAT_EQ(effectvy[1], 7.1f);
}

// Such a particle is neither moved, despite its speed of 1, nor freed, so it holds its slot until
// the pool is cleared.
TEST_F(Effects, AKindWithoutARowStaysPut) {
    addeffect(5, 6, 500, 1, 1);
    for (int i = 0; i < 10; ++i) draweff();
    EXPECT_EQ(effectkind[1], 500);
    EXPECT_FLOAT_EQ(effectx[1], 5.0f);
}

TEST_F(Effects, DrawingStateIsPutBackAfterThePass) {
    effectalpha = 0.5f;
    SetScale(3, 3);
    SetAlpha(0.2f);
    SetBlend(BLEND_LIGHT);
    // With an empty pool the state must still be reset. Alpha ends at effectalpha, 0.5, and not at
    // the 0.2 set before the call, and scale returns to 1 rather than to 3.
    cleareffects();
    draweff();
    float sx = 0, sy = 0;
    GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 1.0f);
    EXPECT_FLOAT_EQ(sy, 1.0f);
    EXPECT_FLOAT_EQ(GetAlpha(), 0.5f);
}

// Feathers and the pig cannon sound only where the game is played.
TEST_F(Effects, BirdSoundsOnlyOnTheInGameScreen) {
    SetBaseFolder(Harness::buildfolder());
    OpenMixerWithoutDevice(44100);
    initsound();
    soundsetting = 280;
    for (int where : {SCREEN_MAP, SCREEN_GAME}) {
        SCOPED_TRACE(where);
        screen = where;
        cleareffects();
        soundplayed.clear();
        ScriptRandom({1, 1, 1});
        addeffect(600, 300, 870, 0, 0);
        for (int i = 0; i < 41; ++i) draweff();
        // The three bird sounds are summed, so the check does not depend on which of them was
        // picked.
        EXPECT_EQ(soundplayed[SOUND_BIRD1] + soundplayed[SOUND_BIRD2] + soundplayed[SOUND_BIRD3],
                  where == SCREEN_GAME ? 3 : 0);
        ScriptRandom({});
    }
    cleareffects();
    soundplayed.clear();
    // The loop above ended on the in-game screen, so the coin runs there. Waiting stops at the
    // first larger cash sound or when the coin ends, whichever comes first.
    addeffect(600, 300, 910, 0, 0);
    while (soundplayed[SOUND_CASH2_2] == 0 && effectkind[1] != 0) draweff();
    EXPECT_EQ(soundplayed[SOUND_CASH2_2], 1) << "a coin of 10 bounces with the larger cash sound";
    EXPECT_EQ(soundplayed[SOUND_CASH2_1], 0);
    plat::CloseAudio();
}

// The real game's pictures: particles of many kinds drawn over a frame of the game.
TEST(EffectsScenario, ParticlesShowOnTheCanvas) {
    Harness game(Harness::drawn());
    game.frames(60);  // a second, so the frame rate is measured and nothing is shed
    ASSERT_GE(fps, 10);
    effectalpha = 1;
    cleareffects();
    const int kinds[] = {105, 841, 868, 895, 896, 898, 993, 996, 8003};
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 4; ++j) addeffect(100.0f + 100.0f * i, 300.0f + 40.0f * j, kinds[i], 0, 0);
    for (int i = 0; i < 12; ++i) addeffect(200.0f + 80.0f * i, 150, 900 + 10, 0, 0);
    SetColor(255, 255, 255);
    for (int f = 0; f < 8; ++f) {
        // Clearing before each pass leaves just the eighth frame's particles on the canvas.
        Cls();
        draweff();
        framecount += 1;
    }
    game.capture("effects");
    int lit = 0;
    // Every fourth pixel of a box around the 9 by 4 grid is sampled, 225 * 58 = 13050 points, and
    // the mask ignores alpha. The coins start at y 150, above the box.
    for (int x = 50; x < 950; x += 4)
        for (int y = 250; y < 480; y += 4) lit += (game.pixel(x, y) & 0xffffff00u) != 0;
    EXPECT_GT(lit, 150) << "hardly any particle shows";
}

}  // namespace
