// The level layouts shown on the map.
#pragma once

void load_tableau_for_preview();
