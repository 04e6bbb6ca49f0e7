#include "screens/chapters.h"

// Placeholder until chapter 6 arrives.
void preparescene6() {}
void loadscene6() {}
void storyscene6() {}
