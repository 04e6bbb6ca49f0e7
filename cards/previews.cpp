#include "cards/previews.h"

// Placeholder until the level previews arrive.
void load_tableau_for_preview() {}
