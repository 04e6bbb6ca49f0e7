// Chapter 3's places, shared by the game (which draws and hit-tests its objects there), the
// generator (which paints the clearing, the car and the stump around them) and the tests.
// Scene pixels of the 2732 x 768 scene; the game adds its scroll. Plain data only.
#pragma once

namespace scenes::chapter3 {

struct Spot {
    int x, y;
};

// The oak stands with its foot here; the standing and the felled oak pictures have their
// foot, their handle, at these points of theirs, and the shadow's foot lies at its own.
inline constexpr int treex = 2203, treefoot = 426;
inline constexpr Spot standingfoot = {210, 726}, felledfoot = {206, 725}, shadowfoot = {900, 60};

// The car's picture and its rear door's pictures are centred here; the saw waits in the
// boot behind the door.
inline constexpr int carx = 2208, cary = 481;
inline constexpr int cardoorx = 2455, cardoory = 599;
inline constexpr int sawx = 2478, sawy = 652;

// The tarpaulin's picture (planew x planeh) is centred here, over the canister; its nails
// sit at the eyelets, points of the tarpaulin's picture.
inline constexpr int planex = 513, planey = 568, planew = 600, planeh = 110;
inline constexpr Spot nails[4] = {{13, 24}, {264, 4}, {198, 90}, {573, 55}};
inline constexpr int canisterx = 453, canistery = 566;
inline constexpr int pliersx = 860, pliersy = 670;

}  // namespace scenes::chapter3
