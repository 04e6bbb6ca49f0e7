// Tick timers and the millisecond clock, real or manual.
//
// A timer counts whole periods since it was made. WaitForTimerTick waits for the count
// to pass the count seen at its previous return, so a late frame is followed by a
// normal wait rather than a burst of catch-up frames.
#include <time.h>

#include <SDL.h>

#include "internal.h"
#include "platform.h"
#include "testing.h"

struct PlatformTimer {
    std::int32_t hz = 1;
    std::int64_t start = 0;     // microseconds on the clock
    std::int64_t lastseen = 0;  // tick count at the previous WaitForTimerTick
};

namespace {

bool manual = false;
std::int64_t manualnow = 0;
std::int64_t realstart = -1;

std::int64_t realmicros() {
    static const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    std::uint64_t counter = SDL_GetPerformanceCounter();
    return static_cast<std::int64_t>(counter / frequency * 1000000 + counter % frequency * 1000000 / frequency);
}

std::int64_t now() {
    if (manual) return manualnow;
    if (realstart < 0) realstart = realmicros();
    return realmicros() - realstart;
}

std::int64_t ticksat(const PlatformTimer& t, std::int64_t micros) { return (micros - t.start) * t.hz / 1000000; }

// The moment the tick after `tick` begins.
std::int64_t tickstart(const PlatformTimer& t, std::int64_t tick) {
    return t.start + ((tick + 1) * 1000000 + t.hz - 1) / t.hz;
}

}  // namespace

void UseManualClock(bool on) {
    manual = on;
    manualnow = 0;
}

TTimer CreateTickTimer(std::int32_t hz, std::int32_t) {
    auto t = std::make_shared<PlatformTimer>();
    t->hz = hz > 0 ? hz : 1;
    t->start = now();
    return t;
}

std::int32_t GetTimerTicks(const TTimer& t) {
    if (!t) return 0;
    return static_cast<std::int32_t>(ticksat(*t, now()));
}

std::int32_t WaitForTimerTick(const TTimer& t) {
    if (!t) return 0;
    if (manual) {
        manualnow += 1000000 / t->hz;
        plat::PumpEvents();
    } else {
        // Sleep right up to the tick: a spin would keep a core busy for nothing.
        std::int64_t due = tickstart(*t, t->lastseen);
        plat::PumpEvents();
        for (std::int64_t left; (left = due - now()) > 0;) {
            timespec pause{static_cast<time_t>(left / 1000000), static_cast<long>(left % 1000000 * 1000)};
            nanosleep(&pause, nullptr);
        }
        plat::PumpEvents();
    }
    std::int64_t ticks = ticksat(*t, now());
    std::int32_t passed = static_cast<std::int32_t>(ticks - t->lastseen);
    t->lastseen = ticks;
    return passed;
}

std::int32_t GetMillisecs() { return static_cast<std::int32_t>(now() / 1000); }
