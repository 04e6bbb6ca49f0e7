#include "shell/sound.h"

TChannel musicchannel;
TChannel storychannel;
int musicvolume = 0;

// Placeholder until the sound service arrives.
void initsound() {}
// Placeholder until the sound service arrives.
void updatemusicvolume() {}
// Placeholder until the sound service arrives.
void playsound(int, int) {}
// Placeholder until the sound service arrives.
void playsoundvol(int, int, float) {}
// Placeholder until the sound service arrives.
void stopmusic() {}
