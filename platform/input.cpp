// Input state kept from the SDL event queue: the pointer, the left button, held keys,
// typed characters, the close request, the suspend and resume notices, and the signals
// that end the session.
#include <csignal>
#include <deque>
#include <map>

#include <SDL.h>

#include "internal.h"
#include "platform.h"

namespace {

// How long a window that lost the focus may stay on show before the suspend is taken as
// one the window system will not carry out (without a window manager nothing minimises).
constexpr std::int32_t minimisewaitms = 250;

// A key or the left button. The game reads held state once a frame, so a press reads
// held until a frame has read it, even when its release came before that read.
struct Press {
    bool down = false;
    bool latched = false;  // pressed, and no read of it has outlived a pump yet
    bool read = false;
    void press() { down = latched = true, read = false; }
    bool held() {
        read = read || latched;
        return down || latched;
    }
    // At each pump: a press that was read is over unless the key is still down.
    void expire() {
        if (read) latched = read = false;
    }
};

struct InputState {
    std::int32_t mousex = 0, mousey = 0;  // display pixels
    std::int32_t clicks = 0;
    Press left;
    std::map<std::int32_t, Press> keys;  // by virtual-key code
    std::deque<std::int32_t> typed;
    bool closerequest = false;
    std::deque<std::int32_t> events;  // AppSuspend / AppResume, waiting for the game
    std::int32_t currentevent = 0;
    bool focused = true;  // as the window system last said
    std::int32_t goneby = -1;  // GetMillisecs by which a suspended window should be out of view
};

InputState input;

volatile std::sig_atomic_t terminaterequest = 0;

void onendsignal(int) { terminaterequest = 1; }

// SDL key codes to the virtual-key codes the game asks for.
std::int32_t virtualkey(SDL_Keycode key) {
    // Letters and digits run consecutively in SDL, so an offset is enough. Letters map to the
    // upper-case code whether or not shift is held, and F5 gives 112 + 4 = 116.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
    switch (key) {
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return 13;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return 16;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return 17;
        case SDLK_ESCAPE: return 27;
        case SDLK_SPACE: return 32;
        case SDLK_PAGEUP: return 33;
        case SDLK_PAGEDOWN: return 34;
        case SDLK_END: return 35;
        case SDLK_HOME: return 36;
        case SDLK_LEFT: return 37;
        case SDLK_UP: return 38;
        case SDLK_RIGHT: return 39;
        case SDLK_DOWN: return 40;
        case SDLK_DELETE: return 46;
        case SDLK_PLUS:
        case SDLK_KP_PLUS: return 107;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return 109;
        // 0 stands for a key with no mapping. take doesn't store it on a press, so erasing it on
        // release finds nothing.
        default: return 0;
    }
}

void movemouse(std::int32_t windowx, std::int32_t windowy) {
    plat::WindowToDisplay(windowx, windowy, input.mousex, input.mousey);
}

// Text input arrives as UTF-8; the game keeps Latin-1 codes 32..255 only.
void typeutf8(const char* text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        std::uint32_t code;
        int extra;
        // The lead byte gives the first bits of the code and the number of bytes to follow. The
        // bytes c3 a9 give 3, then 3 * 64 + 41 = 233. A byte that can't start a character is
        // skipped.
        if (*p < 0x80) code = *p, extra = 0;
        else if ((*p & 0xe0) == 0xc0) code = *p & 0x1f, extra = 1;
        else if ((*p & 0xf0) == 0xe0) code = *p & 0x0f, extra = 2;
        else if ((*p & 0xf8) == 0xf0) code = *p & 0x07, extra = 3;
        else { ++p; continue; }
        ++p;
        bool whole = true;
        for (int i = 0; i < extra; ++i, ++p) {
            // The offending byte isn't consumed, so the outer loop looks at it again as a possible
            // lead byte. This also keeps a cut-off sequence from running past the terminating
            // zero.
            if ((*p & 0xc0) != 0x80) { whole = false; break; }
            code = (code << 6) | (*p & 0x3f);
        }
        if (whole && code >= 32 && code <= 255) input.typed.push_back(static_cast<std::int32_t>(code));
    }
}

void suspend() {
    input.events.push_back(AppSuspend);
    input.goneby = GetMillisecs() + minimisewaitms;
}

void resume() {
    input.events.push_back(AppResume);
    input.goneby = -1;
}

// A suspended game shows nothing over its last picture, so a window that stays on show
// (the minimise was not carried out) must not stay suspended: it resumes, and the game
// puts up its pause overlay.
void checkstillshown() {
    if (input.goneby < 0) return;
    SDL_Window* w = plat::GameWindow();
    if (!w || (SDL_GetWindowFlags(w) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))) {
        input.goneby = -1;
    } else if (GetMillisecs() >= input.goneby) {
        resume();
    }
}

// A click in the window is the player coming back, whether or not the window system
// gave the window the focus (without a window manager nothing does).
void clickedunfocused() {
    input.focused = true;
    resume();
    if (SDL_Window* w = plat::GameWindow()) {
        SDL_RaiseWindow(w);
        SDL_SetWindowInputFocus(w);
    }
}

void windowevent(const SDL_WindowEvent& e) {
    plat::TakeWindowEvent(e);  // the window's own size and place, whatever else it means
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: input.focused = false, suspend(); break;
        case SDL_WINDOWEVENT_MINIMIZED: suspend(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: input.focused = true, resume(); break;
        case SDL_WINDOWEVENT_RESTORED: resume(); break;
        case SDL_WINDOWEVENT_CLOSE: input.closerequest = true; break;
        default: break;
    }
}

void take(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: input.closerequest = true; break;
        case SDL_WINDOWEVENT: windowevent(e.window); break;
        case SDL_MOUSEMOTION: movemouse(e.motion.x, e.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
            movemouse(e.button.x, e.button.y);
            if (e.button.button != SDL_BUTTON_LEFT) break;
            ++input.clicks;
            input.left.press();
            if (!input.focused) clickedunfocused();
            break;
        case SDL_MOUSEBUTTONUP:
            movemouse(e.button.x, e.button.y);
            if (e.button.button == SDL_BUTTON_LEFT) input.left.down = false;
            break;
        case SDL_KEYDOWN: {
            std::int32_t vk = virtualkey(e.key.keysym.sym);
            if (vk) input.keys[vk].press();
            if (vk == 8 || vk == 13) input.typed.push_back(vk);
            break;
        }
        case SDL_KEYUP:
            if (auto k = input.keys.find(virtualkey(e.key.keysym.sym)); k != input.keys.end()) k->second.down = false;
            break;
        case SDL_TEXTINPUT: typeutf8(e.text.text); break;
        case SDL_RENDER_DEVICE_RESET: plat::NoteRendererLost(); break;
        default: break;
    }
}

}  // namespace

void plat::PumpEvents() {
    input.left.expire();
    for (auto k = input.keys.begin(); k != input.keys.end();) {
        k->second.expire();
        k = k->second.down || k->second.latched ? std::next(k) : input.keys.erase(k);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) take(e);
    checkstillshown();
}

void plat::CatchEndSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    terminaterequest = 0;
    struct sigaction action {};
    action.sa_handler = onendsignal;
    sigemptyset(&action.sa_mask);
    // The handler serves once: a second signal, should the game not have ended by then,
    // ends it as usual.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void plat::ResetInput() { input = InputState{}; }

std::int32_t GetMouseX() { return input.mousex; }
std::int32_t GetMouseY() { return input.mousey; }

std::int32_t TakeMouseClicks(std::int32_t button) {
    if (button != 1) return 0;
    // Reading empties the counter, so each press is reported once, and several presses between two
    // calls come back as one number.
    std::int32_t n = input.clicks;
    input.clicks = 0;
    return n;
}

std::int32_t IsMouseButtonHeld(std::int32_t button) { return button == 1 && input.left.held(); }

std::int32_t IsKeyHeld(std::int32_t vk) {
    auto k = input.keys.find(vk);
    return k != input.keys.end() && k->second.held() ? 1 : 0;
}

std::int32_t TakeTypedChar() {
    // 0 can safely mean nothing waiting, since only 8, 13 and 32 to 255 are ever queued.
    if (input.typed.empty()) return 0;
    std::int32_t c = input.typed.front();
    input.typed.pop_front();
    return c;
}

void FlushKeyboard() {
    input.typed.clear();
    // A key still pressed now reads as released until SDL sends another key-down for it.
    input.keys.clear();
}

// Several close requests before a call merge into one, and asking clears it.
std::int32_t TakeCloseRequest() {
    bool asked = input.closerequest;
    input.closerequest = false;
    return asked;
}

std::int32_t TakeTerminateRequest() {
    if (!terminaterequest) return 0;
    terminaterequest = 0;
    return 1;
}

std::int32_t PeekQueuedEvent() { return input.events.empty() ? 0 : 1; }

void PollQueuedEvent() {
    // Cleared first, so GetCurrentEventId returns 0 after a poll that found nothing. Otherwise the
    // id stays until the next poll.
    input.currentevent = 0;
    if (input.events.empty()) return;
    input.currentevent = input.events.front();
    input.events.pop_front();
}

std::int32_t GetCurrentEventId() { return input.currentevent; }

void MoveMouse(std::int32_t x, std::int32_t y) {
    input.mousex = x;
    input.mousey = y;
    if (SDL_Window* w = plat::GameWindow()) {
        std::int32_t wx, wy;
        plat::DisplayToWindow(x, y, wx, wy);
        SDL_WarpMouseInWindow(w, wx, wy);
    }
}
