#include "screens/menu.h"

#include "shell/fade.h"
#include "shell/popups.h"
#include "shell/startup.h"

TImage quickhelpsignimg;
TImage fieldimg;
int menuframe = 0;

// Placeholder until the main menu arrives: only enters the screen.
void instmenu() {
    prevscreen = screen;
    screen = 0;
    readmouse = 1;
    paused = -1;
    menuframe = 0;
    fadein();
}
// Placeholder until the main menu arrives.
void showmenu() { menuframe += 1; }
// Placeholder until the main menu arrives: only the popup layer's pictures.
void loadmenustuff() { loadpopupimages(); }
