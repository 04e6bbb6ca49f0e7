// The game's window on a real X server with no window manager: full screen that covers the
// screen, a picture kept whole in its own shape with black bars, a pointer that lands where
// the picture shows it, a window the desktop resizes, and the switch between the two.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/internal.h"
#include "platform/testing.h"
#include "screens/menu.h"
#include "shell/display.h"
#include "shell/fade.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/fixtures.h"
#include "tests/harness.h"
#include "tests/xserver.h"

namespace {

using Box = XServer::Box;

// Where a display of dw x dh shows in a window: the largest box of its shape, centred.
Box letterbox(const Box& window, int dw, int dh) {
    double s = std::min(static_cast<double>(window.w) / dw, static_cast<double>(window.h) / dh);
    int w = static_cast<int>(std::lround(dw * s)), h = static_cast<int>(std::lround(dh * s));
    return {window.x + (window.w - w) / 2, window.y + (window.h - h) / 2, w, h};
}

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb mean(const plat::Pixels& p, int x0, int y0, int x1, int y1) {
    Rgb m;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* c = &p.rgba[(static_cast<std::size_t>(y) * p.w + x) * 4];
            m.r += c[0], m.g += c[1], m.b += c[2];
        }
    double n = std::max(1, (x1 - x0) * (y1 - y0));
    return {m.r / n, m.g / n, m.b / n};
}

double farthest(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Each case of a table is named by its own name.
auto casename = [](const auto& info) { return std::string(info.param.name); };

std::string settingsfor(int mode, int full) {
    return std::to_string(full) + "\n" + std::to_string(mode) + "\n280\n280\n-1\n0\n1\n1\n-1\n1\n";
}

class OnXServer : public ::testing::Test {
protected:
    // A game on its own X server of w x h, at the main menu; settings "" is a fresh install.
    void start(int w, int h, const std::string& settings) {
        if (!XServer::installed()) GTEST_SKIP() << "Xvfb is not installed: the window is not tested on an X server";
        x = std::make_unique<XServer>(w, h);
        x->use();
        game = std::make_unique<Harness>(Harness::Options{.start = false, .drawing = true});
        if (!settings.empty()) {
            std::filesystem::create_directories(game->userfolder());
            writefile(game->userfolder() + "/settings.txt", settings);
        }
        game->start();
        game->frames(2);
        goscreen(SCREEN_MENU, 0);
        ASSERT_TRUE(game->framesuntil([] { return screen == SCREEN_MENU; }, 20));
        game->frames(70);  // the top and bottom buttons slide into place
        ASSERT_EQ(popupid, 0);
    }
    void TearDown() override {
        game.reset();  // the window goes before its server
        x.reset();
    }

    Box window() const { return x->where(plat::GameWindow()); }
    // Where the game's picture should lie on the X screen.
    Box picture() const { return letterbox(window(), displayw, displayh); }

    // The screen pixel that shows a virtual pixel.
    void toscreen(int vx, int vy, int& sx, int& sy) const {
        Box b = picture();
        sx = b.x + static_cast<int>((vx + 0.5) * b.w / screenw);
        sy = b.y + static_cast<int>((vy + 0.5) * b.h / screenh);
    }

    // Frames, with the real time the server needs to deliver its events, until it holds.
    template <typename Condition>
    bool settle(Condition condition) {
        return game->framesuntil(
            [&] {
                if (condition()) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(4));
                return false;
            },
            500);
    }

    bool clickat(int vx, int vy) {
        int sx, sy;
        toscreen(vx, vy, sx, sy);
        x->click(sx, sy);
        // The frame that reads the pointer there takes the click with it.
        return settle([&] { return std::abs(mx - vx) <= 1 && std::abs(my - vy) <= 1; });
    }

    // The screen as the server shows it against the canvas, block by block, through the
    // picture's box; everything else in the window is black.
    void expectwholepicture(const std::string& name) {
        plat::Pixels screenpx = x->capture();
        std::filesystem::create_directories(Harness::artifactsfolder());
        writepng(Harness::artifactsfolder() + "/xserver-" + name + ".png", screenpx);
        plat::Pixels canvas;
        ASSERT_TRUE(plat::LoadPixels(game->capture("xserver-" + name + "-canvas"), canvas));
        ASSERT_EQ(canvas.w, screenw);
        ASSERT_EQ(canvas.h, screenh);
        Box win = window(), box = picture();

        constexpr int blocks = 16;
        double worst = 0;
        int differing = 0, worsti = 0, worstj = 0;
        for (int j = 0; j < blocks; ++j)
            for (int i = 0; i < blocks; ++i) {
                int cx0 = canvas.w * i / blocks, cx1 = canvas.w * (i + 1) / blocks;
                int cy0 = canvas.h * j / blocks, cy1 = canvas.h * (j + 1) / blocks;
                // The block's own pixels on the screen, less a pixel of smoothing at the rim.
                int sx0 = box.x + (cx0 * box.w + canvas.w - 1) / canvas.w + 1;
                int sx1 = box.x + cx1 * box.w / canvas.w - 1;
                int sy0 = box.y + (cy0 * box.h + canvas.h - 1) / canvas.h + 1;
                int sy1 = box.y + cy1 * box.h / canvas.h - 1;
                // The canvas pixels those screen pixels show.
                int ux0 = (sx0 - box.x) * canvas.w / box.w, ux1 = ((sx1 - box.x) * canvas.w + box.w - 1) / box.w;
                int uy0 = (sy0 - box.y) * canvas.h / box.h, uy1 = ((sy1 - box.y) * canvas.h + box.h - 1) / box.h;
                double d = farthest(mean(screenpx, sx0, sy0, sx1, sy1), mean(canvas, ux0, uy0, ux1, uy1));
                if (d > 12.0) ++differing;
                if (d > worst) worst = d, worsti = i, worstj = j;
            }
        EXPECT_EQ(differing, 0) << name << ": blocks of the picture differ from the canvas, the worst " << worsti
                                << "," << worstj << " by " << worst;

        // The bars: the window outside the picture, a pixel clear of its rim.
        int lit = 0;
        for (int y = std::max(win.y, 0); y < std::min(win.y + win.h, screenpx.h); ++y)
            for (int x0 = std::max(win.x, 0); x0 < std::min(win.x + win.w, screenpx.w); ++x0) {
                bool inside = x0 >= box.x - 1 && x0 <= box.x + box.w && y >= box.y - 1 && y <= box.y + box.h;
                if (inside) continue;
                const std::uint8_t* c = &screenpx.rgba[(static_cast<std::size_t>(y) * screenpx.w + x0) * 4];
                if (c[0] | c[1] | c[2]) ++lit;
            }
        EXPECT_EQ(lit, 0) << name << ": pixels of the bars are not black";
    }

    // The virtual pixel a screen pixel shows.
    void fromscreen(int sx, int sy, int& vx, int& vy) const {
        Box b = picture();
        // A pointer over the bars reads as the picture's nearest edge.
        vx = std::clamp((sx - b.x) * screenw / b.w, 0, screenw - 1);
        vy = std::clamp((sy - b.y) * screenh / b.h, 0, screenh - 1);
    }

    // A pointer that stood still while the window changed under it reads where it stands.
    void expectpointerstill() {
        int sx, sy, vx, vy;
        x->pointer(sx, sy);
        fromscreen(sx, sy, vx, vy);
        EXPECT_TRUE(settle([&] { return std::abs(mx - vx) <= 2 && std::abs(my - vy) <= 2; }))
            << "the pointer standing at screen " << sx << "," << sy << " reads " << mx << "," << my << ", not " << vx
            << "," << vy;
    }

    // The pointer put on screen pixels over the picture reads as the virtual pixels they show.
    void expecttruepointer() {
        const int points[][2] = {{40, 30}, {centerx, centery}, {screenw - 41, screenh - 31}};
        for (const auto& p : points) {
            int sx, sy;
            toscreen(p[0], p[1], sx, sy);
            x->move(sx, sy);
            ASSERT_TRUE(settle([&] { return std::abs(mx - p[0]) <= 2 && std::abs(my - p[1]) <= 2; }))
                << "the pointer at screen " << sx << "," << sy << " reads " << mx << "," << my << ", not " << p[0]
                << "," << p[1];
        }
    }

    void expectoptionsopen() {
        ASSERT_TRUE(clickat(menubottomx(screenw), 710)) << "the pointer never reached the Options button";
        EXPECT_TRUE(settle([] { return popupid == POPUP_OPTIONS; })) << "the Options button took no click";
    }

    void expectcovered() {
        Box w = window();
        EXPECT_EQ(w.x, 0);
        EXPECT_EQ(w.y, 0);
        EXPECT_EQ(w.w, x->width());
        EXPECT_EQ(w.h, x->height());
        std::int32_t ww, wh;
        GetWindowPixels(ww, wh);
        EXPECT_EQ(ww, w.w) << "the game draws for another width than the window has";
        EXPECT_EQ(wh, w.h) << "the game draws for another height than the window has";
    }

    std::unique_ptr<XServer> x;
    std::unique_ptr<Harness> game;
};

// ---- full screen

struct ScreenCase {
    const char* name;
    int width, height;
    int mode;  // saved in the settings, 0 for a fresh install
    int displayw, displayh;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class FullScreen : public OnXServer, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(FullScreen, CoversTheScreenWithTheWholePictureAndATruePointer) {
    const ScreenCase& c = GetParam();
    start(c.width, c.height, c.mode ? settingsfor(c.mode, 1) : std::string());
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(fullscreen, 1);
    EXPECT_EQ(displayw, c.displayw);
    EXPECT_EQ(displayh, c.displayh);
    expectcovered();
    expectwholepicture(c.name);
    expecttruepointer();
    expectoptionsopen();
}

INSTANTIATE_TEST_SUITE_P(
    XServer, FullScreen,
    ::testing::Values(ScreenCase{"fresh1024x768", 1024, 768, 0, 1024, 768},
                      ScreenCase{"fresh1280x1024", 1280, 1024, 0, 1024, 768},    // bars above and below
                      ScreenCase{"fresh1920x1080", 1920, 1080, 0, 1366, 768},
                      ScreenCase{"mode3on1920x1080", 1920, 1080, 3, 1024, 768},  // bars at the sides
                      ScreenCase{"mode5on1280x1024", 1280, 1024, 5, 800, 600}),  // 800 x 600 drawn at 1024 x 768
    casename);

// A game closed on its X server leaves SDL holding that display's cursor: hiding or showing
// the pointer later, with no window open (a set-up run on its own), must not reach into it.
TEST_F(OnXServer, ThePointerCanBeHiddenAndShownOnceTheWindowIsGone) {
    start(1024, 768, "");
    if (IsSkipped() || HasFatalFailure()) return;
    TearDown();
    HideMousePointer();
    ShowMousePointer();
}

// ---- the window, moved and resized by the desktop

struct PlaceCase {
    const char* name;
    Box placed;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class WindowPlaced : public OnXServer, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(WindowPlaced, KeepsTheWholePictureAndATruePointer) {
    const PlaceCase& c = GetParam();
    start(1280, 1024, settingsfor(3, 0));
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(fullscreen, 0);
    Box opened = window();
    EXPECT_EQ(opened.w, 800);
    EXPECT_EQ(opened.h, 600);
    x->place(plat::GameWindow(), c.placed);
    ASSERT_TRUE(settle([&] {
        std::int32_t w, h;
        GetWindowPixels(w, h);
        return w == c.placed.w && h == c.placed.h;
    })) << "the game never learnt the window's new size";
    game->frames(2);
    Box now = window();
    EXPECT_EQ(now.x, c.placed.x);
    EXPECT_EQ(now.y, c.placed.y);
    expectpointerstill();
    expectwholepicture(c.name);
    expecttruepointer();
    expectoptionsopen();
}

INSTANTIATE_TEST_SUITE_P(XServer, WindowPlaced,
                         ::testing::Values(PlaceCase{"windowwider", {100, 50, 1000, 600}},
                                           PlaceCase{"windowtaller", {300, 200, 640, 700}}),
                         casename);

// ---- the options' switch between full screen and the window

struct SwitchCase {
    const char* name;
    int width, height;
    int fullbox;  // the full-screen box that takes the game back to the mode it started in
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class DisplaySwitch : public OnXServer, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(DisplaySwitch, TheOptionsGoToTheWindowAndBack) {
    const SwitchCase& c = GetParam();
    start(c.width, c.height, "");
    if (IsSkipped() || HasFatalFailure()) return;
    int startmode = videomode;
    expectoptionsopen();
    game->frames(POPUPFULL);

    ASSERT_TRUE(clickat(centerx + 100, centery + 30));
    ASSERT_TRUE(settle([] { return fullscreen == 0; })) << "the window box took no click";
    game->frames(2);
    Box w = window();
    EXPECT_EQ(w.w, 800);
    EXPECT_EQ(w.h, 600);
    EXPECT_EQ(w.x, (c.width - 800) / 2);
    EXPECT_EQ(w.y, (c.height - 600) / 2);
    expectpointerstill();
    expectwholepicture(std::string(c.name) + "-window");
    ASSERT_TRUE(clickat(centerx, centery + 300));  // ends the pause the switch began
    ASSERT_TRUE(settle([] { return paused == -1; }));
    expecttruepointer();

    ASSERT_TRUE(clickat(centerx + c.fullbox, centery + 30));
    ASSERT_TRUE(settle([] { return fullscreen == 1; })) << "the full-screen box took no click";
    game->frames(2);
    EXPECT_EQ(videomode, startmode);
    expectcovered();
    expectpointerstill();
    expectwholepicture(std::string(c.name) + "-full");
    ASSERT_TRUE(clickat(centerx, centery + 300));
    ASSERT_TRUE(settle([] { return paused == -1; }));
    expecttruepointer();
}

INSTANTIATE_TEST_SUITE_P(XServer, DisplaySwitch,
                         ::testing::Values(SwitchCase{"switch1280x1024", 1280, 1024, -180},  // the 4:3 box
                                           SwitchCase{"switch1920x1080", 1920, 1080, -180}),  // the wide box
                         casename);

}  // namespace
