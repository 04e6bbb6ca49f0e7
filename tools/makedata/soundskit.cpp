/*
 * Synthesises sounds from tones, noise and filters, then levels them and writes them to disk. The
 * generators build a Sound in memory, the larger ones out of smaller ones: modal rings under knock
 * and clank, hiss under whoosh, wave and wobble under voice. writesounds takes a list of files and
 * shares it among threads; each thread runs render, which calls the file's make function, passes
 * the result through finish and writes it as WAV or Ogg. Randomness comes from seeds passed in, so
 * the threads share no random state here.
 */
#include "makedata/soundskit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <exception>
#include <system_error>
#include <thread>

#include "makedata/audiofile.h"

namespace makedata::sfx {

namespace {

const float twopi = 6.28318530718f;

// The segment of a curve around t and how far along it t lies.
template <typename Blend>
float curveat(const Curve& c, float t, Blend blend) {
    if (c.empty()) return 0.0f;
    if (t <= c.front().t) return c.front().v;
    for (size_t i = 1; i < c.size(); ++i) {
        // Points must stand in ascending time. Two at the same time make a jump: with {1, 0.2} and
        // {1, 0.9}, t = 1 still gives 0.2 and anything later starts from 0.9.
        if (t > c[i].t) continue;
        float span = c[i].t - c[i - 1].t;
        float u = span > 0.0f ? (t - c[i - 1].t) / span : 1.0f;
        return blend(c[i - 1].v, c[i].v, u);
    }
    return c.back().v;
}


// phase is the position in the cycle, 0 to 1, and dt the part of a cycle each sample advances.
// polyblep needs dt to round off the steps of saw and square, which would alias if left sharp.
float wave(Wave w, float phase, float dt) {
    switch (w) {
        case Wave::sine: return std::sin(twopi * phase);
        case Wave::triangle: return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        case Wave::saw: return 2.0f * phase - 1.0f - polyblep(phase, dt);
        case Wave::square: {
            // The phase counted from the falling edge: 0.5 becomes 0, so the same correction
            // serves both edges of the square.
            float half = phase + 0.5f;
            half -= std::floor(half);
            return (phase < 0.5f ? 1.0f : -1.0f) + polyblep(phase, dt) - polyblep(half, dt);
        }
        case Wave::noise: return 0.0f;
    }
    return 0.0f;
}

// A smooth random wobble in -1..1 that changes about `rate` times a second.
Sound wobble(float secs, float rate, std::uint32_t seed) {
    Sound s = noise(secs, seed);
    lowpass(s, rate, 0.7f);
    lowpass(s, rate, 0.7f);
    // Filtering leaves the noise much quieter, so it is brought back to full range; voice relies
    // on that for its depths.
    normalize(s, 1.0f);
    return s;
}

// High-passes a one-shot against DC; a loop loses its mean instead, since a filter
// would start cold at the wrap.
void removedc(Sound& s, bool loop) {
    if (!loop) {
        highpass1(s, 18.0f);
        return;
    }
    double sum = 0.0;
    for (float v : s.samples) sum += v;
    float mean = s.samples.empty() ? 0.0f : static_cast<float>(sum / s.samples.size());
    for (float& v : s.samples) v -= mean;
}

// Drops a tail quieter than -60 dB below the peak: reverb rings on long after it is heard.
void trimtail(Sound& s) {
    float floor = 0.001f * peak(s);
    size_t n = s.samples.size();
    while (n > 0 && std::fabs(s.samples[n - 1]) < floor) --n;
    // Cuts back to whole frames, so a stereo sound cannot end on a left sample alone.
    n -= n % static_cast<size_t>(s.channels);
    s.samples.resize(n);
}

// The shared levels: effects peak at 0.8 unless they are long and dense, which the
// loudness ceiling holds back so a rumble does not drown a click.
const float peaktarget = 0.8f;
const float loudtarget = 0.21f;

float rms(const Sound& s) {
    double sum = 0.0;
    for (float v : s.samples) sum += v * v;
    return s.samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / s.samples.size()));
}

// The order matters. The offset goes first because it would count in peak and loudness, and the
// fades come last so that they sit on the trimmed ends. Loops skip trimming and fading, which
// would leave a gap at the wrap.
bool finish(Sound& s, const SoundFile& file) {
    if (s.samples.empty() || s.channels < 1) return false;
    for (float v : s.samples)
        if (!std::isfinite(v)) return false;
    removedc(s, file.loop);
    float p = peak(s);
    // Near silence counts as a failure, which also keeps the divisions below away from zero.
    if (p < 1e-5f) return false;
    // The smaller gain wins. At level 1 with peak 0.5, a loudness of 0.3 asks for 0.7 and the peak
    // allows 1.6, so 0.7 is used; a click of loudness 0.1 asks for 2.1 and is held to 1.6. Music
    // obeys the same peak limit.
    float g = file.rms > 0.0f ? file.rms / rms(s) : file.level * loudtarget / std::max(loudness(s), 1e-6f);
    gain(s, std::min(file.level * peaktarget / p, g));
    if (!file.loop) {
        trimtail(s);
        fadein(s, 0.0005f);
        fadeout(s, 0.008f);
    }
    return !s.samples.empty();
}

bool render(const std::string& folder, const SoundFile& file) {
    std::string path = folder + "/" + file.path;
    // An exception leaving a pool thread would end the whole program, so it becomes a failure of
    // this one file.
    try {
        Sound s = file.make();
        if (!finish(s, file)) {
            std::fprintf(stderr, "makedata: %s came out empty or broken\n", file.path);
            return false;
        }
        bool wav = path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0;
        if (wav ? writewav(path, s) : writeogg(path, s)) return true;
        std::fprintf(stderr, "makedata: cannot write %s\n", path.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "makedata: %s: %s\n", file.path, e.what());
    }
    return false;
}

}  // namespace

float levelat(const Curve& c, float t) {
    return curveat(c, t, [](float a, float b, float u) { return a + (b - a) * u; });
}

float pitchat(const Curve& c, float t) {
    return curveat(c, t, [](float a, float b, float u) {
        // Equal ratios in equal times: halfway from 200 to 800 Hz is 400, not 500. A ratio needs
        // both ends above zero, otherwise the glide is linear.
        return a > 0.0f && b > 0.0f ? a * std::pow(b / a, u) : a + (b - a) * u;
    });
}

Sound sweep(Wave w, float secs, const Curve& hz, float cents, float rate) {
    Sound s = silence(secs);
    int n = frames(s);
    float r = static_cast<float>(s.rate), phase = 0.0f;
    for (int i = 0; i < n; ++i) {
        float t = i / r;
        float f = pitchat(hz, t);
        if (cents != 0.0f) f *= std::exp2(cents / 1200.0f * std::sin(twopi * rate * t));
        // Stays under half a cycle per sample, the highest pitch the rate can carry. Adding up dt,
        // instead of multiplying pitch by time, keeps the wave continuous while the pitch moves.
        float dt = std::clamp(f / r, 0.0f, 0.49f);
        s.samples[i] = wave(w, phase, dt);
        phase += dt;
        phase -= std::floor(phase);
    }
    return s;
}

void envelope(Sound& s, const Curve& level) {
    int n = frames(s);
    float r = static_cast<float>(s.rate);
    for (int i = 0; i < n; ++i) {
        // One gain for all channels of a frame keeps the stereo balance. Past its last point the
        // curve holds that value, so a sound that should stay silent needs a final 0.
        float g = levelat(level, i / r);
        for (int c = 0; c < s.channels; ++c) s.samples[static_cast<size_t>(i) * s.channels + c] *= g;
    }
}

Sound noise(float secs, std::uint32_t seed) { return tone(Wave::noise, secs, 1.0f, 0.0f, seed); }

Sound hiss(float secs, float centre, float q, float end, std::uint32_t seed) {
    Sound s = noise(secs, seed);
    bandpass(s, centre, q, end);
    return s;
}

Sound modal(float secs, float freq, const std::vector<Mode>& modes) {
    Sound s = silence(secs);
    for (const Mode& m : modes) {
        float f = freq * m.ratio;
        // Metal at 2000 Hz keeps its fourth mode (17866 Hz) and loses the fifth (26680 Hz).
        if (f > 18000.0f || f < 15.0f) continue;
        // Each partial runs a fifth past its decay so that its end is inaudible, but no longer
        // than the whole sound.
        Sound partial = tone(Wave::sine, std::min(secs, m.decay * 1.2f + 0.01f), f);
        expdecay(partial, m.decay, 0.0005f);
        mix(s, partial, 0.0f, m.gain);
    }
    return s;
}

// Decays are seconds to -60 dB.
const std::vector<Mode> woodmodes = {{1.0f, 1.0f, 0.10f}, {2.52f, 0.45f, 0.05f}, {4.10f, 0.2f, 0.03f},
                                     {6.30f, 0.1f, 0.02f}};
const std::vector<Mode> metalmodes = {{1.0f, 1.0f, 0.9f},   {2.756f, 0.6f, 0.7f}, {5.404f, 0.4f, 0.5f},
                                      {8.933f, 0.25f, 0.35f}, {13.34f, 0.15f, 0.25f}};
const std::vector<Mode> glassmodes = {{1.0f, 1.0f, 0.6f}, {2.32f, 0.7f, 0.45f}, {4.25f, 0.5f, 0.3f},
                                      {6.63f, 0.4f, 0.22f}, {9.38f, 0.2f, 0.15f}};
// The first mode lies an octave below the given pitch and rings longest; a full ring needs about
// 1.93 s in modal.
const std::vector<Mode> bellmodes = {{0.5f, 0.35f, 1.6f}, {1.0f, 1.0f, 1.2f}, {1.19f, 0.45f, 0.9f},
                                     {1.5f, 0.3f, 0.8f},  {2.0f, 0.4f, 0.7f}, {2.51f, 0.2f, 0.5f},
                                     {3.0f, 0.12f, 0.35f}};
const std::vector<Mode> platemodes = {{1.0f, 1.0f, 1.4f},  {1.58f, 0.8f, 1.2f}, {2.13f, 0.7f, 1.0f},
                                      {2.67f, 0.6f, 0.9f}, {3.29f, 0.5f, 0.8f}, {3.87f, 0.4f, 0.7f},
                                      {4.52f, 0.35f, 0.6f}, {5.41f, 0.3f, 0.5f}, {6.23f, 0.2f, 0.4f},
                                      {7.10f, 0.15f, 0.35f}};

Sound knock(float freq, float decay, std::uint32_t seed) {
    std::vector<Mode> modes = woodmodes;
    // 0.1 is the longest decay in woodmodes, so the lowest mode ends up lasting `decay`; change
    // the two together.
    for (Mode& m : modes) m.decay *= decay / 0.1f;
    Sound s = modal(decay * 1.2f + 0.02f, freq, modes);
    Sound click = hiss(0.012f, freq * 4.0f, 0.8f, 0.0f, seed);
    expdecay(click, 0.01f, 0.0003f);
    mix(s, click, 0.0f, 0.5f);
    return s;
}

Sound clank(float freq, float ring, std::uint32_t seed) {
    std::vector<Mode> modes = metalmodes;
    for (Mode& m : modes) m.decay *= ring;
    // 0.9 is the longest decay in metalmodes, and the length must follow it or the ring is cut
    // off.
    Sound s = modal(0.9f * ring * 1.2f + 0.02f, freq, modes);
    Sound click = hiss(0.01f, std::min(9000.0f, freq * 6.0f), 0.7f, 0.0f, seed);
    expdecay(click, 0.008f, 0.0003f);
    mix(s, click, 0.0f, 0.6f);
    return s;
}

// A saw buzz plus breath noise feeds all formants side by side, and their outputs are summed. The
// seed offsets keep pitch jitter, level flutter and breath from moving in step.
Sound voice(float secs, const Curve& hz, const std::vector<Formant>& formants, float breath, float rough,
            std::uint32_t seed) {
    Sound jitter = wobble(secs, 30.0f, seed);
    Sound flutter = wobble(secs, 45.0f, seed + 7);
    Sound buzz = silence(secs);
    int n = frames(buzz);
    float r = static_cast<float>(buzz.rate), phase = 0.0f;
    for (int i = 0; i < n; ++i) {
        // At rough 1 the pitch strays by up to 6 percent and the level below dips to as little as
        // 0.4.
        float f = pitchat(hz, i / r) * (1.0f + 0.06f * rough * jitter.samples[i]);
        float dt = std::clamp(f / r, 0.0f, 0.49f);
        float amp = 1.0f - 0.6f * rough * std::fabs(flutter.samples[i]);
        buzz.samples[i] = amp * wave(Wave::saw, phase, dt);
        phase += dt;
        phase -= std::floor(phase);
    }
    mix(buzz, noise(secs, seed + 3), 0.0f, breath);
    Sound out = silence(secs);
    for (const Formant& f : formants) {
        // Each band filters a fresh copy; in series, one formant would remove what the next needs.
        Sound band = buzz;
        bandpass(band, f.freq, f.q);
        mix(out, band, 0.0f, f.gain);
    }
    return out;
}

Dice::Dice(std::uint32_t seed) : state(seed * 2654435761u + 12345u) {
    // Zero is the one state the shifts below can never leave.
    if (state == 0) state = 1;
}

float Dice::unit() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The top 24 bits fit a float exactly, so the result can reach 0 but stays below 1.
    return static_cast<float>(state >> 8) / 16777216.0f;
}

float Dice::range(float lo, float hi) { return lo + (hi - lo) * unit(); }

void scatter(Sound& dst, int count, float from, float to, float gainlo, float gainhi, std::uint32_t seed,
             const Grain& grain) {
    Dice dice(seed);
    for (int k = 0; k < count; ++k) {
        // Time, gain and the grain's own draws come from one sequence. Reordering them, or drawing
        // more inside a grain, changes all later grains.
        float at = dice.range(from, to);
        float g = dice.range(gainlo, gainhi);
        mix(dst, grain(k, dice), at, g);
    }
}

float loudness(const Sound& s) {
    size_t window = static_cast<size_t>(s.rate / 20) * s.channels, hop = window / 2;
    // A sound shorter than the window is averaged over its own length, so a brief click is not
    // measured as quieter than it is.
    if (s.samples.size() <= window) {
        double sum = 0.0;
        for (float v : s.samples) sum += v * v;
        return s.samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / s.samples.size()));
    }
    // squares[i] is the energy of the first i samples, so any window costs one subtraction.
    std::vector<double> squares(s.samples.size() + 1, 0.0);
    for (size_t i = 0; i < s.samples.size(); ++i) squares[i + 1] = squares[i] + s.samples[i] * s.samples[i];
    double best = 0.0;
    for (size_t i = 0; i + window <= s.samples.size(); i += hop) best = std::max(best, squares[i + window] - squares[i]);
    return static_cast<float>(std::sqrt(best / window));
}

// Files render at the same time, so their make functions must not change shared data. A failure
// does not stop the rest.
bool writesounds(const std::string& datafolder, const std::vector<SoundFile>& files) {
    // With no files the clamp below would have its upper bound under its lower one, which is
    // undefined.
    if (files.empty()) return true;
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    auto work = [&] {
        for (size_t i = next++; i < files.size(); i = next++)
            if (!render(datafolder, files[i])) ok = false;
    };
    // hardware_concurrency may report 0, hence at least one. The calling thread works too: 3 files
    // on 8 cores start 2 extra threads.
    size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, files.size());
    std::vector<std::thread> pool;
    try {
        for (size_t k = 1; k < threads; ++k) pool.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer threads only make it slower.
    }
    work();
    // The workers use this function's locals, so all must finish before it returns.
    for (std::thread& t : pool) t.join();
    return ok;
}

Sound whoosh(float secs, float f0, float f1, float q, std::uint32_t seed) {
    Sound s = hiss(secs, f0, q, f1, seed);
    // Peaks at 60 percent of the length, so the swell is slower than the fall.
    envelope(s, {{0.0f, 0.0f}, {secs * 0.6f, 1.0f}, {secs, 0.0f}});
    return s;
}

Sound thump(float f0, float f1, float decay) {
    Sound s = tone(Wave::sine, decay, f0, f1);
    expdecay(s, decay, 0.002f);
    return s;
}

Sound bloop(float f0, float f1, float secs) { return thump(f0, f1, secs); }

float hz(const char* note) { return notefreq(notenumber(note)); }

}  // namespace makedata::sfx
