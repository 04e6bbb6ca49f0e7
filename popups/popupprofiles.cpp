// The profile popups: the list, the name entry, the delete question and the name clash.
// Every change of profile is written at once: the settings keep the current profile, its
// player file the profile.
#include "platform/platform.h"
#include "popups/popupframes.h"
#include "screens/menu.h"
#include "shell/fade.h"
#include "shell/fonts.h"
#include "shell/images.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/texts.h"

namespace {

constexpr int LISTROWS = 12;  // the list names at most this many, and creates only 1..12
constexpr int NAMEWIDTH = 132;

float f(int v) { return static_cast<float>(v); }

bool realplayer(int p) { return p >= 1 && p <= PLAYERS; }
bool named(int p) { return realplayer(p) && !TrimSpaces(playername[p]).empty(); }

// These popups replace one another at once, without a fade-in.
void handover(int id) {
    openpopup(id);
    popupfade = POPUPFULL;
}

// After a deletion or a discarded name: the first named profile, else none.
void choosenextplayer() {
    for (int p = 1; p <= PLAYERS; ++p)
        if (named(p)) {
            curplayer = p;
            handover(POPUP_PLAYERLIST);
            return;
        }
    curplayer = -1;
    popupdir = 2;
}

// The profile popups do nothing more once they close: a late click or a held key would
// otherwise reopen the list without a profile or change a name just saved.
bool closing() { return popupdir == 2; }

bool escapepressed() { return keyesc == 1 && esccooldown == 30; }

void drawplayerrow(int p, int y, float a0) {
    int cx = centerx;
    if (p == curplayer) drawimagechecked(barimg, f(cx), f(y + 10));
    bool under = cx - 230 < mx && mx < cx + 230 && y + 1 < my && my < y + 23;
    SetAlpha(under ? a0 : 0.8f * a0);
    // The click that ends the pause overlay chooses nothing.
    if (under && mhit1 == 1 && popupfade == POPUPFULL && paused == -1 && !closing()) {
        mhit1 = 0;
        curplayer = p;
    }
    drawtext(playername[p], f(cx - 232), f(y), 1, 1);
    drawtext(menuline(4, 2) + " " + FormatInt(maxlevel[p]), f(cx - 37), f(y), 1, 1);
    drawtext(FormatInt(totalscore[p]) + " " + menuline(4, 7), f(cx + 228), f(y), 2, 1);
    SetAlpha(a0);
}

// The rows, by total score; gives how many were shown.
int drawplayerrows(float a0) {
    int n = 0;
    for (int j = 1; j <= PLAYERS && n < LISTROWS; ++j) {
        int p = playerorder[j];
        if (!named(p)) continue;
        n += 1;
        drawplayerrow(p, centery - 171 + 26 * n, a0);
    }
    return n;
}

// Codes the name can hold: printable Latin-1 that font 1 can draw (the file keeps one
// byte per character).
bool typeable(int c) { return c >= 32 && c <= 255 && (c == 32 || codeadvance(c, 1) > 0); }

void typechar(int c) {
    std::string& name = playername[curplayer];
    if (c == 8) {
        if (!name.empty()) name.pop_back();
        if (namelength > 0) namelength -= 1;
        return;
    }
    if (namelength >= PLAYERNAMEMAX) name = GetLeftChars(name, PLAYERNAMEMAX);
    if (!typeable(c)) return;
    if (textwidth(name, 1) < NAMEWIDTH && namelength < PLAYERNAMEMAX) {
        name += MakeCharString(c);
        namelength += 1;
    }
}

void acceptname() {
    if (confirmname() != 1) return;
    namelength = 0;
    nameclash = 0;
    savesettings(0);
    saveplayer(curplayer);
    newplayerentry = 0;
    popupdir = 2;
    playsound(SOUND_SELECT, centerx);
}

void cancelname() {
    bool first = newplayerentry == 1;
    dropnewprofile();
    if (first) {
        popupdir = 2;
        return;
    }
    savesettings(0);
    handover(POPUP_PLAYERLIST);
}

// The profile on screen is wiped and its file with it; another becomes current.
void discardplayer() {
    if (!realplayer(curplayer)) return;
    resetplayer(curplayer);
    saveplayer(curplayer);
    newplayerentry = 0;
    choosenextplayer();
    savesettings(0);
}

}  // namespace

int beginnewprofile() {
    for (int j = 1; j <= LISTROWS; ++j) {
        if (named(j)) continue;
        prevplayer = curplayer;
        // A free profile may still hold the progress of a name that was blanked.
        resetplayer(j);
        curplayer = j;
        namelength = 0;
        nameclash = 0;
        playerid[j] = GetRandomInt(0, 100000);
        return j;
    }
    return 0;
}

int confirmname() {
    nameclash = 0;
    if (!realplayer(curplayer)) return 0;
    // Blanks around a name are never part of it, and a name of blanks is no name.
    std::string name = TrimSpaces(playername[curplayer]);
    playername[curplayer] = name;
    if (name.empty()) {
        playername[curplayer] = menuline(5, 5);
        return 1;
    }
    for (int i = 1; i <= PLAYERS; ++i)
        if (i != curplayer && named(i) && CompareStrings(TrimSpaces(playername[i]), name) == 0) nameclash = 1;
    if (nameclash == 1) handover(POPUP_NAMEEXISTS);
    return nameclash == 1 ? 0 : 1;
}

void popup_players() {
    int cx = centerx, cy = centery;
    float a0 = GetAlpha();
    drawpopupframe_medium(cx, cy, menuline(4, 1));
    drawimagechecked(playermenuimg, f(cx - 1), f(cy + 8));
    drawtext(menuline(4, 8), f(cx), f(cy - 200), 3, 7);
    int n = drawplayerrows(a0);
    bool ok = button(f(cx), f(cy + 220), 3, 2, menuline(4, 6)) == BUTTON_CLICKED || escapepressed();
    if (ok && !closing()) {
        savesettings(0);
        popupdir = 2;
    }
    if (button(f(cx - 170), f(cy + 220), 3, n < LISTROWS ? 2 : -1, menuline(4, 4)) == BUTTON_CLICKED && !closing() &&
        beginnewprofile() > 0)
        handover(POPUP_NAMEENTRY);
    // Only a real profile can be deleted.
    int deletelayer = realplayer(curplayer) ? 2 : -1;
    if (button(f(cx + 170), f(cy + 220), 3, deletelayer, menuline(4, 5)) == BUTTON_CLICKED && !closing())
        handover(POPUP_DELETEPLAYER);
}

void popup_entername() {
    int cx = centerx, cy = centery;
    drawpopupframe_small(cx, cy, menuline(5, 1));
    drawtext(menuline(5, 2), f(cx), f(cy - 80), 3, 7);
    bool naming = realplayer(curplayer) && !closing();
    bool accept = false;
    int c = naming ? TakeTypedChar() : 0;
    if (c == 13)
        accept = true;
    else if (c > 0)
        typechar(c);
    drawimagechecked(createplayerimg, f(cx), f(cy));
    if (realplayer(curplayer)) {
        std::string cursor = fadestate == 1 && framecount % 12 < 6 ? "_" : "";
        drawtext(playername[curplayer] + cursor, f(cx - 140), f(cy - 10), 1, 1);
    }
    bool cancel = button(f(cx - 82), f(cy + 160), 3, 2, menuline(5, 4)) == BUTTON_CLICKED || keyesc == 1;
    if (cancel && !closing()) {
        cancelname();
        keyesc = 0;
        return;
    }
    if (button(f(cx + 82), f(cy + 160), 3, 2, menuline(5, 3)) == BUTTON_CLICKED) accept = true;
    if (accept && naming) acceptname();
}

void popup_deleteplayer() {
    int cx = centerx, cy = centery;
    drawpopupframe_small(cx, cy, menuline(6, 1));
    drawtext(menuline(6, 2), f(cx), f(cy - 60), 3, 7);
    drawtext(menuline(6, 3), f(cx), f(cy - 20), 3, 7);
    if (realplayer(curplayer)) drawtext(playername[curplayer], f(cx), f(cy + 34), 3, 4);
    bool no = button(f(cx - 82), f(cy + 160), 3, 2, menuline(6, 5)) == BUTTON_CLICKED || keyesc == 1;
    if (no && !closing()) {
        handover(POPUP_PLAYERLIST);
        keyesc = 0;
        return;
    }
    if (button(f(cx + 82), f(cy + 160), 4, 2, menuline(6, 4)) == BUTTON_CLICKED && !closing()) discardplayer();
}

void popup_nameexists() {
    int cx = centerx, cy = centery;
    drawpopupframe_small(cx, cy, menuline(16, 1));
    drawtext(menuline(16, 2), f(cx), f(cy - 60), 3, 7);
    drawtext(menuline(16, 3), f(cx), f(cy + 34), 3, 7);
    if (realplayer(curplayer)) drawtext(playername[curplayer], f(cx), f(cy - 20), 3, 4);
    if (button(f(cx), f(cy + 160), 4, 2, menuline(6, 4)) == BUTTON_CLICKED && !closing()) discardplayer();
}

// Every global of this file back to its value at start.
void resetpopupprofilesglobals() {
}
