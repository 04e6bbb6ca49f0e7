/*
 * Hands control to root() once assemblegame() has registered every part.
 */
#include "game/assemble.h"
#include "shell/startup.h"

int main() {
    assemblegame();
    root();
}
