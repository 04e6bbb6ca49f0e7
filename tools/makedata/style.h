// The game's look, shared by every picture group: one warm palette, ink
// outlines, soft shadows below-right of the light, rounded shapes. `pal` holds the
// palette as hex values; `style` the same colours ready to paint with and the shapes
// the interface is built from (rounded panels with a soft shadow and a dark rim, glossy
// button faces, labels with an outline). Use these rather than new colours, so the
// title, the map, the shop and the table read as one storybook. A colour that only one
// file paints with stays in the `tone` table at the top of that file; one that a second
// file wants too moves here.
#pragma once

#include <cstdint>
#include <string>

#include "makedata/canvas.h"
#include "makedata/text.h"

namespace makedata {


namespace pal {
constexpr uint32_t ink = 0x3b2416;        // outlines and dark lines
constexpr uint32_t shade = 0x2a1608;      // shadows, used translucent
constexpr uint32_t cream = 0xfbf0d4;
constexpr uint32_t parchment = 0xeedcae;
constexpr uint32_t parchmentdark = 0xc9a66b;
constexpr uint32_t gold = 0xf4c24f;
constexpr uint32_t golddeep = 0xc4841e;
constexpr uint32_t goldlight = 0xfff0b0;
constexpr uint32_t leaf = 0x7cb854;
constexpr uint32_t leafdeep = 0x3f7a35;
constexpr uint32_t leaflight = 0xb9de7c;
constexpr uint32_t berry = 0xc8463c;
constexpr uint32_t berrydeep = 0x8a2a2a;
constexpr uint32_t wood = 0xa9693a;
constexpr uint32_t wooddeep = 0x6b3d1f;
constexpr uint32_t sky = 0x9fd0e4;
constexpr uint32_t dusk = 0x34406f;
constexpr uint32_t lamplight = 0xffd27a;
constexpr uint32_t marsh = 0x3e7f7a;       // teal water of the marsh
constexpr uint32_t marshdeep = 0x24504f;
constexpr uint32_t marshlight = 0x8cc4b8;
constexpr uint32_t plum = 0x7a4f8c;        // night, magic
constexpr uint32_t plumdeep = 0x4a2f5a;
constexpr uint32_t white = 0xffffff;       // sheens and glints, used translucent
// The scenery's greens, from the far trees and lily pads to the bushes in front.
constexpr uint32_t foliage = 0x6f9a4a;
constexpr uint32_t foliagedeep = 0x5f8f40;
constexpr uint32_t shrub = 0x6d9a44;       // bushes and grass tufts
constexpr uint32_t reed = 0x7f9a4a;
constexpr uint32_t petal = 0xf6f0e0;       // white flowers among the grass
constexpr uint32_t petalgold = 0xf1c24a;   // yellow flowers
constexpr uint32_t petalplum = 0xb98ad0;   // violet flowers
constexpr uint32_t meadow = 0x8fbf62;      // sunlit grassland on the hills
constexpr uint32_t ripple = 0xe6f4e8;      // light on water, used translucent
constexpr uint32_t moonlight = 0xfff0c0;   // pale light: the moon, halos, lamp glass
constexpr uint32_t lampcore = 0xfffbe0;    // the hot middle of a sun or a lit lamp
constexpr uint32_t windowglow = 0xffe2a0;  // lit windows and the light falling from lamps
// Iron and steel of tools, wheels and fittings, and the blue-grey slate of posts and boxes.
constexpr uint32_t iron = 0x3a3a40;
constexpr uint32_t ironlight = 0x5a5a60;
constexpr uint32_t irondeep = 0x2e2e34;
constexpr uint32_t slate = 0x3a4048;
constexpr uint32_t slatelight = 0x5a6470;
// Black, only for masks and faint translucent lines and shades, never opaque in a picture.
constexpr uint32_t pureblack = 0x000000;
// The darkest insides: slots, mouths, doorways, cables and roofs in the dark.
constexpr uint32_t hollowdark = 0x1e1a1e;
constexpr uint32_t gloom = 0x1e1a24;
// Iron bollards on quays and decks, and the steel panels of engines.
constexpr uint32_t bollardside = 0x4a5058;
constexpr uint32_t bollardtop = 0x5a6068;
constexpr uint32_t bollarddeep = 0x22262c;
// Dead lamps: their shades and unlit bulbs, and round dark windows.
constexpr uint32_t lampshade = 0x3a3a44;
constexpr uint32_t deadbulb = 0x6a6050;
constexpr uint32_t porthole = 0x4a5a78;
// The deep water at the foot of the marsh plate and of ponds.
constexpr uint32_t marshpool = 0x2d5f5c;
// The little folk of the cards: the pig's pink, snout and nostrils, the ninja's cloth and skin.
constexpr uint32_t pigpink = 0xf2a0a8;
constexpr uint32_t pigsnout = 0xe07f8c;
constexpr uint32_t pignostril = 0x8a3a44;
constexpr uint32_t ninjacloth = 0x3c3450;
constexpr uint32_t ninjaskin = 0x9fcf6a;
// Card faces and their fine cream borders.
constexpr uint32_t cardface = 0xfdf8ec;
constexpr uint32_t cardcream = 0xfbf1d8;
constexpr uint32_t cardrim = 0xfff6dc;
// The whites of the folk's eyes.
constexpr uint32_t eyewhite = 0xfffbee;
// The marsh-green card back and its light lines.
constexpr uint32_t cardbackteal = 0x3f8a82;
constexpr uint32_t cardbackline = 0xbfe6da;
// Warm whites and glows: stars, halos of lamps, sparkles.
constexpr uint32_t starlight = 0xfff2d0;
constexpr uint32_t starwarm = 0xfff4d8;
constexpr uint32_t warmwhite = 0xfff4dc;
constexpr uint32_t glowpale = 0xfff4c8;
constexpr uint32_t halowarm = 0xffc070;
constexpr uint32_t halosoft = 0xffd9a0;
constexpr uint32_t twinklelight = 0xfff0a0;
constexpr uint32_t sparkgold = 0xfff2a0;
constexpr uint32_t sungold = 0xfbd84a;
constexpr uint32_t sunrim = 0xfbd88a;
constexpr uint32_t coingold = 0xf2d040;
// Reds and purples of berries, apples and plums.
constexpr uint32_t applered = 0xd4473a;
constexpr uint32_t plumfruit = 0x7a3f8c;
constexpr uint32_t redberry = 0xe05a4a;
constexpr uint32_t rosy = 0xf07a5c;
// Greens of stems, vines, leaves, pads and healthy meters.
constexpr uint32_t vinegreen = 0x4f7a2c;
constexpr uint32_t sprout = 0x5fb04a;
constexpr uint32_t leafgreen = 0x6f9a3c;
constexpr uint32_t padgreen = 0x5a9a40;
constexpr uint32_t froggreen = 0x86bf58;
constexpr uint32_t coatgreen = 0x6a8a52;
// Landscape greens, far to near.
constexpr uint32_t hillfar = 0x8aa98e;
constexpr uint32_t hillpale = 0x9fbf8a;
constexpr uint32_t hillhaze = 0x8fb08e;
constexpr uint32_t hillsun = 0xb8cf86;
constexpr uint32_t hillshade = 0x7f9f4e;
constexpr uint32_t bankgreen = 0x86b05a;
constexpr uint32_t grassnear = 0x9ccc5e;
constexpr uint32_t treefar = 0x7aa868;
constexpr uint32_t reedgreen = 0x5f7f3a;
constexpr uint32_t reedolive = 0x6f8a3a;
// Water and sky in daylight.
constexpr uint32_t waterlight = 0x9cc9dc;
constexpr uint32_t glasslight = 0x9cc4d4;
constexpr uint32_t ripplelight = 0xeaf6fb;
constexpr uint32_t cloudshade = 0xc6dbe8;
constexpr uint32_t sand = 0xe6d3a0;
// Wood, bark and leather.
constexpr uint32_t barkbrown = 0x7a5a3e;
constexpr uint32_t beamwood = 0x7d5230;
constexpr uint32_t beamdeep = 0x5e3b22;
constexpr uint32_t woodgrain = 0xe2b47a;
constexpr uint32_t basketbrown = 0x7a5232;
constexpr uint32_t tan = 0x9a6a3e;
constexpr uint32_t twig = 0x6b4427;
constexpr uint32_t capbrown = 0x8a5228;
constexpr uint32_t mud = 0x5a3a22;
constexpr uint32_t rust = 0x8a5a3a;
constexpr uint32_t rustdeep = 0x5a3424;
constexpr uint32_t roofbrown = 0x6a4a3a;
constexpr uint32_t oliveboard = 0x6a5a3a;
// Stone, iron and slate greys.
constexpr uint32_t stonegrey = 0x5a4a44;
constexpr uint32_t steelgrey = 0x8a9098;
constexpr uint32_t pewter = 0x6a6a72;
constexpr uint32_t kerbgrey = 0x6a7078;
constexpr uint32_t shutter = 0x5a6a7a;
constexpr uint32_t silver = 0xb8b8c0;
constexpr uint32_t beakgrey = 0x5a5048;
// Dusk violet of clouds, cottages and coats.
constexpr uint32_t duskviolet = 0x6a5a80;
// Cream, linen and rope.
constexpr uint32_t linen = 0xf4f0e8;
constexpr uint32_t plastercream = 0xe8d4a8;
constexpr uint32_t ropepale = 0xd8c8a0;
// The yellow paint of cranes and the golden cord.
constexpr uint32_t craneyellow = 0xe0a83a;
// The murklings' skins in a crowd: olive and teal beside the dusk violet.
constexpr uint32_t murklingolive = 0x5e6f4a;
constexpr uint32_t murklingteal = 0x4f7a6a;
// Light stone: paving and fallen stones, and the pale stone of village walls and pebbles.
constexpr uint32_t stonelight = 0x9a9088;
constexpr uint32_t stonepale = 0xc8c0b0;
// Pale warm lights: feathers, help lines, sparkles and the lights of card backs.
constexpr uint32_t palecream = 0xfff0c8;
constexpr uint32_t glint = 0xfff2c0;
constexpr uint32_t lampwarm = 0xffe0a0;
// The card backs' deep ends, shared with the torn pieces, the cannon's mouth and the bowling ball.
constexpr uint32_t cardbackdeep = 0x235453;
constexpr uint32_t nightviolet = 0x1f1a2c;
constexpr uint32_t violetdeep = 0x2a1f45;
// Bright toy colours: a sky blue, an amber, a fresh grass green and a light silver.
constexpr uint32_t skyblue = 0x6ab4e4;
constexpr uint32_t amber = 0xe8a23c;
constexpr uint32_t grassgreen = 0x5f9a3c;
constexpr uint32_t silverlight = 0xc8ccd4;
}  // namespace pal

// A finished object: its outline, then a soft shadow under it.
struct Look {
    float outline = 0.0f;  // 0: none
    uint32_t outlinecolor = pal::ink;
    float shadowx = 0.0f, shadowy = 2.0f, shadowblur = 2.5f;
    float shadowalpha = 0.4f;  // 0: none
};

// obj outlined and set over its shadow, on a canvas of the same size.
Canvas finish(const Canvas& obj, const Look& look);

// A leaf of `length` from its stalk at (x, y) toward `degrees`, with a midrib.
Path leafshape(float x, float y, float length, float width, float degrees);
void drawleaf(Canvas& c, float x, float y, float length, float width, float degrees, uint32_t colour);

// Text the game's way: warm fill, ink outline, soft shadow.
TextStyle titletext(float size);
TextStyle labeltext(float size);

namespace style {

// ---- the palette as colours. Outlines use `ink`, never pure black (no (0,0,0) in
// opaque areas).

inline const Color ink = rgb(pal::ink);
inline const Color inksoft = rgb(0x5e4634);  // secondary lines, engraving
inline const Color paper = rgb(pal::cream);  // card faces, light text
inline const Color parchment = rgb(pal::parchment);
inline const Color parchmentdark = rgb(pal::parchmentdark);
inline const Color wood = rgb(pal::wood);
inline const Color wooddark = rgb(pal::wooddeep);
inline const Color woodlight = rgb(0xc99a62);
inline const Color moss = rgb(pal::leaf);
inline const Color mossdark = rgb(pal::leafdeep);
inline const Color mosslight = rgb(pal::leaflight);
inline const Color marsh = rgb(pal::marsh);
inline const Color marshdark = rgb(pal::marshdeep);
inline const Color marshlight = rgb(pal::marshlight);
inline const Color berry = rgb(pal::berry);
inline const Color berrydark = rgb(pal::berrydeep);
inline const Color gold = rgb(pal::gold);
inline const Color goldlight = rgb(pal::goldlight);
inline const Color golddark = rgb(pal::golddeep);
inline const Color plum = rgb(pal::plum);
inline const Color plumdark = rgb(pal::plumdeep);
inline const Color sky = rgb(pal::sky);
inline const Color dusk = rgb(pal::dusk);
inline const Color lamplight = rgb(pal::lamplight);
inline const Color shadowink = rgb(pal::shade, 0.45f);  // drop shadows
inline const Color foliage = rgb(pal::foliage);
inline const Color foliagedark = rgb(pal::foliagedeep);
inline const Color shrub = rgb(pal::shrub);
inline const Color reed = rgb(pal::reed);
inline const Color petal = rgb(pal::petal);
inline const Color petalgold = rgb(pal::petalgold);
inline const Color petalplum = rgb(pal::petalplum);
inline const Color meadow = rgb(pal::meadow);
inline const Color moonlight = rgb(pal::moonlight);
inline const Color lampcore = rgb(pal::lampcore);
inline const Color windowglow = rgb(pal::windowglow);
inline const Color iron = rgb(pal::iron);
inline const Color ironlight = rgb(pal::ironlight);
inline const Color irondark = rgb(pal::irondeep);
inline const Color slate = rgb(pal::slate);
inline const Color slatelight = rgb(pal::slatelight);
inline const Color pureblack = rgb(pal::pureblack);
inline const Color hollowdark = rgb(pal::hollowdark);
inline const Color gloom = rgb(pal::gloom);
inline const Color bollardside = rgb(pal::bollardside);
inline const Color bollardtop = rgb(pal::bollardtop);
inline const Color bollarddark = rgb(pal::bollarddeep);
inline const Color lampshade = rgb(pal::lampshade);
inline const Color deadbulb = rgb(pal::deadbulb);
inline const Color porthole = rgb(pal::porthole);
inline const Color marshpool = rgb(pal::marshpool);
inline const Color pigpink = rgb(pal::pigpink);
inline const Color pigsnout = rgb(pal::pigsnout);
inline const Color pignostril = rgb(pal::pignostril);
inline const Color ninjacloth = rgb(pal::ninjacloth);
inline const Color ninjaskin = rgb(pal::ninjaskin);
inline const Color cardface = rgb(pal::cardface);
inline const Color cardcream = rgb(pal::cardcream);
inline const Color cardrim = rgb(pal::cardrim);
inline const Color eyewhite = rgb(pal::eyewhite);
inline const Color cardbackteal = rgb(pal::cardbackteal);
inline const Color cardbackline = rgb(pal::cardbackline);
inline const Color starlight = rgb(pal::starlight);
inline const Color starwarm = rgb(pal::starwarm);
inline const Color warmwhite = rgb(pal::warmwhite);
inline const Color glowpale = rgb(pal::glowpale);
inline const Color halowarm = rgb(pal::halowarm);
inline const Color halosoft = rgb(pal::halosoft);
inline const Color twinklelight = rgb(pal::twinklelight);
inline const Color sparkgold = rgb(pal::sparkgold);
inline const Color sungold = rgb(pal::sungold);
inline const Color sunrim = rgb(pal::sunrim);
inline const Color coingold = rgb(pal::coingold);
inline const Color applered = rgb(pal::applered);
inline const Color plumfruit = rgb(pal::plumfruit);
inline const Color redberry = rgb(pal::redberry);
inline const Color rosy = rgb(pal::rosy);
inline const Color vinegreen = rgb(pal::vinegreen);
inline const Color sprout = rgb(pal::sprout);
inline const Color leafgreen = rgb(pal::leafgreen);
inline const Color padgreen = rgb(pal::padgreen);
inline const Color froggreen = rgb(pal::froggreen);
inline const Color coatgreen = rgb(pal::coatgreen);
inline const Color hillfar = rgb(pal::hillfar);
inline const Color hillpale = rgb(pal::hillpale);
inline const Color hillhaze = rgb(pal::hillhaze);
inline const Color hillsun = rgb(pal::hillsun);
inline const Color hillshade = rgb(pal::hillshade);
inline const Color bankgreen = rgb(pal::bankgreen);
inline const Color grassnear = rgb(pal::grassnear);
inline const Color treefar = rgb(pal::treefar);
inline const Color reedgreen = rgb(pal::reedgreen);
inline const Color reedolive = rgb(pal::reedolive);
inline const Color waterlight = rgb(pal::waterlight);
inline const Color glasslight = rgb(pal::glasslight);
inline const Color ripplelight = rgb(pal::ripplelight);
inline const Color cloudshade = rgb(pal::cloudshade);
inline const Color sand = rgb(pal::sand);
inline const Color barkbrown = rgb(pal::barkbrown);
inline const Color beamwood = rgb(pal::beamwood);
inline const Color beamdark = rgb(pal::beamdeep);
inline const Color woodgrain = rgb(pal::woodgrain);
inline const Color basketbrown = rgb(pal::basketbrown);
inline const Color tan = rgb(pal::tan);
inline const Color twig = rgb(pal::twig);
inline const Color capbrown = rgb(pal::capbrown);
inline const Color mud = rgb(pal::mud);
inline const Color rust = rgb(pal::rust);
inline const Color rustdark = rgb(pal::rustdeep);
inline const Color roofbrown = rgb(pal::roofbrown);
inline const Color oliveboard = rgb(pal::oliveboard);
inline const Color stonegrey = rgb(pal::stonegrey);
inline const Color steelgrey = rgb(pal::steelgrey);
inline const Color pewter = rgb(pal::pewter);
inline const Color kerbgrey = rgb(pal::kerbgrey);
inline const Color shutter = rgb(pal::shutter);
inline const Color silver = rgb(pal::silver);
inline const Color beakgrey = rgb(pal::beakgrey);
inline const Color duskviolet = rgb(pal::duskviolet);
inline const Color linen = rgb(pal::linen);
inline const Color plastercream = rgb(pal::plastercream);
inline const Color ropepale = rgb(pal::ropepale);
inline const Color craneyellow = rgb(pal::craneyellow);
inline const Color murklingolive = rgb(pal::murklingolive);
inline const Color murklingteal = rgb(pal::murklingteal);
inline const Color stonelight = rgb(pal::stonelight);
inline const Color stonepale = rgb(pal::stonepale);
inline const Color palecream = rgb(pal::palecream);
inline const Color glint = rgb(pal::glint);
inline const Color lampwarm = rgb(pal::lampwarm);
inline const Color cardbackdark = rgb(pal::cardbackdeep);
inline const Color nightviolet = rgb(pal::nightviolet);
inline const Color violetdeep = rgb(pal::violetdeep);
inline const Color skyblue = rgb(pal::skyblue);
inline const Color amber = rgb(pal::amber);
inline const Color grassgreen = rgb(pal::grassgreen);
inline const Color silverlight = rgb(pal::silverlight);

// ---- panels

struct PanelLook {
    Color top, bottom;        // body gradient, top to bottom
    Color rim = ink;          // outer outline
    float rimwidth = 3.0f;
    Color inner = rgb(pal::white, 0.35f);  // thin light line just inside the rim (a = 0: none)
    float radius = 14.0f;
    float shadowsigma = 4.0f;  // 0: no drop shadow
    float shadowdrop = 4.0f;   // the shadow falls this far down
    Color shadowcolor = shadowink;
    Grain grainkind = Grain::paper;
    float grainstrength = 0.05f;  // 0: plain
    uint32_t seed = 1;
};

PanelLook parchmentlook();  // light paper sign: popups, tooltips, help
PanelLook woodlook();       // dark carved wood: bars, frames, hanging signs
PanelLook marshlook();      // teal glassy plate: fields, meters

// A rounded panel whose rim spans exactly the box (x, y, w, h); its shadow falls below and
// to the sides, so leave about shadowsigma*2 px of margin when the picture must hold it.
void panel(Canvas& c, float x, float y, float w, float h, const PanelLook& look);
// A whole picture of w x h holding a panel with `margin` px around it for the shadow.
Canvas panelpicture(int w, int h, const PanelLook& look, float margin = 6.0f);

// ---- buttons. A button's bounding box is its hit area, so the face fills the picture:
// only a 1-2 px soft edge, no wide shadow margin.

// Glossy face in `base` (e.g. moss for go, berry for confirm, wood for neutral).
void buttonface(Canvas& c, float x, float y, float w, float h, Color base, float radius = -1.0f);
Canvas buttonpicture(int w, int h, Color base, float radius = -1.0f);

// ---- text: DejaVu through FreeType.

struct LabelLook {
    float size = 20.0f;  // pixel size
    Color fill = paper;
    Color rim = ink;
    float rimwidth = 2.0f;  // 0: none
    Color shadow = shadowink;
    float shadowdrop = 2.0f;  // 0: none
    bool bold = true;
    bool serif = false;  // Serif faces for titles and signs, Sans for the rest
};

// Text centred on (cx, cy) by its ink box; false when the font cannot be loaded.
bool label(Canvas& c, const std::string& utf8, float cx, float cy, const LabelLook& look);
// The text's ink width at that look (0 when the font cannot be loaded).
float labelwidth(const std::string& utf8, const LabelLook& look);
// The largest size (down from look.size) at which the text fits `maxwidth`.
float fitsize(const std::string& utf8, const LabelLook& look, float maxwidth);

// ---- small helpers

// The path's silhouette, blurred and dropped by (dx, dy), under what is drawn next.
void softshadow(Canvas& c, const Path& p, float dx, float dy, float sigma, Color color = shadowink);
// Fills the path with a top-to-bottom gradient, a light sheen on its upper half and a rim.
void roundedshape(Canvas& c, const Path& p, Color base, float rimwidth = 2.0f, Color rim = ink);

}  // namespace style

}  // namespace makedata
