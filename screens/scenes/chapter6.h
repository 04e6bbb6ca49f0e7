// Chapter 6's places, shared by the game (which draws and hit-tests its objects there), the
// generator (which paints the mill's wall, its window and the control plate behind the door)
// and the tests. Scene pixels of the 2732 x 768 scene; the game adds its scroll. Plain data
// only.
#pragma once

namespace scenes::chapter6 {

// The window painted in the wall, and its pictures centred on it.
inline constexpr int windowx = 1789, windowy = 142;
// The door frame (door1.png, framew x frameh) by its top-left corner; the sliding panel
// starts centred in its opening, over the lever and its lamps.
inline constexpr int framex = 2130, framey = 410, framew = 600, frameh = 320;
inline constexpr int panelx = 2290, panely = 585;
// The lever turns about its slot on the control plate; its lamps light beside it.
inline constexpr int leverx = 2195, levery = 592;
inline constexpr int lampsx = 2202, lampsy = 617;
// The lever turns about this point of its picture, its handle; its larger highlight about
// its own.
inline constexpr int leverpivotx = 3, leverpivoty = 34, leverglowpivotx = 8, leverglowpivoty = 39;
// The two stones lying on the grass.
inline constexpr int stone1x = 1800, stone1y = 740;
inline constexpr int stone2x = 1870, stone2y = 720;

}  // namespace scenes::chapter6
