#include "screens/chapters.h"

// Placeholder until chapter 8 arrives.
void preparescene8() {}
void loadscene8() {}
void storyscene8() {}
