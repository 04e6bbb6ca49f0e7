#include "screens/chapters.h"

// Placeholder until chapter 3 arrives.
void preparescene3() {}
void loadscene3() {}
void storyscene3() {}
