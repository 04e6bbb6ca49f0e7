// The game's effects, slots 1..60: soft paper for the cards, bright but gentle coins and
// chimes for rewards, cartoon thumps for the items, and nothing harsh for a loss.
#include <string>
#include <vector>

#include "makedata/sounds.h"
#include "makedata/soundskit.h"

namespace makedata {

namespace {

using namespace sfx;


// These four are built during static initialisation and shared by the recipes below, so their
// factory functions must not rely on globals of another source file, whose construction order is
// not fixed.
const Instrument bell = bellinstrument();
const Instrument marimba = marimbainstrument();
const Instrument harp = pluckedinstrument(0.6f);
const Instrument pad = padinstrument();

// Notes one after another, `step` seconds apart, each ringing `secs`.
void run(Sound& dst, const Instrument& in, const std::vector<const char*>& names, float at, float step, float secs,
         float g) {
    // The start time is a by-value copy that moves on after each note, so note k begins at at + k
    // * step and the caller's own variable stays put. Four notes from 0.1 with a step of 0.06
    // begin at 0.1, 0.16, 0.22 and 0.28.
    for (const char* n : names) {
        mix(dst, in(hz(n), secs, 1.0f), at, g);
        at += step;
    }
}

// A coin: glassy modes high up with a tiny metal tick on top.
Sound coin(float freq, float decay, std::uint32_t seed) {
    // The upper modes are quieter and die sooner, which keeps the ring from sounding harsh. With
    // decay 0.25 the three modes last 0.25, 0.15 and 0.075 seconds, and the buffer is 0.05 longer
    // than the slowest of them.
    Sound s = modal(decay + 0.05f, freq, {{1.0f, 1.0f, decay}, {2.76f, 0.45f, decay * 0.6f}, {5.1f, 0.2f, decay * 0.3f}});
    Sound tick = hiss(0.006f, 7000.0f, 1.0f, 0.0f, seed);
    expdecay(tick, 0.005f);
    mix(s, tick, 0.0f, 0.3f);
    return s;
}

// Paper moving: band-passed noise gliding from f0 to f1, quick to start.
Sound flick(float secs, float f0, float f1, std::uint32_t seed) {
    // The attack is a fixed 6 ms while the other points scale with secs, so secs must stay above
    // 0.015 or the 40% point would fall before the peak. A flick of 0.14 is down to half at 0.056.
    Sound s = hiss(secs, f0, 1.0f, f1, seed);
    envelope(s, {{0.0f, 0.0f}, {0.006f, 1.0f}, {secs * 0.4f, 0.5f}, {secs, 0.0f}});
    return s;
}


// Tiny high pings, the sparkle on top of rewards.
Sound sparkle(float secs, int count, std::uint32_t seed) {
    Sound s = silence(secs);
    // Starts are confined to the first 70% so that late pings have room to ring: in a 0.5 second
    // sparkle the last can start at 0.35 and its 0.15 seconds end at 0.5.
    scatter(s, count, 0.0f, secs * 0.7f, 0.3f, 1.0f, seed, [](int, Dice& d) {
        Sound p = tone(Wave::sine, 0.15f, d.range(3000.0f, 6500.0f));
        expdecay(p, d.range(0.06f, 0.14f), 0.001f);
        return p;
    });
    return s;
}

// Mud and water: noise closing from bright to dull, over a low thud.
Sound squelch(float secs, std::uint32_t seed) {
    // The noise is filtered and shaped before the thud goes in, so the closing filter does not
    // touch the thud. The envelope needs secs above about 0.014 to keep its 4 ms peak ahead of the
    // 30% point.
    Sound s = noise(secs, seed);
    lowpass(s, 2200.0f, 2.5f, 250.0f);
    envelope(s, {{0.0f, 0.0f}, {0.004f, 1.0f}, {secs * 0.3f, 0.45f}, {secs, 0.0f}});
    mix(s, thump(150.0f, 55.0f, secs * 0.7f), 0.0f, 0.6f);
    return s;
}

// ---- cards and paper

// Bright on top, with a little wooden body under it so it does not sound thin.
Sound click() {
    // The two knocks take different seeds so their noise differs. The lowpass comes last because
    // it has to round off the knocks and the blip together.
    Sound s = knock(1250.0f, 0.04f, 13);
    Sound blip = tone(Wave::sine, 0.05f, 2600.0f, 2100.0f);
    expdecay(blip, 0.035f, 0.001f);
    mix(s, blip, 0.0f, 0.3f);
    mix(s, knock(420.0f, 0.08f, 14), 0.0f, 0.35f);
    lowpass(s, 9000.0f);
    return s;
}

Sound turnup() {
    // The glide rises here and falls in turndown, which is what tells the two directions of a card
    // apart by ear. The puff has no glide and adds low air under the flick.
    Sound s = flick(0.14f, 1400.0f, 4500.0f, 5);
    Sound puff = hiss(0.06f, 450.0f, 0.8f, 0.0f, 6);
    expdecay(puff, 0.05f);
    mix(s, puff, 0.0f, 0.5f);
    return s;
}

Sound turndown() {
    // The thump waits until 0.1, when the flick has already dropped below half (its 40% point is
    // 0.072), so the card is heard to move first and land second.
    Sound s = flick(0.18f, 4000.0f, 1100.0f, 7);
    mix(s, thump(180.0f, 90.0f, 0.09f), 0.1f, 0.5f);
    return s;
}

Sound cardstable() {
    // There is no glide, so this reads as a contact and not as a movement; the low knock supplies
    // the surface the card meets.
    Sound s = hiss(0.07f, 2500.0f, 0.7f, 0.0f, 28);
    expdecay(s, 0.06f, 0.001f);
    mix(s, knock(320.0f, 0.05f, 29), 0.0f, 0.35f);
    return s;
}

Sound cardcolumn() {
    // The peak comes at 50 ms, against 6 ms in flick, which turns the same kind of noise into a
    // slide. The knock is mixed in after the envelope so that it keeps its sharp start at time 0.
    Sound s = hiss(0.12f, 1200.0f, 1.0f, 3500.0f, 30);
    envelope(s, {{0.0f, 0.0f}, {0.05f, 1.0f}, {0.12f, 0.0f}});
    mix(s, knock(1600.0f, 0.02f, 31), 0.0f, 0.2f);
    return s;
}

Sound cardcolumnspecial() {
    // Built on cardcolumn so that the two stay alike: a change there changes this one too. The
    // bell enters at 0.05, right on the peak of the slide.
    Sound s = cardcolumn();
    mix(s, bell(hz("E6"), 0.4f, 1.0f), 0.05f, 0.25f);
    return s;
}

// Dealt in quick succession, so it is barely a tick.
Sound cardtakeout() {
    Sound s = hiss(0.045f, 3000.0f, 0.8f, 0.0f, 32);
    expdecay(s, 0.035f, 0.001f);
    mix(s, knock(900.0f, 0.02f, 33), 0.0f, 0.25f);
    return s;
}

Sound turnallup() {
    Sound s = silence(0.9f);
    Dice d(48);
    // Ten flicks start 0.045 apart, from 0 to 0.405, while their gain climbs from 0.5 to 0.95. The
    // seeds 48 to 57 give each card its own noise. The last flick ends at 0.505, so the harp at
    // 0.48 slightly overlaps it.
    for (int k = 0; k < 10; ++k) mix(s, flick(0.1f, d.range(1200.0f, 2000.0f), d.range(3500.0f, 5000.0f), 48 + k), 0.045f * k, 0.5f + 0.05f * k);
    run(s, harp, {"C5", "E5", "G5"}, 0.48f, 0.03f, 0.4f, 0.35f);
    return s;
}

Sound paper() {
    // The steady hiss is held down to about a third of full level, leaving the crackles of the
    // scatter to carry the sound.
    Sound s = hiss(0.85f, 2800.0f, 0.6f, 0.0f, 57);
    envelope(s, {{0.0f, 0.0f}, {0.15f, 0.35f}, {0.6f, 0.3f}, {0.85f, 0.0f}});
    // Adding k to the seed gives the 40 crackles separate noise (100 to 139); with one shared seed
    // they would differ just in pitch and level.
    scatter(s, 40, 0.02f, 0.75f, 0.3f, 1.0f, 58, [](int k, Dice& d) {
        Sound c = hiss(0.02f, d.range(1800.0f, 6000.0f), 1.5f, 0.0f, 100 + k);
        expdecay(c, 0.015f, 0.0005f);
        return c;
    });
    // The closing thump runs from 0.72 to 0.84, inside the 0.85 seconds of the hiss, so it marks
    // the end without adding to the length.
    mix(s, thump(160.0f, 90.0f, 0.12f), 0.72f, 0.4f);
    return s;
}

Sound paper2() {
    // The swell peaks past the middle, at 0.25 of 0.45, and has 8 faint crackles where paper has
    // 40, so it is heard as one smooth sweep.
    Sound s = hiss(0.45f, 1500.0f, 0.8f, 2600.0f, 59);
    envelope(s, {{0.0f, 0.0f}, {0.25f, 1.0f}, {0.45f, 0.0f}});
    scatter(s, 8, 0.05f, 0.38f, 0.2f, 0.5f, 60, [](int k, Dice& d) {
        Sound c = hiss(0.015f, d.range(2500.0f, 5000.0f), 1.5f, 0.0f, 200 + k);
        expdecay(c, 0.012f, 0.0005f);
        return c;
    });
    return s;
}

Sound paperback() {
    // The hiss builds slowly until 0.5 and then drops, the reverse of paper, which is near full
    // level by 0.15. The knock at 0.62 falls in that drop and so stands out as the stop.
    Sound s = hiss(0.65f, 2200.0f, 0.6f, 3200.0f, 61);
    envelope(s, {{0.0f, 0.0f}, {0.5f, 0.3f}, {0.65f, 0.0f}});
    scatter(s, 30, 0.0f, 0.6f, 0.2f, 1.0f, 62, [](int k, Dice& d) {
        Sound c = hiss(0.02f, d.range(1800.0f, 5500.0f), 1.5f, 0.0f, 300 + k);
        expdecay(c, 0.015f, 0.0005f);
        return c;
    });
    mix(s, knock(180.0f, 0.1f, 63), 0.62f, 0.8f);
    return s;
}

// ---- coins and rewards

Sound cash21() { return coin(hz("E7"), 0.25f, 2); }

Sound cash22() {
    // Three coins climb E7, G7, B7 at 0, 0.06 and 0.11 while their gain falls from full to 0.8 and
    // 0.5, so the higher ones trail the first and do not cover it.
    Sound s = coin(hz("E7"), 0.3f, 7);
    mix(s, coin(hz("G7"), 0.35f, 8), 0.06f, 0.8f);
    mix(s, coin(hz("B7"), 0.3f, 9), 0.11f, 0.5f);
    return s;
}

Sound cash() {
    // The knock and clank at time 0 are the mechanical part; the coins follow at 0.06 and 0.09,
    // and the bell run weaves in at 0.08, 0.12 and 0.16.
    Sound s = knock(900.0f, 0.04f, 15);
    mix(s, clank(1500.0f, 0.1f, 16), 0.0f, 0.3f);
    mix(s, coin(hz("E7"), 0.45f, 17), 0.06f, 0.9f);
    mix(s, coin(hz("A7"), 0.5f, 18), 0.09f, 0.7f);
    run(s, bell, {"C6", "E6", "G6"}, 0.08f, 0.04f, 0.6f, 0.35f);
    return s;
}

Sound doublesuns() {
    // The gain call comes before anything is mixed in, so it lowers the whoosh alone.
    Sound s = whoosh(0.5f, 600.0f, 3000.0f, 1.2f, 1);
    gain(s, 0.4f);
    // The first run begins its notes from 0.1 to 0.28 and the second from 0.45 to 0.63. The second
    // starts one chord tone higher, so the pair climbs from C6 to E7.
    run(s, bell, {"C6", "E6", "G6", "C7"}, 0.1f, 0.06f, 0.8f, 0.45f);
    run(s, bell, {"E6", "G6", "C7", "E7"}, 0.45f, 0.06f, 0.8f, 0.4f);
    mix(s, sparkle(0.9f, 14, 1), 0.3f, 0.5f);
    // Reverb goes on after the last mix so that all the layers share one room; a layer added below
    // this line would stay dry.
    reverb(s, 0.4f, 0.5f, 0.25f);
    return s;
}

Sound glitter() { return sparkle(0.3f, 5, 47); }

Sound newitem() {
    // The 0.1 seconds are a starting buffer and not the intended length: the fourth bell alone
    // starts at 0.27.
    Sound s = silence(0.1f);
    run(s, bell, {"G5", "B5", "D6", "G6"}, 0.0f, 0.09f, 0.8f, 0.5f);
    mix(s, sparkle(0.7f, 10, 43), 0.25f, 0.5f);
    reverb(s, 0.35f, 0.5f, 0.2f);
    return s;
}

Sound maxbonus() {
    Sound s = silence(0.1f);
    run(s, bell, {"C5", "E5", "G5", "C6", "E6", "G6"}, 0.0f, 0.07f, 0.7f, 0.45f);
    // The run places its sixth note at 0.35; the chord waits until 0.45 so that it is heard as an
    // arrival. Its three bells have gain 0.3 each because they sound together.
    for (const char* n : {"C6", "E6", "G6"}) mix(s, bell(hz(n), 0.9f, 1.0f), 0.45f, 0.3f);
    mix(s, sparkle(0.8f, 12, 51), 0.4f, 0.5f);
    reverb(s, 0.4f, 0.5f, 0.2f);
    return s;
}

// The note is the pitch of the star; a faint copy at twice the frequency, one octave up, follows
// 30 ms later. The seed varies the sparkle between stars.
Sound winstar(const char* note, std::uint32_t seed) {
    Sound s = thump(200.0f, 100.0f, 0.1f);
    gain(s, 0.5f);
    mix(s, bell(hz(note), 0.8f, 1.0f), 0.0f, 0.8f);
    mix(s, bell(hz(note) * 2.0f, 0.5f, 1.0f), 0.03f, 0.2f);
    mix(s, sparkle(0.5f, 6, seed), 0.05f, 0.4f);
    reverb(s, 0.3f, 0.5f, 0.2f);
    return s;
}

// The file table takes recipes without arguments, so these three bind the note and seed. C6, E6
// and G6 add up to a major chord when the stars come one after another.
Sound winstar1() { return winstar("C6", 52); }
Sound winstar2() { return winstar("E6", 53); }
Sound winstar3() { return winstar("G6", 54); }

Sound winstrike() {
    Sound s = silence(0.1f);
    // The ten notes belong to the C major pentatonic scale, which has no semitones, so they can
    // overlap without clashing: each rings 0.4 seconds but the next comes after 0.035. The last
    // starts at 0.315, just ahead of the chord at 0.38.
    run(s, marimba, {"C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6", "A6"}, 0.0f, 0.035f, 0.4f, 0.45f);
    for (const char* n : {"C6", "E6", "G6", "C7"}) mix(s, bell(hz(n), 1.1f, 1.0f), 0.38f, 0.3f);
    mix(s, sparkle(1.0f, 16, 56), 0.4f, 0.5f);
    reverb(s, 0.45f, 0.5f, 0.25f);
    return s;
}

Sound clearedcolumn() {
    Sound s = silence(0.1f);
    // A shorter climb on the same scale as winstrike. Six notes at 0.045 end with a start at
    // 0.225, and the bell at 0.27 falls where a seventh would be; change the step and the bell
    // must move too.
    run(s, marimba, {"C5", "D5", "E5", "G5", "A5", "C6"}, 0.0f, 0.045f, 0.35f, 0.5f);
    mix(s, bell(hz("C7"), 0.4f, 1.0f), 0.27f, 0.15f);
    return s;
}

Sound earnplant() {
    Sound s = silence(0.1f);
    run(s, harp, {"G4", "C5", "E5", "G5"}, 0.0f, 0.07f, 0.6f, 0.5f);
    // The bloop sits on the next beat of the run: four plucks at 0.07 start from 0 to 0.21, and a
    // fifth would start at 0.28.
    mix(s, bloop(500.0f, 1400.0f, 0.07f), 0.28f, 0.4f);
    Sound leaves = hiss(0.3f, 3500.0f, 0.8f, 0.0f, 55);
    // The level of the leaves is set by this peak of 0.15, which is why the mix below passes no
    // gain.
    envelope(leaves, {{0.0f, 0.0f}, {0.1f, 0.15f}, {0.3f, 0.0f}});
    mix(s, leaves, 0.0f);
    reverb(s, 0.3f, 0.5f, 0.2f);
    return s;
}

Sound winpoints() {
    // A rising whistle of 0.36 seconds, then the burst at 0.37: pop and thump share that start
    // time so they are heard as one event and must be moved together.
    Sound s = tone(Wave::sine, 0.36f, 1200.0f, 2600.0f);
    envelope(s, {{0.0f, 0.0f}, {0.25f, 0.25f}, {0.36f, 0.0f}});
    Sound pop = noise(0.3f, 44);
    lowpass(pop, 2500.0f, 0.7f, 400.0f);
    expdecay(pop, 0.22f, 0.001f);
    mix(s, pop, 0.37f, 0.8f);
    mix(s, thump(110.0f, 50.0f, 0.2f), 0.37f, 0.5f);
    // The crackles begin 50 ms after the burst and reach to 0.8. As in paper, k goes into the seed
    // so that no two share their noise.
    scatter(s, 18, 0.42f, 0.8f, 0.1f, 0.35f, 45, [](int k, Dice& d) {
        Sound c = hiss(0.01f, d.range(2500.0f, 7000.0f), 1.0f, 0.0f, 400 + k);
        expdecay(c, 0.008f, 0.0003f);
        return c;
    });
    return s;
}

// ---- menus and screens

Sound select() {
    // Two bells a perfect fifth apart; the second starts at 0.1, long before the first has rung
    // out, so they blend.
    Sound s = bell(hz("C6"), 0.45f, 1.0f);
    mix(s, bell(hz("G6"), 0.5f, 1.0f), 0.1f, 0.9f);
    return s;
}

Sound finish() {
    Sound s = bloop(400.0f, 1000.0f, 0.06f);
    // Halved before the bells go in, so the bloop is just a soft onset for the rising fifth from
    // G5 to D6.
    gain(s, 0.5f);
    mix(s, bell(hz("G5"), 0.4f, 1.0f), 0.04f, 0.7f);
    mix(s, bell(hz("D6"), 0.45f, 1.0f), 0.13f, 0.6f);
    return s;
}

Sound levelselection() {
    Sound s = whoosh(0.35f, 500.0f, 2500.0f, 1.2f, 32);
    gain(s, 0.35f);
    run(s, marimba, {"C5", "G5"}, 0.12f, 0.12f, 0.4f, 0.6f);
    // The run puts C5 at 0.12 and G5 at 0.24, so this bell strikes together with the second
    // marimba note and must follow any change to the step.
    mix(s, bell(hz("C6"), 0.5f, 1.0f), 0.24f, 0.4f);
    return s;
}

Sound extracardselection() {
    Sound s = bloop(350.0f, 900.0f, 0.05f);
    mix(s, sparkle(0.25f, 3, 33), 0.03f, 0.5f);
    return s;
}

Sound gamebutt1() {
    Sound s = bloop(500.0f, 250.0f, 0.08f);
    mix(s, knock(700.0f, 0.03f, 11), 0.0f, 0.5f);
    return s;
}

Sound logoappear() {
    Sound s = silence(0.1f);
    // Four pads at 0.25 add up to a gain of 1, so adding a voice to the chord means lowering that
    // figure.
    for (const char* n : {"F3", "A3", "C4", "F4"}) mix(s, pad(hz(n), 1.4f, 1.0f), 0.0f, 0.25f);
    // The fade-in is applied while the buffer holds just the pads. Moved below the run, it would
    // also swallow the attack of the first bell at 0.3.
    fadein(s, 0.4f);
    run(s, bell, {"F5", "A5", "C6", "F6"}, 0.3f, 0.12f, 0.8f, 0.35f);
    mix(s, sparkle(0.6f, 8, 26), 0.6f, 0.4f);
    reverb(s, 0.4f, 0.5f, 0.2f, true);
    // The fade-out follows the reverb so that the reverberation is faded along with the rest.
    fadeout(s, 0.3f);
    return s;
}

Sound loading() {
    Sound s = silence(0.1f);
    for (const char* n : {"C3", "G3", "E4", "B4"}) mix(s, pad(hz(n), 3.2f, 1.0f), 0.0f, 0.18f);
    // As in logoappear, the pads are faded in before the harp is added; the first pluck at 0.3
    // would otherwise be well inside the one-second fade.
    fadein(s, 1.0f);
    // Seven plucks 0.3 apart start from 0.3 to 2.1, and the bell at 2.4 takes the next beat.
    run(s, harp, {"C4", "E4", "G4", "B4", "D5", "E5", "G5"}, 0.3f, 0.3f, 1.0f, 0.45f);
    scatter(s, 7, 0.4f, 2.6f, 0.1f, 0.25f, 41, [](int, Dice& d) {
        // The frequency is drawn once and reused, which keeps the rise the same for all drops: 400
        // goes to 880, 500 to 1100.
        float f = d.range(300.0f, 700.0f);
        return bloop(f, f * 2.2f, 0.05f);
    });
    mix(s, bell(hz("C6"), 1.0f, 1.0f), 2.4f, 0.35f);
    reverb(s, 0.5f, 0.5f, 0.25f, true);
    fadeout(s, 0.5f);
    trim(s, 3.5f);
    return s;
}

// ---- gentle failures

Sound failure() {
    // A falling major third, E5 to C5. The second note is longer and enters at 0.22 while the
    // first is still sounding, which keeps it mild.
    Sound s = marimba(hz("E5"), 0.4f, 1.0f);
    mix(s, marimba(hz("C5"), 0.6f, 1.0f), 0.22f);
    return s;
}

// A soft comic "wah wah wah waah", descending, the last note wobbling away.
Sound lose() {
    Sound s = silence(0.1f);
    const char* notes[] = {"G4", "F#4", "F4", "E4"};
    for (int k = 0; k < 4; ++k) {
        // The last note is nearly three times as long and gets 35 in place of 8 in the sweep below
        // for its wobble. Notes start 0.32 apart and the first three last 0.3, leaving a 20 ms
        // breath between them; the last runs from 0.96 to 1.81.
        float secs = k == 3 ? 0.85f : 0.3f;
        Sound n = sweep(Wave::triangle, secs, {{0.0f, hz(notes[k])}}, k == 3 ? 35.0f : 8.0f, 5.5f);
        // A sine an octave below gives the thin triangle some body. It goes in before the filter
        // and envelope so that both voices open and close as one.
        mix(n, sweep(Wave::sine, secs, {{0.0f, hz(notes[k]) * 0.5f}}), 0.0f, 0.5f);
        lowpass(n, 1400.0f, 0.7f);
        envelope(n, {{0.0f, 0.0f}, {0.04f, 1.0f}, {secs * 0.7f, 0.8f}, {secs, 0.0f}});
        mix(s, n, 0.32f * k);
    }
    reverb(s, 0.3f, 0.6f, 0.15f);
    trim(s, 2.0f);
    // The fade comes after the trim so that it shapes the end that is really kept.
    fadeout(s, 0.25f);
    return s;
}

Sound suddenstrike() {
    // Thump, gong and dull noise strike together at 0; the faint whoosh enters at 0.2 so that it
    // does not blur the hit.
    Sound s = thump(85.0f, 38.0f, 1.2f);
    Sound gong = modal(1.5f, 170.0f, platemodes);
    mix(s, gong, 0.0f, 0.35f);
    Sound body = noise(0.5f, 45);
    lowpass(body, 400.0f, 0.7f);
    expdecay(body, 0.4f, 0.002f);
    mix(s, body, 0.0f, 0.6f);
    mix(s, whoosh(0.9f, 300.0f, 1800.0f, 1.5f, 46), 0.2f, 0.15f);
    reverb(s, 0.5f, 0.6f, 0.2f, true);
    fadeout(s, 0.2f);
    return s;
}

Sound longdrive() {
    Sound s = whoosh(0.55f, 400.0f, 3000.0f, 1.3f, 49);
    gain(s, 0.6f);
    Sound rise = tone(Wave::triangle, 0.5f, 300.0f, 900.0f);
    // The peak of 0.3 sets the level of the rise, so it is mixed without a gain. It reaches zero
    // at 0.5, exactly where the bell comes in.
    envelope(rise, {{0.0f, 0.0f}, {0.3f, 0.3f}, {0.5f, 0.0f}});
    lowpass(rise, 2500.0f);
    mix(s, rise, 0.0f);
    mix(s, bell(hz("E6"), 0.5f, 1.0f), 0.5f, 0.6f);
    return s;
}

Sound randomextra1() {
    Sound s = silence(0.1f);
    float at = 0.0f, gap = 0.035f;
    for (int k = 0; k < 12; ++k) {
        mix(s, knock(2000.0f, 0.02f, 390 + k), at, 0.45f);
        // Each gap is 10% longer than the one before, like a wheel running down: ticks fall at 0,
        // 0.035, 0.0735 and so on. After twelve, at is about 0.75, where a thirteenth tick would
        // be, and the bell and sparkle land there.
        at += gap;
        gap *= 1.1f;
    }
    mix(s, bell(hz("A6"), 0.5f, 1.0f), at, 0.7f);
    mix(s, sparkle(0.4f, 5, 39), at, 0.4f);
    return s;
}

Sound joker() {
    // The slide jumps an octave in 0.15 seconds and sinks back to 330. It is filtered and shaped
    // before the marimba and coins go in, so they stay bright.
    Sound s = sweep(Wave::triangle, 0.5f, {{0.0f, 220.0f}, {0.15f, 440.0f}, {0.5f, 330.0f}}, 120.0f, 9.0f);
    lowpass(s, 1800.0f);
    envelope(s, {{0.0f, 0.0f}, {0.01f, 0.6f}, {0.5f, 0.0f}});
    run(s, marimba, {"C5", "E5", "G5", "C6"}, 0.1f, 0.06f, 0.4f, 0.5f);
    // All eight coins share seed 3, so their metal tick is the same noise and they vary by pitch
    // and level.
    scatter(s, 8, 0.05f, 0.6f, 0.2f, 0.5f, 14, [](int, Dice& d) { return coin(d.range(3500.0f, 5500.0f), 0.12f, 3); });
    return s;
}

// ---- items: cartoon thumps, never real guns

Sound ninja1() { return whoosh(0.25f, 800.0f, 5000.0f, 1.5f, 8); }

Sound ninja2() {
    Sound s = whoosh(0.2f, 900.0f, 5500.0f, 1.5f, 9);
    Sound shing = modal(0.5f, 3200.0f, glassmodes);
    // The ring and the squelch enter at 0.15 and 0.17, as the 0.2 second whoosh is ending, so the
    // swing is heard before the hit.
    mix(s, shing, 0.15f, 0.25f);
    mix(s, squelch(0.15f, 10), 0.17f, 0.3f);
    return s;
}

Sound killedmurkling() {
    Sound s = squelch(0.3f, 16);
    // The pitch points, the envelope and the length all end at 0.28; when one changes the others
    // have to follow. Mixed in at 0.08, the squeak outlasts the 0.3 second squelch and ends at
    // 0.36.
    Sound squeak = voice(0.28f, {{0.0f, 900.0f}, {0.28f, 420.0f}}, {{1200.0f, 4.0f, 1.0f}, {2600.0f, 5.0f, 0.4f}}, 0.1f, 0.2f, 17);
    envelope(squeak, {{0.0f, 0.0f}, {0.02f, 1.0f}, {0.28f, 0.0f}});
    mix(s, squeak, 0.08f, 0.5f);
    return s;
}

Sound bowling1() {
    Sound s = noise(1.0f, 17);
    lowpass(s, 220.0f, 0.7f);
    tremolo(s, 11.0f, 0.6f);
    Sound hum = tone(Wave::sine, 1.0f, 62.0f);
    mix(s, hum, 0.0f, 0.3f);
    // The envelope is applied after the hum is mixed in, so hum and rumble swell to 0.6 and fade
    // together.
    envelope(s, {{0.0f, 0.0f}, {0.6f, 1.0f}, {1.0f, 0.0f}});
    return s;
}

Sound bowling2() {
    Sound s = noise(0.6f, 18);
    lowpass(s, 240.0f, 0.7f);
    tremolo(s, 9.0f, 0.6f);
    // The peak comes at 0.1 and the rest is decay, so this rumble recedes where bowling1
    // approaches.
    envelope(s, {{0.0f, 0.0f}, {0.1f, 1.0f}, {0.6f, 0.0f}});
    return s;
}

Sound bowling3() {
    Sound s = thump(95.0f, 50.0f, 0.35f);
    Sound body = noise(0.2f, 19);
    lowpass(body, 450.0f, 0.7f);
    expdecay(body, 0.15f, 0.001f);
    mix(s, body, 0.0f, 0.7f);
    // Ten pins scatter from 0.02 to 0.45 after the impact, each with its own pitch and, through k,
    // its own noise.
    scatter(s, 10, 0.02f, 0.45f, 0.25f, 0.6f, 20, [](int k, Dice& d) { return knock(d.range(650.0f, 1150.0f), 0.07f, 500 + k); });
    return s;
}

// The "chk-chk" of a toy pump.
Sound shotgun1() {
    Sound s = silence(0.1f);
    // The seeds are the same in both passes, so the two strokes are identical but for their start
    // at 0 and 0.18. In each, the slide trails the clank by 10 ms.
    for (float at : {0.0f, 0.18f}) {
        mix(s, clank(1400.0f, 0.08f, 20), at, 0.5f);
        mix(s, knock(480.0f, 0.04f, 21), at, 0.6f);
        Sound slide = hiss(0.04f, 2500.0f, 1.2f, 0.0f, 22);
        expdecay(slide, 0.035f, 0.002f);
        mix(s, slide, at + 0.01f, 0.3f);
    }
    return s;
}

// A cork-gun "pomf": a soft boom and a pop, dull on purpose.
Sound shotgun2() {
    Sound s = noise(0.6f, 21);
    // This filter closes on the noise alone. The second one, at the end, is there to dull the
    // thump and the pop as well.
    lowpass(s, 3000.0f, 0.7f, 200.0f);
    expdecay(s, 0.35f, 0.001f);
    mix(s, thump(120.0f, 45.0f, 0.45f), 0.0f, 0.8f);
    mix(s, bloop(600.0f, 1200.0f, 0.03f), 0.0f, 0.3f);
    lowpass(s, 4000.0f);
    return s;
}

Sound fishslap() {
    Sound s = noise(0.06f, 40);
    // The slap is split in two: this short bright part for the contact and the lowpassed body for
    // the weight. The squelch at 0.03 and the falling bloop at 0.08 come after.
    highpass(s, 800.0f, 0.7f);
    expdecay(s, 0.05f, 0.0005f);
    Sound body = noise(0.15f, 41);
    lowpass(body, 1200.0f, 0.7f);
    expdecay(body, 0.12f, 0.0005f);
    mix(s, body, 0.0f, 0.8f);
    mix(s, squelch(0.2f, 42), 0.03f, 0.35f);
    mix(s, bloop(300.0f, 150.0f, 0.07f), 0.08f, 0.3f);
    return s;
}

Sound bloodsplat() {
    Sound s = squelch(0.3f, 24);
    scatter(s, 5, 0.05f, 0.25f, 0.1f, 0.25f, 25, [](int, Dice& d) {
        // Drawn once so that the rise stays at 1.6 times: 1000 goes to 1600.
        float f = d.range(800.0f, 1500.0f);
        return bloop(f, f * 1.6f, 0.03f);
    });
    return s;
}

void oink(Sound& s, float at, float high, std::uint32_t seed) {
    Sound o = voice(0.22f, {{0.0f, 250.0f * high}, {0.07f, 320.0f * high}, {0.22f, 210.0f * high}},
                    {{500.0f, 4.0f, 1.0f}, {1100.0f, 5.0f, 0.6f}, {2400.0f, 6.0f, 0.2f}}, 0.3f, 0.7f, seed);
    envelope(o, {{0.0f, 0.0f}, {0.02f, 1.0f}, {0.15f, 0.7f}, {0.22f, 0.0f}});
    mix(s, o, at);
}

Sound pig1() {
    Sound s = silence(0.1f);
    oink(s, 0.0f, 1.0f, 23);
    // The first grunt ends at 0.22, so this leaves a pause of 0.06 before a slightly higher second
    // one.
    oink(s, 0.28f, 1.1f, 24);
    return s;
}

// Shared by pig2 and pigcannon. The curve scales with secs, peaking in pitch at 30%, but the
// attack is a fixed 30 ms, so secs must stay above about 0.043 to keep the envelope points in
// order.
Sound squeal(float secs, std::uint32_t seed) {
    Sound s = voice(secs, {{0.0f, 600.0f}, {secs * 0.3f, 1100.0f}, {secs, 850.0f}},
                    {{1000.0f, 3.0f, 1.0f}, {2200.0f, 4.0f, 0.5f}}, 0.15f, 0.4f, seed);
    envelope(s, {{0.0f, 0.0f}, {0.03f, 1.0f}, {secs * 0.7f, 0.8f}, {secs, 0.0f}});
    return s;
}

Sound pig2() { return squeal(0.6f, 38); }

Sound pigcannon() {
    Sound s = noise(0.7f, 42);
    lowpass(s, 1500.0f, 0.7f, 150.0f);
    expdecay(s, 0.5f, 0.001f);
    mix(s, thump(70.0f, 35.0f, 0.6f), 0.0f, 0.9f);
    // The boom starts alone; the squeal at 0.1 and the whoosh at 0.15 then carry the sound away
    // from it.
    mix(s, squeal(0.7f, 43), 0.1f, 0.45f);
    mix(s, whoosh(0.6f, 600.0f, 2500.0f, 1.2f, 44), 0.15f, 0.25f);
    return s;
}

// ---- birds of the reveal

Sound chirp(float f0, float f1, float secs) {
    // The envelope scales with secs and peaks at 20%, so chirps of any positive length keep their
    // shape. Whether f1 is above or below f0 decides if the call rises, as in bird1, or falls, as
    // in bird3.
    Sound s = sweep(Wave::sine, secs, {{0.0f, f0}, {secs, f1}}, 60.0f, 40.0f);
    envelope(s, {{0.0f, 0.0f}, {secs * 0.2f, 1.0f}, {secs, 0.0f}});
    return s;
}

Sound bird1() {
    Sound s = silence(0.1f);
    // Chirps of 0.07 start every 0.15, which leaves 0.08 of silence between them.
    for (float at : {0.0f, 0.15f, 0.3f}) mix(s, chirp(3000.0f, 4200.0f, 0.07f), at, 0.8f);
    return s;
}

Sound bird2() {
    Sound s = sweep(Wave::sine, 0.35f, {{0.0f, 3200.0f}, {0.2f, 3800.0f}, {0.35f, 3400.0f}}, 300.0f, 25.0f);
    envelope(s, {{0.0f, 0.0f}, {0.05f, 1.0f}, {0.25f, 0.8f}, {0.35f, 0.0f}});
    return s;
}

Sound bird3() {
    Sound s = silence(0.1f);
    float at = 0.0f;
    for (int k = 0; k < 4; ++k) {
        mix(s, chirp(4500.0f, 2500.0f, 0.09f), at, 1.0f - 0.15f * k);
        // The calls crowd together as they fade: starts at 0, 0.13, 0.24 and 0.33 with gains 1,
        // 0.85, 0.7 and 0.55. The last gap of 0.09 equals the chirp length, so the final two
        // touch.
        at += 0.13f - 0.02f * k;
    }
    return s;
}

}  // namespace

bool writegamesounds(const std::string& datafolder) {
    // Each row pairs an output path with a recipe, given as a function and not called here, so
    // building the table renders nothing. Some rows add a number, from 0.55 to 0.9; the others
    // take the default in SoundFile. A new sound needs a recipe without arguments and a row here.
    const std::vector<sfx::SoundFile> files = {
        {"sound/doublesuns.ogg", doublesuns},
        {"sound/cash2-1.ogg", cash21, 0.8f},
        {"sound/turnup.ogg", turnup, 0.8f},
        {"sound/turndown.ogg", turndown, 0.8f},
        {"sound/cash2-2.ogg", cash22, 0.85f},
        {"sound/ninja1.ogg", ninja1, 0.8f},
        {"sound/ninja2.ogg", ninja2, 0.9f},
        {"sound/failure.ogg", failure, 0.8f},
        {"sound/gamebutt1.ogg", gamebutt1, 0.8f},
        {"sound/click.ogg", click, 0.8f},
        {"sound/joker.ogg", joker},
        {"sound/cash.ogg", cash},
        {"sound/killedmurkling.ogg", killedmurkling},
        {"sound/bowling1.ogg", bowling1, 0.9f},
        {"sound/bowling2.ogg", bowling2, 0.9f},
        {"sound/bowling3.ogg", bowling3},
        {"sound/shotgun1.ogg", shotgun1, 0.9f},
        {"sound/shotgun2.ogg", shotgun2, 0.9f},
        {"sound/pig1.ogg", pig1},
        {"sound/bloodsplat.ogg", bloodsplat, 0.8f},
        {"sound/logoappear.ogg", logoappear},
        {"sound/lose.ogg", lose, 0.85f},
        {"sound/card-stable.ogg", cardstable, 0.8f},
        {"sound/card-column.ogg", cardcolumn, 0.8f},
        {"sound/card-columnspecial.ogg", cardcolumnspecial, 0.8f},
        {"sound/card-takeout.ogg", cardtakeout, 0.6f},
        {"sound/levelselection.ogg", levelselection},
        {"sound/extracardselection.ogg", extracardselection, 0.85f},
        {"sound/bird1.ogg", bird1, 0.7f},
        {"sound/bird2.ogg", bird2, 0.7f},
        {"sound/bird3.ogg", bird3, 0.7f},
        {"sound/pig2.ogg", pig2},
        {"sound/randomextra1.ogg", randomextra1},
        {"sound/fishslap.ogg", fishslap},
        {"sound/loading.ogg", loading, 0.9f},
        {"sound/pigcannon.ogg", pigcannon},
        {"sound/newitem.ogg", newitem},
        {"sound/winpoints.ogg", winpoints, 0.75f},
        {"sound/suddenstrike.ogg", suddenstrike},
        {"sound/clearedcolumn.ogg", clearedcolumn},
        {"sound/glitter.ogg", glitter, 0.55f},
        {"sound/turnallup.ogg", turnallup},
        {"sound/longdrive.ogg", longdrive},
        {"sound/select.ogg", select, 0.9f},
        {"sound/maxbonus.ogg", maxbonus},
        {"sound/winstar1.ogg", winstar1},
        {"sound/winstar2.ogg", winstar2},
        {"sound/winstar3.ogg", winstar3},
        {"sound/earnplant.ogg", earnplant},
        {"sound/winstrike.ogg", winstrike},
        {"sound/paper.ogg", paper, 0.85f},
        {"sound/paper2.ogg", paper2, 0.8f},
        {"sound/paperback.ogg", paperback, 0.85f},
        {"sound/finish.ogg", finish, 0.9f},
    };
    return sfx::writesounds(datafolder, files);
}

}  // namespace makedata
