/*
 * Runs the game inside a test by queueing SDL events and stepping frames on a manual clock. The
 * constructor prepares the environment, a temporary home and the platform's settings, all of which
 * must stand before start() assembles the game. Pointer calls convert virtual points to window
 * pixels, then share movewindow and pushbutton; keys go through pushkey. Nothing queued takes
 * effect until frames() runs.
 */
#include "tests/harness.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <SDL.h>

#include "game/assemble.h"
#include "platform/internal.h"
#include "platform/testing.h"
#include "shell/display.h"
#include "shell/startup.h"

namespace fs = std::filesystem;

namespace {

// The game's virtual-key codes back to SDL's key codes.
SDL_Keycode sdlkey(int vk) {
    // SDL's letter codes are the lowercase characters: 'A' (65) becomes SDLK_a (97).
    if (vk >= 'A' && vk <= 'Z') return SDLK_a + (vk - 'A');
    if (vk >= '0' && vk <= '9') return SDLK_0 + (vk - '0');
    if (vk >= 112 && vk <= 123) return SDLK_F1 + (vk - 112);
    switch (vk) {
        case 8: return SDLK_BACKSPACE;
        case 9: return SDLK_TAB;
        case 13: return SDLK_RETURN;
        case 27: return SDLK_ESCAPE;
        case 32: return SDLK_SPACE;
        case 37: return SDLK_LEFT;
        case 38: return SDLK_UP;
        case 39: return SDLK_RIGHT;
        case 40: return SDLK_DOWN;
        case 46: return SDLK_DELETE;
        // An unmapped key stops the test here instead of sending a key the game would ignore.
        default: throw std::invalid_argument("no SDL key for virtual key " + std::to_string(vk));
    }
}

void push(SDL_Event& e) {
    // Only a negative result is an error; SDL returns 0 for an event that a filter dropped.
    if (SDL_PushEvent(&e) < 0) throw std::runtime_error(std::string("SDL_PushEvent: ") + SDL_GetError());
}

void pushkey(bool down, int vk) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sdlkey(vk);
    push(e);
}

void pushwindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    push(e);
}

// A display pixel the game's truncating mouse scale turns into `v` (or the nearest below).
int windowpixel(int v, int canvas, int display) {
    // With no usable sizes, or equal ones, there is nothing to scale.
    if (canvas <= 0 || display <= 0 || canvas == display) return v;
    float factor = static_cast<float>(canvas) / static_cast<float>(display);
    // The division rounds down, so the pixels around it are tried with the same float arithmetic.
    // For v = 500, canvas 1024 and display 800, w is 390; 389 and 390 scale back to 497 and 499,
    // and 391 gives 500, so 391 is returned.
    int w = static_cast<int>(static_cast<long>(v) * display / canvas);
    for (int candidate = w - 1; candidate <= w + 2; ++candidate)
        if (static_cast<int>(static_cast<float>(candidate) * factor) >= v) return candidate;
    return w;
}

}  // namespace

std::string Harness::buildfolder() { return MORVANDEL_BUILD_DIR; }
std::string Harness::artifactsfolder() {
    // A second run beside the first keeps its captures apart.
    const char* elsewhere = std::getenv("MORVANDEL_TEST_ARTIFACTS");
    // A variable that is set but empty counts as unset.
    return elsewhere && *elsewhere ? std::string(elsewhere) : buildfolder() + "/test-artifacts";
}

Harness::Options Harness::drawn() {
    Options options;
    options.drawing = true;
    return options;
}

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) {
    // The last argument 0 keeps a driver already chosen in the environment, so a run can be given
    // a real screen or sound.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    std::string pattern = (fs::temp_directory_path() / "morvandel-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    home_ = pattern;
    // Overwrites whatever was set, so that the run gets a data home of its own; it must come
    // before start-up.
    setenv("XDG_DATA_HOME", home_.c_str(), 1);
    userfolder_ = home_ + "/quillmarsh/Morvandel-v-0-1-0";
    UseManualClock(true);
    SetBaseFolder(buildfolder());
    // This setting outlives the object, which is why the destructor turns drawing back on.
    SetCanvasDrawing(options.drawing);
    if (options.start) start();
}

Harness::~Harness() {
    // A harness that never started has no platform to shut down. The shutdown comes before the
    // home folder is removed.
    if (started_) ShutdownPlatform();
    SetCanvasDrawing(true);
    std::error_code ignored;
    fs::remove_all(home_, ignored);
}

void Harness::start() {
    // A second call does nothing, so start() may follow a constructor that already started the
    // game.
    if (started_) return;
    started_ = true;
    assemblegame();
    startup();
}

void Harness::frames(int n) {
    // The flag is looked at before each frame, so once the game has quit, further calls run none.
    for (int i = 0; i < n && quitgame != 1; ++i) runframe();
}

// Virtual pixels to the display the game reads, then through the window's bars to the
// window pixel that shows them.
int Harness::towindowx(int x) const {
    std::int32_t cw, ch, wx, wy;
    GetCanvasSize(cw, ch);
    // The axes are converted one at a time; the 0 stands in for the other axis, whose result is
    // dropped.
    plat::DisplayToWindow(windowpixel(x, cw, displayw), 0, wx, wy);
    return wx;
}

int Harness::towindowy(int y) const {
    std::int32_t cw, ch, wx, wy;
    GetCanvasSize(cw, ch);
    plat::DisplayToWindow(0, windowpixel(y, ch, displayh), wx, wy);
    return wy;
}

void Harness::movewindow(int wx, int wy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = wx;
    e.motion.y = wy;
    // Relative motion is measured from the last point sent, which begins at (0, 0), so the stored
    // point changes only after this.
    e.motion.xrel = wx - windowx_;
    e.motion.yrel = wy - windowy_;
    windowx_ = wx, windowy_ = wy;
    push(e);
}

void Harness::pushbutton(bool down, int wx, int wy) {
    // The pointer is moved first, as a real mouse would be, so the button event never comes from a
    // place the game has not seen it reach.
    movewindow(wx, wy);
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = wx;
    e.button.y = wy;
    push(e);
}

void Harness::clickwindow(int wx, int wy) {
    // Both halves are queued with no frame between them, unlike tap().
    pushbutton(true, wx, wy);
    pushbutton(false, wx, wy);
}

void Harness::move(int x, int y) { movewindow(towindowx(x), towindowy(y)); }
void Harness::click(int x, int y) { clickwindow(towindowx(x), towindowy(y)); }
void Harness::press(int x, int y) { pushbutton(true, towindowx(x), towindowy(y)); }
void Harness::release(int x, int y) { pushbutton(false, towindowx(x), towindowy(y)); }

void Harness::hold(int vk) { pushkey(true, vk); }
void Harness::release(int vk) { pushkey(false, vk); }

void Harness::tap(int vk) {
    hold(vk);
    // The key is down for this frame; the release waits in the queue for the next one.
    frames(1);
    release(vk);
}

void Harness::type(const std::string& text) {
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        // These arrive as key presses, not as text: '\n' and '\r' both give Return (13).
        if (c == '\b' || c == '\r' || c == '\n') {
            int vk = c == '\b' ? 8 : 13;
            pushkey(true, vk);
            pushkey(false, vk);
            continue;
        }
        // The zeroed event also ends the text, since at most two bytes are filled in.
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // Latin-1 to UTF-8.
        if (c < 0x80) {
            e.text.text[0] = static_cast<char>(c);
        } else {
            // Two bytes carry the upper half of Latin-1: 0xe9 becomes c3 a9.
            e.text.text[0] = static_cast<char>(0xc0 | (c >> 6));
            e.text.text[1] = static_cast<char>(0x80 | (c & 0x3f));
        }
        push(e);
    }
}

void Harness::suspend() { pushwindow(SDL_WINDOWEVENT_FOCUS_LOST); }
void Harness::resume() { pushwindow(SDL_WINDOWEVENT_FOCUS_GAINED); }

void Harness::closewindow() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
}

std::string Harness::capture(const std::string& name) {
    fs::create_directories(artifactsfolder());
    std::string path = artifactsfolder() + "/" + name + ".png";
    // With drawing off the canvas is out of date, so one frame is drawn for the picture. That
    // frame also moves the game on by one.
    if (!CanvasDrawing()) {
        SetCanvasDrawing(true);
        frames(1);
        SetCanvasDrawing(false);
    }
    if (!CaptureCanvas(path)) throw std::runtime_error("capture failed: " + path);
    return path;
}

// Draws no frame of its own, so the harness needs drawing on for the value to be current.
std::uint32_t Harness::pixel(int x, int y) const { return ReadCanvasPixel(x, y); }
