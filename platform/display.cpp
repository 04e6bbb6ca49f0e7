// Start and end, the drawing state, and showing the canvas in the window.
//
// Everything is drawn into the canvas (canvas.cpp) at the virtual resolution. Flip puts
// what changed into the window's own surface, scaled to where the picture lies in the
// window (window.cpp), and asks the window system to show just those boxes. No renderer
// and no graphics driver stand in between.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <SDL.h>
#include <pixman.h>
#include <png.h>

#include "canvas.h"
#include "internal.h"
#include "platform.h"
#include "testing.h"

// One drawing state for the whole program: the setters below write it, DrawImageFrame hands it to
// the canvas, and TestImagesOverlap reads its scale and rotation, so an overlap test sees pictures
// as they would be drawn at that moment.
plat::DrawState plat::drawstate;

namespace {

// What must outlive one Flip. A box stays in pending until it has been put on the window's
// surface, whichever call composed it.
struct Presenter {
    // Once set, every Flip throws; only ShutdownPlatform, by making a new Presenter, takes it
    // back.
    bool lost = false;
    std::vector<plat::Rect> pending;  // canvas boxes composed but not yet shown
    std::int64_t shownpixels = 0;     // by the last Flip
};

Presenter presenter;
// Off only in long scenario tests: frames run in full but nothing is rasterized.
bool canvasdrawing = true;

// Pairs an SDL surface format with the pixman format of the same colour bits. Formats with alpha
// map to the x8 kind, as the window's alpha means nothing here. On false, out is left unset and
// must not be used.
bool pixmanformat(Uint32 sdl, pixman_format_code_t& out) {
    switch (sdl) {
        case SDL_PIXELFORMAT_RGB888:
        case SDL_PIXELFORMAT_ARGB8888: out = PIXMAN_x8r8g8b8; return true;
        case SDL_PIXELFORMAT_BGR888:
        case SDL_PIXELFORMAT_ABGR8888: out = PIXMAN_x8b8g8r8; return true;
        case SDL_PIXELFORMAT_RGB565: out = PIXMAN_r5g6b5; return true;
        default: return false;
    }
}

// The window box that shows a canvas box, a pixel wider all round for the smoothing.
plat::Rect towindow(const plat::Rect& r, const plat::PictureBox& box) {
    std::int64_t cw = plat::CanvasWidth(), ch = plat::CanvasHeight();
    // Left and top round down, right and bottom round up, so no partly covered window pixel is
    // missed. With an 800 wide canvas shown 1200 wide at box.x 100, canvas columns 11 to 21 give
    // 100 + 16 - 1 = 115 and 100 + 32 + 1 = 133.
    plat::Rect w{box.x + static_cast<std::int32_t>(r.x0 * box.w / cw) - 1,
                 box.y + static_cast<std::int32_t>(r.y0 * box.h / ch) - 1,
                 box.x + static_cast<std::int32_t>((r.x1 * box.w + cw - 1) / cw) + 1,
                 box.y + static_cast<std::int32_t>((r.y1 * box.h + ch - 1) / ch) + 1};
    // The extra pixel must not reach past the picture into the black border around it.
    w.x0 = std::max(w.x0, box.x), w.y0 = std::max(w.y0, box.y);
    w.x1 = std::min(w.x1, box.x + box.w), w.y1 = std::min(w.y1, box.y + box.h);
    return w;
}

// Scales the canvas into the window boxes, shared out in bands among the composing threads.
void scaleinto(SDL_Surface* surface, pixman_format_code_t format, const plat::PictureBox& box,
               const std::vector<plat::Rect>& boxes) {
    std::int32_t cw = plat::CanvasWidth(), ch = plat::CanvasHeight();
    // At equal size the pixels are copied one to one, with no transform or filter to pay for.
    bool same = box.w == cw && box.h == ch;
    std::int64_t area = 0;
    for (const plat::Rect& r : boxes) area += std::int64_t{r.x1 - r.x0} * (r.y1 - r.y0);
    auto job = [&](int worker, int workers) {
        // Each worker makes its own pair of pixman images over the shared pixels, so no pixman
        // object is used by two threads at once.
        pixman_image_t* dst = pixman_image_create_bits_no_clear(format, surface->w, surface->h,
                                                                static_cast<std::uint32_t*>(surface->pixels),
                                                                surface->pitch);
        pixman_image_t* src = pixman_image_create_bits_no_clear(
            PIXMAN_x8r8g8b8, cw, ch, const_cast<std::uint32_t*>(plat::CanvasPixels()), cw * 4);
        if (!same) {
            pixman_transform_t t;
            double fx = static_cast<double>(cw) / box.w, fy = static_cast<double>(ch) / box.h;
            pixman_transform_init_identity(&t);
            // The transform leads from window pixels back to canvas pixels. A canvas 800 wide
            // shown 1600 wide at box.x 100 gives a factor of 0.5 and an offset of -50, so window
            // column 300 reads canvas column 100.
            t.matrix[0][0] = pixman_double_to_fixed(fx);
            t.matrix[0][2] = pixman_double_to_fixed(-box.x * fx);
            t.matrix[1][1] = pixman_double_to_fixed(fy);
            t.matrix[1][2] = pixman_double_to_fixed(-box.y * fy);
            pixman_image_set_transform(src, &t);
            pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
            // Smoothing at the picture's edge reads just outside the canvas; padding repeats the
            // edge pixel there instead of mixing in emptiness.
            pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
        }
        for (const plat::Rect& r : boxes) {
            std::int32_t h = r.y1 - r.y0;
            // Bands meet without gap or overlap, since one worker's end is computed as the next
            // one's start. Ten rows among four workers split at 0, 2, 5, 7 and 10; with fewer rows
            // than workers some bands are empty.
            std::int32_t y0 = r.y0 + h * worker / workers, y1 = r.y0 + h * (worker + 1) / workers;
            if (y0 >= y1) continue;
            // With the transform set, source positions are given in window coordinates; without it
            // they must be shifted to the canvas's own origin.
            std::int32_t sx = same ? r.x0 - box.x : r.x0, sy = same ? y0 - box.y : y0;
            pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, sx, sy, 0, 0, r.x0, y0, r.x1 - r.x0, y1 - y0);
        }
        pixman_image_unref(src);
        pixman_image_unref(dst);
    };
    // Small areas are not worth waking the other threads for: 300 x 400 pixels stay on this one,
    // 400 x 400 are shared out.
    if (area < 128 * 1024) job(0, 1);
    else plat::EachComposer(job);
}

void present() {
    SDL_Window* window = plat::GameWindow();
    plat::CanvasCompose(&presenter.pending);
    // True when the window's content can't be relied on; then the whole picture is painted, even
    // if no canvas box changed.
    bool whole = plat::TakeWindowChanged();
    presenter.shownpixels = 0;
    if (!whole && presenter.pending.empty()) return;  // the window shows this frame already
    // Asked for anew on each Flip, because SDL invalidates the old surface when the window changes
    // size.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    pixman_format_code_t format;
    if (!surface || !pixmanformat(surface->format->format, format)) {
        throw std::string("The window cannot show pictures: ") +
              (surface ? SDL_GetPixelFormatName(surface->format->format) : SDL_GetError());
    }
    plat::PictureBox box = plat::PictureArea();
    box.windoww = surface->w, box.windowh = surface->h;
    std::vector<plat::Rect> boxes;
    if (whole) {
        // Blackens the borders too, which no canvas box ever covers.
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        boxes.push_back({box.x, box.y, std::min(box.x + box.w, surface->w), std::min(box.y + box.h, surface->h)});
    } else {
        for (const plat::Rect& r : presenter.pending) {
            plat::Rect w = towindow(r, box);
            w.x1 = std::min(w.x1, surface->w), w.y1 = std::min(w.y1, surface->h);
            if (w.x0 < w.x1 && w.y0 < w.y1) boxes.push_back(w);
        }
    }
    // Cleared only past the format check, so a throw above keeps the boxes. After a whole repaint
    // they are covered anyway.
    presenter.pending.clear();
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    scaleinto(surface, format, box, boxes);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    std::vector<SDL_Rect> rects;
    // The borders were repainted as well, so the entire window is shown, not just the picture.
    if (whole) rects.push_back({0, 0, surface->w, surface->h});
    else
        for (const plat::Rect& r : boxes) rects.push_back({r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
    for (const SDL_Rect& r : rects) presenter.shownpixels += std::int64_t{r.w} * r.h;
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
}

}  // namespace

// ---------------------------------------------------------------------------
// Start and end

void InitPlatform() {
    plat::CatchEndSignals();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A full-screen window stays up when another window takes the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The canvas goes straight to the window's surface; no renderer is made for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Without a display the program ends here; without sound, below, it only says so and goes on.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        PrintLine(std::string("The display could not be started: ") + SDL_GetError());
        std::exit(1);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) PrintLine(std::string("No sound: ") + SDL_GetError());
    plat::OpenAudio();
    SDL_StartTextInput();
    plat::ResetInput();
    plat::drawstate = plat::DrawState{};
}

// SDL_Quit comes last, after the sound and the window are closed. The new Presenter drops boxes
// and the lost mark, so the platform can be started again.
void ShutdownPlatform() {
    plat::CloseAudio();
    plat::CloseWindow();
    presenter = Presenter{};
    plat::ResetInput();
    SDL_Quit();
}

void ResetTestingHooks() {
    UseManualClock(false);
    SetBaseFolder("");
    SetCanvasDrawing(true);
    SetComposeSplit(ComposeSplit::automatic);
    plat::ResetRandom();
}

// std::exit still destroys static objects, so picture decoders that were started finish their
// queued jobs and are joined before the process ends.
void EndProgram() {
    ShutdownPlatform();
    std::exit(0);
}

bool plat::WindowOpened() { return plat::GameWindow() != nullptr; }
void plat::NoteRendererLost() { presenter.lost = true; }

// ---------------------------------------------------------------------------
// Display

void SetResolution(std::int32_t w, std::int32_t h) {
    plat::CanvasResize(w, h);
    // Boxes noted on the old canvas have no meaning on one of another size.
    presenter.pending.clear();
}

// Events are pumped even while drawing is switched off, so input keeps flowing in long scenario
// tests.
void Cls() {
    plat::PumpEvents();
    if (canvasdrawing) plat::CanvasClear();
}

void Flip(std::int32_t) {
    if (presenter.lost) throw std::string("The renderer lost its device.");
    // A canvas without width must not reach present, where towindow divides by it.
    if (!plat::GameWindow() || !canvasdrawing || plat::CanvasWidth() == 0) return;
    present();
}

// ---------------------------------------------------------------------------
// Drawing state

void SetColor(std::int32_t r, std::int32_t g, std::int32_t b) {
    // Out-of-range values are pulled in, not wrapped: 300, -5, 128 becomes 255, 0, 128.
    plat::drawstate.r = std::clamp(r, 0, 255);
    plat::drawstate.g = std::clamp(g, 0, 255);
    plat::drawstate.b = std::clamp(b, 0, 255);
}

void GetColor(std::int32_t& r, std::int32_t& g, std::int32_t& b) {
    r = plat::drawstate.r, g = plat::drawstate.g, b = plat::drawstate.b;
}

// NaN is tested first because std::clamp would let it through.
void SetAlpha(float a) { plat::drawstate.alpha = std::isnan(a) ? 0.0f : std::clamp(a, 0.0f, 1.0f); }
float GetAlpha() { return plat::drawstate.alpha; }
void SetBlend(std::int32_t mode) { plat::drawstate.blend = mode; }
// Any value is stored, even zero or infinity; DrawImageFrame is where such a scale is turned away.
void SetScale(float sx, float sy) { plat::drawstate.scalex = sx, plat::drawstate.scaley = sy; }
void GetScale(float& sx, float& sy) { sx = plat::drawstate.scalex, sy = plat::drawstate.scaley; }
void SetRotation(float degrees) { plat::drawstate.rotation = degrees; }

void SetViewport(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    // A negative size becomes an empty box: x 10 with w -5 gives x0 and x1 both 10.
    plat::CanvasClip({x, y, x + std::max(w, 0), y + std::max(h, 0)});
}

void DrawImageFrame(const TImage& img, float x, float y, std::int32_t frame) {
    const plat::DrawState& st = plat::drawstate;
    // A bad frame or a scale of zero draws nothing and is no error. The finite checks below keep
    // NaN and infinity out of the canvas's arithmetic.
    if (!img || frame < 0 || frame >= img->frames() || st.scalex == 0 || st.scaley == 0) return;
    if (!canvasdrawing || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(st.scalex) ||
        !std::isfinite(st.scaley) || !std::isfinite(st.rotation))
        return;
    plat::CanvasDraw(img, frame, x, y, st);
}

// ---------------------------------------------------------------------------
// Reading the canvas back (tests and tools)

void SetCanvasDrawing(bool on) { canvasdrawing = on; }
bool CanvasDrawing() { return canvasdrawing; }

void GetCanvasSize(std::int32_t& w, std::int32_t& h) {
    w = plat::CanvasWidth();
    h = plat::CanvasHeight();
}

bool CaptureCanvas(const std::string& pngpath) {
    if (plat::CanvasWidth() == 0) return false;
    // Composing here uses up the changes, so their boxes go to pending; otherwise the next Flip
    // would not know to show them.
    plat::CanvasCompose(&presenter.pending);
    // The canvas is opaque: RGB, written fast rather than small, as a capture is for a
    // person to look at and the default compression cost the tests a fifth of their time.
    std::size_t n = static_cast<std::size_t>(plat::CanvasWidth()) * plat::CanvasHeight();
    const std::uint32_t* src = plat::CanvasPixels();
    std::vector<std::uint8_t> rgb(n * 3);
    for (std::size_t i = 0; i < n; ++i) {
        rgb[i * 3] = static_cast<std::uint8_t>(src[i] >> 16);
        rgb[i * 3 + 1] = static_cast<std::uint8_t>(src[i] >> 8);
        rgb[i * 3 + 2] = static_cast<std::uint8_t>(src[i]);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(plat::CanvasWidth());
    image.height = static_cast<png_uint_32>(plat::CanvasHeight());
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    return png_image_write_to_file(&image, pngpath.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

// Zero after a Flip that found nothing new; a Flip that returns before present leaves the earlier
// count standing.
std::int64_t LastPresentedPixels() { return presenter.shownpixels; }

// Gives red, green, blue and 255 from the top byte down. Black is therefore 0x000000ff, distinct
// from the 0 that means no window or a point outside it.
std::uint32_t ReadWindowPixel(std::int32_t x, std::int32_t y) {
    SDL_Surface* s = plat::GameWindow() ? SDL_GetWindowSurface(plat::GameWindow()) : nullptr;
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
    Uint32 p = 0;
    // Copies just one pixel's bytes, so a 16-bit surface doesn't bring in its neighbour.
    std::memcpy(&p, static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch +
                        static_cast<std::size_t>(x) * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | 255u;
}

std::uint32_t ReadCanvasPixel(std::int32_t x, std::int32_t y) {
    if (x < 0 || y < 0 || x >= plat::CanvasWidth() || y >= plat::CanvasHeight()) return 0;
    plat::CanvasCompose(&presenter.pending);
    std::uint32_t p = plat::CanvasPixels()[static_cast<std::size_t>(y) * plat::CanvasWidth() + x];
    // The shift drops the unused top byte and makes room for a full alpha: 0x00123456 becomes
    // 0x123456ff.
    return (p << 8) | 255u;
}
