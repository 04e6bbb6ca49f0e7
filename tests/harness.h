// Drives the real game, frame by frame, with no screen and no sound card.
//
//   Harness game;            // start-up with a fresh per-user folder and build/data
//   game.frames(60);         // run 60 frames on the manual clock (no sleeping)
//   game.click(512, 384);    // a left click at a point of the virtual screen
//   game.hold(27); game.frames(1); game.release(27);
//   game.type("Anna\r");
//   game.capture("menu");    // build/test-artifacts/menu.png, to look at
//
// Input goes through the SDL event queue, exactly as a player's would, so it is seen
// by the frame after it was given.
#pragma once

#include <cstdint>
#include <string>

class Harness {
public:
    struct Options {
        // Runs the game's start-up at once; turn off to prepare the per-user folder first.
        bool start = true;
        // Off unless the test reads pixels: frames run in full but nothing is rasterized,
        // and each capture draws one more frame first.
        bool drawing = false;
    };
    // The options of a test that reads pixels or captures: every frame drawn.
    static Options drawn();

    Harness();
    explicit Harness(Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // The game's start-up, when Options::start was false.
    void start();
    // Runs n frames; stops early once the game sets its quit flag.
    void frames(int n = 1);
    // Runs frames until the condition holds, at most `limit` frames; true when it held.
    template <typename Condition>
    bool framesuntil(Condition condition, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            frames(1);
        }
        return condition();
    }

    // Pointer, in virtual-screen pixels (converted to the window's pixels for the event).
    void move(int x, int y);
    void click(int x, int y);
    void press(int x, int y);
    void release(int x, int y);
    // Pointer, in window pixels, unconverted.
    void movewindow(int wx, int wy);
    void clickwindow(int wx, int wy);

    // Keys by the game's virtual-key codes: 13 Return, 27 Escape, 113 F2, 114 F3 ...
    void hold(int vk);
    void release(int vk);
    void tap(int vk);  // held for one frame, then released
    // Typed text, Latin-1; '\b' is Backspace and '\r' or '\n' Return.
    void type(const std::string& text);

    void suspend();      // the window loses focus
    void resume();       // and gains it again
    void closewindow();  // the user asks to close

    // The canvas as it stands after the last frame, written to build/test-artifacts/<name>.png
    // (with drawing off, after one more frame drawn for it).
    std::string capture(const std::string& name);
    // One canvas pixel as 0xRRGGBBAA.
    std::uint32_t pixel(int x, int y) const;

    // The per-user folder of this run, and the build folder with data/ in it; captures go to
    // test-artifacts/ in it, or to $MORVANDEL_TEST_ARTIFACTS when that is set.
    const std::string& userfolder() const { return userfolder_; }
    static std::string buildfolder();
    static std::string artifactsfolder();

private:
    int towindowx(int x) const;
    int towindowy(int y) const;
    void pushbutton(bool down, int wx, int wy);

    std::string home_;
    std::string userfolder_;
    int windowx_ = 0, windowy_ = 0;
    bool started_ = false;
};
