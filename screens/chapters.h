// What the story engine asks of each chapter: set its scene state to the start, load its
// pictures into the story's picture slots, and run one frame of its scene.
//
// Beneath each chapter, its captions by number: caption n shows line 3 + n of the
// chapter's story section, named here after what it says.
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
constexpr int CAPTION_CH1_DUST = 5;
constexpr int CAPTION_CH1_GRRR = 6;

void preparescene2();
void loadscene2();
void storyscene2();
constexpr int CAPTION_CH2_MURKLING = 1;
constexpr int CAPTION_CH2_MUD = 2;
constexpr int CAPTION_CH2_MOWER = 3;
constexpr int CAPTION_CH2_CROWHIGH = 5;
constexpr int CAPTION_CH2_BONK = 6;
constexpr int CAPTION_CH2_IRON = 7;
constexpr int CAPTION_CH2_WONTBUDGE = 8;

void preparescene3();
void loadscene3();
void storyscene3();
constexpr int CAPTION_CH3_SNORES = 1;
constexpr int CAPTION_CH3_NOTHINGUSEFUL = 2;
constexpr int CAPTION_CH3_NAILEDDOWN = 3;
constexpr int CAPTION_CH3_PLIERS = 4;
constexpr int CAPTION_CH3_FUEL = 5;
constexpr int CAPTION_CH3_NEEDSFUEL = 7;
constexpr int CAPTION_CH3_SAWROARS = 9;
constexpr int CAPTION_CH3_TIMBER = 10;
constexpr int CAPTION_CH3_LOOKAROUND = 11;
constexpr int CAPTION_CH3_TOOTHICK = 12;

void preparescene4();
void loadscene4();
void storyscene4();
// Hotspot k opens caption k.
constexpr int CAPTION_CH4_PUDDLE = 1;
constexpr int CAPTION_CH4_CLOUDS = 2;
constexpr int CAPTION_CH4_GULLY = 3;
constexpr int CAPTION_CH4_SPLASH = 4;

void preparescene5();
void loadscene5();
void storyscene5();
constexpr int CAPTION_CH5_OOPS = 2;
constexpr int CAPTION_CH5_HNNNG = 3;
constexpr int CAPTION_CH5_COBWEBS = 4;
constexpr int CAPTION_CH5_STUCK = 5;
constexpr int CAPTION_CH5_NOFURTHER = 6;
constexpr int CAPTION_CH5_TOOHIGH = 7;
constexpr int CAPTION_CH5_ITMOVES = 8;

void preparescene6();
void loadscene6();
void storyscene6();
constexpr int CAPTION_CH6_LEVER = 1;
constexpr int CAPTION_CH6_WEEDS = 2;
constexpr int CAPTION_CH6_STONE = 6;
constexpr int CAPTION_CH6_SAVESTONE = 7;
constexpr int CAPTION_CH6_SHUTTIGHT = 8;
constexpr int CAPTION_CH6_CRACK = 9;
constexpr int CAPTION_CH6_CRASH = 10;
constexpr int CAPTION_CH6_LADDERDOWN = 11;

void preparescene7();
void loadscene7();
void storyscene7();
constexpr int CAPTION_CH7_LOCKED = 1;
constexpr int CAPTION_CH7_LOOKAROUND = 4;

void preparescene8();
void loadscene8();
void storyscene8();
constexpr int CAPTION_CH8_TOODARK = 1;
constexpr int CAPTION_CH8_LIDOPEN = 2;
constexpr int CAPTION_CH8_PLUGGEDIN = 3;
constexpr int CAPTION_CH8_ITRUNS = 4;
constexpr int CAPTION_CH8_LIGHT = 5;
constexpr int CAPTION_CH8_FINDSOCKET = 6;
constexpr int CAPTION_CH8_LONGCABLE = 7;

void preparescene9();
void loadscene9();
void storyscene9();
constexpr int CAPTION_CH9_WATER = 1;
constexpr int CAPTION_CH9_SHUTTIGHT = 2;
constexpr int CAPTION_CH9_CLUNK = 3;
constexpr int CAPTION_CH9_ALLABOARD = 4;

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
