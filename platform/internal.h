// Shared by the platform's own files; the game never includes this.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Window;
struct SDL_WindowEvent;
union pixman_image;
typedef union pixman_image pixman_image_t;

namespace plat {
// The threads that compose a frame, the main thread included.
constexpr int composers = 8;
// A frame drawn ahead at one scale, to be copied unscaled; placed by its offset from the
// handle.
struct Scaled {
    float sx = 1, sy = 1;
    std::int32_t handlex = 0, handley = 0;  // the copy is placed by the handle it was made for
    std::vector<std::uint32_t> bits;  // empty until it has been asked for often enough
    std::int32_t offx = 0, offy = 0, w = 0, h = 0;
    std::int32_t uses = 0, lastused = 0;  // lastused: the canvas frame number
    pixman_image_t* views[composers] = {};
};
}  // namespace plat

// One frame of a picture: premultiplied pixels (pixman's a8r8g8b8, or x8r8g8b8 when the
// frame has no transparent pixel), kept as a view into its picture's sheet.
struct PlatformFrame {
    const std::uint32_t* bits = nullptr;  // top-left pixel of the frame in the sheet
    std::int32_t stride = 0;              // in pixels
    bool opaque = false;
    std::uint64_t serial = 0;  // unique for the life of the program, for telling frames apart
    std::list<plat::Scaled> scaled;  // copies made ahead for scales drawn again and again
    // pixman's view of the frame, one for each thread that composes, made when first used.
    pixman_image_t* views[plat::composers] = {};
    std::uint32_t alphaat(std::int32_t x, std::int32_t y) const {
        return bits[static_cast<std::size_t>(y) * stride + x] >> 24;
    }
};

struct PendingPicture;

// A loaded picture: one or more frames of equal size sharing one handle point. Its size is
// known at once; its pixels may still be on their way (plat::PictureReady waits for them).
struct PlatformImage {
    std::int32_t w = 0, h = 0;  // frame size
    std::int32_t handlex = 0, handley = 0;
    std::vector<std::uint32_t> sheet;  // the whole decoded picture, premultiplied
    std::int32_t sheetw = 0, sheeth = 0;
    std::int32_t first = 0;  // the sheet's cell that is frame 0
    std::shared_ptr<PendingPicture> pending;
    std::vector<PlatformFrame> frame;
    ~PlatformImage();
    std::int32_t frames() const { return static_cast<std::int32_t>(frame.size()); }
};

namespace plat {

// The drawing state that every draw and overlap test reads.
struct DrawState {
    std::int32_t r = 255, g = 255, b = 255;
    float alpha = 1.0f;
    std::int32_t blend = 3;
    float scalex = 1.0f, scaley = 1.0f;
    float rotation = 0.0f;
    bool autocenter = false;
};
extern DrawState drawstate;

// ---- the window (window.cpp)
// The game window, or null before the display opens.
SDL_Window* GameWindow();
// The window was opened, made again, resized or uncovered: everything wants presenting.
bool TakeWindowChanged();
// Window events that move or resize the picture, from the event queue.
void TakeWindowEvent(const SDL_WindowEvent& e);
void CloseWindow();
// Where the picture lies in the window, in window pixels, and the window's size.
struct PictureBox {
    std::int32_t x = 0, y = 0, w = 1, h = 1;
    std::int32_t windoww = 1, windowh = 1;
};
PictureBox PictureArea();
// The pointer's way between window pixels and the display pixels the game reads.
void WindowToDisplay(std::int32_t wx, std::int32_t wy, std::int32_t& dx, std::int32_t& dy);
void DisplayToWindow(std::int32_t dx, std::int32_t dy, std::int32_t& wx, std::int32_t& wy);

// ---- drawing (display.cpp)
// Called once the window exists; false when nothing can be shown in it.
bool WindowOpened();
// A picture's frames are going away: forget what was made of them.
void ForgetFrames(PlatformImage& img);
// The renderer lost its device: Flip reports it.
void NoteRendererLost();

// Resolves a path as the game writes it: backslashes become slashes, doubled slashes
// collapse; a path below data/ is lower-cased; a relative path lies in the base folder.
std::string ResolvePath(const std::string& path);
// Slash rules only, for the per-user folder's paths, which keep their case.
std::string NormaliseSlashes(const std::string& path);
bool ReadWholeFile(const std::string& resolved, std::vector<std::uint8_t>& out);

// Decoded RGBA pixels (byte order R, G, B, A), row by row.
struct Pixels {
    std::int32_t w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
};
// Wider or taller pictures are refused before they are decoded: a small file can declare
// a size that would take gigabytes.
constexpr std::int32_t largestpictureside = 4096;
bool FitsLargestSide(std::uint32_t w, std::uint32_t h);
bool DecodePng(const std::uint8_t* data, std::size_t size, Pixels& out);
bool DecodeJpeg(const std::uint8_t* data, std::size_t size, Pixels& out);
bool DecodePicture(const std::uint8_t* data, std::size_t size, Pixels& out);  // by signature
// The size a picture file declares, once its structure has been checked; false, with the
// reason in `why`, when it is no picture we can read or one too large to keep.
bool MeasurePicture(const std::uint8_t* data, std::size_t size, std::int32_t& w, std::int32_t& h,
                    std::string& why);
// Why a picture or sound load is giving null, for GetLoadFailure.
void NoteLoadFailure(const std::string& why);
// Reads the file a game path names, for a picture or sound load; false, with the reason
// noted, when it is missing, unreadable or empty.
bool ReadForLoad(const std::string& path, std::vector<std::uint8_t>& out);
// Waits until the picture's pixels are decoded and its frames point into them.
void PictureReady(PlatformImage& img);
bool WritePng(const std::string& path, const Pixels& px);
bool LoadPixels(const std::string& path, Pixels& out);  // a picture file, resolved and decoded

// Audio device, opened by InitPlatform after SDL's audio starts; silent when it fails.
void OpenAudio();
void CloseAudio();

// Takes the window's pending events into the input state (input.cpp).
void PumpEvents();
void ResetInput();
// SIGTERM and SIGINT become a terminate request (TakeTerminateRequest) instead of SDL's
// quit event, which the game answers with a question. Called before SDL_Init.
void CatchEndSignals();

// The random generator back to its first state, with nothing scripted (text.cpp).
void ResetRandom();

// What a file's bytes decode to, kept by those bytes while CacheDecodedFiles is on: the
// same bytes always decode the same, so a test that starts the game again decodes its
// pictures and sounds once (files.cpp).
template <typename Decoded>
class DecodedCache {
public:
    bool find(const std::string& key, Decoded& out) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = kept_.find(key);
        if (it == kept_.end()) return false;
        out = it->second;
        return true;
    }
    void keep(const std::string& key, const Decoded& decoded) {
        std::lock_guard<std::mutex> lock(mutex_);
        kept_.emplace(key, decoded);
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, Decoded> kept_;
};
// The key of a file's bytes, and what else the decoding depends on; empty while the cache is off.
std::string DecodedKey(const std::vector<std::uint8_t>& bytes, std::int64_t also = 0);

}  // namespace plat
