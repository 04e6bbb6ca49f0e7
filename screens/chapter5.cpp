#include "screens/chapters.h"

// Placeholder until chapter 5 arrives.
void preparescene5() {}
void loadscene5() {}
void storyscene5() {}
