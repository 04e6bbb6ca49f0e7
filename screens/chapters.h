// What the story engine asks of each chapter: set its scene state to the start, load its
// pictures into the story's picture slots, and run one frame of its scene.
#pragma once

// Chapter 1: the intro, the switch to the home part, and the home part.
// The objects of the home part's picture slots, storyimg(object, variant); variant 2 is the
// picture under the pointer, and the carpet's pull runs through six objects of its own.
constexpr int PIC_HOME_CARPET = 1;
constexpr int PIC_HOME_CARPETPULL1 = 2;
constexpr int PIC_HOME_CARPETPULL6 = 7;
constexpr int PIC_HOME_PILLOW1 = 8;
constexpr int PIC_HOME_PILLOW2 = 9;
constexpr int PIC_HOME_CLOCK = 10;

void preparescene1();
void loadscene1();
void storyscene1intro();
void storyscene1home();
void storyhomescene();

void preparescene2();
void loadscene2();
void storyscene2();

void preparescene3();
void loadscene3();
void storyscene3();

void preparescene4();
void loadscene4();
void storyscene4();

void preparescene5();
void loadscene5();
void storyscene5();

void preparescene6();
void loadscene6();
void storyscene6();

void preparescene7();
void loadscene7();
void storyscene7();

void preparescene8();
void loadscene8();
void storyscene8();

void preparescene9();
void loadscene9();
void storyscene9();

void preparescene10();
void loadscene10();
void storyscene10();
