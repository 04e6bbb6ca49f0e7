// Input state kept from the SDL event queue: the pointer, the left button, held keys,
// typed characters, the close request and the suspend and resume notices.
#include <deque>
#include <set>

#include <SDL.h>

#include "internal.h"
#include "platform.h"

namespace {

struct InputState {
    std::int32_t mousex = 0, mousey = 0;  // display pixels
    std::int32_t clicks = 0;
    bool held = false;
    std::set<std::int32_t> keys;  // virtual-key codes held
    std::deque<std::int32_t> typed;
    bool closerequest = false;
    std::deque<std::int32_t> events;  // AppSuspend / AppResume, waiting for the game
    std::int32_t currentevent = 0;
};

InputState input;

// SDL key codes to the virtual-key codes the game asks for.
std::int32_t virtualkey(SDL_Keycode key) {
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
        if (*p < 0x80) code = *p, extra = 0;
        else if ((*p & 0xe0) == 0xc0) code = *p & 0x1f, extra = 1;
        else if ((*p & 0xf0) == 0xe0) code = *p & 0x0f, extra = 2;
        else if ((*p & 0xf8) == 0xf0) code = *p & 0x07, extra = 3;
        else { ++p; continue; }
        ++p;
        bool whole = true;
        for (int i = 0; i < extra; ++i, ++p) {
            if ((*p & 0xc0) != 0x80) { whole = false; break; }
            code = (code << 6) | (*p & 0x3f);
        }
        if (whole && code >= 32 && code <= 255) input.typed.push_back(static_cast<std::int32_t>(code));
    }
}

void windowevent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: input.events.push_back(AppSuspend); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: input.events.push_back(AppResume); break;
        case SDL_WINDOWEVENT_CLOSE: input.closerequest = true; break;
        default: plat::TakeWindowEvent(e); break;
    }
}

void take(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: input.closerequest = true; break;
        case SDL_WINDOWEVENT: windowevent(e.window); break;
        case SDL_MOUSEMOTION: movemouse(e.motion.x, e.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
            movemouse(e.button.x, e.button.y);
            if (e.button.button == SDL_BUTTON_LEFT) ++input.clicks, input.held = true;
            break;
        case SDL_MOUSEBUTTONUP:
            movemouse(e.button.x, e.button.y);
            if (e.button.button == SDL_BUTTON_LEFT) input.held = false;
            break;
        case SDL_KEYDOWN: {
            std::int32_t vk = virtualkey(e.key.keysym.sym);
            if (vk) input.keys.insert(vk);
            if (vk == 8 || vk == 13) input.typed.push_back(vk);
            break;
        }
        case SDL_KEYUP: input.keys.erase(virtualkey(e.key.keysym.sym)); break;
        case SDL_TEXTINPUT: typeutf8(e.text.text); break;
        case SDL_RENDER_DEVICE_RESET: plat::NoteRendererLost(); break;
        default: break;
    }
}

}  // namespace

void plat::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) take(e);
}

void plat::ResetInput() { input = InputState{}; }

std::int32_t GetMouseX() { return input.mousex; }
std::int32_t GetMouseY() { return input.mousey; }

std::int32_t TakeMouseClicks(std::int32_t button) {
    if (button != 1) return 0;
    std::int32_t n = input.clicks;
    input.clicks = 0;
    return n;
}

std::int32_t IsMouseButtonHeld(std::int32_t button) { return button == 1 && input.held; }

std::int32_t IsKeyHeld(std::int32_t vk) { return input.keys.count(vk) ? 1 : 0; }

std::int32_t TakeTypedChar() {
    if (input.typed.empty()) return 0;
    std::int32_t c = input.typed.front();
    input.typed.pop_front();
    return c;
}

void FlushKeyboard() {
    input.typed.clear();
    input.keys.clear();
}

std::int32_t TakeCloseRequest() {
    bool asked = input.closerequest;
    input.closerequest = false;
    return asked;
}

std::int32_t PeekQueuedEvent() { return input.events.empty() ? 0 : 1; }

void PollQueuedEvent() {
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
