// The game's look, shared by every picture group: one small warm palette, ink
// outlines, soft shadows below-right of the light, rounded shapes. `pal` holds the
// palette as hex values; `style` the same colours ready to paint with and the shapes
// the interface is built from (rounded panels with a soft shadow and a dark rim, glossy
// button faces, labels with an outline). Use these rather than new colours, so the
// title, the map, the shop and the table read as one storybook.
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
