/*
 * Loads and plays the effects, the story sounds and the music, with volumes taken from settings on
 * a scale of 0 to 280. Effects go through playsoundvol, which starts a slot once until
 * updatemusicvolume clears its mark. Music is cued on musicchannel without being started;
 * updatemusicvolume, meant to run regularly, glides the volume, applies the screen fade and
 * resumes the channel. Story sounds are remembered in storyplaying so that deletestorysounds can
 * stop them before dropping them. initsound has to come first, as it allocates the channels and
 * loads the effects.
 */
#include "shell/sound.h"

#include <algorithm>
#include <vector>

#include "shell/fade.h"
#include "shell/images.h"
#include "shell/settings.h"
#include "shell/startup.h"

int soundok = 0;
int nosoundshown = 0;
Table<TSound, 71> gamesound;
// 1 once a slot has been started, until updatemusicvolume clears it, so several requests for one
// effect in the same frame do not stack up.
Table<int, 71> soundplayed;
Table<TSound, 61> storysound;
TChannel musicchannel;
TChannel storychannel;
Table<TSound, 11> gametrack;
TSound winmusic;
TSound musicsound;
int currenttrack = 0;
// The volume in use, which moves towards musicsetting in steps and does not jump to it.
int musicvolume = 0;

namespace {

struct GameSound {
    int slot;
    const char* name;
};

// The game's sound vocabulary; slots 3, 4, 12, 22, 25 and 36 stay empty.
constexpr GameSound gamesounds[] = {
    {SOUND_DOUBLESUNS, "doublesuns"},
    {SOUND_CASH2_1, "cash2-1"},
    {SOUND_TURNUP, "turnup"},
    {SOUND_TURNDOWN, "turndown"},
    {SOUND_CASH2_2, "cash2-2"},
    {SOUND_NINJA1, "ninja1"},
    {SOUND_NINJA2, "ninja2"},
    {SOUND_FAILURE, "failure"},
    {SOUND_GAMEBUTT1, "gamebutt1"},
    {SOUND_CLICK, "click"},
    {SOUND_JOKER, "joker"},
    {SOUND_CASH, "cash"},
    {SOUND_KILLEDMURKLING, "killedmurkling"},
    {SOUND_BOWLING1, "bowling1"},
    {SOUND_BOWLING2, "bowling2"},
    {SOUND_BOWLING3, "bowling3"},
    {SOUND_SHOTGUN1, "shotgun1"},
    {SOUND_SHOTGUN2, "shotgun2"},
    {SOUND_PIG1, "pig1"},
    {SOUND_BLOODSPLAT, "bloodsplat"},
    {SOUND_LOGOAPPEAR, "logoappear"},
    {SOUND_LOSE, "lose"},
    {SOUND_CARD_STABLE, "card-stable"},
    {SOUND_CARD_COLUMN, "card-column"},
    {SOUND_CARD_COLUMNSPECIAL, "card-columnspecial"},
    {SOUND_CARD_TAKEOUT, "card-takeout"},
    {SOUND_LEVELSELECTION, "levelselection"},
    {SOUND_EXTRACARDSELECTION, "extracardselection"},
    {SOUND_BIRD1, "bird1"},
    {SOUND_BIRD2, "bird2"},
    {SOUND_BIRD3, "bird3"},
    {SOUND_PIG2, "pig2"},
    {SOUND_RANDOMEXTRA1, "randomextra1"},
    {SOUND_FISHSLAP, "fishslap"},
    {SOUND_LOADING, "loading"},
    {SOUND_PIGCANNON, "pigcannon"},
    {SOUND_NEWITEM, "newitem"},
    {SOUND_WINPOINTS, "winpoints"},
    {SOUND_SUDDENSTRIKE, "suddenstrike"},
    {SOUND_CLEAREDCOLUMN, "clearedcolumn"},
    {SOUND_GLITTER, "glitter"},
    {SOUND_TURNALLUP, "turnallup"},
    {SOUND_LONGDRIVE, "longdrive"},
    {SOUND_SELECT, "select"},
    {SOUND_MAXBONUS, "maxbonus"},
    {SOUND_WINSTAR1, "winstar1"},
    {SOUND_WINSTAR2, "winstar2"},
    {SOUND_WINSTAR3, "winstar3"},
    {SOUND_EARNPLANT, "earnplant"},
    {SOUND_WINSTRIKE, "winstrike"},
    {SOUND_PAPER, "paper"},
    {SOUND_PAPER2, "paper2"},
    {SOUND_PAPERBACK, "paperback"},
    {SOUND_FINISH, "finish"},
};

// A sound's number is its position in the list below, counted from 1.
struct StorySound {
    const char* name;
    int flags;  // 1: repeats until stopped
};

// Numbered 1..59 in this order.
constexpr StorySound storysounds[] = {
    {"introstory_mmh", 0}, {"introstory_eat", 0}, {"introstory_growl1", 0}, {"introstory_growl2", 0},
    {"introstory_breath", 0}, {"introstory_drama", 0}, {"storyrain", 1}, {"storygully", 0},
    {"crane1", 0}, {"lockopen", 0}, {"key", 0}, {"boxopen", 0},
    {"electric", 0}, {"metaldoor", 0}, {"crane2", 0}, {"crane3", 0},
    {"containerhit", 0}, {"crane4", 1}, {"rumble1", 0}, {"rumble2", 0},
    {"rumble3", 0}, {"rumble4", 0}, {"pillow1", 0}, {"pillow2", 0},
    {"clock", 0}, {"carpet", 0}, {"rumble5", 0}, {"rumble6", 0},
    {"mower2", 0}, {"crow", 0}, {"plank", 0}, {"iron", 0},
    {"crow2", 0}, {"metallhit", 0}, {"chainsaw1", 0}, {"chainsaw2", 0},
    {"treefall", 0}, {"chainsaw32", 1}, {"chainsaw4", 0}, {"trunk", 0},
    {"planeup", 0}, {"nail", 0}, {"boxslide", 0}, {"boxslide2", 0},
    {"skull", 0}, {"finish", 0}, {"metaldoor2", 0}, {"glass", 0},
    {"glass2", 0}, {"stone", 0}, {"ladder", 0}, {"lever", 0},
    {"plugin", 0}, {"gen1", 0}, {"gen2", 1}, {"boat1", 0},
    {"splash", 0}, {"beep", 0}, {"chain", 1},
};
constexpr int storysoundcount = static_cast<int>(std::size(storysounds));
// Compares the count with the last constant, so adding or removing a name without matching
// constants stops the build. Two swapped names would pass unnoticed.
static_assert(storysoundcount == STORYSOUND_CHAIN, "the story sound names follow this order");

// The two in-game tracks of each stage group, by curstage mod 3.
constexpr const char* trackpairs[3][2] = {
    {"data\\/music/ingame1.ogg", "data\\/music/ingame2.ogg"},
    {"data\\/music/ingame3.ogg", "data\\/music/ingame4.ogg"},
    {"data\\/music/ingame5.ogg", "data\\/music/ingame1.ogg"},
};

// Every channel a story sound started, so that leaving the story can silence them all
// before their sounds are dropped.
std::vector<TChannel> storyplaying;

// A failed load is reported and the empty sound is returned; the play functions test for that
// before using it.
TSound loadsoundchecked(const std::string& path, int flags) {
    TSound sound = LoadSound(path, flags);
    if (!sound) reportfailedload("s", path);
    return sound;
}

bool validslot(int slot) { return slot >= 1 && slot <= 60; }
bool validstory(int number) { return number >= 1 && number <= storysoundcount; }

// A setting of 10 or less counts as off, and nothing new starts during a pause; paused is -1 while
// the game runs.
bool effectsallowed() { return soundsetting > 10 && paused == -1; }

float effectvolume() { return static_cast<float>(soundsetting) / 280.0f; }
float effectpan(int x) { return static_cast<float>(x - centerx) * 0.0017f * 0.5f; }

void steer(const TChannel& ch, float volume, int x) {
    SetVolume(ch, volume);
    SetPan(ch, effectpan(x));
}

void keepstorychannel(const TChannel& ch) {
    // Finished channels are dropped before the new one is added, so the list does not grow
    // throughout a long story.
    std::erase_if(storyplaying, [](const TChannel& c) { return IsChannelPlaying(c) == 0; });
    storyplaying.push_back(ch);
}

// Cues a loaded track on a fresh music channel; the next volume update starts it.
void cuemusic(const TSound& sound) {
    // Replaces the channel handle, so callers stop the old music first; afterwards stopmusic could
    // no longer reach it.
    musicchannel = CueSoundOn(sound, nullptr);
    SetVolume(musicchannel, static_cast<float>(musicvolume) / 280.0f * 0.8f);
}

bool sharedmenutune() {
    // Has to be tested first: on a map entered from the menu, the last condition below would still
    // hold while the screen fades to the story, and the music would not fade with it.
    if (screen == SCREEN_MAP && fadetarget == SCREEN_STORY) return false;
    return (screen == SCREEN_MENU && fadetarget == SCREEN_MAP) || (screen == SCREEN_MAP && fadetarget == SCREEN_MENU) ||
           (screen == SCREEN_MENU && prevscreen == SCREEN_MAP) || (screen == SCREEN_MAP && prevscreen == SCREEN_MENU);
}

void stepmusicvolume() {
    // The second test sees the result of the first, so the volume settles within five of the
    // setting: with a setting of 278, 275 goes up to 280 and straight back to 275. Below 10 the
    // music is cut to 0 at once.
    if (musicvolume < musicsetting) musicvolume += 5;
    if (musicvolume > musicsetting) musicvolume -= 5;
    if (musicsetting < 10) musicvolume = 0;
}

void startstory(int number, int x, bool onstorychannel) {
    // Checked before effectsallowed, so a bad number is logged even when effects are turned off.
    if (!validstory(number) || !storysound[number]) {
        PrintLine("Error PlayS_story() :" + FormatInt(number));
        return;
    }
    if (!effectsallowed()) return;
    TChannel ch = PlaySoundOn(storysound[number], nullptr);
    // A later story sound takes over this handle, but the earlier one stays in storyplaying and
    // can still be stopped from there.
    if (onstorychannel) storychannel = ch;
    keepstorychannel(ch);
    steer(ch, effectvolume(), x);
}

}  // namespace

void initsound() {
    musicchannel = AllocChannel();
    storychannel = AllocChannel();
    soundok = 1;
    // Loading the click serves as a test of whether sound works. If it fails, soundok stays 0 and
    // the vocabulary is not loaded; playsound passes over empty slots without an error. The click
    // is loaded again into its own slot below.
    if (!loadgamesound("click.ogg", 0)) {
        soundok = 0;
        nosoundshown = 0;
    }
    soundplayed.clear();
    if (soundok != 1) return;
    for (const GameSound& s : gamesounds) gamesound[s.slot] = loadgamesound(std::string(s.name) + ".ogg", 0);
}

TSound loadgamesound(const std::string& name, int flags) { return loadsoundchecked("data\\sound\\" + name, flags); }

TSound loadstorysound(const std::string& name, int flags) {
    return loadsoundchecked("data\\sound\\story\\" + name, flags);
}

void initstorysounds() {
    for (int n = 1; n <= storysoundcount; ++n) {
        // Numbers start at 1 and the array at 0: number 7 reads entry 6, storyrain, which repeats.
        const StorySound& s = storysounds[n - 1];
        storysound[n] = loadstorysound(std::string(s.name) + ".ogg", s.flags);
    }
}

void deletestorysounds() {
    // A loop left running would play on into the map or the game.
    stopstorychannel();
    // Covers loops whose handle storychannel no longer holds, or that were started by PlayS_story
    // and never had it.
    for (const TChannel& ch : storyplaying) StopChannel(ch);
    storyplaying.clear();
    for (int n = 1; n <= 60; ++n) storysound[n] = nullptr;
    CollectGarbage();
}

void loadgamemusic() {
    stopmusic();
    // Adding 3 keeps the index in range for a negative curstage, where % gives a negative result:
    // -1 becomes 2, and 4 becomes 1.
    int pair = ((curstage % 3) + 3) % 3;
    // A track that fails to load is left empty here; playgametrack logs it when it is asked for.
    gametrack[1] = LoadSound(trackpairs[pair][0], 0);
    gametrack[2] = LoadSound(trackpairs[pair][1], 0);
    winmusic = LoadSound("data\\/music/win.wav", 0);
    PrintLine("load game music and win music");
}

void deletegamemusic() {
    for (int n = 1; n <= 3; ++n) gametrack[n] = nullptr;
    winmusic = nullptr;
    CollectGarbage();
    PrintLine("delete game music and win music");
}

void playsound(int slot, int x) { playsoundvol(slot, x, 1.0f); }

// The factor is held to 0..1 and multiplied by the effect volume: a soundsetting of 140 with a
// factor of 0.5 plays at 0.25.
void playsoundvol(int slot, int x, float factor) {
    if (!validslot(slot) || !gamesound[slot] || soundplayed[slot] == 1 || !effectsallowed()) return;
    // NaN counts as silence.
    float f = factor > 1.0f ? 1.0f : (factor >= 0.0f ? factor : 0.0f);
    TChannel ch = PlaySoundOn(gamesound[slot], nullptr);
    steer(ch, effectvolume() * f, x);
    // Marked after the start, so a request refused above does not block a later one.
    soundplayed[slot] = 1;
}

void PlayS_story(int number, int x) { startstory(number, x, false); }

void PlayS_storychannel(int number, int x) { startstory(number, x, true); }

void stopstorychannel() { StopChannel(storychannel); }

void playmusicfile(const std::string& path, int flags) {
    // The old music is stopped before the load, so when the load fails there is silence, not the
    // previous tune.
    stopmusic();
    musicsound = LoadSound("data\\" + path, flags);
    if (!musicsound) {
        logfailedload("s", "data\\" + path, GetLoadFailure());
        PrintLine("Musikfehler: " + path);
        return;
    }
    cuemusic(musicsound);
}

void playgametrack(int n) {
    // Recorded even if the track turns out to be missing, so checkmusictrack moves on to the other
    // track next time instead of asking for the same one again.
    currenttrack = n;
    stopmusic();
    if (n == 99) {
        if (!winmusic) PrintLine("WIN-Musikfehler");
        else cuemusic(winmusic);
        return;
    }
    bool loaded = n >= 1 && n <= 10 && gametrack[n];
    if (!loaded) PrintLine("Musikfehler: " + FormatInt(n));
    else cuemusic(gametrack[n]);
}

void stopmusic() { StopChannel(musicchannel); }

void checkmusictrack(bool held) {
    if (framecount % 50 != 0 || paused != -1 || held) return;
    if (IsChannelPlaying(musicchannel) == 1) return;
    // Track 1 is followed by 2, and whatever else was current, including the win music at 99, by
    // 1.
    int next = currenttrack == 1 ? 2 : 1;
    PrintLine("Neuer Track: " + FormatInt(next));
    playgametrack(next);
}

void updatemusicvolume() {
    // On the splash screen the function leaves before the marks are cleared, so an effect started
    // there is not started again until an update on another screen.
    if (screen == SCREEN_SPLASH) return;
    stepmusicvolume();
    float level = static_cast<float>(musicvolume) / 280.0f;
    // The fade multiplies the level, except between menu and map, where the tune runs through.
    // With musicvolume 140 and fadelevel 128 the channel gets 0.5 * 0.5 * 0.8 = 0.2.
    if (!sharedmenutune()) level = level * static_cast<float>(fadelevel) / 256.0f;
    for (int i = 1; i <= 60; ++i) soundplayed[i] = 0;
    SetVolume(musicchannel, level * 0.8f);
    SetVolume(storychannel, effectvolume());
    // During a pause the volumes above are still applied, but no channel is resumed.
    if (paused != -1) return;
    // This is what starts music that cuemusic has prepared: a cued channel is not playing yet, so
    // it is resumed here.
    if (IsChannelPlaying(musicchannel) == 0) ResumeChannel(musicchannel);
    if (IsChannelPlaying(storychannel) == 0) ResumeChannel(storychannel);
}

// Every global of this file back to its value at start.
void resetsoundglobals() {
    // storyplaying is emptied without stopping its channels; deletestorysounds is the function
    // that silences them.
    resettostart(soundok, nosoundshown, gamesound, soundplayed, storysound, musicchannel, storychannel, gametrack,
                 winmusic, musicsound, currenttrack, musicvolume, storyplaying);
}
