#include "shell/fade.h"

#include "cards/ingame.h"
#include "cards/shop.h"
#include "platform/platform.h"
#include "screens/loadscreen.h"
#include "screens/map.h"
#include "screens/menu.h"
#include "screens/splash.h"
#include "screens/story.h"
#include "shell/startup.h"

int fadelevel = 0;
int fadestate = 0;
int fadetarget = 0;
int fadearg = 0;

namespace {

// The set-up entered at the dark end of the fade-out.
void entertarget() {
    switch (fadetarget) {
        case 0: instmenu(); break;
        case 12: instgame(); break;
        case 13: instadventuremap(); break;
        case 18: inststory(fadearg); break;
        case 21: instshop(); break;
        case -1: instload(); break;
        case -2: instintro(fadearg); break;
        case -999: quitgame = 1; break;
        default: fadein(); break;  // no such screen: stay, and brighten again
    }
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
