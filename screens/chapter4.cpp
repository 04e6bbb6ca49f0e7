#include "screens/chapters.h"

// Placeholder until chapter 4 arrives.
void preparescene4() {}
void loadscene4() {}
void storyscene4() {}
