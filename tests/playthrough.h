// Drivers that play the real game by clicks, as a player would, for the long scenario
// tests: each waits for the screen it acts on, clicks where the screen draws its button or
// card, and gives false (or -1) with a capture in test-artifacts when the game stalls.
#pragma once

#include <string>
#include <vector>

class Harness;

// Screen s is on and its fade-in has ended.
bool settledon(int s);
// Runs frames until some screen has settled after the fade that is running or about to.
bool waitsettled(Harness& game, int limit = 400);

// From the first frame: the splash pages and the load screen run by their times.
bool throughstart(Harness& game);
// The first profile of a new install, made by the menu's play button and the name entry.
bool newprofile(Harness& game, const std::string& name);
// The menu's play button with a profile that has progress: the resume question, then on.
bool resumefrommenu(Harness& game);

// Plays the level on screen to its end, each click chosen as the level tuner's model player
// chooses; gives gameresult (1 cleared, 2 lost, 3 won), or -1 when play stalled.
int playlevel(Harness& game);
bool winlevel(Harness& game);
// Plays as badly as a player can: the whole stock first, then whatever still fits.
int loselevel(Harness& game);
// Waits for the result panel's buttons, collects an earned entry, then takes "next" (or the
// retry after a loss) when `next` and the panel offers it, else the way to the map.
bool throughresult(Harness& game, bool next);

// Leaves chapter ch on screen by its skip-to-map button, for the adventure map.
bool skipchapter(Harness& game, int ch);
// The chapter on screen solved by its clicks, into its level.
bool solvechapter(Harness& game);
// The last chapter, run to its end, which leads to the main menu.
bool endlastchapter(Harness& game);

// On the adventure map: lets a finished stage's hook and map roll run, closes the roll.
bool settlemap(Harness& game);
// The map's play button: the profile's newest level (or its chapter).
bool playfrommap(Harness& game);
// The shop from the map, and back.
bool visitshop(Harness& game);

// How the player goes: how far, which levels lose once on purpose, what the chapters get.
struct Road {
    int lastlevel = 0;        // play until the profile's newest level is past this
    std::vector<int> loseat;  // the first attempt at each of these levels is lost, then retried
    // A player in a hurry leaves each chapter by its skip-to-map button the first time and
    // solves it when its level opens it again; otherwise each is solved when it first opens.
    bool skipchapters = false;
};

// What a run met, for the checks at its end.
struct RoadLog {
    int won = 0, lost = 0, lostonpurpose = 0, chapters = 0;
    int mostattempts = 0;  // the most tries one level took
    std::vector<int> chaptersseen;    // in the order they opened, each once
    std::vector<int> chapterssolved;  // in the order they were solved by their clicks
    std::string failure;  // the step that failed, empty while all went well
};

// Plays on from wherever the game stands (map, level, chapter, result) until the road's
// last level is passed or the main menu is reached.
bool playon(Harness& game, const Road& road, RoadLog& log);

// The pictures ("i: path") and sounds ("s: path") that failed to load so far.
std::vector<std::string> failedloads();
