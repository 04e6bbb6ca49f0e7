// Shared by the platform's own files; the game never includes this.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Texture;
struct SDL_Window;

// A loaded picture: one or more frames of equal size sharing one handle point.
struct PlatformImage {
    std::int32_t w = 0, h = 0;  // frame size
    std::int32_t handlex = 0, handley = 0;
    // Per frame: RGBA pixels until the frame is first drawn, then its texture.
    std::vector<std::vector<std::uint8_t>> pixels;
    std::vector<std::vector<std::uint8_t>> alpha;  // kept for the overlap test
    std::vector<SDL_Texture*> textures;
    std::int32_t generation = 0;  // of the renderer that made the textures
    ~PlatformImage();
    std::int32_t frames() const { return static_cast<std::int32_t>(alpha.size()); }
};

namespace plat {

// The drawing state that every draw and overlap test reads.
struct DrawState {
    std::int32_t r = 255, g = 255, b = 255;
    float alpha = 1.0f;
    std::int32_t blend = 3;
    float scalex = 1.0f, scaley = 1.0f;
    float rotation = 0.0f;
    bool autocenter = false;
};
extern DrawState drawstate;

// The game window, or null before the display opens.
SDL_Window* GameWindow();
// Texture of one frame for the current renderer, made on first use; null without one.
SDL_Texture* FrameTexture(PlatformImage& img, std::int32_t frame);
void DestroyTextures(PlatformImage& img);
std::int32_t RendererGeneration();
// The renderer lost its device: every texture is gone, and Flip reports it.
void NoteRendererLost();

// Resolves a path as the game writes it: backslashes become slashes, doubled slashes
// collapse; a path below data/ is lower-cased; a relative path lies in the base folder.
std::string ResolvePath(const std::string& path);
// Slash rules only, for the per-user folder's paths, which keep their case.
std::string NormaliseSlashes(const std::string& path);
bool ReadWholeFile(const std::string& resolved, std::vector<std::uint8_t>& out);

// Decoded RGBA pixels (byte order R, G, B, A), row by row.
struct Pixels {
    std::int32_t w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
};
bool DecodePng(const std::uint8_t* data, std::size_t size, Pixels& out);
bool DecodeJpeg(const std::uint8_t* data, std::size_t size, Pixels& out);
bool DecodePicture(const std::uint8_t* data, std::size_t size, Pixels& out);  // by signature
bool WritePng(const std::string& path, const Pixels& px);
bool LoadPixels(const std::string& path, Pixels& out);  // a picture file, resolved and decoded

// Audio device, opened by InitPlatform after SDL's audio starts; silent when it fails.
void OpenAudio();
void CloseAudio();

// Takes the window's pending events into the input state (input.cpp).
void PumpEvents();
void ResetInput();
// The display the game sees and the window's real size, for scaling the mouse.
void SetMouseScale(std::int32_t displayw, std::int32_t displayh, std::int32_t windoww,
                   std::int32_t windowh);

}  // namespace plat
