// The pig, its cannon and the ninja: the little shows a reveal card puts on when taken.
#include <cmath>

#include "makedata/uidraw.h"

namespace makedata::ui {

using namespace style;

namespace {

// The creatures' own colours, by what they paint.
namespace tone {
// The pig's cannon: its barrel.
constexpr uint32_t barrellight = 0x8a8aa0;
constexpr uint32_t barrel = 0x5a5a72;
constexpr uint32_t barreldeep = 0x34344a;
// The pig's goggles.
constexpr uint32_t goggle = 0xbfe6f2;
// The ninja's wooden practice sword.
constexpr uint32_t blade = 0xe0c08a;
}  // namespace tone

const Color pink = style::pigpink;
const Color cloth = style::ninjacloth;

// Draws a two-tone line: ink first, 2.4 wider than the colour that follows, so 1.2 of ink shows
// along each side. Swapping the strokes would bury the colour.
void limb(Canvas& c, Point a, Point b, float w, Color col) {
    stroke(c, makedata::line(a.x, a.y, b.x, b.y), w + 2.4f, ink);
    stroke(c, makedata::line(a.x, a.y, b.x, b.y), w, col);
}

}  // namespace

Canvas pigcannon() {
    Canvas c(100, 80);
    Canvas art(100, 80);
    // Carriage and wheel first, the barrel resting on them.
    shaded(art, polygon({{40, 68}, {84, 68}, {80, 52}, {56, 42}}), Affine{}, wood, 1.2f);
    // The barrel is modelled lying along +x from its pivot at the origin, then turned and moved
    // onto the carriage. At -122 degrees the mouth, local (48, 0), lands near (37, 9): up and to
    // the left.
    Affine barrel = then(rotation(-122.0f), translation(62.0f, 50.0f));
    Path tube = Path().moveto(-4, -12).lineto(46, -9).lineto(46, 9).lineto(-4, 12).cubicto(-16, 12, -16, -12, -4, -12).close();
    // The gradient takes canvas coordinates while the tube is given in local ones, so both
    // gradient ends go through the same transform. Without that the shading would not run across
    // the tilted barrel.
    shape(art, tube, barrel,
          lineargradient(apply(barrel, {0, -12}), apply(barrel, {0, 12}),
                         {{0.0f, rgb(tone::barrellight)}, {0.35f, rgb(tone::barrel)}, {1.0f, rgb(tone::barreldeep)}}),
          1.2f);
    shaded(art, roundrect(40, -12, 9, 24, 3), barrel, gold, 1.0f);
    shaded(art, roundrect(14, -11, 5, 22, 2), barrel, gold, 0.8f);
    // The highlight drifts from -6 to -5 because the tube tapers, from a half width of 12 at the
    // breech to 9 at the mouth.
    line(art, Path().moveto(0, -6).lineto(40, -5), barrel, 2.0f, rgb(pal::white, 0.35f));
    // The dark mouth where the pig sits.
    shape(art, ellipse(48, 0, 3, 9), barrel, style::nightviolet);
    fill(art, circle(64.0f, 60.0f, 15.0f), ink);
    fill(art, circle(64.0f, 60.0f, 13.5f), radialgradient({60, 56}, 16.0f, woodlight, wooddark));
    for (int i = 0; i < 6; ++i) {
        float a = i * 3.14159265f / 3.0f;
        // Spokes stand 60 degrees apart: i = 1 ends at about (70, 70.4). They stop at 12, inside
        // the 13.5 wheel, and the hub drawn next covers the point where they meet.
        stroke(art, makedata::line(64.0f, 60.0f, 64.0f + 12.0f * std::cos(a), 60.0f + 12.0f * std::sin(a)), 2.0f, fade(ink, 0.7f));
    }
    fill(art, circle(64.0f, 60.0f, 4.0f), gold);
    stroke(art, circle(64.0f, 60.0f, 13.5f), 2.0f, fade(wooddark, 0.8f));
    // The shadow is taken from the finished drawing, which is why everything is painted on art
    // first. It must go into c before art does, or it would lie on top of the cannon.
    shadow(c, art, 0.0f, 2.0f, 2.0f, shadowink);
    draw(c, art, 0.0f, 0.0f);
    return c;
}

// Pose 1 sitting, 2 ready (goggles down), 3 flying off to the left.
Canvas pig(int pose) {
    Canvas c(48, 40);
    // Pose is compared with 1 and 3 alone: any other value gives the sitting body with the goggles
    // down.
    bool flying = pose == 3;
    float bx = flying ? 26.0f : 28.0f, by = flying ? 20.0f : 25.0f;
    if (flying) {
        for (int i = 0; i < 3; ++i) stroke(c, makedata::line(40.0f + i * 2.0f, 12.0f + i * 7.0f, 47.0f, 12.0f + i * 7.0f), 1.5f, rgb(pal::white, 0.8f));
    }
    // Legs behind the body.
    if (flying) {
        limb(c, {30, 26}, {40, 30}, 3.5f, darker(pink, 0.1f));
        limb(c, {20, 26}, {10, 31}, 3.5f, darker(pink, 0.1f));
    } else {
        limb(c, {22, 30}, {21, 36}, 4.0f, darker(pink, 0.1f));
        limb(c, {34, 30}, {35, 36}, 4.0f, darker(pink, 0.1f));
    }
    // The tail hangs from the body centre, so it follows the body between poses: it starts at (42,
    // 23) sitting and at (40, 18) flying.
    stroke(c, Path().moveto(bx + 14, by - 2).cubicto(bx + 20, by - 8, bx + 22, by + 2, bx + 17, by), 1.6f, ink);
    shaded(c, ellipse(bx, by, flying ? 15.0f : 13.0f, flying ? 9.0f : 10.0f), Affine{}, pink, 1.2f);
    // Head, ear, snout, cap and goggles are all offsets from this point. In flight the snout
    // reaches x = 12 - 8 - 3.5 = 0.5, so the head has hardly any room to move left.
    float hx = flying ? 12.0f : 15.0f, hy = flying ? 17.0f : 18.0f;
    shaded(c, Path().moveto(hx + 2, hy - 7).lineto(hx + 8, hy - 15).lineto(hx + 9, hy - 5).close(), Affine{}, darker(pink, 0.1f), 1.0f);
    shaded(c, circle(hx, hy, 9.0f), Affine{}, pink, 1.2f);
    shaded(c, ellipse(hx - 8.0f, hy + 2.0f, 3.5f, 4.5f), Affine{}, style::pigsnout, 0.9f);
    fill(c, circle(hx - 8.8f, hy + 1.0f, 0.9f), style::pignostril);
    fill(c, circle(hx - 8.8f, hy + 3.4f, 0.9f), style::pignostril);
    // An aviator's cap: the pig takes its flight seriously.
    fill(c, Path().moveto(hx - 7, hy - 4).cubicto(hx - 7, hy - 12, hx + 7, hy - 12, hx + 8, hy - 3).close(), style::capbrown);
    // The same curve as the fill but left open, so the dome gets an ink line and the lower edge
    // does not.
    stroke(c, Path().moveto(hx - 7, hy - 4).cubicto(hx - 7, hy - 12, hx + 7, hy - 12, hx + 8, hy - 3), 1.0f, ink);
    if (pose == 1) {
        fill(c, circle(hx - 3.0f, hy - 1.0f, 1.4f), ink);
        stroke(c, circle(hx + 1.0f, hy - 8.0f, 2.6f), 1.0f, ink);  // goggles up on the cap
        fill(c, circle(hx + 1.0f, hy - 8.0f, 2.0f), rgb(tone::goggle));
    } else {
        fill(c, circle(hx - 3.0f, hy - 1.5f, 3.0f), ink);
        fill(c, circle(hx - 3.0f, hy - 1.5f, 2.2f), rgb(tone::goggle));
        fill(c, circle(hx - 3.6f, hy - 2.2f, 0.7f), rgb(pal::white));
    }
    if (flying) {
        Path scarf = Path().moveto(hx + 6, hy + 5).cubicto(hx + 14, hy + 2, hx + 22, hy - 4, hx + 32, hy - 6);
        stroke(c, scarf, 4.0f, ink);
        stroke(c, scarf, 2.5f, berry);
    }
    // Runs last because it takes no path and works on the whole drawing, scarf included.
    outline(c, 0.6f, fade(ink, 0.5f));
    return c;
}

namespace {

// One frame of the show, in units of the 120 by 140 canvas with y growing downwards.
struct NinjaPose {
    Point head;                     // head centre
    Point body;                     // torso centre
    // Index 0 joins the left shoulder or hip and index 1 the right one. In the slash both hands
    // are on the left, so the right arm crosses the chest.
    Point hands[2], feet[2];        // limb ends (shoulders and hips follow the torso)
    // The hilt equals hands[1] in each pose. Nothing in the drawing code ties them together, so
    // move both or the sword leaves the hand.
    Point blade0, blade1;           // the wooden blade, hilt to tip
    float lean;                     // degrees
    bool swoosh;
};

// Crouch, leap, slash, land: the ninja runs through them from age 15 to 25.
const NinjaPose poses[] = {
    {{60, 62}, {60, 94}, {{38, 96}, {80, 88}}, {{44, 122}, {78, 122}}, {80, 88}, {104, 70}, -6.0f, false},
    {{56, 44}, {58, 76}, {{36, 58}, {82, 50}}, {{42, 100}, {76, 98}}, {82, 50}, {96, 18}, 8.0f, false},
    {{62, 52}, {60, 84}, {{40, 76}, {30, 76}}, {{40, 116}, {86, 112}}, {30, 76}, {6, 100}, -14.0f, true},
    {{60, 54}, {60, 88}, {{84, 54}, {40, 100}}, {{42, 124}, {80, 124}}, {40, 100}, {20, 122}, 0.0f, false},
};

}  // namespace

// Poses count from 1 to 4 and n indexes the table directly, so the caller must stay in that range.
Canvas ninja(int n) {
    const NinjaPose& p = poses[n - 1];
    Canvas art(120, 140);
    if (p.swoosh) {
        // The arc's centre is fixed at (60, 84), the torso centre of the slash pose; if that pose
        // moves, move this too.
        Path arc1 = arc(60.0f, 84.0f, 50.0f, 40.0f, -70.0f, 140.0f);
        stroke(art, arc1, 7.0f, rgb(pal::white, 0.35f));
        stroke(art, arc1, 3.0f, rgb(pal::white, 0.6f));
    }
    Point hips[2] = {{p.body.x - 9, p.body.y + 12}, {p.body.x + 9, p.body.y + 12}};
    // Joints ignore the lean. They lie at most 15.7 from the torso centre, less than its smaller
    // radius of 17, so they stay within the torso at any tilt.
    Point shoulders[2] = {{p.body.x - 12, p.body.y - 10}, {p.body.x + 12, p.body.y - 10}};
    for (int i = 0; i < 2; ++i) limb(art, hips[i], p.feet[i], 8.0f, cloth);
    for (int i = 0; i < 2; ++i) fill(art, ellipse(p.feet[i].x, p.feet[i].y + 2.0f, 7.0f, 4.0f), ink);
    // The blade: a wooden practice sword, harmless and proud.
    limb(art, p.blade0, p.blade1, 4.5f, rgb(tone::blade));
    // Wraps the first 15 percent of the blade as a grip: in the crouch, from (80, 88) to (83.6,
    // 85.3).
    stroke(art, makedata::line(p.blade0.x, p.blade0.y, p.blade0.x + (p.blade1.x - p.blade0.x) * 0.15f,
                     p.blade0.y + (p.blade1.y - p.blade0.y) * 0.15f), 5.0f, berrydark);
    Affine torso = then(rotation(p.lean), translation(p.body.x, p.body.y));
    shaded(art, ellipse(0, 0, 17, 21), torso, cloth, 1.4f);
    shape(art, roundrect(-17, 4, 34, 6, 3), torso, berry);
    // Arms follow the torso so they pass in front of it, while the legs went in earlier and sit
    // behind.
    for (int i = 0; i < 2; ++i) limb(art, shoulders[i], p.hands[i], 7.0f, cloth);
    // Hands come after the blade, so the fist covers the hilt and seems to hold it.
    for (int i = 0; i < 2; ++i) {
        fill(art, circle(p.hands[i].x, p.hands[i].y, 5.0f), ink);
        fill(art, circle(p.hands[i].x, p.hands[i].y, 3.8f), style::ninjaskin);
    }
    ninjaface(art, place(p.head.x, p.head.y, 44.0f, p.lean));
    Canvas c(120, 140);
    shadow(c, art, 0.0f, 3.0f, 2.5f, shadowink);
    draw(c, art, 0.0f, 0.0f);
    return c;
}

}  // namespace makedata::ui
