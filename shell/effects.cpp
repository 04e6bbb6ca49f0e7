/*
 * Runs a fixed pool of particles held in parallel tables, where a slot with kind 0 is free.
 * addeffect claims a slot, and draweff looks up the row for each used slot's kind and calls its
 * step, which ages, moves and draws the particle and returns true when the slot can be freed. A
 * kind picks the step and can also carry a number, such as a colour or a coin's value. Steps work
 * through the shared drawing state (scale, rotation, alpha), which draweff partly resets at the
 * end. The burst functions fill the pool with many particles at once.
 */
#include "shell/effects.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "shell/fonts.h"
#include "shell/images.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/startup.h"

// Slots run from 1 to EFFECTS, and one slot number addresses the same particle in all of these
// tables.
Table<int, EFFECTS + 1> effectkind;
Table<float, EFFECTS + 1> effectx, effecty, effectvx, effectvy;
Table<int, EFFECTS + 1> effectage;

TImage questionimg, extracardglowimg, sparkleimg, sparklegreenimg, starimg, pigcannonimg;
Table<TImage, 5> ninjaimg;
Table<TImage, 4> leafimg, debrisimg, bloodimg, cardpartimg, pigimg;
Table<TImage, 10> glbimg, gloimg, colourstarimg;
Table<TImage, 6> konfettiimg, featherimg;
Table<TImage, 7> fruitpartimg;

// Defined here until the in-game screen and the story bring their own pictures.
TImage ballimg, rainimg;
int bary = 0;
// An overall opacity that many steps multiply in or set on leaving; while it is 0, stars, ninjas
// and question marks are invisible.
float effectalpha = 0;

namespace {

// ---------------------------------------------------------------------------
// The words of the kinds table

float fx(int i) { return static_cast<float>(i); }

bool chance3in10() { return GetRandomInt(1, 10) < 4; }

// Ages by n, or by 2n in three calls out of ten, so particles born together end at different
// times. With n = 2, a life of 100 takes 25 to 50 calls. Ages can skip values, so tests on them
// need >= and not ==.
void agestep(int slot, int n) {
    effectage[slot] += n;
    if (chance3in10()) effectage[slot] += n;
}

void fall(int slot) { effectvy[slot] += 0.3f; }

void move(int slot) {
    effectx[slot] += effectvx[slot];
    effecty[slot] += effectvy[slot];
}

// The jitter shifts the position by up to half a pixel each way and is not added to the velocity,
// so it does not build up speed.
void jittermove(int slot) {
    effectx[slot] += effectvx[slot] + fx(GetRandomInt(-10, 10)) * 0.05f;
    effecty[slot] += effectvy[slot] + fx(GetRandomInt(-10, 10)) * 0.05f;
}

// The angle comes from framecount and the slot, so no angle is stored: slot 3 with k = 10 turns 13
// degrees per frame.
void spin(int slot, int k) { SetRotation(fx(framecount * (slot % 20 + k))); }

float fadein(int slot) { return effectage[slot] < 5 ? fx(effectage[slot]) * 0.2f : 1.0f; }

void draw(const TImage& img, int slot) { drawimagechecked(img, effectx[slot], effecty[slot]); }

bool dies(int slot, int age) { return effectage[slot] >= age; }
// Below 10 frames per second most kinds end at once to shed load. The pig cannon, the ninja and
// coins do not ask this and play to their end.
bool purged() { return fps < 10; }

// A picture by an index worked out from a kind; out of range it is absent.
template <typename T>
const TImage& pick(const T& table, int i) {
    // Static because a reference to it is returned and has to outlive the call.
    static const TImage none;
    return i >= 0 && i < T::size() ? table[i] : none;
}

// ---------------------------------------------------------------------------
// The rows; each advances, draws and restores one particle, and says whether it ends.

bool spark(int slot) {
    int kind = effectkind[slot];
    agestep(slot, 2);
    fall(slot);
    jittermove(slot);
    // The kind carries the picture number: 109 shows glb9, and 110 to 149 fall back to picture 1.
    int n = kind - 100;
    // Shrinks from 1.2 towards 0 over the life of 100; at age 50 the scale is 0.6.
    SetScale((1.0f - 0.01f * fx(effectage[slot])) * 1.2f, (1.0f - 0.01f * fx(effectage[slot])) * 1.2f);
    SetAlpha(fadein(slot));
    draw(pick(glbimg, n > 9 ? 1 : n), slot);
    return dies(slot, 100) || purged();
}

bool ringglow(int slot) {
    agestep(slot, 2);
    fall(slot);
    jittermove(slot);
    int n = effectkind[slot] - 150;
    float s = 1.0f - 0.01f * fx(effectage[slot]);
    SetScale(s, s);
    draw(pick(glbimg, n > 9 ? 1 : n), slot);
    return dies(slot, 100) || purged();
}

bool debris(int slot) {
    agestep(slot, 1);
    effectvx[slot] *= 0.99f;
    fall(slot);
    jittermove(slot);
    // Odd and even slots turn in opposite directions, at 4 to 16 degrees per unit of age depending
    // on the slot.
    float d = slot % 2 == 1 ? 1.0f : -1.0f;
    SetRotation(d * fx(effectage[slot]) * (10.0f + 6.0f * SinDeg(fx(slot))));
    SetAlpha(fadein(slot));
    draw(debrisimg[slot % 3 + 1], slot);
    SetRotation(0);
    SetAlpha(1);
    return dies(slot, 150) || purged();
}

bool feather(int slot) {
    agestep(slot, 1);
    effectvx[slot] *= 0.95f;
    fall(slot);
    move(slot);
    spin(slot, 10);
    // The size, 0.5 to 0.95, is worked out from the slot, so it stays constant for the particle's
    // life without a table of its own.
    float s = 0.5f + 0.05f * fx(slot % 10);
    SetScale(s, s);
    draw(featherimg[2], slot);
    SetRotation(0);
    SetScale(1, 1);
    return dies(slot, 200) || purged();
}

// Coloured stars (840..848) and falling stars (993): no age, they leave below the screen.
bool star(int slot, const TImage& odd, const TImage& even) {
    // Moving comes before the pull of gravity, so the first step uses exactly the velocity given
    // to addeffect.
    move(slot);
    fall(slot);
    float s = 0.5f + 0.4f * SinDeg(fx(55 * slot));
    SetScale(s, s);
    SetRotation(fx(framecount * (slot % 20 + 20)));
    SetAlpha(effectalpha);
    draw(slot % 2 == 1 ? odd : even, slot);
    SetRotation(0);
    SetScale(1, 1);
    return effecty[slot] > fx(screenh + 20) || purged();
}

bool colourstar(int slot) {
    // Kind 840 + n picks both pictures; star then shows the star in odd slots and the glow in even
    // ones.
    int n = effectkind[slot] - 840;
    return star(slot, pick(colourstarimg, n), pick(glbimg, n));
}

bool fallingstar(int slot) { return star(slot, starimg, glbimg[7]); }

bool rain(int slot) {
    effectage[slot] += 1;
    // Kinds 850 to 860 give sizes 0.5 to 1, and the speed follows the size, so large drops fall
    // faster: 860 moves by (-5, 20) per call, 850 by half that. The velocity given to addeffect is
    // overwritten.
    float s = 0.5f + 0.05f * fx(effectkind[slot] - 850);
    effectvx[slot] = -5.0f * s;
    effectvy[slot] = 20.0f * s;
    move(slot);
    SetScale(s, s);
    draw(rainimg, slot);
    SetScale(1, 1);
    return effecty[slot] >= fx(screenh + 100) || purged();
}

// A flake that drifts down turning over and over: leaves and confetti differ only in drag,
// turn rate, picture and life.
bool flutter(int slot, float drag, int turnbase, const TImage& image, int life) {
    agestep(slot, 2);
    effectvx[slot] *= drag;
    // Drag against gravity settles the fall at about 6 pixels per call, since 0.95 * 6 + 0.3 = 6.
    effectvy[slot] *= 0.95f;
    fall(slot);
    move(slot);
    // The horizontal scale swings between -1 and 1, and the mirrored half makes the flat picture
    // look as if it turns over. A turnbase of 5 gives 5 to 9 degrees per frame.
    SetScale(SinDeg(fx(framecount * (slot % turnbase + turnbase))), 1);
    spin(slot, 10);
    SetAlpha(fadein(slot));
    draw(image, slot);
    SetRotation(0);
    SetScale(1, 1);
    return dies(slot, life) || purged();
}

bool leaf(int slot) { return flutter(slot, 0.97f, 5, leafimg[slot % 3 + 1], 500); }

// Ninja and pig cannon grow to 1.4 times 0.6.
float growth(int age) { return 0.6f * std::min(1.0f + 0.04f * fx(age), 1.4f); }

float fadeafter(int age, int from, int end) {
    // Falls by a tenth per unit of age, so end should be from + 10 for a smooth start: with 60 and
    // 70, age 65 gives 0.5.
    return (age > from ? 0.1f * fx(end - age) : 1.0f) * effectalpha;
}

bool pigcannon(int slot) {
    float s = growth(effectage[slot]);
    SetScale(s, s);
    SetRotation(0);
    SetAlpha(fadeafter(effectage[slot], 60, 70));
    effectage[slot] += 1;
    int age = effectage[slot];
    float x = effectx[slot], y = effecty[slot];
    drawimagechecked(pigcannonimg, x, y);
    int picture = age < 20 ? 1 : (age < 30 ? 2 : 3);
    float px = x - 12.0f * s, py = y - 30.0f * s;
    // From age 30 the pig flies left along an arc that starts at its resting offset, so it does
    // not jump. At age 50 and s = 0.84 it is about 178 pixels left of and 149 above the effect's
    // position.
    if (age >= 30) {
        px = x + s * (-12.0f - 10.0f * fx(age - 30));
        py = y + s * (-30.0f - 150.0f * SinDeg(fx(4 * (age - 30))));
    }
    // The age grows by exactly 1 per call here, so this equality holds once in the effect's life.
    if (age == 30) playsound(SOUND_PIGCANNON, TruncateToInt(px));
    drawimagechecked(pigimg[picture], px, py);
    SetScale(1, 1);
    SetAlpha(effectalpha);
    return dies(slot, 70);
}

bool birdfeathers(int slot) {
    effectage[slot] += 1;
    // The slot waits 40 calls in place, undrawn, before the feathers burst out.
    if (effectage[slot] <= 40) return false;
    // The extra random ageing comes after this test, so age 41 cannot be skipped. Each of the
    // three sounds has an even chance, so between none and all of them play.
    if (effectage[slot] == 41 && screen == SCREEN_GAME)
        for (int sound : {SOUND_BIRD1, SOUND_BIRD2, SOUND_BIRD3})
            if (GetRandomInt(1, 2) == 1) playsound(sound, TruncateToInt(effectx[slot]));
    if (chance3in10()) effectage[slot] += 1;
    effectvx[slot] *= 0.95f;
    fall(slot);
    move(slot);
    spin(slot, 10);
    float s = 0.5f + 0.05f * fx(slot % 10);
    SetScale(s, s);
    SetAlpha(fadein(slot));
    draw(featherimg[slot % 5 + 1], slot);
    SetRotation(0);
    SetScale(1, 1);
    return dies(slot, 200) || purged();
}

bool fruitparts(int slot) {
    effectage[slot] += 1;
    // Waits 30 calls undrawn and unmoved; gravity and drag start afterwards.
    if (effectage[slot] <= 30) return false;
    if (chance3in10()) effectage[slot] += 1;
    effectvx[slot] *= 0.98f;
    fall(slot);
    move(slot);
    spin(slot, 10);
    SetAlpha(fadein(slot));
    draw(fruitpartimg[slot % 6 + 1], slot);
    SetRotation(0);
    return dies(slot, 200) || purged();
}

bool ninja(int slot) {
    int before = effectage[slot];
    float s = growth(before);
    SetScale(s, s);
    SetRotation(0);
    SetAlpha(fadeafter(before, 40, 50));
    effectage[slot] += 1;
    // Picture 1 shows until age 14, 2 from 15, 3 from 20 and 4 from 25. The clamp covers ages
    // below 10, where the formula gives 0 or less.
    int frame = std::clamp((before - 10) / 5 + 1, 1, 4);
    drawimagechecked(ninjaimg[frame], effectx[slot], effecty[slot] + 34.0f);
    SetScale(1, 1);
    SetAlpha(effectalpha);
    return dies(slot, 50);
}

bool confetti(int slot) { return flutter(slot, 0.95f, 10, konfettiimg[slot % 4 + 1], 200); }

bool questionmark(int slot) {
    effectage[slot] += 1;
    move(slot);
    float s = 0.5f + 0.1f * fx(slot % 5);
    SetScale(s, s);
    SetAlpha(fadeafter(effectage[slot], 40, 50));
    draw(questionimg, slot);
    SetScale(1, 1);
    SetAlpha(effectalpha);
    return dies(slot, 50) || purged();
}

bool cardparts(int slot) {
    effectage[slot] += 1;
    fall(slot);
    jittermove(slot);
    int age = effectage[slot];
    // Degrees per unit of age, so the three pieces of a card turn at different speeds and one of
    // them backwards.
    static constexpr int turns[] = {1, 3, -2};  // by slot mod 3
    SetRotation(fx(turns[slot % 3] * age));
    SetScale(1, 1);
    SetAlpha((age > 90 ? 0.1f * fx(100 - age) : 1.0f) * effectalpha);
    draw(cardpartimg[slot % 3 + 1], slot);
    SetRotation(0);
    SetAlpha(effectalpha);
    return dies(slot, 100) || purged();
}

bool sparkle(int slot) {
    effectage[slot] += 1;
    // One half wave over the life of 60: size and alpha rise from 0 to their peak at age 30 and
    // return to 0. The velocity is not used, so the sparkle stays in place.
    float wave = SinDeg(fx(3 * effectage[slot]));
    SetScale(0.5f * wave, 0.5f * wave);
    SetRotation(fx(3 * framecount + 90 * slot));
    SetAlpha(wave);
    draw(sparkleimg, slot);
    SetRotation(0);
    SetAlpha(effectalpha);
    return dies(slot, 60) || purged();
}

bool greensparkle(int slot) {
    effectage[slot] += 1;
    // Halving the speed before each move makes the whole trip about as long as the starting
    // velocity: 40 gives 20 + 10 + 5 and so on, close to 40 pixels.
    effectvx[slot] *= 0.5f;
    effectvy[slot] *= 0.5f;
    move(slot);
    float wave = CosDeg(1.5f * fx(effectage[slot]));
    SetScale(0.5f * wave, 0.5f * wave);
    SetRotation(fx(framecount + 90 * slot));
    SetAlpha(wave);
    draw(sparklegreenimg, slot);
    SetRotation(0);
    SetScale(1, 1);
    SetAlpha(effectalpha);
    return dies(slot, 60) || purged();
}

// ---------------------------------------------------------------------------
// Coins, kind 900 + value

struct CoinLook {
    // picture is an index into pointimage, and 0 stands for no numeral.
    int value, picture;
    float scale;
};
constexpr CoinLook coinlooks[] = {
    {1, 1, 0.75f}, {2, 2, 0.75f}, {3, 3, 0.75f}, {5, 4, 0.75f},  {10, 5, 0.85f},
    {20, 6, 1.0f}, {25, 7, 1.0f}, {30, 8, 1.0f}, {50, 9, 1.0f},
};

// A value without a numeral (100 under a doubled multiplier) shows the ball alone.
CoinLook coinlook(int value) {
    for (const CoinLook& c : coinlooks)
        if (c.value == value) return c;
    return {value, 0, 1.0f};
}

// Bounces off the side walls; a coin already heading back in is left alone, so a slow
// one cannot stick at the wall.
bool coinwalls(int slot, float scale, float& strength) {
    float& vx = effectvx[slot];
    bool atleft = effectx[slot] < 30.0f * scale && vx < 0.0f;
    bool atright = effectx[slot] > fx(screenw) - 30.0f * scale && vx > 0.0f;
    if (!atleft && !atright) return false;
    vx = -vx;
    // Keeps the sign of the new velocity; coin takes the absolute value as the volume, so a speed
    // of 8 sounds at 0.4.
    strength = vx * 0.05f;
    return true;
}

// The floor line: bounce (bouncing coins) or fall through. Gives true when the coin ends.
bool coinfloor(int slot, bool& bounced, float& strength) {
    float& vy = effectvy[slot];
    effecty[slot] += vy;
    if (effecty[slot] <= fx(screenh - 23)) {
        vy += 1.0f;
        return false;
    }
    // Without bouncing, the coin crosses the line at constant speed, as gravity is added just
    // above it, and ends 30 pixels below the screen.
    if (coinmode != 1) return effecty[slot] > fx(screenh + 30);
    // Each bounce keeps 80% of the speed: landing at 10 leaves at -8. The coin is also lifted 2
    // pixels off the line.
    vy = -std::fabs(vy) * 0.8f;
    effecty[slot] -= 2.0f;
    if (vy < -0.5f) {
        strength = vy * 0.03f;
        bounced = true;
    } else {
        // Too slow to bounce again: the age jumps to at least 180, which starts the fade in coin
        // and leaves 20 calls at most.
        effectage[slot] = std::max(effectage[slot], 180);
    }
    return false;
}

bool coin(int slot) {
    int value = effectkind[slot] - 900;
    CoinLook look = coinlook(value);
    effectage[slot] += 1;
    effectx[slot] += effectvx[slot];
    float strength = 0.0f;
    // The walls count just in coinmode 1. When wall and floor are hit in the same call, the
    // floor's strength replaces the wall's and one sound plays.
    bool bounced = coinmode == 1 && coinwalls(slot, look.scale, strength);
    bool gone = coinfloor(slot, bounced, strength);
    if (bounced)
        playsoundvol(value < 10 ? SOUND_CASH2_1 : SOUND_CASH2_2, TruncateToInt(effectx[slot]), std::fabs(strength));
    int age = effectage[slot];
    // Opaque up to age 180, then fading to 0 at 200; age 190 gives 0.5.
    SetAlpha(age <= 180 ? 1.0f : std::min(0.05f * fx(200 - age), 1.0f));
    SetScale(look.scale, look.scale);
    draw(ballimg, slot);
    if (look.picture > 0) drawimagechecked(pointimage[look.picture], effectx[slot] + 1.0f, effecty[slot] - 1.0f);
    SetScale(1, 1);
    SetAlpha(effectalpha);
    return gone || dies(slot, 200);
}

// ---------------------------------------------------------------------------
// Which row handles which kinds: the first row that holds a kind takes it.

struct Row {
    int lo, hi;
    bool (*step)(int slot);
};
// coin has to stay last, because its range also covers 993, 996 and 997. Kind 905 is a coin worth
// 5.
constexpr Row rows[] = {
    {100, 149, spark},       {150, 199, ringglow},     {829, 829, debris},      {830, 830, feather},
    {840, 848, colourstar},  {850, 860, rain},         {868, 868, leaf},        {869, 869, pigcannon},
    {870, 870, birdfeathers}, {880, 880, fruitparts},  {894, 894, ninja},       {895, 895, confetti},
    {896, 896, questionmark}, {898, 898, cardparts},   {993, 993, fallingstar}, {996, 996, sparkle},
    {997, 997, greensparkle}, {900, 7999, coin},
};

// Rows of the layers above, ahead of the shell's own.
std::vector<Row> registeredrows;

// Registered rows are searched first, so they can take over a kind listed above. The pointer may
// go stale when another row is registered, so it should not be kept.
const Row* rowof(int kind) {
    for (const Row& r : registeredrows)
        if (kind >= r.lo && kind <= r.hi) return &r;
    for (const Row& r : rows)
        if (kind >= r.lo && kind <= r.hi) return &r;
    return nullptr;
}

// Spawns dx, dy (dx drawn first) in the given ranges around (x, y) at factor times them.
void spray(int count, int kind, float x, float y, int dxlo, int dxhi, int dylo, int dyhi, float factor) {
    for (int i = 0; i < count; ++i) {
        // The same offset sets both place and velocity, so particles fly away from the centre: dx
        // = 40 at factor 0.1 starts 40 pixels to the right and moves right at 4 per call.
        int dx = GetRandomInt(dxlo, dxhi);
        int dy = GetRandomInt(dylo, dyhi);
        addeffect(x + fx(dx), y + fx(dy), kind, fx(dx) * factor, fx(dy) * factor);
    }
}

}  // namespace

void registereffectkinds(int lo, int hi, bool (*step)(int slot)) {
    // An entry with the same lo and hi counts as the same registration.
    registerentry(registeredrows, {lo, hi, step}, [lo, hi](const Row& r) { return r.lo == lo && r.hi == hi; });
}

void loadeffects() {
    questionimg = loadimagechecked("data\\effects\\question.png");
    extracardglowimg = loadimagechecked("data\\tableau/extracardglow.png");
    for (int n = 1; n <= 4; ++n) ninjaimg[n] = loadimagechecked("data\\tableau/ninja" + FormatInt(n) + ".png");
    for (int n = 1; n <= 3; ++n) leafimg[n] = loadimagechecked("data\\story\\intro\\leaf" + FormatInt(n) + ".png");
    for (int n = 1; n <= 3; ++n) debrisimg[n] = loadimagechecked("data\\story\\6\\p" + FormatInt(n) + ".png");
    sparkleimg = loadimagechecked("data\\effects\\sparkle.png");
    sparklegreenimg = loadimagechecked("data\\effects\\sparkle-green.png");
    starimg = loadimagechecked("data\\effects\\star.png");
    for (int n = 1; n <= 9; ++n) {
        glbimg[n] = loadimagechecked("data\\effects\\glb" + FormatInt(n) + ".png");
        gloimg[n] = loadimagechecked("data\\effects\\glo" + FormatInt(n) + ".png");
        colourstarimg[n] = loadimagechecked("data\\effects\\star" + FormatInt(n) + ".png");
    }
    for (int n = 1; n <= 3; ++n) {
        bloodimg[n] = loadimagechecked("data\\effects\\blood" + FormatInt(n) + ".png");
        cardpartimg[n] = loadimagechecked("data\\effects\\cardpart" + FormatInt(n) + ".png");
    }
    for (int n = 1; n <= 5; ++n) konfettiimg[n] = loadimagechecked("data\\effects\\konfetti" + FormatInt(n) + ".png");
    for (int n = 1; n <= 6; ++n) fruitpartimg[n] = loadimagechecked("data\\effects\\fruitpart" + FormatInt(n) + ".png");
    for (int n = 1; n <= 5; ++n) featherimg[n] = loadimagechecked("data\\effects\\feather" + FormatInt(n) + ".png");
    for (int n = 1; n <= 3; ++n) pigimg[n] = loadimagechecked("data\\tableau\\pig" + FormatInt(n) + ".png");
    pigcannonimg = loadimagechecked("data\\tableau\\pigcannon.png");
}

void cleareffects() {
    // Clearing the kind is enough to free a slot, as addeffect writes all the other values anew.
    for (int i = 1; i <= EFFECTS; ++i) effectkind[i] = 0;
}

void addeffect(float x, float y, int kind, float vx, float vy) {
    // Takes the first free slot. When the pool is full the search stops at slot EFFECTS, and the
    // new particle replaces the one there.
    int i = 1;
    while (i < EFFECTS && effectkind[i] != 0) ++i;
    effectkind[i] = kind;
    effectx[i] = x;
    effecty[i] = y;
    effectvx[i] = vx;
    effectvy[i] = vy;
    effectage[i] = 0;
    // A burst should not fade in step.
    if (kind < 200) effectage[i] = GetRandomInt(0, 50);
}

void draweff() {
    for (int slot = 1; slot <= EFFECTS; ++slot) {
        if (effectkind[slot] <= 0) continue;
        const Row* row = rowof(effectkind[slot]);
        // A kind without a row is neither drawn nor freed, so its slot stays taken until
        // cleareffects or an overwrite.
        if (row && row->step(slot)) effectkind[slot] = 0;
    }
    // Rotation is not reset here, so a step that turns its picture, registered ones included, has
    // to set it back to 0 itself.
    SetScale(1, 1);
    SetAlpha(1 * effectalpha);
    SetBlend(BLEND_ALPHA);
}

void burstcardbig(int x, int y) {
    spray(50, 109, fx(x), fx(y), -48, 48, -71, 71, 0.1f);
    // Ten more glows start at a fixed place beside bary, wherever the card is, with speeds of up
    // to 3 each way.
    for (int i = 0; i < 10; ++i) {
        float vx = fx(GetRandomInt(-30, 30)) * 0.1f;
        float vy = fx(GetRandomInt(-30, 30)) * 0.1f;
        addeffect(67, fx(bary - 12), 109, vx, vy);
    }
    playsound(SOUND_DOUBLESUNS, x);
}

void burstcardparts(int x, int y) { spray(10, 898, fx(x + wideoffx2), fx(y), -48, 48, -71, 71, 0.1f); }

void burstcolour(int x, int y, int colour) {
    // colour has to stay within 0 to 8: 10 would turn 840 + colour into 850, which is rain. The
    // vertical range of -20 to 6 sends most particles upwards.
    spray(5, 840 + colour, fx(x), fx(y), -20, 20, -20, 6, 0.3f);
    spray(20, 100 + colour, fx(x), fx(y), -20, 20, -20, 6, 0.3f);
}

void burstcardstars(int x, int y) {
    spray(25, 993, fx(x), fx(y), -48, 48, -71, 71, 0.1f);
    // Kind 897 is not in the rows table, so it needs a registered row to be drawn and to free its
    // slot.
    addeffect(fx(x), fx(y), 897, 0, 0);
}

// Every global of this file back to its value at start.
void reseteffectsglobals() {
    // registeredrows is not in this list, so registered kinds survive a reset.
    resettostart(effectkind, effectx, effecty, effectvx, effectvy, effectage, questionimg, extracardglowimg, sparkleimg,
                 sparklegreenimg, starimg, pigcannonimg, ninjaimg, leafimg, debrisimg, bloodimg, cardpartimg, pigimg,
                 glbimg, gloimg, colourstarimg, konfettiimg, featherimg, fruitpartimg, ballimg, rainimg, bary,
                 effectalpha);
}
