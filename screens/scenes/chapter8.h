// Chapter 8's places, shared by the game (which draws and hit-tests its objects there), the
// generator (which paints the boathouse with its generator, socket and lamps) and the tests.
// Scene pixels of the 2732 x 768 scene; the game adds its scroll. Plain data only.
#pragma once

namespace scenes::chapter8 {

struct Spot {
    int x, y;
};

// The generator painted in the wall: its genw x genh box centred here, which its highlight
// covers. Its panel lamps run from the first one, this far from the centre, a step each.
inline constexpr int genx = 727, geny = 605, genw = 250, genh = 200;
inline constexpr int genlampdx = 18, genlampdy = -71, genlampstepx = 10, genlampstepy = -3;

// The seven lamps, lit one after another: the last stands on the workbench, the others
// hang from the roof.
inline constexpr Spot lamps[7] = {{1856, 452}, {1659, 250}, {1583, 348}, {1497, 270},
                                  {1596, 280}, {1801, 269}, {1574, 605}};

// The socket low on the wall; the plugged-in cable's picture is centred below it, and
// anywhere near that takes the carried cable.
inline constexpr int socketx = 1234, sockety = 652, plugy = 697;

// The trunk with its lid, and the cable lying in it.
inline constexpr int trunkx = 2280, trunky = 670, lidy = 612;
inline constexpr int cablex = 2275, cabley = 645;

}  // namespace scenes::chapter8
