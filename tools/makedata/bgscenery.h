// Scenery shared by the landscapes of bg/, map/, shop/, story/ and branding/: hills,
// trees, reeds, clouds, cottages and the few buildings of the marsh kingdom, plus the
// finishing pass that keeps a backdrop calm under the cards. Shapes are drawn straight
// onto the canvas in its own pixels; `ground` is where a thing stands.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "makedata/canvas.h"
#include "makedata/registry.h"
#include "makedata/style.h"

namespace makedata::scenery {

// One job writing one picture.
Job png(std::string rel, std::function<Canvas()> make);
Job jpg(std::string rel, std::function<Canvas()> make, int quality = 90);

// ---- lines of land

// Smooth 1-D noise in -1..1 with features about `wavelength` px apart.
float wave(float x, float wavelength, uint32_t seed);
using Line = std::function<float(float)>;
// Rolling hills: y = base - amp * (0.5 + 0.5 * wave).
Line hillline(float base, float amp, float wavelength, uint32_t seed);
// The land under `top` from x0 to x1, closed down to `bottom`.
Path skyline(float x0, float x1, float bottom, const Line& top, float step = 4.0f);

// Vertical gradient over the whole canvas (y in pixels).
void sky(Canvas& c, const std::vector<Stop>& stops);
// Fills the land under `top`, darker toward the bottom by `deepen`.
void land(Canvas& c, const Line& top, float bottom, Color color, float deepen = 0.25f, float x0 = 0.0f,
          float x1 = -1.0f);

// ---- plants

// A round storybook tree of height h: trunk, bumpy crown lit from the upper left.
void tree(Canvas& c, float x, float ground, float h, Color leaf, uint32_t seed);
// A fir of height h: three rounded tiers.
void fir(Canvas& c, float x, float ground, float h, Color leaf, uint32_t seed);
// A low bush w wide.
void bush(Canvas& c, float x, float ground, float w, Color leaf, uint32_t seed);
// `count` reeds between x0 and x1, up to h tall; `heads` of them carry a cattail.
void reeds(Canvas& c, float x0, float x1, float ground, float h, int count, Color stem, Color head, int heads,
           uint32_t seed);
// Dots of flowers over a band of ground.
void flowers(Canvas& c, float x0, float x1, float y0, float y1, int count, const std::vector<Color>& colors,
             float size, uint32_t seed);
// Grass tufts along the line.
void tufts(Canvas& c, float x0, float x1, const Line& ground, int count, Color color, float h, uint32_t seed);
void lilypad(Canvas& c, float x, float y, float r, Color leaf, bool flower, uint32_t seed);
void mushroom(Canvas& c, float x, float ground, float h, Color cap, uint32_t seed);
void rock(Canvas& c, float x, float ground, float w, Color stone, uint32_t seed);

// ---- sky things

// A puffy cloud in the box, its top lit (`light`) and its belly shaded (`shade`).
void cloud(Canvas& c, float cx, float cy, float w, float h, Color light, Color shade, uint32_t seed);
void moon(Canvas& c, float cx, float cy, float r, Color glow);
void starfield(Canvas& c, float x0, float y0, float x1, float y1, int count, Color color, uint32_t seed);
// A soft round light added onto the canvas.
void halo(Canvas& c, float cx, float cy, float r, Color color);

// ---- water

// Ripples: short light strokes across a band of water.
void ripples(Canvas& c, float x0, float x1, float y0, float y1, int count, Color color, uint32_t seed);

// ---- buildings (ground is the foot line; x the centre)

struct CottageLook {
    Color wall = style::parchment, roof = style::berry, trim = style::wooddark;
    Color window = rgb(0x4b5a78);  // dark panes; a warm colour lights them
    bool chimney = true;
};
void cottage(Canvas& c, float x, float ground, float w, float h, const CottageLook& look, uint32_t seed);
// A windmill whose sails span `sail` px, turned by `degrees`.
void windmill(Canvas& c, float x, float ground, float h, float sail, float degrees, const CottageLook& look);
// A round tower with a cone roof and a pennant.
void tower(Canvas& c, float x, float ground, float w, float h, Color stone, Color roof, Color flag);
// Castle: a wall between two towers and a taller keep.
void castle(Canvas& c, float x, float ground, float w, float h, Color stone, Color roof, Color flag);
void fence(Canvas& c, float x0, float x1, const Line& ground, float h, Color wood);

// ---- finishing

// Calms a backdrop: a slight blur, colours pulled `mute` toward `toward`, a soft
// vignette and a paper grain, so cards and bars read over it.
void calm(Canvas& c, float blur, float mute, Color toward, float vignette, uint32_t seed);
// Makes every pixel opaque over `base`, and lifts anything near black (JPEGs keep no black).
void flatten(Canvas& c, Color base);

}  // namespace makedata::scenery
