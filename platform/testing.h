// Hooks for tests, benchmarks and tools only; the game never includes this file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform.h"

// On the manual clock WaitForTimerTick advances time by one period of its timer and
// returns at once, so thousands of frames run in a second.
void UseManualClock(bool on);
// The folder that data/ and other relative names are resolved in (default: the
// program's own folder).
void SetBaseFolder(const std::string& folder);
std::string GetBaseFolder();
// With drawing off, frames run as ever (pictures are still made ready for drawing) but
// nothing reaches the canvas, which keeps the last frame drawn: for scenario tests that
// run hundreds of thousands of frames. On by default.
void SetCanvasDrawing(bool on);
bool CanvasDrawing();
// Writes the canvas as it stands (the last frame drawn) to a PNG file.
bool CaptureCanvas(const std::string& pngpath);
// Size of the canvas, in virtual pixels.
void GetCanvasSize(std::int32_t& w, std::int32_t& h);
// Size of the window's client area, in window pixels (0 x 0 before it opens).
void GetWindowPixels(std::int32_t& w, std::int32_t& h);
// The colour of one canvas pixel as 0xRRGGBBAA.
std::uint32_t ReadCanvasPixel(std::int32_t x, std::int32_t y);
// Window pixels the last Flip sent to the window: 0 when the frame looked like the one
// before and nothing was shown.
std::int64_t LastPresentedPixels();
// One pixel of the window as shown, 0xRRGGBBAA (0 outside the window).
std::uint32_t ReadWindowPixel(std::int32_t x, std::int32_t y);
// How a frame's composition is shared among threads: by its size, always, or never.
enum class ComposeSplit { automatic, always, never };
void SetComposeSplit(ComposeSplit split);
// The next compose draws the whole canvas again, as if nothing had been shown yet.
void ComposeEverythingAgain();
// Undoes InitPlatform without ending the process, so a test can start the game again.
void ShutdownPlatform();
// Puts back what the hooks here change, as a new process has it: the real clock, the
// default base folder, drawing on, the automatic split, no scripted numbers and the
// random generator's first state.
void ResetTestingHooks();
// Pictures and sounds decoded once for each content of their file, however often the game
// starts in this process: for a test run that starts it again and again. Off by default.
void CacheDecodedFiles(bool on);

// The mixer without a device: LoadSound decodes to this rate (stereo, 16-bit), and
// MixSamples pulls interleaved stereo frames as the audio callback would.
void OpenMixerWithoutDevice(std::int32_t rate);
void MixSamples(std::int16_t* out, std::int32_t frames);
std::int32_t MixerRate();

// GetRandomInt takes these values first, each clamped into the asked range, then goes
// back to the generator.
void ScriptRandom(const std::vector<std::int32_t>& values);
