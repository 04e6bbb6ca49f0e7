// The title landscape's lit windows, shared by the game (which blinks a light over each,
// shell/backgrounds.cpp), the generator (which paints each window's frame and dark pane
// into the middle layer's right half, e2b) and the tests. Plain data only.
#pragma once

namespace scenes::title {

struct Spot {
    int x, y;
};

// Top-left corners of the window lights inside e2b, and the size of a light's picture.
inline constexpr Spot lights[11] = {{374, 85},  {311, 173}, {369, 131}, {450, 141}, {315, 244}, {348, 216},
                                    {451, 201}, {321, 316}, {402, 310}, {470, 297}, {549, 354}};
inline constexpr int lightw = 16, lighth = 20;

}  // namespace scenes::title
