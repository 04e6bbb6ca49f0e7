#include "shell/interface.h"

#include <vector>

#include "shell/images.h"
#include "shell/popups.h"

TImage collimg, coll2img, coll3img;
TImage ballsimg;
TImage fieldimg, helplinesimg, tooltipimg, quickhelpsignimg, optionstrackimg, cbimg, himg;

namespace {

struct Picture {
    TImage* image;
    const char* file;
};

// Loaded in this order with centred handles, after the two corner-handled probes.
const Picture residentpictures[] = {
    {&fieldimg, "data\\ui\\field.png"},
    {&helplinesimg, "data\\ui\\tableauhelplines.png"},
    {&ballsimg, "data\\game\\balls.png"},
    {&tooltipimg, "data\\ui\\tooltip.png"},
    {&coll3img, "data\\ui\\coll3.png"},
    {&quickhelpsignimg, "data\\ui\\quickhelpsign.png"},
    {&optionstrackimg, "data\\ui\\optionstrack.png"},
    {&cbimg, "data\\ui\\cb.png"},
    {&himg, "data\\ui\\h.png"},
};

struct Group {
    unsigned bit;
    void (*release)();
};
// The wiring of the screens, not game state: it stays when the game state is reset.
std::vector<Group> groups;

}  // namespace

void loadmenustuff() {
    SetAutoCenterHandle(0);
    collimg = loadimagechecked("data\\ui\\coll.png");
    coll2img = loadimagechecked("data\\ui\\coll2.png");
    SetAutoCenterHandle(1);
    for (const Picture& p : residentpictures) *p.image = loadimagechecked(p.file);
    // The popup panels, the buttons and the dimming tile.
    loadpopupimages();
}

void registerpictures(unsigned group, void (*release)()) {
    registerentry(groups, {group, release}, [group](const Group& g) { return g.bit == group; });
}

void releasepicturesbut(unsigned keep) {
    for (const Group& g : groups)
        if ((g.bit & keep) == 0) g.release();
}

// Every global of this file back to its value at start.
void resetinterfaceglobals() {
    resettostart(collimg, coll2img, coll3img, ballsimg, fieldimg, helplinesimg, tooltipimg, quickhelpsignimg,
                 optionstrackimg, cbimg, himg);
}
