// The framebuffer the game draws into, and how it is composed (canvas.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "internal.h"
#include "platform.h"

namespace plat {

struct Rect {
    std::int32_t x0, y0, x1, y1;  // x1 and y1 just past the box
};

// A new size clears the canvas to black.
void CanvasResize(std::int32_t w, std::int32_t h);
void CanvasClip(const Rect& r);
// Starts a frame: a black canvas with nothing drawn on it yet.
void CanvasClear();
// Writes down one draw of a frame of the picture under the drawing state.
void CanvasDraw(const TImage& img, std::int32_t frame, float x, float y, const DrawState& st);
// Brings the framebuffer up to the draws written down; adds the boxes that changed.
void CanvasCompose(std::vector<Rect>* changed);
// The next compose draws every box again.
void CanvasForgetShown();
const std::uint32_t* CanvasPixels();  // x8r8g8b8, CanvasWidth() pixels a row
std::int32_t CanvasWidth();
std::int32_t CanvasHeight();

// Runs job(worker, workers) on each of the composing threads at once and waits for them.
void EachComposer(const std::function<void(int worker, int workers)>& job);

std::uint64_t NewFrameSerial();

}  // namespace plat
