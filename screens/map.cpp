#include "screens/map.h"

#include "shell/fade.h"
#include "shell/startup.h"

// Placeholder until the adventure map arrives: only enters the screen.
void instadventuremap() {
    prevscreen = screen;
    screen = 13;
    readmouse = 1;
    fadein();
}
// Placeholder until the adventure map arrives.
void showadventuremap() {}
// Placeholder until the adventure map arrives.
void loadmapstuff() {}
// Placeholder until the adventure map arrives.
int stageoflevel(int) { return 1; }
