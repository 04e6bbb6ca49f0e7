// Chapter 9's ship, shared by the game (which draws the ship at its place and the pieces on
// board at offsets from it, and hit-tests them there), the generator (which paints the
// doorway, the lever's box and the lamp fittings into the ship's picture) and the tests.
// Plain data only.
#pragma once

namespace scenes::chapter9 {

struct Spot {
    int x, y;
};

// The ship's picture; its centre is the ship's place. Offsets below are from that centre.
inline constexpr int shipw = 1000, shiph = 400;
// The side door's pictures are centred on the doorway, the lever on its box by the stern.
inline constexpr Spot door = {50, 75};
inline constexpr Spot lever = {470, 70};
// The four lamps along the deckhouse, lit one after another.
inline constexpr Spot lamps[4] = {{-20, -28}, {5, -23}, {27, -18}, {47, -14}};
// The lever turns about this point of its picture, its handle.
inline constexpr Spot leverpivot = {6, 52};

}  // namespace scenes::chapter9
