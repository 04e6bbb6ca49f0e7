#include "screens/splash.h"

#include <algorithm>

#include "screens/loadscreen.h"
#include "shell/fade.h"
#include "shell/images.h"
#include "shell/startup.h"

Table<std::string, INTROPAGES + 1> introfile;
Table<int, INTROPAGES + 1> introtime, introskip;
Table<TImage, INTROPAGES + 1> introimg;
int intropagecount = 0, intropage = 0, introtimer = 0;

namespace {

constexpr int configlines = 29;
// 30 seconds of the 50 Hz loop: a page that is not skippable could otherwise hold the
// game for as long as the file says.
constexpr int longestpage = 1500;
const char* const configpath = "data\\/branding/splashconfig.txt";
const char* const brandingfolder = "data\\branding\\";

void setfield(int page, const std::string& key, const std::string& value) {
    // Pages past the tables' room are read and dropped.
    if (page > INTROPAGES) return;
    if (key == "file") introfile[page] = value;
    if (key == "time") {
        int time = ParseInt(value);
        if (time > longestpage)
            logonce("splashconfig.txt, page " + FormatInt(page) + ": time " + FormatInt(time) + " cut to " +
                    FormatInt(longestpage) + " frames (30 seconds)");
        introtime[page] = std::min(time, longestpage);
    }
    if (key == "skip") introskip[page] = value == "true" ? 1 : 0;
}

bool pagewanted(int page) {
    // A page whose time never comes would never end unless skipped: it ends at once.
    bool timeup = introtimer == introtime[page] || (introtime[page] < 1 && introtimer >= 1);
    bool skipped = introskip[page] == 1 && (mhit1 == 1 || IsKeyHeld(27) || IsKeyHeld(13) || IsKeyHeld(32));
    // fadestate 2 is a fade-out in progress: without this test a held key could ask for the next
    // screen again on every frame.
    return fadestate != 2 && (timeup || skipped);
}

}  // namespace

bool plainbrandingname(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\:") == std::string::npos;
}

void readintrosettingsfrom(const std::string& path) {
    int page = 1;
    TStream in = OpenForReading(path);
    // No configuration: no pages, and the load screen follows at once.
    if (!in) page = 0;
    for (int n = 0; in && IsStreamAtEnd(in) == 0 && n < configlines; ++n) {
        std::string line = ReadLine(in);
        std::string key = GetLeftChars(line, 4);
        if (key == ";---") page += 1;
        else setfield(page, key, GetSubstring(line, 6, -1));
    }
    if (in) CloseStream(in);
    intropagecount = 0;
    // Pages are shown from 1 up to this count, so a page whose file is none has to come after the
    // real ones: with a picture, none and a picture, the count is 2 and page 3 is not reached.
    for (int j = 1; j <= std::min(page, INTROPAGES); ++j)
        if (introfile[j] != "none") intropagecount += 1;
}

void readintrosettings() { readintrosettingsfrom(configpath); }

void instintro(int page) {
    readintrosettings();
    HideMousePointer();
    if (page < 1 || page > intropagecount) {
        instload();
        return;
    }
    if (page == 1) {
        for (int j = 1; j <= intropagecount; ++j) {
            std::string path = brandingfolder + introfile[j];
            if (plainbrandingname(introfile[j])) {
                introimg[j] = loadimagechecked(path);
            } else {
                introimg[j] = nullptr;
                logfailedload("i", path, "not a file name inside the branding folder");
                debugvar("i", path);
            }
        }
    }
    screen = SCREEN_SPLASH;
    intropage = page;
    introtimer = 0;
    fadein();
}

void showintro() {
    introtimer += 1;
    if (pagewanted(intropage)) {
        if (intropage < intropagecount) goscreen(SCREEN_SPLASH, intropage + 1);
        else goscreen(SCREEN_LOAD, 0);
    }
    if (keyf3 == 1) debugflag = 1;
    drawimagechecked(introimg[intropage], static_cast<float>(centerx), static_cast<float>(centery));
}

void deleteintrostuff_dynamic() {
    for (int j = 1; j <= INTROPAGES; ++j) introimg[j].reset();
}

// Every global of this file back to its value at start.
void resetsplashglobals() {
    resettostart(introfile, introtime, introskip, introimg, intropagecount, intropage, introtimer);
}
