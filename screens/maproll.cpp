#include "screens/maproll.h"

int maprollx = 0, maprolly = 0;
int maprollopen = 0;
int maprollunroll = 0, maprollangle = 30, maprollhalf = 0, maprollclose = 0;
float maprollstartscale = 0.15f;
int maprollpaperx = 0, maprollpapery = -250, maprollpapertime = 0;
int maprollarrowtime = 0, maprollarrowlevel = 0, maprollhordetime = 0, maprollhordepoint = -1;

// Placeholders until the map roll arrives.
void loadmaprollstuff() {}
void deletemaprollstuff() {}
void openmaproll(int x, int y) {
    maprollx = x;
    maprolly = y;
}
void drawmaproll() {}
