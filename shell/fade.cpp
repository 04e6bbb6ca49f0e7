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
        case SCREEN_MENU: instmenu(); break;
        case SCREEN_GAME: instgame(); break;
        case SCREEN_MAP: instadventuremap(); break;
        case SCREEN_STORY: inststory(fadearg); break;
        case SCREEN_SHOP: instshop(); break;
        case SCREEN_LOAD: instload(); break;
        case SCREEN_SPLASH: instintro(fadearg); break;
        case SCREEN_QUIT: quitgame = 1; break;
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
