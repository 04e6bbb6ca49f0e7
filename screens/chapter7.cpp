#include "screens/chapters.h"

// Placeholder until chapter 7 arrives.
void preparescene7() {}
void loadscene7() {}
void storyscene7() {}
