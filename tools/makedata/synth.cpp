/*
 * Computes sound effects and music as float samples, with the channels of a frame stored side by
 * side. Oscillators return new sounds; envelopes, filters and effects then change a sound in
 * place, and mix adds one sound into another, lengthening it when needed. For tunes, score turns
 * text into notes, and sequence has an instrument render them and mixes the results in by beat;
 * drums does the same from a pattern string. Random noise comes from explicit seeds, so equal
 * arguments give equal samples. The loop functions shorten or wrap a sound, so they belong after
 * the effects that add tails.
 */
#include "makedata/synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace makedata {

namespace {

const float pi = 3.14159265358979f;
const float twopi = 2.0f * pi;

// xorshift32 with a scrambled seed: a zero seed must not give a silent generator.
struct Rng {
    uint32_t state;
    explicit Rng(uint32_t seed) : state(seed * 0x9e3779b9u + 0x7f4a7c15u) {
        // Shifts and xors can never leave state 0, so it is replaced.
        if (state == 0) state = 1;
    }
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The top 24 bits fit a float exactly. They map 0 to -1 and the largest value to just
        // under 1.
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

// Rounds to the nearest frame and turns negative times into 0: 0.25 s at 44100 Hz is 11025 frames.
int count(float seconds, int rate) { return std::max(0, static_cast<int>(std::lround(seconds * rate))); }

Sound blank(int n, int channels, int rate) {
    Sound s;
    s.rate = rate;
    s.channels = channels;
    s.samples.assign(static_cast<size_t>(n) * channels, 0.0f);
    return s;
}

// Frequency at fraction t of a sweep, exponential so it sounds even.
float sweep(float f0, float f1, float t) { return f1 > 0.0f ? f0 * std::pow(f1 / f0, t) : f0; }


// Floor also brings negative phases into 0..1: 1.25 becomes 0.25, and -0.25 becomes 0.75.
float wrap(float phase) { return phase - std::floor(phase); }

// sin(2 pi phase) to about 1e-5, several times quicker than std::sin: folded onto a
// quarter turn, then a Taylor series.
float sinturn(float phase) {
    float t = phase - std::floor(phase + 0.5f);  // -0.5..0.5
    // Sine mirrors around a quarter turn, so the outer parts fold inward. Phase 0.7 first becomes
    // -0.3, then -0.2, which has the same sine, about -0.951. The series is accurate only this
    // close to zero.
    if (t > 0.25f) t = 0.5f - t;
    if (t < -0.25f) t = -0.5f - t;
    float x = twopi * t, x2 = x * x;
    return x * (1.0f - x2 / 6.0f * (1.0f - x2 / 20.0f * (1.0f - x2 / 42.0f * (1.0f - x2 / 72.0f))));
}

// Apart from sine and noise, the waves expect a phase already wrapped into 0..1. dt matters only
// to the waves with jumps, saw and square.
float oscillate(Wave wave, float phase, float dt, Rng& rng) {
    switch (wave) {
        case Wave::sine: return sinturn(phase);
        // The saw drops by 2 at the wrap, and subtracting the correction pulls both sides of the
        // drop to 0.
        case Wave::saw: return 2.0f * phase - 1.0f - polyblep(phase, dt);
        case Wave::square: {
            float v = phase < 0.5f ? 1.0f : -1.0f;
            // Two jumps a turn: up at phase 0, where the correction is added, and down at 0.5,
            // where it is subtracted half a turn shifted.
            return v + polyblep(phase, dt) - polyblep(wrap(phase + 0.5f), dt);
        }
        case Wave::triangle: return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        case Wave::noise: return rng.next();
    }
    return 0.0f;
}

// Applies env(i, n) to every frame.
template <typename Env>
void shape(Sound& s, Env env) {
    int n = frames(s);
    for (int i = 0; i < n; ++i) {
        // Worked out once a frame and used for all its channels, so an envelope cannot shift the
        // stereo balance. It gets n as well, so that fades can count back from the end.
        float g = env(i, n);
        for (int c = 0; c < s.channels; ++c) s.samples[static_cast<size_t>(i) * s.channels + c] *= g;
    }
}

struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

enum class Pass { low, high, band };

// Coefficients from the RBJ audio-EQ cookbook.
Biquad design(Pass pass, float freq, float q, int rate) {
    // Stays below half the sample rate, where sin(w) and with it alpha would reach zero. At 44100
    // Hz the ceiling is 19845 Hz.
    float f = std::clamp(freq, 10.0f, 0.45f * rate);
    float w = twopi * f / rate;
    float alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
    float cw = std::cos(w);
    // The coefficients below are divided by a0, so the filter loop has no division to do.
    float a0 = 1.0f + alpha;
    Biquad b;
    if (pass == Pass::low) {
        b.b0 = (1.0f - cw) / 2.0f / a0;
        b.b1 = (1.0f - cw) / a0;
        b.b2 = b.b0;
    } else if (pass == Pass::high) {
        b.b0 = (1.0f + cw) / 2.0f / a0;
        b.b1 = -(1.0f + cw) / a0;
        b.b2 = b.b0;
    } else {
        b.b0 = alpha / a0;
        b.b1 = 0.0f;
        b.b2 = -alpha / a0;
    }
    b.a1 = -2.0f * cw / a0;
    b.a2 = (1.0f - alpha) / a0;
    return b;
}

void biquad(Sound& s, Pass pass, float f0, float q, float f1) {
    int n = frames(s);
    for (int c = 0; c < s.channels; ++c) {
        // Each channel starts with an empty history, so nothing leaks from one into the next. The
        // history survives a redesign, which keeps a sweep free of restarts.
        float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        Biquad b = design(pass, f0, q, s.rate);
        for (int i = 0; i < n; ++i) {
            // A sweep redesigns every 32 frames: smooth to the ear, cheap to run.
            if (f1 > 0.0f && i % 32 == 0) b = design(pass, sweep(f0, f1, static_cast<float>(i) / n), q, s.rate);
            float& v = s.samples[static_cast<size_t>(i) * s.channels + c];
            float y = b.b0 * v + b.b1 * x1 + b.b2 * x2 - b.a1 * y1 - b.a2 * y2;
            x2 = x1;
            // v refers to the sample itself and still holds the input here; it has to be saved
            // before the output overwrites it.
            x1 = v;
            y2 = y1;
            y1 = y;
            v = y;
        }
    }
}

void grow(Sound& s, int framecount) {
    size_t want = static_cast<size_t>(framecount) * s.channels;
    // Never shortens. The resize may move the samples, so take pointers into them only afterwards.
    if (s.samples.size() < want) s.samples.resize(want, 0.0f);
}

// Extra frames a decaying tail needs to fall to -60 dB, capped at ten seconds.
int tailframes(float period, float feedback, int rate) {
    // Without feedback there is a single repeat, so one period is enough.
    if (feedback <= 0.0f) return count(period, rate);
    // Solves feedback^repeats = 0.001. Feedback 0.5 gives about 10 repeats, so a period of 0.25 s
    // needs about 2.74 s. The 0.99 limit keeps the divisor away from log(1) = 0.
    float repeats = std::log(0.001f) / std::log(std::min(feedback, 0.99f));
    return count(std::min(10.0f, period * (repeats + 1.0f)), rate);
}

struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0.0f;
    // The slot is read before it is refilled, so the delay equals the buffer length; the buffer
    // must not be empty. Store is a running average inside the loop: more damp makes high
    // frequencies die sooner with each pass.
    float process(float x, float feedback, float damp) {
        float out = buf[pos];
        store = out * (1.0f - damp) + store * damp;
        buf[pos] = x + store * feedback;
        pos = (pos + 1) % buf.size();
        return out;
    }
};

struct Allpass {
    std::vector<float> buf;
    size_t pos = 0;
    // Turns one click into a series: -1 at once, then 1, 0.5, 0.25 and so on, one buffer length
    // apart. That thickens the separate comb echoes.
    float process(float x) {
        float delayed = buf[pos];
        float out = delayed - x;
        buf[pos] = x + delayed * 0.5f;
        pos = (pos + 1) % buf.size();
        return out;
    }
};

// Tuning of the classic Schroeder-Moorer room, in frames at 44.1 kHz.
const int comblengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
const int allpasslengths[] = {556, 441, 341, 225};

void reverbchannel(Sound& s, int channel, int spread, float feedback, float damp, float wet) {
    float scale = static_cast<float>(s.rate) / 44100.0f;
    std::vector<Comb> combs;
    // Lengths scale with the sample rate to keep the same times: 1116 frames become 558 at 22050
    // Hz. At least one slot is kept, since the position is taken modulo the size.
    for (int len : comblengths) combs.push_back({std::vector<float>(std::max(1, static_cast<int>((len + spread) * scale)), 0.0f)});
    std::vector<Allpass> allpasses;
    for (int len : allpasslengths) allpasses.push_back({std::vector<float>(std::max(1, static_cast<int>((len + spread) * scale)), 0.0f)});
    int n = frames(s);
    for (int i = 0; i < n; ++i) {
        float& v = s.samples[static_cast<size_t>(i) * s.channels + channel];
        // Turned down first, because eight combs with feedback add up.
        float in = v * 0.015f;
        float out = 0.0f;
        // The combs run side by side on the same input, while the allpasses below run one after
        // another on their sum.
        for (Comb& c : combs) out += c.process(in, feedback, damp);
        for (Allpass& a : allpasses) out = a.process(out);
        v += out * wet * 3.0f;
    }
}

Sound note(Wave wave, float seconds, float freq, float amp) {
    Sound s = tone(wave, seconds, freq);
    gain(s, amp);
    return s;
}

}  // namespace

// Band-limiting correction at a saw's jump (PolyBLEP); dt is the phase step.
float polyblep(float t, float dt) {
    // The correction climbs from 0 to 1 in the step before the jump and runs from -1 back to 0 in
    // the step after it. Elsewhere it is 0, so the rest of the wave is untouched.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

int frames(const Sound& s) { return s.channels > 0 ? static_cast<int>(s.samples.size() / s.channels) : 0; }

float seconds(const Sound& s) { return s.rate > 0 ? static_cast<float>(frames(s)) / s.rate : 0.0f; }

Sound silence(float secs, int channels, int rate) { return blank(count(secs, rate), channels, rate); }

// ---- oscillators

Sound tone(Wave wave, float secs, float f0, float f1, uint32_t seed) {
    // An f1 of 0 or less holds f0 for the whole tone. A sweep needs f0 above 0, as it works with
    // the ratio f1 / f0.
    Sound s = silence(secs);
    Rng rng(seed);
    int n = frames(s);
    float phase = 0.0f;
    // An exponential sweep multiplies the step by the same ratio every frame.
    float dt = f0 / s.rate, ratio = f1 > 0.0f ? std::pow(f1 / f0, 1.0f / std::max(1, n)) : 1.0f;
    for (int i = 0; i < n; ++i) {
        // Re-anchored now and then, so rounding cannot drift a long sweep off pitch.
        if (ratio != 1.0f && i % 256 == 0) dt = sweep(f0, f1, static_cast<float>(i) / n) / s.rate;
        s.samples[i] = oscillate(wave, phase, dt, rng);
        // Phase is accumulated rather than computed from time, so a changing pitch never makes the
        // wave jump.
        phase = wrap(phase + dt);
        dt *= ratio;
    }
    return s;
}

Sound fmtone(float secs, float carrier, float ratio, float index, float indexend) {
    Sound s = silence(secs);
    int n = frames(s);
    float pc = 0.0f, pm = 0.0f;
    float dc = carrier / s.rate, dm = carrier * ratio / s.rate;
    // Indexend is a share of index, not a depth of its own: 2.2 with 0.15 fades toward 0.33. The
    // tiny floor keeps the per-frame factor above zero.
    float depth = index, fall = std::pow(std::max(indexend, 1e-6f), 1.0f / std::max(1, n));
    for (int i = 0; i < n; ++i) {
        // The depth is in radians and is divided by a full turn, because sinturn counts in turns.
        s.samples[i] = sinturn(pc + depth / twopi * sinturn(pm));
        pc = wrap(pc + dc);
        pm = wrap(pm + dm);
        depth *= fall;
    }
    return s;
}

Sound pluck(float secs, float freq, float brightness, uint32_t seed) {
    Sound s = silence(secs);
    float b = std::clamp(brightness, 0.0f, 1.0f);
    float mixnext = 0.5f - 0.4f * b;  // less averaging rings brighter and longer
    // Averaging two neighbours delays the loop by mixnext frames, so that much is taken off the
    // length. For 440 Hz at 44100 Hz with brightness 0.5, 100.23 - 0.3 rounds to 100 slots.
    int len = std::max(2, static_cast<int>(std::lround(s.rate / freq - mixnext)));
    std::vector<float> line(len);
    Rng rng(seed);
    float smooth = 0.0f, cut = 0.25f + 0.75f * b;
    for (float& v : line) {
        // Smooths the starting noise: at brightness 0 it moves a quarter of the way to each new
        // value, at 1 it takes the noise as it is.
        smooth += cut * (rng.next() - smooth);
        v = smooth;
    }
    float damping = 0.996f + 0.0035f * b;
    int n = frames(s);
    for (int i = 0; i < n; ++i) {
        int k = i % len;
        float out = line[k];
        // The next slot always holds the sample that sounds one frame later, even at the wrap,
        // where slot 0 has already been renewed. This replaces the current slot for its next pass,
        // slightly quieter and duller.
        line[k] = damping * ((1.0f - mixnext) * out + mixnext * line[(k + 1) % len]);
        s.samples[i] = out;
    }
    highpass1(s, 30.0f);  // the noise burst has a little DC
    return s;
}

void tremolo(Sound& s, float rate, float depth) {
    float r = static_cast<float>(s.rate);
    // Only ever turns the sound down: depth 0.4 swings between 0.6 and 1, starting at 0.8.
    shape(s, [&](int i, int) { return 1.0f - depth * 0.5f * (1.0f + std::sin(twopi * rate * i / r)); });
}

Sound vibrato(Wave wave, float secs, float freq, float rate, float cents) {
    Sound s = silence(secs);
    Rng rng(1);
    int n = frames(s);
    float phase = 0.0f, dt = freq / s.rate;
    for (int i = 0; i < n; ++i) {
        // The wobble is slow, so its pitch is worked out every 16 frames.
        if (i % 16 == 0) dt = freq * std::exp2(cents / 1200.0f * std::sin(twopi * rate * i / s.rate)) / s.rate;
        s.samples[i] = oscillate(wave, phase, dt, rng);
        phase = wrap(phase + dt);
    }
    return s;
}

// ---- envelopes

void adsr(Sound& s, float attack, float decay, float sustain, float release) {
    // Stages last at least one frame, so the divisions below never meet a zero.
    float a = std::max(1.0f, attack * s.rate), d = std::max(1.0f, decay * s.rate);
    float r = std::max(1.0f, release * s.rate);
    auto level = [&](float i) {
        if (i < a) return i / a;
        if (i < a + d) return 1.0f - (1.0f - sustain) * (i - a) / d;
        return sustain;
    };
    shape(s, [&](int i, int n) {
        // The release is counted back from the end and must be shorter than the sound: starting at
        // frame 0 it would scale level(0), which is 0. The instruments below cap it at a share of
        // secs.
        float start = std::max(0.0f, n - r);
        if (i < start) return level(static_cast<float>(i));
        // Falls from whatever level was reached at that point, so a note cut off during attack or
        // decay does not jump.
        return level(start) * std::max(0.0f, 1.0f - (i - start) / r);
    });
}

void expdecay(Sound& s, float decay, float attack) {
    // 6.9078 is ln 1000, so the level is down to a thousandth, -60 dB, after `decay` seconds. The
    // decay already runs during the attack.
    float k = 6.9078f / std::max(1e-4f, decay * s.rate);
    float a = std::max(1.0f, attack * s.rate);
    shape(s, [&](int i, int) { return std::min(1.0f, i / a) * std::exp(-k * i); });
}

void fadein(Sound& s, float secs) {
    float len = std::max(1.0f, secs * s.rate);
    shape(s, [&](int i, int) {
        float t = std::min(1.0f, i / len);
        // An S-curve that is flat at both ends, so the fade has no audible corner: a quarter of
        // the way in, the gain is 0.156.
        return t * t * (3.0f - 2.0f * t);
    });
}

void fadeout(Sound& s, float secs) {
    float len = std::max(1.0f, secs * s.rate);
    shape(s, [&](int i, int n) {
        // Counts back from the last frame, which lands exactly on 0.
        float t = std::min(1.0f, (n - 1 - i) / len);
        return t * t * (3.0f - 2.0f * t);
    });
}

// ---- filters

void lowpass1(Sound& s, float cutoff) {
    // The share of the remaining distance that y covers each frame; a higher cutoff follows the
    // input faster.
    float a = 1.0f - std::exp(-twopi * cutoff / s.rate);
    int n = frames(s);
    for (int c = 0; c < s.channels; ++c) {
        float y = 0.0f;
        for (int i = 0; i < n; ++i) {
            float& v = s.samples[static_cast<size_t>(i) * s.channels + c];
            y += a * (v - y);
            v = y;
        }
    }
}

void highpass1(Sound& s, float cutoff) {
    float a = 1.0f - std::exp(-twopi * cutoff / s.rate);
    int n = frames(s);
    for (int c = 0; c < s.channels; ++c) {
        float y = 0.0f;
        for (int i = 0; i < n; ++i) {
            float& v = s.samples[static_cast<size_t>(i) * s.channels + c];
            y += a * (v - y);
            // y follows the slow part of the signal, and taking it away leaves the fast part.
            v -= y;
        }
    }
}

void lowpass(Sound& s, float cutoff, float q, float end) { biquad(s, Pass::low, cutoff, q, end); }
void highpass(Sound& s, float cutoff, float q, float end) { biquad(s, Pass::high, cutoff, q, end); }
void bandpass(Sound& s, float centre, float q, float end) { biquad(s, Pass::band, centre, q, end); }

// ---- mixing and effects

void mix(Sound& dst, const Sound& src, float at, float g, float pan) {
    if (src.rate != dst.rate) throw std::invalid_argument("mix: sample rates differ");
    int start = static_cast<int>(std::lround(at * dst.rate));
    int n = frames(src);
    // A negative `at` drops the frames that would fall before the start: -0.01 s at 44100 Hz skips
    // 441 of them.
    int skip = std::max(0, -start);
    if (n <= skip) return;
    // Must come before the pointers below are taken. The check above ensures that start + n is
    // positive.
    grow(dst, start + n);
    float p = std::clamp(pan, -1.0f, 1.0f);
    // Constant-power panning, scaled so that the centre gives 1 on both sides and hard left gives
    // 1.414 and 0. It is used only when a mono source goes into stereo.
    float left = std::cos((p + 1.0f) * pi / 4.0f) * 1.41421356f;
    float right = std::sin((p + 1.0f) * pi / 4.0f) * 1.41421356f;
    for (int i = skip; i < n; ++i) {
        float* d = &dst.samples[static_cast<size_t>(start + i) * dst.channels];
        const float* sv = &src.samples[static_cast<size_t>(i) * src.channels];
        if (dst.channels == src.channels) {
            for (int c = 0; c < dst.channels; ++c) d[c] += g * sv[c];
        } else if (dst.channels == 2) {
            d[0] += g * left * sv[0];
            d[1] += g * right * sv[0];
        } else {
            d[0] += g * 0.5f * (sv[0] + sv[1]);
        }
    }
}

void gain(Sound& s, float g) {
    for (float& v : s.samples) v *= g;
}

float peak(const Sound& s) {
    float p = 0.0f;
    for (float v : s.samples) p = std::max(p, std::fabs(v));
    return p;
}

void normalize(Sound& s, float target) {
    float p = peak(s);
    // A nearly silent sound is left alone rather than blown up or divided by zero.
    if (p > 1e-6f) gain(s, target / p);
}

Sound tostereo(const Sound& mono, float pan) {
    Sound s = blank(0, 2, mono.rate);
    mix(s, mono, 0.0f, 1.0f, pan);
    grow(s, frames(mono));
    return s;
}

void echo(Sound& s, float time, float feedback, float wet, bool keeplength) {
    int delay = std::max(1, count(time, s.rate));
    // The dry length has to be noted before the sound grows, as it limits what feeds the echoes.
    int n = frames(s);
    if (!keeplength) grow(s, n + tailframes(time, feedback, s.rate));
    int total = frames(s);
    std::vector<float> echoes(s.samples.size(), 0.0f);
    // Counted in samples, a whole number of frames, so left echoes stay on the left.
    size_t step = static_cast<size_t>(delay) * s.channels;
    for (size_t i = step; i < static_cast<size_t>(total) * s.channels; ++i)
        echoes[i] = (i - step < static_cast<size_t>(n) * s.channels ? s.samples[i - step] : 0.0f) +
                    feedback * echoes[i - step];
    // Echoes are built apart and added last, so wet sets their loudness but not their decay. With
    // feedback 0.5 and wet 0.4, a click of 1 returns as 0.4, 0.2, 0.1.
    for (size_t i = 0; i < echoes.size(); ++i) s.samples[i] += wet * echoes[i];
}

void reverb(Sound& s, float size, float damp, float wet, bool keeplength) {
    float feedback = 0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f);
    // 0.032 s lies in the middle of the comb delays. Size 0.5 gives feedback 0.84 and a tail of
    // about 1.3 s.
    if (!keeplength) grow(s, frames(s) + tailframes(0.032f, feedback, s.rate));
    for (int c = 0; c < s.channels; ++c) reverbchannel(s, c, 23 * c, feedback, std::clamp(damp, 0.0f, 1.0f) * 0.4f, wet);
}

void softclip(Sound& s, float drive) {
    // Dividing by this maps an input of 1 to 0.98 for any drive from 0.01 up. Drive 2 lifts 0.5 to
    // about 0.77.
    float norm = std::tanh(std::max(drive, 0.01f));
    for (float& v : s.samples) v = std::tanh(drive * v) / norm * 0.98f;
}

void trim(Sound& s, float secs) {
    size_t n = static_cast<size_t>(count(secs, s.rate)) * s.channels;
    if (s.samples.size() > n) s.samples.resize(n);
}

// ---- loops

void makeloop(Sound& s, float overlap, bool equalpower) {
    int n = frames(s);
    // At most half the sound, so the head and the tail being blended never overlap.
    int len = std::min(count(overlap, s.rate), n / 2);
    if (len <= 0) return;
    int tail = n - len;
    for (int i = 0; i < len; ++i) {
        float t = (i + 0.5f) / len;
        // The equal-power curves keep in² + out² at 1, which holds the loudness of unrelated
        // material such as noise; the straight ones add up to 1 and suit parts that match.
        float in = equalpower ? std::sin(t * pi / 2.0f) : t;
        float out = equalpower ? std::cos(t * pi / 2.0f) : 1.0f - t;
        for (int c = 0; c < s.channels; ++c) {
            size_t head = static_cast<size_t>(i) * s.channels + c;
            size_t end = static_cast<size_t>(tail + i) * s.channels + c;
            // The end fades out under the beginning. The frame after the new last one was the
            // first of the old tail, so the loop point carries on smoothly. 10 s with 2 s overlap
            // leaves 8 s.
            s.samples[head] = s.samples[head] * in + s.samples[end] * out;
        }
    }
    s.samples.resize(static_cast<size_t>(tail) * s.channels);
}

void foldloop(Sound& s, float length) {
    size_t n = static_cast<size_t>(count(length, s.rate)) * s.channels;
    if (n == 0) return;
    grow(s, static_cast<int>(n / s.channels));
    // Adds what rings past the loop point to the start: with a length of 8 s, a 9.5 s sound puts
    // its last 1.5 s there. n is a multiple of the channel count, so channels stay apart.
    for (size_t i = n; i < s.samples.size(); ++i) s.samples[i % n] += s.samples[i];
    s.samples.resize(n);
}

// ---- notes and tunes

float notefreq(int n) { return 440.0f * std::pow(2.0f, (n - 69) / 12.0f); }

int notenumber(const std::string& name) {
    // Counted from C, where an octave begins, which is why A and B have the highest values.
    static const int semitone[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (name.empty()) return -1;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int n = semitone[letter - 'A'];
    size_t i = 1;
    // The first character is already taken as the letter, so "b3" is the note B and "bb3" its
    // flat.
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) n += name[i++] == '#' ? 1 : -1;
    bool negative = i < name.size() && name[i] == '-';
    if (negative) ++i;
    if (i >= name.size()) return -1;
    int octave = 0;
    for (; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
        octave = octave * 10 + (name[i] - '0');
        // Checked digit by digit, so a long run of digits cannot overflow.
        if (octave > 9) return -1;
    }
    // C4 gives (4 + 1) * 12 + 0 = 60, and Bb3 gives 4 * 12 + 10 = 58. The valid range runs from
    // C-1 to G9.
    int midi = ((negative ? -octave : octave) + 1) * 12 + n;
    return midi >= 0 && midi <= 127 ? midi : -1;
}

namespace {

bool number(const std::string& text, float& out) {
    if (text.empty()) return false;
    std::istringstream in(text);
    in >> out;
    // The whole text has to be used up: "1.5x" and negative numbers are refused.
    return !in.fail() && in.eof() && out >= 0.0f;
}

// One token of a score; false when it is malformed.
bool token(std::string tok, float beat, std::vector<Note>& out, float& length) {
    float velocity = 1.0f;
    length = 1.0f;
    // The velocity is cut off before the length, so the order is fixed: "C4+E4:0.5!0.8" is two
    // notes of half a beat at velocity 0.8.
    size_t bang = tok.find('!');
    if (bang != std::string::npos) {
        if (!number(tok.substr(bang + 1), velocity)) return false;
        tok.resize(bang);
    }
    size_t colon = tok.find(':');
    if (colon != std::string::npos) {
        if (!number(tok.substr(colon + 1), length) || length <= 0.0f) return false;
        tok.resize(colon);
    }
    // A rest adds no note, but its length still moves the beat on.
    if (tok == ".") return true;
    // Getline drops an empty last part, so "C4+" would pass as a plain C4 without this check.
    if (tok.empty() || tok.back() == '+' || tok.front() == '+' || tok.find("++") != std::string::npos) return false;
    std::istringstream parts(tok);
    std::string part;
    bool any = false;
    while (std::getline(parts, part, '+')) {
        int n = notenumber(part);
        if (n < 0) return false;
        // Notes of a chord share beat and length. If a later part is bad, those already added
        // remain in out, and score throws them away.
        out.push_back({beat, length, n, velocity});
        any = true;
    }
    return any;
}

}  // namespace

std::vector<Note> score(const std::string& text, float startbeat, std::string* error) {
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string tok;
    float beat = startbeat;
    while (in >> tok) {
        float length = 1.0f;
        if (!token(tok, beat, notes, length)) {
            if (error) *error = "bad note \"" + tok + "\"";
            // One bad token discards the whole score. An empty text also gives no notes but leaves
            // error untouched, which tells the two apart.
            return {};
        }
        beat += length;
    }
    return notes;
}

Instrument pluckedinstrument(float brightness) {
    return [brightness](float f, float secs, float vel) {
        // Seeding with the pitch makes repeats of a note identical while different pitches get
        // different noise.
        Sound s = pluck(secs, f, brightness, static_cast<uint32_t>(f));
        gain(s, vel);
        fadein(s, 0.002f);  // the noise burst would click at full strength
        fadeout(s, std::min(0.05f, secs * 0.3f));
        return s;
    };
}

Instrument bellinstrument() {
    return [](float f, float secs, float vel) {
        Sound s = fmtone(secs, f, 3.5f, 2.2f, 0.15f);
        Sound shimmer = fmtone(secs, f * 2.0f, 1.41f, 0.6f, 0.3f);
        mix(s, shimmer, 0.0f, 0.25f);
        // Short notes keep a decay of at least 0.2 s, so they are cut off by their length rather
        // than damped faster.
        expdecay(s, std::max(0.2f, secs), 0.003f);
        gain(s, 0.7f * vel);
        return s;
    };
}

Instrument padinstrument() {
    return [](float f, float secs, float vel) {
        Sound s = silence(secs);
        const float detune[] = {-0.006f, 0.0f, 0.0065f};
        // Three slightly detuned saws beat slowly against each other: for 440 Hz they lie at about
        // 437.4, 440 and 442.9 Hz.
        for (float d : detune) mix(s, tone(Wave::saw, secs, f * (1.0f + d)), 0.0f, 0.25f);
        mix(s, tone(Wave::sine, secs, f * 0.5f), 0.0f, 0.3f);
        lowpass(s, std::min(3.0f * f, 2500.0f), 0.6f);
        adsr(s, std::min(0.4f, secs * 0.3f), 0.3f, 0.8f, std::min(0.5f, secs * 0.4f));
        gain(s, vel);
        return s;
    };
}

Instrument fluteinstrument() {
    return [](float f, float secs, float vel) {
        Sound s = vibrato(Wave::sine, secs, f, 5.0f, 12.0f);
        mix(s, vibrato(Wave::sine, secs, 2.0f * f, 5.0f, 12.0f), 0.0f, 0.15f);
        // The 1.0 is a mere filler, as noise ignores its pitch; the bandpass then centres the
        // breath an octave above the note.
        Sound breath = tone(Wave::noise, secs, 1.0f, 0.0f, static_cast<uint32_t>(f));
        bandpass(breath, f * 2.0f, 2.0f);
        mix(s, breath, 0.0f, 0.12f);
        adsr(s, 0.05f, 0.1f, 0.75f, std::min(0.15f, secs * 0.3f));
        gain(s, 0.6f * vel);
        return s;
    };
}

Instrument marimbainstrument() {
    return [](float f, float secs, float vel) {
        Sound s = tone(Wave::sine, secs, f);
        Sound overtone = tone(Wave::sine, secs, f * 3.98f);
        // Shortened before mixing, so the bright strike dies away first and the plain tone rings
        // on.
        expdecay(overtone, 0.08f);
        mix(s, overtone, 0.0f, 0.3f);
        expdecay(s, std::min(secs, 0.9f), 0.001f);
        gain(s, 0.8f * vel);
        return s;
    };
}

Instrument bassinstrument() {
    return [](float f, float secs, float vel) {
        Sound s = tone(Wave::triangle, secs, f);
        mix(s, tone(Wave::sine, secs, f), 0.0f, 0.6f);
        lowpass(s, 600.0f, 0.7f);
        adsr(s, 0.01f, 0.15f, 0.6f, std::min(0.1f, secs * 0.3f));
        gain(s, 0.6f * vel);
        return s;
    };
}

void sequence(Sound& dst, const std::vector<Note>& notes, float bpm, const Instrument& instrument, float g, float pan,
              float ring) {
    float beat = 60.0f / bpm;
    for (const Note& n : notes) {
        // Ring lengthens the sound without moving the next note, so notes can overlap. At 120 bpm
        // a beat is 0.5 s, so a one-beat note with ring 0.3 lasts 0.8 s.
        Sound s = instrument(notefreq(n.note), n.length * beat + ring, n.velocity);
        mix(dst, s, n.beat * beat, g, pan);
    }
}

Sound drum(Drum kind, float velocity, uint32_t seed) {
    Sound s;
    switch (kind) {
        case Drum::kick: {
            // The falling pitch makes the thump: halfway through, it has dropped from 140 to about
            // 77 Hz.
            s = tone(Wave::sine, 0.4f, 140.0f, 42.0f);
            expdecay(s, 0.4f, 0.001f);
            Sound click = tone(Wave::noise, 0.01f, 1.0f, 0.0f, seed);
            lowpass(click, 3000.0f);
            mix(s, click, 0.0f, 0.3f);
            break;
        }
        case Drum::snare: {
            s = tone(Wave::noise, 0.25f, 1.0f, 0.0f, seed);
            bandpass(s, 2200.0f, 0.6f);
            expdecay(s, 0.2f);
            Sound body = note(Wave::triangle, 0.12f, 185.0f, 0.6f);
            expdecay(body, 0.1f);
            mix(s, body, 0.0f);
            break;
        }
        case Drum::hat:
            s = tone(Wave::noise, 0.08f, 1.0f, 0.0f, seed);
            highpass(s, 7000.0f, 0.7f);
            expdecay(s, 0.07f);
            break;
        case Drum::shaker:
            s = tone(Wave::noise, 0.1f, 1.0f, 0.0f, seed);
            bandpass(s, 5500.0f, 1.2f);
            adsr(s, 0.02f, 0.03f, 0.4f, 0.05f);
            break;
        case Drum::tom:
            s = tone(Wave::sine, 0.35f, 190.0f, 110.0f);
            expdecay(s, 0.3f, 0.001f);
            break;
        case Drum::clap: {
            s = silence(0.3f);
            for (int k = 0; k < 3; ++k) {
                // Three bursts 11 ms apart, two short and a long last one, heard as several hands.
                // Adding k to the seed gives them different noise.
                Sound burst = tone(Wave::noise, k == 2 ? 0.25f : 0.012f, 1.0f, 0.0f, seed + k);
                expdecay(burst, k == 2 ? 0.18f : 0.012f);
                mix(s, burst, 0.011f * k);
            }
            bandpass(s, 1300.0f, 0.9f);
            break;
        }
    }
    // Done last, so the layers above set only the balance within a drum; its peak is 0.9 times the
    // velocity.
    normalize(s, 0.9f * velocity);
    return s;
}

void drums(Sound& dst, const std::string& pattern, Drum kind, float bpm, float stepbeats, float startbeat, float g,
           float pan) {
    float beat = 60.0f / bpm;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Any other character is a silent step, but it still takes up its time.
        if (c != 'x' && c != 'o') continue;
        // The seed follows the position, so repeated hits differ slightly while the pattern
        // renders the same each time.
        Sound hit = drum(kind, c == 'x' ? 1.0f : 0.5f, static_cast<uint32_t>(i + 1));
        mix(dst, hit, (startbeat + stepbeats * i) * beat, g, pan);
    }
}

}  // namespace makedata
