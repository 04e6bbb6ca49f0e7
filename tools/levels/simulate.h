// A model player who plays a level through the game's own rules, deal after deal: the
// game's loader reads and deals the level file, and every take, draw and landing is the
// rules' own. Nothing of the rules is restated here.
#pragma once

struct SimResult {
    int deals = 0;
    int wins = 0;     // no more cards left than the level's target
    int cleared = 0;  // every column emptied
    int leftsum = 0;  // cards left, over all deals
    int failed = 0;   // deals the loader refused
    int plantsused = 0;
    // Looks through play that found a card shown free while its column still held it, or
    // shown covered while it was free; a sound board has none.
    int falsefree = 0;
    int endowned[9] = {};  // won deals that ended with plant k (1..8) on the bar
    float winrate() const { return deals > 0 ? static_cast<float>(wins) / deals : 0.0f; }
    float meanleft() const { return deals > 0 ? static_cast<float>(leftsum) / deals : 0.0f; }
};

// Plays deals firstseed, firstseed + 1, ... of level `level`, read from data/levelz under
// the platform's base folder. The same seeds give the same result. It leaves the platform
// on its manual clock.
// `plants` holds bit k for each plant k the player brings on the bar.
SimResult simulatelevel(int level, int deals, int firstseed, int plants = 0);
// One deal; gives the cards left, or -1 when the loader refused the file, and adds what
// it saw to the result when one is given.
int playdeal(int level, int seed, int plants = 0, SimResult* seen = nullptr);
