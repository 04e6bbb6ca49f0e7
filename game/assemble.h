// The whole game put together: the card game, the screens and the popups registered with
// the shell beneath them, and the one call that puts every global back to its start.
#pragma once

// Registers every screen, popup, start-up step, picture group and particle kind with the
// shell. Start-up needs it first; a second call changes nothing.
void assemblegame();

// Every global of the game back to its value at start, as a new process has them: for
// tests and tools that start the game more than once in one process. The wiring that
// assemblegame() registered stays.
void resetgamestate();
