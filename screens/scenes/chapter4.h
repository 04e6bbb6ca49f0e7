// Chapter 4's places, shared by the game (which shows each place's picture under the
// pointer and hit-tests it there), the generator (which paints the street around them) and
// the tests. Top-left corners of the pictures, in scene pixels of the 2732 x 768 scene; the
// game adds its scroll. Plain data only.
#pragma once

namespace scenes::chapter4 {

// The puddle on the green (1.png, 150 x 120), the storm cloud in the corner (2.png).
inline constexpr int puddlex = 2020, puddley = 388;
inline constexpr int cloudx = 2557, cloudy = 0;
// The gully by the kerb (its bed 0.png and its light 3.png, 200 x 90), and the heap
// (e3.png) that blocks it until it is cleared.
inline constexpr int gullyx = 1932, gullyy = 676;
inline constexpr int heapx = 1933, heapy = 678;

}  // namespace scenes::chapter4
