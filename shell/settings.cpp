#include "shell/settings.h"

#include "platform/platform.h"
#include "shell/display.h"
#include "shell/sound.h"

std::string userpath;
int newuser = 0;

int fullscreen = 0, videomode = 0, musicsetting = 0, soundsetting = 0, curplayer = 0, reservedsetting = 0,
    cursormode = 0, levelhelpon = 0, coinmode = 0, cardhighlight = 0;

namespace {

// The file's lines in order, with their defaults.
struct Setting {
    int* value;
    int fallback;
};
const Setting lines[10] = {{&fullscreen, 1},  {&videomode, 1},       {&musicsetting, 280}, {&soundsetting, 280},
                           {&curplayer, -1},  {&reservedsetting, 0}, {&cursormode, 1},     {&levelhelpon, 1},
                           {&coinmode, -1},   {&cardhighlight, 1}};

int clampto(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// A damaged or hand-edited file must not leave a phantom profile, an invisible pointer
// or a switch that can never be turned back on. The display mode is checked against the
// machine's modes when the display opens.
void repair() {
    musicsetting = clampto(musicsetting, 0, 280);
    soundsetting = clampto(soundsetting, 0, 280);
    if (curplayer < 1 || curplayer > 15) curplayer = -1;
    if (cursormode < 1 || cursormode > 3) cursormode = 1;
    if (coinmode != 1 && coinmode != -1) coinmode = -1;
    if (cardhighlight != 1 && cardhighlight != -1) cardhighlight = 1;
}

}  // namespace

void makepath() {
    newuser = 0;
    userpath = getspecialfolder(26) + "quillmarsh\\" + "Morvandel" + "-v-0-1-0\\";
    if (!OpenDirectory(userpath)) {
        MakeDirectory(userpath, 1);
        newuser = 1;
        if (!OpenDirectory(userpath)) PrintLine("Warning: the folder " + userpath + " could not be created");
    }
    PrintLine("Userpath: " + userpath);
}

void savesettings(int defaults) {
    if (defaults == 1)
        for (const Setting& s : lines) *s.value = s.fallback;
    TStream file = OpenForWriting(userpath + "settings.txt");
    if (!file) {
        PrintLine("Warning: settings.txt could not be written");
        return;
    }
    try {
        for (const Setting& s : lines) WriteLine(file, FormatInt(*s.value));
        CloseStream(file);
    } catch (const StreamError&) {
        PrintLine("Warning: settings.txt could not be written");
    }
}

void loadsettings() {
    TStream file = OpenForReading(userpath + "settings.txt");
    if (!file) {
        // Gone since the first run: start from the defaults and put the file back.
        PrintLine("settings.txt is missing; the defaults are used");
        savesettings(1);
        musicvolume = musicsetting;
        return;
    }
    for (int i = 0; i < 10; ++i) {
        // A file cut short keeps the defaults of the lines it lacks.
        *lines[i].value = IsStreamAtEnd(file) ? lines[i].fallback : ParseInt(ReadLine(file));
        if (i == 5) musicvolume = musicsetting;
    }
    CloseStream(file);
    repair();
    musicvolume = musicsetting;
}
