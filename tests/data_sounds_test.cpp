// The generated music and sounds: every file the game loads is there, decodes and lasts
// as long as its moment; the loops wrap without a click; the tunes that end fade out.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include "makedata/soundskit.h"
#include "tests/datacheck.h"

namespace {

// Uses EXPECT rather than ASSERT, so one bad file doesn't hide the others and a single run names
// every row that fails. checksound answers with an empty string for a good file and otherwise with
// a text that ends up in the failure message.
void checkall(const std::vector<SoundRow>& rows) {
    for (const SoundRow& row : rows) {
        std::string problem = checksound(row);
        EXPECT_EQ(problem, "") << row.path;
    }
}

// The first channel of a sound file as floats, read straight from the file so the
// samples are exactly those the encoder wrote.
std::vector<float> decodeogg(const std::string& path) {
    // Stays empty if the file can't be opened. The callers check the size of the result, so a
    // missing file fails the test there.
    std::vector<float> out;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return out;
    // ov_read_float points this at buffers the decoder owns, one per channel, which the next read
    // may overwrite. The samples are therefore copied out on each pass, and nothing here frees
    // them.
    float** pcm = nullptr;
    int section = 0;
    // Frames read per channel, so pcm[0] + n is the end of the first channel's block. Zero means
    // the end of the file and a negative value an error; both end the loop, and what was decoded
    // so far is kept.
    long n = 0;
    while ((n = ov_read_float(&vf, &pcm, 4096, &section)) > 0) out.insert(out.end(), pcm[0], pcm[0] + n);
    ov_clear(&vf);
    return out;
}

// Reads a little-endian number by going from the last byte down to the first: the bytes 44 AC give
// AC, then AC44, which is 44100. The cast to unsigned char matters, as a signed AC would extend to
// FFFFFFAC and spoil the upper bits. There is no bounds check, so the caller must make sure that
// at + bytes stays within b.
std::uint32_t le(const std::vector<char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Walks the chunks of a RIFF file and returns the first channel of its data chunk, taking the
// samples as 16-bit integers. A missing file leaves b empty, so the loop never runs and the result
// is empty, as with decodeogg.
std::vector<float> decodewav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> out;
    int channels = 1;
    // The first 12 bytes are "RIFF", the file size and "WAVE". The condition keeps a chunk's whole
    // 8-byte header, name and size, inside the buffer before either is read.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::uint32_t size = le(b, at + 4, 4);
        // The channel count is the second 16-bit field of the chunk's body, hence 8 + 2 bytes in.
        // It is held to at least 1 because it sets the step of the sample loop below, and a step
        // of 0 would never end.
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && at + 12 <= b.size()) channels = std::max(1u, le(b, at + 10, 2));
        if (std::memcmp(&b[at], "data", 4) == 0) {
            // The size in the header may claim more than the file holds, so the end is cut to the
            // buffer.
            std::size_t end = std::min<std::size_t>(b.size(), at + 8 + size);
            // Steps one frame at a time: with two channels i moves by 4 bytes and only the left
            // sample's 2 bytes are read. An incomplete frame at the end is dropped.
            for (std::size_t i = at + 8; i + 2 * channels <= end; i += 2 * channels)
                out.push_back(static_cast<std::int16_t>(le(b, i, 2)) / 32768.0f);
            break;
        }
        // Chunks start on even offsets, so an odd one has a padding byte after it that its size
        // leaves out: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return out;
}

std::vector<float> decode(const std::string& rel) {
    std::string path = datafolder() + "/" + rel;
    return rel.ends_with(".wav") ? decodewav(path) : decodeogg(path);
}

// ---------------------------------------------------------------------------

TEST(DataSounds, MusicFilesDecodeAtTheirLength) {
    // Each row gives the shortest and longest length allowed. fail.wav may run far longer than
    // win.wav because it is also tested as a loop below, while win.wav must fade out.
    checkall({
        {"music/menu.ogg", 20.0f, 45.0f},
        {"music/shop.ogg", 20.0f, 45.0f},
        {"music/fail.wav", 8.0f, 30.0f},
        {"music/win.wav", 3.0f, 10.0f},
        {"music/ingame1.ogg", 25.0f, 60.0f},
        {"music/ingame2.ogg", 25.0f, 60.0f},
        {"music/ingame3.ogg", 25.0f, 60.0f},
        {"music/ingame4.ogg", 25.0f, 60.0f},
        {"music/ingame5.ogg", 25.0f, 60.0f},
        {"music/story.ogg", 20.0f, 45.0f},
        {"music/ocean.ogg", 20.0f, 45.0f},
        {"music/storyparty.ogg", 20.0f, 45.0f},
        {"music/murklingcrowd.ogg", 20.0f, 45.0f},
    });
}

// Effects are short; the load screen's may last until the menu comes.
TEST(DataSounds, GameSoundsDecodeAndAreShort) {
    const float most = 1.7f, longer = 2.2f;
    checkall({
        {"sound/doublesuns.ogg", 0.05f, most},     {"sound/cash2-1.ogg", 0.05f, most},
        {"sound/turnup.ogg", 0.05f, most},         {"sound/turndown.ogg", 0.05f, most},
        {"sound/cash2-2.ogg", 0.05f, most},        {"sound/ninja1.ogg", 0.05f, most},
        {"sound/ninja2.ogg", 0.05f, most},         {"sound/failure.ogg", 0.05f, most},
        {"sound/gamebutt1.ogg", 0.05f, most},      {"sound/click.ogg", 0.05f, 0.5f},
        {"sound/joker.ogg", 0.05f, most},          {"sound/cash.ogg", 0.05f, most},
        {"sound/killedmurkling.ogg", 0.05f, most}, {"sound/bowling1.ogg", 0.05f, most},
        {"sound/bowling2.ogg", 0.05f, most},       {"sound/bowling3.ogg", 0.05f, most},
        {"sound/shotgun1.ogg", 0.05f, most},       {"sound/shotgun2.ogg", 0.05f, most},
        {"sound/pig1.ogg", 0.05f, most},           {"sound/bloodsplat.ogg", 0.05f, most},
        {"sound/logoappear.ogg", 0.05f, longer},   {"sound/lose.ogg", 0.05f, longer},
        {"sound/card-stable.ogg", 0.05f, 0.5f},    {"sound/card-column.ogg", 0.05f, 0.5f},
        {"sound/card-columnspecial.ogg", 0.05f, most}, {"sound/card-takeout.ogg", 0.05f, 0.3f},
        {"sound/levelselection.ogg", 0.05f, most}, {"sound/extracardselection.ogg", 0.05f, most},
        {"sound/bird1.ogg", 0.05f, most},          {"sound/bird2.ogg", 0.05f, most},
        {"sound/bird3.ogg", 0.05f, most},          {"sound/pig2.ogg", 0.05f, most},
        {"sound/randomextra1.ogg", 0.05f, most},   {"sound/fishslap.ogg", 0.05f, most},
        {"sound/loading.ogg", 0.5f, 5.0f},         {"sound/pigcannon.ogg", 0.05f, most},
        {"sound/newitem.ogg", 0.05f, most},        {"sound/winpoints.ogg", 0.05f, most},
        {"sound/suddenstrike.ogg", 0.05f, most},   {"sound/clearedcolumn.ogg", 0.05f, most},
        {"sound/glitter.ogg", 0.05f, 0.5f},        {"sound/turnallup.ogg", 0.05f, most},
        {"sound/longdrive.ogg", 0.05f, most},      {"sound/select.ogg", 0.05f, most},
        {"sound/maxbonus.ogg", 0.05f, most},       {"sound/winstar1.ogg", 0.05f, most},
        {"sound/winstar2.ogg", 0.05f, most},       {"sound/winstar3.ogg", 0.05f, most},
        {"sound/earnplant.ogg", 0.05f, most},      {"sound/winstrike.ogg", 0.05f, longer},
        {"sound/paper.ogg", 0.05f, most},          {"sound/paper2.ogg", 0.05f, most},
        {"sound/paperback.ogg", 0.05f, most},      {"sound/finish.ogg", 0.05f, most},
    });
}

// Story sounds follow their scene: a door slides for seconds, a nail is a blip. The
// loops only need to be long enough not to sound like a stutter.
TEST(DataSounds, StorySoundsDecodeAtTheirLength) {
    // The usual upper limit. The five rows that may last 20 seconds are the same five story sounds
    // that LoopsWrapWithoutAClick tests, so a new loop belongs in both lists.
    const float most = 3.5f;
    checkall({
        {"sound/story/introstory_mmh.ogg", 0.05f, most},   {"sound/story/introstory_eat.ogg", 0.05f, most},
        {"sound/story/introstory_growl1.ogg", 0.05f, most}, {"sound/story/introstory_growl2.ogg", 0.05f, most},
        {"sound/story/introstory_breath.ogg", 0.05f, 1.5f}, {"sound/story/introstory_drama.ogg", 0.05f, most},
        {"sound/story/storyrain.ogg", 2.0f, 20.0f},        {"sound/story/storygully.ogg", 0.05f, most},
        {"sound/story/crane1.ogg", 0.05f, most},           {"sound/story/lockopen.ogg", 0.05f, most},
        {"sound/story/key.ogg", 0.05f, most},              {"sound/story/boxopen.ogg", 0.05f, most},
        {"sound/story/electric.ogg", 0.05f, most},         {"sound/story/metaldoor.ogg", 0.05f, most},
        {"sound/story/crane2.ogg", 0.05f, most},           {"sound/story/crane3.ogg", 0.05f, most},
        {"sound/story/containerhit.ogg", 0.05f, most},     {"sound/story/crane4.ogg", 1.0f, 20.0f},
        {"sound/story/rumble1.ogg", 0.05f, most},          {"sound/story/rumble2.ogg", 0.05f, most},
        {"sound/story/rumble3.ogg", 0.05f, most},          {"sound/story/rumble4.ogg", 0.05f, most},
        {"sound/story/pillow1.ogg", 0.05f, most},          {"sound/story/pillow2.ogg", 0.05f, most},
        {"sound/story/clock.ogg", 0.05f, most},            {"sound/story/carpet.ogg", 0.05f, most},
        {"sound/story/rumble5.ogg", 0.05f, most},          {"sound/story/rumble6.ogg", 0.05f, most},
        {"sound/story/mower2.ogg", 0.05f, 4.5f},           {"sound/story/crow.ogg", 0.05f, most},
        {"sound/story/plank.ogg", 0.05f, most},            {"sound/story/iron.ogg", 0.05f, most},
        {"sound/story/crow2.ogg", 0.05f, most},            {"sound/story/metallhit.ogg", 0.05f, most},
        {"sound/story/chainsaw1.ogg", 0.05f, most},        {"sound/story/chainsaw2.ogg", 0.05f, most},
        {"sound/story/treefall.ogg", 0.05f, most},         {"sound/story/chainsaw32.ogg", 1.0f, 20.0f},
        {"sound/story/chainsaw4.ogg", 0.05f, most},        {"sound/story/trunk.ogg", 0.05f, most},
        {"sound/story/planeup.ogg", 0.05f, most},          {"sound/story/nail.ogg", 0.05f, most},
        {"sound/story/boxslide.ogg", 0.05f, most},         {"sound/story/boxslide2.ogg", 0.05f, most},
        {"sound/story/skull.ogg", 0.05f, most},            {"sound/story/finish.ogg", 1.0f, 3.0f},
        {"sound/story/metaldoor2.ogg", 0.05f, most},       {"sound/story/glass.ogg", 0.05f, most},
        {"sound/story/glass2.ogg", 0.05f, most},           {"sound/story/stone.ogg", 0.05f, most},
        {"sound/story/ladder.ogg", 0.05f, most},           {"sound/story/lever.ogg", 0.05f, most},
        {"sound/story/plugin.ogg", 0.05f, most},           {"sound/story/gen1.ogg", 0.05f, most},
        {"sound/story/gen2.ogg", 1.0f, 20.0f},             {"sound/story/boat1.ogg", 0.05f, most},
        {"sound/story/splash.ogg", 0.05f, most},           {"sound/story/beep.ogg", 0.05f, most},
        {"sound/story/chain.ogg", 1.0f, 20.0f},
    });
}

// A loop clicks where its last sample jumps to its first by more than the sound ever
// moves from one sample to the next around there; a loop off zero thumps on every pass.
TEST(DataSounds, LoopsWrapWithoutAClick) {
    const char* loops[] = {
        "music/menu.ogg",  "music/shop.ogg",           "music/fail.wav",           "music/story.ogg",
        "music/ocean.ogg", "music/storyparty.ogg",     "music/murklingcrowd.ogg",  "sound/story/storyrain.ogg",
        "sound/story/crane4.ogg", "sound/story/chainsaw32.ogg", "sound/story/gen2.ogg", "sound/story/chain.ogg",
    };
    // Samples looked at on each side of the wrap, about 46 ms at 44.1 kHz.
    const std::size_t near = 2048;
    for (const char* path : loops) {
        std::vector<float> x = decode(path);
        // Stops before an empty decode reaches front() and back(), and keeps the two windows from
        // overlapping or indexing below zero.
        ASSERT_GT(x.size(), 4 * near) << path;
        float local = 0.0f;
        for (std::size_t i = 1; i < near; ++i) {
            local = std::max(local, std::fabs(x[i] - x[i - 1]));
            local = std::max(local, std::fabs(x[x.size() - i] - x[x.size() - i - 1]));
        }
        // With a largest local step of 0.02 the limit is 0.025: going from 0.30 to 0.31 passes,
        // from 0.30 to 0.34 fails. The small allowance keeps a loop with very quiet ends from
        // failing over a tiny difference.
        float wrap = std::fabs(x.front() - x.back());
        EXPECT_LE(wrap, local + 0.005f) << path << " jumps " << wrap << " at the wrap";
        // A double, since a float total over a million or more samples would round away the small
        // offset being measured.
        double sum = 0.0;
        for (float v : x) sum += v;
        EXPECT_LT(std::fabs(sum / x.size()), 0.005) << path << " sits off zero";
    }
}

// The in-game tracks and the win tune play once; they end on a chord that has died
// away, not on a cut.
TEST(DataSounds, TunesThatEndFadeOut) {
    const char* tunes[] = {"music/win.wav",     "music/ingame1.ogg", "music/ingame2.ogg",
                           "music/ingame3.ogg", "music/ingame4.ogg", "music/ingame5.ogg"};
    for (const char* path : tunes) {
        std::vector<float> x = decode(path);
        // At least a second at 44.1 kHz, which also keeps the subtraction of 441 below from
        // wrapping around.
        ASSERT_GT(x.size(), 44100u) << path;
        // tail is the peak of the last 441 samples, about 10 ms, and body the peak of the whole
        // tune. Without the second, a silent file would pass as perfectly faded.
        float tail = 0.0f, body = 0.0f;
        for (std::size_t i = x.size() - 441; i < x.size(); ++i) tail = std::max(tail, std::fabs(x[i]));
        for (float v : x) body = std::max(body, std::fabs(v));
        EXPECT_LT(tail, 0.02f) << path << " ends loud";
        EXPECT_GT(body, 0.2f) << path << " is nearly silent";
    }
}

// The generator must not pass off a sound it failed to make as written: every broken
// one fails the run, and the good ones beside it are still written.
TEST(DataSounds, WriterFailsOnEverySoundItCannotMake) {
    namespace fs = std::filesystem;
    using makedata::Sound;
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("morvandel-sounds-" + std::to_string(getpid()));
    auto good = [] { return makedata::tone(makedata::Wave::sine, 0.2f, 440.0f); };
    struct Case {
        const char* name;
        std::function<Sound()> make;
    };
    const Case broken[] = {
        {"throws", []() -> Sound { throw std::runtime_error("no such note"); }},
        {"empty", [] { return Sound{}; }},
        {"silent", [] { return makedata::silence(0.2f); }},
        {"nan", [good] {
             // Spoils one sample of an otherwise good tone, so a single NaN must be enough to
             // reject the sound.
             Sound s = good();
             s.samples[100] = std::nanf("");
             return s;
         }},
    };
    for (const Case& c : broken) {
        // Starts each case from nothing; a good.ogg left by the case before would satisfy the
        // check that this run wrote it.
        fs::remove_all(dir);
        bool ok = makedata::sfx::writesounds(dir.string(), {{"sound/good.ogg", good}, {"sound/bad.ogg", c.make}});
        EXPECT_FALSE(ok) << c.name;
        EXPECT_FALSE(fs::exists(dir / "sound/bad.ogg")) << c.name;
        EXPECT_TRUE(fs::exists(dir / "sound/good.ogg")) << c.name;
    }
    fs::remove_all(dir);
    // The same tone under two extensions: the name alone must decide the format, which the RIFF
    // mark and the Vorbis decode below confirm.
    ASSERT_TRUE(makedata::sfx::writesounds(dir.string(), {{"music/tune.wav", good}, {"music/tune.ogg", good}}));
    std::ifstream wav(dir / "music/tune.wav", std::ios::binary);
    // Zeroed so that a failed read compares unequal instead of reading stray memory. It has no
    // terminator, so the string below is built with an explicit length.
    char riff[4] = {};
    wav.read(riff, 4);
    EXPECT_EQ(std::string(riff, 4), "RIFF");
    EXPECT_FALSE(decodeogg((dir / "music/tune.ogg").string()).empty());
    fs::remove_all(dir);
}

}  // namespace
