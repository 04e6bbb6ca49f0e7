/*
 * Runs an Xvfb server as a child process and drives its single screen over a separate Xlib
 * connection. The constructor forks the server, learns its display number through a pipe and opens
 * the connection that the capture, window and pointer methods share. Calling use() points DISPLAY
 * and SDL's video driver at this server, so it has to come before SDL opens its video; the
 * destructor puts the old values back. Window methods turn an SDL window into its X id first, and
 * the methods that send input or move a window end with XSync, so the server has handled the
 * request when they return.
 */
#include "tests/xserver.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

// The display number Xvfb writes once it listens, or "" when it did not within the time.
std::string readdisplay(int fd, int milliseconds) {
    // The deadline is fixed once, so interrupted polls and partial reads cannot stretch the wait.
    // Text gathers until a newline because a pipe may deliver the number in pieces.
    std::string text;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (text.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return "";
        pollfd p{fd, POLLIN, 0};
        int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return "";
        char buf[32];
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) return "";
        text.append(buf, static_cast<std::size_t>(n));
    }
    return text.substr(0, text.find('\n'));
}

// Keeps unset apart from set but empty, so putvariable can restore either state exactly.
std::optional<std::string> getvariable(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
}

void putvariable(const char* name, const std::optional<std::string>& value) {
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
}

// Position of the lowest set bit: 0xff00 gives 8. A zero mask gives 0 instead of looping forever.
int shiftof(unsigned long mask) {
    int s = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++s;
    return s;
}

}  // namespace

bool XServer::installed() {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/Xvfb").c_str(), X_OK) == 0) return true;
    return false;
}

XServer::XServer(int width, int height) : width_(width), height_(height) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for Xvfb");
    int out = dup(fds[1]);  // without close-on-exec, for -displayfd
    std::string fd = std::to_string(out);
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot fork for Xvfb");
    if (pid_ == 0) {
        // The server goes with the test process, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1), dup2(null, 2);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        // Reached only when exec fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process.
        _exit(127);
    }
    // The parent must drop both write ends: only then does a server that dies early show up as end
    // of file, rather than as the full 15 second wait.
    close(out);
    close(fds[1]);
    std::string number = readdisplay(fds[0], 15000);
    close(fds[0]);
    name_ = ":" + number;
    if (!number.empty()) display_ = XOpenDisplay(name_.c_str());
    // A throwing constructor runs no destructor, so the child is killed and reaped here.
    if (!display_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        throw std::runtime_error(number.empty() ? "Xvfb did not start" : "cannot connect to Xvfb at " + name_);
    }
}

XServer::~XServer() {
    if (used_) putvariable("DISPLAY", olddisplay_), putvariable("SDL_VIDEODRIVER", olddriver_);
    // Closed while the server still runs, since Xlib by default exits the process on a broken
    // connection.
    if (display_) XCloseDisplay(display_);
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Up to 200 polls 10 ms apart, about two seconds, before the server is killed outright.
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

void XServer::use() {
    // Saved on the first call only; a second would otherwise store this server's own values as the
    // old ones.
    if (!used_) olddisplay_ = getvariable("DISPLAY"), olddriver_ = getvariable("SDL_VIDEODRIVER");
    used_ = true;
    setenv("DISPLAY", name_.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

plat::Pixels XServer::capture() const {
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), 0, 0, static_cast<unsigned>(width_),
                              static_cast<unsigned>(height_), AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("cannot read the X screen");
    plat::Pixels px;
    px.w = width_, px.h = height_;
    px.rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
    // Channel positions come from the image's masks: with a red mask of 0xff0000 the shift is 16,
    // and pixel 0x336699 yields red 0x33.
    int rs = shiftof(image->red_mask), gs = shiftof(image->green_mask), bs = shiftof(image->blue_mask);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            unsigned long p = XGetPixel(image, x, y);
            std::uint8_t* d = &px.rgba[(static_cast<std::size_t>(y) * width_ + x) * 4];
            d[0] = static_cast<std::uint8_t>((p & image->red_mask) >> rs);
            d[1] = static_cast<std::uint8_t>((p & image->green_mask) >> gs);
            d[2] = static_cast<std::uint8_t>((p & image->blue_mask) >> bs);
            d[3] = 255;
        }
    XDestroyImage(image);
    return px;
}

unsigned long XServer::xwindow(SDL_Window* window) const {
    SDL_SysWMinfo info;
    // SDL checks this version before filling the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        throw std::runtime_error("the game's window is not an X window");
    return info.info.x11.window;
}

XServer::Box XServer::where(SDL_Window* window) const {
    XSync(display_, False);
    Window root, child;
    int x, y, rx, ry;
    unsigned w, h, border, depth;
    Window id = xwindow(window);
    XGetGeometry(display_, id, &root, &x, &y, &w, &h, &border, &depth);
    // XGetGeometry's position is relative to the parent window, so the window's own origin is
    // translated to root coordinates instead.
    XTranslateCoordinates(display_, id, root, 0, 0, &rx, &ry, &child);
    return {rx, ry, static_cast<int>(w), static_cast<int>(h)};
}

void XServer::place(SDL_Window* window, const Box& box) const {
    XMoveResizeWindow(display_, xwindow(window), box.x, box.y, static_cast<unsigned>(box.w),
                      static_cast<unsigned>(box.h));
    XSync(display_, False);
}

void XServer::move(int x, int y) const {
    XTestFakeMotionEvent(display_, 0, x, y, CurrentTime);
    XSync(display_, False);
}

void XServer::click(int x, int y) const {
    move(x, y);
    // Button events carry no position and act where the pointer is, hence the move first.
    // CurrentTime is 0, here a delay of no milliseconds.
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

void XServer::pointer(int& x, int& y) const {
    Window root, child;
    int wx, wy;
    unsigned mask;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &x, &y, &wx, &wy, &mask);
}
