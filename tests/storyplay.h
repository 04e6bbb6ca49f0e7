// The clicks that solve each story chapter, as a player makes them on the chapter's own
// pictures; shared by the chapter tests and the whole-game play-through.
#pragma once

#include <functional>

class Harness;

// The chapters' own state, which their scenes keep to themselves.
extern int ch3pliers, ch3canister, ch3saw, ch3plane, ch3cardoor, ch3tree;
extern int ch4gully;
extern int ch5skull, ch5box2move, ch5box2pushes, ch5box2x, ch5box1move, ch5box1pushes;
extern float ch5box1x;
extern int storydoor, ch6lever, ch6ladder, ch6stone1, ch6stone2, ch6window;
extern int ch7box, ch7key, ch7lock, ch7door, ch7crane, ch7containery;
extern int ch8lid, ch8cable, ch8gen, ch8lights;
extern float ch9shipx, ch9shipy;
extern int ch9anchor, ch9lever, ch9lights;

// Called after each numbered step of a solution, for the checks a test makes between clicks.
using StoryStep = std::function<void(int step)>;

// From the chapter's first frames: closes its opening roll, waits for the scene to be ready,
// and clicks it solved. False when a step did not come about; the chapter then still runs.
bool solvestory(Harness& game, int chapter, const StoryStep& after = {});

// The map roll's continue button, once the roll has unrolled.
bool closestoryroll(Harness& game);
// The same for a roll already open (a chapter's, or the map's after a finished stage).
bool closeopenroll(Harness& game);

// A click at a scene point of a chapter that scrolls by time, and the frames after it.
void clickscene(Harness& game, int x, int y, int frames = 1);
// Chapters that follow the pointer: keep pointing at the scene point until the picture has
// come to rest under it, then click.
void clickpanned(Harness& game, int x, int y);
