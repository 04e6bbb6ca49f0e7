// Chapter 7's places, shared by the game (which draws and hit-tests its objects there), the
// generator (which paints the warehouse wall, the key cabinet, the lamp post and the crane's
// jib around them) and the tests. Centres of the pictures, in scene pixels of the
// 2732 x 768 scene; the game adds its scroll. Plain data only.
#pragma once

namespace scenes::chapter7 {

// The key cabinet on the wall: its door pictures (boxw x boxh) cover it exactly. The key
// hangs inside.
inline constexpr int boxx = 1232, boxy = 456, boxw = 76, boxh = 126;
inline constexpr int keyx = 1228, keyy = 502;
// The lock on the sliding door, and the door (doorw wide) over the doorway it closes.
inline constexpr int lockx = 1336, locky = 458;
inline constexpr int doorx = 1486, doory = 408, doorw = 260;
// The lamp post's light, and the mast lamp over the yard that lights with the crane.
inline constexpr int lamppostx = 985;
inline constexpr int mastlampx = 1789, mastlampy = 211;
// The crane runs on the jib above the yard: its hook comes down here on a screen 1024
// wide, further right on the wider ones.
inline constexpr int cranexnarrow = 1900, cranexwide = 2150;

}  // namespace scenes::chapter7
