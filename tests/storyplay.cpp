#include "tests/storyplay.h"

#include "platform/platform.h"

#include "screens/maproll.h"
#include "screens/scenes/chapter1.h"
#include "screens/scenes/chapter2.h"
#include "screens/scenes/chapter3.h"
#include "screens/scenes/chapter4.h"
#include "screens/scenes/chapter5.h"
#include "screens/scenes/chapter6.h"
#include "screens/scenes/chapter7.h"
#include "screens/scenes/chapter8.h"
#include "screens/scenes/chapter9.h"
#include "screens/story.h"
#include "shell/startup.h"
#include "tests/harness.h"

namespace {

void step(const StoryStep& after, int n) {
    if (after) after(n);
}

void clickat(Harness& game, int x, int y, int frames = 1) {
    game.click(x, y);
    game.frames(frames);
}


// Chapter 1: the intro runs, then the room is searched place by place for the roll.
bool chapter1(Harness& game, const StoryStep& after) {
    if (!game.framesuntil([] { return storyend > 0; }, 1400)) return false;
    if (!game.framesuntil([] { return storyhomepart > 0 && storyfadestate == 0; }, 400)) return false;
    step(after, 0);
    struct Place {
        int dx, y;
    };
    // The clock, the first pillow, the second pillow, the carpet.
    namespace sc = scenes::chapter1;
    static constexpr Place places[] = {
        {sc::clockdx, sc::clocky}, {sc::pillow1dx, sc::pillow1y}, {sc::pillow2dx, sc::pillow2y}, {sc::carpetdx, sc::carpety}};
    int n = 1;
    for (const Place& p : places) {
        if (homerollfound > 0) break;
        clickat(game, centerx + p.dx, p.y);
        step(after, n++);
    }
    if (homerollfound == 0) return false;
    step(after, 10);
    // The roll takes clicks once it has come into view.
    for (int i = 0; i < 6 && maprollopen == 0; ++i) {
        game.frames(10);
        clickat(game, maprollx, maprolly);
    }
    if (maprollopen == 0) return false;
    step(after, 11);
    if (!game.framesuntil([] { return maprollpapertime > 25; }, 400)) return false;
    step(after, 12);
    clickat(game, maprollx + 370, maprolly + 330);
    step(after, 13);
    return storyleave == 1;
}

// Chapter 2: the two planks off the heap, the iron from under them, thrown at the crow.
bool chapter2(Harness& game, const StoryStep& after) {
    if (!closestoryroll(game)) return false;
    int scrolltime = storyscrolltime(280, 300, 350);
    if (!game.framesuntil([scrolltime] { return storyframe > scrolltime; }, 600)) return false;
    step(after, 0);
    const int heap = scenes::chapter2::pilex, heapy = scenes::chapter2::piley, plank = scenes::chapter2::plankx;
    clickscene(game, heap, heapy);
    step(after, 1);
    game.frames(20);
    clickscene(game, heap, heapy);
    step(after, 2);
    game.frames(20);  // the iron waits until the second plank has faded
    clickscene(game, heap, heapy);
    step(after, 3);
    game.move(plank + storyscroll - 60, 560);
    game.frames(1);
    step(after, 4);
    clickscene(game, plank, 600);
    step(after, 5);
    return ch2fall > 0;
}

// The opening roll closed and the clock past `frame`.
bool readyafter(Harness& game, int frame) {
    if (!closestoryroll(game)) return false;
    return game.framesuntil([frame] { return storyframe > frame; }, 800);
}

// Chapter 3: the pliers pull the plane's nails, the canister fills the saw, the saw fells the tree.
bool chapter3(Harness& game, const StoryStep& after) {
    if (!readyafter(game, 51)) return false;
    step(after, 0);
    namespace sc = scenes::chapter3;
    clickpanned(game, sc::pliersx, sc::pliersy);
    step(after, 1);
    clickpanned(game, 700, sc::planey);  // the plane
    step(after, 2);
    if (!game.framesuntil([] { return ch3plane >= 40; }, 60)) return false;
    clickpanned(game, sc::canisterx, sc::canistery);
    step(after, 3);
    clickpanned(game, 2420, 560);  // the car's boot
    if (!game.framesuntil([] { return ch3cardoor >= 12; }, 30)) return false;
    clickpanned(game, sc::sawx, sc::sawy);
    step(after, 4);
    clickpanned(game, sc::treex, 300);  // the tree
    step(after, 5);
    return ch3tree > 0;
}

// Chapter 4: the gully.
bool chapter4(Harness& game, const StoryStep& after) {
    if (!readyafter(game, storyscrolltime(455, 484, 560) + 1)) return false;
    step(after, 0);
    clickscene(game, scenes::chapter4::gullyx + 100, scenes::chapter4::gullyy + 45);
    step(after, 1);
    return ch4gully > 0;
}

// Chapter 5: box2 pushed four times out of box1's way, then box1 twice.
bool chapter5(Harness& game, const StoryStep& after) {
    if (!readyafter(game, storyscrolltime(380, 400, 450) + 1)) return false;
    step(after, 0);
    for (int push = 1; push <= 4; ++push) {
        if (!game.framesuntil([] { return ch5box2move == 0; }, 100)) return false;
        clickscene(game, scenes::chapter5::box2x + ch5box2x, 440);  // below box1's reach on box2
        step(after, push);
    }
    for (int push = 1; push <= 2; ++push) {
        if (!game.framesuntil([] { return ch5box2move == 0 && ch5box1move == 0; }, 100)) return false;
        if (push == 1) step(after, 5);
        clickscene(game, TruncateToInt(static_cast<float>(scenes::chapter5::box1x) + ch5box1x), 300);  // above box2's on box1
    }
    step(after, 6);
    return ch5box1pushes == 2;
}

// Chapter 6: the door, the ladder's lever, and two stones through the window.
bool chapter6(Harness& game, const StoryStep& after) {
    if (!readyafter(game, storyscrolltime(480, 500, 550) + 1)) return false;
    namespace sc = scenes::chapter6;
    clickscene(game, sc::panelx, sc::panely);  // the door
    step(after, 1);
    if (!game.framesuntil([] { return storydoor > 59; }, 40)) return false;
    clickscene(game, sc::leverx, sc::levery);
    step(after, 2);
    clickscene(game, sc::stone1x, sc::stone1y);  // the first stone
    step(after, 3);
    clickscene(game, sc::windowx, sc::windowy);
    step(after, 4);
    clickscene(game, sc::stone2x, sc::stone2y);  // the second stone
    step(after, 5);
    clickscene(game, sc::windowx, sc::windowy);
    step(after, 6);
    return ch6window == 2;
}

// Chapter 7: the box opened, its key into the lock; the crane does the rest.
bool chapter7(Harness& game, const StoryStep& after) {
    if (!readyafter(game, storyscrolltime(300, 300, 340) + 1)) return false;
    namespace sc = scenes::chapter7;
    clickscene(game, sc::boxx, sc::boxy);
    step(after, 1);
    if (!game.framesuntil([] { return ch7box == 6; }, 30)) return false;
    clickscene(game, sc::keyx, sc::keyy);
    step(after, 2);
    clickscene(game, sc::lockx, sc::locky);
    step(after, 3);
    return ch7lock == 1;
}

// Chapter 8: the lid, its cable into the socket, the generator started.
bool chapter8(Harness& game, const StoryStep& after) {
    if (!readyafter(game, 51)) return false;
    namespace sc = scenes::chapter8;
    clickpanned(game, sc::trunkx, sc::lidy);  // the lid
    step(after, 1);
    if (!game.framesuntil([] { return ch8lid > 30; }, 40)) return false;
    clickpanned(game, sc::cablex, sc::cabley);
    step(after, 2);
    clickpanned(game, sc::socketx + 250, sc::plugy + 80);  // near the socket
    step(after, 3);
    clickpanned(game, sc::genx, sc::geny);
    step(after, 4);
    return ch8gen > 0;
}

// Chapter 9: the ship moors; its lever, taken where the ship is now.
bool chapter9(Harness& game, const StoryStep& after) {
    if (!game.framesuntil([] { return maprollopen > 0; }, 100)) return false;
    step(after, 0);
    if (!closestoryroll(game)) return false;
    step(after, 1);
    int moored = storyscrolltime(280, 260, 320) + 250 + 1;
    if (!game.framesuntil([moored] { return storyframe > moored; }, 800)) return false;
    clickat(game, TruncateToInt(ch9shipx) + scenes::chapter9::lever.x + storyscroll,
            TruncateToInt(ch9shipy) + scenes::chapter9::lever.y - 20);
    step(after, 2);
    return ch9lever > 0;
}

// Chapter 10: the ending only runs its course.
bool chapter10(Harness& game, const StoryStep& after) {
    step(after, 0);
    return game.framesuntil([] { return storyend > 0; }, 3000);
}

using Solution = bool (*)(Harness&, const StoryStep&);
constexpr Solution solutions[] = {nullptr, chapter1, chapter2, chapter3, chapter4, chapter5, chapter6, chapter7, chapter8, chapter9, chapter10};

}  // namespace

void clickscene(Harness& game, int x, int y, int frames) { clickat(game, x + storyscroll, y, frames); }

void clickpanned(Harness& game, int x, int y) {
    for (int i = 0; i < 150; ++i) {
        game.move(TruncateToInt(static_cast<float>(x) + storyscrollf), y);
        game.frames(1);
    }
    clickat(game, TruncateToInt(static_cast<float>(x) + storyscrollf), y);
}


bool closestoryroll(Harness& game) {
    // Every chapter's roll opens by frame 40 and holds the clock while it is open.
    if (!game.framesuntil([] { return maprollopen > 0 || storyframe > 40; }, 100)) return false;
    if (maprollopen == 0) return true;  // closed already
    return closeopenroll(game);
}

bool closeopenroll(Harness& game) {
    if (!game.framesuntil([] { return maprollpapertime > 25 && maprollclose == 0; }, 1500)) return false;
    game.click(maprollx + 370, maprolly + 330);
    return game.framesuntil([] { return maprollopen == 0; }, 300);
}

bool solvestory(Harness& game, int chapter, const StoryStep& after) {
    constexpr int count = static_cast<int>(sizeof(solutions) / sizeof(solutions[0]));
    if (chapter < 1 || chapter >= count) return false;
    return solutions[chapter](game, after);
}
