// A small synthesiser for the game's effects, ambience loops and tunes.
// Sounds are float samples in -1..1, interleaved when stereo; times are in seconds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace makedata {

struct Sound {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;
};

int frames(const Sound& s);
float seconds(const Sound& s);
Sound silence(float seconds, int channels = 1, int rate = 44100);

// ---- oscillators (mono)
enum class Wave { sine, square, saw, triangle, noise };

// A tone of `seconds` at amplitude 1 whose pitch glides exponentially from f0 to f1
// (f1 <= 0: steady). Square, saw and triangle are band-limited, so sweeps do not alias.
// Noise is white and seeded, so it sounds the same on every run.
Sound tone(Wave wave, float seconds, float f0, float f1 = 0.0f, std::uint32_t seed = 1);
// Two-operator FM: bells, chimes and glassy plucks. The modulation index decays from
// index to index * indexend over the sound, which is what makes a bell ring out.
Sound fmtone(float seconds, float carrier, float ratio, float index, float indexend = 1.0f);
// Plucked string (Karplus-Strong); brightness 0..1.
Sound pluck(float seconds, float freq, float brightness = 0.5f, std::uint32_t seed = 1);
// Multiplies by (1 + depth * sin) at `rate` Hz: tremolo; on a tone's pitch use `vibrato`.
void tremolo(Sound& s, float rate, float depth);
Sound vibrato(Wave wave, float seconds, float freq, float rate, float cents);

// Band-limiting correction at a saw's or square's jump (PolyBLEP); dt is the phase step.
float polyblep(float t, float dt);

// ---- envelopes
// Attack, decay and release in seconds, sustain as a level; the release ends the sound.
void adsr(Sound& s, float attack, float decay, float sustain, float release);
// Short linear attack, then an exponential fall to 1/1000 (-60 dB) over `decay` seconds.
void expdecay(Sound& s, float decay, float attack = 0.002f);
void fadein(Sound& s, float seconds);
void fadeout(Sound& s, float seconds);

// ---- filters (cutoff in Hz; `end` > 0 sweeps the cutoff exponentially over the sound)
void lowpass1(Sound& s, float cutoff);
void highpass1(Sound& s, float cutoff);
void lowpass(Sound& s, float cutoff, float q = 0.707f, float end = 0.0f);
void highpass(Sound& s, float cutoff, float q = 0.707f, float end = 0.0f);
void bandpass(Sound& s, float centre, float q = 1.0f, float end = 0.0f);

// ---- mixing and effects
// Adds src into dst from `at` seconds on, growing dst as needed. A mono source in a
// stereo destination is panned (-1 left .. 1 right, equal power).
void mix(Sound& dst, const Sound& src, float at, float gain = 1.0f, float pan = 0.0f);
void gain(Sound& s, float g);
// Scales so the loudest sample is `peak`; silence is left alone.
void normalize(Sound& s, float peak = 0.9f);
float peak(const Sound& s);
Sound tostereo(const Sound& mono, float pan = 0.0f);
// Echo: repeats every `time` seconds, each `feedback` times the last, mixed in at `wet`.
// The sound grows by the tail unless `keeplength`.
void echo(Sound& s, float time, float feedback, float wet, bool keeplength = false);
// A small room: size 0..1 sets the decay, damp 0..1 darkens the tail.
void reverb(Sound& s, float size, float damp, float wet, bool keeplength = false);
// Soft saturation that keeps the loudest hits below 1.
void softclip(Sound& s, float drive = 1.0f);
void trim(Sound& s, float seconds);

// ---- loops
// Makes the end run seamlessly into the start: the last `overlap` seconds fade out over
// the first ones, which fade in, and the sound becomes that much shorter. Equal power
// suits uncorrelated material (wind, rain); linear suits material that repeats.
void makeloop(Sound& s, float overlap, bool equalpower = true);
// Makes a loop of exactly `length` seconds from material written to repeat every
// `length`: whatever rings on past the end (tails, echoes) is added onto the start, as
// it sounds when the loop plays again.
void foldloop(Sound& s, float length);

// ---- notes and tunes
// MIDI note number to Hz (69 = A4 = 440 Hz).
float notefreq(int note);
// "C4", "F#3", "Bb5" to a MIDI number; -1 if it is not a note.
int notenumber(const std::string& name);

struct Note {
    float beat = 0.0f;   // start, in beats
    float length = 1.0f; // in beats
    int note = 60;
    float velocity = 1.0f;
};
// A compact score: tokens separated by blanks, each a note ("E4"), a chord ("C4+E4+G4")
// or a rest ("."), with an optional length in beats after ':' (default 1) and an optional
// velocity after '!' ("G4:0.5!0.6"). Each token starts where the previous one ended.
// Gives an empty list and sets `error` on a malformed token.
std::vector<Note> score(const std::string& text, float startbeat = 0.0f, std::string* error = nullptr);

// Makes one note: frequency, length in seconds, velocity 0..1.
using Instrument = std::function<Sound(float freq, float seconds, float velocity)>;
Instrument pluckedinstrument(float brightness = 0.5f);
Instrument bellinstrument();
Instrument padinstrument();
Instrument fluteinstrument();
Instrument marimbainstrument();
Instrument bassinstrument();

// Plays the notes into dst at `bpm`, each note `seconds` past its length so it can ring.
void sequence(Sound& dst, const std::vector<Note>& notes, float bpm, const Instrument& instrument,
              float gain = 1.0f, float pan = 0.0f, float ring = 0.3f);

enum class Drum { kick, snare, hat, shaker, tom, clap };
Sound drum(Drum kind, float velocity = 1.0f, std::uint32_t seed = 1);
// Drum pattern: one character per step ('x' hit, 'o' soft hit, anything else rest),
// steps of `stepbeats` from `startbeat`.
void drums(Sound& dst, const std::string& pattern, Drum kind, float bpm, float stepbeats, float startbeat = 0.0f,
           float gain = 1.0f, float pan = 0.0f);

}  // namespace makedata
