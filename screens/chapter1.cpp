#include "screens/chapters.h"

// Placeholder until chapter 1 arrives.
void preparescene1() {}
void loadscene1() {}
void storyscene1intro() {}
void storyscene1home() {}
void storyhomescene() {}
