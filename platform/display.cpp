// The window, the renderer and drawing.
//
// Everything is drawn into a canvas texture of the virtual resolution; Flip stretches it
// over the whole window, so full screen is a desktop-sized window showing the game's
// chosen mode, and the game sees that mode's nominal size as its display.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <SDL.h>

#include "internal.h"
#include "platform.h"
#include "testing.h"

std::string WindowTitle;

// Holds the decoded picture; SendMessageA lends these bytes to SDL without copying them first.
struct PlatformIcon {
    plat::Pixels pixels;
};

plat::DrawState plat::drawstate;

namespace {

constexpr TWindow desktopwindow = 1;
constexpr TWindow gamewindowid = 2;
// Title bar height used by GetWindowRect when SDL can't tell the border sizes or reports none at
// the top.
constexpr std::int32_t assumedtitlebar = 30;

// Three sizes meet here: the canvas the game draws on, the display size it asked for, and the real
// window, whose size is asked from SDL when needed.
struct Display {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* canvas = nullptr;
    std::int32_t canvasw = 0, canvash = 0;  // virtual resolution
    std::int32_t displayw = 0, displayh = 0;  // the display the game asked for
    bool fullscreen = false;
    // The setting the renderer was last given; Flip changes it only when the wish differs.
    bool vsync = true;
    // Set by NoteRendererLost and reported by the next Flip; only ShutdownPlatform clears it.
    bool lost = false;
    // The clip on the canvas; a width or height of 0 means no clip.
    SDL_Rect viewport{0, 0, 0, 0};
    // Goes up with each renderer made. An image remembers the number its textures were made under,
    // and a mismatch means they are gone.
    std::int32_t generation = 1;
};

Display display;
// Off only in long scenario tests: frames run in full but nothing is rasterized.
bool canvasdrawing = true;

// Uses the display the window is on, or the first one before there is a window. On failure the
// size is 0 by 0, which makes HasGraphicsMode refuse every mode.
SDL_Rect desktopbounds() {
    SDL_DisplayMode mode;
    int index = display.window ? SDL_GetWindowDisplayIndex(display.window) : 0;
    if (SDL_GetDesktopDisplayMode(index < 0 ? 0 : index, &mode) != 0) return {0, 0, 0, 0};
    return {0, 0, mode.w, mode.h};
}

bool softwarewanted() {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return hint && std::strcmp(hint, "software") == 0;
}

// Tries an accelerated renderer, then a software one, then whatever SDL offers without flags. A
// wish for software skips the first try. All may fail, so the other functions test for a null
// renderer.
void makerenderer() {
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (display.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!softwarewanted()) display.renderer = SDL_CreateRenderer(display.window, -1, flags | SDL_RENDERER_ACCELERATED);
    if (!display.renderer) display.renderer = SDL_CreateRenderer(display.window, -1, flags | SDL_RENDERER_SOFTWARE);
    if (!display.renderer) display.renderer = SDL_CreateRenderer(display.window, -1, 0);
    ++display.generation;
}

void applyviewport() {
    if (!display.renderer) return;
    if (display.viewport.w > 0 && display.viewport.h > 0) SDL_RenderSetClipRect(display.renderer, &display.viewport);
    else SDL_RenderSetClipRect(display.renderer, nullptr);
}

void makecanvas(std::int32_t w, std::int32_t h) {
    if (!display.renderer || w <= 0 || h <= 0) return;
    // The same size again keeps the canvas with its picture and its viewport.
    if (display.canvas && display.canvasw == w && display.canvash == h) return;
    if (display.canvas) SDL_DestroyTexture(display.canvas);
    display.canvas = SDL_CreateTexture(display.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    display.canvasw = w;
    display.canvash = h;
    // A new canvas starts with the whole area open; a viewport from the old size could cut it off.
    display.viewport = {0, 0, w, h};
    if (display.canvas) {
        SDL_SetTextureScaleMode(display.canvas, SDL_ScaleModeLinear);
        // From here on the canvas is the render target between frames; drawing and reading back
        // both rely on it.
        SDL_SetRenderTarget(display.renderer, display.canvas);
        SDL_SetRenderDrawColor(display.renderer, 0, 0, 0, 255);
        SDL_RenderClear(display.renderer);
    }
    applyviewport();
}

void updatemousescale() {
    int ww = display.displayw, wh = display.displayh;
    if (display.window) SDL_GetWindowSize(display.window, &ww, &wh);
    // A full-screen window covers the desktop, so the mouse is scaled from the desktop's size to
    // the mode's. If the desktop size is unknown, the window's size stays in use.
    if (display.fullscreen) {
        SDL_Rect desk = desktopbounds();
        if (desk.w > 0) ww = desk.w, wh = desk.h;
    }
    plat::SetMouseScale(display.displayw, display.displayh, ww, wh);
}

SDL_BlendMode sdlblend(std::int32_t mode) {
    switch (mode) {
        case BLEND_SOLID: return SDL_BLENDMODE_NONE;
        case BLEND_LIGHT: return SDL_BLENDMODE_ADD;
        default: return SDL_BLENDMODE_BLEND;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Start and end

void InitPlatform() {
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A full-screen window stays up when another window takes the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        PrintLine(std::string("The display could not be started: ") + SDL_GetError());
        std::exit(1);
    }
    // Sound is started apart from the display, so a machine without it still runs the game.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) PrintLine(std::string("No sound: ") + SDL_GetError());
    plat::OpenAudio();
    SDL_StartTextInput();
    plat::ResetInput();
    plat::drawstate = plat::DrawState{};
}

void ShutdownPlatform() {
    plat::CloseAudio();
    // Canvas, then renderer, then window: each belongs to the next.
    if (display.canvas) SDL_DestroyTexture(display.canvas);
    if (display.renderer) SDL_DestroyRenderer(display.renderer);
    if (display.window) SDL_DestroyWindow(display.window);
    // The count must go on across a restart. The first renderer makes it 2, shutdown 3, the next
    // renderer 4. Starting over at 1 would give the next renderer 2 again, and images would take
    // their dead textures for live ones.
    std::int32_t generation = display.generation + 1;
    display = Display{};
    display.generation = generation;
    plat::ResetInput();
    SDL_Quit();
}

void EndProgram() {
    ShutdownPlatform();
    std::exit(0);
}

// ---------------------------------------------------------------------------
// Display

std::int32_t HasGraphicsMode(std::int32_t w, std::int32_t h, std::int32_t depth, std::int32_t) {
    // Full screen is stretched from the canvas, so a mode needn't be one the monitor offers; it
    // only has to fit. On a 1920 by 1080 desktop 1024 by 768 passes and 1600 by 1200 doesn't.
    SDL_Rect desk = desktopbounds();
    return depth == 32 && w > 0 && h > 0 && w <= desk.w && h <= desk.h;
}

// Depth 32 asks for full screen, any other depth for a window. A second call changes the existing
// window and keeps its renderer, so textures already made stay usable.
std::int32_t OpenDisplay(std::int32_t w, std::int32_t h, std::int32_t depth, std::int32_t, std::int32_t) {
    if (w <= 0 || h <= 0) return 0;
    display.fullscreen = depth == 32;
    display.displayw = w;
    display.displayh = h;
    Uint32 fullflag = display.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    if (!display.window) {
        display.window = SDL_CreateWindow(WindowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          fullflag);
        if (!display.window) {
            PrintLine(std::string("The window could not be opened: ") + SDL_GetError());
            return 0;
        }
        makerenderer();
    } else {
        SDL_SetWindowTitle(display.window, WindowTitle.c_str());
        SDL_SetWindowFullscreen(display.window, fullflag);
        // Size and position are set only for a window, after full screen has been left; in full
        // screen the desktop decides them.
        if (!display.fullscreen) {
            SDL_SetWindowSize(display.window, w, h);
            SDL_SetWindowPosition(display.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    // Needs the renderer made above, since makecanvas does nothing without one.
    SetResolution(w, h);
    updatemousescale();
    return display.renderer ? 1 : 0;
}

void SetResolution(std::int32_t w, std::int32_t h) { makecanvas(w, h); }

void Cls() {
    // Events are taken in before the test, so input goes on working while drawing is switched off.
    plat::PumpEvents();
    if (!display.renderer || !canvasdrawing) return;
    SDL_RenderSetClipRect(display.renderer, nullptr);
    SDL_SetRenderDrawColor(display.renderer, 0, 0, 0, 255);
    SDL_RenderClear(display.renderer);
    applyviewport();
}

void Flip(std::int32_t sync) {
    // Tested before the early return, so the loss is reported even with drawing off. The exception
    // is a std::string, and a handler must catch that type.
    if (display.lost) throw std::string("The renderer lost its device.");
    if (!display.renderer || !display.canvas || !canvasdrawing) return;
    if ((sync == 1) != display.vsync) {
        display.vsync = sync == 1;
        SDL_RenderSetVSync(display.renderer, display.vsync);
    }
    // With no target set, drawing goes to the window, and the copy without rectangles stretches
    // the canvas over all of it.
    SDL_SetRenderTarget(display.renderer, nullptr);
    SDL_SetRenderDrawColor(display.renderer, 0, 0, 0, 255);
    SDL_RenderClear(display.renderer);
    SDL_RenderCopy(display.renderer, display.canvas, nullptr, nullptr);
    SDL_RenderPresent(display.renderer);
    // Back to the canvas, or the next frame would be drawn straight to the window; then the canvas
    // gets its clip again.
    SDL_SetRenderTarget(display.renderer, display.canvas);
    applyviewport();
}

// Only leaves a note; the game hears of it at its next Flip.
void plat::NoteRendererLost() { display.lost = true; }

SDL_Window* plat::GameWindow() { return display.window; }
std::int32_t plat::RendererGeneration() { return display.generation; }

// ---------------------------------------------------------------------------
// Drawing state

void SetColor(std::int32_t r, std::int32_t g, std::int32_t b) {
    // The clamp keeps each part within the byte that DrawImageFrame casts it to.
    plat::drawstate.r = std::clamp(r, 0, 255);
    plat::drawstate.g = std::clamp(g, 0, 255);
    plat::drawstate.b = std::clamp(b, 0, 255);
}

void GetColor(std::int32_t& r, std::int32_t& g, std::int32_t& b) {
    r = plat::drawstate.r, g = plat::drawstate.g, b = plat::drawstate.b;
}

// clamp would let a NaN through, and rounding it to a byte later has no defined result, so it
// counts as invisible.
void SetAlpha(float a) { plat::drawstate.alpha = std::isnan(a) ? 0.0f : std::clamp(a, 0.0f, 1.0f); }
float GetAlpha() { return plat::drawstate.alpha; }
void SetBlend(std::int32_t mode) { plat::drawstate.blend = mode; }
// A negative scale mirrors that axis, and 0 on either axis draws nothing.
void SetScale(float sx, float sy) { plat::drawstate.scalex = sx, plat::drawstate.scaley = sy; }
void GetScale(float& sx, float& sy) { sx = plat::drawstate.scalex, sy = plat::drawstate.scaley; }
void SetRotation(float degrees) { plat::drawstate.rotation = degrees; }

void SetViewport(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    // A negative size becomes 0 and so lifts the clip.
    display.viewport = {x, y, std::max(w, 0), std::max(h, 0)};
    applyviewport();
}

// ---------------------------------------------------------------------------
// Pictures on the canvas

SDL_Texture* plat::FrameTexture(PlatformImage& img, std::int32_t frame) {
    if (!display.renderer) return nullptr;
    if (img.generation != display.generation) {
        // Textures of an earlier renderer died with it.
        std::fill(img.textures.begin(), img.textures.end(), nullptr);
        img.generation = display.generation;
    }
    auto k = static_cast<std::size_t>(frame);
    // A frame becomes a texture at its first use. The caller must have checked the frame number,
    // as DrawImageFrame does.
    if (!img.textures[k] && !img.pixels[k].empty()) {
        SDL_Texture* t = SDL_CreateTexture(display.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.w, img.h);
        // The pixels are still there, so the next draw can try again.
        if (!t) return nullptr;
        SDL_UpdateTexture(t, nullptr, img.pixels[k].data(), img.w * 4);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        img.textures[k] = t;
        // Swapping with an empty vector gives the memory back, which clear() needn't do. After
        // this the frame lives only in its texture.
        std::vector<std::uint8_t>().swap(img.pixels[k]);
    }
    return img.textures[k];
}

void plat::DestroyTextures(PlatformImage& img) {
    // Only textures of the current renderer are destroyed; older ones went with theirs, and
    // freeing them again would touch dead memory.
    if (img.generation == display.generation && display.renderer)
        for (SDL_Texture* t : img.textures)
            if (t) SDL_DestroyTexture(t);
    std::fill(img.textures.begin(), img.textures.end(), nullptr);
}

void DrawImageFrame(const TImage& img, float x, float y, std::int32_t frame) {
    const plat::DrawState& st = plat::drawstate;
    if (!img || frame < 0 || frame >= img->frames() || st.scalex == 0 || st.scaley == 0) return;
    // Fetched before the drawing switch is tested, so textures are made even when nothing is
    // drawn.
    SDL_Texture* t = plat::FrameTexture(*img, frame);
    if (!t || !canvasdrawing) return;
    // A texture keeps its last tint, alpha and blend mode, so all three are set for each draw.
    SDL_SetTextureColorMod(t, static_cast<Uint8>(st.r), static_cast<Uint8>(st.g), static_cast<Uint8>(st.b));
    SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::lround(st.alpha * 255.0f)));
    SDL_SetTextureBlendMode(t, sdlblend(st.blend));
    // A mirrored axis flips the picture about its handle: the handle's distance to the
    // near edge becomes its distance to the far one.
    float sx = std::fabs(st.scalex), sy = std::fabs(st.scaley);
    // Width 100, handle at 30 and scale -2 give 70. Drawn at x 200, the picture starts at 200 -
    // 140 = 60 and is 200 wide, so the handle still lands on 200.
    float hx = st.scalex < 0 ? img->w - img->handlex : img->handlex;
    float hy = st.scaley < 0 ? img->h - img->handley : img->handley;
    SDL_FRect dest{x - hx * sx, y - hy * sy, img->w * sx, img->h * sy};
    // Measured from the corner of dest, so the picture turns about its handle, which stays at x,
    // y.
    SDL_FPoint centre{hx * sx, hy * sy};
    int flip = (st.scalex < 0 ? SDL_FLIP_HORIZONTAL : 0) | (st.scaley < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(display.renderer, t, nullptr, &dest, st.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
}

// ---------------------------------------------------------------------------
// Reading the canvas back (tests and tools)

void SetCanvasDrawing(bool on) { canvasdrawing = on; }
bool CanvasDrawing() { return canvasdrawing; }

void GetCanvasSize(std::int32_t& w, std::int32_t& h) {
    w = display.canvasw;
    h = display.canvash;
}

void GetWindowPixels(std::int32_t& w, std::int32_t& h) {
    int ww = 0, wh = 0;
    if (display.window) SDL_GetWindowSize(display.window, &ww, &wh);
    w = ww, h = wh;
}

namespace {

// Reads the current render target, which is the canvas outside Flip. Rows are packed without gaps,
// 4 bytes a pixel.
bool readcanvas(plat::Pixels& px) {
    if (!display.renderer || !display.canvas) return false;
    px.w = display.canvasw;
    px.h = display.canvash;
    px.rgba.assign(static_cast<std::size_t>(px.w) * px.h * 4, 0);
    SDL_RenderSetClipRect(display.renderer, nullptr);
    bool ok = SDL_RenderReadPixels(display.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, px.rgba.data(), px.w * 4) == 0;
    applyviewport();
    for (std::size_t i = 3; i < px.rgba.size(); i += 4) px.rgba[i] = 255;  // the canvas is opaque
    return ok;
}

}  // namespace

bool CaptureCanvas(const std::string& pngpath) {
    plat::Pixels px;
    return readcanvas(px) && plat::WritePng(pngpath, px);
}

std::uint32_t ReadCanvasPixel(std::int32_t x, std::int32_t y) {
    if (!display.renderer || x < 0 || y < 0 || x >= display.canvasw || y >= display.canvash) return 0;
    std::uint8_t p[4] = {0, 0, 0, 0};
    SDL_Rect r{x, y, 1, 1};
    SDL_RenderSetClipRect(display.renderer, nullptr);
    SDL_RenderReadPixels(display.renderer, &r, SDL_PIXELFORMAT_RGBA32, p, 4);
    applyviewport();
    // Red is the highest byte and alpha is always 255, so black reads as 255 and can't be mistaken
    // for the 0 given outside the canvas.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | 255u;
}

// ---------------------------------------------------------------------------
// Desktop, window, pointer and icon

std::int32_t GetDesktopWidth() { return desktopbounds().w; }
std::int32_t GetDesktopHeight() { return desktopbounds().h; }
TWindow GetDesktopWindow() { return desktopwindow; }
TWindow GetActiveWindow() { return display.window ? gamewindowid : 0; }

std::int32_t GetWindowRect(TWindow window, TRect& rect) {
    if (window == desktopwindow) {
        SDL_Rect desk = desktopbounds();
        rect = {0, 0, desk.w, desk.h};
        return 1;
    }
    if (window != gamewindowid || !display.window) return 0;
    int x, y, w, h, top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowPosition(display.window, &x, &y);
    SDL_GetWindowSize(display.window, &w, &h);
    bool framed = !display.fullscreen;
    // SDL gives the inner area, while the caller gets the outer frame. An 800 by 600 window at
    // 100, 100 with unknown borders becomes 100, 70, 900, 700.
    if (framed && (SDL_GetWindowBordersSize(display.window, &top, &left, &bottom, &right) != 0 || top == 0))
        top = assumedtitlebar;
    if (!framed) top = left = bottom = right = 0;
    rect = {x - left, y - top, x + w + right, y + h + bottom};
    return 1;
}

// The window always has its minimise box; the style calls only report that.
std::int32_t GetWindowLongA(TWindow window, std::int32_t index) {
    return window == gamewindowid && index == GWL_STYLE ? WS_MINIMIZEBOX : 0;
}
std::int32_t SetWindowLongA(TWindow window, std::int32_t index, std::int32_t) { return GetWindowLongA(window, index); }
std::int32_t DrawMenuBar(TWindow window) { return window == gamewindowid; }

// Only minimising does something; other commands on the game window just report success.
std::int32_t ShowWindow(TWindow window, std::int32_t command) {
    if (window != gamewindowid || !display.window) return 0;
    if (command == SW_MINIMIZE) SDL_MinimizeWindow(display.window);
    return 1;
}

namespace {

// The top byte is widened to unsigned first, since a value of 128 or more shifted by 24 doesn't
// fit a signed int.
std::uint32_t le32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24); }

// A 32-bit bottom-up BGRA bitmap as an icon entry stores it (its height counts the mask too).
bool decodeicondib(const std::uint8_t* data, std::size_t size, plat::Pixels& out) {
    // The size is tested first, so the fixed 40-byte header can be read without running past the
    // end.
    if (size < 40 || le32(data) < 40) return false;
    // The stored height covers picture and mask: a 32 by 32 icon says 64.
    std::int32_t w = static_cast<std::int32_t>(le32(data + 4)), h = static_cast<std::int32_t>(le32(data + 8)) / 2;
    std::uint32_t bpp = data[14] | (data[15] << 8), headersize = le32(data);
    if (bpp != 32 || w <= 0 || h <= 0 || w > 256 || h > 256) return false;
    // The header length comes from the data, so the pixels are sought behind it and the total is
    // compared with what is there. The mask isn't read or required.
    std::size_t need = headersize + static_cast<std::size_t>(w) * h * 4;
    if (need > size) return false;
    out.w = w, out.h = h;
    out.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) {
            // Rows are stored from the bottom up: with height 32, output row 0 comes from stored
            // row 31.
            const std::uint8_t* s = data + headersize + (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
            std::uint8_t* d = &out.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            d[0] = s[2], d[1] = s[1], d[2] = s[0], d[3] = s[3];
        }
    return true;
}

}  // namespace

TIcon ExtractIconA(std::int32_t, const std::string& file, std::int32_t index) {
    std::vector<std::uint8_t> bytes;
    if (!plat::ReadWholeFile(plat::ResolvePath(file), bytes) || bytes.size() < 6) return nullptr;
    std::uint32_t count = bytes[4] | (bytes[5] << 8);
    // An icon file starts with two zero bytes, then type 1 and the entry count, all little-endian.
    if (bytes[0] || bytes[1] || bytes[2] != 1 || bytes[3] || index < 0 || static_cast<std::uint32_t>(index) >= count)
        return nullptr;
    // Entries of 16 bytes follow the 6-byte header, so entry 1 starts at byte 22.
    std::size_t entry = 6 + static_cast<std::size_t>(index) * 16;
    if (entry + 16 > bytes.size()) return nullptr;
    std::uint32_t size = le32(&bytes[entry + 8]), offset = le32(&bytes[entry + 12]);
    // The offset is tested first, so the subtraction can't go below zero; adding offset and size
    // instead could wrap around in 32 bits.
    if (offset > bytes.size() || size > bytes.size() - offset) return nullptr;
    auto icon = std::make_shared<PlatformIcon>();
    const std::uint8_t* data = &bytes[offset];
    // An entry may hold a complete picture file or a bare bitmap, so the general decoder goes
    // first and the bitmap reader takes what it refuses.
    bool ok = plat::DecodePicture(data, size, icon->pixels) || decodeicondib(data, size, icon->pixels);
    return ok ? icon : nullptr;
}

std::int32_t SendMessageA(TWindow window, std::int32_t message, std::int32_t, const TIcon& icon) {
    if (window != gamewindowid || message != WM_SETICON || !icon || !display.window) return 0;
    plat::Pixels& px = icon->pixels;
    // The surface borrows the icon's bytes, so the icon must outlive it. SDL copies the picture
    // when the icon is set, and the surface can go right after.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(px.rgba.data(), px.w, px.h, 32, px.w * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return 0;
    SDL_SetWindowIcon(display.window, surface);
    SDL_FreeSurface(surface);
    return 1;
}

void ShowMousePointer() { SDL_ShowCursor(SDL_ENABLE); }
void HideMousePointer() { SDL_ShowCursor(SDL_DISABLE); }
