#include "cards/result.h"

#include <algorithm>

#include "cards/cardstate.h"
#include "cards/ingame.h"
#include "cards/leveltables.h"
#include "cards/scoring.h"
#include "platform/platform.h"
#include "shell/players.h"
#include "shell/settings.h"
#include "shell/startup.h"

int resulttimer = 0;

namespace {

void forgetlevel(int p) {
    leveltime[p] = 0;
    bestcombo[p] = 0;
    multiplier[p] = 1;
    newstablecount[p] = 1;
    resumeflag[p] = 0;
}

void advance(int p) {
    selectedlevel += 1;
    playerlevel[p] += 1;
    maxlevel[p] += 1;
}

}  // namespace

// Placeholder until the result panel arrives.
void makewin() {}

void winreset() {
    int p = prow();
    forgetlevel(p);
    if (playerlevel[p] == maxlevel[p]) {
        int end = stageend[std::clamp(curstage, 0, 30)];
        if (selectedlevel == end) {
            advance(p);
            PrintLine(
                "gro\xdf"
                "er hopser " +
                FormatInt(1));
        } else if (selectedlevel < end) {
            advance(p);
            PrintLine("kleiner hopser");
        }
    }
    levelattempts[p] = 0;
    leveltime[p] = 0;
    score = 0;
    saveplayer(curplayer);
}

void losereset() {
    int p = prow();
    forgetlevel(p);
    score = 0;
    // Only the newest level offers a retry; a lost replay of an older level must not
    // hide the newest level's chapter, or send a finished game back to a missing level.
    if (curlevel == maxlevel[p]) levelattempts[p] += 1;
    saveplayer(curplayer);
}
