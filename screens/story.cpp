#include "screens/story.h"

#include "shell/fade.h"
#include "shell/startup.h"

// Placeholder until the story arrives: only enters the screen.
void inststory(int) {
    screen = 18;
    fadein();
}
// Placeholder until the story arrives.
void showstory() {}
