#include "screens/chapters.h"

// Placeholder until chapter 10 arrives.
void preparescene10() {}
void loadscene10() {}
void storyscene10() {}
