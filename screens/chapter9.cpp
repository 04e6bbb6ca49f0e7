#include "screens/chapters.h"

// Placeholder until chapter 9 arrives.
void preparescene9() {}
void loadscene9() {}
void storyscene9() {}
