// Loading and drawing pictures safely, and the drawing state in one call.
//
// A picture that failed to load is absent: every draw of it does nothing, so a missing
// file never stops the game.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

TImage loadimagechecked(const std::string& path);
TImage loadanimimagechecked(const std::string& path, int cellwidth, int cellheight, int count);
void drawimagechecked(const TImage& image, float x, float y);
// Draws the frame only when 0 <= frame <= lastframe.
void drawimageframechecked(const TImage& image, float x, float y, int frame, int lastframe);
// Draws frame 0 only when the picture's box may reach the screen.
void drawimageculled(const TImage& image, float x, float y);
void setdrawstate(float rotation, float scalex, float scaley, int blend, float alpha);
// Alpha blending, scale 1, alpha 1, the whole screen, no rotation, the fade's grey.
void resetdrawstate();
float clamplow(float x);
float clamphigh(float x);
// The diagnostic hook for failed loads ("i" a picture, "s" a sound) and draws of absent
// pictures: the game shows nothing, but keeps the first few for the tests to read, each
// once, so that a picture drawn every frame cannot crowd out the rest.
void debugvar(const std::string& kind, const std::string& text);
extern std::vector<std::string> debuglog;  // "kind: text", at most 200, no two alike
// A line for the log the first time it comes up in the run: what goes wrong on every
// frame or every visit of a screen is told once.
void logonce(const std::string& line);
// A picture ("i") or sound ("s") at `path` that did not load: the file and the reason in
// the log, once.
void logfailedload(const std::string& kind, const std::string& path, const std::string& reason);
// The same with the platform's reason for the last load, then the diagnostic hook.
void reportfailedload(const std::string& kind, const std::string& path);

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetimagesglobals();
