// The whole platform the game may call: window and display, drawing, pixel-exact
// overlap, input, timers, sound channels, files, strings, random numbers and the
// few desktop services the game needs. Nothing here includes a game header, and the
// game includes nothing of SDL, libpng, libjpeg or libvorbisfile.
//
// A null handle means "absent": every operation given one does nothing and gives
// 0, "" or false. Strings are Latin-1 bytes, one character per byte.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

// ---------------------------------------------------------------------------
// Handles

struct PlatformImage;
struct PlatformSound;
struct PlatformChannel;
struct PlatformTimer;
struct PlatformStream;
struct PlatformIcon;

// A picture is released when its last handle is dropped.
using TImage = std::shared_ptr<PlatformImage>;
// A sound is released when its last handle is dropped; channels still playing it end.
using TSound = std::shared_ptr<PlatformSound>;
// A channel plays on when its handle is dropped; the handle only lets it be steered.
using TChannel = std::shared_ptr<PlatformChannel>;
using TTimer = std::shared_ptr<PlatformTimer>;
using TStream = std::shared_ptr<PlatformStream>;
using TIcon = std::shared_ptr<PlatformIcon>;

// Window handles: 0 none, otherwise a small id that stays the same for the whole run.
using TWindow = std::int32_t;
// An item of the shell's folder namespace; null when the folder is unknown.
using TItemIdList = std::shared_ptr<const std::string>;

struct TRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// Thrown by ReadInt, WriteInt, ReadString and WriteString on a short read or a failed write.
struct StreamError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// ---------------------------------------------------------------------------
// Constants

constexpr std::int32_t GWL_STYLE = -16;
constexpr std::int32_t WS_MINIMIZEBOX = 0x20000;
constexpr std::int32_t WM_SETICON = 0x80;
constexpr std::int32_t ICON_BIG = 1;
constexpr std::int32_t SW_MINIMIZE = 6;
constexpr std::int32_t AppSuspend = 0x101;
constexpr std::int32_t AppResume = 0x102;

// Blend modes of SetBlend.
constexpr std::int32_t BLEND_SOLID = 2;
constexpr std::int32_t BLEND_ALPHA = 3;
constexpr std::int32_t BLEND_LIGHT = 4;

// ---------------------------------------------------------------------------
// Start-up, window and display

// Starts video, events, timers and audio, then opens the audio device. With no
// device the game runs silent and every LoadSound gives null.
void InitPlatform();
// Closes audio and the window, then exits with status 0. Saves nothing.
[[noreturn]] void EndProgram();

// Read when the display opens.
extern std::string WindowTitle;

// 1 when a full-screen display of w x h at depth 32 fits the desktop. Hertz 0 means any.
std::int32_t HasGraphicsMode(std::int32_t w, std::int32_t h, std::int32_t depth, std::int32_t hertz);
// Depth 32: full screen, presented to the game as a w x h display. Depth 0: a window
// whose client area is w x h. Reuses the one window and renderer, so pictures survive.
// The virtual resolution becomes w x h.
std::int32_t OpenDisplay(std::int32_t w, std::int32_t h, std::int32_t depth, std::int32_t hertz,
                         std::int32_t flags);
// Resolution of all drawing, stretched onto the display on present.
void SetResolution(std::int32_t w, std::int32_t h);
// Clears the whole canvas to black (and takes the window's pending events).
void Cls();
// Presents the canvas, with vertical sync when sync is 1. Throws a std::string when
// the renderer is lost and cannot be restored.
void Flip(std::int32_t sync);
// The bytes of the text and a newline on standard output, flushed.
void PrintLine(const std::string& text);

// ---------------------------------------------------------------------------
// Drawing state and pictures

void SetColor(std::int32_t r, std::int32_t g, std::int32_t b);  // each clamped to 0..255
void GetColor(std::int32_t& r, std::int32_t& g, std::int32_t& b);
void SetAlpha(float a);  // clamped to 0..1
float GetAlpha();
void SetBlend(std::int32_t mode);  // BLEND_SOLID, BLEND_ALPHA or BLEND_LIGHT
void SetScale(float sx, float sy);  // about the handle; negative mirrors, 0 draws nothing
void GetScale(float& sx, float& sy);
void SetRotation(float degrees);  // clockwise on screen, about the handle, after scaling
void SetViewport(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
void SetAutoCenterHandle(std::int32_t on);  // read whenever a picture loads

void CenterImageHandle(const TImage& img);
void SetImageHandlePoint(const TImage& img, std::int32_t x, std::int32_t y);
// A whole PNG or JPEG as one frame; null when missing or undecodable.
TImage LoadImageFile(const std::string& path, std::int32_t flags);
// count frames of cw x ch cut left to right, then top to bottom, from cell first on;
// null also when the picture holds fewer cells.
TImage LoadImageCells(const std::string& path, std::int32_t cw, std::int32_t ch, std::int32_t first,
                      std::int32_t count, std::int32_t flags);
// Why the last LoadImageFile, LoadImageCells or LoadSound gave null, in a few words of
// English ("missing", "damaged", ...); "" when it loaded.
std::string GetLoadFailure();
void DrawImageFrame(const TImage& img, float x, float y, std::int32_t frame);
std::int32_t GetImageWidth(const TImage& img);
std::int32_t GetImageHeight(const TImage& img);
// Releases happen when the last handle is dropped; nothing is left to collect.
void CollectGarbage();

// True when some canvas pixel is covered by an opaque pixel (alpha >= 128) of both
// frames, each placed by its handle at its position truncated to whole pixels, under
// the current scale and rotation.
bool TestImagesOverlap(const TImage& img, float x, float y, std::int32_t frame, const TImage& probe,
                       float px, float py, std::int32_t pframe);

// ---------------------------------------------------------------------------
// Input

std::int32_t GetMouseX();  // display pixels
std::int32_t GetMouseY();
std::int32_t TakeMouseClicks(std::int32_t button);  // presses since the last take
// Held; a press let go before any read still reads held in the frame that reads it.
std::int32_t IsMouseButtonHeld(std::int32_t button);
std::int32_t IsKeyHeld(std::int32_t vk);  // virtual-key codes: 13 Return, 27 Escape, 112.. F1..
std::int32_t TakeTypedChar();  // 0 when none; 8 Backspace, 13 Return
void FlushKeyboard();
std::int32_t TakeCloseRequest();
// 1 once after SIGTERM or SIGINT (the session ends, Ctrl-C): save and end at once.
std::int32_t TakeTerminateRequest();
std::int32_t PeekQueuedEvent();
void PollQueuedEvent();
std::int32_t GetCurrentEventId();

// ---------------------------------------------------------------------------
// Timers and clock

TTimer CreateTickTimer(std::int32_t hz, std::int32_t event = 0);
std::int32_t WaitForTimerTick(const TTimer& t);
std::int32_t GetTimerTicks(const TTimer& t);
std::int32_t GetMillisecs();

// ---------------------------------------------------------------------------
// Sound and channels

TSound LoadSound(const std::string& path, std::int32_t flags);  // flags 1: loops
TChannel AllocChannel();
TChannel PlaySoundOn(const TSound& sound, const TChannel& channel = nullptr);
TChannel CueSoundOn(const TSound& sound, const TChannel& channel = nullptr);
void ResumeChannel(const TChannel& ch);
void PauseChannel(const TChannel& ch);
void StopChannel(const TChannel& ch);
std::int32_t IsChannelPlaying(const TChannel& ch);
void SetVolume(const TChannel& ch, float v);  // clamped to 0..1
void SetPan(const TChannel& ch, float p);     // -1 left .. 1 right, clamped

// ---------------------------------------------------------------------------
// Files and streams

// Only a regular file is opened (it is never waited for); anything else in its place is
// logged and counts as missing.
TStream OpenForReading(const std::string& path);
// The bytes go to a temporary file beside the target, renamed over it by CloseStream.
TStream OpenForWriting(const std::string& path);
// 1 when the stream closed with its work done: a written file reached the disk (written,
// flushed, synced, renamed over its target, the folder synced). 0 otherwise, and the
// target is left as it was unless only the folder's sync failed.
std::int32_t CloseStream(const TStream& s);
std::int32_t IsStreamAtEnd(const TStream& s);
std::int32_t ReadInt(const TStream& s);
void WriteInt(const TStream& s, std::int32_t v);
std::string ReadString(const TStream& s, std::int32_t n);
void WriteString(const TStream& s, const std::string& text);
std::string ReadLine(const TStream& s);
void WriteLine(const TStream& s, const std::string& text);
std::int32_t OpenDirectory(const std::string& path);
std::int32_t MakeDirectory(const std::string& path, std::int32_t recursive);

// Why the last file operation that failed did so: a kind, for telling the player, and the
// system's own words, for the log. Opening for writing, writing and closing set it.
constexpr std::int32_t FILE_NOSPACE = 1;   // the disk, or the user's share of it, is full
constexpr std::int32_t FILE_READONLY = 2;  // the disk is mounted read-only
constexpr std::int32_t FILE_DENIED = 3;    // no permission to write there
constexpr std::int32_t FILE_NOFOLDER = 4;  // the folder is gone
constexpr std::int32_t FILE_FAILED = 5;    // anything else the system reported
std::int32_t GetFileError();
std::string GetFileErrorText();
// The path as the system spells it, for log lines.
std::string GetSystemPath(const std::string& path);
// Renames a file over whatever has the new name; 1 when done (GetFileError says why not).
std::int32_t RenameFile(const std::string& from, const std::string& to);
// Removes the temporary copies that writes of this file cut short (a crash, a kill) left
// beside it, each with a log line; gives how many.
std::int32_t RemoveInterruptedWrites(const std::string& path);

// ---------------------------------------------------------------------------
// Strings and numbers

std::int32_t ParseInt(const std::string& text);
std::string FormatInt(std::int32_t n);
std::string ConcatStrings(const std::string& a, const std::string& b);
std::string GetLeftChars(const std::string& text, std::int32_t n);
std::string GetSubstring(const std::string& text, std::int32_t first, std::int32_t count);
std::string TrimSpaces(const std::string& text);
std::int32_t CompareStrings(const std::string& a, const std::string& b);
std::string MakeCharString(std::int32_t code);
std::int32_t GetFirstCharCode(const std::string& text);
std::int32_t TruncateToInt(double x);

// ---------------------------------------------------------------------------
// Random numbers and trigonometry in degrees

void SeedRandom(std::int32_t seed);
std::int32_t GetRandomInt(std::int32_t lo, std::int32_t hi);  // inclusive; reversed bounds swapped
float SinDeg(float degrees);
float CosDeg(float degrees);

// ---------------------------------------------------------------------------
// Per-user folder, desktop, window, pointer and icon

TItemIdList SHGetSpecialFolderLocation(std::int32_t owner, std::int32_t folder);
std::string SHGetPathFromIDList(const TItemIdList& item);
std::int32_t GetDesktopWidth();
std::int32_t GetDesktopHeight();
TWindow GetDesktopWindow();
std::int32_t GetWindowRect(TWindow window, TRect& rect);
TWindow GetActiveWindow();
std::int32_t GetWindowLongA(TWindow window, std::int32_t index);
std::int32_t SetWindowLongA(TWindow window, std::int32_t index, std::int32_t value);
std::int32_t DrawMenuBar(TWindow window);
std::int32_t ShowWindow(TWindow window, std::int32_t command);
TIcon ExtractIconA(std::int32_t instance, const std::string& file, std::int32_t index);
std::int32_t SendMessageA(TWindow window, std::int32_t message, std::int32_t wparam, const TIcon& icon);
void ShowMousePointer();
void HideMousePointer();
void MoveMouse(std::int32_t x, std::int32_t y);
