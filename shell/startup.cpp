#include "shell/startup.h"

#include <vector>

#include "shell/backgrounds.h"
#include "shell/display.h"
#include "shell/effects.h"
#include "shell/fade.h"
#include "shell/fonts.h"
#include "shell/images.h"
#include "shell/interface.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/texts.h"

int screen = 0, prevscreen = 0, quitgame = 0, paused = 0, suspendstate = 0, uilayer = 0, debugflag = 0, curstage = 0;
int readmouse = 0;
int mx = 0, my = 0, prevmx = 0, prevmy = 0, mousemoved = 0;
int mhit1 = 0, mdown1 = 0, mhold1 = 0;
int keyenter = 0, keyesc = 0, keyf2 = 0, keyf3 = 0, keyf4 = 0, keyf7 = 0;
int esccooldown = 0;
int screenw = 0, screenh = 0, centerx = 0, centery = 0, wideoffx = 0, wideoffx2 = 0;
int framecount = 0, fps = 0, framesthissecond = 0, lastfpstick = 0;
TTimer frametimer, fpstimer, playtimer;
TImage cursorimg, cursordotimg;
int pointershown = 0;
TImage logoimg, logoglowimg;
int cardcount = 0;

namespace {

// The wiring of the layers above, not game state: it stays when the game state is reset.
struct RegisteredScreen {
    int id;
    ScreenHooks hooks;
};
std::vector<RegisteredScreen> screens;
std::vector<void (*)()> datasteps, picturesteps, framesteps;

const ScreenHooks* hooksof(int id) {
    for (const RegisteredScreen& s : screens)
        if (s.id == id) return &s.hooks;
    return nullptr;
}

void run(const std::vector<void (*)()>& steps) {
    for (void (*step)() : steps) step();
}

// A close request that could not be answered yet (a fade-out was running).
bool closepending = false;
// The system pointer stands in for a cursor picture that is missing.
bool pointerfallback = false;
// The work was saved for the suspend that is still in force (minimising posts another).
bool suspendsaved = false;

// Window pixels to virtual pixels. The factors are stored in single precision, as the
// table gives them, and the product is formed in double, so a window x of 25 in the
// 800 x 600 window becomes 31 (1.28 is stored as 1.27999997).
struct MouseFactor {
    int displayw, displayh, virtw, virth;
    float x, y;
};
constexpr MouseFactor mousefactors[] = {
    {600, 450, 1024, 768, 1.70667f, 1.70667f},
    {800, 600, 1024, 768, 1.28f, 1.28f},
    {1024, 600, 1366, 768, 1.33398f, 1.28f},
};

const MouseFactor* mousefactor() {
    for (const MouseFactor& f : mousefactors)
        if (displayw == f.displayw && displayh == f.displayh && screenw == f.virtw && screenh == f.virth) return &f;
    return nullptr;
}

int scalemouse(int v, float factor) { return TruncateToInt(v * static_cast<double>(factor)); }

// Virtual pixels back to window pixels: the first window pixel that reads as v.
int unscalemouse(int v, float factor) {
    int w = TruncateToInt(v / static_cast<double>(factor));
    while (scalemouse(w, factor) < v) ++w;
    return w;
}

// The profile, where a screen keeps unsaved play in it, and the settings.
void savework() {
    if (curplayer > -1 && (screen == SCREEN_GAME || screen <= SCREEN_MENU)) saveplayer(curplayer);
    savesettings(0);
}

void quitnow() {
    savebeforequit();
    quitgame = 1;
}

void takecloserequest() {
    // The session is ending or the terminal asked: nobody is there to answer a question.
    if (TakeTerminateRequest() == 1) {
        quitnow();
        return;
    }
    if (TakeCloseRequest() == 1) closepending = true;
    if (!closepending) return;
    if (screen < SCREEN_MENU) {
        // The splash pages and the load screen show no popups: close at once.
        closepending = false;
        quitnow();
    } else if (fadestate != 2) {
        // A fade-out's set-up would wipe the popup: ask once the new screen stands.
        closepending = false;
        openpopup(POPUP_QUIT);
    }
}

void handlesuspend() {
    if (suspendstate != 1) return;
    suspendstate = 2;
    if (!suspendsaved) savework();
    suspendsaved = true;
    if (paused != -1) return;  // already paused: nothing more to stop
    paused = 1;
    minimizewindow(windowhandle);
    PauseChannel(musicchannel);
    PauseChannel(storychannel);
}

void drawpauseoverlay() {
    if (suspendstate != 0 || paused != 1 || screen == SCREEN_LOAD || screen == SCREEN_SPLASH) return;
    SetScale(1.2f, 1.0f);
    drawimagechecked(quickhelpsignimg, static_cast<float>(centerx), static_cast<float>(centery));
    SetScale(1, 1);
    drawtext(menutext[menusection[10] + 1], static_cast<float>(centerx), static_cast<float>(centery - 31), 3, 4);
    drawtext(menutext[menusection[10] + 2], static_cast<float>(centerx), static_cast<float>(centery + 15), 3, 7);
    if (mhit1 == 1) paused = -1;
}

void drawcursor() {
    TImage own = cursormode == 3 ? cursordotimg : cursorimg;
    bool wanted = cursormode != 2 && screen != SCREEN_LOAD && screen != SCREEN_SPLASH;
    if (wanted && readmouse == 1 && !own && !pointerfallback) {
        pointerfallback = true;
        ShowMousePointer();
    }
    if (!cursorimg) return;
    if (popupfade > 0) showpointer();
    SetAlpha(1);
    const ScreenHooks* hooks = hooksof(screen);
    if (hooks && hooks->beforepointer) hooks->beforepointer();
    if (wanted && cursormode == 1) drawimagechecked(cursorimg, static_cast<float>(mx + 19), static_cast<float>(my + 25));
    if (wanted && cursormode == 3) drawimagechecked(cursordotimg, static_cast<float>(mx), static_cast<float>(my));
    if (hooks && hooks->afterpointer) hooks->afterpointer();
}

}  // namespace

void registerscreen(int id, const ScreenHooks& hooks) {
    registerentry(screens, {id, hooks}, [id](const RegisteredScreen& s) { return s.id == id; });
}

bool enterscreen(int id, int arg) {
    const ScreenHooks* hooks = hooksof(id);
    if (!hooks || !hooks->enter) return false;
    hooks->enter(arg);
    return true;
}

void registerstartstep(StartStep when, void (*step)()) {
    registerentry(when == StartStep::data ? datasteps : picturesteps, step, [step](auto known) { return known == step; });
}

void registerframestep(void (*step)()) {
    registerentry(framesteps, step, [step](auto known) { return known == step; });
}

void showpointer() {
    if (pointershown == 1) return;
    pointershown = 1;
    if (cursormode == 2) ShowMousePointer();
}

void placepointer(int x, int y) {
    // The pointer is placed in window pixels, so the virtual point is scaled back.
    const MouseFactor* f = mousefactor();
    MoveMouse(f ? unscalemouse(x, f->x) : x, f ? unscalemouse(y, f->y) : y);
}

int removeinterruptedsaves() {
    int removed = RemoveInterruptedWrites(settingsfile());
    for (int p = 1; p <= PLAYERS; ++p) removed += RemoveInterruptedWrites(playerfile(p));
    return removed;
}

void loadall() {
    removeinterruptedsaves();
    if (newuser == 1) savesettings(1);
    loadsettings();
    loadplayers(newuser == 1 ? 9999 : 0);
    // A current profile that nobody has named is no profile (a damaged settings or player
    // file).
    if (curplayer >= 1 && curplayer <= 15 && TrimSpaces(playername[curplayer]).empty()) {
        notereplaced(settingsfile(), "line 5", "profile " + FormatInt(curplayer) + " has no name", -1);
        curplayer = -1;
    }
}

void loadmaingraphics() {
    cursordotimg = loadimagechecked("data\\UI\\cursordot.png");
    cursorimg = loadimagechecked("data\\UI\\cursor.png");
    logoimg = loadimagechecked("data\\ui\\logo.png");
    logoglowimg = loadimagechecked("data\\ui\\glow.png");
    loadmenustuff();
    loadfonts();
    loadeffects();
    // The card pictures and the map's marks.
    run(picturesteps);
    loadmenutexts();
    loadstorytexts();
    loadgametexts();
    loadeffects();
}

void instmain() {
    paused = -1;
    framecount = 0;
    readmouse = 0;
    SeedRandom(GetMillisecs());
    clearglyphqueue();
    fadelevel = 0;
    esccooldown = 0;
    mousemoved = 0;
    screen = SCREEN_NONE;
    // The level previews and the item and stage tables.
    run(datasteps);
    SetAutoCenterHandle(1);
    loadmaingraphics();
    enterscreen(SCREEN_SPLASH, 1);
}

void readinput() {
    mhit1 = mdown1 = keyenter = keyesc = keyf2 = keyf3 = keyf4 = keyf7 = mousemoved = 0;
    if (prevmx != mx || prevmy != my) mousemoved = 1;
    if (readmouse == 1) {
        prevmx = mx;
        prevmy = my;
        mx = GetMouseX();
        my = GetMouseY();
        if (const MouseFactor* f = mousefactor()) {
            mx = scalemouse(mx, f->x);
            my = scalemouse(my, f->y);
        }
        mhit1 = TakeMouseClicks(1);
        mdown1 = IsMouseButtonHeld(1);
        mhold1 = mdown1 == 1 ? mhold1 + 1 : 0;
    }
    if (IsKeyHeld(13)) keyenter = 1;
    if (esccooldown > 0) esccooldown -= 1;
    if (IsKeyHeld(27)) keyesc = 1;
    if (keyesc == 1 && esccooldown == 0) esccooldown = 30;
    if (IsKeyHeld(115)) keyf4 = 1;
    if (IsKeyHeld(114)) keyf3 = 1;
    if (IsKeyHeld(113)) keyf2 = 1;
    if (IsKeyHeld(118)) keyf7 = 1;
    if (keyf7 == 1) {
        loadmenutexts();
        loadstorytexts();
        loadgametexts();
    }
    takecloserequest();
    while (PeekQueuedEvent()) {
        PollQueuedEvent();
        if (GetCurrentEventId() == AppSuspend) suspendstate = 1;
        if (GetCurrentEventId() == AppResume) suspendstate = 0, suspendsaved = false;
    }
    handlesuspend();
}

void doall() {
    centerx = screenw / 2;
    centery = screenh / 2;
    wideoffx = screenw == 1280 ? -43 : (screenw == 1024 ? -171 : 0);
    wideoffx2 = screenw == 1280 ? 128 : (screenw == 1366 ? 171 : 0);
    SetViewport(0, 0, screenw, screenh);
    stattime();
    framecount += 1;
    updatefade();
    run(framesteps);
    const ScreenHooks* hooks = hooksof(screen);
    if (hooks && hooks->frame) hooks->frame();
    if (framecount > 30) updatemusicvolume();
    drawpauseoverlay();
    drawcursor();
}

void stattime() {
    framesthissecond += 1;
    int ticks = GetTimerTicks(fpstimer);
    if (ticks > lastfpstick) {
        lastfpstick = ticks;
        fps = framesthissecond;
        framesthissecond = 0;
    }
}

void startup() {
    InitPlatform();
    WindowTitle = "Morvandel";
    frametimer = CreateTickTimer(50);
    fpstimer = CreateTickTimer(1);
    playtimer = CreateTickTimer(1);
    cardcount = 52;
    makepath();
    loadall();
    checkvideo();
    instgraphic();
    initsound();
    instmain();
}

void runframe() {
    Cls();
    readinput();
    doall();
    try {
        Flip(1);
    } catch (const std::string& error) {
        // The picture cannot be shown any more: keep the player's work, then end.
        PrintLine("Display error: " + error);
        savework();
        quitgame = 1;
    }
    WaitForTimerTick(frametimer);
}

void root() {
    startup();
    while (quitgame != 1) runframe();
    EndProgram();
}

// Every global of this file back to its value at start.
void resetstartupglobals() {
    resettostart(screen, prevscreen, quitgame, paused, suspendstate, uilayer, debugflag, curstage, readmouse, mx, my,
                 prevmx, prevmy, mousemoved, mhit1, mdown1, mhold1, keyenter, keyesc, keyf2, keyf3, keyf4, keyf7,
                 esccooldown, screenw, screenh, centerx, centery, wideoffx, wideoffx2, framecount, fps,
                 framesthissecond, lastfpstick, frametimer, fpstimer, playtimer, cursorimg, cursordotimg, pointershown,
                 logoimg, logoglowimg, cardcount, closepending, pointerfallback, suspendsaved);
}
