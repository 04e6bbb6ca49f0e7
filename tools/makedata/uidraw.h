// Drawing shared by the interface pictures (ui, game, tableau, effects): the card body,
// the four suits, coins, stars, sparkles, plants and the few creatures that appear on
// cards and in the bars. Shapes are designed on a 100-unit square centred on (0, 0) and
// placed with `place`, so one design serves a 16-px pip and a 72-px emblem.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "makedata/canvas.h"
#include "makedata/registry.h"
#include "makedata/style.h"

namespace makedata::ui {

// One job writing one PNG: `make` draws it.
Job picture(std::string rel, std::function<Canvas()> make);

// Unit design space (-50..50) to the canvas: centre, size in px of the 100 units, turn.
Affine place(float cx, float cy, float size, float degrees = 0.0f);
// Fills the design-space path, placed by m; rim drawn outside first when rimwidth > 0.
void shape(Canvas& c, Path p, const Affine& m, const Paint& paint, float rimwidth = 0.0f, Color rim = style::ink);
// The same, painted with a vertical gradient from a lighter to a darker `base`.
void shaded(Canvas& c, Path p, const Affine& m, Color base, float rimwidth = 0.0f, Color rim = style::ink);
// Strokes a design-space path; width in px.
void line(Canvas& c, Path p, const Affine& m, float width, Color color);
// Scale of m (px per design unit).
float unit(const Affine& m);

// ---- cards

constexpr int cardw = 96, cardh = 142;
constexpr float cardradius = 6.0f;

// The card body: dark rim, paper in the given gradient, a light grain. `square` fills the
// corners too (a picture that is a hit shape over its whole rectangle).
Canvas cardbody(Color top, Color bottom, bool square = false, uint32_t seed = 1);
// Keeps only the card shape (cuts the rounded corners away) unless square.
void cardclip(Canvas& c, bool square = false);

enum Suit { leaf = 1, drop = 2, toadstool = 3, acorn = 4 };
Color suitcolor(int suit);  // the index ink of the suit
void suit(Canvas& c, int s, const Affine& m);
// The suit's outer silhouette (design space), for glows and stamps.
Path suitsilhouette(int s);

// ---- things

// A gold coin of radius r; `face` adds the embossed leaf (off for numeral grounds).
void coin(Canvas& c, float cx, float cy, float r, bool face = true);
// A rounded five-point star, shaded in `base`.
void starshape(Canvas& c, float cx, float cy, float r, Color base, float rim = 2.0f, float degrees = -90.0f);
// A four-point twinkle of light: additive-friendly, transparent edges.
void twinkle(Canvas& c, float cx, float cy, float r, Color color, float degrees = 0.0f);
// A soft round light: colour at the centre falling to nothing at r.
void softglow(Canvas& c, float cx, float cy, float r, Color color, float core = 0.25f);

// Plant k (1..8) standing with its foot at (cx, foot), `height` px tall.
void plant(Canvas& c, int k, float cx, float foot, float height);

// The frog folk of the court cards and the combo head: body colour and hat.
enum class Hat { none, cap, tiara, crown, band };
void froghead(Canvas& c, const Affine& m, Color skin, Hat hat, Color hatcolor);

// Pictures of the items (ids 1..10 as the shop numbers them), drawn in design space.
void itemicon(Canvas& c, int item, const Affine& m);
void pigface(Canvas& c, const Affine& m);
void ninjaface(Canvas& c, const Affine& m);
void bird(Canvas& c, const Affine& m, Color body);
void fruit(Canvas& c, int kind, const Affine& m);  // 1 apple, 2 pear, 3 cherries, 4 plum, 5 lemon, 6 berry

// The panels, buttons and bars of ui/ (ui_widgets.cpp).
std::vector<Job> widgetjobs();

// Whole pictures of the card-side creatures.
Canvas pigcannon();
Canvas pig(int pose);   // 1 sitting, 2 ready, 3 flying off to the left
Canvas ninja(int pose); // 1..4

}  // namespace makedata::ui
