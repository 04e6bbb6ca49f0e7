// Game sounds, story sounds and music, heard through the samples the mixer puts out.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cards/cardstate.h"
#include "cards/items.h"
#include "cards/leveltables.h"
#include "cards/result.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "shell/fade.h"
#include "shell/players.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "tests/fixtures.h"
#include "tests/harness.h"
#include "tests/levelfixture.h"

namespace {

// The mixer runs at this rate and the WAV header names it. It is also the default length in put,
// so a sound written without a frame count lasts exactly one second.
constexpr int rate = 44100;
// Three of these sounds added together make 24000, still below the 16-bit limit of 32767, so a
// test can tell from the sum how many voices are playing.
constexpr int level = 8000;  // every test sound holds this one sample value

// Mono 16-bit at the mixer's rate, so no conversion blurs the value.
std::string constantwav(int frames) {
    // One channel of two-byte samples: 44100 frames give 88200 bytes of data.
    std::string data;
    for (int i = 0; i < frames; ++i) data += wav::le(level, 2);
    return wav::riff(wav::chunk("fmt ", wav::fmtbody(1, rate, 16)) + wav::chunk("data", data));
}

// A data folder of our own: the sounds a test names, all of the same constant value.
class SoundTest : public ::testing::Test {
protected:
    // The files have .ogg names but hold WAV bytes, so the tests rely on a loader that goes by the
    // content. The music setting and musicvolume both start at 280, so updatemusicvolume has
    // nothing to step until a test changes one of them.
    void SetUp() override {
        SetBaseFolder(dir.path());
        OpenMixerWithoutDevice(rate);
        for (const char* name : {"click", "card-stable", "cash2-2", "turnup"}) put("sound/" + std::string(name) + ".ogg");
        for (const char* name : {"storyrain", "crane1", "boat1"}) put("sound/story/" + std::string(name) + ".ogg");
        put("music/menu.ogg");
        // Just 200 frames, so that a mix of 400 frames runs past the end of the track in the
        // track-change test.
        put("music/ingame3.ogg", 200);
        put("music/ingame4.ogg", 200);
        screen = SCREEN_MENU;
        prevscreen = SCREEN_MENU;
        paused = -1;
        centerx = 683;
        soundsetting = 280;
        musicsetting = 280;
        musicvolume = 280;
        // 256 leaves the music undimmed; the fade test sets 128 and expects half the level.
        fadelevel = 256;
        fadetarget = SCREEN_MENU;
        framecount = 100;
        resulttimer = 0;
        suddenstriketimer = 0;
    }
    void TearDown() override { plat::CloseAudio(); }

    void put(const std::string& name, int frames = rate) {
        std::filesystem::create_directories(std::filesystem::path(dir.file("data/" + name)).parent_path());
        writefile(dir.file("data/" + name), constantwav(frames));
    }
    // One stereo frame of the mix, left and right.
    static std::pair<int, int> hear() {
        // Mixing moves the playing sounds on by one frame, so two calls hear successive frames and
        // not the same one twice. The two samples are interleaved, left first.
        std::int16_t frame[2] = {0, 0};
        MixSamples(frame, 1);
        return {frame[0], frame[1]};
    }

    TempFolder dir;
};

// A started sound sets its slot's flag in soundplayed, and playsound does nothing while that flag
// is set, so two calls in a frame give 8000 and not 16000. The flag stays 0 for a slot without a
// sound, at setting 10 and while paused. At setting 20 the level is 8000 * 20 / 280, about 571.
TEST_F(SoundTest, SlotSoundsOncePerFrameOnlyWhenAllowed) {
    struct Case {
        const char* what;
        int slot, setting, pause, callsthisframe;
        int expectedleft;  // the mix right after the calls
        bool marked;
    };
    const Case cases[] = {
        {"a loaded slot", SOUND_CARD_STABLE, 280, -1, 1, level, true},
        {"twice in one frame is once", SOUND_CARD_STABLE, 280, -1, 2, level, true},
        {"an empty slot", 3, 280, -1, 1, 0, false},
        {"a slot whose file is missing", SOUND_CARD_COLUMN, 280, -1, 1, 0, false},
        {"setting 10 is silence", SOUND_CARD_STABLE, 10, -1, 1, 0, false},
        {"setting 20 is quiet", SOUND_CARD_STABLE, 20, -1, 1, static_cast<int>(level * (20.0f / 280.0f)), true},
        {"paused", SOUND_CARD_STABLE, 280, 1, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A sound lasts a second while a case mixes one frame, so without a fresh mixer the voices
        // of the case before would still be heard where 0 is expected.
        OpenMixerWithoutDevice(rate);
        initsound();
        soundsetting = c.setting;
        paused = c.pause;
        for (int i = 0; i < c.callsthisframe; ++i) playsound(c.slot, centerx);
        EXPECT_NEAR(hear().first, c.expectedleft, 1);
        EXPECT_EQ(soundplayed[c.slot] == 1, c.marked);
    }
}

TEST_F(SoundTest, NextFrameMayPlayTheSlotAgain) {
    initsound();
    playsound(SOUND_CARD_STABLE, centerx);
    playsound(SOUND_CARD_STABLE, centerx);
    updatemusicvolume();  // ends the frame: the flags clear
    playsound(SOUND_CARD_STABLE, centerx);
    // The first sound is still playing when the one from the next frame joins it: 8000 + 8000. The
    // refused second call adds nothing.
    EXPECT_EQ(hear().first, 2 * level);
}

// Volume is the setting over 280 times the factor, held between 0 and 1: a factor of 1.5 still
// gives 8000, and -1 gives 0. Pan lowers one side and leaves the other full, so at +400 the left
// falls to 5280 while the right stays at 8000.
TEST_F(SoundTest, VolumeFromTheSettingAndPanFromX) {
    struct Case {
        int setting, dx;
        float factor;
        int left, right;
    };
    // Pan 0.00085 per pixel from the centre: +400 is 0.34, so the left keeps 0.66.
    const Case cases[] = {
        {280, 0, 1.0f, level, level},
        {140, 0, 1.0f, level / 2, level / 2},
        {280, 400, 1.0f, static_cast<int>(level * 0.66f), level},
        {280, -400, 1.0f, level, static_cast<int>(level * 0.66f)},
        {280, 0, 1.5f, level, level},
        {280, 0, 0.25f, level / 4, level / 4},
        {280, 0, -1.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.setting << " " << c.dx << " " << c.factor);
        OpenMixerWithoutDevice(rate);
        initsound();
        soundsetting = c.setting;
        playsoundvol(SOUND_CLICK, centerx + c.dx, c.factor);
        auto [left, right] = hear();
        EXPECT_NEAR(left, c.left, 2);
        EXPECT_NEAR(right, c.right, 2);
        EXPECT_EQ(soundplayed[SOUND_CLICK], 1);  // even at volume 0 the slot counts as played
    }
}

TEST_F(SoundTest, WithoutTheTestSoundNoGameSoundLoadsButMusicStillPlays) {
    // With click.ogg gone initsound gives up on the game sounds: card-stable.ogg is still in the
    // folder, yet its slot stays empty. Music does not depend on soundok.
    std::filesystem::remove(dir.file("data/sound/click.ogg"));
    // Set beforehand, so that the 0 checked below shows that initsound cleared it.
    nosoundshown = 1;
    initsound();
    EXPECT_EQ(soundok, 0);
    EXPECT_EQ(nosoundshown, 0);
    EXPECT_FALSE(gamesound[SOUND_CARD_STABLE]);
    playmusicfile("/music/menu.ogg", 1);
    updatemusicvolume();
    EXPECT_EQ(IsChannelPlaying(musicchannel), 1);
}

TEST_F(SoundTest, MusicVolumeStepsTowardItsSetting) {
    initsound();
    musicvolume = 0;
    int frames = 0;
    while (musicvolume < 280 && frames < 100) updatemusicvolume(), ++frames;
    // The volume moves by 5 an update, and 280 / 5 = 56. The limit of 100 in the loop ends it even
    // if the volume never arrives.
    EXPECT_EQ(frames, 56);
    musicsetting = 100;
    for (int i = 0; i < 10; ++i) updatemusicvolume();
    EXPECT_EQ(musicvolume, 230);
    // Going from 230 down to 100 takes 26 updates; the other 74 show that the volume holds once it
    // is there.
    for (int i = 0; i < 100; ++i) updatemusicvolume();
    EXPECT_EQ(musicvolume, 100);
    musicsetting = 103;  // off the grid of 5: it never ends above the setting
    for (int i = 0; i < 10; ++i) updatemusicvolume();
    EXPECT_LE(musicvolume, 103);
    // A setting this low counts as off: the volume drops to 0 in one update instead of stepping
    // down by 5.
    musicsetting = 5;
    updatemusicvolume();
    EXPECT_EQ(musicvolume, 0);
}

// playmusicfile leaves the channel silent, and the next updatemusicvolume starts it. At full
// setting, music is mixed at 0.8 of its sample value, here 6400.
TEST_F(SoundTest, CuedMusicStartsOnTheNextUpdateAtItsLevel) {
    initsound();
    playmusicfile("/music/menu.ogg", 1);
    EXPECT_EQ(IsChannelPlaying(musicchannel), 0);
    EXPECT_EQ(hear().first, 0);
    updatemusicvolume();
    EXPECT_EQ(IsChannelPlaying(musicchannel), 1);
    EXPECT_NEAR(hear().first, level * 0.8f, 2);
    musicsetting = 5;
    updatemusicvolume();
    EXPECT_EQ(hear().first, 0);
}

// A fadelevel of 128 out of 256 halves the music, from 6400 to 3200. It keeps its level between
// menu and map, and from either of them to the game when prevscreen is the other one. Going from
// the map to the story, or to the map from the game or the shop, lets it dip.
TEST_F(SoundTest, MusicDipsWithTheFadeExceptAcrossTheSharedMenuTune) {
    struct Case {
        int screen, fadetarget, prevscreen;
        bool faded;
    };
    const Case cases[] = {
        {SCREEN_MENU, SCREEN_MAP, SCREEN_MENU, false},
        {SCREEN_MAP, SCREEN_MENU, SCREEN_MENU, false},
        {SCREEN_MENU, SCREEN_GAME, SCREEN_MAP, false},
        {SCREEN_MAP, SCREEN_GAME, SCREEN_MENU, false},
        {SCREEN_MAP, SCREEN_STORY, SCREEN_MENU, true},
        {SCREEN_GAME, SCREEN_MAP, SCREEN_MENU, true},
        {SCREEN_SHOP, SCREEN_MAP, SCREEN_MAP, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen << " " << c.fadetarget << " " << c.prevscreen);
        OpenMixerWithoutDevice(rate);
        initsound();
        playmusicfile("/music/menu.ogg", 1);
        screen = c.screen, fadetarget = c.fadetarget, prevscreen = c.prevscreen;
        fadelevel = 128;
        updatemusicvolume();
        EXPECT_NEAR(hear().first, level * 0.8f * (c.faded ? 0.5f : 1.0f), 2);
    }
}

// A track cued during a pause is not lost: updatemusicvolume still steps the volume, 100 to 105,
// but leaves the channel stopped, and the first update after the pause starts it.
TEST_F(SoundTest, PauseHoldsEverythingBackButTheVolumeStillSteps) {
    initsound();
    playmusicfile("/music/menu.ogg", 1);
    musicvolume = 100;
    paused = 1;
    playsound(SOUND_CARD_STABLE, centerx);
    PlayS_story(STORYSOUND_INTROSTORY_MMH, centerx);
    updatemusicvolume();
    EXPECT_EQ(musicvolume, 105);
    EXPECT_EQ(IsChannelPlaying(musicchannel), 0);
    EXPECT_EQ(hear().first, 0);
    paused = -1;
    updatemusicvolume();
    EXPECT_EQ(IsChannelPlaying(musicchannel), 1);
}

TEST_F(SoundTest, StoryChannelKeepsOnlyTheNewestSound) {
    initsound();
    initstorysounds();
    PlayS_storychannel(STORYSOUND_STORYRAIN, centerx);  // the rain loop
    // storychannel is overwritten by the next call, so the rain's channel has to be copied here to
    // be asked about later.
    TChannel rain = storychannel;
    PlayS_storychannel(STORYSOUND_CRANE1, centerx);
    stopstorychannel();
    EXPECT_EQ(IsChannelPlaying(rain), 1);
    EXPECT_EQ(IsChannelPlaying(storychannel), 0);
    EXPECT_EQ(hear().first, level);
}

// Three voices sound here but storychannel refers to one of them, so deletestorysounds has to stop
// the others as well before it drops the sounds.
TEST_F(SoundTest, LeavingTheStorySilencesEveryStoryChannel) {
    initsound();
    initstorysounds();
    PlayS_storychannel(STORYSOUND_STORYRAIN, centerx);
    PlayS_storychannel(STORYSOUND_CRANE1, centerx);  // the loop is no longer the story channel
    PlayS_story(STORYSOUND_BOAT1, centerx);
    EXPECT_EQ(hear().first, 3 * level);
    deletestorysounds();
    updatemusicvolume();  // resumes the story channel when not playing: it must stay quiet
    for (int i = 0; i < 3; ++i) EXPECT_EQ(hear().first, 0);
    EXPECT_FALSE(storysound[STORYSOUND_STORYRAIN]);
}

// A call that finds no sound must leave storychannel as it was. The numbers 0 and STORYSOUND_CHAIN
// + 1 lie just outside the valid range and are ignored in the same way.
TEST_F(SoundTest, MissingStorySoundIsSkipped) {
    initsound();
    initstorysounds();
    TChannel before = storychannel;
    PlayS_storychannel(STORYSOUND_CRANE4, centerx);  // crane4.ogg is not in this data folder
    for (int outside : {0, STORYSOUND_CHAIN + 1}) PlayS_storychannel(outside, centerx);
    EXPECT_EQ(storychannel, before);
    EXPECT_EQ(hear().first, 0);
}

TEST_F(SoundTest, GameTracksFollowTheStageAndAlternate) {
    initsound();
    curstage = 4;  // 4 mod 3 = 1: tracks 3 and 4
    loadgamemusic();
    ASSERT_TRUE(gametrack[1]);
    ASSERT_TRUE(gametrack[2]);
    EXPECT_FALSE(winmusic);
    playgametrack(1);
    updatemusicvolume();
    TChannel first = musicchannel;
    // Stereo output takes two samples a frame, hence 800 values for 400 frames.
    std::vector<std::int16_t> out(400 * 2);
    MixSamples(out.data(), 400);  // the 200-frame track ends
    EXPECT_EQ(IsChannelPlaying(first), 0);
    framecount = 149;
    checkmusictrack(false);
    EXPECT_EQ(currenttrack, 1);  // noticed only on a multiple of 50
    framecount = 150;
    checkmusictrack(true);
    EXPECT_EQ(currenttrack, 1);  // not while the result panel holds play
    checkmusictrack(false);
    EXPECT_EQ(currenttrack, 2);
    updatemusicvolume();
    EXPECT_EQ(IsChannelPlaying(musicchannel), 1);
    playgametrack(99);  // no win tune here: the music stays stopped
    EXPECT_EQ(IsChannelPlaying(musicchannel), 0);
    deletegamemusic();
    EXPECT_FALSE(gametrack[1]);
}

// Returns the loudest sample of the next stretch of the mix, which is used up by listening to it.
int peakofmix(int frames) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2);
    MixSamples(out.data(), frames);
    int peak = 0;
    for (std::int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// The real game and its generated sounds: the deal of a level is heard, then its music.
TEST(SoundScenario, InGameScreenIsHeard) {
    constexpr int lvl = 5;
    FixtureData data;
    Harness::Options options;
    // The harness must not start by itself: the base folder has to point at the generated data
    // before start loads the sounds.
    options.start = false;
    Harness game(options);
    SetBaseFolder(data.folder());
    game.start();
    ASSERT_EQ(soundok, 1);
    curplayer = 1;
    playerlevel[1] = maxlevel[1] = lvl;
    data.writelevel(lvl, gridlayout(5, 4));
    selectedlevel = lvl;
    golevel(lvl);
    ASSERT_TRUE(game.framesuntil([] { return screen == SCREEN_GAME; }, 50));
    int loudest = 0;
    // Stops when gamestate reaches 2 or after 200 frames. Part of the mix is taken in each frame,
    // since a short sound could otherwise be missed.
    for (int i = 0; i < 200 && gamestate != 2; ++i) {
        game.frames(1);
        loudest = std::max(loudest, peakofmix(256));
    }
    EXPECT_GT(loudest, 500) << "the deal is silent";
    loadgamemusic();
    playgametrack(1);
    // These frames let the game's own update start the track that playgametrack cued.
    game.frames(2);
    EXPECT_EQ(IsChannelPlaying(musicchannel), 1);
    EXPECT_GT(peakofmix(4096), 200) << "the music is silent";
}

}  // namespace
