#include "screens/loadscreen.h"

#include "shell/fade.h"
#include "shell/startup.h"

// Placeholder until the load screen arrives: only enters the screen.
void instload() {
    screen = -1;
    fadein();
}
// Placeholder until the load screen arrives.
void showload() {}
