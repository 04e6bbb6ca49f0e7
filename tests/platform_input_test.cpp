// Input kept from the SDL event queue, as the game polls it.
#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/testing.h"

namespace {

// A test pushes made-up events into SDL's queue with the helpers, and the platform functions
// report them once something has taken them in, mostly Cls. Each test opens and shuts the platform
// for itself, so no held key or queued event carries over.
class Input : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 leaves a driver alone that the environment already names. All three
        // are set before InitPlatform, because SDL reads them when it starts the part concerned.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        InitPlatform();
        OpenDisplay(800, 600, 0, 60, 0);
        // Two queues are emptied here: SDL's by Cls, then the platform's own by the loop. A
        // suspend or resume left in the second would come ahead of the ids that the focus test
        // expects.
        Cls();  // takes whatever the window posted on opening
        while (PeekQueuedEvent()) PollQueuedEvent();
    }
    void TearDown() override { ShutdownPlatform(); }

    // SDL copies the event, so callers may pass a local. ASSERT_GE leaves this helper alone on
    // failure; the test itself runs on.
    static void push(SDL_Event e) { ASSERT_GE(SDL_PushEvent(&e), 0); }
    // The motion and button members share storage in the SDL_Event union, so just the one that
    // fits the type is filled.
    static void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
        }
        push(e);
    }
    static void key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        push(e);
    }
    static void text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
        push(e);
    }
    static void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        push(e);
    }
};

// A click is counted at the press: two downs and one up give 2. Taking the count sets it back to 0
// but leaves the held state, which is still 1 because the last event was a down.
TEST_F(Input, PointerAndClicksAreCountedUntilTaken) {
    EXPECT_EQ(GetMouseX(), 0);
    mouse(SDL_MOUSEMOTION, 120, 340);
    mouse(SDL_MOUSEBUTTONDOWN, 130, 345);
    mouse(SDL_MOUSEBUTTONUP, 130, 345);
    mouse(SDL_MOUSEBUTTONDOWN, 131, 346);
    Cls();
    EXPECT_EQ(GetMouseX(), 131);
    EXPECT_EQ(GetMouseY(), 346);
    EXPECT_EQ(TakeMouseClicks(1), 2);
    EXPECT_EQ(TakeMouseClicks(1), 0);
    EXPECT_EQ(IsMouseButtonHeld(1), 1);

    mouse(SDL_MOUSEBUTTONUP, 131, 346);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);  // press and release within one frame:
    mouse(SDL_MOUSEBUTTONUP, 10, 10);    // a click, and held for the frame that reads it
    Cls();
    EXPECT_EQ(TakeMouseClicks(1), 1);
    EXPECT_EQ(IsMouseButtonHeld(1), 1);
}

// Escape or the left button through a script of steps: d pressed, u let go, w the wait
// between frames (events taken, nothing read), r a frame that reads, R one more read in
// the same frame, x the keyboard flushed.
struct QuickCase {
    const char* name;
    bool button;
    const char* steps;
    // One digit for each r and R in steps, in order: "durRr" gives "110", as R reads in the frame
    // of the first r.
    const char* reads;  // what each r and R read
};

// GoogleTest finds this by overload and prints the case's name in place of its raw bytes.
void PrintTo(const QuickCase& c, std::ostream* os) { *os << c.name; }

class QuickPress : public Input, public ::testing::WithParamInterface<QuickCase> {};

TEST_P(QuickPress, IsReadHeldByTheFrameThatSeesIt) {
    const QuickCase& c = GetParam();
    TTimer frame = CreateTickTimer(50);
    std::string reads;
    // 1 is the left button and 27 the virtual-key code of Escape.
    auto read = [&] { reads += (c.button ? IsMouseButtonHeld(1) : IsKeyHeld(27)) ? '1' : '0'; };
    for (const char* s = c.steps; *s; ++s) {
        switch (*s) {
            case 'd':
            case 'u':
                if (c.button) mouse(*s == 'd' ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, 10, 10);
                else key(*s == 'd' ? SDL_KEYDOWN : SDL_KEYUP, SDLK_ESCAPE);
                break;
            // In "rduwrr" the wait takes in both press and release before any frame reads them.
            // The press has to be kept for the next r, which reads 1, and be gone by the one
            // after.
            case 'w': WaitForTimerTick(frame); break;
            // Cls comes first, since it takes the events and starts the frame that read then looks
            // at. R leaves it out and so stays in the same frame.
            case 'r': Cls(), read(); break;
            case 'R': read(); break;
            case 'x': FlushKeyboard(); break;
        }
    }
    EXPECT_EQ(reads, c.reads);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores. The script "duwxr" appears twice: the flush wipes the key's press, giving 0, but
// not the button's, giving 1.
INSTANTIATE_TEST_SUITE_P(
    Input, QuickPress,
    ::testing::Values(QuickCase{"keytap", false, "durr", "10"},
                      QuickCase{"buttontap", true, "durr", "10"},
                      QuickCase{"everyreaderofthatframe", false, "durRr", "110"},
                      QuickCase{"keytapinthewait", false, "rduwrr", "010"},
                      QuickCase{"buttontapinthewait", true, "rduwrr", "010"},
                      QuickCase{"keptdownuntilletgo", false, "drrrurr", "11100"},
                      QuickCase{"buttonkeptdown", true, "drrurr", "1100"},
                      QuickCase{"twotapsinoneframe", false, "dudurr", "10"},
                      QuickCase{"flushedbeforeitsframe", false, "duwxr", "0"},
                      QuickCase{"flushedinitsframe", false, "durxR", "10"},
                      QuickCase{"buttonoutlivesaflush", true, "duwxr", "1"},
                      QuickCase{"keptdownacrossaflush", false, "drxRdr", "101"}),
    [](const ::testing::TestParamInfo<QuickCase>& info) { return info.param.name; });

TEST_F(Input, HeldKeysUntilReleasedOrFlushed) {
    // Return and keypad Enter share code 13, so one must be released before the other is tried.
    struct {
        SDL_Keycode sym;
        int vk;
    } keys[] = {{SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27}, {SDLK_F2, 113},
                {SDLK_F3, 114},    {SDLK_F4, 115},      {SDLK_F7, 118},    {SDLK_SPACE, 32}};
    for (const auto& k : keys) {
        key(SDL_KEYDOWN, k.sym);
        Cls();
        EXPECT_EQ(IsKeyHeld(k.vk), 1) << k.vk;
        // The release goes in after the Cls above. Taken by the same Cls as its press, it would
        // make a quick tap, which reads held for that frame.
        key(SDL_KEYUP, k.sym);
        Cls();
        EXPECT_EQ(IsKeyHeld(k.vk), 0) << k.vk;
    }

    key(SDL_KEYDOWN, SDLK_ESCAPE);
    Cls();
    FlushKeyboard();
    EXPECT_EQ(IsKeyHeld(27), 0);
    key(SDL_KEYDOWN, SDLK_ESCAPE);  // the key's next auto-repeat reads held again
    Cls();
    EXPECT_EQ(IsKeyHeld(27), 1);
}

TEST_F(Input, TypedCharactersAreLatin1) {
    text("A\xc3\xa9");         // A, e acute
    text("\xe2\x82\xac!");     // the euro sign has no Latin-1 code and is dropped
    // Backspace and Return arrive as key events, not as text, yet they must come out as 8 and 13
    // in their place behind the typed characters. The closing 0 in the list below means that
    // nothing is left.
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    key(SDL_KEYDOWN, SDLK_RETURN);
    Cls();
    const std::int32_t expected[] = {'A', 0xe9, '!', 8, 13, 0};
    for (std::int32_t c : expected) EXPECT_EQ(TakeTypedChar(), c);

    text("xyz");
    // Cls moves the letters into the platform's own store first, so the flush has to drop
    // characters already taken in.
    Cls();
    FlushKeyboard();
    EXPECT_EQ(TakeTypedChar(), 0);
}

TEST_F(Input, CloseRequestsAreTakenOnce) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    // Both ways of closing are pushed before anything is taken, and together they make one
    // request: it is a flag, not a count.
    window(SDL_WINDOWEVENT_CLOSE);
    Cls();
    EXPECT_EQ(TakeCloseRequest(), 1);
    EXPECT_EQ(TakeCloseRequest(), 0);
}

TEST_F(Input, FocusAndMinimisingQueueSuspendAndResume) {
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_MOVED);  // not queued
    Cls();
    // Losing focus and being minimised give a suspend each; the two are not merged.
    const std::int32_t expected[] = {AppSuspend, AppSuspend, AppResume};
    for (std::int32_t id : expected) {
        ASSERT_NE(PeekQueuedEvent(), 0);
        PollQueuedEvent();
        EXPECT_EQ(GetCurrentEventId(), id);
    }
    EXPECT_EQ(PeekQueuedEvent(), 0);
}

TEST_F(Input, FullScreenReadsThePointerThroughTheBars) {
    // The dummy desktop is 1024 x 768; mode 1024 x 600 keeps its shape, 84 pixels of bar
    // above and below.
    ASSERT_EQ(GetDesktopWidth(), 1024);
    ASSERT_EQ(GetDesktopHeight(), 768);
    OpenDisplay(1024, 600, 32, 60, 0);
    // 84 + 599 = 683 is the last row of the picture on the desktop and must read as row 599. The
    // second move tries the opposite corner, where row 84 reads as 0.
    mouse(SDL_MOUSEMOTION, 1023, 84 + 599);
    Cls();
    EXPECT_EQ(GetMouseX(), 1023);
    EXPECT_EQ(GetMouseY(), 599);
    mouse(SDL_MOUSEMOTION, 0, 84);
    Cls();
    EXPECT_EQ(GetMouseX(), 0);
    EXPECT_EQ(GetMouseY(), 0);
}

TEST_F(Input, MoveMouseIsReadBackAtOnce) {
    // No Cls follows, so the new position must be known without an event being taken in.
    MoveMouse(512, 668);
    EXPECT_EQ(GetMouseX(), 512);
    EXPECT_EQ(GetMouseY(), 668);
}

TEST_F(Input, DisplayModesFitTheDesktop) {
    EXPECT_EQ(HasGraphicsMode(1024, 768, 32, 60), 1);
    // 1366 is wider than the 1024 of the desktop. The next mode would fit by size and is refused
    // for its 16.
    EXPECT_EQ(HasGraphicsMode(1366, 768, 32, 60), 0);
    EXPECT_EQ(HasGraphicsMode(800, 600, 16, 60), 0);
    TRect desk, win;
    GetWindowRect(GetDesktopWindow(), desk);
    EXPECT_EQ(desk.right, 1024);
    ASSERT_NE(GetActiveWindow(), 0);
    GetWindowRect(GetActiveWindow(), win);
    EXPECT_GE(win.bottom - win.top, 600 + 30);  // a title bar is assumed where none is reported
    EXPECT_NE(GetWindowLongA(GetActiveWindow(), GWL_STYLE) & WS_MINIMIZEBOX, 0);
}

}  // namespace
