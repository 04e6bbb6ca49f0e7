// The data generator's kit: drawing, text, picture and sound files, the job table.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>

#include "makedata/audiofile.h"
#include "makedata/canvas.h"
#include "makedata/imagefile.h"
#include "makedata/registry.h"
#include "makedata/synth.h"
#include "makedata/text.h"
#include "platform/internal.h"
#include "tests/fixtures.h"

namespace fs = std::filesystem;
using namespace makedata;

namespace {

const float pi = 3.14159265f;

// A failed decode is only a non-fatal failure and gives back whatever the decoder left, so assert
// the size before indexing pixels.
plat::Pixels decodefile(const std::string& path, bool jpeg = false) {
    std::string bytes = readfile(path);
    plat::Pixels px;
    auto data = reinterpret_cast<const uint8_t*>(bytes.data());
    bool ok = jpeg ? plat::DecodeJpeg(data, bytes.size(), px) : plat::DecodePng(data, bytes.size(), px);
    EXPECT_TRUE(ok) << path;
    return px;
}

// Does no bounds check, and the pointer holds only while px lives unchanged. In a picture 7 wide,
// (2, 1) is byte (7 + 2) * 4 = 36.
const uint8_t* at(const plat::Pixels& px, int x, int y) { return &px.rgba[(static_cast<size_t>(y) * px.w + x) * 4]; }

// Measures area in pixels: a fully covered opaque pixel adds 1 and a half-covered one 0.5.
float coverage(const Canvas& c) {
    float sum = 0.0f;
    for (const Color& p : c.pixels()) sum += p.a;
    return sum;
}

// Reads n bytes, at most 4, with the lowest first: the bytes 20 00 in hex give 32. The cast keeps
// a byte above 127 from being sign-extended.
uint32_t le(const std::string& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

// Stays all zero when the file cannot be opened, so the caller's checks on rate and length are
// what fail.
struct Decoded {
    long rate = 0;
    int channels = 0;
    long long frames = 0;
    double rms = 0.0;
};

Decoded decodeogg(const std::string& path) {
    Decoded d;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return d;
    vorbis_info* info = ov_info(&vf, -1);
    d.rate = info->rate;
    d.channels = info->channels;
    float** pcm;
    int section;
    long n;
    double sum = 0.0;
    // n counts frames, whatever the number of channels. Zero is the end and a negative value an
    // error; both end the loop, so a broken stream can show up as a short length.
    while ((n = ov_read_float(&vf, &pcm, 4096, &section)) > 0) {
        // Only the first channel enters the loudness.
        for (long i = 0; i < n; ++i) sum += pcm[0][i] * pcm[0][i];
        d.frames += n;
    }
    d.rms = d.frames ? std::sqrt(sum / d.frames) : 0.0;
    ov_clear(&vf);
    return d;
}

// Keys are paths below root with forward slashes, so trees under different roots can be compared
// name by name.
std::map<std::string, std::string> folderbytes(const std::string& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[fs::relative(e.path(), root).generic_string()] = readfile(e.path().string());
    return files;
}

}  // namespace

// ---- drawing

TEST(MakedataCanvas, PngReadsBackWithExactPixelsAndStraightAlpha) {
    TempFolder tmp;
    Canvas c(7, 5);
    // The colour 1, 2, 3 at alpha 1 survives only if colours are not rounded to bytes after
    // multiplying by alpha: 3 * 1 / 255 would become 0.
    const Rgba8 cases[] = {{255, 0, 0, 255}, {12, 200, 99, 255}, {200, 100, 50, 128}, {1, 2, 3, 1}, {0, 0, 0, 0}};
    for (int i = 0; i < 5; ++i) c.setpixel(i, i, cases[i]);
    c.setpixel(-1, 0, {255, 255, 255, 255});  // outside: ignored
    c.setpixel(7, 4, {255, 255, 255, 255});
    // The folders a and b do not exist yet; the writer has to make them.
    ASSERT_TRUE(makedata::writepng(tmp.file("a/b/c.png"), c));
    plat::Pixels px = decodefile(tmp.file("a/b/c.png"));
    ASSERT_EQ(px.w, 7);
    ASSERT_EQ(px.h, 5);
    for (int i = 0; i < 5; ++i) {
        const uint8_t* p = at(px, i, i);
        Rgba8 want = cases[i];
        EXPECT_EQ((std::array<int, 4>{p[0], p[1], p[2], p[3]}), (std::array<int, 4>{want.r, want.g, want.b, want.a})) << i;
    }
    EXPECT_EQ(at(px, 6, 0)[3], 0);
}

// Each shape's coverage must add up to its true area: a fault in the rasterizer, its
// clipping or its curve flattening shows up as missing or doubled coverage.
TEST(MakedataCanvas, FilledAndStrokedShapesCoverTheirArea) {
    struct Case {
        const char* name;
        Path path;
        float strokewidth;  // 0: filled
        float area;
    };
    Path ring = circle(50, 50, 30);
    // Both circles come from the same function and so run the same way round. Under a non-zero
    // rule the inner one would be filled; even-odd makes it a hole.
    ring.add(circle(50, 50, 12)).setevenodd();
    Path overlap = rect(10, 10, 40, 40);
    // The two 40 x 40 squares share 20 x 20 pixels, which must count once: 3200 - 400 = 2800.
    overlap.add(rect(30, 30, 40, 40));
    // Areas come from geometry. The rounded rectangle loses (4 - pi) * r * r at its corners. The
    // line is 72.1 long and 6 wide, plus two half discs of radius 3, which make 9 pi. The polyline
    // is two 60 x 4 bars less their 2 x 2 overlap, 476, plus 4 pi for the end caps and pi for the
    // quarter disc at the outer corner.
    const Case cases[] = {
        {"fractional rect", rect(10.25f, 20.5f, 30.5f, 11.75f), 0, 30.5f * 11.75f},
        {"circle", circle(50.3f, 49.6f, 23.0f), 0, pi * 23.0f * 23.0f},
        {"ellipse", ellipse(50, 50, 40, 15), 0, pi * 40 * 15},
        {"even-odd ring", ring, 0, pi * (30 * 30 - 12 * 12)},
        {"overlapping rects unite", overlap, 0, 2 * 1600 - 400},
        {"triangle", polygon({{10, 10}, {90, 10}, {10, 70}}), 0, 80 * 60 / 2.0f},
        {"rounded rect", roundrect(10, 10, 60, 40, 10), 0, 60 * 40 - (4 - pi) * 100},
        {"circle over the corner", circle(0, 0, 20), 0, pi * 400 / 4},
        {"rect past every edge", rect(-50, -50, 300, 300), 0, 100 * 100},
        {"thick line, round caps", line(20, 30, 80, 70), 6, std::hypot(60.0f, 40.0f) * 6 + pi * 9},
        {"polyline joins overlap once", polyline({{20, 20}, {80, 20}, {80, 80}}), 4, 476 + 5 * pi},
    };
    for (const Case& k : cases) {
        Canvas c(100, 100);
        if (k.strokewidth > 0)
            stroke(c, k.path, k.strokewidth, rgb(0xffffff));
        else
            fill(c, k.path, rgb(0xffffff));
        // The fixed 2 pixels matter for small shapes: the quarter circle, area 314, may be off by
        // 3.9.
        EXPECT_NEAR(coverage(c), k.area, k.area * 0.006f + 2.0f) << k.name;
    }
}

// Shapes anywhere, half off the canvas, at awkward fractions: the rasterizer must stay
// inside its buffers (the sanitizers watch) and never give coverage outside 0..1.
TEST(MakedataCanvas, ShapesAnywhereStayInsideTheCanvas) {
    Canvas c(50, 40);
    for (int i = 0; i < 3000; ++i) {
        // The numbers depend only on i, so a failing shape comes back the same on the next run.
        float x = -30.0f + 110.0f * hash01(i, 0, 1), y = -30.0f + 100.0f * hash01(i, 1, 1);
        float r = 0.05f + 12.0f * hash01(i, 2, 1) * hash01(i, 3, 1);
        // The polygon has an edge that rises only 0.001 and another that is all but vertical,
        // where slope arithmetic is most delicate.
        Path p = i % 3 == 0 ? circle(x, y, r)
                 : i % 3 == 1 ? polygon({{x, y}, {x + r * 3, y + 0.001f}, {x - r, y + r * 2}, {x + 1e-4f, y - r}})
                              : star(x, y, r, r * 0.4f, 5, x);
        // Parity and the three shapes repeat together every six rounds, so each shape is both
        // filled and stroked.
        if (i % 2) {
            fill(c, p, rgb(0xffffff, 0.01f));
        } else {
            stroke(c, p, r * 0.5f, rgb(0xffffff, 0.01f));
        }
        // The mask is tested before any blending, so coverage out of range cannot hide in the
        // canvas.
        Mask m = fillmask(p, c.width(), c.height());
        for (float v : m.cov) ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << i;
    }
    for (const Color& p : c.pixels()) ASSERT_LE(p.a, 1.0f + 1e-4f);
}

TEST(MakedataCanvas, AntialiasedEdgesArePartlyTransparentAndTheInsideIsSolid) {
    TempFolder tmp;
    Canvas c(64, 64);
    fill(c, circle(32, 32, 20.3f), rgb(0x80c040));
    ASSERT_TRUE(makedata::writepng(tmp.file("circle.png"), c));
    plat::Pixels px = decodefile(tmp.file("circle.png"));
    int partial = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Measured from the pixel's centre. No corner is more than 0.71 away from it, so the
            // edge at 20.3 can touch only pixels between about 19.6 and 21.0; the limits 19.0 and
            // 21.6 leave a margin. A centre within 0.3 of the edge means the edge crosses the
            // pixel.
            float d = std::hypot(x + 0.5f - 32.0f, y + 0.5f - 32.0f);
            int a = at(px, x, y)[3];
            if (d < 19.0f) {
                EXPECT_EQ(a, 255) << x << "," << y;
            }
            if (d > 21.6f) {
                EXPECT_EQ(a, 0) << x << "," << y;
            }
            if (std::fabs(d - 20.3f) < 0.3f) {
                EXPECT_GT(a, 0) << x << "," << y;
                EXPECT_LT(a, 255) << x << "," << y;
                ++partial;
            }
            // The colour stays the colour all the way out: no dark fringe.
            if (a > 0) {
                EXPECT_NEAR(at(px, x, y)[1], 0xc0, 1) << x << "," << y;
            }
        }
    // The band is 0.6 wide on a circumference of 127.5, so about 76 centres fall in it; 40 shows
    // that the edge checks really ran.
    EXPECT_GT(partial, 40);
}

TEST(MakedataCanvas, DrawingScaledAndShiftedKeepsTheCoverage) {
    Canvas src(40, 30);
    fill(src, rect(5, 5, 30, 20), rgb(0xffffff));
    struct Case {
        float x, y, scale;
    };
    for (Case k : {Case{0, 0, 1}, Case{10.5f, 3.25f, 1}, Case{2, 2, 0.5f}, Case{1.5f, 0, 0.37f}, Case{0, 0, 2.0f}}) {
        Canvas dst(120, 100);
        draw(dst, src, k.x, k.y, k.scale);
        // Area grows with the square of the scale: 600 pixels become 150 at 0.5 and 2400 at 2. In
        // each case the result fits inside dst, so clipping takes nothing away.
        EXPECT_NEAR(coverage(dst), 600 * k.scale * k.scale, 600 * k.scale * k.scale * 0.01f)
            << k.x << "," << k.y << " x" << k.scale;
    }
}

TEST(MakedataCanvas, ShadowsAndBlursSpreadAlphaWithoutMakingAny) {
    Canvas obj(60, 60);
    fill(obj, rect(20, 20, 20, 20), rgb(0xffffff));
    Canvas soft = blurred(obj, 4.0f);
    // The square lies 20 pixels from each side, far enough that a blur of 4 loses next to nothing
    // over the canvas's edge.
    EXPECT_NEAR(coverage(soft), 400.0f, 4.0f);
    EXPECT_GT(soft.at(17, 30).a, 0.1f);  // spread past the edge
    EXPECT_LT(soft.at(30, 30).a, 1.0f + 1e-4f);
    Canvas out(60, 60);
    shadow(out, obj, 3, 5, 3.0f, rgb(0x000000, 0.5f));
    // 400 pixels at half opacity.
    EXPECT_NEAR(coverage(out), 200.0f, 3.0f);
    // Moved by 3 and 5, the shadow's square covers x 23 to 43 and y 25 to 45: the first point is
    // inside it, the second nine pixels above.
    EXPECT_GT(out.at(33, 43).a, out.at(33, 16).a);  // dropped downward
    // An opaque picture blurred with extended edges stays opaque.
    Canvas wall(30, 30);
    clear(wall, rgb(0x336699));
    // Without the last argument, the emptiness beyond the border would be averaged in and thin the
    // rim.
    Canvas soaked = blurred(wall, 3.0f, true);
    for (const Color& p : soaked.pixels()) ASSERT_NEAR(p.a, 1.0f, 1e-4f);
}

// ---- text

TEST(MakedataText, MeasuredWidthBoundsTheInkForEveryAlignment) {
    TextStyle t;
    t.size = 30;
    const std::string words = "Morvandel Äß";
    float w = textwidth(words, t);
    ASSERT_GT(w, 100.0f);
    for (Align a : {Align::left, Align::centre, Align::right}) {
        t.align = a;
        Canvas c(400, 60);
        drawtext(c, 200, 40, words, t);
        int minx = 400, maxx = -1;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 400; ++x)
                if (c.at(x, y).a > 0.0f) minx = std::min(minx, x), maxx = std::max(maxx, x);
        // Where the text must begin: for a width of 180 that is 200, 110 or 20.
        float start = a == Align::left ? 200 : a == Align::centre ? 200 - w / 2 : 200 - w;
        EXPECT_GE(minx, start - 2) << static_cast<int>(a);
        EXPECT_LE(maxx, start + w + 2) << static_cast<int>(a);
        // The check that catches missing text: an empty canvas leaves minx at 400 and maxx at -1,
        // which both bounds above let through.
        EXPECT_GT(maxx - minx, w * 0.85f) << static_cast<int>(a);
    }
}

TEST(MakedataText, GlyphMetricsFollowTheFontAndReportMissingGlyphs) {
    GlyphMetrics a = glyphmetrics(U'A', Face::sansbold, 26);
    ASSERT_TRUE(a.present);
    EXPECT_GT(a.advance, 10.0f);
    EXPECT_LT(a.top, 0.0f);                // ink above the baseline
    EXPECT_NEAR(a.bottom, 0.0f, 0.5f);     // and resting on it
    EXPECT_GT(glyphmetrics(U'W', Face::sansbold, 26).advance, glyphmetrics(U'i', Face::sansbold, 26).advance);
    // Twice the size should give about twice the advance; 1.9 leaves room for rounding.
    EXPECT_GT(glyphmetrics(U'A', Face::sansbold, 52).advance, a.advance * 1.9f);
    EXPECT_TRUE(glyphmetrics(0x416, Face::sans, 20).present);  // Cyrillic Zhe
    // U+E000 opens the private use area, where this font has no glyph.
    EXPECT_FALSE(glyphmetrics(0xe000, Face::sans, 20).present);
    GlyphMetrics hinted = glyphmetrics(U'A', Face::sans, 19, true);
    EXPECT_EQ(hinted.advance, std::round(hinted.advance));
    // One, two and three byte sequences: C3 84 is U+00C4 and E2 82 AC is U+20AC. The byte FF can
    // begin no sequence and turns into the replacement character U+FFFD.
    EXPECT_EQ(decodeutf8("A\xc3\x84\xe2\x82\xac\xff"), (std::u32string{U'A', 0xc4, 0x20ac, 0xfffd}));
}

// ---- files

TEST(MakedataFiles, JpegIsOpaqueAndCloseToTheCanvas) {
    TempFolder tmp;
    Canvas c(64, 48);
    fillall(c, lineargradient({0, 0}, {64, 0}, rgb(0x203040), rgb(0xe0c080)));
    ASSERT_TRUE(makedata::writejpeg(tmp.file("deep/er/g.jpg"), c, 95));
    plat::Pixels px = decodefile(tmp.file("deep/er/g.jpg"), true);
    ASSERT_EQ(px.w, 64);
    ASSERT_EQ(px.h, 48);
    // Steps of 7 and 5 land at varying places within JPEG's 8 x 8 blocks.
    for (int y = 0; y < 48; y += 7)
        for (int x = 0; x < 64; x += 5) {
            Rgba8 want = c.pixel(x, y);
            const uint8_t* p = at(px, x, y);
            // JPEG is lossy, so colours may be off by 8, while alpha, which the format does not
            // carry, must come back as exactly 255.
            EXPECT_NEAR(p[0], want.r, 8);
            EXPECT_NEAR(p[2], want.b, 8);
            EXPECT_EQ(p[3], 255);
        }
    // A quality of 0 and an empty canvas are refused, and the refused quality must leave no file
    // behind.
    EXPECT_FALSE(makedata::writejpeg(tmp.file("q.jpg"), c, 0));
    EXPECT_FALSE(makedata::writejpeg(tmp.file("e.jpg"), Canvas(0, 0)));
    EXPECT_FALSE(fs::exists(tmp.file("q.jpg")));
}

TEST(MakedataFiles, IcoHoldsOnePngEntryOfTheCanvas) {
    TempFolder tmp;
    Canvas c(32, 32);
    fill(c, circle(16, 16, 10), rgb(0xc8463c));
    ASSERT_TRUE(writeico(tmp.file("icon32.ico"), c));
    std::string b = readfile(tmp.file("icon32.ico"));
    // 22 bytes are the 6-byte header and one 16-byte directory entry; the fixed offsets read below
    // need them.
    ASSERT_GE(b.size(), 22u);
    EXPECT_EQ(le(b, 0, 2), 0u);
    EXPECT_EQ(le(b, 2, 2), 1u);  // icon
    EXPECT_EQ(le(b, 4, 2), 1u);  // one entry
    EXPECT_EQ(static_cast<uint8_t>(b[6]), 32);
    EXPECT_EQ(static_cast<uint8_t>(b[7]), 32);
    EXPECT_EQ(le(b, 10, 2), 1u);   // planes
    EXPECT_EQ(le(b, 12, 2), 32u);  // bits per pixel
    uint32_t size = le(b, 14, 4), offset = le(b, 18, 4);
    EXPECT_EQ(offset, 22u);
    // Fatal, because the decoder is then handed this offset and size and would read past the
    // buffer if they were wrong.
    ASSERT_EQ(offset + size, b.size());
    plat::Pixels px;
    ASSERT_TRUE(plat::DecodePng(reinterpret_cast<const uint8_t*>(b.data()) + offset, size, px));
    ASSERT_EQ(px.w, 32);
    EXPECT_EQ(at(px, 16, 16)[3], 255);
    EXPECT_EQ(at(px, 0, 0)[3], 0);
    // An icon entry keeps each side in one byte, with 0 standing for 256, so 300 cannot be stored.
    EXPECT_FALSE(writeico(tmp.file("big.ico"), Canvas(300, 300)));
}

TEST(MakedataFiles, OggDecodesToTheSameLengthAndRate) {
    TempFolder tmp;
    struct Case {
        int channels, rate;
        float seconds;
    };
    for (Case k : {Case{1, 44100, 0.5f}, Case{2, 44100, 1.25f}, Case{1, 22050, 0.3f}}) {
        Sound s;
        s.rate = k.rate;
        s.channels = k.channels;
        int frames = static_cast<int>(k.seconds * k.rate);
        // Samples are interleaved, one per channel in each frame: 1.25 s of stereo at 44100 is
        // 55125 frames and 110250 samples.
        for (int i = 0; i < frames; ++i)
            for (int ch = 0; ch < k.channels; ++ch) s.samples.push_back(0.5f * std::sin(2 * pi * 440.0f * i / k.rate));
        std::string path = tmp.file("s/" + std::to_string(k.channels) + "-" + std::to_string(k.rate) + ".ogg");
        ASSERT_TRUE(writeogg(path, s));
        Decoded d = decodeogg(path);
        EXPECT_EQ(d.rate, k.rate);
        EXPECT_EQ(d.channels, k.channels);
        EXPECT_EQ(d.frames, frames);
        // A sine of amplitude 0.5 has a loudness of 0.354; the tolerance is for the lossy coding.
        EXPECT_NEAR(d.rms, 0.5 / std::sqrt(2.0), 0.03);
    }
    // 300 samples divide evenly by three channels, so it is the channel count that is refused. The
    // 301 stereo samples after it end in half a frame.
    Sound bad;
    bad.channels = 3;
    bad.samples.assign(300, 0.1f);
    EXPECT_FALSE(writeogg(tmp.file("bad.ogg"), bad));
    Sound ragged;
    ragged.channels = 2;
    ragged.samples.assign(301, 0.1f);
    EXPECT_FALSE(writeogg(tmp.file("ragged.ogg"), ragged));
    EXPECT_FALSE(fs::exists(tmp.file("bad.ogg")));
}

TEST(MakedataFiles, WavHeaderLengthAndClampedSamples) {
    TempFolder tmp;
    Sound s;
    s.channels = 2;
    s.rate = 22050;
    s.samples = {0.5f, -0.5f, 1.5f, -1.5f, 0.0f, 1.0f};
    ASSERT_TRUE(writewav(tmp.file("w/t.wav"), s));
    std::string b = readfile(tmp.file("w/t.wav"));
    // A 44-byte header, then six samples of two bytes.
    ASSERT_EQ(b.size(), 44u + 12u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(le(b, 4, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(b, 20, 2), 1u);      // PCM
    EXPECT_EQ(le(b, 22, 2), 2u);      // channels
    EXPECT_EQ(le(b, 24, 4), 22050u);  // rate
    // Bytes per second: each frame is two channels of two bytes.
    EXPECT_EQ(le(b, 28, 4), 22050u * 4);
    EXPECT_EQ(le(b, 32, 2), 4u);
    EXPECT_EQ(le(b, 34, 2), 16u);
    EXPECT_EQ(b.substr(36, 4), "data");
    EXPECT_EQ(le(b, 40, 4), 12u);
    // 1.5 is clamped to the value of 1.0, and the lower limit is -32767, not -32768, so both signs
    // reach equally far.
    const int16_t want[] = {16384, -16384, 32767, -32767, 0, 32767};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(static_cast<int16_t>(le(b, 44 + 2 * i, 2)), want[i]) << i;
}

// ---- sounds

TEST(MakedataSynth, NotesAndScores) {
    // MIDI numbers, 12 to the octave with C4 at 60: F#3 is 48 + 6 and Bb5 is 72 + 10. Since C-1 is
    // a valid 0, a bad name must give -1.
    const std::pair<const char*, int> names[] = {{"A4", 69}, {"C4", 60}, {"F#3", 54}, {"Bb5", 82}, {"C-1", 0},
                                                 {"H2", -1}, {"C", -1},  {"C#", -1},  {"A44", -1}, {"", -1}};
    for (auto [name, n] : names) EXPECT_EQ(notenumber(name), n) << name;
    EXPECT_NEAR(notefreq(69), 440.0f, 1e-3f);
    EXPECT_NEAR(notefreq(57), 220.0f, 1e-3f);

    // Starting at beat 4, C4 takes one beat and the rest another, so the chord begins at 6. Its
    // length of 2 puts A4 at 8. The notes of a chord share one beat and come out as separate
    // entries.
    std::vector<Note> n = score("C4 . E4+G4:2!0.5 A4:0.5", 4.0f);
    ASSERT_EQ(n.size(), 4u);
    EXPECT_EQ(n[0].beat, 4.0f);
    EXPECT_EQ(n[1].note, 64);
    EXPECT_EQ(n[1].beat, 6.0f);  // after the rest
    EXPECT_EQ(n[2].note, 67);
    EXPECT_EQ(n[2].length, 2.0f);
    EXPECT_EQ(n[2].velocity, 0.5f);
    EXPECT_EQ(n[3].beat, 8.0f);
    std::string error;
    // One bad token rejects the whole score: "C4 X4" gives no notes, not just the C4.
    for (const char* bad : {"C4 X4", "C4:0", "C4:-1", "C4+", "+C4", "C4++E4", "C4:x", "C4!y"}) {
        // Emptied so that each bad score has to set a message of its own.
        error.clear();
        EXPECT_TRUE(score(bad, 0.0f, &error).empty()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(MakedataSynth, TonesHaveTheirPitchAndLoopsJoinSeamlessly) {
    Sound s = tone(Wave::sine, 1.0f, 440.0f);
    int crossings = 0;
    // A sine changes sign twice a cycle, so 440 Hz over one second gives 880, give or take the
    // ends.
    for (size_t i = 1; i < s.samples.size(); ++i) crossings += (s.samples[i - 1] < 0) != (s.samples[i] < 0);
    EXPECT_NEAR(crossings, 880, 2);
    for (Wave w : {Wave::square, Wave::saw, Wave::triangle, Wave::noise}) EXPECT_LE(peak(tone(w, 0.2f, 3000.0f, 200.0f)), 1.3f);

    // A loop folded from periodic material keeps its length and every sample's energy.
    Sound tail = silence(1.0f);
    mix(tail, tone(Wave::sine, 0.5f, 300.0f), 0.8f);  // rings 0.3 s past the end
    float sum = 0.0f;
    for (float v : tail.samples) sum += v;
    // What lies past 1 s is added onto the start: the length falls from 1.3 s to 1 s, but the
    // plain sum of the samples stays.
    foldloop(tail, 1.0f);
    EXPECT_EQ(frames(tail), 44100);
    float folded = 0.0f;
    for (float v : tail.samples) folded += v;
    EXPECT_NEAR(folded, sum, 1e-2f);
    // The tone was mixed in from 0.8 s, so sound at sample 100 can only come from the fold.
    EXPECT_NE(tail.samples[100], 0.0f);  // the tail now sounds at the start

    // The crossfaded loop's end runs into its start like any two neighbouring samples.
    Sound wind = tone(Wave::noise, 2.0f, 1.0f, 0.0f, 3);
    // Needed for the seam check to mean anything: raw noise jumps so far between neighbours that
    // nearly any seam would pass.
    lowpass(wind, 400.0f);
    makeloop(wind, 0.5f);
    // The half second of crossfade is taken off the length: 2 s become 1.5 s.
    EXPECT_EQ(frames(wind), 44100 * 3 / 2);
    float step = 0.0f;
    for (size_t i = 1; i < wind.samples.size(); ++i) step = std::max(step, std::fabs(wind.samples[i] - wind.samples[i - 1]));
    EXPECT_LE(std::fabs(wind.samples.front() - wind.samples.back()), step);
}

// ---- the job table

TEST(MakedataJobs, PathsAreCheckedAndEachFileIsWrittenOnce) {
    TempFolder tmp;
    Context ctx(tmp.file("data"), "", "");
    Canvas dot(2, 2);
    // Allowed paths are relative and lower case with forward slashes; parent steps, empty parts, a
    // missing file name and spaces are refused.
    for (const char* bad : {"UI/cursor.png", "ui\\cursor.png", "/ui/x.png", "ui/../x.png", "ui//x.png", "", "ui/", "a b.png"})
        EXPECT_THROW(ctx.png(bad, dot), std::runtime_error) << bad;
    ctx.png("ui/dot.png", dot);
    EXPECT_TRUE(fs::exists(tmp.file("data/ui/dot.png")));
    // A path can be claimed once per context, even for the same picture.
    EXPECT_THROW(ctx.png("ui/dot.png", dot), std::runtime_error);
    EXPECT_THROW(ctx.jpg("bg/see.jpg", dot), std::runtime_error);  // not opaque
    EXPECT_THROW(ctx.copy("texts/none.txt"), std::runtime_error);

    // A failing job is named, and the others still run.
    std::vector<Job> jobs = {
        {"good", [](const Context& c) { c.png("a/one.png", Canvas(1, 1)); }},
        {"broken", [](const Context& c) { c.png("a/one.png", Canvas(1, 1)); }},
        {"bad name", [](const Context& c) { c.png("A.png", Canvas(1, 1)); }},
        {"also good", [](const Context& c) { c.png("a/two.png", Canvas(1, 1)); }},
    };
    Context run(tmp.file("run"), "", "");
    // With a single worker the jobs run in table order, so "good" claims a/one.png and "broken" is
    // the one refused. With more workers either might lose.
    std::vector<std::string> errors = runjobs(jobs, run, 1);
    ASSERT_EQ(errors.size(), 2u);
    // rfind from position 0 can match only at the start, which makes it a prefix test.
    EXPECT_EQ(errors[0].rfind("broken: ", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("bad name: ", 0), 0u) << errors[1];
    EXPECT_TRUE(fs::exists(tmp.file("run/a/two.png")));

    // A writer that fills a folder of its own is held to the same rules.
    auto writes = [](std::vector<std::string> names) {
        // Captures the names by value, because the job runs after writes has returned.
        return [names](const std::string& folder) {
            for (const std::string& n : names) {
                // writefile makes no folders, so the parent has to exist first. Each file holds
                // its own name, which is read back below.
                fs::create_directories(fs::path(folder + "/" + n).parent_path());
                writefile(folder + "/" + n, n);
            }
            return true;
        };
    };
    Context adopted(tmp.file("adopted"), "", "");
    std::vector<Job> folders = {
        folderjob("sounds", writes({"sound/a.ogg", "sound/b.ogg"})),
        folderjob("clash", writes({"sound/b.ogg"})),
        folderjob("shouting", writes({"sound/LOUD.ogg"})),
        folderjob("gave up", [](const std::string&) { return false; }),
    };
    // Three refusals: a path an earlier job has taken, an upper-case name, and a writer that
    // returns false.
    errors = runjobs(folders, adopted, 1);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].rfind("clash: sound/b.ogg: written twice", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("shouting: ", 0), 0u) << errors[1];
    EXPECT_EQ(errors[2].rfind("gave up: ", 0), 0u) << errors[2];
    EXPECT_EQ(readfile(tmp.file("adopted/sound/a.ogg")), "sound/a.ogg");

    // A data folder that cannot be made fails the write instead of passing it by.
    writefile(tmp.file("plain"), "x");
    // Its parent is a plain file, so the folder cannot be created.
    Context blocked(tmp.file("plain/data"), "", "");
    EXPECT_THROW(blocked.png("ui/dot.png", dot), std::runtime_error);
}

TEST(MakedataJobs, HandWrittenFilesAreCopiedLowerCased) {
    TempFolder tmp;
    fs::create_directories(tmp.file("src/texts/Extra"));
    fs::create_directories(tmp.file("src/branding"));
    writefile(tmp.file("src/texts/MenuTexts.TXT"), "---001---\nHallo\n");
    writefile(tmp.file("src/texts/Extra/a.txt"), "a");
    writefile(tmp.file("src/texts/.gitkeep"), "");
    writefile(tmp.file("src/branding/splashconfig.txt"), "file page1.png\n");
    std::vector<Job> jobs;
    // Takes the two jobs from the real table, so renaming either there fails the count below.
    for (const Job& j : alljobs())
        if (j.name == "texts" || j.name == "branding") jobs.push_back(j);
    ASSERT_EQ(jobs.size(), 2u);
    Context ctx(tmp.file("data"), tmp.file("src"), "");
    ASSERT_TRUE(runjobs(jobs, ctx).empty());
    EXPECT_EQ(readfile(tmp.file("data/texts/menutexts.txt")), "---001---\nHallo\n");
    EXPECT_EQ(readfile(tmp.file("data/texts/extra/a.txt")), "a");
    EXPECT_EQ(readfile(tmp.file("data/branding/splashconfig.txt")), "file page1.png\n");
    EXPECT_FALSE(fs::exists(tmp.file("data/texts/.gitkeep")));
    // With no datasrc at all, nothing is copied and nothing fails.
    Context none(tmp.file("none"), tmp.file("missing"), "");
    EXPECT_TRUE(runjobs(jobs, none).empty());
    EXPECT_FALSE(fs::exists(tmp.file("none")));
}

// Two runs, one on a single worker and one on many, give the same files byte for byte.
TEST(MakedataJobs, GenerationIsDeterministic) {
    TempFolder tmp;
    std::vector<Job> jobs = selectjobs(alljobs(), {"ui/logo", "ui/cursor", "ui/probes", "ui/black", "sound/click", "icon"});
    // Keeps the comparison from passing on an empty selection.
    ASSERT_GE(jobs.size(), 4u);
    // The icon goes beside the data folder, so comparing the parent folders covers it too.
    Context one(tmp.file("one/data"), "", tmp.file("one/icon32.ico"));
    Context many(tmp.file("many/data"), "", tmp.file("many/icon32.ico"));
    ASSERT_TRUE(runjobs(jobs, one, 1).empty());
    ASSERT_TRUE(runjobs(jobs, many, 8).empty());
    auto a = folderbytes(tmp.file("one")), b = folderbytes(tmp.file("many"));
    EXPECT_GE(a.size(), jobs.size());
    EXPECT_EQ(a.size(), b.size());
    // With equal counts, finding each of a's files in b with the same bytes makes the trees equal.
    // count comes first because b[name] would insert a missing name.
    for (const auto& [name, bytes] : a) EXPECT_TRUE(b.count(name) && b[name] == bytes) << name;
}

// The files this kit writes for the game's start-up, against their manifest rows.
TEST(MakedataJobs, StartupFilesMatchTheManifest) {
    // Reads the build's own output, so the generator must have run before this test.
    const std::string data = std::string(MORVANDEL_BUILD_DIR) + "/data/";
    struct Row {
        const char* path;
        int w, h;
        bool opaque;  // every pixel alpha 255
    };
    const Row rows[] = {{"ui/coll.png", 3, 3, true}, {"ui/coll2.png", 3, 3, true}, {"ui/coll3.png", 3, 3, true},
                        {"ui/black.png", 200, 200, false}, {"ui/cursor.png", 38, 50, false},
                        {"ui/cursordot.png", 16, 16, false}, {"ui/logo.png", 600, 200, false},
                        {"ui/glow.png", 720, 280, false}};
    for (const Row& r : rows) {
        plat::Pixels px = decodefile(data + r.path);
        ASSERT_EQ(px.w, r.w) << r.path;
        ASSERT_EQ(px.h, r.h) << r.path;
        int minalpha = 255;
        // Alpha is each pixel's fourth byte, hence the start at 3.
        for (size_t i = 3; i < px.rgba.size(); i += 4) minalpha = std::min<int>(minalpha, px.rgba[i]);
        // A row marked false claims nothing about its alpha.
        if (r.opaque) {
            EXPECT_EQ(minalpha, 255) << r.path;
        }
    }
    // The popup shade: one flat translucent tone, so its 7 x 4 tiles show no seams.
    plat::Pixels black = decodefile(data + "ui/black.png");
    for (size_t i = 0; i < black.rgba.size(); i += 4) {
        ASSERT_EQ(std::memcmp(&black.rgba[i], &black.rgba[0], 4), 0) << i / 4;
    }
    EXPECT_NEAR(black.rgba[3], 140, 8);
    EXPECT_LT(black.rgba[0] + black.rgba[1] + black.rgba[2], 40);
    // The glow fades out before its edges; the pointer's tip is its top-left pixel.
    plat::Pixels glow = decodefile(data + "ui/glow.png");
    // Neither alpha can be negative, so a sum of 0 proves both opposite edges clear at once.
    for (int x = 0; x < glow.w; ++x) EXPECT_EQ(at(glow, x, 0)[3] + at(glow, x, glow.h - 1)[3], 0) << x;
    for (int y = 0; y < glow.h; ++y) EXPECT_EQ(at(glow, 0, y)[3] + at(glow, glow.w - 1, y)[3], 0) << y;
    plat::Pixels cursor = decodefile(data + "ui/cursor.png");
    EXPECT_GT(at(cursor, 0, 0)[3], 100);
    EXPECT_EQ(at(cursor, 37, 0)[3], 0);
    // The icon beside the program, and the first sounds.
    std::string ico = readfile(std::string(MORVANDEL_BUILD_DIR) + "/icon32.ico");
    ASSERT_GE(ico.size(), 22u);
    EXPECT_EQ(static_cast<uint8_t>(ico[6]), 32);
    for (const char* s : {"sound/click.ogg", "music/menu.ogg"}) {
        Decoded d = decodeogg(data + s);
        EXPECT_EQ(d.rate, 44100) << s;
        // 2000 frames are about 45 ms, and the loudness floor below rules out a silent file.
        EXPECT_GT(d.frames, 2000) << s;
        EXPECT_GT(d.rms, 0.01) << s;
    }
}
