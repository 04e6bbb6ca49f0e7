// The suits and the little folk of the cards, in the 100-unit design space of uidraw.h.
#include <algorithm>
#include <cmath>

#include "makedata/uidraw.h"

namespace makedata::ui {

using namespace style;

namespace {

// The suits', the folk's and the fruit's own colours.
namespace tone {
// The suits: the leaf with its stalk and veins, the drop, the toadstool and the acorn.
constexpr uint32_t leafstalk = 0x4f7f2c;
constexpr uint32_t leafsuit = 0x5fa23e;
constexpr uint32_t leafvein = 0xd8efb0;
constexpr uint32_t dropsuit = 0x3f86cc;
constexpr uint32_t toadstoolstalk = 0xf4e6c6;
constexpr uint32_t toadstoolcap = 0xce4236;
constexpr uint32_t acornnut = 0xc07a34;
constexpr uint32_t acorncap = 0x7a5030;
constexpr uint32_t acorncapcross = 0x4e3120;
// The folk: the frog's and the pig's cheeks.
constexpr uint32_t frogcheek = 0xf08a7a;
constexpr uint32_t pigcheek = 0xf06a7a;
// The fruit: the pear, the cherries with their stalks, the plum's crease and the blackberry.
constexpr uint32_t pear = 0xb8c94a;
constexpr uint32_t cherrystalk = 0x5a7a2c;
constexpr uint32_t cherry = 0xc0243a;
constexpr uint32_t plumcrease = 0x4a2060;
constexpr uint32_t blackberry = 0x4a2a5e;
// The suits' inks, by suit number.
constexpr uint32_t suitinks[] = {0x3b2a20, 0x3d7a2c, 0x2a62a6, 0xb5332e, 0x8a5224};
}  // namespace tone

// Like the other suit shapes, this is centred on the origin with y growing downwards. The blade
// ends at y = 36, which leaves the space down to 50 for the stalk.
Path leafpath() {
    return Path().moveto(0, -48).cubicto(30, -32, 40, 10, 2, 36).cubicto(-38, 12, -30, -32, 0, -48).close();
}

Path droppath() {
    return Path()
        .moveto(0, -50)
        .cubicto(10, -30, 36, -6, 36, 16)
        .cubicto(36, 38, 20, 50, 0, 50)
        .cubicto(-20, 50, -36, 38, -36, 16)
        .cubicto(-36, -6, -10, -30, 0, -50)
        .close();
}

// The underside arches up to y = 1.5 in the middle, close to the stalk's flat top at y = 2. Change
// one and the other has to follow, or a gap opens between them.
Path cappath() {
    return Path().moveto(-48, 6).cubicto(-48, -44, 48, -44, 48, 6).cubicto(26, 0, -26, 0, -48, 6).close();
}

Path stalkpath() {
    return Path().moveto(-13, 2).cubicto(-12, 22, -20, 38, -16, 48).lineto(16, 48).cubicto(20, 38, 12, 22, 13, 2).close();
}

// The flat top at y = -8 is meant to be covered: the acorn's cap hangs down to y = 2 in the
// middle, so the nut has to be painted before it.
Path nutpath() {
    return Path().moveto(-30, -8).cubicto(-32, 24, -12, 42, 0, 50).cubicto(12, 42, 32, 24, 30, -8).close();
}

Path acorncappath() {
    return Path().moveto(-40, -4).cubicto(-42, -36, 42, -36, 40, -4).cubicto(22, 4, -22, 4, -40, -4).close();
}

}  // namespace

// Out of range numbers take the nearest end of the table: -1 gives the first ink and 9 the last.
Color suitcolor(int s) {
    return rgb(tone::suitinks[std::clamp(s, 0, 4)]);
}

// Joins a suit's parts into one path, without colours or inner details, for callers that need the
// bare outline. Any number other than leaf, drop or toadstool gives the acorn, the same fallback
// suit() uses.
Path suitsilhouette(int s) {
    switch (s) {
        // The stalk is a thin four-sided shape here, where suit() strokes a curve, because a
        // silhouette has to be made of closed areas.
        case leaf: return Path(leafpath()).add(Path().moveto(1, 34).lineto(8, 50).lineto(3, 50).lineto(-3, 36).close());
        case drop: return droppath();
        case toadstool: return Path(cappath()).add(stalkpath());
        default: return Path(nutpath()).add(acorncappath()).add(rect(-4, -46, 8, 16));
    }
}

void suit(Canvas& c, int s, const Affine& m) {
    // The size of one design unit under m. Paths pass through m but line widths do not, so each
    // width that should grow with the picture is multiplied by u.
    float u = unit(m);
    // The rim is 3.2 design units wide but never below 0.8, so small suits keep a visible edge. At
    // u = 0.5 it is 1.6; below u = 0.25 the floor takes over.
    float rim = std::max(0.8f, u * 3.2f);
    switch (s) {
        case leaf: {
            // An ink line one rim wider on each side goes under the coloured one. At u = 0.5 that
            // is 6.7 under 3.5. The leaf follows and covers the upper end of the stalk.
            line(c, Path().moveto(1, 30).quadto(2, 42, 8, 50), m, rim * 2.0f + u * 7.0f, ink);
            line(c, Path().moveto(1, 30).quadto(2, 42, 8, 50), m, u * 7.0f, rgb(tone::leafstalk));
            shaded(c, leafpath(), m, rgb(tone::leafsuit), rim);
            line(c, Path().moveto(1, 32).quadto(-2, -4, 0, -38), m, std::max(0.7f, u * 3.0f), rgb(tone::leafvein, 0.8f));
            // Side veins would clog at small sizes, so they are left out at the scale where the
            // rim reaches its floor, and below.
            if (u > 0.25f)
                for (int i = 0; i < 3; ++i) {
                    // Gives 16, 0 and -16, from the bottom up. The left vein starts 4 lower than
                    // the right one, so the pairs are staggered: for i = 0 they leave the midrib
                    // at 16 and 20.
                    float y = 16.0f - 16.0f * i;
                    line(c, Path().moveto(0, y).lineto(16, y - 12), m, std::max(0.6f, u * 2.2f), rgb(tone::leafvein, 0.6f));
                    line(c, Path().moveto(0, y + 4).lineto(-16, y - 8), m, std::max(0.6f, u * 2.2f), rgb(tone::leafvein, 0.6f));
                }
            break;
        }
        case drop: {
            shaded(c, droppath(), m, rgb(tone::dropsuit), rim);
            shape(c, ellipse(-14, 16, 7, 13), m, rgb(pal::white, 0.6f));
            shape(c, circle(-8, -4, 3.5f), m, rgb(pal::white, 0.5f));
            break;
        }
        case toadstool: {
            shaded(c, stalkpath(), m, rgb(tone::toadstoolstalk), rim);
            // The cap goes over the stalk so that its rim closes the join between them.
            shaded(c, cappath(), m, rgb(tone::toadstoolcap), rim);
            shape(c, circle(-20, -16, 7), m, style::warmwhite);
            shape(c, circle(10, -24, 6), m, style::warmwhite);
            shape(c, circle(28, -6, 5), m, style::warmwhite);
            if (u > 0.25f) shape(c, circle(-6, -6, 3.5f), m, style::warmwhite);
            break;
        }
        default: {
            // The twig springs from y = -28, exactly the top of the cap's dome, so a change to
            // that curve moves the joint.
            line(c, Path().moveto(0, -28).quadto(1, -40, 8, -46), m, rim * 2.0f + u * 7.0f, ink);
            line(c, Path().moveto(0, -28).quadto(1, -40, 8, -46), m, u * 7.0f, style::twig);
            shaded(c, nutpath(), m, rgb(tone::acornnut), rim);
            shape(c, ellipse(-12, 14, 5, 12), m, rgb(pal::white, 0.35f));
            shaded(c, acorncappath(), m, rgb(tone::acorncap), rim);
            if (u > 0.25f)
                for (int i = -2; i <= 2; ++i) {
                    // Crossing centres run from -28 to 28 in steps of 14. For i = 0 the strokes go
                    // from (-8, -24) to (6, -4) and from (8, -24) to (-6, -4), an X whose
                    // neighbours form the lattice.
                    float x = 14.0f * i;
                    line(c, Path().moveto(x - 8, -24).lineto(x + 6, -4), m, std::max(0.6f, u * 2.0f), rgb(tone::acorncapcross, 0.7f));
                    line(c, Path().moveto(x + 8, -24).lineto(x - 6, -4), m, std::max(0.6f, u * 2.0f), rgb(tone::acorncapcross, 0.7f));
                }
            break;
        }
    }
}

// ---- folk

void froghead(Canvas& c, const Affine& m, Color skin, Hat hat, Color hatcolor) {
    float u = unit(m);
    float rim = std::max(0.8f, u * 3.0f);
    // Head: a wide soft dome with two eye bumps.
    Path head = Path().moveto(-46, 10).cubicto(-48, -14, -30, -22, 0, -22).cubicto(30, -22, 48, -14, 46, 10)
                    .cubicto(44, 34, 22, 42, 0, 42).cubicto(-22, 42, -44, 34, -46, 10).close();
    shaded(c, circle(-22, -22, 15), m, skin, rim);
    shaded(c, circle(22, -22, 15), m, skin, rim);
    shaded(c, head, m, skin, rim);
    // The eye bumps are painted again with no rim. The head's own rim has just cut across them,
    // and this covers that line, so head and bumps share one outer outline. Dropping either pass
    // breaks the effect.
    shaded(c, circle(-22, -22, 15), m, skin, 0.0f);
    shaded(c, circle(22, -22, 15), m, skin, 0.0f);
    // Belly light on the lower face.
    shape(c, ellipse(0, 24, 30, 14), m, fade(lighter(skin, 0.55f), 0.6f));
    // Eyes.
    for (float ex : {-22.0f, 22.0f}) {
        shape(c, circle(ex, -23, 10), m, style::eyewhite, std::max(0.6f, u * 2.0f));
        // Pupils and glints shift the same way in both eyes rather than being mirrored, so the
        // frog looks to one side instead of squinting.
        shape(c, circle(ex + 2, -22, 5.5f), m, ink);
        shape(c, circle(ex + 4, -25, 2.2f), m, rgb(pal::white));
    }
    // Smile and cheeks.
    line(c, Path().moveto(-22, 12).quadto(0, 28, 22, 12), m, std::max(0.8f, u * 3.0f), ink);
    shape(c, circle(-30, 8, 6), m, rgb(tone::frogcheek, 0.45f));
    shape(c, circle(30, 8, 6), m, rgb(tone::frogcheek, 0.45f));
    // Hats go on last, over the finished head. The bare head tops out at y = -37, but the crown
    // reaches -68 and the cap's feather -70, so a caller needs to leave room above.
    switch (hat) {
        case Hat::none: break;
        case Hat::cap: {
            Path cap = Path().moveto(-30, -30).cubicto(-28, -52, 26, -56, 32, -32).cubicto(10, -26, -10, -26, -30, -30).close();
            shaded(c, cap, m, hatcolor, rim);
            line(c, Path().moveto(14, -44).cubicto(30, -66, 44, -60, 50, -70), m, u * 5.0f + rim * 2.0f, ink);
            line(c, Path().moveto(14, -44).cubicto(30, -66, 44, -60, 50, -70), m, u * 5.0f, style::palecream);
            break;
        }
        case Hat::tiara: {
            Path t = Path().moveto(-26, -34).lineto(-22, -48).lineto(-12, -38).lineto(0, -56).lineto(12, -38).lineto(22, -48)
                         .lineto(26, -34).cubicto(10, -30, -10, -30, -26, -34).close();
            shaded(c, t, m, gold, rim);
            // For the tiara and crown hatcolor tints the jewels, as the metal is always gold; the
            // cap and band take it for their whole cloth.
            shape(c, circle(0, -42, 4.5f), m, hatcolor, std::max(0.5f, u * 1.5f));
            break;
        }
        case Hat::crown: {
            Path t = Path().moveto(-30, -30).lineto(-34, -62).lineto(-17, -46).lineto(0, -68).lineto(17, -46).lineto(34, -62)
                         .lineto(30, -30).cubicto(10, -26, -10, -26, -30, -30).close();
            shaded(c, t, m, gold, rim);
            for (float x : {-17.0f, 0.0f, 17.0f}) shape(c, circle(x, -36, 4.0f), m, hatcolor, std::max(0.5f, u * 1.5f));
            break;
        }
        case Hat::band: {
            // The band passes between eyes and smile: in the middle it spans y = -14 to -4, while
            // the eyes end at about -13 and the smile starts at 12.
            Path b = Path().moveto(-45, -8).cubicto(-30, -16, 30, -16, 45, -8).lineto(45, 2).cubicto(30, -6, -30, -6, -45, 2).close();
            shaded(c, b, m, hatcolor, rim);
            line(c, Path().moveto(44, -4).cubicto(56, -2, 58, 10, 66, 14), m, u * 6.0f, hatcolor);
            break;
        }
    }
}

void pigface(Canvas& c, const Affine& m) {
    float u = unit(m);
    float rim = std::max(0.8f, u * 3.0f);
    Color pink = style::pigpink;
    // Ears come first and in a darker pink, so the face covers their inner corners and they read
    // as lying behind it.
    shaded(c, smoothpolygon({{-40, -14}, {-44, -46}, {-14, -34}}), m, darker(pink, 0.1f), rim);
    shaded(c, smoothpolygon({{40, -14}, {44, -46}, {14, -34}}), m, darker(pink, 0.1f), rim);
    shaded(c, ellipse(0, 2, 44, 38), m, pink, rim);
    shape(c, ellipse(0, 14, 18, 12), m, style::pigsnout, std::max(0.7f, u * 2.5f));
    shape(c, ellipse(-6, 14, 3.5f, 5), m, style::pignostril);
    shape(c, ellipse(6, 14, 3.5f, 5), m, style::pignostril);
    for (float ex : {-18.0f, 18.0f}) {
        // The face is symmetrical except for the glints, which are shifted to the same side in
        // both eyes, as if lit from one direction.
        shape(c, circle(ex, -10, 5.5f), m, ink);
        shape(c, circle(ex + 1.5f, -12, 2.0f), m, rgb(pal::white));
    }
    shape(c, circle(-30, 8, 6), m, rgb(tone::pigcheek, 0.4f));
    shape(c, circle(30, 8, 6), m, rgb(tone::pigcheek, 0.4f));
    line(c, Path().moveto(-10, 30).quadto(0, 36, 10, 30), m, std::max(0.8f, u * 2.5f), ink);
}

// The head is a circle of radius 44 about the origin, with the face painted on it in layers. A
// transform with a tilt, such as the one ninja() passes, turns eyes, brows and headband together.
void ninjaface(Canvas& c, const Affine& m) {
    float u = unit(m);
    float rim = std::max(0.8f, u * 3.0f);
    Color cloth = style::ninjacloth;
    shaded(c, circle(0, 0, 44), m, cloth, rim);
    // Eye slit with skin showing.
    Path slit = Path().moveto(-36, -14).cubicto(-20, -22, 20, -22, 36, -14).lineto(34, 6).cubicto(20, 0, -20, 0, -34, 6).close();
    shaded(c, slit, m, style::ninjaskin, std::max(0.6f, u * 2.0f));
    for (float ex : {-15.0f, 15.0f}) {
        // An almond from two curves: the lids reach y = -12 and -5, not their control points at
        // -16 and -2. The pupil, 7 across, is as tall as the opening.
        Path eye = Path().moveto(ex - 10, -8).quadto(ex, -16, ex + 10, -8).quadto(ex, -2, ex - 10, -8).close();
        shape(c, eye, m, rgb(pal::white));
        shape(c, circle(ex + 1, -8, 3.5f), m, ink);
    }
    // Brows: a determined look.
    line(c, Path().moveto(-26, -20).lineto(-6, -14), m, std::max(0.8f, u * 3.0f), ink);
    // The mirror of the stroke before it. Inner ends sit 6 lower than outer ones, which makes the
    // frown.
    line(c, Path().moveto(26, -20).lineto(6, -14), m, std::max(0.8f, u * 3.0f), ink);
    // Headband with flying tails.
    Path band = Path().moveto(-43, -30).cubicto(-20, -40, 20, -40, 43, -30).lineto(40, -22).cubicto(20, -31, -20, -31, -40, -22).close();
    shaded(c, band, m, berry, std::max(0.6f, u * 2.0f));
    // Both tails start under the band's right end and run out to x = 70, well past the head's edge
    // at 44, so the drawing is wider on that side.
    line(c, Path().moveto(40, -28).cubicto(54, -30, 58, -20, 70, -24), m, u * 6.0f, berry);
    line(c, Path().moveto(40, -26).cubicto(52, -18, 56, -8, 66, -6), m, u * 5.0f, berry);
    shape(c, ellipse(-14, 24, 14, 6), m, rgb(pal::white, 0.08f));
}

// The plumage comes from the one body colour: tail and wing are darkened, the belly lightened. A
// new colour therefore needs no further shades.
void bird(Canvas& c, const Affine& m, Color body) {
    float u = unit(m);
    float rim = std::max(0.8f, u * 3.0f);
    // Tail, body, wing, head, beak, eye.
    shaded(c, Path().moveto(-20, 10).lineto(-50, 0).lineto(-46, 18).close(), m, darker(body, 0.15f), rim);
    shaded(c, ellipse(0, 8, 30, 24), m, body, rim);
    shape(c, ellipse(2, 18, 20, 12), m, fade(lighter(body, 0.6f), 0.8f));
    shaded(c, Path().moveto(-14, 0).cubicto(-4, -10, 14, -4, 16, 6).cubicto(4, 14, -12, 12, -14, 0).close(), m,
           darker(body, 0.2f), std::max(0.6f, u * 2.0f));
    // The head follows the body and covers the body's rim where they overlap. The beak comes after
    // it, starting at x = 34, inside the head's edge at 38, so no gap shows.
    shaded(c, circle(22, -14, 16), m, body, rim);
    shaded(c, Path().moveto(34, -18).lineto(50, -12).lineto(34, -8).close(), m, gold, std::max(0.6f, u * 2.0f));
    shape(c, circle(26, -17, 3.5f), m, ink);
    shape(c, circle(27, -18, 1.3f), m, rgb(pal::white));
    // Legs start at y = 30, just inside the belly, whose lowest point is 32, so they stay
    // attached.
    line(c, Path().moveto(-4, 30).lineto(-6, 42), m, std::max(0.8f, u * 3.0f), rgb(tone::acornnut));
    line(c, Path().moveto(8, 30).lineto(8, 42), m, std::max(0.8f, u * 3.0f), rgb(tone::acornnut));
}

void fruit(Canvas& c, int kind, const Affine& m) {
    float u = unit(m);
    float rim = std::max(0.8f, u * 3.0f);
    // Shared by the apple, pear, plum and blackberry, which paint it after the fruit so that it
    // lies on top. The cherries and the lemon do without it.
    Path leafp = Path().moveto(2, -34).cubicto(12, -50, 30, -48, 34, -44).cubicto(26, -32, 12, -30, 2, -34).close();
    // Kinds 1 to 5 are named below; any other number, 0 included, gives the blackberry.
    switch (kind) {
        case 1: {  // apple
            // Both halves meet at (0, -26) and (0, 36) while the curves beside them swell past
            // those points, which makes the dents at top and bottom.
            shaded(c, Path().moveto(0, -26).cubicto(24, -40, 46, -20, 40, 6).cubicto(34, 36, 14, 44, 0, 36)
                          .cubicto(-14, 44, -34, 36, -40, 6).cubicto(-46, -20, -24, -40, 0, -26).close(),
                   m, style::applered, rim);
            line(c, Path().moveto(0, -26).quadto(-2, -38, 4, -46), m, u * 5.0f, style::twig);
            shaded(c, leafp, m, moss, std::max(0.6f, u * 2.0f));
            shape(c, ellipse(-20, -6, 7, 12), m, rgb(pal::white, 0.4f));
            break;
        }
        case 2: {  // pear
            shaded(c, Path().moveto(0, -34).cubicto(14, -34, 14, -14, 24, 0).cubicto(40, 22, 26, 44, 0, 44)
                          .cubicto(-26, 44, -40, 22, -24, 0).cubicto(-14, -14, -14, -34, 0, -34).close(),
                   m, rgb(tone::pear), rim);
            line(c, Path().moveto(0, -34).quadto(0, -42, 6, -48), m, u * 5.0f, style::twig);
            shaded(c, leafp, m, moss, std::max(0.6f, u * 2.0f));
            shape(c, ellipse(-12, 14, 6, 12), m, rgb(pal::white, 0.35f));
            break;
        }
        case 3: {  // cherries
            // The two stalks meet at (10, -42). They are drawn before the cherries, whose circles
            // then hide the lower ends.
            line(c, Path().moveto(-18, 14).quadto(-8, -20, 10, -42), m, u * 4.0f, rgb(tone::cherrystalk));
            line(c, Path().moveto(20, 18).quadto(16, -14, 10, -42), m, u * 4.0f, rgb(tone::cherrystalk));
            shaded(c, circle(-18, 24, 20), m, rgb(tone::cherry), rim);
            shaded(c, circle(20, 28, 20), m, rgb(tone::cherry), rim);
            shape(c, circle(-24, 18, 5), m, rgb(pal::white, 0.45f));
            shape(c, circle(14, 22, 5), m, rgb(pal::white, 0.45f));
            break;
        }
        case 4: {  // plum
            shaded(c, ellipse(0, 4, 36, 40), m, style::plumfruit, rim);
            line(c, Path().moveto(0, -34).cubicto(-6, -10, -6, 20, 0, 42), m, std::max(0.6f, u * 2.0f), rgb(tone::plumcrease, 0.6f));
            shaded(c, leafp, m, moss, std::max(0.6f, u * 2.0f));
            shape(c, ellipse(-16, -8, 6, 11), m, rgb(pal::white, 0.35f));
            break;
        }
        case 5: {  // lemon
            // The upper and lower curves meet at x = -44 and 44 at an angle, which gives the lemon
            // its tips. Its half height is 22.5, three quarters of the control points' 30.
            shaded(c, Path().moveto(-44, 0).cubicto(-40, -30, 40, -30, 44, 0).cubicto(40, 30, -40, 30, -44, 0).close(), m,
                   style::coingold, rim);
            shape(c, ellipse(-14, -8, 12, 5), m, rgb(pal::white, 0.45f));
            break;
        }
        default: {  // blackberry: a cluster of drupelets
            for (int i = 0; i < 9; ++i) {
                // Column is i % 3 and row i / 3: i = 5 gives column 2, row 1, so (16, 4). Steps of
                // 16 are less than the 22 across a drupelet, so neighbours overlap and no gaps
                // show.
                float x = -16.0f + 16.0f * (i % 3);
                float y = -12.0f + 16.0f * (i / 3);
                shaded(c, circle(x, y, 11), m, rgb(tone::blackberry), std::max(0.6f, u * 2.0f));
                shape(c, circle(x - 3, y - 3, 3), m, rgb(pal::white, 0.4f));
            }
            shaded(c, leafp, m, moss, std::max(0.6f, u * 2.0f));
            break;
        }
    }
}

}  // namespace makedata::ui
