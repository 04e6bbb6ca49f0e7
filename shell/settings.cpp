#include "shell/settings.h"

#include <cstdint>
#include <map>

#include "platform/platform.h"
#include "shell/display.h"
#include "shell/sound.h"

std::string userpath;
int newuser = 0;

int fullscreen = 0, videomode = 0, musicsetting = 0, soundsetting = 0, curplayer = 0, reservedsetting = 0,
    cursormode = 0, levelhelpon = 0, coinmode = 0, cardhighlight = 0;

int unsavednews = 0;

namespace {

// What a value outside lo..hi becomes.
enum Rule {
    DEFAULT,  // the line's default
    CLAMP,    // the nearer end
    NOZERO,   // the default, and so does 0, which lies between the allowed values
};

// The file's lines in order, with their defaults and the values they may hold. A damaged
// or hand-edited file must not leave a phantom profile, an invisible pointer or a switch
// that can never be turned back on. The display mode is also checked against the
// machine's modes when the display opens.
struct Setting {
    int* value;
    int fallback;
    int lo, hi;
    Rule rule = DEFAULT;
};
const Setting lines[10] = {{&fullscreen, 1, 0, 1},
                           {&videomode, 1, 1, 6},
                           {&musicsetting, 280, 0, 280, CLAMP},
                           {&soundsetting, 280, 0, 280, CLAMP},
                           {&curplayer, -1, -1, 15, NOZERO},
                           {&reservedsetting, 0, INT32_MIN, INT32_MAX},
                           {&cursormode, 1, 1, 3},
                           {&levelhelpon, 1, 0, 1},
                           {&coinmode, -1, -1, 1, NOZERO},
                           {&cardhighlight, 1, -1, 1, NOZERO}};

int inrange(const Setting& s, int v) {
    if (s.rule == NOZERO && v == 0) return s.fallback;
    if (v >= s.lo && v <= s.hi) return v;
    if (s.rule == CLAMP) return v < s.lo ? s.lo : s.hi;
    return s.fallback;
}

// The line's decimal number as ParseInt reads it (blanks, a sign, the digits up to the
// first other character), told apart from no digits at all and from a number past 32
// bits, which ParseInt would read as 0 or wrapped.
enum class Number { read, none, toolarge };
Number readnumber(const std::string& line, int& value) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    bool negative = i < line.size() && line[i] == '-';
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
    std::int64_t v = 0;
    std::size_t first = i;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        v = v * 10 + (line[i] - '0');
        if (v > std::int64_t{INT32_MAX} + 1) return Number::toolarge;
    }
    if (i == first) return Number::none;
    if (negative) v = -v;
    if (v > INT32_MAX) return Number::toolarge;
    value = static_cast<int>(v);
    return Number::read;
}

// A line of a damaged file as the log shows it: quoted, short, control bytes as '?'.
std::string shown(const std::string& line) {
    std::string text = line.substr(0, 24);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    return "\"" + text + (line.size() > 24 ? "...\"" : "\"");
}

// The files whose last save failed, each with why (a FILE_ kind of the platform), and the
// reason of the latest failure.
std::map<std::string, int> unsaved;
int latestreason = 0;

}  // namespace

std::string settingsfile() { return userpath + "settings.txt"; }

void notereplaced(const std::string& file, const std::string& where, const std::string& found, int used) {
    PrintLine(GetSystemPath(file) + " " + where + ": " + found + ", " + FormatInt(used) + " is used instead");
}

bool saveuserfile(const std::string& path, const std::function<void(const TStream&)>& write) {
    bool saved = false;
    if (TStream s = OpenForWriting(path)) {
        try {
            write(s);
            saved = CloseStream(s) == 1;
        } catch (const StreamError&) {
            // Dropped unclosed: the platform removes the half-written copy.
        }
    }
    if (saved) {
        unsaved.erase(path);
        return true;
    }
    PrintLine("could not save " + GetSystemPath(path) + ": " + GetFileErrorText());
    if (unsaved.empty()) unsavednews = 1;
    latestreason = GetFileError();
    unsaved[path] = latestreason;
    return false;
}

int unsavedreason() { return unsaved.empty() ? 0 : latestreason; }

void makepath() {
    newuser = 0;
    unsaved.clear();
    unsavednews = 0;
    userpath = getspecialfolder(26) + "quillmarsh\\" + "Morvandel" + "-v-0-1-0\\";
    if (!OpenDirectory(userpath)) {
        MakeDirectory(userpath, 1);
        newuser = 1;
        if (!OpenDirectory(userpath)) PrintLine("Warning: the folder " + GetSystemPath(userpath) + " could not be created");
    }
    PrintLine("Userpath: " + GetSystemPath(userpath));
}

void savesettings(int defaults) {
    if (defaults == 1)
        for (const Setting& s : lines) *s.value = s.fallback;
    saveuserfile(settingsfile(), [](const TStream& file) {
        for (const Setting& s : lines) WriteLine(file, FormatInt(inrange(s, *s.value)));
    });
}

void loadsettings() {
    TStream file = OpenForReading(settingsfile());
    if (!file) {
        // Gone since the first run: start from the defaults and put the file back.
        PrintLine("settings.txt is missing; the defaults are used");
        savesettings(1);
        musicvolume = musicsetting;
        return;
    }
    for (int i = 0; i < 10; ++i) {
        const Setting& s = lines[i];
        std::string found;
        if (IsStreamAtEnd(file)) {
            // A file cut short keeps the defaults of the lines it lacks.
            *s.value = s.fallback;
            found = "missing";
        } else {
            std::string line = ReadLine(file);
            int v = 0;
            Number n = readnumber(line, v);
            *s.value = n == Number::read ? inrange(s, v) : s.fallback;
            if (n == Number::none) found = shown(line) + " is not a number";
            else if (n == Number::toolarge || *s.value != v) found = shown(line) + " is out of range";
        }
        if (!found.empty()) notereplaced(settingsfile(), "line " + FormatInt(i + 1), found, *s.value);
        if (i == 5) musicvolume = musicsetting;
    }
    CloseStream(file);
    musicvolume = musicsetting;
}

// Every global of this file back to its value at start.
void resetsettingsglobals() {
    resettostart(userpath, newuser, fullscreen, videomode, musicsetting, soundsetting, curplayer, reservedsetting,
                 cursormode, levelhelpon, coinmode, cardhighlight, unsavednews, unsaved, latestreason);
}
