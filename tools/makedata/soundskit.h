// Building blocks of our effects, story sounds and tunes, on top of the synth kit:
// breakpoint curves for pitch and level, struck bodies, a small formant voice,
// scattered grains, and the pool that renders and writes a list of sound files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "makedata/synth.h"

namespace makedata::sfx {

// A breakpoint curve: times in seconds; values are levels (linear between points)
// or frequencies in Hz (exponential between points, so glides sound even).
struct Point {
    float t, v;
};
using Curve = std::vector<Point>;

float levelat(const Curve& c, float t);
float pitchat(const Curve& c, float t);

// A tone whose pitch follows `hz`, with an optional vibrato of `cents` at `rate` Hz.
// Saw and square are band-limited; noise is not a pitch and gives silence.
Sound sweep(Wave wave, float secs, const Curve& hz, float cents = 0.0f, float rate = 0.0f);
// Multiplies the sound by a level curve.
void envelope(Sound& s, const Curve& level);
Sound noise(float secs, std::uint32_t seed);
// Noise through a band-pass whose centre glides to `end` Hz (end <= 0: steady).
Sound hiss(float secs, float centre, float q, float end, std::uint32_t seed);
// Air rushing past: band-passed noise that swells and dies.
Sound whoosh(float secs, float f0, float f1, float q, std::uint32_t seed);
// A sine gliding from f0 to f1 that dies away: a soft low landing (thump) or, pitched up, a
// round bubble of a pop (bloop).
Sound thump(float f0, float f1, float decay);
Sound bloop(float f0, float f1, float secs);
// The frequency of a note by name ("E6").
float hz(const char* note);

// A struck body: one decaying sine per mode at freq * ratio. Modes above the audible
// band are left out.
struct Mode {
    float ratio, gain, decay;
};
Sound modal(float secs, float freq, const std::vector<Mode>& modes);
extern const std::vector<Mode> woodmodes, metalmodes, glassmodes, bellmodes, platemodes;
// A wooden knock: wood modes under a short bright click.
Sound knock(float freq, float decay, std::uint32_t seed);
// A metal hit: metal modes under a short bright click; `ring` scales the decays.
Sound clank(float freq, float ring, std::uint32_t seed);

// A creature's voice: a buzz following `hz` through formant band-passes. `breath` mixes
// in noise shaped by the same formants; `rough` 0..1 makes it growl.
struct Formant {
    float freq, q, gain;
};
Sound voice(float secs, const Curve& hz, const std::vector<Formant>& formants, float breath, float rough,
            std::uint32_t seed);

// Seeded dice: the same draws on every run.
struct Dice {
    std::uint32_t state;
    explicit Dice(std::uint32_t seed);
    float unit();  // 0..1
    float range(float lo, float hi);
};

// Mixes `count` grains at random times in [from, to) with random gains; grain(k, dice)
// makes the k-th.
using Grain = std::function<Sound(int k, Dice& dice)>;
void scatter(Sound& dst, int count, float from, float to, float gainlo, float gainhi, std::uint32_t seed,
             const Grain& grain);

// The loudest stretch: RMS of the loudest 50 ms window.
float loudness(const Sound& s);

// One file to render.
struct SoundFile {
    const char* path;  // below the data folder; a ".wav" name is written as WAV
    std::function<Sound()> make;
    float level = 1.0f;  // against the shared target
    bool loop = false;
    // Music is levelled by its overall RMS instead, so tunes sit evenly against
    // each other whatever their loudest beat (0: levelled as an effect).
    float rms = 0.0f;
};
// Renders and writes every file on a thread pool; false when any failed (named on stderr).
bool writesounds(const std::string& datafolder, const std::vector<SoundFile>& files);

}  // namespace makedata::sfx
