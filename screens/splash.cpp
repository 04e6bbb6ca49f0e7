#include "screens/splash.h"

#include "shell/fade.h"
#include "shell/startup.h"

// Placeholder until the splash pages arrive: only enters the screen.
void instintro(int) {
    screen = -2;
    fadein();
}
// Placeholder until the splash pages arrive.
void showintro() {}
