// A damaged data folder: each kind of broken picture, sound or splash configuration,
// written as a real file into a data folder of its own, with what the log says of it and
// what the game is left with.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "makedata/audiofile.h"
#include "makedata/imagefile.h"
#include "makedata/synth.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "screens/splash.h"
#include "shell/images.h"
#include "shell/sound.h"
#include "tests/fixtures.h"

namespace fs = std::filesystem;

namespace {

constexpr int mixerrate = 4000;  // the lowest: long sounds decode quickly

std::string text(const makedata::Bytes& b) { return std::string(b.begin(), b.end()); }

std::string be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// An opaque picture of w x h, as a PNG file holds it.
std::string png(int w, int h) {
    TempFolder scratch;
    writepng(scratch.file("p.png"), makepixels(w, h, [](int, int) { return Rgba{200, 40, 40, 255}; }));
    return readfile(scratch.file("p.png"));
}

// The PNG with the body of its chunk `type` changed and the chunk's checksum made true
// again, so that only what the body says is wrong.
template <typename Change>
std::string pngchanged(std::string file, const char* type, Change change) {
    for (std::size_t at = 8; at + 12 <= file.size();) {
        std::uint32_t length = static_cast<std::uint8_t>(file[at]) << 24 |
                               static_cast<std::uint8_t>(file[at + 1]) << 16 |
                               static_cast<std::uint8_t>(file[at + 2]) << 8 | static_cast<std::uint8_t>(file[at + 3]);
        if (file.compare(at + 4, 4, type) == 0) {
            std::string body = file.substr(at + 8, length);
            change(body);
            std::string typed = type + body;
            auto crc = static_cast<std::uint32_t>(
                crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
            return file.substr(0, at) + be32(static_cast<std::uint32_t>(body.size())) + typed + be32(crc) +
                   file.substr(at + 12 + length);
        }
        at += 12 + length;
    }
    return file;
}

std::string pngdeclaring(std::uint32_t w, std::uint32_t h) {
    return pngchanged(png(8, 8), "IHDR", [&](std::string& body) { body.replace(0, 8, be32(w) + be32(h)); });
}

// A second of noise: enough for several pages, the first of which fixes where the sound
// starts, the last where it ends.
std::string ogg() { return text(makedata::encodeogg(makedata::tone(makedata::Wave::noise, 1.0f, 440.0f))); }

// Ogg pages carry a CRC-32 of their own: polynomial 0x04c11db7, not reflected.
std::uint32_t oggcrc(const std::string& page) {
    std::uint32_t crc = 0;
    for (char c : page) {
        crc ^= static_cast<std::uint32_t>(static_cast<std::uint8_t>(c)) << 24;
        for (int k = 0; k < 8; ++k) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// The Ogg file with its last page claiming that the sound ends at `frames`.
std::string oggdeclaring(std::string file, std::uint64_t frames) {
    std::size_t at = 0, last = 0;
    while (at + 27 <= file.size() && file.compare(at, 4, "OggS") == 0) {
        last = at;
        std::size_t segments = static_cast<std::uint8_t>(file[at + 26]), body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += static_cast<std::uint8_t>(file[at + 27 + i]);
        at += 27 + segments + body;
    }
    for (int i = 0; i < 8; ++i) file[last + 6 + i] = static_cast<char>(frames >> (8 * i));
    for (int i = 0; i < 4; ++i) file[last + 22 + i] = 0;
    std::uint32_t crc = oggcrc(file.substr(last, at - last));
    for (int i = 0; i < 4; ++i) file[last + 22 + i] = static_cast<char>(crc >> (8 * i));
    return file;
}

// 8-bit mono at the lowest rate: ten minutes are only 2.4 MB.
std::string wav8(std::size_t frames) {
    return wav::riff(wav::chunk("fmt ", wav::fmtbody(1, mixerrate, 8)) +
                     wav::chunk("data", std::string(frames, '\x80')));
}

constexpr std::size_t tenminutes = 600 * mixerrate;

enum class Kind {
    picture,     // loadimagechecked of the file
    cells,       // loadanimimagechecked of the file: ten cells of 4 x 4
    sound,       // loadgamesound of the file in data\sound\ .
    music,       // playmusicfile of the file below data\ .
    splash,      // the branding configuration holds `bytes`; page 1 is read
    splashpage,  // the branding configuration names the file as page 1's picture; the page is set up
};

enum class Put { file, nothing };

struct Damage {
    const char* name;
    Kind kind;
    std::string file;                    // as the game names it
    std::function<std::string()> bytes;  // made when the case runs
    Put put = Put::file;
    std::string log;      // standard output, line by line
    std::string outcome;  // what the game holds afterwards
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

std::string gamepath(const Damage& d) {
    switch (d.kind) {
        case Kind::sound: return "data\\sound\\" + d.file;
        case Kind::music: return "data\\" + d.file;
        case Kind::splash: return "data\\/branding/splashconfig.txt";
        case Kind::splashpage: return "data\\branding\\" + d.file;
        default: return d.file;
    }
}

// A picture in words: "none", or its frame size, "clear" when not one pixel shows.
std::string picture(const TImage& img) {
    if (!img) return "none";
    // Waits for the pixels; a picture laid over itself overlaps wherever it is opaque.
    bool shows = TestImagesOverlap(img, 0, 0, 0, img, 0, 0, 0);
    return (shows ? "" : "clear ") + FormatInt(GetImageWidth(img)) + " x " + FormatInt(GetImageHeight(img));
}

std::string sound(const TSound& s) { return s ? "loaded" : "none"; }

std::string load(const Damage& d) {
    switch (d.kind) {
        case Kind::picture: return picture(loadimagechecked(d.file));
        case Kind::cells: return picture(loadanimimagechecked(d.file, 4, 4, 10));
        case Kind::sound: return sound(loadgamesound(d.file, 0));
        case Kind::music: playmusicfile(d.file, 1); return sound(musicsound);
        case Kind::splash: readintrosettings(); return "page 1 shows " + FormatInt(introtime[1]) + " frames";
        case Kind::splashpage: instintro(1); return picture(introimg[1]);
    }
    return "";
}

class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        base = GetBaseFolder();
        SetBaseFolder(dir.path());
        OpenMixerWithoutDevice(mixerrate);
        SetScale(1, 1);
        SetRotation(0);
        debuglog.clear();
    }
    void TearDown() override {
        plat::CloseAudio();
        SetBaseFolder(base);
    }
    void put(const std::string& path, const std::string& bytes, Put how = Put::file) {
        fs::path at = plat::ResolvePath(path);
        fs::create_directories(at.parent_path());
        if (how == Put::file) writefile(at.string(), bytes);
    }
    static bool hooked(const std::string& entry) {
        return std::find(debuglog.begin(), debuglog.end(), entry) != debuglog.end();
    }
    TempFolder dir;
    std::string base;
};

class DamagedData : public DataFolder, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedData, IsToldOnceAndLeavesTheGameWhole) {
    const Damage& d = GetParam();
    std::string path = gamepath(d);
    if (d.kind == Kind::splashpage) put("data\\/branding/splashconfig.txt", "file " + d.file + "\ntime 10\n");
    put(path, d.bytes(), d.put);
    testing::internal::CaptureStdout();
    std::string outcome = load(d);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), d.log);
    EXPECT_EQ(outcome, d.outcome);
    bool loadsreported = d.kind != Kind::music && d.kind != Kind::splash;
    if (loadsreported && d.outcome == "none") {
        EXPECT_TRUE(hooked((d.kind == Kind::sound ? "s: " : "i: ") + path)) << "not in the log of failed loads";
    }

    // Met again, as a screen entered again meets it: nothing new is told, but for the
    // music's own line.
    testing::internal::CaptureStdout();
    EXPECT_EQ(load(d), d.outcome);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), d.kind == Kind::music ? "Musikfehler: " + d.file + "\n" : "");
}

std::string damagedpastheader() {
    return pngchanged(png(8, 8), "IDAT", [](std::string& body) { body.assign(body.size(), '\x5a'); });
}

// Bytes known up front.
std::function<std::string()> given(const std::string& bytes) {
    return [bytes] { return bytes; };
}

const auto nothing = given("");

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedData,
    ::testing::Values(
        Damage{"missing picture", Kind::picture, "data\\ui\\gone.png", nothing, Put::nothing,
               "Picture not loaded: data\\ui\\gone.png (missing)\n", "none"},
        Damage{"empty picture", Kind::picture, "data\\ui\\empty.png", nothing, Put::file,
               "Picture not loaded: data\\ui\\empty.png (empty)\n", "none"},
        Damage{"text in a picture's place", Kind::picture, "data\\ui\\text.png", given("this is no picture"), Put::file,
               "Picture not loaded: data\\ui\\text.png (not a PNG or JPEG picture)\n", "none"},
        Damage{"cut PNG", Kind::picture, "data\\ui\\cut.png", [] { return png(8, 8).substr(0, 60); }, Put::file,
               "Picture not loaded: data\\ui\\cut.png (damaged)\n", "none"},
        Damage{"JPEG cut in its header", Kind::picture, "data\\bg\\cut.jpg",
               [] { return std::string("\xff\xd8\xff\xe0\x00\x10JFIF", 10); }, Put::file,
               "Picture not loaded: data\\bg\\cut.jpg (damaged)\n", "none"},
        Damage{"PNG damaged past its header", Kind::picture, "data\\ui\\inside.png", damagedpastheader, Put::file,
               "Picture could not be decoded: data\\ui\\inside.png\n", "clear 8 x 8"},
        Damage{
            "small PNG declaring 16384 x 16384", Kind::picture, "data\\bg\\titlebg\\e3a.png",
            [] { return pngdeclaring(16384, 16384); }, Put::file,
            "Picture not loaded: data\\bg\\titlebg\\e3a.png (declares 16384 x 16384 pixels, more than 4096 a side)\n",
            "none"},
        Damage{"PNG one pixel too wide", Kind::picture, "data\\ui\\wide.png", [] { return png(4097, 2); }, Put::file,
               "Picture not loaded: data\\ui\\wide.png (declares 4097 x 2 pixels, more than 4096 a side)\n", "none"},
        Damage{"PNG as wide as allowed", Kind::picture, "data\\ui\\widest.png", [] { return png(4096, 2); }, Put::file,
               "", "4096 x 2"},
        Damage{"JPEG one pixel too tall", Kind::picture, "data\\bg\\tall.jpg",
               [] { return text(makedata::encodejpeg(makedata::Canvas(8, 4097))); }, Put::file,
               "Picture not loaded: data\\bg\\tall.jpg (declares 8 x 4097 pixels, more than 4096 a side)\n", "none"},
        Damage{"sheet too small for its cells", Kind::cells, "data\\ui\\sheet.png", [] { return png(8, 8); }, Put::file,
               "Picture not loaded: data\\ui\\sheet.png (8 x 8 pixels do not hold 10 cells of 4 x 4)\n", "none"},
        Damage{"missing sound", Kind::sound, "gone.ogg", nothing, Put::nothing,
               "Sound not loaded: data\\sound\\gone.ogg (missing)\n", "none"},
        Damage{"text in a sound's place", Kind::sound, "text.ogg", given("this is no sound"), Put::file,
               "Sound not loaded: data\\sound\\text.ogg (not a WAV or Ogg Vorbis sound)\n", "none"},
        Damage{"cut Ogg", Kind::sound, "cut.ogg", [] { return ogg().substr(0, 60); }, Put::file,
               "Sound not loaded: data\\sound\\cut.ogg (damaged)\n", "none"},
        Damage{"cut WAV", Kind::sound, "cut.wav", [] { return wav8(100).substr(0, 60); }, Put::file,
               "Sound not loaded: data\\sound\\cut.wav (damaged)\n", "none"},
        Damage{"24-bit WAV", Kind::sound, "deep.wav",
               [] {
                   return wav::riff(wav::chunk("fmt ", wav::fmtbody(1, mixerrate, 24)) +
                                    wav::chunk("data", std::string(300, 'x')));
               },
               Put::file, "Sound not loaded: data\\sound\\deep.wav (unsupported format)\n", "none"},
        Damage{"WAV a frame longer than ten minutes", Kind::sound, "long.wav", [] { return wav8(tenminutes + 1); },
               Put::file, "Sound not loaded: data\\sound\\long.wav (lasts 601 seconds, longer than ten minutes)\n",
               "none"},
        Damage{"WAV of ten minutes", Kind::sound, "ten.wav", [] { return wav8(tenminutes); }, Put::file, "", "loaded"},
        Damage{"short Ogg declaring twenty minutes", Kind::sound, "declared.ogg",
               [] { return oggdeclaring(ogg(), 1200 * 44100); }, Put::file,
               "Sound not loaded: data\\sound\\declared.ogg (lasts 1200 seconds, longer than ten minutes)\n", "none"},
        Damage{"damaged music", Kind::music, "/music/broken.ogg", given("OggS and nothing more"), Put::file,
               "Sound not loaded: data\\/music/broken.ogg (damaged)\nMusikfehler: /music/broken.ogg\n", "none"},
        Damage{"splash page of 2147483647 frames", Kind::splash, "", given("file a.png\ntime 2147483647\nskip false\n"),
               Put::file, "splashconfig.txt, page 1: time 2147483647 cut to 1500 frames (30 seconds)\n",
               "page 1 shows 1500 frames"},
        Damage{"splash page a frame past 30 seconds", Kind::splash, "", given("file a.png\ntime 1501\n"), Put::file,
               "splashconfig.txt, page 1: time 1501 cut to 1500 frames (30 seconds)\n", "page 1 shows 1500 frames"},
        Damage{"splash page of 30 seconds", Kind::splash, "", given("file a.png\ntime 1500\n"), Put::file, "",
               "page 1 shows 1500 frames"},
        Damage{"splash picture damaged", Kind::splashpage, "page1.png", given("not a picture either"), Put::file,
               "Picture not loaded: data\\branding\\page1.png (not a PNG or JPEG picture)\n", "none"},
        Damage{"splash picture outside the branding folder", Kind::splashpage, "../ui/logo.png", nothing, Put::nothing,
               "Picture not loaded: data\\branding\\../ui/logo.png (not a file name inside the branding folder)\n",
               "none"}),
    [](const ::testing::TestParamInfo<Damage>& info) {
        std::string name;
        for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// A missing picture that every frame draws, loaded on every visit of its screen, still
// leaves room in the short log of failed loads for the next failure.
TEST_F(DataFolder, AFailureMetEveryFrameLeavesRoomForTheNext) {
    put("data\\sound\\noise.ogg", "OggS, then nothing");
    testing::internal::CaptureStdout();
    for (int visit = 0; visit < 3; ++visit) {
        EXPECT_FALSE(loadimagechecked("data\\bg\\titlebg\\nolayer.png"));
        for (int frame = 0; frame < 300; ++frame) drawimagechecked(nullptr, 0, 0);
    }
    EXPECT_FALSE(loadgamesound("noise.ogg", 0));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Picture not loaded: data\\bg\\titlebg\\nolayer.png (missing)\n"
              "Sound not loaded: data\\sound\\noise.ogg (damaged)\n");
    EXPECT_EQ(debuglog, (std::vector<std::string>{"i: data\\bg\\titlebg\\nolayer.png", "drawimage: error",
                                                  "s: data\\sound\\noise.ogg"}));
}

}  // namespace
