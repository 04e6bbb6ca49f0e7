// A private X server for the tests that need a real window: Xvfb with no window manager,
// its screen read back as pixels, and the pointer driven through the server itself, so the
// events reach the game exactly as a player's would.
//
//   if (!XServer::installed()) GTEST_SKIP() << ...;
//   XServer x(1280, 1024);   // started here, killed when it goes out of scope
//   x.use();                 // the game started after this opens its window there
//   Harness game;            // declared after the server, so it ends first
//   x.click(640, 512);
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

#include "platform/internal.h"

struct _XDisplay;
struct SDL_Window;

class XServer {
public:
    // Whether an Xvfb program can be found on PATH.
    static bool installed();

    XServer(int width, int height);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Points DISPLAY and SDL's video driver at this server, overriding the tests' dummy
    // driver, until the server ends.
    void use();
    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The whole screen as the server holds it.
    plat::Pixels capture() const;

    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // An SDL window's place on the screen and its size, as the server knows them.
    Box where(SDL_Window* window) const;
    // The desktop moving or resizing a window (there is no window manager to ask).
    void place(SDL_Window* window, const Box& box) const;

    // The pointer moved to a screen pixel, and the left button clicked there.
    void move(int x, int y) const;
    void click(int x, int y) const;
    // Where the pointer stands on the screen.
    void pointer(int& x, int& y) const;

private:
    unsigned long xwindow(SDL_Window* window) const;

    int width_, height_;
    pid_t pid_ = -1;
    std::string name_;
    _XDisplay* display_ = nullptr;
    // What use() replaced, put back at the end (nullopt: the variable was unset).
    bool used_ = false;
    std::optional<std::string> olddisplay_, olddriver_;
};
