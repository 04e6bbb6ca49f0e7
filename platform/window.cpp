// The window: opening it as a window or full screen, where the picture lies in it, the
// pointer's way from window pixels to the display the game sees, and the few desktop
// services (desktop size, window frame, minimise, icon, system pointer).
//
// The picture keeps the shape of the display the game asked for and is centred in the
// window, with black bars where the window's shape differs.
#include <algorithm>
#include <cstring>

#include <SDL.h>

#include "internal.h"
#include "platform.h"
#include "testing.h"

std::string WindowTitle;

struct PlatformIcon {
    plat::Pixels pixels;
};

namespace {

constexpr TWindow desktopwindow = 1;
constexpr TWindow gamewindowid = 2;
constexpr std::int32_t assumedtitlebar = 30;

struct Window {
    SDL_Window* window = nullptr;
    std::int32_t displayw = 0, displayh = 0;  // the display the game asked for
    std::int32_t windoww = 0, windowh = 0;    // the client area as last reported
    bool fullscreen = false;
    bool changed = true;  // the whole window wants presenting again
};

Window win;

int displayindex() {
    int index = win.window ? SDL_GetWindowDisplayIndex(win.window) : 0;
    return index < 0 ? 0 : index;
}

SDL_Rect desktopbounds() {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(displayindex(), &mode) != 0) return {0, 0, 0, 0};
    return {0, 0, mode.w, mode.h};
}

// Where full screen lies: the whole of the window's screen, in desktop coordinates.
SDL_Rect screenbounds() {
    SDL_Rect r;
    if (SDL_GetDisplayBounds(displayindex(), &r) == 0 && r.w > 0 && r.h > 0) return r;
    return desktopbounds();
}

void readwindowsize() {
    int w = win.displayw, h = win.displayh;
    if (win.window) SDL_GetWindowSize(win.window, &w, &h);
    win.windoww = w > 0 ? w : std::max(win.displayw, 1);
    win.windowh = h > 0 ? h : std::max(win.displayh, 1);
    win.changed = true;
}

// A window that moves or changes size under a pointer standing still leaves SDL's last
// pointer event stale (SDL even warps the pointer to its old place in the window when full
// screen ends, and that event arrives after the window has moved). The true place is sent
// after the window's own events, as a motion that does not move the pointer itself.
void placepointer() {
    if (!win.window || SDL_GetMouseFocus() != win.window) return;
    int gx, gy, x, y, w, h;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(win.window, &x, &y);
    SDL_GetWindowSize(win.window, &w, &h);
    gx -= x, gy -= y;
    if (gx < 0 || gy < 0 || gx >= w || gy >= h) return;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(win.window);
    e.motion.x = gx, e.motion.y = gy;
    SDL_PushEvent(&e);
}

void fullscreenrefused() {
    PrintLine(std::string("Full screen could not be had, a window is shown instead: ") + SDL_GetError());
}

// Without a window manager nothing answers SDL's full-screen request: SDL reports the
// screen's size while the X window keeps the size it had. So the window is first put over
// the whole screen itself, and then asked to be full screen for a window manager to honour.
bool makefullscreen() {
    SDL_Rect screen = screenbounds();
    SDL_SetWindowSize(win.window, screen.w, screen.h);
    SDL_SetWindowPosition(win.window, screen.x, screen.y);
    if (SDL_SetWindowFullscreen(win.window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) return true;
    fullscreenrefused();
    return false;
}

void makewindowed(int w, int h) {
    SDL_SetWindowFullscreen(win.window, 0);
    SDL_SetWindowSize(win.window, w, h);
    int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(displayindex()));
    SDL_SetWindowPosition(win.window, centred, centred);
}

bool createwindow(int w, int h, bool full) {
    if (full) {
        // Made at the screen's bounds, so that it covers the screen with or without a
        // window manager.
        SDL_Rect screen = screenbounds();
        win.window = SDL_CreateWindow(WindowTitle.c_str(), screen.x, screen.y, screen.w, screen.h,
                                      SDL_WINDOW_FULLSCREEN_DESKTOP);
        if (win.window) return true;
        fullscreenrefused();
    }
    win.window = SDL_CreateWindow(WindowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    if (win.window) return false;
    PrintLine(std::string("The window could not be opened: ") + SDL_GetError());
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Opening

std::int32_t HasGraphicsMode(std::int32_t w, std::int32_t h, std::int32_t depth, std::int32_t) {
    SDL_Rect desk = desktopbounds();
    return depth == 32 && w > 0 && h > 0 && w <= desk.w && h <= desk.h;
}

std::int32_t OpenDisplay(std::int32_t w, std::int32_t h, std::int32_t depth, std::int32_t, std::int32_t) {
    if (w <= 0 || h <= 0) return 0;
    bool full = depth == 32;
    win.displayw = w;
    win.displayh = h;
    if (!win.window) {
        win.fullscreen = createwindow(w, h, full);
        if (!win.window) return 0;
    } else {
        SDL_SetWindowTitle(win.window, WindowTitle.c_str());
        win.fullscreen = full && makefullscreen();
        if (!win.fullscreen) makewindowed(w, h);
    }
    readwindowsize();
    if (!plat::WindowOpened()) return 0;
    SetResolution(w, h);
    return 1;
}

void plat::CloseWindow() {
    if (win.window) SDL_DestroyWindow(win.window);
    win = Window{};
}

SDL_Window* plat::GameWindow() { return win.window; }

void plat::TakeWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: readwindowsize(); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED: win.changed = true; break;
        case SDL_WINDOWEVENT_MOVED: break;
        default: return;
    }
    placepointer();
}

bool plat::TakeWindowChanged() {
    bool changed = win.changed;
    win.changed = false;
    return changed;
}

// ---------------------------------------------------------------------------
// Where the picture lies, and the pointer

plat::PictureBox plat::PictureArea() {
    PictureBox box;
    box.windoww = win.windoww > 0 ? win.windoww : std::max(win.displayw, 1);
    box.windowh = win.windowh > 0 ? win.windowh : std::max(win.displayh, 1);
    std::int64_t dw = std::max(win.displayw, 1), dh = std::max(win.displayh, 1);
    // The largest box of the display's shape that fits, centred.
    if (static_cast<std::int64_t>(box.windoww) * dh <= static_cast<std::int64_t>(box.windowh) * dw) {
        box.w = box.windoww;
        box.h = static_cast<std::int32_t>(box.windoww * dh / dw);
    } else {
        box.h = box.windowh;
        box.w = static_cast<std::int32_t>(box.windowh * dw / dh);
    }
    box.w = std::max(box.w, 1), box.h = std::max(box.h, 1);
    box.x = (box.windoww - box.w) / 2;
    box.y = (box.windowh - box.h) / 2;
    return box;
}

void plat::WindowToDisplay(std::int32_t wx, std::int32_t wy, std::int32_t& dx, std::int32_t& dy) {
    PictureBox box = PictureArea();
    std::int64_t dw = std::max(win.displayw, 1), dh = std::max(win.displayh, 1);
    // Off the picture (over a bar) the pointer reads past the display's edge, as it is.
    dx = static_cast<std::int32_t>((wx - box.x) * dw / box.w);
    dy = static_cast<std::int32_t>((wy - box.y) * dh / box.h);
}

void plat::DisplayToWindow(std::int32_t dx, std::int32_t dy, std::int32_t& wx, std::int32_t& wy) {
    PictureBox box = PictureArea();
    std::int64_t dw = std::max(win.displayw, 1), dh = std::max(win.displayh, 1);
    // The first window pixel that reads back as the display pixel.
    wx = box.x + static_cast<std::int32_t>((static_cast<std::int64_t>(dx) * box.w + dw - 1) / dw);
    wy = box.y + static_cast<std::int32_t>((static_cast<std::int64_t>(dy) * box.h + dh - 1) / dh);
}

void GetWindowPixels(std::int32_t& w, std::int32_t& h) {
    int ww = 0, wh = 0;
    if (win.window) SDL_GetWindowSize(win.window, &ww, &wh);
    w = ww, h = wh;
}

// ---------------------------------------------------------------------------
// Desktop, window frame, minimise, icon and the system pointer

std::int32_t GetDesktopWidth() { return desktopbounds().w; }
std::int32_t GetDesktopHeight() { return desktopbounds().h; }
TWindow GetDesktopWindow() { return desktopwindow; }
TWindow GetActiveWindow() { return win.window ? gamewindowid : 0; }

std::int32_t GetWindowRect(TWindow window, TRect& rect) {
    if (window == desktopwindow) {
        SDL_Rect desk = desktopbounds();
        rect = {0, 0, desk.w, desk.h};
        return 1;
    }
    if (window != gamewindowid || !win.window) return 0;
    int x, y, w, h, top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowPosition(win.window, &x, &y);
    SDL_GetWindowSize(win.window, &w, &h);
    bool framed = !win.fullscreen;
    if (framed && (SDL_GetWindowBordersSize(win.window, &top, &left, &bottom, &right) != 0 || top == 0))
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

std::int32_t ShowWindow(TWindow window, std::int32_t command) {
    if (window != gamewindowid || !win.window) return 0;
    if (command == SW_MINIMIZE) SDL_MinimizeWindow(win.window);
    return 1;
}

namespace {

std::uint32_t le32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24); }

// A 32-bit bottom-up BGRA bitmap as an icon entry stores it (its height counts the mask too).
bool decodeicondib(const std::uint8_t* data, std::size_t size, plat::Pixels& out) {
    if (size < 40 || le32(data) < 40) return false;
    std::int32_t w = static_cast<std::int32_t>(le32(data + 4)), h = static_cast<std::int32_t>(le32(data + 8)) / 2;
    std::uint32_t bpp = data[14] | (data[15] << 8), headersize = le32(data);
    if (bpp != 32 || w <= 0 || h <= 0 || w > 256 || h > 256) return false;
    std::size_t need = headersize + static_cast<std::size_t>(w) * h * 4;
    if (need > size) return false;
    out.w = w, out.h = h;
    out.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) {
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
    if (bytes[0] || bytes[1] || bytes[2] != 1 || bytes[3] || index < 0 || static_cast<std::uint32_t>(index) >= count)
        return nullptr;
    std::size_t entry = 6 + static_cast<std::size_t>(index) * 16;
    if (entry + 16 > bytes.size()) return nullptr;
    std::uint32_t size = le32(&bytes[entry + 8]), offset = le32(&bytes[entry + 12]);
    if (offset > bytes.size() || size > bytes.size() - offset) return nullptr;
    auto icon = std::make_shared<PlatformIcon>();
    const std::uint8_t* data = &bytes[offset];
    bool ok = plat::DecodePicture(data, size, icon->pixels) || decodeicondib(data, size, icon->pixels);
    return ok ? icon : nullptr;
}

std::int32_t SendMessageA(TWindow window, std::int32_t message, std::int32_t, const TIcon& icon) {
    if (window != gamewindowid || message != WM_SETICON || !icon || !win.window) return 0;
    plat::Pixels& px = icon->pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(px.rgba.data(), px.w, px.h, 32, px.w * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return 0;
    SDL_SetWindowIcon(win.window, surface);
    SDL_FreeSurface(surface);
    return 1;
}

// Without the video subsystem there is no pointer to show or hide, and SDL may still hold
// the cursor of a display it has already closed.
void ShowMousePointer() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(SDL_ENABLE);
}
void HideMousePointer() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(SDL_DISABLE);
}
