#include "cards/shop.h"

#include "shell/fade.h"
#include "shell/startup.h"

// Placeholder until the shop arrives: only enters the screen.
void instshop() {
    screen = 21;
    fadein();
}
// Placeholder until the shop arrives.
void showshop() {}
