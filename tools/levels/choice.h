// The model player's choice of card, shared by the level tuner's simulator and the tests
// that play the game through its screens: extras that leave the stable alone first, then
// the rank card that opens the longest run, a fish slap kept for a dead end; a plant from
// the bar when no card fits.
#pragma once

// Asks the rules once which rank may follow which on the stable; call it after a deal.
void learnfollows();
// The slot to take for the current profile, given the cards the last frame marked playable;
// 0 when only a draw (or nothing) is left.
int choosecard();
// The plant on the bar to play when no card fits: the one that opens the longest run;
// 0 to draw from the stock instead.
int chooseplant();
