// What the story engine asks of each chapter: set its scene state to the start, load its
// pictures into the story's picture slots, and run one frame of its scene.
#pragma once

// Chapter 1: the intro, the switch to the home part, and the home part.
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

// Each puts every global of its file back to its value at start; resetgamestate() calls them all.
void resetchapter1globals();
void resetchapter2globals();
void resetchapter3globals();
void resetchapter4globals();
void resetchapter5globals();
void resetchapter6globals();
void resetchapter7globals();
void resetchapter8globals();
void resetchapter9globals();
