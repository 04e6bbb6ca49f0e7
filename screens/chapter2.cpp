#include "screens/chapters.h"

// Placeholder until chapter 2 arrives.
void preparescene2() {}
void loadscene2() {}
void storyscene2() {}
