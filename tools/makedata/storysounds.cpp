// The story's sounds, 1..59: the creature of chapter 1, the marsh folk's tools and
// machines, doors, boxes and glass, and the five loops of the story channel.
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "makedata/sounds.h"
#include "makedata/soundskit.h"

namespace makedata {

namespace {

using namespace sfx;


// Builds a set of sound effects in code and hands them over to be written as .ogg files. Small
// helpers return basic materials such as rumbles, creaks and motors; each effect function starts
// from one layer, mixes others in at times given in seconds, and shapes the result with filters
// and envelopes. Order matters within an effect: a filter, gain or envelope touches only what was
// mixed in before it. Looping effects go through steady, loopbed or foldloop so that their end
// meets their start. Seeds are constants or derived from constants, and the file's own shared
// objects are two const instruments, so effects do not depend on one another's order.
// writestorysounds ties the effect functions to their paths.
const Instrument bell = bellinstrument();
const Instrument marimba = marimbainstrument();

// Low noise that swells and wobbles: a rumble of the ground or of furniture.
Sound rumble(float secs, float cutoff, float wobblerate, std::uint32_t seed) {
    // The two lowpasses in series cut the highs harder than one would. The envelope times are
    // fractions of secs, so the swell keeps its shape at any length: for 0.8 s it peaks at 0.2 s
    // and starts its final fall at 0.48 s.
    Sound s = noise(secs, seed);
    lowpass(s, cutoff, 0.8f);
    lowpass(s, cutoff * 1.5f, 0.7f);
    tremolo(s, wobblerate, 0.5f);
    envelope(s, {{0.0f, 0.0f}, {secs * 0.25f, 1.0f}, {secs * 0.6f, 0.8f}, {secs, 0.0f}});
    return s;
}

// Wood under strain: irregular stick-slip pulses through two wooden resonances.
Sound creak(float secs, float f0, float f1, std::uint32_t seed) {
    // The middle pitch is 1.2 times the average of the two ends, so the glide bows upward: 20 to
    // 45 Hz passes through 39 Hz, and 40 to 25 Hz still stands at 39 Hz halfway.
    Sound s = sweep(Wave::saw, secs, {{0.0f, f0}, {secs * 0.5f, (f0 + f1) * 0.6f}, {secs, f1}}, 250.0f, 7.0f);
    // The copy must be taken before the first bandpass. Filtered afterwards, the second resonance
    // at 1700 Hz would get only what the 950 Hz band had let through.
    Sound body = s;
    bandpass(s, 950.0f, 5.0f);
    bandpass(body, 1700.0f, 6.0f);
    mix(s, body, 0.0f, 0.7f);
    Sound grit = hiss(secs, 1200.0f, 2.0f, 0.0f, seed);
    mix(s, grit, 0.0f, 0.05f);
    // The attack is a fixed 0.04 s while the later points scale with secs, so the points stay in
    // time order only for sounds longer than 0.05 s. The shortest creak here is 0.2 s.
    envelope(s, {{0.0f, 0.0f}, {0.04f, 1.0f}, {secs * 0.8f, 0.8f}, {secs, 0.0f}});
    return s;
}

// Something heavy dragged: band noise chattering with stick-slip.
Sound scrape(float secs, float centre, float chatter, std::uint32_t seed) {
    // The three noise layers use seed, seed + 1 and seed + 2. With one shared seed the chatter
    // would be derived from the same noise it is meant to modulate.
    Sound s = hiss(secs, centre, 1.2f, 0.0f, seed);
    Sound grit = noise(secs, seed + 1);
    lowpass(grit, chatter, 0.7f);
    // The lowpass leaves the grit much weaker, so it is brought back to full level before it
    // serves as a gain control. Otherwise the factor below would hardly move from 0.4.
    normalize(grit, 1.0f);
    // The grit's absolute value scales the noise between 0.4 and 1.0: a grit sample of 0 gives
    // 0.4, and -0.5 gives 0.7. Both sounds are indexed together, so they must have the same length
    // and channel count; both are made from the same secs for that reason.
    for (size_t i = 0; i < s.samples.size(); ++i) s.samples[i] *= 0.4f + 0.6f * std::fabs(grit.samples[i]);
    mix(s, rumble(secs, 140.0f, 6.0f, seed + 2), 0.0f, 0.5f);
    envelope(s, {{0.0f, 0.0f}, {0.05f, 1.0f}, {secs * 0.75f, 0.9f}, {secs, 0.0f}});
    return s;
}

// A motor: firing pulses at `rate` Hz (a curve, so it can start, rev and die) with a
// buzz band on top. Steady rates give a periodic sound, fit for loops.
Sound motor(float secs, const Curve& rate, float buzz) {
    // All three oscillators follow the same rate curve, so they stay in step while the motor
    // speeds up or slows down. No envelope is applied here: one-shot callers add their own, and
    // loops need the level to stay even.
    Sound s = sweep(Wave::saw, secs, rate);
    Sound sub = sweep(Wave::square, secs, rate);
    // A higher buzz both opens this filter and raises the band mixed in below. At 0.2 the cutoff
    // is 1180 Hz and the band gain 0.16; at 1.0 they are 2300 Hz and 0.8.
    lowpass(s, 900.0f + 1400.0f * buzz, 0.9f);
    lowpass(sub, 300.0f, 0.7f);
    mix(s, sub, 0.0f, 0.6f);
    Sound band = sweep(Wave::saw, secs, rate);
    bandpass(band, 1600.0f, 1.5f);
    mix(s, band, 0.0f, 0.8f * buzz);
    return s;
}

// A motor with a breath of exhaust noise.
Sound engine(float secs, const Curve& rate, float buzz, std::uint32_t seed) {
    Sound s = motor(secs, rate, buzz);
    mix(s, hiss(secs, 500.0f, 0.8f, 0.0f, seed), 0.0f, 0.25f);
    return s;
}

// A pull cord: a ratcheting zip.
Sound pullcord(float secs, std::uint32_t seed) {
    // The 45 Hz tremolo makes the ratchet: a pull of 0.35 s gets about 16 teeth.
    Sound s = hiss(secs, 1100.0f, 1.5f, 2600.0f, seed);
    tremolo(s, 45.0f, 0.8f);
    envelope(s, {{0.0f, 0.0f}, {0.03f, 1.0f}, {secs * 0.7f, 0.9f}, {secs, 0.0f}});
    return s;
}

// One cough of an engine that has not caught.
Sound sputter(float secs, float rate, std::uint32_t seed) {
    // The rate drops by 30 percent during the cough, so 40 Hz ends at 28 Hz. At 0.09 s that leaves
    // room for only about three firing pulses, which is why it reads as a cough and not as a
    // running motor.
    Sound s = engine(secs, {{0.0f, rate}, {secs, rate * 0.7f}}, 0.5f, seed);
    envelope(s, {{0.0f, 0.0f}, {0.01f, 1.0f}, {secs, 0.0f}});
    return s;
}

// A machine's whine, its pitch following a curve.
Sound whine(float secs, const Curve& pitch) {
    Sound s = sweep(Wave::triangle, secs, pitch, 6.0f, 5.0f);
    lowpass(s, 1500.0f);
    return s;
}

// Chain links against each other: bright short clinks.
Sound clinks(float secs, int count, std::uint32_t seed) {
    Sound s = silence(secs);
    // The links' own seeds start at 900 in every call. Only the scatter seed sets one bunch of
    // clinks apart from another.
    scatter(s, count, 0.0f, secs, 0.4f, 1.0f, seed, [](int k, Dice& d) { return clank(d.range(1800.0f, 3600.0f), 0.12f, 900 + k); });
    return s;
}

Sound glasstinkle(int k, Dice& d) {
    // Works on a copy, because the loop below rescales the decay times and the shared glass modes
    // must stay as they are for the next shard.
    std::vector<Mode> modes = glassmodes;
    float ring = d.range(0.15f, 0.6f);
    // One factor is used for all modes, so a shard rings shorter or longer as a whole while its
    // modes keep their decay proportions.
    for (Mode& m : modes) m.decay *= ring;
    Sound s = modal(0.5f, d.range(2500.0f, 7000.0f), modes);
    Sound tick = hiss(0.005f, 8000.0f, 1.0f, 0.0f, 700 + k);
    mix(s, tick, 0.0f, 0.4f);
    return s;
}

// A loop of `secs` from a noise bed: rendered long and cross-faded round.
Sound loopbed(float secs, const std::function<Sound(float)>& make) {
    // The extra half second is the overlap that makeloop cross-fades, so the two 0.5 values belong
    // together. An 8 s rain bed is rendered at 8.5 s and trimmed back. The callback must render
    // the length it is given, not the loop length.
    Sound s = make(secs + 0.5f);
    makeloop(s, 0.5f);
    trim(s, secs);
    return s;
}

// A pitch that fits a whole number of cycles into a loop, so it wraps unbroken.
float loopfreq(float f, float secs) { return std::max(1.0f, std::round(f * secs)) / secs; }

// Periodic material for a loop, rendered twice over and kept from the second round on:
// the filters have settled by then, so the end runs into the start.
Sound steady(float secs, const std::function<Sound(float)>& make) {
    // The pitches made by the callback must complete whole cycles within secs, which is what
    // loopfreq is for. Otherwise the second round starts at a different phase from the one it ends
    // on, and the loop clicks.
    Sound s = make(2.0f * secs);
    // Halving the frames before multiplying by the channel count keeps the cut on a frame
    // boundary; halving the raw sample count could swap the channels. An odd frame count leaves
    // one frame too many, which the trim below can take off.
    size_t n = static_cast<size_t>(frames(s) / 2) * s.channels;
    s.samples.erase(s.samples.begin(), s.samples.begin() + static_cast<std::ptrdiff_t>(n));
    trim(s, secs);
    return s;
}

// ---- chapter 1: the creature

Sound mmh() {
    // The pitch rises from 170 to 215 Hz and sinks to 150 Hz, and the lowpass comes last to dull
    // the whole voice like a closed mouth.
    Sound s = voice(1.0f, {{0.0f, 170.0f}, {0.3f, 215.0f}, {0.7f, 195.0f}, {1.0f, 150.0f}},
                    {{260.0f, 3.0f, 1.0f}, {900.0f, 4.0f, 0.15f}, {2300.0f, 6.0f, 0.08f}}, 0.04f, 0.15f, 1);
    envelope(s, {{0.0f, 0.0f}, {0.12f, 1.0f}, {0.75f, 0.9f}, {1.0f, 0.0f}});
    lowpass(s, 2500.0f);
    return s;
}

// Four bites, 0.38 s apart. Within each one the crunch fills the first 0.12 s and the voiced part
// runs from 0.14 to 0.32 s, so bites do not overlap. The last one ends at 1.46 s, inside the 1.6 s
// of silence laid down first.
Sound eat() {
    Sound s = silence(1.6f);
    for (int k = 0; k < 4; ++k) {
        float at = 0.38f * k;
        Sound crunch = silence(0.12f);
        scatter(crunch, 9, 0.0f, 0.09f, 0.3f, 1.0f, 20 + k, [](int j, Dice& d) {
            Sound c = hiss(0.02f, d.range(1200.0f, 3500.0f), 1.2f, 0.0f, 300 + j);
            expdecay(c, 0.015f, 0.0005f);
            return c;
        });
        mix(s, crunch, at, 0.8f);
        // Each bite's voice starts 10 Hz higher than the one before, from 190 up to 220 Hz, and
        // falls to 160 Hz, so the four do not sound like one sample repeated.
        Sound nom = voice(0.18f, {{0.0f, 190.0f + 10.0f * k}, {0.18f, 160.0f}}, {{280.0f, 3.0f, 1.0f}, {1000.0f, 4.0f, 0.2f}},
                          0.05f, 0.2f, 30 + k);
        envelope(nom, {{0.0f, 0.0f}, {0.03f, 1.0f}, {0.18f, 0.0f}});
        mix(s, nom, at + 0.14f, 0.5f);
    }
    return s;
}

// Shared by both growls. Only the envelope scales with secs; the pitch curve is in seconds, so a
// caller that changes the length must move the curve's points as well.
Sound growl(float secs, const Curve& pitch, const std::vector<Formant>& formants, std::uint32_t seed) {
    Sound s = voice(secs, pitch, formants, 0.3f, 1.0f, seed);
    envelope(s, {{0.0f, 0.0f}, {secs * 0.3f, 1.0f}, {secs * 0.75f, 0.8f}, {secs, 0.0f}});
    return s;
}

Sound growl1() {
    return growl(1.0f, {{0.0f, 85.0f}, {0.4f, 100.0f}, {1.0f, 75.0f}},
                 {{400.0f, 3.0f, 1.0f}, {800.0f, 4.0f, 0.6f}, {1800.0f, 5.0f, 0.2f}}, 3);
}

// Longer than growl1, with a wider rise to 115 Hz and higher formants, and it ends above its
// starting pitch where growl1 ends below.
Sound growl2() {
    return growl(1.2f, {{0.0f, 70.0f}, {0.5f, 115.0f}, {1.2f, 88.0f}},
                 {{700.0f, 3.0f, 1.0f}, {1100.0f, 4.0f, 0.6f}, {2400.0f, 5.0f, 0.2f}}, 4);
}

// In, then out with a low rasp; it repeats every 1.5 s, so it stays shorter.
Sound breath() {
    // The breath in takes 0.6 s and the breath out runs from 0.65 to 1.4 s, which leaves 0.1 s of
    // rest before a repeat at 1.5 s. Lengthening either part uses up that rest.
    Sound in = hiss(0.6f, 900.0f, 1.0f, 1300.0f, 5);
    envelope(in, {{0.0f, 0.0f}, {0.45f, 0.6f}, {0.6f, 0.0f}});
    Sound out = hiss(0.75f, 650.0f, 1.0f, 450.0f, 6);
    Sound rasp = voice(0.75f, {{0.0f, 60.0f}, {0.75f, 50.0f}}, {{500.0f, 2.0f, 1.0f}}, 0.5f, 1.0f, 7);
    // The rasp goes in before the envelope, so noise and voice fade together as one breath.
    mix(out, rasp, 0.0f, 0.25f);
    envelope(out, {{0.0f, 0.0f}, {0.08f, 1.0f}, {0.75f, 0.0f}});
    Sound s = in;
    mix(s, out, 0.65f);
    return s;
}

// The change: a swelling low brass chord over a drum roll, then one hit.
Sound drama() {
    // Chord and cymbal both peak at 1.6 s, the drum roll stops just short of it and the hit lands
    // at 1.65 s. Moving the hit means moving all of these together.
    Sound s = silence(2.6f);
    for (const char* n : {"D2", "A2", "D3", "F3"}) {
        Sound v = sweep(Wave::saw, 2.2f, {{0.0f, hz(n)}}, 5.0f, 4.5f);
        lowpass(v, 250.0f, 1.0f, 2200.0f);
        envelope(v, {{0.0f, 0.0f}, {1.6f, 1.0f}, {1.9f, 0.8f}, {2.2f, 0.0f}});
        mix(s, v, 0.0f, 0.3f);
    }
    float at = 0.0f, gap = 0.16f;
    for (int k = 0; at < 1.6f; ++k) {
        mix(s, drum(Drum::tom, 0.3f + 0.4f * at / 1.6f, 60 + k), at, 0.5f);
        at += gap;
        // The gaps shrink by 12 percent a stroke, so the roll speeds up until the 0.05 s floor
        // takes over. The floor also ends the loop: without it the gaps would add up to no more
        // than 0.16 / 0.12 = 1.33 s and the time would never reach 1.6 s.
        gap = std::max(0.05f, gap * 0.88f);
    }
    Sound cymbal = noise(1.7f, 61);
    highpass(cymbal, 5000.0f, 0.7f);
    envelope(cymbal, {{0.0f, 0.0f}, {1.6f, 0.4f}, {1.7f, 0.0f}});
    mix(s, cymbal, 0.0f);
    mix(s, drum(Drum::kick, 1.0f, 62), 1.65f, 0.9f);
    mix(s, modal(0.9f, 110.0f, platemodes), 1.65f, 0.3f);
    // Reverb covers the finished mix, so chord, roll and hit share one room, and the fade comes
    // after it to close the tail.
    reverb(s, 0.5f, 0.5f, 0.25f, true);
    fadeout(s, 0.3f);
    return s;
}

Sound rumbleshake(float secs, float cutoff, float wobblerate, int rattles, std::uint32_t seed) {
    Sound s = rumble(secs, cutoff, wobblerate, seed);
    // The knocks start no later than 80 percent of the way through, while the rumble can still be
    // heard. rumble1 asks for none and is the bare rumble.
    scatter(s, rattles, 0.05f, secs * 0.8f, 0.1f, 0.3f, seed + 1, [](int k, Dice& d) { return knock(d.range(350.0f, 800.0f), 0.05f, 800 + k); });
    return s;
}

Sound rumble1() { return rumbleshake(0.9f, 120.0f, 9.0f, 0, 19); }
Sound rumble2() { return rumbleshake(1.1f, 160.0f, 7.0f, 3, 20); }
Sound rumble3() { return rumbleshake(1.3f, 100.0f, 5.0f, 6, 21); }
Sound rumble4() { return rumbleshake(0.8f, 200.0f, 11.0f, 8, 22); }

// ---- chapter 1: the home's hiding places

Sound fump(float secs, std::uint32_t seed) {
    // The 0.02 s attack is fixed, so secs has to be longer than that; the noise then falls away
    // over the rest.
    Sound s = noise(secs, seed);
    lowpass(s, 700.0f, 0.7f);
    envelope(s, {{0.0f, 0.0f}, {0.02f, 1.0f}, {secs, 0.0f}});
    return s;
}

Sound pillow1() {
    Sound s = fump(0.2f, 23);
    Sound rustle = hiss(0.45f, 2500.0f, 0.8f, 0.0f, 24);
    envelope(rustle, {{0.0f, 0.0f}, {0.1f, 0.15f}, {0.45f, 0.0f}});
    mix(s, rustle, 0.0f);
    return s;
}

Sound pillow2() {
    Sound s = whoosh(0.35f, 500.0f, 1400.0f, 1.0f, 25);
    // Halved before the thud is mixed in, so only the swish gets quieter and the landing at 0.35 s
    // stands out.
    gain(s, 0.5f);
    mix(s, fump(0.25f, 26), 0.35f);
    return s;
}

Sound clock() {
    // The 0.1 s of silence is only a starting point: the last bell comes in at 1.15 s, so this
    // counts on mix lengthening the sound as layers arrive. Other effects that start from
    // silence(0.1f) do the same.
    Sound s = silence(0.1f);
    // Even ticks are at 2700 Hz and odd ones at 2300 Hz, which gives tick-tock at 0, 0.22, 0.44
    // and 0.66 s before the first bell at 0.9 s.
    for (int k = 0; k < 4; ++k) mix(s, knock(k % 2 ? 2300.0f : 2700.0f, 0.03f, 25 + k), 0.22f * k, 0.6f);
    mix(s, bell(hz("A5"), 0.8f, 1.0f), 0.9f, 0.5f);
    mix(s, bell(hz("E5"), 0.9f, 1.0f), 1.15f, 0.4f);
    return s;
}

Sound carpet() {
    Sound s = hiss(0.65f, 800.0f, 0.7f, 1500.0f, 26);
    envelope(s, {{0.0f, 0.0f}, {0.15f, 1.0f}, {0.5f, 0.6f}, {0.65f, 0.0f}});
    // The creak is only a faint layer under the rustle, and the soft thud at 0.55 s falls within
    // the rustle's last stretch, as the carpet drops back.
    mix(s, creak(0.3f, 40.0f, 25.0f, 27), 0.05f, 0.25f);
    mix(s, fump(0.15f, 28), 0.55f, 0.5f);
    return s;
}

// ---- chapter 2: planks, mower, crow

Sound planks(float secs, std::uint32_t seed) {
    // The drag covers the first 60 percent and the knocks fall between 50 and 85 percent, so they
    // begin while the wood is still moving. With 1.0 s that is a drag to 0.6 s and knocks from 0.5
    // to 0.85 s.
    Sound s = scrape(secs * 0.6f, 650.0f, 40.0f, seed);
    scatter(s, 5, secs * 0.5f, secs * 0.85f, 0.4f, 0.9f, seed + 1, [](int k, Dice& d) { return knock(d.range(250.0f, 520.0f), 0.1f, 600 + k); });
    return s;
}

Sound rumble5() { return planks(0.9f, 27); }
Sound rumble6() { return planks(1.0f, 28); }

// A push mower rolling and slowing: the blades tick ever slower under a wheel rattle.
Sound mower() {
    const float secs = 3.2f;
    Sound s = rumble(secs, 300.0f, 13.0f, 29);
    gain(s, 0.4f);
    float t = 0.0f;
    for (int k = 0; t < secs - 0.1f; ++k) {
        // The tick rate falls from 28 per second to about 5.7 at the end, so gaps grow from 0.036
        // to about 0.175 s. The rate stays above zero for any t below secs, so t always advances
        // and the loop ends.
        float rate = 28.0f - 23.0f * t / secs;
        mix(s, knock(2600.0f + 200.0f * (k % 3), 0.015f, 1000 + k), t, 0.35f * (1.0f - 0.6f * t / secs));
        t += 1.0f / rate;
    }
    Sound squeak = sweep(Wave::sine, 0.3f, {{0.0f, 1700.0f}, {0.3f, 1500.0f}}, 40.0f, 12.0f);
    envelope(squeak, {{0.0f, 0.0f}, {0.1f, 0.2f}, {0.3f, 0.0f}});
    mix(s, squeak, 1.1f);
    return s;
}

Sound caw(float secs, float pitch, std::uint32_t seed) {
    // The call rises by 8 percent in its first third and then drops below where it began: 520 Hz
    // goes to about 562 and ends at 468.
    Sound s = voice(secs, {{0.0f, pitch}, {secs * 0.3f, pitch * 1.08f}, {secs, pitch * 0.9f}},
                    {{1500.0f, 3.0f, 1.0f}, {2500.0f, 4.0f, 0.5f}, {800.0f, 3.0f, 0.5f}}, 0.3f, 0.8f, seed);
    envelope(s, {{0.0f, 0.0f}, {0.02f, 1.0f}, {secs * 0.7f, 0.8f}, {secs, 0.0f}});
    return s;
}

Sound crow() {
    // The second caw is slightly lower and longer and starts 0.12 s after the first has ended.
    Sound s = caw(0.3f, 520.0f, 30);
    mix(s, caw(0.32f, 500.0f, 31), 0.42f);
    return s;
}

Sound crow2() {
    Sound s = voice(0.35f, {{0.0f, 700.0f}, {0.06f, 1000.0f}, {0.35f, 620.0f}},
                    {{1500.0f, 3.0f, 1.0f}, {2700.0f, 4.0f, 0.5f}}, 0.3f, 0.9f, 33);
    envelope(s, {{0.0f, 0.0f}, {0.01f, 1.0f}, {0.35f, 0.0f}});
    // Five wing beats from 0.3 to 0.74 s, their gain falling from 0.5 to 0.22 as the bird flies
    // off. The first one overlaps the end of the cry, which lasts 0.35 s.
    for (int k = 0; k < 5; ++k) {
        Sound flap = noise(0.08f, 40 + k);
        lowpass(flap, 1500.0f, 0.7f);
        envelope(flap, {{0.0f, 0.0f}, {0.02f, 1.0f}, {0.08f, 0.0f}});
        mix(s, flap, 0.3f + 0.11f * k, 0.5f - 0.07f * k);
    }
    return s;
}

Sound plank() {
    // Three stages in a row: the swing to 0.3 s, the creak to 0.85 s, then a short pause before
    // knock and thump land together at 0.95 s. Those two must keep the same time to be heard as
    // one impact.
    Sound s = whoosh(0.3f, 700.0f, 2200.0f, 1.2f, 31);
    gain(s, 0.5f);
    mix(s, creak(0.55f, 30.0f, 55.0f, 32), 0.3f, 0.5f);
    mix(s, knock(160.0f, 0.2f, 33), 0.95f, 0.5f);
    mix(s, thump(90.0f, 50.0f, 0.3f), 0.95f, 0.4f);
    return s;
}

Sound iron() {
    // A faint scuff leads in, and the clank at 0.1 s cuts into its tail.
    Sound s = hiss(0.15f, 2000.0f, 1.5f, 0.0f, 32);
    envelope(s, {{0.0f, 0.0f}, {0.03f, 0.3f}, {0.15f, 0.0f}});
    mix(s, clank(1800.0f, 0.3f, 33), 0.1f, 0.8f);
    return s;
}

Sound metallhit() {
    Sound s = clank(450.0f, 0.8f, 34);
    mix(s, knock(200.0f, 0.15f, 35), 0.0f, 0.8f);
    mix(s, clinks(0.3f, 4, 36), 0.05f, 0.3f);
    return s;
}

// ---- chapter 3: the saw, the tree, the car

Sound chainsaw1() {
    Sound s = pullcord(0.35f, 35);
    // The coughs come at 0.4, 0.56 and 0.72 s with gains 0.6, 0.45 and 0.3, so the engine is heard
    // giving up.
    for (int k = 0; k < 3; ++k) mix(s, sputter(0.09f, 40.0f, 36 + k), 0.4f + 0.16f * k, 0.6f - 0.15f * k);
    return s;
}

Sound chainsaw2() {
    Sound s = pullcord(0.35f, 36);
    // These two coughs keep an even gain, and the engine follows at the same 0.12 s step: 0.38,
    // 0.50, then 0.62 s.
    for (int k = 0; k < 2; ++k) mix(s, sputter(0.08f, 40.0f, 40 + k), 0.38f + 0.12f * k, 0.5f);
    // The revs settle at 105 Hz, the pitch at which chainsaw32 loops and chainsaw4 begins. Change
    // one and the saw no longer sounds like the same machine across the three.
    Sound run = engine(1.2f, {{0.0f, 40.0f}, {0.4f, 60.0f}, {0.8f, 115.0f}, {1.2f, 105.0f}}, 0.8f, 42);
    envelope(run, {{0.0f, 0.0f}, {0.1f, 0.8f}, {0.9f, 1.0f}, {1.2f, 0.0f}});
    mix(s, run, 0.62f);
    return s;
}

Sound treefall() {
    // The crack and a creak open the sound, the leaves rush from 0.8 to 1.8 s, and the trunk lands
    // at 1.75 s just as they die away. The twigs from 1.8 s on follow the impact, so they must
    // move with it.
    Sound s = creak(0.6f, 20.0f, 45.0f, 37);
    Sound crack = hiss(0.05f, 2500.0f, 0.6f, 0.0f, 38);
    expdecay(crack, 0.04f, 0.0005f);
    mix(s, crack, 0.0f, 0.8f);
    Sound leaves = hiss(1.0f, 3000.0f, 0.6f, 1800.0f, 39);
    envelope(leaves, {{0.0f, 0.0f}, {0.8f, 0.35f}, {1.0f, 0.0f}});
    mix(s, leaves, 0.8f);
    Sound fall = noise(0.7f, 40);
    lowpass(fall, 350.0f, 0.7f);
    expdecay(fall, 0.6f, 0.002f);
    mix(s, fall, 1.75f, 0.9f);
    mix(s, thump(65.0f, 30.0f, 0.7f), 1.75f, 0.9f);
    scatter(s, 6, 1.8f, 2.3f, 0.1f, 0.3f, 41, [](int k, Dice& d) { return knock(d.range(300.0f, 600.0f), 0.06f, 1100 + k); });
    return s;
}

// The saw carried while running: a steady two-stroke buzz.
Sound chainsaw32() {
    const float secs = 3.0f;
    Sound s = steady(secs, [secs](float t) {
        // 105 Hz over 3 s is 315 cycles and the 3 Hz wobble makes 9, so both wrap. Other values
        // are nudged to the nearest fit: 25.2 Hz would give 75.6 cycles, rounded to 76, or 25.33
        // Hz.
        Sound m = motor(t, {{0.0f, loopfreq(105.0f, secs)}}, 0.8f);
        Sound wob = sweep(Wave::sine, t, {{0.0f, loopfreq(3.0f, secs)}});
        // For wobble samples from -1 to 1 the factor runs from 0.7 to 1.0, so the wobble only ever
        // lowers the level. Motor and wobble are rendered for the same t, which keeps the shared
        // index in range.
        for (size_t i = 0; i < m.samples.size(); ++i) m.samples[i] *= 0.85f + 0.15f * wob.samples[i];
        return m;
    });
    // Noise has no period to line up, so it cannot go through steady and is looped by cross-fade
    // instead.
    mix(s, loopbed(secs, [](float t) { return hiss(t, 600.0f, 0.8f, 0.0f, 380); }), 0.0f, 0.15f);
    return s;
}

Sound chainsaw4() {
    Sound s = engine(1.5f, {{0.0f, 105.0f}, {0.3f, 150.0f}, {1.2f, 140.0f}, {1.5f, 110.0f}}, 1.0f, 39);
    envelope(s, {{0.0f, 0.0f}, {0.05f, 1.0f}, {1.2f, 1.0f}, {1.5f, 0.0f}});
    // Short chips of noise over the part where the saw bites, from 0.2 to 1.2 s, when the revs
    // have risen.
    scatter(s, 30, 0.2f, 1.2f, 0.1f, 0.3f, 40, [](int k, Dice& d) {
        Sound c = hiss(0.02f, d.range(1500.0f, 4000.0f), 1.0f, 0.0f, 1200 + k);
        expdecay(c, 0.015f, 0.0005f);
        return c;
    });
    return s;
}

Sound trunk() {
    // The latch clicks at once, the lid creaks from 0.1 to 0.5 s and reaches its stop at 0.55 s.
    Sound s = clank(2500.0f, 0.08f, 40);
    mix(s, knock(600.0f, 0.04f, 41), 0.0f, 0.6f);
    mix(s, creak(0.4f, 35.0f, 22.0f, 42), 0.1f, 0.35f);
    mix(s, knock(220.0f, 0.12f, 43), 0.55f, 0.5f);
    return s;
}

Sound planeup() {
    // The scrape begins at 0.35 s, under the end of the creak, and is over by 0.7 s, just before
    // the knock at 0.72 s.
    Sound s = creak(0.5f, 25.0f, 50.0f, 41);
    mix(s, scrape(0.35f, 900.0f, 50.0f, 42), 0.35f, 0.4f);
    mix(s, knock(300.0f, 0.1f, 43), 0.72f, 0.7f);
    return s;
}

Sound nail() {
    Sound s = voice(0.15f, {{0.0f, 1800.0f}, {0.15f, 2600.0f}}, {{2500.0f, 3.0f, 1.0f}}, 0.0f, 0.4f, 42);
    envelope(s, {{0.0f, 0.0f}, {0.02f, 1.0f}, {0.15f, 0.0f}});
    // The gain comes before the clank is mixed in, so only the squeak is halved. The clank enters
    // at 0.14 s, in the squeak's last hundredth of a second.
    gain(s, 0.5f);
    mix(s, clank(3500.0f, 0.2f, 43), 0.14f, 0.8f);
    return s;
}

// ---- chapter 5: boxes and the skull

Sound boxslide() {
    Sound s = scrape(0.8f, 420.0f, 25.0f, 43);
    mix(s, knock(180.0f, 0.08f, 44), 0.0f, 0.4f);
    return s;
}

Sound boxslide2() {
    Sound s = scrape(0.9f, 520.0f, 30.0f, 44);
    mix(s, knock(200.0f, 0.08f, 45), 0.0f, 0.4f);
    return s;
}

Sound skull() {
    // Two knocks start together at different pitches, the higher one shorter and softer, so they
    // are heard as one hollow tap.
    Sound s = knock(620.0f, 0.08f, 45);
    mix(s, knock(1150.0f, 0.04f, 46), 0.0f, 0.5f);
    return s;
}

// ---- every scene: solved

Sound finish() {
    Sound s = silence(0.1f);
    float at = 0.0f;
    // The run climbs at 0, 0.11, 0.22 and 0.33 s. The chord does not use this counter: its 0.5 s
    // is written out below, so a longer run needs that time moved by hand.
    for (const char* n : {"C5", "E5", "G5", "C6"}) {
        mix(s, marimba(hz(n), 0.5f, 1.0f), at, 0.5f);
        at += 0.11f;
    }
    for (const char* n : {"C6", "E6", "G6"}) mix(s, bell(hz(n), 1.3f, 1.0f), 0.5f, 0.3f);
    mix(s, marimba(hz("C4"), 0.8f, 1.0f), 0.5f, 0.4f);
    scatter(s, 12, 0.5f, 1.3f, 0.1f, 0.3f, 46, [](int, Dice& d) {
        Sound p = tone(Wave::sine, 0.15f, d.range(3000.0f, 6500.0f));
        expdecay(p, d.range(0.06f, 0.14f), 0.001f);
        return p;
    });
    reverb(s, 0.4f, 0.5f, 0.2f);
    // Trimming after the reverb fixes the length whatever the tail does, and fading after the trim
    // keeps the cut from clicking. In the other order the trim could cut the fade away.
    trim(s, 2.2f);
    fadeout(s, 0.3f);
    return s;
}

// ---- chapters 4, 6, 7, 8, 9: doors, glass, machines

Sound metaldoorslide(float secs, float pitch, std::uint32_t seed) {
    Sound s = rumble(secs, 260.0f, 8.0f, seed);
    Sound screech = sweep(Wave::saw, secs, {{0.0f, pitch}, {secs, pitch * 1.1f}}, 30.0f, 6.0f);
    // The band sits an octave above the saw's starting pitch, at 1240 Hz for 620, so the second
    // harmonic leads and the screech sounds thin.
    bandpass(screech, pitch * 2.0f, 4.0f);
    envelope(screech, {{0.0f, 0.0f}, {secs * 0.3f, 0.2f}, {secs * 0.8f, 0.12f}, {secs, 0.0f}});
    mix(s, screech, 0.0f);
    // The door hits its stop 0.15 s before the slide ends, at 2.45 s for metaldoor, and rings on
    // past it. secs must therefore be more than 0.15.
    mix(s, clank(380.0f, 0.6f, seed + 1), secs - 0.15f, 0.3f);
    return s;
}

Sound metaldoor() { return metaldoorslide(2.6f, 620.0f, 14); }
Sound metaldoor2() { return metaldoorslide(1.3f, 540.0f, 47); }

Sound lockopen() {
    // The key side clicks first; bolt and plate then strike together at 0.12 s.
    Sound s = clank(2200.0f, 0.15f, 10);
    mix(s, knock(900.0f, 0.04f, 11), 0.12f, 0.7f);
    mix(s, clank(1500.0f, 0.2f, 12), 0.12f, 0.6f);
    return s;
}

Sound key() { return clinks(0.35f, 6, 11); }

Sound boxopen() {
    Sound s = creak(0.5f, 30.0f, 20.0f, 12);
    mix(s, knock(220.0f, 0.12f, 13), 0.55f);
    return s;
}

Sound electric() {
    Sound zap = noise(0.05f, 13);
    highpass(zap, 2500.0f, 0.7f);
    expdecay(zap, 0.04f, 0.0005f);
    Sound buzz = tone(Wave::saw, 0.55f, 100.0f);
    bandpass(buzz, 1800.0f, 1.0f);
    Sound hum = tone(Wave::sine, 0.55f, 100.0f);
    // The hum goes in after the bandpass, which takes most of the 100 Hz fundamental out of the
    // buzz. Added earlier, it would be filtered away as well.
    mix(buzz, hum, 0.0f, 0.3f);
    tremolo(buzz, 13.0f, 0.5f);
    envelope(buzz, {{0.0f, 0.0f}, {0.02f, 1.0f}, {0.35f, 0.6f}, {0.55f, 0.0f}});
    Sound s = zap;
    mix(s, buzz, 0.01f, 0.6f);
    scatter(s, 6, 0.0f, 0.4f, 0.1f, 0.4f, 14, [](int k, Dice& d) {
        Sound c = hiss(0.008f, d.range(3000.0f, 7000.0f), 1.0f, 0.0f, 1300 + k);
        expdecay(c, 0.006f, 0.0003f);
        return c;
    });
    return s;
}

Sound crane1() {
    Sound s = clank(300.0f, 0.5f, 9);
    mix(s, knock(150.0f, 0.15f, 10), 0.0f, 0.7f);
    // Motor and whine climb to 48 Hz and 420 Hz, the same pitches crane4 holds in its loop, so the
    // start-up ends at running speed. Keep the two functions in step.
    Sound run = engine(1.4f, {{0.0f, 20.0f}, {1.0f, 48.0f}}, 0.2f, 11);
    envelope(run, {{0.0f, 0.0f}, {0.6f, 0.8f}, {1.2f, 0.8f}, {1.4f, 0.0f}});
    mix(s, run, 0.15f, 0.6f);
    Sound w = whine(1.4f, {{0.0f, 150.0f}, {1.0f, 420.0f}});
    envelope(w, {{0.0f, 0.0f}, {0.8f, 0.3f}, {1.4f, 0.0f}});
    mix(s, w, 0.15f);
    return s;
}

Sound cranemove(float w0, float w1, std::uint32_t seed) {
    Sound s = engine(2.0f, {{0.0f, 48.0f}}, 0.2f, seed);
    // The motor is lowered before the whine and clinks join, while the envelope at the end covers
    // all three, so the whole move starts and stops together.
    gain(s, 0.6f);
    Sound w = whine(2.0f, {{0.0f, w0}, {2.0f, w1}});
    mix(s, w, 0.0f, 0.35f);
    mix(s, clinks(1.8f, 10, seed + 1), 0.1f, 0.25f);
    envelope(s, {{0.0f, 0.0f}, {0.2f, 1.0f}, {1.7f, 1.0f}, {2.0f, 0.0f}});
    return s;
}

Sound crane2() { return cranemove(500.0f, 350.0f, 15); }
Sound crane3() { return cranemove(350.0f, 550.0f, 16); }

Sound containerhit() {
    // Plate, clank and thump all start at zero and make up the low ring, the bright edge and the
    // weight of one blow.
    Sound s = modal(1.5f, 140.0f, platemodes);
    mix(s, clank(600.0f, 1.0f, 17), 0.0f, 0.6f);
    mix(s, thump(90.0f, 45.0f, 0.3f), 0.0f, 0.6f);
    reverb(s, 0.5f, 0.4f, 0.2f, true);
    fadeout(s, 0.3f);
    return s;
}

// The crane running: motor, whine and gear ticks, all repeating within the loop.
Sound crane4() {
    const float secs = 4.0f;
    Sound s = steady(secs, [secs](float t) {
        Sound m = motor(t, {{0.0f, loopfreq(48.0f, secs)}}, 0.2f);
        gain(m, 0.6f);
        // The whine makes 1680 whole cycles in 4 s and the motor 192, so both meet their own start
        // at the wrap.
        Sound w = tone(Wave::triangle, t, loopfreq(420.0f, secs));
        lowpass(w, 1500.0f);
        mix(m, w, 0.0f, 0.3f);
        return m;
    });
    Sound ticks = silence(secs);
    // A tick every 0.25 s, the last at 3.75 s, so the step across the wrap is the same as the
    // others. The four pitches go round exactly four times in 16 ticks; a count not divisible by 4
    // would break the pattern at the loop point.
    for (int k = 0; k < 16; ++k) mix(ticks, clank(1300.0f + 150.0f * (k % 4), 0.06f, 1400 + k), secs * k / 16.0f, 0.15f);
    foldloop(ticks, secs);
    mix(s, ticks, 0.0f);
    mix(s, loopbed(secs, [](float t) { return hiss(t, 500.0f, 0.8f, 0.0f, 181); }), 0.0f, 0.15f);
    return s;
}

Sound glass() {
    Sound s = noise(0.4f, 48);
    highpass(s, 2000.0f, 0.7f);
    expdecay(s, 0.3f, 0.0005f);
    // The break comes in two waves: 30 loud shards in the first half second, then 10 quieter ones
    // falling between 0.4 and 0.9 s.
    scatter(s, 30, 0.0f, 0.5f, 0.2f, 0.8f, 48, glasstinkle);
    scatter(s, 10, 0.4f, 0.9f, 0.1f, 0.3f, 49, glasstinkle);
    mix(s, thump(160.0f, 90.0f, 0.1f), 0.0f, 0.4f);
    return s;
}

Sound glass2() {
    // A tick of 12 ms and three faint tinkles make a crack and not a break; compare the 40 shards
    // in glass.
    Sound s = noise(0.012f, 49);
    highpass(s, 1500.0f, 0.7f);
    expdecay(s, 0.01f, 0.0003f);
    scatter(s, 3, 0.01f, 0.2f, 0.15f, 0.3f, 50, glasstinkle);
    mix(s, creak(0.2f, 60.0f, 40.0f, 51), 0.02f, 0.2f);
    return s;
}

Sound stone() {
    std::vector<Mode> modes = {{1.0f, 1.0f, 0.04f}, {1.7f, 0.6f, 0.03f}, {2.9f, 0.4f, 0.02f}};
    Sound s = modal(0.1f, 1200.0f, modes);
    // The second stroke is higher and softer and comes at 0.09 s, just before the first one's 0.1
    // s is over, so the two are heard as a quick double click.
    mix(s, modal(0.1f, 1350.0f, modes), 0.09f, 0.7f);
    scatter(s, 8, 0.0f, 0.2f, 0.05f, 0.2f, 50, [](int k, Dice& d) {
        Sound c = hiss(0.01f, d.range(2000.0f, 5000.0f), 1.0f, 0.0f, 1500 + k);
        expdecay(c, 0.008f, 0.0003f);
        return c;
    });
    return s;
}

Sound ladder() {
    Sound s = whoosh(0.4f, 500.0f, 1200.0f, 1.0f, 51);
    // Applied before the rattles are mixed in, so the swing stays in the background and the final
    // knock at 0.75 s is the loudest event.
    gain(s, 0.3f);
    scatter(s, 8, 0.2f, 0.7f, 0.3f, 0.7f, 52, [](int k, Dice& d) { return knock(d.range(400.0f, 900.0f), 0.06f, 1600 + k); });
    mix(s, knock(200.0f, 0.15f, 53), 0.75f, 0.9f);
    return s;
}

Sound lever() {
    Sound s = silence(0.1f);
    float at = 0.0f, gap = 0.08f;
    for (int k = 0; k < 6; ++k) {
        mix(s, clank(2000.0f, 0.05f, 520 + k), at, 0.4f);
        at += gap;
        // The ratchet speeds up: each gap is 85 percent of the last, from 0.08 s down. After six
        // ticks the time stands at about 0.33 s, and the closing clank lands there, so changing
        // the count or the gaps moves it along.
        gap *= 0.85f;
    }
    mix(s, clank(500.0f, 0.3f, 53), at, 0.8f);
    mix(s, knock(200.0f, 0.1f, 54), at, 0.6f);
    return s;
}

Sound plugin() {
    Sound s = knock(1800.0f, 0.02f, 53);
    Sound snap = hiss(0.01f, 4000.0f, 1.0f, 0.0f, 54);
    expdecay(snap, 0.008f, 0.0003f);
    mix(s, snap, 0.0f, 0.6f);
    // The hum of contact starts at 0.05 s, after the click and snap, so the plug is heard going in
    // before the current flows.
    Sound zap = tone(Wave::saw, 0.15f, 120.0f);
    bandpass(zap, 2000.0f, 1.0f);
    envelope(zap, {{0.0f, 0.0f}, {0.01f, 1.0f}, {0.15f, 0.0f}});
    mix(s, zap, 0.05f, 0.4f);
    return s;
}

Sound gen1() {
    Sound s = pullcord(0.35f, 54);
    float at = 0.4f, gap = 0.2f;
    for (int k = 0; k < 6; ++k) {
        // The coughs get louder, from 0.4 to 0.8, while their gaps shrink by a quarter each time.
        // The sum puts the running engine below at about 1.06 s, close behind the last cough.
        mix(s, sputter(0.1f, 25.0f, 55 + k), at, 0.4f + 0.08f * k);
        at += gap;
        gap *= 0.75f;
    }
    Sound run = engine(0.9f, {{0.0f, 22.0f}, {0.4f, 26.0f}}, 0.3f, 56);
    envelope(run, {{0.0f, 0.0f}, {0.1f, 1.0f}, {0.7f, 1.0f}, {0.9f, 0.0f}});
    mix(s, run, at, 0.8f);
    return s;
}

// The generator running: a low chug that wraps on a whole number of strokes.
Sound gen2() {
    const float secs = 3.0f;
    Sound s = steady(secs, [secs](float t) {
        // 25 Hz makes 75 strokes in 3 s and the 2 Hz wobble 6 swings. gen1 ends at a nearby 26 Hz
        // with the same buzz, so a change of pitch here should be carried over to it.
        Sound m = motor(t, {{0.0f, loopfreq(25.0f, secs)}}, 0.3f);
        Sound wob = sweep(Wave::sine, t, {{0.0f, loopfreq(2.0f, secs)}});
        for (size_t i = 0; i < m.samples.size(); ++i) m.samples[i] *= 0.9f + 0.1f * wob.samples[i];
        return m;
    });
    mix(s, loopbed(secs, [](float t) {
            Sound r = noise(t, 551);
            lowpass(r, 900.0f, 0.7f);
            return r;
        }),
        0.0f, 0.2f);
    return s;
}

// ---- chapter 9: the ship

Sound boat1() {
    Sound s = silence(0.1f);
    // The two notes are a fifth apart, 3 to 2. Each starts 3 percent flat and slides up within
    // 0.15 s, 98 Hz from about 95, like a horn filling with air.
    for (float f : {98.0f, 147.0f}) {
        Sound v = sweep(Wave::saw, 2.2f, {{0.0f, f * 0.97f}, {0.15f, f}}, 4.0f, 4.0f);
        lowpass(v, 900.0f, 0.8f);
        envelope(v, {{0.0f, 0.0f}, {0.15f, 1.0f}, {1.7f, 0.9f}, {2.2f, 0.0f}});
        mix(s, v, 0.0f, 0.5f);
    }
    echo(s, 0.35f, 0.3f, 0.25f);
    reverb(s, 0.6f, 0.5f, 0.2f);
    // Echo and reverb go on first, then the length is cut to 3.2 s, and the fade comes last so
    // that the cut falls on silence.
    trim(s, 3.2f);
    fadeout(s, 0.4f);
    return s;
}

Sound splash() {
    Sound s = noise(0.8f, 57);
    lowpass(s, 3500.0f, 0.7f, 700.0f);
    envelope(s, {{0.0f, 0.0f}, {0.01f, 1.0f}, {0.15f, 0.5f}, {0.8f, 0.0f}});
    mix(s, thump(85.0f, 45.0f, 0.3f), 0.0f, 0.7f);
    scatter(s, 14, 0.1f, 0.9f, 0.05f, 0.25f, 58, [](int, Dice& d) {
        // Each drop's bubble rises to 1.8 times its own random pitch, so f is drawn once and used
        // for both ends.
        float f = d.range(600.0f, 1800.0f);
        return bloop(f, f * 1.8f, 0.04f);
    });
    return s;
}

Sound beep() {
    Sound s = silence(0.1f);
    for (float at : {0.0f, 0.18f}) {
        Sound b = tone(Wave::square, 0.1f, 1000.0f);
        // A 1000 Hz square wave has harmonics at 3000, 5000 Hz and up; the filter softens these,
        // and the 5 ms ramps below keep each beep from clicking.
        lowpass(b, 3000.0f);
        envelope(b, {{0.0f, 0.0f}, {0.005f, 1.0f}, {0.09f, 1.0f}, {0.1f, 0.0f}});
        mix(s, b, at, 0.6f);
    }
    return s;
}

// The anchor chain running out: links clinking steadily over a windlass rattle.
Sound chain() {
    const float secs = 2.0f;
    Sound s = silence(secs);
    // One Dice serves the whole loop for timing, pitch and gain, so adding or removing a draw
    // changes the links that come after it.
    Dice d(59);
    for (int k = 0; k < 16; ++k) {
        // The links sit on an even grid of 0.125 s and are only ever late, by up to 15 ms, so none
        // is placed before the start.
        float at = secs * k / 16.0f + d.range(0.0f, 0.015f);
        mix(s, clank(d.range(1800.0f, 3200.0f), 0.12f, 1700 + k), at, d.range(0.5f, 1.0f));
        mix(s, knock(d.range(500.0f, 700.0f), 0.04f, 1800 + k), at, 0.3f);
    }
    // The last link starts at 1.875 s or a little later and lasts 0.12 s, so its end can pass 2 s.
    // The fold has to come before the bed is mixed in, since the bed already wraps by itself.
    foldloop(s, secs);
    mix(s, loopbed(secs, [](float t) { return hiss(t, 900.0f, 1.0f, 0.0f, 591); }), 0.0f, 0.08f);
    return s;
}

// Rain on the marsh: a soft bed and many small drops, both round the loop.
Sound storyrain() {
    const float secs = 8.0f;
    Sound s = loopbed(secs, [](float t) {
        Sound bed = noise(t, 71);
        lowpass(bed, 5000.0f, 0.7f);
        highpass(bed, 400.0f, 0.7f);
        return bed;
    });
    // Lowers the bed alone; the drops are built in a sound of their own and added at the end.
    gain(s, 0.25f);
    Sound drops = silence(secs);
    // 500 drops in 8 s are about 62 a second, dense enough that no pattern stands out. They may
    // start right up to the end, so the last ones spill over it and need the fold below.
    scatter(drops, 500, 0.0f, secs, 0.05f, 0.4f, 72, [](int k, Dice& d) {
        Sound c = hiss(0.02f, d.range(1800.0f, 6000.0f), 1.2f, 0.0f, 2000 + k);
        expdecay(c, d.range(0.005f, 0.015f), 0.0003f);
        return c;
    });
    scatter(drops, 25, 0.0f, secs, 0.05f, 0.2f, 73, [](int, Dice& d) {
        float f = d.range(500.0f, 1200.0f);
        return bloop(f, f * 1.5f, 0.05f);
    });
    foldloop(drops, secs);
    mix(s, drops, 0.0f);
    return s;
}

Sound storygully() {
    // The grate grinds for 1.4 s with bubbles under it from 0.3 s, and the knock at 1.35 s sets it
    // down as the grinding ends.
    Sound s = scrape(1.4f, 350.0f, 20.0f, 8);
    scatter(s, 10, 0.3f, 1.4f, 0.1f, 0.3f, 9, [](int, Dice& d) {
        float f = d.range(200.0f, 600.0f);
        return bloop(f, f * 1.7f, 0.06f);
    });
    mix(s, knock(150.0f, 0.15f, 10), 1.35f, 0.6f);
    return s;
}

}  // namespace

bool writestorysounds(const std::string& datafolder) {
    // Each entry gives a path below the data folder and the function that renders it; some add a
    // number, and the five loops also a true flag. That flag must go with functions built to wrap,
    // since a one-shot starts and ends in silence. File and function names can differ: mower2.ogg
    // is made by mower.
    const std::vector<sfx::SoundFile> files = {
        {"sound/story/introstory_mmh.ogg", mmh},
        {"sound/story/introstory_eat.ogg", eat},
        {"sound/story/introstory_growl1.ogg", growl1},
        {"sound/story/introstory_growl2.ogg", growl2},
        {"sound/story/introstory_breath.ogg", breath, 0.8f},
        {"sound/story/introstory_drama.ogg", drama},
        {"sound/story/storyrain.ogg", storyrain, 0.6f, true},
        {"sound/story/storygully.ogg", storygully},
        {"sound/story/crane1.ogg", crane1},
        {"sound/story/lockopen.ogg", lockopen},
        {"sound/story/key.ogg", key, 0.8f},
        {"sound/story/boxopen.ogg", boxopen},
        {"sound/story/electric.ogg", electric, 0.8f},
        {"sound/story/metaldoor.ogg", metaldoor},
        {"sound/story/crane2.ogg", crane2, 0.9f},
        {"sound/story/crane3.ogg", crane3, 0.9f},
        {"sound/story/containerhit.ogg", containerhit},
        {"sound/story/crane4.ogg", crane4, 0.6f, true},
        {"sound/story/rumble1.ogg", rumble1, 0.9f},
        {"sound/story/rumble2.ogg", rumble2, 0.9f},
        {"sound/story/rumble3.ogg", rumble3, 0.9f},
        {"sound/story/rumble4.ogg", rumble4, 0.9f},
        {"sound/story/pillow1.ogg", pillow1},
        {"sound/story/pillow2.ogg", pillow2},
        {"sound/story/clock.ogg", clock},
        {"sound/story/carpet.ogg", carpet},
        {"sound/story/rumble5.ogg", rumble5},
        {"sound/story/rumble6.ogg", rumble6},
        {"sound/story/mower2.ogg", mower},
        {"sound/story/crow.ogg", crow},
        {"sound/story/plank.ogg", plank},
        {"sound/story/iron.ogg", iron},
        {"sound/story/crow2.ogg", crow2},
        {"sound/story/metallhit.ogg", metallhit},
        {"sound/story/chainsaw1.ogg", chainsaw1},
        {"sound/story/chainsaw2.ogg", chainsaw2},
        {"sound/story/treefall.ogg", treefall},
        {"sound/story/chainsaw32.ogg", chainsaw32, 0.6f, true},
        {"sound/story/chainsaw4.ogg", chainsaw4},
        {"sound/story/trunk.ogg", trunk},
        {"sound/story/planeup.ogg", planeup},
        {"sound/story/nail.ogg", nail, 0.8f},
        {"sound/story/boxslide.ogg", boxslide},
        {"sound/story/boxslide2.ogg", boxslide2},
        {"sound/story/skull.ogg", skull},
        {"sound/story/finish.ogg", finish},
        {"sound/story/metaldoor2.ogg", metaldoor2},
        {"sound/story/glass.ogg", glass},
        {"sound/story/glass2.ogg", glass2},
        {"sound/story/stone.ogg", stone},
        {"sound/story/ladder.ogg", ladder},
        {"sound/story/lever.ogg", lever},
        {"sound/story/plugin.ogg", plugin},
        {"sound/story/gen1.ogg", gen1},
        {"sound/story/gen2.ogg", gen2, 0.6f, true},
        {"sound/story/boat1.ogg", boat1},
        {"sound/story/splash.ogg", splash},
        {"sound/story/beep.ogg", beep, 0.7f},
        {"sound/story/chain.ogg", chain, 0.6f, true},
    };
    // The result of writesounds goes back to the caller unchanged, so a failure there has to be
    // handled by whoever calls this.
    return sfx::writesounds(datafolder, files);
}

}  // namespace makedata
