#include "shell/fade.h"

#include "platform/platform.h"
#include "shell/startup.h"
#include "shell/tables.h"

int fadelevel = 0;
int fadestate = 0;
int fadetarget = 0;
int fadearg = 0;

namespace {

// The set-up entered at the dark end of the fade-out.
void entertarget() {
    if (fadetarget == SCREEN_QUIT) quitgame = 1;
    else if (!enterscreen(fadetarget, fadearg)) fadein();  // no such screen: stay, and brighten again
}

}  // namespace

void goscreen(int target, int arg) {
    fadetarget = target;
    fadearg = arg;
    fadestate = 2;
    fadelevel = 256;
    mhit1 = 0;
    FlushKeyboard();
}

void updatefade() {
    if (fadestate == 2) {
        if (fadelevel > -32) fadelevel -= 32;
        // From 256 the level takes nine steps to -32; until something moves fadestate or the
        // level, further calls enter the target again.
        if (fadelevel == -32) entertarget();
    } else if (fadelevel < 255) {
        fadelevel += 32;
    }
    SetColor(fadelevel, fadelevel, fadelevel);
}

void fadein() {
    fadelevel = 0;
    fadestate = 1;
}

// Every global of this file back to its value at start.
void resetfadeglobals() { resettostart(fadelevel, fadestate, fadetarget, fadearg); }
