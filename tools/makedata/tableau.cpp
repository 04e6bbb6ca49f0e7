// tableau/: the 52 faces, the backs, the special and item cards, and the creatures that
// play out on the table. Every card is 96 x 142 with its handle top-left; columns overlap
// downward and sideways, so each face carries its index in both top corners.
#include <array>
#include <cmath>
#include <string>

#include "makedata/uidraw.h"
#include "makedata/jobs.h"

namespace makedata {

using namespace style;
using namespace ui;

namespace {

// The cards' own colours, by what they paint.
namespace tone {
// The card faces' paper toward the foot, pearls and the cream of the backs and medallions.
constexpr uint32_t facefoot = 0xf1e3c4;
// Paints both the queen's necklace and the bright middle of the item cards' badge, so a change
// here shows in two places.
constexpr uint32_t pearl = 0xfffaf0;
constexpr uint32_t backcream = 0xeedcb4;
constexpr uint32_t medallionfoot = 0xdcc08a;
constexpr uint32_t medalglow = 0xfff8d0;
// The lily on the backs.
constexpr uint32_t lilypetal = 0xf2a6bc;
// The plant cards: pale green paper and the light behind the sprig.
constexpr uint32_t plantpaper = 0xf4f8e4;
constexpr uint32_t plantpaperfoot = 0xd8e8b8;
constexpr uint32_t plantfield = 0xbcd89a;
// The item and cash cards: the light behind the art, twinkles, the cash card's two golds and its label.
constexpr uint32_t itemlight = 0xfff6d8;
constexpr uint32_t twinkle = 0xfff6d0;
// The lighter gold is the field of the single-coin card, the darker one that of the two-coin card.
constexpr uint32_t cashgold = 0xd8a03a;
constexpr uint32_t cashgolddark = 0xc8842a;
constexpr uint32_t cashlabel = 0x8a5a14;
// The card that marks the empty stock.
constexpr uint32_t emptytop = 0x5f7f7a;
constexpr uint32_t emptyfoot = 0x3f5a58;
constexpr uint32_t emptyrim = 0xd8efe6;
// The glow round a card that may be played, and round an extra card.
constexpr uint32_t cardglow = 0xffd84a;
constexpr uint32_t extraglow = 0xffd86a;
}  // namespace tone

// Indexed by suit minus one and used for file names: suit 1 gives "a", suit 4 gives "d".
const char* const suitletters = "abcd";
// Entry 0 is a filler so that a rank indexes the table directly: 1 is "A", 13 is "K".
const char* const ranknames[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

Color facetop() { return style::cardface; }
Color facebottom() { return rgb(tone::facefoot); }

// Rank over suit, centred on x; the index of a card and of the plant cards.
void cardindex(Canvas& c, const std::string& rank, int s, float x, Color ink) {
    LabelLook l;
    // "10" is the one rank with two characters; it starts at 23 and may shrink further below,
    // while the others stay at 26.
    l.size = rank.size() > 1 ? 23.0f : 26.0f;
    l.fill = ink;
    l.rimwidth = 0.0f;
    l.shadowdrop = 0.0f;
    l.serif = true;
    l.bold = true;
    // "10" is squeezed to keep the index inside its corner.
    if (rank.size() > 1) l.size = fitsize(rank, l, 23.0f);
    label(c, rank, x, 18.0f, l);
    // Suit 0 means no suit mark: the plant cards pass it and paint their own sprig in the free
    // space under the rank.
    if (s > 0) suit(c, s, place(x, 41.0f, 17.0f));
}

// A position as fractions of the pip area, turned into pixels by `pips`.
struct Pip {
    float u, v;
};

// Pip positions per rank on a 3-column grid: u across (0, 0.5, 1), v down (0..1).
const std::array<std::vector<Pip>, 11> piplayouts = {{
    {},
    {},
    {{0.5f, 0.0f}, {0.5f, 1.0f}},
    {{0.5f, 0.0f}, {0.5f, 0.5f}, {0.5f, 1.0f}},
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {0, 0.5f}, {1, 0.5f}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {0.5f, 0.25f}, {0, 0.5f}, {1, 0.5f}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {0.5f, 0.25f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.75f}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {0, 1.0f / 3}, {1, 1.0f / 3}, {0.5f, 0.5f}, {0, 2.0f / 3}, {1, 2.0f / 3}, {0, 1}, {1, 1}},
    {{0, 0},
     {1, 0},
     {0.5f, 1.0f / 6},
     {0, 1.0f / 3},
     {1, 1.0f / 3},
     {0, 2.0f / 3},
     {1, 2.0f / 3},
     {0.5f, 5.0f / 6},
     {0, 1},
     {1, 1}},
}};

// Takes ranks up to 10, the last entry of both tables. Ranks 0 and 1 have empty layouts and draw
// nothing; `face` sends the ace and the court cards elsewhere.
void pips(Canvas& c, int s, int rank) {
    // Sizes fall as the rows close up. On a ten, pips in the same outer column stand at least a
    // third of 60 px, or 20 px, apart, so size 18 still leaves a gap.
    static const float sizes[] = {0, 0, 27, 25, 24, 23, 21, 20, 19, 18, 18};
    float size = sizes[rank];
    for (const Pip& p : piplayouts[rank]) {
        // Maps the grid to x 29..67 and y 62..122, below the corner indices. The eight's lower
        // middle pip (0.5, 0.75) lands at x = 29 + 19 = 48, y = 62 + 45 = 107.
        float x = 29.0f + p.u * 38.0f, y = 62.0f + p.v * 60.0f;
        suit(c, s, place(x, y, size));
    }
}

void ace(Canvas& c, int s) {
    // The glow goes down first so that the wreath and the emblem lie on top of it.
    softglow(c, 48.0f, 92.0f, 40.0f, fade(mix(suitcolor(s), rgb(pal::white), 0.6f), 0.55f), 0.3f);
    // A wreath of small leaves climbing both sides of the emblem.
    Path leafp = Path().moveto(0, -30).cubicto(18, -16, 18, 16, 0, 30).cubicto(-18, 16, -18, -16, 0, -30).close();
    // Seven leaves a side, 20 degrees apart on a circle of radius 34. y grows downward, so the
    // left side runs from 120 degrees at the bottom to 240 at the top, the right from 60 to -60.
    // The first pair sits at about (31, 121) and (65, 121).
    for (int i = 0; i < 7; ++i) {
        for (float side : {-1.0f, 1.0f}) {
            float a = side < 0 ? 120.0f + i * 20.0f : 60.0f - i * 20.0f;
            float rad = a * 3.14159265f / 180.0f;
            float x = 48.0f + 34.0f * std::cos(rad), y = 92.0f + 34.0f * std::sin(rad);
            // The leaf is drawn upright, so turning it by its own angle lays it along the circle.
            // The extra half turn on the left makes the pairs mirror each other: 300 degrees, the
            // same as -60, against 60.
            shape(c, leafp, place(x, y, 16.0f, side < 0 ? a + 180.0f : a), fade(style::leafgreen, 0.85f));
        }
    }
    suit(c, s, place(48.0f, 92.0f, 50.0f));
}

// Paints the frame's field, builds the figure on a canvas of its own, cuts that to the frame and
// lays it on the card. The rank must be 11, 12 or 13, because it picks the hat by rank - 11.
void court(Canvas& c, int s, int rank) {
    // This local hides the namespace of the same name for plain uses, but `tone::pearl` below
    // still finds the namespace, since a name before `::` is never looked up as a variable.
    Color tone = suitcolor(s);
    Path frame = roundrect(11.0f, 54.0f, 74.0f, 80.0f, 7.0f);
    fill(c, frame, lineargradient({0, 54}, {0, 134}, mix(style::cardface, tone, 0.12f), mix(facebottom(), tone, 0.28f)));
    // Robe: round shoulders in the suit colour with a paper collar.
    Canvas fig(cardw, cardh);
    // The robe ends at y 134, exactly the frame's foot, so the figure seems to go on behind the
    // border.
    Path robe = Path().moveto(14, 134).cubicto(14, 112, 28, 104, 48, 104).cubicto(68, 104, 82, 112, 82, 134).close();
    shaded(fig, robe, Affine{}, mix(tone, rgb(pal::white), 0.1f), 1.2f);
    fill(fig, Path().moveto(36, 106).lineto(48, 118).lineto(60, 106).close(), style::warmwhite);
    suit(fig, s, place(48.0f, 124.0f, 13.0f));
    static const Hat hats[] = {Hat::cap, Hat::tiara, Hat::crown};
    Affine head = place(48.0f, 88.0f, 44.0f);
    // The head comes after the robe and covers its neckline. The jack's hat takes the plain suit
    // colour, the queen's and the king's a mixed one.
    froghead(fig, head, style::froggreen, hats[rank - 11], rank == 11 ? tone : mix(tone, rgb(pal::white), 0.2f));
    if (rank == 12) {
        // The queen: lashes and a string of pearls.
        for (float ex : {-22.0f, 22.0f})
            for (float k : {-1.0f, 0.0f, 1.0f})
                line(fig, Path().moveto(ex + k * 6.0f, -33).lineto(ex + k * 9.0f, -39), head, 0.9f, ink);
        for (int i = 0; i < 7; ++i) {
            // t runs from -1 to 1 in thirds, and 1 - t * t lets the string sag: the end pearls sit
            // at (36, 107) and (60, 107), the middle one at (48, 110).
            float t = -1.0f + i / 3.0f;
            fill(fig, circle(48.0f + t * 12.0f, 107.0f + 3.0f * (1.0f - t * t), 1.8f), rgb(tone::pearl));
        }
    }
    // One curl is drawn twice with its x values negated, which keeps both halves equal.
    if (rank == 13) {
        // The king: a grand curled moustache.
        for (float sx : {-1.0f, 1.0f})
            line(fig, Path().moveto(0, 8).cubicto(sx * 10, 2, sx * 22, 4, sx * 26, 14).cubicto(sx * 28, 18, sx * 24, 20, sx * 22, 16),
                 head, 2.4f, style::mud);
    }
    // Needed at the foot: the robe starts at x 14 on y 134, where the frame's rounded corner has
    // not yet reached its straight edge at x 18, so the cloth would stick out.
    clip(fig, fillmask(frame, cardw, cardh));
    draw(c, fig, 0.0f, 0.0f);
    // Drawn after the figure so that the border covers the cut edge.
    stroke(c, frame, 1.5f, fade(mix(ink, tone, 0.4f), 0.8f));
}

// Paints body, indices and middle in that order, each over the last, and clips the finished card.
// The rank alone chooses between `ace`, `court` and `pips`.
Canvas face(int s, int rank) {
    bool square = s == 1 && rank == 2;  // a2 is the hit shape of the item and shop slots
    // With ranks up to 13, a step of 20 per suit gives each face its own seed: a13 has 33, b1 has
    // 41. The other cards start at 101, above the last face, d13 with 93.
    Canvas c = cardbody(facetop(), facebottom(), square, static_cast<uint32_t>(s * 20 + rank));
    Color tone = suitcolor(s);
    cardindex(c, ranknames[rank], s, 14.0f, tone);
    cardindex(c, ranknames[rank], s, 82.0f, tone);
    if (rank == 1)
        ace(c, s);
    else if (rank >= 11)
        court(c, s, rank);
    else
        pips(c, s, rank);
    // Must get the same `square` as `cardbody` above, so that the body and the final clip agree on
    // the corners.
    cardclip(c, square);
    return c;
}

// ---- backs and special cards: a coloured field inside a cream border, a pattern and a
// medallion in the middle.

struct Back {
    uint32_t top, bottom;  // field gradient
    uint32_t pattern;      // colour of the pattern lines
    // Any value without a case of its own in `backfield` gives waves, so 5 works through the
    // default branch.
    int motif;             // 0 lattice, 1 leaves, 2 stars, 3 rays, 4 dots, 5 waves
};

// The patterns run past the field on purpose, so they are painted on a separate canvas, clipped to
// the field and then laid on the card; painted straight on, they would cover the cream border.
void backfield(Canvas& c, const Back& b, uint32_t seed) {
    Path field = roundrect(6.0f, 6.0f, cardw - 12.0f, cardh - 12.0f, 3.0f);
    Canvas f(cardw, cardh);
    fill(f, field, lineargradient({0, 0}, {0, static_cast<float>(cardh)}, rgb(b.top), rgb(b.bottom)));
    Color pc = rgb(b.pattern, 0.5f);
    switch (b.motif) {
        case 0:
            // Each line moves 142 px sideways on its way down, so the starts reach from -144 to
            // 228, far outside the 96 px card, to fill the lower corners too.
            for (int i = -12; i < 20; ++i) {
                stroke(f, line(i * 12.0f, 0.0f, i * 12.0f + 142.0f, 142.0f), 1.2f, pc);
                stroke(f, line(i * 12.0f, 0.0f, i * 12.0f - 142.0f, 142.0f), 1.2f, pc);
            }
            // Dots mark every second point of the 12 px grid, where two lines cross: (0, 0) and
            // (12, 12) get one, (12, 0) does not.
            for (int y = 0; y < 13; ++y)
                for (int x = 0; x < 9; ++x)
                    if ((x + y) % 2 == 0) fill(f, circle(x * 12.0f, y * 12.0f, 2.0f), pc);
            break;
        case 1:
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 6; ++x) {
                    // Odd rows shift by half a step, like bricks. Column 1 of row 1 lands at x =
                    // 18 + 9 = 27, y = 17 + 4 = 21, and the parity of x + y turns neighbours
                    // opposite ways.
                    float px = x * 18.0f + (y % 2) * 9.0f, py = y * 17.0f + 4.0f;
                    Path l = Path().moveto(0, -40).cubicto(26, -20, 26, 20, 0, 40).cubicto(-26, 20, -26, -20, 0, -40).close();
                    shape(f, l, place(px, py, 13.0f, (x + y) % 2 ? 35.0f : -35.0f), pc);
                }
            break;
        case 2:
            for (int i = 0; i < 46; ++i) {
                // The second argument of `hash01` differs for x, y, size and strength, so the four
                // do not vary in step; the card's seed gives each starry back its own sky.
                float x = 6.0f + hash01(i, 1, seed) * 84.0f, y = 6.0f + hash01(i, 2, seed) * 130.0f;
                float r = 1.2f + hash01(i, 3, seed) * 2.6f;
                fill(f, star(x, y, r * 1.8f, r * 0.7f, 4, 0.0f), rgb(b.pattern, 0.45f + 0.5f * hash01(i, 4, seed)));
            }
            break;
        case 3:
            // 24 steps of 15 degrees close the circle, and each wedge fills half a step. Radius
            // 120 reaches past the corners, which lie about 86 px from the middle.
            for (int i = 0; i < 24; ++i)
                fill(f, pie(48.0f, 71.0f, 120.0f, i * 15.0f, i * 15.0f + 7.5f), rgb(b.pattern, 0.3f));
            break;
        case 4:
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 11; ++x) fill(f, circle(x * 10.0f + (y % 2) * 5.0f, y * 10.0f, 2.2f), pc);
            break;
        default:
            for (int y = 0; y < 16; ++y) {
                Path w;
                for (int x = 0; x <= 24; ++x) {
                    // Adding y to the phase shifts each row by one radian, so the crests do not
                    // line up. Rows are 10 px apart and swing 2.5 px either way, so neighbours
                    // stay at least 5 px apart.
                    float px = x * 4.0f, py = y * 10.0f + 2.5f * std::sin(x * 0.8f + y);
                    if (x == 0)
                        w.moveto(px, py);
                    else
                        w.lineto(px, py);
                }
                stroke(f, w, 1.3f, pc);
            }
            break;
    }
    clip(f, fillmask(field, cardw, cardh));
    draw(c, f, 0.0f, 0.0f);
    // Both border lines go on the card after the pattern, so that no motif runs over them.
    stroke(c, field, 1.4f, fade(ink, 0.7f));
    stroke(c, roundrect(9.0f, 9.0f, cardw - 18.0f, cardh - 18.0f, 2.0f), 1.0f, rgb(pal::cardrim, 0.6f));
}

// An oval medallion in the middle of a back: cream ring, field tint inside.
void medallion(Canvas& c, uint32_t inside, float rx = 30.0f, float ry = 38.0f) {
    softshadow(c, ellipse(48.0f, 71.0f, rx + 3.0f, ry + 3.0f), 0.0f, 2.0f, 2.5f);
    // The ring comes from stacking ever smaller ellipses. With rx 30 the half widths are 33.5, 32
    // and 28, which leaves 1.5 px of ink outside and 4 px of cream.
    fill(c, ellipse(48.0f, 71.0f, rx + 3.5f, ry + 3.5f), ink);
    fill(c, ellipse(48.0f, 71.0f, rx + 2.0f, ry + 2.0f), lineargradient({0, 71 - ry}, {0, 71 + ry}, style::starwarm, rgb(tone::medallionfoot)));
    // The gradient is centred 7 px above the middle of the oval, so the light seems to fall from
    // above.
    fill(c, ellipse(48.0f, 71.0f, rx - 2.0f, ry - 2.0f),
         radialgradient({48.0f, 64.0f}, rx * 1.3f, ry * 1.3f, {{0.0f, lighter(rgb(inside), 0.35f)}, {1.0f, rgb(inside)}}));
    stroke(c, ellipse(48.0f, 71.0f, rx - 2.0f, ry - 2.0f), 1.0f, fade(ink, 0.6f));
}

// The base shared by `cardback` and `specialback`. It does not clip: the caller adds its emblem
// first and ends with `cardclip`. The seed serves both the card body and the star pattern.
Canvas backcard(const Back& b, uint32_t medal, uint32_t seed) {
    Canvas c = cardbody(style::cardcream, rgb(tone::backcream), false, seed);
    backfield(c, b, seed);
    medallion(c, medal);
    return c;
}

void lily(Canvas& c, const Affine& m) {
    // Rim widths follow the scale of the placement but have a floor, so the outlines do not vanish
    // on a small lily.
    float u = unit(m);
    Path pad = Path().moveto(0, 0).lineto(44, -8).cubicto(50, 30, 10, 46, -20, 40).cubicto(-52, 30, -52, -20, -24, -34)
                   .cubicto(-10, -40, 10, -36, 20, -30).close();
    shaded(c, pad, then(translation(0, 14), m), style::padgreen, std::max(0.8f, u * 2.5f));
    for (int i = 0; i < 8; ++i) {
        Path petal = Path().moveto(0, 0).cubicto(-10, -10, -8, -28, 0, -36).cubicto(8, -28, 10, -10, 0, 0).close();
        // Each petal turns about its foot at the origin before it is moved and placed, so all
        // eight fan out from one point, from -80 to 74 degrees. They overlap in drawing order and
        // the gold centre covers their feet.
        shaded(c, petal, then(rotation(-80.0f + i * 22.0f), then(translation(0, 4), m)), rgb(tone::lilypetal), std::max(0.6f, u * 2.0f));
    }
    shape(c, circle(0, 2, 7), m, gold, std::max(0.6f, u * 2.0f));
}

// n counts from 1 to 4 and indexes both tables as n - 1; the colours, the medallion tint and the
// emblem in the switch must stay in the same order.
Canvas cardback(int n) {
    static const Back backs[] = {
        {pal::cardbackteal, pal::cardbackdeep, pal::cardbackline, 0},
        {0xc4503f, 0x7e2a25, 0xf6c7a0, 1},
        {0x5a3f7a, pal::violetdeep, pal::goldlight, 2},
        {0xe6a93a, 0xb0661c, pal::glint, 3},
    };
    static const uint32_t medals[] = {pal::marshlight, 0xf3d7a6, 0x4a3a6a, 0xf8dc84};
    Canvas c = backcard(backs[n - 1], medals[n - 1], 100 + n);
    switch (n) {
        case 1: lily(c, place(48.0f, 68.0f, 40.0f)); break;
        case 2: suit(c, toadstool, place(48.0f, 71.0f, 42.0f)); break;
        case 3: {
            // A crescent: a disc with a bite taken out, rimmed afterwards.
            Canvas m(cardw, cardh);
            fill(m, circle(46.0f, 71.0f, 15.0f), radialgradient({42, 66}, 16.0f, rgb(tone::medalglow), goldlight));
            // Erasing works on the separate canvas m; done on the card itself, it would bite a
            // hole through the medallion.
            fill(m, circle(53.5f, 66.0f, 12.5f), rgb(pal::white), Blend::erase);
            // Outlined after the bite, so the rim follows the inner curve of the crescent as well.
            outline(m, 1.2f, ink);
            draw(c, m, 0.0f, 0.0f);
            twinkle(c, 62.0f, 56.0f, 7.0f, style::goldlight);
            twinkle(c, 60.0f, 86.0f, 4.5f, style::goldlight);
            break;
        }
        default: {
            starshape(c, 48.0f, 71.0f, 22.0f, gold, 1.2f);
            fill(c, circle(48.0f, 71.0f, 11.0f), radialgradient({45, 67}, 12.0f, goldlight, gold));
            break;
        }
    }
    cardclip(c);
    return c;
}

// Locked backs (birds, fruit) and the two reveal cards.
Canvas specialback(int which) {
    // Rows go by `which`: bird, fruit, pig, ninja. The medallion tints, the switch below and the
    // file names in `tableaujobs` share this order.
    static const Back backs[] = {
        {0x7fbcd8, 0x3f7fa8, 0xe8f6ff, 5},
        {0xf0a04a, 0xc4602a, pal::palecream, 4},
        {0xf4b8c0, 0xd47c8c, 0xfff0f2, 4},
        {pal::ninjacloth, pal::nightviolet, 0x8a7fb0, 2},
    };
    static const uint32_t medals[] = {0xcfeaf7, 0xfde3b4, 0xfbe0e4, 0x5a4f78};
    Canvas c = backcard(backs[which], medals[which], 200 + which);
    switch (which) {
        case 0:
            bird(c, place(46.0f, 68.0f, 40.0f), style::amber);
            break;
        case 1:
            fruit(c, 1, place(40.0f, 74.0f, 30.0f));
            fruit(c, 2, place(56.0f, 64.0f, 28.0f));
            break;
        case 2: pigface(c, place(48.0f, 71.0f, 46.0f)); break;
        default: ninjaface(c, place(48.0f, 71.0f, 48.0f)); break;
    }
    if (which < 2) {
        // A small padlock under the medallion: the card waits for its group to be freed.
        Affine m = place(48.0f, 112.0f, 20.0f);
        // The shackle is stroked twice, wide in ink and then narrower in silver, so the ink
        // remains as a rim on both sides.
        line(c, Path().moveto(-16, -4).lineto(-16, -20).cubicto(-16, -42, 16, -42, 16, -20).lineto(16, -4), m, 4.6f, ink);
        line(c, Path().moveto(-16, -4).lineto(-16, -20).cubicto(-16, -42, 16, -42, 16, -20).lineto(16, -4), m, 2.4f, style::silverlight);
        // The body starts at y -6 and covers the shackle's ends at y -4.
        shaded(c, roundrect(-26, -6, 52, 44, 8), m, gold, 1.0f);
        shape(c, circle(0, 12, 6), m, ink);
    }
    cardclip(c);
    return c;
}

// ---- plant, cash and item cards

const char* const plantranks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8"};

// k runs from 1 to 8 and selects the rank text as well as the plant, which appears small under
// both indices and large in the frame.
Canvas plantcard(int k) {
    Canvas c = cardbody(rgb(tone::plantpaper), rgb(tone::plantpaperfoot), false, 300 + k);
    // Index: the rank it plays as, with a sprig for a suit.
    for (float x : {14.0f, 82.0f}) {
        cardindex(c, plantranks[k], 0, x, mossdark);
        plant(c, k, x, 50.0f, 20.0f);
    }
    Path frame = roundrect(11.0f, 54.0f, 74.0f, 80.0f, 7.0f);
    Canvas f(cardw, cardh);
    fill(f, frame, radialgradient({48, 84}, 60, 60, {{0.0f, style::lampcore}, {1.0f, rgb(tone::plantfield)}}));
    // This ellipse reaches down to y 148, past the frame's foot at 134; the clip below leaves just
    // the top of it as a mound. The plant stands at y 128, inside the lighter soil.
    fill(f, ellipse(48.0f, 134.0f, 44.0f, 14.0f), style::basketbrown);
    fill(f, ellipse(48.0f, 131.0f, 40.0f, 10.0f), style::tan);
    plant(f, k, 48.0f, 128.0f, 70.0f);
    clip(f, fillmask(frame, cardw, cardh));
    draw(c, f, 0.0f, 0.0f);
    stroke(c, frame, 1.5f, fade(mossdark, 0.8f));
    cardclip(c);
    return c;
}

void rays(Canvas& c, float cx, float cy, Color color, int count) {
    for (int i = 0; i < count; ++i) {
        // Each ray fills half its step, so rays and gaps are equally wide: 16 rays give steps of
        // 22.5 degrees and wedges of 11.25.
        float a = i * 360.0f / count;
        fill(c, pie(cx, cy, 120.0f, a, a + 180.0f / count), color);
    }
}

// The inner field of the item and cash cards: the item's colour, a light behind the art.
void itemfield(Canvas& c, uint32_t colour) {
    Path field = roundrect(6.0f, 6.0f, cardw - 12.0f, cardh - 12.0f, 4.0f);
    Canvas f(cardw, cardh);
    Color base = rgb(colour);
    fill(f, field, lineargradient({0, 0}, {0, static_cast<float>(cardh)}, lighter(base, 0.2f), darker(base, 0.25f)));
    rays(f, 48.0f, 78.0f, rgb(pal::white, 0.09f), 16);
    // Laid over the rays, so they fade toward the middle where the art will sit.
    softglow(f, 48.0f, 78.0f, 52.0f, rgb(tone::itemlight, 0.6f));
    clip(f, fillmask(field, cardw, cardh));
    draw(c, f, 0.0f, 0.0f);
    stroke(c, field, 1.4f, fade(ink, 0.7f));
    stroke(c, roundrect(9.0f, 9.0f, cardw - 18.0f, cardh - 18.0f, 2.5f), 1.0f, rgb(pal::cardrim, 0.7f));
}

// `item` is the number handed to `itemicon` and also makes the card's seed, so it counts, not the
// place in the table; `file` is the picture's name without folder or extension.
struct ItemCard {
    const char* file;
    int item;
    uint32_t colour;
};

const ItemCard itemcards[] = {
    {"fishslap", 1, 0x4a90b8},     {"murklingkiller", 2, pal::foliage}, {"murklingblaster", 4, 0xb89ad8},
    {"turnallup", 3, 0x7fbcd8},    {"maxbonus", 5, 0xd89a2a},       {"suddenstrike", 10, pal::dusk},
    {"joker", 7, pal::berry},        {"randomextra", 8, 0xe08a3a},    {"doublesuns", 9, 0xf0b83a},
    {"newstable", 6, pal::marsh},
};

Canvas itemcard(const ItemCard& ic) {
    Canvas c = cardbody(style::cardcream, rgb(tone::backcream), false, 400 + ic.item);
    itemfield(c, ic.colour);
    // The item's badge in the top-left corner: it shows where cards are stacked.
    Canvas art(cardw, cardh);
    itemicon(art, ic.item, place(48.0f, 80.0f, 68.0f));
    // The art has its own canvas so that the shadow can take its silhouette; the shadow must go
    // down before the art.
    shadow(c, art, 0.0f, 3.0f, 3.0f, shadowink);
    draw(c, art, 0.0f, 0.0f);
    // A disc of 13.5 under one of 12 leaves a 1.5 px ink rim round the badge.
    fill(c, circle(21.0f, 21.0f, 13.5f), ink);
    fill(c, circle(21.0f, 21.0f, 12.0f), radialgradient({18, 17}, 16.0f, rgb(tone::pearl), style::plastercream));
    itemicon(c, ic.item, place(21.0f, 21.0f, 19.0f));
    twinkle(c, 78.0f, 20.0f, 7.0f, rgb(tone::twinkle));
    cardclip(c);
    return c;
}

// n 1 gives one coin, any other value two.
Canvas cashcard(int n) {
    Canvas c = cardbody(style::cardcream, rgb(tone::backcream), false, 500 + n);
    itemfield(c, n == 1 ? tone::cashgold : tone::cashgolddark);
    LabelLook l;
    l.fill = rgb(tone::cashlabel);
    l.rim = goldlight;
    l.rimwidth = 1.0f;
    l.shadowdrop = 0.0f;
    l.serif = true;
    if (n == 1) {
        softshadow(c, circle(48.0f, 74.0f, 30.0f), 0.0f, 3.0f, 3.0f);
        coin(c, 48.0f, 74.0f, 30.0f, false);
        l.size = 26.0f;
        label(c, "50", 48.0f, 74.0f, l);
    } else {
        // The lower coin and its label position are set for the overlap: the centres are about 34
        // px apart, less than two radii of 26, so the upper coin covers part of the lower one but
        // not its middle.
        softshadow(c, circle(38.0f, 88.0f, 26.0f), 0.0f, 3.0f, 3.0f);
        coin(c, 38.0f, 88.0f, 26.0f, false);
        softshadow(c, circle(58.0f, 60.0f, 26.0f), 0.0f, 3.0f, 3.0f);
        coin(c, 58.0f, 60.0f, 26.0f, false);
        l.size = 21.0f;
        // Both labels wait until both coins are drawn, so the upper coin cannot cover the lower
        // label.
        label(c, "50", 38.0f, 88.0f, l);
        label(c, "50", 58.0f, 60.0f, l);
    }
    twinkle(c, 24.0f, 30.0f, 8.0f, rgb(tone::twinkle));
    twinkle(c, 74.0f, 116.0f, 6.0f, rgb(tone::twinkle));
    cardclip(c);
    return c;
}

// The empty place under the stock: a quiet card whose middle bands carry three lines of text.
Canvas losecard() {
    Canvas c = cardbody(rgb(tone::emptytop), rgb(tone::emptyfoot), false, 600);
    stroke(c, roundrect(7.0f, 7.0f, cardw - 14.0f, cardh - 14.0f, 4.0f), 1.2f, rgb(tone::emptyrim, 0.35f));
    // The four sprigs mirror each other about the card's middle: y 15 and 127 add up to the height
    // of 142, and the lower turns are 180 less the upper 30.
    for (float x : {16.0f, 80.0f}) {
        suit(c, leaf, place(x, 15.0f, 11.0f, x < 48.0f ? -30.0f : 30.0f));
        suit(c, leaf, place(x, 127.0f, 11.0f, x < 48.0f ? -150.0f : 150.0f));
    }
    setopacity(c, 1.0f);
    cardclip(c);
    return c;
}

// ---- highlights

Canvas cardglow() {
    // The card's 96 x 142 plus 2 px on every side, so the picture has to be placed 2 px up and
    // left of the card it surrounds.
    Canvas c(100, 146);
    Path edge = roundrect(2.0f, 2.0f, cardw, cardh, cardradius);
    Canvas ring(100, 146);
    // The stroke straddles the card's edge, 1.75 px to each side, and so just fits the 2 px
    // margin.
    stroke(ring, edge, 3.5f, style::sparkgold);
    glow(c, ring, 0.0f, 0.0f, 1.2f, rgb(tone::cardglow), 1.0f);
    draw(c, ring, 0.0f, 0.0f, 1.0f, Blend::over, 0.9f);
    // Comes last, to clear the glow and the ring from the middle together. The hole runs from 4 to
    // 96 across while the card runs from 2 to 98, so 2 px of light stay over the card's rim.
    fill(c, roundrect(4.0f, 4.0f, cardw - 4.0f, cardh - 4.0f, cardradius - 2.0f), rgb(pal::white), Blend::erase);
    return c;
}

Canvas extracardglow() {
    // Leaves 17 px round the card, 96 + 34 by 142 + 34, as room for the wide blur.
    Canvas c(130, 176);
    Canvas s(130, 176);
    fill(s, roundrect(17.0f, 17.0f, cardw, cardh, cardradius + 2.0f), rgb(pal::white));
    glow(c, s, 0.0f, 0.0f, 7.0f, rgb(tone::extraglow), 1.3f);
    Canvas inner(130, 176);
    fill(inner, roundrect(24.0f, 24.0f, cardw - 14.0f, cardh - 14.0f, cardradius), rgb(pal::white));
    Canvas soft = blurred(inner, 4.0f);
    // The middle is taken out with a blurred shape at part strength, so the light thins out toward
    // the inside instead of stopping at a hard edge as in `cardglow`.
    draw(c, soft, 0.0f, 0.0f, 1.0f, Blend::erase, 0.75f);
    return c;
}

// ---- item cursors: drawn beside the pointer, so they stand clear of their top-left corner.

Canvas itemcursor(int item) {
    Canvas art(64, 64);
    // Centred at 36 instead of 32, a 50 px icon covers about 11 to 61, which frees the corner at
    // the pointer. Item 2 alone is tilted.
    itemicon(art, item, place(36.0f, 36.0f, 50.0f, item == 2 ? -20.0f : 0.0f));
    Canvas c(64, 64);
    shadow(c, art, 1.5f, 3.0f, 2.0f, shadowink);
    draw(c, art, 0.0f, 0.0f);
    return c;
}

}  // namespace

// Lists each picture as a path with the function that paints it. The lambdas capture by value,
// since the loop variables are gone once this function returns.
std::vector<Job> tableaujobs() {
    std::vector<Job> jobs;
    for (int s = 1; s <= 4; ++s)
        for (int r = 1; r <= 13; ++r)
            jobs.push_back(picture(std::string("tableau/") + suitletters[s - 1] + std::to_string(r) + ".png",
                                   [s, r] { return face(s, r); }));
    for (int n = 1; n <= 4; ++n)
        jobs.push_back(picture("tableau/card_back" + std::to_string(n) + ".png", [n] { return cardback(n); }));
    // The order must match the cases of `specialback`, which receives the bare index.
    static const char* const specials[] = {"bird", "fruit", "pig", "ninjacard"};
    for (int i = 0; i < 4; ++i)
        jobs.push_back(picture(std::string("tableau/") + specials[i] + ".png", [i] { return specialback(i); }));
    // The file number is one above k: k 1 becomes plant2.png and shows an "A", k 8 becomes
    // plant9.png and shows an "8".
    for (int k = 1; k <= 8; ++k)
        jobs.push_back(picture("tableau/plant" + std::to_string(k + 1) + ".png", [k] { return plantcard(k); }));
    jobs.push_back(picture("tableau/cash.png", [] { return cashcard(1); }));
    jobs.push_back(picture("tableau/cash2.png", [] { return cashcard(2); }));
    for (const ItemCard& ic : itemcards)
        jobs.push_back(picture(std::string("tableau/") + ic.file + ".png", [ic] { return itemcard(ic); }));
    jobs.push_back(picture("tableau/losecard.png", losecard));
    jobs.push_back(picture("tableau/glow.png", cardglow));
    jobs.push_back(picture("tableau/extracardglow.png", extracardglow));
    jobs.push_back(picture("tableau/murklingkillercursor.png", [] { return itemcursor(2); }));
    jobs.push_back(picture("tableau/murklingblastercursor.png", [] { return itemcursor(4); }));
    jobs.push_back(picture("tableau/pigcannon.png", pigcannon));
    for (int n = 1; n <= 3; ++n) jobs.push_back(picture("tableau/pig" + std::to_string(n) + ".png", [n] { return pig(n); }));
    for (int n = 1; n <= 4; ++n)
        jobs.push_back(picture("tableau/ninja" + std::to_string(n) + ".png", [n] { return ninja(n); }));
    return jobs;
}

}  // namespace makedata
