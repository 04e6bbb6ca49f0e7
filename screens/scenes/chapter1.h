// Chapter 1's room, shared by the game (which shows the room centred on the screen and
// hit-tests its hiding places), the generator (which paints the room and the carpet's
// pictures) and the tests. Plain data only.
#pragma once

namespace scenes::chapter1 {

// The room is painted at this size; its pixels are screen pixels at a width of 1366.
inline constexpr int roomw = 1366, roomh = 768;

// The hiding places: x from the room's middle column, y a room y. The carpet's pointer
// picture is centred on the carpet, its pull frames a little higher.
inline constexpr int carpetdx = -66, carpety = 587, pully = 557;
inline constexpr int clockdx = -13, clocky = 273;
inline constexpr int pillow1dx = -20, pillow1y = 444;
inline constexpr int pillow2dx = -110, pillow2y = 434;

// Uncle Barnaby in the armchair: the box that answers him, in room pixels.
inline constexpr int unclex0 = 274, unclex1 = 336, uncley0 = 313, uncley1 = 362;

}  // namespace scenes::chapter1
