// Chapter 10's ship sailing off, shared by the game, the generator and the tests. Plain
// data only.
#pragma once

namespace scenes::chapter10 {

// Where the small ship floats on the ending's sea (scene pixels), and the point of its
// picture placed there and rocked about, its handle.
inline constexpr int shipx = 860, shipy = 340;
inline constexpr int shiphandlex = 162, shiphandley = 122;

}  // namespace scenes::chapter10
