// Sound decoding, channels and the mixer, heard through the samples the mixer puts out.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "makedata/audiofile.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/fixtures.h"

namespace {

// The mixer runs at this rate too, so samples stored at it come out unchanged and can be compared
// exactly.
constexpr int rate = 44100;

// ---------------------------------------------------------------------------
// WAV files built chunk by chunk, so a test can break exactly one of them.

using wav::chunk;
using wav::fmtbody;
using wav::le;
using wav::riff;

// The cast keeps the two's complement bits of negative samples: -2 becomes 0xfffe, stored as the
// bytes fe ff.
std::string pcm16(const std::vector<int>& samples) {
    std::string s;
    for (int v : samples) s += le(static_cast<std::uint16_t>(v), 2);
    return s;
}

// With two channels the samples are interleaved, so the file holds half as many frames as samples.
std::string wav16(const std::vector<int>& samples, int channels = 1, int samplerate = rate) {
    return riff(chunk("fmt ", fmtbody(channels, samplerate, 16)) + chunk("data", pcm16(samples)));
}

std::vector<int> constant(int frames, int value) { return std::vector<int>(frames, value); }

// Steps of 7: every frame is told apart from its neighbours.
std::vector<int> ramp(int frames) {
    // The values start at -16000 and never hit 0, as 16000 is no multiple of 7, so a frame can't
    // be mistaken for silence. They fit 16 bits up to 6967 frames.
    std::vector<int> v(frames);
    for (int i = 0; i < frames; ++i) v[i] = i * 7 - 16000;
    return v;
}

// ---------------------------------------------------------------------------

class Sound : public ::testing::Test {
protected:
    // Without a device nothing pulls samples in the background. Playback moves on when a test
    // calls MixSamples, which makes every frame count exact.
    void SetUp() override { OpenMixerWithoutDevice(rate); }
    void TearDown() override { plat::CloseAudio(); }

    // A file that can't be decoded gives a null TSound, which many tests look for. Keep the result
    // in a variable while it plays: dropping the last handle of a sound ends its channels.
    TSound load(const std::string& bytes, int flags = 0, const std::string& name = "s.wav") {
        writefile(dir.file(name), bytes);
        return LoadSound(dir.file(name), flags);
    }
    // Interleaved stereo, left then right.
    static std::vector<std::int16_t> mix(int frames) {
        // Filled with -1, so a sample that the mixer fails to write doesn't pass for silence.
        std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2, -1);
        MixSamples(out.data(), frames);
        return out;
    }
    static bool silent(const std::vector<std::int16_t>& out) {
        for (std::int16_t s : out)
            if (s != 0) return false;
        return true;
    }
    // Frames mixed until the channel stops playing, one at a time, and the loudest sample.
    static int framesuntilend(const TChannel& ch, int limit, int* peak = nullptr) {
        // A return value equal to limit means that the channel was still playing. The peak is only
        // ever raised, so the caller must set it to a start value, such as 0.
        int n = 0;
        std::int16_t frame[2];
        for (; IsChannelPlaying(ch) && n < limit; ++n) {
            MixSamples(frame, 1);
            // std::abs works on int here, so -32768 gives 32768 and doesn't overflow.
            if (peak) *peak = std::max({*peak, std::abs(frame[0]), std::abs(frame[1])});
        }
        return n;
    }

    TempFolder dir;
};

TEST_F(Sound, WavPlaysItsSamplesOnBothSides) {
    std::vector<int> r = ramp(300);
    std::vector<int> stereo;
    // The right side is the left one negated, so swapped or doubled sides would show.
    for (int v : r) stereo.push_back(v), stereo.push_back(-v);
    // Chunks of 3 and 5 bytes test the pad byte that follows an odd length. The extensible case
    // has format code 1, plain PCM, followed by 14 filler bytes, so the loader must accept it
    // whatever those bytes are.
    struct Case {
        const char* name;
        std::string bytes;
        int rightsign;
    } cases[] = {
        {"mono", wav16(r), 1},
        {"stereo", wav16(stereo, 2), -1},
        {"unknown chunks skipped, odd one padded",
         riff(chunk("LIST", "abc") + chunk("fmt ", fmtbody(1, rate, 16)) + chunk("junk", "12345") +
              chunk("data", pcm16(r))),
         1},
        {"data before fmt", riff(chunk("data", pcm16(r)) + chunk("fmt ", fmtbody(1, rate, 16))), 1},
        {"extensible PCM",
         riff(chunk("fmt ", fmtbody(1, rate, 16, 0xfffe) + le(22, 2) + le(16, 2) + le(4, 4) + le(1, 2) +
                                std::string(14, 'x')) +
              chunk("data", pcm16(r))),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSound s = load(c.bytes);
        ASSERT_TRUE(s);
        TChannel ch = PlaySoundOn(s);
        // Ten frames more than the sound has: samples from index 600 on, which is frame 300, must
        // be silent, and the channel must have ended.
        std::vector<std::int16_t> out = mix(310);
        for (int i = 0; i < 300; ++i) {
            ASSERT_EQ(out[i * 2], r[i]) << "frame " << i;
            ASSERT_EQ(out[i * 2 + 1], c.rightsign * r[i]) << "frame " << i;
        }
        EXPECT_TRUE(silent({out.begin() + 600, out.end()}));
        EXPECT_EQ(IsChannelPlaying(ch), 0);
    }
}

TEST_F(Sound, EightBitAndOtherRatesAreConverted) {
    // 8-bit WAV samples are unsigned with their middle at 128, so 0xff is the loudest positive
    // value. Read as signed it would be -1, close to silence.
    std::string eightbit = riff(chunk("fmt ", fmtbody(1, rate, 8)) + chunk("data", std::string(400, '\xff')));
    TSound sound = load(eightbit);
    TChannel ch = PlaySoundOn(sound);
    std::vector<std::int16_t> out = mix(1);
    EXPECT_GT(out[0], 32000);  // full scale, unsigned
    // One of the 400 frames was already mixed above.
    EXPECT_EQ(framesuntilend(ch, 1000), 399);

    // 1000 frames at half the mixer's rate last as long as 2000 at the full rate; the margin of 2
    // allows for rounding at the ends.
    TSound resampled = load(wav16(constant(1000, 8000), 1, rate / 2));
    ch = PlaySoundOn(resampled);
    EXPECT_NEAR(framesuntilend(ch, 5000), 2000, 2);
}

TEST_F(Sound, FormatIsTakenFromTheContentNotTheName) {
    EXPECT_TRUE(load(wav16(ramp(10)), 0, "disguised.ogg"));
    EXPECT_FALSE(load("OggS but nothing of a stream follows", 0, "s.ogg"));
    // Neither name rescues a broken stream: the four letters OggS alone don't make a sound, and
    // "riff.wav" doesn't turn the bytes into a WAV.
    EXPECT_FALSE(load("OggS but nothing of a stream follows", 0, "riff.wav"));
}

// A 440 Hz sine at half scale, through the data generator's Ogg Vorbis encoder.
std::string oggsine(int channels, int samplerate, int frames) {
    makedata::Sound s;
    s.rate = samplerate;
    s.channels = channels;
    // Frames are the outer loop, which interleaves the channels; all of them carry the same wave.
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s.samples.push_back(0.5f * static_cast<float>(std::sin(i * 2.0 * std::numbers::pi * 440.0 / samplerate)));
    TempFolder dir;
    // GoogleTest's fatal assertions need a function returning void, so a failure here is thrown
    // instead.
    if (!makedata::writeogg(dir.file("sine.ogg"), s)) throw std::runtime_error("no Ogg written");
    // The bytes are read into the result before dir is destroyed.
    return readfile(dir.file("sine.ogg"));
}

TEST_F(Sound, OggVorbisDecodesWholeToItsLength) {
    // The last case is stored at half the rate, so its 11025 frames play as 22050.
    struct Case {
        int channels, samplerate, frames, expected;
    } cases[] = {{1, rate, 22050, 22050}, {2, rate, 4410, 4410}, {1, rate / 2, 11025, 22050}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels at " << c.samplerate);
        TSound s = load(oggsine(c.channels, c.samplerate, c.frames), 0, "sine.wav");  // named wrongly on purpose
        ASSERT_TRUE(s);
        int peak = 0;
        EXPECT_NEAR(framesuntilend(PlaySoundOn(s), 100000, &peak), c.expected, 2);
        // Half of full scale is 16384. Vorbis is lossy, so the peak may be off by a good deal.
        EXPECT_NEAR(peak, 16384, 3000);
    }
}

TEST_F(Sound, CutOggNeverReadsPastItsBytes) {
    std::string whole = oggsine(1, rate, 22050);
    EXPECT_FALSE(load(whole.substr(0, 60), 0, "head.ogg"));  // cut inside the headers
    // Cut in the audio: what decodes may play, but never more than was there.
    TSound half = load(whole.substr(0, whole.size() / 2), 0, "half.ogg");
    // Either outcome is accepted, a refusal or a shorter sound. The limit of 100000 frames ends
    // the count if the channel should not stop.
    if (half) {
        EXPECT_LT(framesuntilend(PlaySoundOn(half), 100000), 22050);
    }
}

TEST_F(Sound, BrokenWavGivesNull) {
    std::string good = wav16(ramp(100));
    std::string fmt = chunk("fmt ", fmtbody(1, rate, 16));
    std::string data = chunk("data", pcm16(ramp(100)));
    // The chunk claims 4294967295 bytes and has 200. A bounds check that adds such a size to an
    // offset in 32 bits would wrap round and let it through.
    std::string hugedata = "data" + le(0xffffffffu, 4) + pcm16(ramp(100));
    // Each case spoils one thing in a file that would otherwise load. "cut in a chunk header"
    // keeps the 12 bytes of the RIFF header, the whole fmt chunk and 5 of the 8 header bytes of
    // data. "block align wrong" says 5 where 16-bit mono needs 2.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"header only", "RIFF"},
        {"not WAVE", "RIFF" + le(4, 4) + "AVI " + fmt + data},
        {"cut in the data", good.substr(0, good.size() - 31)},
        {"cut in a chunk header", good.substr(0, 12 + fmt.size() + 5)},
        {"data size past the end", riff(fmt + hugedata)},
        {"fmt size past the end", riff("fmt " + le(0xfffffff0u, 4) + fmtbody(1, rate, 16))},
        {"no fmt", riff(data)},
        {"no data", riff(fmt)},
        {"empty data", riff(fmt + chunk("data", ""))},
        {"short fmt", riff(chunk("fmt ", fmtbody(1, rate, 16).substr(0, 14)) + data)},
        {"24-bit", riff(chunk("fmt ", fmtbody(1, rate, 24)) + data)},
        {"float", riff(chunk("fmt ", fmtbody(1, rate, 16, 3)) + data)},
        {"three channels", riff(chunk("fmt ", fmtbody(3, rate, 16)) + data)},
        {"zero channels", riff(chunk("fmt ", fmtbody(0, rate, 16)) + data)},
        {"rate 0", riff(chunk("fmt ", fmtbody(1, 0, 16)) + data)},
        {"rate 1", riff(chunk("fmt ", fmtbody(1, 1, 16)) + data)},
        {"block align wrong", riff(chunk("fmt ", fmtbody(1, rate, 16).substr(0, 12) + le(5, 2) + le(16, 2)) + data)},
        {"text", "this is not a sound at all"},
    };
    for (const Case& c : cases) EXPECT_FALSE(load(c.bytes)) << c.name;
    EXPECT_FALSE(LoadSound(dir.file("missing.wav"), 0));
    // The unspoilt file still loads after all the refusals, which shows that the cases fail for
    // their own defects.
    EXPECT_TRUE(load(good));
}

TEST_F(Sound, NothingLoadsWithoutAMixer) {
    writefile(dir.file("s.wav"), wav16(ramp(10)));
    EXPECT_EQ(MixerRate(), rate);
    // Both handles, before and ch, are kept past the closing of their mixer on purpose, to be
    // tried on the next one.
    TSound before = LoadSound(dir.file("s.wav"), 0);
    EXPECT_TRUE(before);
    TChannel ch = PlaySoundOn(before);
    EXPECT_EQ(IsChannelPlaying(ch), 1);
    plat::CloseAudio();
    EXPECT_EQ(MixerRate(), 0);
    EXPECT_FALSE(LoadSound(dir.file("s.wav"), 0));
    EXPECT_EQ(GetLoadFailure(), "no sound device");
    EXPECT_EQ(IsChannelPlaying(ch), 0);  // the mixer that played it is gone
    // A sound of the closed mixer starts nothing in the next one.
    OpenMixerWithoutDevice(rate);
    EXPECT_FALSE(PlaySoundOn(before));
    // The old channel must not come to life in the new mixer, so the mix below has to be all
    // zeros.
    ResumeChannel(ch);
    EXPECT_EQ(IsChannelPlaying(ch), 0);
    EXPECT_TRUE(silent(mix(20)));
}

TEST_F(Sound, VolumeAndPanScaleEachSide) {
    // Pan lowers the side it moves away from and leaves the other at the set volume: volume 0.5
    // with pan 0.5 gives 10000 * 0.5 * 0.5 = 2500 on the left and 5000 on the right. Volumes
    // outside 0 to 1 and pans outside -1 to 1 act as the nearest limit.
    struct Case {
        float volume, pan;
        int left, right;
    } cases[] = {
        {1.0f, 0.0f, 10000, 10000},  {0.5f, 0.0f, 5000, 5000},    {0.0f, 0.0f, 0, 0},
        {1.0f, -1.0f, 10000, 0},     {1.0f, 1.0f, 0, 10000},      {1.0f, -0.5f, 10000, 5000},
        {1.0f, 0.25f, 7500, 10000},  {0.5f, 0.5f, 2500, 5000},    {2.0f, 0.0f, 10000, 10000},
        {-1.0f, 0.0f, 0, 0},         {1.0f, -3.0f, 10000, 0},     {1.0f, 7.0f, 0, 10000},
    };
    TSound s = load(wav16(constant(1000, 10000)), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pan " << c.pan);
        TChannel ch = PlaySoundOn(s);
        SetVolume(ch, c.volume);
        SetPan(ch, c.pan);
        std::vector<std::int16_t> out = mix(4);
        // Indexes 6 and 7 are the left and right samples of the fourth frame; the margin of 1
        // allows for rounding.
        EXPECT_NEAR(out[6], c.left, 1);
        EXPECT_NEAR(out[7], c.right, 1);
        // The sound loops, and dropping the handle doesn't stop it, so without this it would add
        // to the next case.
        StopChannel(ch);
    }
}

TEST_F(Sound, NewChannelIsFullVolumeCentredAndVolumeActsAtOnce) {
    TSound sound = load(wav16(constant(1000, 12000)));
    TChannel ch = PlaySoundOn(sound);
    std::vector<std::int16_t> out = mix(10);
    EXPECT_EQ(out[18], 12000);
    EXPECT_EQ(out[19], 12000);
    SetVolume(ch, 0.25f);
    out = mix(1);
    // The very first frame after the change is at 12000 * 0.25 = 3000; the volume doesn't glide
    // there.
    EXPECT_EQ(out[0], 3000);
    EXPECT_EQ(out[1], 3000);
}

TEST_F(Sound, ChannelsSumAndTheSumIsClamped) {
    struct Case {
        int a, b, expected;
    } cases[] = {{10000, 5000, 15000}, {10000, -4000, 6000}, {30000, 30000, 32767}, {-30000, -30000, -32768}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " + " << c.b);
        TSound a = load(wav16(constant(100, c.a)), 0, "a.wav");
        TChannel x = PlaySoundOn(a);
        TSound b = load(wav16(constant(100, c.b)), 0, "b.wav");
        TChannel y = PlaySoundOn(b);
        std::vector<std::int16_t> out = mix(2);
        EXPECT_EQ(out[2], c.expected);
        EXPECT_EQ(out[3], c.expected);
        StopChannel(x);
        StopChannel(y);
    }
}

TEST_F(Sound, LoopWrapsSeamlesslyAndStaysPlaying) {
    std::vector<int> r = ramp(100);
    // The flag 1 makes the sound loop.
    TSound sound = load(wav16(r), 1);
    TChannel ch = PlaySoundOn(sound);
    std::vector<std::int16_t> out = mix(350);
    // Frame 100 must be r[0] again, with no gap or repeated frame at the seam. 350 frames cross it
    // three times.
    for (int i = 0; i < 350; ++i) ASSERT_EQ(out[i * 2], r[i % 100]) << "frame " << i;
    EXPECT_EQ(IsChannelPlaying(ch), 1);
    EXPECT_EQ(framesuntilend(ch, 5000), 5000);
}

TEST_F(Sound, EndedChannelStaysEnded) {
    TSound sound = load(wav16(constant(100, 9000)));
    TChannel ch = PlaySoundOn(sound);
    // 99 of 100 frames leave the channel playing. The mix that puts out the last frame must also
    // end it, without waiting for a further call.
    mix(99);
    EXPECT_EQ(IsChannelPlaying(ch), 1);
    mix(1);
    EXPECT_EQ(IsChannelPlaying(ch), 0);  // at once after its last frame
    // The pause between the two resumes checks that an ended channel can't be made resumable by
    // pausing it.
    for (auto op : {ResumeChannel, PauseChannel, ResumeChannel}) {
        op(ch);
        EXPECT_EQ(IsChannelPlaying(ch), 0);
        EXPECT_TRUE(silent(mix(50)));
    }
}

TEST_F(Sound, PauseHoldsThePlaceAndResumeContinues) {
    std::vector<int> r = ramp(1000);
    TSound sound = load(wav16(r));
    TChannel ch = PlaySoundOn(sound);
    mix(300);
    PauseChannel(ch);
    EXPECT_EQ(IsChannelPlaying(ch), 0);
    // Time spent paused uses up nothing of the sound: after these 200 frames it goes on at frame
    // 300.
    EXPECT_TRUE(silent(mix(200)));
    // Pauses don't add up; one resume is enough after two of them.
    PauseChannel(ch);
    ResumeChannel(ch);
    EXPECT_EQ(IsChannelPlaying(ch), 1);
    std::vector<std::int16_t> out = mix(100);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(out[i * 2], r[300 + i]) << "frame " << i;
}

TEST_F(Sound, CuedChannelWaitsAndThenPlaysFromTheStart) {
    std::vector<int> r = ramp(200);
    TSound sound = load(wav16(r));
    TChannel ch = CueSoundOn(sound);
    ASSERT_TRUE(ch);
    EXPECT_EQ(IsChannelPlaying(ch), 0);
    // The mixer runs 50 frames here and the cued channel must not move, so the first frame after
    // the resume is still r[0].
    EXPECT_TRUE(silent(mix(50)));
    PauseChannel(ch);  // still cued
    ResumeChannel(ch);
    EXPECT_EQ(IsChannelPlaying(ch), 1);
    std::vector<std::int16_t> out = mix(3);
    EXPECT_EQ(out[0], r[0]);
    EXPECT_EQ(out[4], r[2]);
}

TEST_F(Sound, StopIsForGood) {
    // A looping sound, so the silence after the stop can't be its natural end.
    TSound sound = load(wav16(constant(1000, 5000)), 1);
    TChannel ch = PlaySoundOn(sound);
    mix(10);
    StopChannel(ch);
    EXPECT_EQ(IsChannelPlaying(ch), 0);
    EXPECT_TRUE(silent(mix(20)));
    ResumeChannel(ch);
    EXPECT_EQ(IsChannelPlaying(ch), 0);
    EXPECT_TRUE(silent(mix(20)));
}

TEST_F(Sound, EmptyAndNullChannelsDoNothing) {
    TChannel empty = AllocChannel();
    ASSERT_TRUE(empty);
    // One channel exists but was given no sound, the other is a null handle; every call has to
    // accept both.
    for (const TChannel& ch : {empty, TChannel{}}) {
        ResumeChannel(ch);
        PauseChannel(ch);
        SetVolume(ch, 0.5f);
        SetPan(ch, 1.0f);
        StopChannel(ch);
        EXPECT_EQ(IsChannelPlaying(ch), 0);
    }
    EXPECT_TRUE(silent(mix(10)));
    EXPECT_FALSE(PlaySoundOn(nullptr));
    // A null sound gives null back even when a usable channel is passed along.
    EXPECT_FALSE(CueSoundOn(nullptr, empty));
}

TEST_F(Sound, GivenChannelIsReusedAsANewOne) {
    TSound a = load(wav16(constant(1000, 4000)), 1, "a.wav");
    TSound b = load(wav16(ramp(1000)), 0, "b.wav");
    TChannel empty = AllocChannel();
    EXPECT_EQ(PlaySoundOn(a, empty), empty);
    EXPECT_EQ(mix(1)[0], 4000);
    // Volume and pan are moved off their defaults so that the reset shows. If they were kept, the
    // left side would be 0 and the right -8000 in place of -16000 on both.
    SetVolume(empty, 0.5f);
    SetPan(empty, 1.0f);
    EXPECT_EQ(CueSoundOn(b, empty), empty);
    EXPECT_TRUE(silent(mix(5)));  // what it played has stopped
    ResumeChannel(empty);
    std::vector<std::int16_t> out = mix(2);
    EXPECT_EQ(out[0], ramp(1)[0]);  // from the start, at volume 1 and pan 0
    EXPECT_EQ(out[1], ramp(1)[0]);
}

TEST_F(Sound, DroppedChannelHandlePlaysOn) {
    TSound s = load(wav16(constant(500, 6000)));
    // The returned handle is thrown away at once, so the mixer must keep the channel alive by
    // itself. All 500 frames play: frame 499 still sounds and frame 500 is silent.
    PlaySoundOn(s);
    std::vector<std::int16_t> out = mix(600);
    EXPECT_EQ(out[2 * 499], 6000);
    EXPECT_EQ(out[2 * 500], 0);
    // A fresh channel lets go of the ended ones; the mixer still plays the new one.
    PlaySoundOn(s);
    EXPECT_EQ(mix(1)[0], 6000);
}

TEST_F(Sound, DroppedSoundEndsEveryChannelOfIt) {
    TSound s = load(wav16(constant(2000, 7000)), 1, "a.wav");
    TSound other = load(wav16(constant(2000, 1000)), 1, "b.wav");
    TChannel held = PlaySoundOn(s);
    PlaySoundOn(s);  // fire and forget
    TChannel paused = PlaySoundOn(s);
    TChannel cued = CueSoundOn(s);
    TChannel keeps = PlaySoundOn(other);
    mix(10);
    PauseChannel(paused);
    // Two channels of s play at 7000 each and other adds 1000. The paused and the cued channel add
    // nothing.
    EXPECT_EQ(mix(1)[0], 7000 * 2 + 1000);
    // This is the sole handle to the sound. Letting it go must end its channels in every state,
    // playing, paused or cued, held by a handle or not, while other plays on alone at 1000.
    s.reset();
    for (const TChannel& ch : {held, paused, cued}) {
        EXPECT_EQ(IsChannelPlaying(ch), 0);
        ResumeChannel(ch);
        EXPECT_EQ(IsChannelPlaying(ch), 0);
    }
    EXPECT_EQ(mix(1)[0], 1000);
    EXPECT_EQ(IsChannelPlaying(keeps), 1);
    PlaySoundOn(other);  // lets go of the ended channels, and the last of the data with them
    // The two channels of other add up to 2000, so clearing out the ended ones took nothing that
    // still plays.
    EXPECT_EQ(mix(1)[0], 2000);
}

// ---------------------------------------------------------------------------
// The real device, under SDL's dummy driver.

TEST(SoundDevice, OpensWithThePlatformAndPlaysInTheCallback) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    TempFolder dir;
    // A twentieth of a second of sound, 2205 frames at 44100, keeps the wait below short.
    writefile(dir.file("s.wav"), wav16(constant(rate / 20, 3000)));
    InitPlatform();
    ASSERT_GT(MixerRate(), 0);
    TSound s = LoadSound(dir.file("s.wav"), 0);
    ASSERT_TRUE(s);
    TChannel ch = PlaySoundOn(s);
    SetVolume(ch, 0.5f);
    PlaySoundOn(s);
    // Here SDL's audio callback does the mixing, so the test can only poll. It gives up after 3000
    // ms of requested delay rather than hang.
    int waited = 0;
    while (IsChannelPlaying(ch) && waited < 3000) SDL_Delay(5), waited += 5;
    EXPECT_EQ(IsChannelPlaying(ch), 0) << "the callback never played it through";
    ShutdownPlatform();
    EXPECT_EQ(MixerRate(), 0);
    EXPECT_FALSE(LoadSound(dir.file("s.wav"), 0));
    EXPECT_EQ(GetLoadFailure(), "no sound device");
}

TEST(SoundDevice, WithoutAudioTheGameRunsSilent) {
    // The last argument 1 replaces a value that the environment or an earlier test has set; with 0
    // the dummy driver could stay in force and audio would open.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    TempFolder dir;
    writefile(dir.file("s.wav"), wav16(constant(100, 3000)));
    // A sound device that can't be opened must not stop the platform from starting. It shows as a
    // mixer rate of 0, and loading then fails with a reason.
    InitPlatform();
    EXPECT_EQ(MixerRate(), 0);
    EXPECT_FALSE(LoadSound(dir.file("s.wav"), 0));
    EXPECT_EQ(GetLoadFailure(), "no sound device");
    EXPECT_EQ(IsChannelPlaying(AllocChannel()), 0);
    ShutdownPlatform();
}

}  // namespace
