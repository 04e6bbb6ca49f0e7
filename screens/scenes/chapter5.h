// Chapter 5's places, shared by the game (which draws and hit-tests the skeleton and the
// crates there), the generator (which paints the cellar, its ledge and its archway around
// them) and the tests. Centres of the pictures, in scene pixels of the 2732 x 768 scene;
// the game adds its scroll. Plain data only.
#pragma once

namespace scenes::chapter5 {

// The skeleton's body, slumped against the barrel.
inline constexpr int bodyx = 1542, bodyy = 672;
// The lower crate (box2) where it starts on the floor.
inline constexpr int box2x = 1580, box2y = 397;
// The upper crate (box1) where it starts, on the ledge before the archway; it slides down
// the ledge's slope, which falls this much per pixel to the right.
inline constexpr int box1x = 1900, box1y = 325;
inline constexpr float ledgeslope = 0.06f;

}  // namespace scenes::chapter5
