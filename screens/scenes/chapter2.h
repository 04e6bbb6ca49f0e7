// Chapter 2's places, shared by the game (which draws and hit-tests its objects there), the
// generator (which paints the yard around them) and the tests. Scene pixels of the
// 2732 x 768 scene; the game adds its scroll. Plain data only.
#pragma once

namespace scenes::chapter2 {

// The shed's doorway: the door pictures' top-left corner and their size.
inline constexpr int doorx = 1249, doory = 302, doorw = 68, doorh = 184;
// Murkling2's eyes look out of the doorway, centred here, hit-tested within half-sizes.
inline constexpr int eyesx = 1300, eyesy = 387, eyeshw = 18, eyeshh = 18;

// The woodpile: the iron and both planks on it are centred here, each with the half-sizes
// of its click box.
inline constexpr int pilex = 1295, piley = 620;
inline constexpr int ironhw = 49, ironhh = 36;
inline constexpr int plank1hw = 113, plank1hh = 24;
inline constexpr int plank2hw = 101, plank2hh = 50;

// The standing plank turns about its foot, which stands on the heap of dug earth; the
// foot's place in the plank pictures is their handle.
inline constexpr int plankx = 1932, planky = 700;
inline constexpr int plankfootx = 56, plankfooty = 384;
// The crow perches on the plank's top with its centre at this height.
inline constexpr int crowy = 295;

}  // namespace scenes::chapter2
