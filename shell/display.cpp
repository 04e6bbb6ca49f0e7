/*
 * Picks a display mode, opens the window or full screen, and keeps the size the game draws at
 * (screenw, screenh) apart from the real size (displayw, displayh). checkvideo has to run before
 * instgraphic, because it fills modeavailable and, through choosemodes, sets bestmode, which
 * instgraphic falls back on. Mode numbers run from the widest picture to the smallest, so a lower
 * number is a better mode. togglescreensize switches later on, fetches the window handle again and
 * saves the settings.
 */
#include "shell/display.h"

#include <cstdlib>

#include "shell/settings.h"
#include "shell/startup.h"

Table<int, 11> modewidth, modeheight, modeavailable;
int bestmode = 0;
int desktopw = 0, desktoph = 0;
int displayw = 0, displayh = 0;
TWindow windowhandle = 0;

namespace {

struct Mode {
    int width, height;     // the display
    int virtw, virth;      // what the game draws at
};
// Entry 0 is a filler that lets mode numbers 1 to 6 index the table directly. Mode 4 draws at 1366
// x 768 and is scaled down to a 1024 x 600 display.
constexpr Mode modes[7] = {{0, 0, 0, 0},         {1366, 768, 1366, 768}, {1280, 768, 1280, 768},
                           {1024, 768, 1024, 768}, {1024, 600, 1366, 768}, {800, 600, 1024, 768},
                           {640, 480, 640, 480}};

// The window is 800 x 600, or 600 x 450 when that would not fit the desktop.
bool openwindow() {
    bool opened = OpenDisplay(800, 600, 0, 60, 0) != 0;
    // Both window sizes and the drawing size are 4:3, so the scaling keeps the proportions. The
    // window has to be open before windowtoobig can measure it.
    SetResolution(1024, 768);
    addminimizebox(GetActiveWindow());
    if (windowtoobig(GetActiveWindow()) == 1) {
        PrintLine("Reset Window size to 600x450");
        opened = OpenDisplay(600, 450, 0, 60, 0) != 0;
        SetResolution(1024, 768);
        addminimizebox(GetActiveWindow());
        displayw = 600, displayh = 450;
    } else {
        PrintLine("Window Size ok");
        displayw = 800, displayh = 600;
    }
    screenw = 1024, screenh = 768;
    return opened;
}

bool openfullscreen(int mode) {
    const Mode& m = modes[mode];
    bool opened = OpenDisplay(m.width, m.height, 32, 60, 0) != 0;
    // Scaling is set up just for the modes whose drawing size differs from the display, here 4 and
    // 5.
    if (m.virtw != m.width || m.virth != m.height) SetResolution(m.virtw, m.virth);
    displayw = m.width, displayh = m.height;
    screenw = m.virtw, screenh = m.virth;
    return opened;
}

std::string rectangle(const TRect& r) {
    return FormatInt(r.left) + "x" + FormatInt(r.top) + "," + FormatInt(r.right) + "x" + FormatInt(r.bottom);
}

}  // namespace

void checkvideo() {
    desktopw = GetDesktopWidth();
    desktoph = GetDesktopHeight();
    for (int i = 1; i <= 6; ++i) {
        modewidth[i] = modes[i].width;
        modeheight[i] = modes[i].height;
        modeavailable[i] = HasGraphicsMode(modewidth[i], modeheight[i], 32, 0) ? 1 : 0;
    }
    choosemodes();
}

void choosemodes() {
    int ratio = 1;
    // Height to width in thousandths, in whole numbers: 1366 x 768 gives 562, 1024 x 768 gives
    // 750. From 750 up, the desktop is 4:3 or taller and the two wide modes are dropped. A width
    // of 0 skips the division.
    if (desktopw > 0) ratio = desktoph * 1000 / desktopw;
    if (ratio >= 750) modeavailable[1] = 0, modeavailable[2] = 0;
    if (desktopw == 1280 && desktoph == 768) modeavailable[1] = 0;
    if (desktopw == 1024 && desktoph == 600) modeavailable[1] = 0, modeavailable[2] = 0, modeavailable[3] = 0;
    // Mode 6 is the fallback even when the display does not offer it. The loop runs downwards, so
    // the lowest available number wins: with 3 and 5 available the result is 3.
    bestmode = 6;
    for (int i = 5; i >= 1; --i)
        if (modeavailable[i] == 1) bestmode = i;
}

void instgraphic() {
    // A mode no display has (a hand-edited file) is treated as the best usable one.
    if (videomode < 1 || videomode > 6) videomode = bestmode;
    // A mode better than the best usable one is brought down to it: with bestmode 3, a setting of
    // 1 becomes 3 while 5 stays.
    if (bestmode > videomode) videomode = bestmode;
    bool opened = fullscreen == 0 ? openwindow() : openfullscreen(videomode);
    if (!opened) {
        PrintLine("Morvandel cannot open its window: no display or renderer is available.");
        std::exit(1);
    }
    windowhandle = GetActiveWindow();
    setwindowicon("icon32.ico", windowhandle);
}

void togglescreensize(int mode, int fullsc) {
    // The game is paused on each call, even when the requested mode is already showing and nothing
    // is reopened.
    paused = 1;
    if (fullsc == 0) {
        if (fullscreen != 0) {
            // Back to the window (only from full screen).
            openwindow();
            fullscreen = 0;
        }
    } else if (fullscreen == 0 || mode != videomode) {
        // Numbers below bestmode, 0 and negatives included, are raised here; the next line catches
        // those above 6.
        if (bestmode > mode) mode = bestmode;
        if (mode < 1 || mode > 6) mode = bestmode;
        openfullscreen(mode);
        videomode = mode;
        fullscreen = 1;
    }
    windowhandle = GetActiveWindow();
    setwindowicon("icon32.ico", windowhandle);
    savesettings(0);
}

int windowtoobig(TWindow window) {
    TRect desk, win;
    GetWindowRect(GetDesktopWindow(), desk);
    GetWindowRect(window, win);
    PrintLine("Desktop (X1xY1,X2xY2): " + rectangle(desk));
    PrintLine("Window  (X1xY1,X2xY2): " + rectangle(win));
    PrintLine("Desktop (WxH): " + FormatInt(desk.right - desk.left) + "x" + FormatInt(desk.bottom - desk.top));
    PrintLine("Window  (WxH): " + FormatInt(win.right - win.left) + "x" + FormatInt(win.bottom - win.top));
    // Just the heights decide, and the window's rectangle includes its title bar and frame, so a
    // 600 pixel picture does not fit a 600 pixel desktop.
    return (desk.bottom - desk.top) < (win.bottom - win.top) ? 1 : 0;
}

void setwindowicon(const std::string& file, TWindow window) {
    TIcon icon = ExtractIconA(0, file, 0);
    SendMessageA(window, WM_SETICON, ICON_BIG, icon);
}

void addminimizebox(TWindow window) {
    // The bit is added to the current style, so the window keeps its other style bits.
    std::int32_t style = GetWindowLongA(window, GWL_STYLE) | WS_MINIMIZEBOX;
    SetWindowLongA(window, GWL_STYLE, style);
    DrawMenuBar(window);
}

void minimizewindow(TWindow window) { ShowWindow(window, SW_MINIMIZE); }

std::string getspecialfolder(int folder) {
    TItemIdList item = SHGetSpecialFolderLocation(0, folder);
    if (!item) return "";
    std::string path = SHGetPathFromIDList(item);
    return path.empty() ? "" : path + "\\";
}

// Every global of this file back to its value at start.
void resetdisplayglobals() {
    resettostart(modewidth, modeheight, modeavailable, bestmode, desktopw, desktoph, displayw, displayh, windowhandle);
}
