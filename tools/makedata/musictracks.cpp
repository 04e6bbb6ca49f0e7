// The game's music: each tune is a chord progression, the layers that accompany it,
// a melody and a drum kit, rendered from the table at the bottom. Looping tunes fold
// their ringing tails over the start so they wrap without a seam; the in-game tracks
// end on a held chord, since the game alternates them when one ends.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <stdexcept>
#include <string>
#include <vector>

#include "makedata/sounds.h"
#include "makedata/soundskit.h"

namespace makedata {

namespace {

using namespace sfx;

// ---- instruments

Sound pizz(float f, float secs, float vel) {
    // A plucked note lasts at most half a second, however long it is in the score.
    float len = std::min(secs, 0.5f);
    Sound s = pluck(len, f, 0.35f, static_cast<std::uint32_t>(f));
    expdecay(s, len * 1.5f, 0.002f);
    gain(s, vel * 1.3f);
    fadeout(s, 0.03f);
    return s;
}

// Square and triangle at the same pitch, softened by a low-pass that follows the note: its cutoff
// is three times the frequency, 1320 Hz for 440 Hz, and stops rising at 4000 Hz.
Sound reed(float f, float secs, float vel) {
    Sound s = sweep(Wave::square, secs, {{0.0f, f}}, 10.0f, 5.0f);
    mix(s, sweep(Wave::triangle, secs, {{0.0f, f}}), 0.0f, 0.5f);
    lowpass(s, std::min(f * 3.0f, 4000.0f), 0.8f);
    // The release takes 0.1 s but no more than 30 % of the note, so a 0.2 s note gets 0.06 s and
    // keeps a body.
    adsr(s, 0.03f, 0.1f, 0.8f, std::min(0.1f, secs * 0.3f));
    gain(s, 0.45f * vel);
    return s;
}

// Two saws detuned by 0.4 % either way beat against each other, at 440 Hz about 3.5 times a
// second, which gives the shimmer. A faint square an octave up adds brightness before the low-pass
// rounds it off.
Sound accordion(float f, float secs, float vel) {
    Sound s = silence(secs);
    for (float d : {-0.004f, 0.004f}) mix(s, tone(Wave::saw, secs, f * (1.0f + d)), 0.0f, 0.35f);
    mix(s, tone(Wave::square, secs, f * 2.0f), 0.0f, 0.08f);
    lowpass(s, 2400.0f, 0.7f);
    tremolo(s, 5.5f, 0.12f);
    adsr(s, 0.025f, 0.1f, 0.85f, std::min(0.08f, secs * 0.3f));
    gain(s, 1.5f * vel);
    return s;
}

// These values index players[], so the two lists must keep the same order and length.
enum Inst { harp, bell, pad, flute, marimba, bass, pluckbass, clarinet, squeezebox };

struct Player {
    Instrument play;
    float ring;  // seconds a note sounds past its length
};

// Rows follow Inst: pizz plays pluckbass, reed plays clarinet and accordion plays squeezebox.
const Player players[] = {
    {pluckedinstrument(0.55f), 1.0f}, {bellinstrument(), 1.2f}, {padinstrument(), 0.4f},
    {fluteinstrument(), 0.06f},       {marimbainstrument(), 0.6f}, {bassinstrument(), 0.1f},
    {pizz, 0.1f},                     {reed, 0.05f},              {accordion, 0.05f},
};

// ---- chords

struct Quality {
    const char* suffix;
    // Semitones above the root. Index 1 must be the third and index 2 the fifth, since the bass
    // styles in barnotes read c[1] and c[2] directly.
    std::vector<int> intervals;
};

const Quality qualities[] = {
    {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}}, {"7", {0, 4, 7, 10}},
    {"m", {0, 3, 7}},        {"", {0, 4, 7}},
};

// "F#m7" to MIDI notes with the root in octave 3.
std::vector<int> chord(const std::string& name) {
    // A sharp or flat belongs to the root: Bb gives a root of two characters and an empty rest,
    // F#m7 gives F# and m7, Am gives A and m.
    size_t rootlength = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
    int root = notenumber(name.substr(0, rootlength) + "3");
    std::string rest = name.substr(std::min(rootlength, name.size()));
    if (root < 0) throw std::runtime_error("bad chord " + name);
    for (const Quality& q : qualities) {
        if (rest != q.suffix) continue;
        std::vector<int> notes;
        for (int i : q.intervals) notes.push_back(root + i);
        return notes;
    }
    throw std::runtime_error("bad chord " + name);
}

// Splits at spaces and skips empty pieces, so double spaces add no words. Melodies run over
// several literals, which the compiler joins without a gap, so each piece needs its own space at
// the join.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        size_t j = text.find(' ', i);
        if (j == std::string::npos) j = text.size();
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j + 1;
    }
    return out;
}

// ---- accompaniment styles over one bar of a chord

enum class Style { pad, arpeggio, bass, eighths, walk, offbeat, oompah };

struct Layer {
    Style style;
    Inst inst;
    float gain;
    int octave = 0;      // shift in octaves
    float step = 0.5f;   // beats per note of an arpeggio
};

void add(std::vector<Note>& out, float beat, float length, int note, float velocity = 1.0f) {
    out.push_back({beat, length, note, velocity});
}

// The notes a layer plays in one bar from `at`, beats long.
void barnotes(std::vector<Note>& out, const Layer& l, const std::vector<int>& c, float at, float beats) {
    int shift = 12 * l.octave;
    int root = c[0] + shift;
    switch (l.style) {
        case Style::pad:
            for (int n : c) add(out, at, beats, n + shift, 0.8f);
            break;
        case Style::arpeggio: {
            // The chord plus its copy an octave up gives at least six notes, enough for the
            // pattern's highest index of 4. A C chord runs C E G C E C G E, with the middle C E C
            // an octave higher.
            std::vector<int> up = c;
            for (int n : c) up.push_back(n + 12);
            static const int order[] = {0, 1, 2, 3, 4, 3, 2, 1};
            int k = 0;
            // The 0.01 margin keeps rounding in b from adding a note on the next bar's first beat.
            // Four beats at a step of 0.5 play the pattern once; at a step of 1 they just climb
            // through its first four notes.
            for (float b = 0.0f; b < beats - 0.01f; b += l.step, ++k)
                add(out, at + b, l.step, up[order[k % 8] % up.size()] + shift, k == 0 ? 1.0f : 0.75f);
            break;
        }
        case Style::bass:
            // Half a bar on the root, half on the fifth. The fifth is dropped two octaves, so for
            // a C chord it lies 5 semitones under the bass C instead of 7 above.
            add(out, at, beats / 2.0f, root - 12);
            add(out, at + beats / 2.0f, beats / 2.0f, c[2] + shift - 24, 0.8f);
            break;
        case Style::eighths:
            for (float b = 0.0f; b < beats - 0.01f; b += 0.5f) add(out, at + b, 0.45f, root - 12, b == 0.0f ? 1.0f : 0.7f);
            break;
        case Style::walk: {
            // Root, third, fifth and sixth, one per beat. The third comes from the chord, so Am
            // walks A C E F# and C walks C E G A.
            const int steps[] = {0, c[1] - c[0], c[2] - c[0], c[2] - c[0] + 2};
            for (int b = 0; b < static_cast<int>(beats); ++b) add(out, at + b, 0.9f, root - 12 + steps[b % 4], b == 0 ? 1.0f : 0.8f);
            break;
        }
        case Style::offbeat:
            for (float b = 0.5f; b < beats; b += 1.0f)
                for (int n : c) add(out, at + b, 0.4f, n + shift, 0.6f);
            break;
        case Style::oompah:
            for (float b = 0.0f; b < beats - 0.01f; b += 1.0f) {
                bool down = static_cast<int>(b) % 2 == 0;
                // Even beats take a bass note and odd beats the chord. The bass alternates between
                // the root, on beats 0 and 4, and the fifth, on beat 2, which is lowered an extra
                // octave to stay beneath the root.
                if (down) add(out, at + b, 0.8f, (static_cast<int>(b) % 4 == 0 ? root : c[2] + shift - 12) - 12);
                else
                    for (int n : c) add(out, at + b, 0.5f, n + shift, 0.6f);
            }
            break;
    }
}

// ---- tunes

struct Kit {
    // Eight steps of 0.5 cover a bar of four beats, while xxxx at 0.25 fills just its first beat.
    // Any character other than x and o is a silent step, so dots keep the spacing.
    const char* pattern;  // one bar, one character per step (x hit, o soft)
    Drum kind;
    float step;
    float gain;
    int from = 0;  // bars in which it plays: from .. to-1 (to 0: to the end)
    int to = 0;
};

// One row of the table in tunes(). The rows list values without names, so a new or moved field
// shifts everything after it; fields with defaults belong at the end.
struct Tune {
    const char* path;
    float bpm;
    int beatsperbar;
    const char* chords;  // one per bar
    const char* melody;  // the kit's score text
    Inst lead;
    float leadgain;
    std::vector<Layer> layers;
    std::vector<Kit> kit;
    bool loop;
    float room;
    // Sound under the music, made for the whole loop (waves, a murmuring crowd).
    Sound (*bed)(float secs) = nullptr;
};

// The last bar of a tune that ends: bass layers hold the root, the others the chord.
void endbar(std::vector<Note>& out, const Layer& l, const std::vector<int>& c, float at, float beats) {
    // These styles carry the bass line, so they close on the root an octave below the chord, held
    // for the whole bar.
    bool low = l.style == Style::bass || l.style == Style::eighths || l.style == Style::walk || l.style == Style::oompah;
    if (low) {
        add(out, at, beats, c[0] - 12 + 12 * l.octave);
        return;
    }
    for (int n : c) add(out, at, beats, n + 12 * l.octave, 0.8f);
}

// The melody, checked against the bars: a loop's melody fills it exactly, so the
// tune wraps on the beat.
std::vector<Note> melody(const Tune& t, float beats) {
    std::string error;
    std::vector<Note> notes = score(t.melody, 0.0f, &error);
    if (!error.empty()) throw std::runtime_error(error);
    // Rests leave no notes, so the length is summed over the tokens.
    float end = 0.0f;
    for (const std::string& w : words(t.melody)) {
        size_t colon = w.find(':');
        // A token without a colon lasts one beat. A5:1.5 counts 1.5, the rest .:16 counts 16, and
        // C6+E6+G6:4 counts 4 once for the whole chord.
        end += colon == std::string::npos ? 1.0f : std::stof(w.substr(colon + 1));
    }
    // The 0.01 tolerance absorbs float rounding. The menu tune has 12 bars of 4, so its tokens
    // must add up to 48. A tune that ends may have a shorter melody, but not a longer one.
    if (end > beats + 0.01f || (t.loop && end < beats - 0.01f))
        throw std::runtime_error("melody lasts " + std::to_string(end) + " beats of " + std::to_string(beats));
    return notes;
}

// Progressions repeat, so most notes and drum hits come again and again: each is
// synthesised once per tune and mixed in as often as it plays.
struct Cache {
    // Notes use the instrument as the first part of the key and drums use -1 minus the kind, which
    // keeps the two apart in one map. A std::map doesn't move its entries, so references handed
    // out stay valid while more sounds are added.
    std::map<std::tuple<int, int, int, int>, Sound> sounds;

    const Sound& note(Inst inst, const Note& n, float secs) {
        // Lengths are rounded to a millisecond and velocities to a hundredth, so tiny float
        // differences between bars still find the same entry.
        auto key = std::make_tuple(static_cast<int>(inst), n.note, static_cast<int>(std::lround(secs * 1000.0f)),
                                   static_cast<int>(std::lround(n.velocity * 100.0f)));
        auto it = sounds.find(key);
        // Looked up first because the arguments of emplace are computed even when the key exists,
        // which would synthesise the note each time.
        if (it == sounds.end()) it = sounds.emplace(key, players[inst].play(notefreq(n.note), secs, n.velocity)).first;
        return it->second;
    }

    // Drum hits keep the kit's seed per step, as the kit's drums() would give them.
    const Sound& hit(Drum kind, char c, int step) {
        // step is part of the key because it sets the seed: hits at different steps may differ,
        // while the same step in every bar reuses one sound.
        auto key = std::make_tuple(-1 - static_cast<int>(kind), static_cast<int>(c), step, 0);
        auto it = sounds.find(key);
        if (it == sounds.end())
            it = sounds.emplace(key, drum(kind, c == 'x' ? 1.0f : 0.5f, static_cast<std::uint32_t>(step + 1))).first;
        return it->second;
    }
};

// Converts beats to seconds and mixes each note in. At 120 bpm a beat is 0.5 s, so a note at beat
// 3, 2 beats long with a ring of 0.1 s, starts at 1.5 s and lasts 1.1 s.
void play(Sound& dst, Cache& cache, const std::vector<Note>& notes, float bpm, Inst inst, float g, float ring) {
    float beat = 60.0f / bpm;
    for (const Note& n : notes) mix(dst, cache.note(inst, n, n.length * beat + ring), n.beat * beat, g);
}

void playkit(Sound& dst, Cache& cache, const Kit& k, float bpm, float startbeat) {
    float beat = 60.0f / bpm;
    for (int i = 0; k.pattern[i]; ++i) {
        char c = k.pattern[i];
        if (c == 'x' || c == 'o') mix(dst, cache.hit(k.kind, c, i), (startbeat + k.step * i) * beat, k.gain);
    }
}

// A tune that ends holds its last bar in every layer and lets it ring.
Sound render(const Tune& t) {
    Cache cache;
    std::vector<std::string> bars = words(t.chords);
    float beat = 60.0f / t.bpm;
    float barbeats = static_cast<float>(t.beatsperbar);
    int last = static_cast<int>(bars.size()) - 1;
    float length = bars.size() * barbeats * beat;
    Sound s = silence(length);
    const float ringout = 1.5f;

    for (const Layer& l : t.layers) {
        // The closing bar is kept apart because it rings for ringout instead of the instrument's
        // own ring.
        std::vector<Note> notes, ending;
        for (int b = 0; b <= last; ++b) {
            std::vector<int> c = chord(bars[b]);
            if (b == last && !t.loop) endbar(ending, l, c, b * barbeats, barbeats);
            else barnotes(notes, l, c, b * barbeats, barbeats);
        }
        play(s, cache, notes, t.bpm, l.inst, l.gain, players[l.inst].ring);
        play(s, cache, ending, t.bpm, l.inst, l.gain, ringout);
    }

    std::vector<Note> tune = melody(t, bars.size() * barbeats);
    // Note lengths are in beats, so the 1.5 s is divided by the beat: 3.3 beats at 132 bpm. This
    // has to happen before play, which works out the sounds from these lengths.
    if (!t.loop)
        for (Note& n : tune)
            if (n.beat >= last * barbeats) n.length += ringout / beat;
    play(s, cache, tune, t.bpm, t.lead, t.leadgain, players[t.lead].ring);

    // The kit is silent in the closing bar, where the single kick below marks the downbeat
    // instead.
    int drumbars = t.loop ? last + 1 : last;
    for (const Kit& k : t.kit) {
        int to = k.to > 0 ? std::min(k.to, drumbars) : drumbars;
        for (int b = k.from; b < to; ++b) playkit(s, cache, k, t.bpm, b * barbeats);
    }
    if (!t.loop) mix(s, drum(Drum::kick, 0.8f, 99), last * barbeats * beat, 0.5f);

    if (t.bed) mix(s, t.bed(length), 0.0f);
    reverb(s, t.room, 0.5f, 0.18f);
    if (t.loop) {
        // Runs after the reverb, so the reverb's tail is folded over the start along with the
        // ringing notes. Folding first would leave that tail out of the wrap.
        foldloop(s, length);
    } else {
        // Two seconds cover the 1.5 s ringout, and the fade over the last second brings what is
        // left of the reverb down to silence.
        trim(s, length + 2.0f);
        fadeout(s, 1.0f);
    }
    return s;
}

// Waves on the hull: a noise bed swelling twice per eight bars.
Sound waves(float secs) {
    Sound s = noise(secs + 1.0f, 91);
    lowpass(s, 700.0f, 0.7f);
    makeloop(s, 1.0f);
    trim(s, secs);
    // A rate of 4 / secs gives four whole swells over the loop, so the tremolo ends at the phase
    // where it began. The ocean's 96 beats at 210 bpm last about 27.4 s, a swell roughly every 6.9
    // s.
    tremolo(s, 4.0f / secs, 0.7f);
    gain(s, 0.12f);
    return s;
}

// Murklings whispering among themselves: short murmured syllables round the loop.
Sound murmur(float secs) {
    Sound s = silence(secs);
    scatter(s, 40, 0.0f, secs, 0.02f, 0.06f, 92, [](int k, Dice& d) {
        // Each syllable draws its own length and pitch, then glides to an end pitch within 20 % of
        // the first.
        float len = d.range(0.1f, 0.25f), f = d.range(140.0f, 320.0f);
        Sound v = voice(len, {{0.0f, f}, {len, f * d.range(0.8f, 1.2f)}},
                        {{d.range(400.0f, 800.0f), 3.0f, 1.0f}, {d.range(1000.0f, 1800.0f), 4.0f, 0.5f}}, 0.2f, 0.5f,
                        3000 + k);
        // Starts and ends at zero, so a syllable has no hard edge. The shortest is 0.1 s, which
        // puts the third point at 0.07 s, still after the 0.03 s attack.
        envelope(v, {{0.0f, 0.0f}, {0.03f, 1.0f}, {len * 0.7f, 0.8f}, {len, 0.0f}});
        return v;
    });
    // Syllables that begin near the end can run past secs; folding carries them over to the start.
    foldloop(s, secs);
    return s;
}

// The table is built on the first call and stays for the rest of the program, so references to its
// rows stay valid. A layer's optional last values are octave and step: the fail tune's harp, with
// 1 and 1.0f, plays an octave up with one note per beat.
const std::vector<Tune>& tunes() {
    static const std::vector<Tune> all = {
        // Calm and inviting: harp over a soft pad, the flute joining after four bars.
        {"music/menu.ogg", 84.0f, 4, "F Dm Bb C F Dm Bb C F Dm Bb C",
         ".:16 A5:1.5 G5:0.5 F5 C5 D5:1.5 E5:0.5 F5:2 G5 F5 D5 Bb4 C5:3 . "
         "A5 C6 Bb5:0.5 A5:0.5 G5 F5:1.5 E5:0.5 D5:2 D5 F5 G5 A5 G5:2 E5 C5",
         flute, 0.3f,
         {{Style::pad, pad, 0.07f}, {Style::arpeggio, harp, 0.3f, 1}, {Style::bass, bass, 0.22f}},
         {}, true, 0.45f},
        // Playful: marimba over plucked bass, offbeat chords and a light shaker.
        {"music/shop.ogg", 112.0f, 4, "C Am F G C Am F G C Am F G C Am F G",
         "E5:0.5 G5:0.5 C6:0.5 G5:0.5 E5 . A5:0.5 G5:0.5 E5:0.5 C5:0.5 A4 . "
         "F5:0.5 A5:0.5 C6:0.5 A5:0.5 F5:0.5 G5:0.5 A5 G5:1.5 F5:0.5 D5 . "
         "E5:0.5 G5:0.5 C6:0.5 D6:0.5 E6 C6 A5:0.5 C6:0.5 B5:0.5 A5:0.5 E5:2 "
         "F5:0.5 E5:0.5 D5:0.5 C5:0.5 A5 F5 G5 B5 D6 . "
         "E5:0.5 G5:0.5 C6:0.5 G5:0.5 E5 . A5:0.5 G5:0.5 E5:0.5 C5:0.5 A4 . "
         "F5:0.5 A5:0.5 C6:0.5 A5:0.5 F5:0.5 G5:0.5 A5 G5:1.5 F5:0.5 D5 . "
         "E5:0.5 G5:0.5 C6:0.5 D6:0.5 E6 C6 A5:0.5 C6:0.5 B5:0.5 A5:0.5 E5:2 "
         "F5:0.5 E5:0.5 D5:0.5 C5:0.5 A5 F5 G5:2 C5:2",
         marimba, 0.45f,
         {{Style::oompah, pluckbass, 0.35f, 1}, {Style::offbeat, marimba, 0.12f, 1}},
         {{"oxoxoxox", Drum::shaker, 0.5f, 0.12f}, {"..o...o.", Drum::clap, 0.5f, 0.12f, 8},
          {"x...x...", Drum::kick, 0.5f, 0.3f}},
         true, 0.3f},
        // Wistful but light, after a lost level.
        {"music/fail.wav", 72.0f, 4, "Am F C E", "E5:2 C5 B4 A4:3 . G4 A4 C5 E5 D5:2 B4 G#4",
         flute, 0.28f,
         {{Style::pad, pad, 0.08f}, {Style::arpeggio, harp, 0.28f, 1, 1.0f}, {Style::bass, bass, 0.2f}},
         {}, true, 0.5f},
        // Ta-da: a run up and a held chord.
        {"music/win.wav", 132.0f, 4, "C G C",
         "G4:0.5 C5:0.5 E5:0.5 G5:0.5 C6:1.5 G5:0.5 A5:0.5 B5:0.5 C6:0.5 D6:0.5 E6 D6 C6+E6+G6:4", bell, 0.4f,
         {{Style::offbeat, marimba, 0.15f, 1}, {Style::bass, bass, 0.25f}, {Style::pad, pad, 0.1f}},
         {{"xxxx", Drum::tom, 0.25f, 0.25f, 0, 1}}, false, 0.4f},
        // Stage tracks: lively, each its own colour; they end rather than loop.
        {"music/ingame1.ogg", 104.0f, 4, "G Em C D G Em C D C D Bm Em C D G G G",
         "B4:0.5 D5:0.5 G5 F#5:0.5 E5:0.5 D5 E5:0.5 G5:0.5 B5 A5:0.5 G5:0.5 E5 "
         "C5:0.5 E5:0.5 G5:0.5 E5:0.5 A5 G5 F#5:1.5 E5:0.5 D5:2 "
         "B4:0.5 D5:0.5 G5 A5:0.5 B5:0.5 D6 B5 G5:0.5 E5:0.5 G5 B5 "
         "A5:0.5 G5:0.5 E5:0.5 C5:0.5 D5 E5 D5:3 . "
         "E5 G5 C6 B5:0.5 A5:0.5 A5 F#5 D5 . D5:0.5 F#5:0.5 B5 A5:0.5 F#5:0.5 D5 "
         "E5:1.5 F#5:0.5 G5:2 C6 B5:0.5 A5:0.5 G5 E5 F#5 A5 D6 C6 "
         "B5 A5:0.5 G5:0.5 D5 B4 G5:2 .:2 G5:4",
         marimba, 0.45f,
         {{Style::bass, bass, 0.24f}, {Style::arpeggio, harp, 0.2f, 1}, {Style::pad, pad, 0.07f}},
         {{"oxoxoxox", Drum::shaker, 0.5f, 0.1f}, {"x...x...", Drum::kick, 0.5f, 0.22f},
          {"..o...o.", Drum::snare, 0.5f, 0.1f, 4}},
         false, 0.35f},
        {"music/ingame2.ogg", 120.0f, 4, "D A Bm G D G A A D A Bm G G A D D D",
         "F#5:0.5 A5:0.5 D6:0.5 A5:0.5 F#5:0.5 A5:0.5 D6 E6:0.5 C#6:0.5 A5:0.5 C#6:0.5 E6 . "
         "D6:0.5 B5:0.5 F#5:0.5 B5:0.5 D6:0.5 C#6:0.5 B5 B5 A5:0.5 G5:0.5 F#5 E5 "
         "F#5:0.5 A5:0.5 D6 F#6 E6:0.5 D6:0.5 B5 D6 G5 B5 A5:0.5 B5:0.5 C#6:0.5 D6:0.5 E6 C#6 A5:3 . "
         "F#5:0.5 A5:0.5 D6:0.5 A5:0.5 F#5:0.5 A5:0.5 D6 E6:0.5 C#6:0.5 A5:0.5 C#6:0.5 E6 . "
         "D6:0.5 B5:0.5 F#5:0.5 B5:0.5 D6:0.5 C#6:0.5 B5 B5:0.5 A5:0.5 G5:0.5 A5:0.5 B5 D6 "
         "C#6 E6 A5 C#6 D6 A5:0.5 F#5:0.5 D5 F#5 D5:2 .:2 D6:4",
         squeezebox, 0.28f,
         {{Style::oompah, pluckbass, 0.38f, 1}, {Style::pad, pad, 0.05f}},
         {{"xoxoxoxo", Drum::hat, 0.5f, 0.08f}, {"x...x...", Drum::kick, 0.5f, 0.22f},
          {"..x...x.", Drum::clap, 0.5f, 0.1f, 8}},
         false, 0.3f},
        {"music/ingame3.ogg", 100.0f, 4, "Am G Am G F G Am Am F G Em Am F G Am Am Am",
         "A4 C5:0.5 D5:0.5 E5:2 D5 B4:0.5 G4:0.5 D5:2 E5:0.5 G5:0.5 A5 G5:0.5 E5:0.5 D5 B4:2 D5:2 "
         "C5 F5 E5:0.5 D5:0.5 C5 D5 G5 A5:0.5 G5:0.5 D5 E5:1.5 D5:0.5 C5 B4 A4:3 . "
         "A5:1.5 G5:0.5 F5 E5 D5 E5:0.5 F#5:0.5 G5:2 B5 A5:0.5 G5:0.5 E5:2 A5 G5:0.5 E5:0.5 C5 E5 "
         "F5 A5 C6 A5 B5:1.5 A5:0.5 G5 D5 E5 G5:0.5 A5:0.5 E5 D5 A4:2 .:2 A4:4",
         flute, 0.32f,
         {{Style::arpeggio, harp, 0.25f, 1}, {Style::bass, bass, 0.24f}, {Style::pad, pad, 0.07f}},
         {{"x..x..x.", Drum::tom, 0.5f, 0.12f}, {"x.......", Drum::kick, 0.5f, 0.22f},
          {"xoxoxoxo", Drum::shaker, 0.5f, 0.08f, 8}},
         false, 0.4f},
        {"music/ingame4.ogg", 110.0f, 4, "F C Dm Bb F C Bb C Dm Bb F C Dm Bb C C F",
         "C5:0.5 F5:0.5 A5 G5:0.5 F5:0.5 C5 E5:0.5 G5:0.5 C6 Bb5:0.5 A5:0.5 G5 "
         "F5:0.5 A5:0.5 D6 C6:0.5 A5:0.5 F5 D5 F5 Bb5:2 A5 C6 A5:0.5 G5:0.5 F5 G5 E5 C5 E5 "
         "F5:0.5 G5:0.5 A5:0.5 Bb5:0.5 D6 Bb5 C6:3 . "
         "D6 C6:0.5 A5:0.5 F5 A5 Bb5 A5:0.5 F5:0.5 D5:2 C5:0.5 F5:0.5 A5:0.5 C6:0.5 F6 C6 "
         "E6 D6:0.5 C6:0.5 G5:2 A5 D6 F6 D6 D6 Bb5 F5 D5 E5:0.5 G5:0.5 C6:0.5 E6:0.5 G6 E6 "
         "C6:2 .:2 F5:4",
         bell, 0.3f,
         {{Style::bass, bass, 0.24f}, {Style::arpeggio, marimba, 0.16f, 1}, {Style::pad, pad, 0.06f}},
         {{"oxoxoxox", Drum::shaker, 0.5f, 0.1f}, {"x...x...", Drum::kick, 0.5f, 0.22f},
          {"....o...", Drum::snare, 0.5f, 0.12f, 8}},
         false, 0.35f},
        {"music/ingame5.ogg", 96.0f, 4, "Em C Am B Em C D B C D Em Em Am B Em Em Em",
         "E4:0.5 G4:0.5 B4 A4:0.5 G4:0.5 E4 G4:0.5 C5:0.5 E5 D5:0.5 C5:0.5 G4 "
         "A4:0.5 C5:0.5 E5 D5:0.5 C5:0.5 A4 B4 D#5 F#5 . G5 F#5:0.5 E5:0.5 B4:2 "
         "C5 E5:0.5 G5:0.5 E5:2 F#5 A5:0.5 F#5:0.5 D5 A4 B4:3 . "
         "E5:0.5 G5:0.5 C6 B5:0.5 A5:0.5 G5 F#5:0.5 A5:0.5 D6 C6:0.5 A5:0.5 F#5 G5 B5 E5 G5 "
         "F#5 E5 D#5 E5 C6 B5:0.5 A5:0.5 E5:2 D#5 F#5 A5 B5 G5 F#5:0.5 E5:0.5 D#5 B4 E5:2 .:2 E5:4",
         clarinet, 0.3f,
         {{Style::walk, pluckbass, 0.4f}, {Style::arpeggio, harp, 0.18f, 1}, {Style::pad, pad, 0.06f}},
         {{"x.x.x.x.", Drum::hat, 0.5f, 0.07f}, {"x.......", Drum::kick, 0.5f, 0.2f},
          {"....o...", Drum::snare, 0.5f, 0.1f, 4}},
         false, 0.35f},
        // Story chapters 1-8: tender and a little curious; the flute enters after two bars.
        {"music/story.ogg", 76.0f, 4, "G Bm C Am Em C D D C Am D G",
         ".:8 E5:1.5 D5:0.5 C5 G4 A4 C5 E5:2 G5:1.5 F#5:0.5 E5 B4 C5 E5 G5:2 "
         "F#5 E5:0.5 D5:0.5 A4:2 D5:3 . E5 G5 C6:1.5 B5:0.5 A5:2 E5:2 F#5:1.5 E5:0.5 D5 A4 G4:3 .",
         flute, 0.28f,
         {{Style::arpeggio, harp, 0.28f, 1}, {Style::pad, pad, 0.07f}, {Style::bass, bass, 0.18f}},
         {}, true, 0.5f},
        // Chapter 9 at sea: a rolling shanty in six, counted in eighths.
        {"music/ocean.ogg", 210.0f, 6, "Dm Dm C C Bb Bb A A Dm Dm C C Bb A Dm Dm",
         "A4:2 D5 F5:2 E5 D5:3 A4:3 G4:2 C5 E5:2 D5 C5:3 G4:3 F4:2 Bb4 D5:2 C5 Bb4:2 A4 G4:3 "
         "A4:2 C#5 E5:2 G5 E5:3 .:3 F5:2 E5 D5:2 A4 D5 E5 F5 A5:3 G5:2 F5 E5:2 C5 E5:3 C5:3 "
         "D5:2 F5 Bb5:2 A5 G5:2 E5 C#5:3 D5:2 E5 F5:2 E5 D5:6",
         squeezebox, 0.26f,
         {{Style::bass, bass, 0.24f}, {Style::arpeggio, harp, 0.18f, 1, 1.0f}},
         {{"x.....", Drum::tom, 1.0f, 0.1f}, {"...o..", Drum::shaker, 1.0f, 0.08f}},
         true, 0.5f, waves},
        // The ending: a party.
        {"music/storyparty.ogg", 128.0f, 4, "C F G C Am F G G C F G Am F G C C",
         "E5:0.5 E5:0.5 G5 E5:0.5 C5:0.5 G4 A4:0.5 C5:0.5 F5 A5 F5 G5:0.5 F5:0.5 E5:0.5 D5:0.5 B4 D5 "
         "C5 E5 G5:2 A5:0.5 A5:0.5 C6 B5:0.5 A5:0.5 E5 F5:0.5 G5:0.5 A5 C6 A5 G5 B5 D6 B5 G5:2 .:2 "
         "C6:0.5 B5:0.5 C6 G5 E5 F5:0.5 G5:0.5 A5 C6 F6 D6 C6:0.5 B5:0.5 G5:2 A5 C6 E6:2 "
         "F6:0.5 E6:0.5 D6:0.5 C6:0.5 A5 F5 G5:0.5 A5:0.5 B5:0.5 D6:0.5 G6 F6 E6 C6 G5 E5 C5:2 .:2",
         squeezebox, 0.26f,
         {{Style::eighths, bass, 0.2f}, {Style::offbeat, marimba, 0.12f, 1}, {Style::pad, pad, 0.05f}},
         {{"x.x.x.x.", Drum::kick, 0.5f, 0.22f}, {"..x...x.", Drum::clap, 0.5f, 0.12f},
          {"oxoxoxox", Drum::hat, 0.5f, 0.08f}},
         true, 0.3f},
        // Chapter 1's home: the murklings sneak about and whisper.
        {"music/murklingcrowd.ogg", 92.0f, 4, "Dm Dm Gm Dm A Dm Gm A Dm Bb A Dm",
         "D5:0.5 .:0.5 F5:0.5 .:0.5 A5:0.5 G#5:0.5 A5 . A5:0.5 F5:0.5 D5 . "
         "G5:0.5 .:0.5 Bb5:0.5 .:0.5 D6:0.5 C#6:0.5 D6 . A5:0.5 F5:0.5 D5 . "
         "E5:0.5 .:0.5 C#5:0.5 .:0.5 E5:0.5 G5:0.5 A5 F5:0.5 E5:0.5 D5:0.5 .:0.5 A4 . "
         "Bb4:0.5 D5:0.5 G5:0.5 .:0.5 F5:0.5 E5:0.5 D5 C#5 E5 A4 . "
         "D5:0.5 F5:0.5 A5:0.5 D6:0.5 . A5 Bb5:0.5 A5:0.5 F5:0.5 D5:0.5 . F5 "
         "E5:0.5 F5:0.5 G5:0.5 A5:0.5 C#6 . D6 A5:0.5 F5:0.5 D5 .",
         clarinet, 0.3f,
         {{Style::walk, pluckbass, 0.4f}, {Style::offbeat, harp, 0.1f}},
         {{".x.x.x.x", Drum::hat, 0.5f, 0.06f}, {"x.......", Drum::kick, 0.5f, 0.2f}},
         true, 0.35f, murmur},
    };
    return all;
}

}  // namespace

bool writemusic(const std::string& datafolder) {
    std::vector<sfx::SoundFile> files;
    // The lambda keeps a reference to a row of the static table, so it can outlive the loop, and
    // the tune is rendered when the lambda is called, not here.
    for (const Tune& t : tunes()) files.push_back({t.path, [&t] { return render(t); }, 0.85f, t.loop, 0.1f});
    return sfx::writesounds(datafolder, files);
}

}  // namespace makedata
