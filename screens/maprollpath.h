// The map roll's two tables, shared by the game (which walks the arrow and the horde
// along the road and places the stage marks) and the generator (which draws the road on
// story/mapmiddle.png and each mark at its stage's place), so the two cannot drift apart.
// Plain data only: the game includes this without anything else of the generator.
#pragma once

namespace maproll {

struct Spot {
    int x, y;
};

// The unrolled sheet (story/mapmiddle.png) and the roll ends beside it: the game places the
// sheet by its centre and each end by the middle of the edge where it meets the sheet.
inline constexpr int sheetw = 900, sheeth = 768, endw = 96;

// Point k is where level k lies on the sheet: x from the sheet's left edge, y a screen y
// (the sheet's top is at 0 on a 768-high screen). Points 105..119 are unused and (0, 0).
inline constexpr int pathslots = 120;
inline constexpr int pathpoints = 105;
inline constexpr Spot path[pathslots] = {
    {35, 630}, {75, 655}, {110, 650}, {140, 649}, {168, 652}, {194, 645}, {210, 627},
    {197, 607}, {160, 598}, {90, 600}, {20, 597}, {30, 575}, {55, 560}, {82, 552},
    {110, 548}, {138, 550}, {166, 556}, {195, 560}, {225, 560}, {256, 558}, {286, 560},
    {316, 566}, {346, 578}, {366, 596}, {362, 618}, {346, 634}, {322, 644}, {344, 655},
    {372, 652}, {394, 638}, {404, 618}, {404, 596}, {428, 590}, {445, 610}, {455, 634},
    {478, 644}, {500, 632}, {510, 610}, {506, 586}, {488, 568}, {468, 556}, {488, 546},
    {510, 544}, {530, 546}, {556, 544}, {576, 532}, {596, 528}, {620, 530}, {640, 516},
    {636, 484}, {615, 435}, {590, 448}, {570, 472}, {530, 478}, {475, 482}, {420, 462},
    {405, 405}, {396, 384}, {402, 364}, {424, 350}, {448, 348}, {468, 358}, {474, 378},
    {462, 398}, {446, 414}, {440, 434}, {456, 446}, {480, 440}, {500, 424}, {512, 402},
    {520, 380}, {516, 356}, {502, 336}, {492, 316}, {500, 294}, {520, 276}, {536, 258},
    {530, 236}, {512, 222}, {496, 206}, {516, 196}, {538, 204}, {562, 206}, {586, 198},
    {606, 184}, {612, 164}, {606, 146}, {590, 132}, {568, 126}, {560, 112}, {574, 100},
    {600, 100}, {652, 126}, {712, 150}, {778, 168}, {830, 150}, {820, 118}, {790, 100},
    {756, 96}, {730, 70}, {712, 44}, {706, 30}, {704, 20}, {703, 12}, {703, 12},
};

// Top-left corner of stage mark s (1..27) relative to the sheet's top-left corner.
inline constexpr Spot marks[28] = {
    {0, 0},
    {36, 655},  {83, 655},  {40, 635},  {-1, 629}, {-1, 629}, {-2, 620}, {301, 554}, {301, 545}, {301, 545},
    {407, 544}, {407, 536}, {407, 533}, {540, 503}, {540, 492}, {540, 488}, {373, 343}, {373, 343}, {373, 343},
    {450, 312}, {446, 260}, {446, 198}, {524, 164}, {525, 141}, {525, 93},  {793, 93},  {707, 93},  {692, 55},
};

// The last level of stage s (0..27), as the level tables give it.
inline constexpr int stageend[28] = {0,  3,  6,  9,  12, 15, 19, 22, 26, 31, 34, 38, 43, 46,
                                     50, 55, 58, 62, 67, 70, 74, 79, 82, 86, 91, 94, 98, 103};

}  // namespace maproll
