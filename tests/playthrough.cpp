/*
 * Chooses each click from the game's own global state (screen, fade, cards, timers), sends it
 * through the Harness and runs frames until that state shows an effect. Drivers for single screens
 * check that they stand on the right screen, click, and wait for the next one to settle, so one
 * can follow another. A level goes through play, which repeats single moves until a result
 * appears, and throughresult must then clear the panel. playon ties them together: it looks at the
 * settled screen, hands over to the matching driver and keeps the tally in RoadLog.
 */
#include "tests/playthrough.h"

#include <algorithm>

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/ingame.h"
#include "cards/leveltables.h"
#include "cards/playstep.h"
#include "cards/result.h"
#include "cards/stock.h"
#include "cards/tutorial.h"
#include "levels/choice.h"
#include "screens/map.h"
#include "screens/maproll.h"
#include "screens/story.h"
#include "shell/fade.h"
#include "shell/images.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "tests/harness.h"
#include "tests/storyplay.h"

namespace {

// Counts passes of play's loop, not frames: a pass that makes a move runs at least 3 frames.
constexpr int levelframes = 12000;
// A value of resulttimer. throughresult clicks the panel's buttons 10 later, at 470, and clears an
// earned entry only below 460.
constexpr int resultbuttonsat = 460;

void failshot(Harness& game, const std::string& what) { game.capture("playthrough-stall-" + what); }

// The map's bottom buttons sit this far either side of the centre, by screen width.
int mapbuttonoffset() {
    struct Gap {
        int width, offset;
    };
    static constexpr Gap gaps[] = {{1366, 470}, {1280, 470}, {1024, 400}};
    for (const Gap& g : gaps)
        if (g.width == screenw) return g.offset;
    // The widths must match exactly. Any other gives 0, which puts the play click and the shop
    // click on the same point, so a new width needs its own row.
    return 0;
}
// The bar eases toward 60 and stops a few pixels short; its buttons are taller than that.
int mapbuttony() { return screenh - 55 - 25; }

// --- Choices: the model player's is the level tuner's (levels/choice.h); this one plays badly

// The first card that may be taken, for the player who plays badly.
int anycard() {
    // Reads the marks that markplayable left, so move calls that first. Slots count from 1, which
    // leaves 0 free to mean no card.
    for (int slot = SLOTS; slot >= 1; --slot)
        if (cardkind(prow(), slot) != KIND_NONE && playable[slot] == 1) return slot;
    return 0;
}

// --- Clicks on the board ----------------------------------------------------------------------

// The model player looks only once every uncovered card has turned face up.
bool turning() {
    int p = prow();
    for (int slot = 1; slot <= SLOTS; ++slot)
        if (cardkind(p, slot) > 0 && cardflip(p, slot) > 1) return true;
    return false;
}

// An open tutorial page is not among these conditions. play discovers it by a move that changes
// nothing, and then pushes the page on.
bool boardidle() {
    int p = prow();
    return !turning() && gamestate == 2 && stabletimer[p] == 20 && flytimer[p] == 0 && stockdrawpending == 0 && flyingcard == 0 &&
           inputon == 1 && itemrunning == 0;
}

bool tutorialup() { return tutorialon == 1 && tutorialpage > 0; }

// A point of the card's box that no panel covers; false when all are covered.
bool cardpoint(int slot, int& x, int& y) {
    int left = cardx(prow(), slot) + wideoffx2, top = cardy(prow(), slot);
    // Pairs with dy by index: the middle first, then four points near the corners, then the middle
    // of the top and bottom. A card at 300, 200 is tried at 348, 271 and next at 320, 220.
    static constexpr int dx[] = {48, 20, 76, 20, 76, 48, 48};
    static constexpr int dy[] = {71, 20, 20, 122, 122, 20, 122};
    for (int i = 0; i < 7; ++i) {
        if (boardcovered(left + dx[i], top + dy[i])) continue;
        x = left + dx[i], y = top + dy[i];
        return true;
    }
    // x and y are left as they were, so the caller must not click on them.
    return false;
}

// The no-more-moves question: end the level.
bool nomovesup() { return nomovesframe > 20 && nomovesdone == 0; }

enum Style { MODEL, BADLY };

// One move: a take, else a draw; false when there is nothing to do.
bool move(Harness& game, Style style) {
    // The frame marks the cards before a landing changes the stable: look afresh, as the
    // simulator does before each move.
    markplayable();
    int slot = 0;
    if (style == MODEL) {
        // The model player's knowledge is brought up to date before it chooses. A slot of 0 from
        // choosecard falls through to the draw below.
        learnfollows();
        slot = choosecard();
    } else if (stockcount[prow()] <= 1) {
        // This limit meets the draw's own test: above 1 the bad player skips the cards and draws,
        // at 1 or less no draw is possible and it takes what it can.
        slot = anycard();
    }
    // A chosen card with no free point ends the move even if a draw were possible. play counts
    // that as a miss and moves a tutorial page that may be in the way.
    if (slot > 0) {
        int x = 0, y = 0;
        if (cardpoint(slot, x, y))
            game.click(x, y);
        else
            return false;
        return true;
    }
    if (stockcount[prow()] > 1 && playactive == 1) {
        game.click(stocktopx + 48, stablerowy + 71);
        return true;
    }
    return false;
}

// What a click on the board changes when it takes or draws.
struct Board {
    // The defaulted comparison covers every field, so a new one must also be filled in board(), or
    // it stays 0 on both sides and shows nothing. play takes its first snapshot with flytimer at
    // 0, so a card in flight afterwards already counts as a change.
    int cards = 0, stock = 0, stable = 0, page = 0, fly = 0;
    bool operator==(const Board&) const = default;
};

Board board() {
    Board b;
    int p = prow();
    for (int slot = 1; slot <= SLOTS; ++slot) b.cards += cardkind(p, slot) != KIND_NONE;
    b.stock = stockcount[p], b.stable = stablecode[p], b.page = tutorialpage, b.fly = flytimer[p];
    return b;
}

// The tutorial holds the board until its page moves on: its next button, else its only one.
void pushtutorial(Harness& game) {
    int page = tutorialpage;
    game.click(centerx + 60, centery + 146);
    game.frames(3);
    // The second click is made only if the first changed nothing. Without this test one call could
    // push two pages.
    if (tutorialpage == page && tutorialon == 1) {
        game.click(centerx, centery + 146);
        game.frames(3);
    }
}

int play(Harness& game, Style style) {
    // A result already showing is accepted too, so a level that has ended does not count as a
    // stalled deal.
    if (!game.framesuntil([] { return screen == SCREEN_GAME && (gamestate == 2 || resulttimer > 0); }, 600)) {
        failshot(game, "deal");
        return -1;
    }
    // Misses in a row: any change on the board sets them back to 0, and 100 end the level as
    // stalled. Passes spent waiting for the board neither add to them nor clear them.
    int misses = 0;
    for (int frame = 0; frame < levelframes && misses < 100; ++frame) {
        if (resulttimer > 0) return gameresult;
        if (nomovesup()) {
            // There is no continue here, so the single frame at the loop's end lets the game see
            // the click. It is repeated each pass while the question stays up.
            game.click(centerx - 60, centery + 41);
        } else if (boardidle()) {
            Board before = board();
            bool moved = move(game, style);
            game.frames(3);  // the click is seen by the next frame
            if (moved && !(board() == before)) {
                misses = 0;
                continue;
            }
            misses += 1;
            if (tutorialup()) pushtutorial(game);
            continue;
        }
        game.frames(1);
    }
    failshot(game, "level-" + std::to_string(curlevel));
    return -1;
}

bool settledanywhere() { return fadestate == 1 && fadelevel >= 255; }

}  // namespace

bool settledon(int s) { return screen == s && settledanywhere(); }

bool waitsettled(Harness& game, int limit) {
    // Just after a click the old screen still counts as settled, so the fade gets 5 frames to
    // begin. If none begins, the next wait succeeds at once on the old screen, which is why
    // callers that need a certain screen test it afterwards.
    game.framesuntil([] { return !settledanywhere(); }, 5);
    return game.framesuntil(settledanywhere, limit);
}

bool throughstart(Harness& game) {
    // The comma runs failshot for its capture and then returns false; the drivers below use the
    // same form.
    if (!game.framesuntil([] { return screen == SCREEN_LOAD; }, 3000)) return failshot(game, "splash"), false;
    if (!game.framesuntil([] { return screen == SCREEN_MENU; }, 600)) return failshot(game, "load"), false;
    if (!game.framesuntil([] { return settledon(0); }, 200)) return failshot(game, "menu"), false;
    game.frames(80);  // the menu's buttons slide in
    return true;
}

bool newprofile(Harness& game, const std::string& name) {
    if (screen != SCREEN_MENU || curplayer != -1) return false;
    game.click(centerx, 390);
    game.frames(2);
    if (popupid != POPUP_NAMEENTRY) return failshot(game, "nameentry"), false;
    game.frames(20);
    game.type(name + "\r");
    if (!game.framesuntil([] { return popupid == 0; }, 120)) return failshot(game, "nameentry-close"), false;
    game.frames(10);
    // A closed popup is not enough: the profile must be chosen and hold exactly the name typed.
    return curplayer >= 1 && playername[curplayer] == name;
}

bool resumefrommenu(Harness& game) {
    if (!settledon(0)) return false;
    game.click(centerx, 390);
    game.frames(2);
    if (popupid != POPUP_RESUME) return failshot(game, "resume"), false;
    game.frames(20);
    game.click(centerx + 82, centery + 160);
    if (!waitsettled(game)) return failshot(game, "resume-leave"), false;
    return screen == SCREEN_MAP || screen == SCREEN_GAME;
}

int playlevel(Harness& game) { return play(game, MODEL); }
bool winlevel(Harness& game) {
    int r = play(game, MODEL);
    // A loss (2) and a stall (-1) both give false; playlevel tells them apart.
    return r == 1 || r == 3;
}
int loselevel(Harness& game) { return play(game, BADLY); }

bool throughresult(Harness& game, bool next) {
    if (resulttimer <= 0) return false;
    for (int i = 0; i < 2000 && resulttimer < resultbuttonsat + 10; ++i) {
        // An earned entry holds the panel until its button is clicked.
        if (itemearnanim > 45 && resulttimer < resultbuttonsat) {
            game.click(centerx, centery + 145);
            game.frames(2);
            continue;
        }
        game.frames(1);
    }
    if (resulttimer < resultbuttonsat + 10 || resultbuttons == 0) return failshot(game, "result"), false;
    int y = centery + 215;
    // With two buttons the right one is next or retry and the left one the map. A single button
    // sits in the centre and is taken whatever `next` says.
    if (next && resultbuttons == 2)
        game.click(centerx + 110, y);
    else
        game.click(resultbuttons == 2 ? centerx - 110 : centerx, y);
    if (!waitsettled(game)) return failshot(game, "result-leave"), false;
    // The next level or a retry stays on SCREEN_GAME, so there a resulttimer back at 0 is the
    // proof that the old panel is gone.
    return screen != SCREEN_GAME || resulttimer == 0;
}

bool skipchapter(Harness& game, int ch) {
    if (!settledon(18) || storychapter != ch) return false;
    game.frames(30);
    // The roll that flies in over the lower left corner holds the screen's buttons.
    for (int tries = 0; tries < 3 && fadestate == 1; ++tries) {
        if (maprollopen > 0 && !closeopenroll(game)) return failshot(game, "chapter-roll-" + std::to_string(ch)), false;
        game.click(80, screenh - 30);
        game.frames(3);
    }
    if (!waitsettled(game) || screen != SCREEN_MAP) return failshot(game, "chapter-" + std::to_string(ch)), false;
    return true;
}

bool solvechapter(Harness& game) {
    if (!settledon(18)) return false;
    int ch = storychapter;
    if (!solvestory(game, ch)) return failshot(game, "chapter-solve-" + std::to_string(ch)), false;
    // The solved scene runs out before the fade to its level.
    if (!game.framesuntil([] { return settledon(12); }, 1500)) return failshot(game, "chapter-end-" + std::to_string(ch)), false;
    return true;
}

bool endlastchapter(Harness& game) {
    if (!settledon(18) || storychapter != LASTCHAPTER) return false;
    if (!solvestory(game, LASTCHAPTER)) return failshot(game, "lastchapter-run"), false;
    if (!game.framesuntil([] { return settledon(0); }, 600)) return failshot(game, "lastchapter"), false;
    return true;
}

bool settlemap(Harness& game) {
    if (!settledon(13)) return false;
    // The outcome is not checked: after 300 frames the driver goes on with the map as it stands.
    game.framesuntil([] { return mapframe > 110 && maphookrun == 0; }, 300);
    if (maprollopen == 0) return true;
    if (!closeopenroll(game)) return failshot(game, "maproll"), false;
    game.frames(5);
    return true;
}

bool playfrommap(Harness& game) {
    if (!settlemap(game)) return false;
    game.click(centerx + mapbuttonoffset(), mapbuttony());
    if (!waitsettled(game) || (screen != SCREEN_GAME && screen != SCREEN_STORY))
        return failshot(game, "map-play"), false;
    return true;
}

namespace {

bool leaveshop(Harness& game) {
    game.click(centerx, screenh - 45);
    if (!waitsettled(game) || screen != SCREEN_MAP) return failshot(game, "shop-back"), false;
    return true;
}

}  // namespace

bool visitshop(Harness& game) {
    if (!settlemap(game)) return false;
    game.click(centerx - mapbuttonoffset(), mapbuttony());
    if (!waitsettled(game) || screen != SCREEN_SHOP) return failshot(game, "map-shop"), false;
    game.frames(60);
    game.capture("playthrough-shop");
    return leaveshop(game);
}

namespace {

// Gives false so that callers can write `driver || fail(...)`, which records a step only when its
// driver failed.
bool fail(RoadLog& log, const std::string& step) {
    log.failure = step + " (screen " + std::to_string(screen) + ", level " + std::to_string(maxlevel[prow()]) + ")";
    return false;
}

bool seen(const std::vector<int>& chapters, int ch) {
    return std::find(chapters.begin(), chapters.end(), ch) != chapters.end();
}

bool onchapter(Harness& game, const Road& road, RoadLog& log) {
    int ch = storychapter;
    // Must be worked out before the chapter is added to the list, or no visit would count as the
    // first.
    bool first = !seen(log.chaptersseen, ch);
    if (first) log.chaptersseen.push_back(ch), log.chapters += 1;
    bool ok = false;
    if (ch == LASTCHAPTER) {
        ok = endlastchapter(game) || fail(log, "chapter 10 run to its end");
    } else if (first && road.skipchapters) {
        // Returns before the solved list is touched. With skipchapters set, chapter 3 is skipped
        // on its first visit and enters chapterssolved on its second; the last chapter is never
        // skipped.
        return skipchapter(game, ch) || fail(log, "chapter " + std::to_string(ch) + " to the map");
    } else {
        ok = solvechapter(game) || fail(log, "chapter " + std::to_string(ch) + " into its level");
    }
    if (ok) log.chapterssolved.push_back(ch);
    return ok;
}

constexpr int maxattempts = 12;  // a level the model player cannot win in these is a fault to show

bool onlevel(Harness& game, const std::vector<int>& loseat, std::vector<int>& lostonce, RoadLog& log) {
    int level = curlevel;
    if (levelattempts[prow()] >= maxattempts) return fail(log, "level " + std::to_string(level) + " not won in its attempts");
    // The attempt about to start is included: a levelattempts of 2 makes this the third.
    log.mostattempts = std::max(log.mostattempts, levelattempts[prow()] + 1);
    // With loseat {2, 31, 77}, level 2 is played badly at first. The loss puts it in lostonce, so
    // the retry goes to the model player.
    bool loseit = std::find(loseat.begin(), loseat.end(), level) != loseat.end() &&
                  std::find(lostonce.begin(), lostonce.end(), level) == lostonce.end();
    int r = loseit ? loselevel(game) : playlevel(game);
    if (r < 0) return fail(log, "play of level " + std::to_string(level));
    if (r == 2) {
        // Only a real loss counts as lost on purpose. If the bad player clears the level, it is
        // tallied as won.
        log.lost += 1;
        if (loseit) lostonce.push_back(level), log.lostonpurpose += 1;
    } else {
        log.won += 1;
    }
    return throughresult(game, true) || fail(log, "result of level " + std::to_string(level));
}

}  // namespace

bool playon(Harness& game, const Road& road, RoadLog& log) {
    std::vector<int> lostonce;
    constexpr int maxsteps = 2000;  // levels, chapters and maps; a stuck loop ends here
    for (int step = 0; step < maxsteps; ++step) {
        if (!settledanywhere() && !waitsettled(game)) return fail(log, "a fade that did not end");
        if (screen == SCREEN_MENU) return true;
        // The test of curplayer comes first because it guards the index. With lastlevel 5 the run
        // stops once maxlevel is 6; with LASTLEVEL + 1 a profile at that value plays on, through
        // the last chapter to the menu.
        if (curplayer < 1 || maxlevel[curplayer] > road.lastlevel) return true;
        bool ok = true;
        switch (screen) {
            case SCREEN_MAP: ok = playfrommap(game) || fail(log, "the map's play button"); break;
            case SCREEN_STORY: ok = onchapter(game, road, log); break;
            case SCREEN_GAME: ok = onlevel(game, road.loseat, lostonce, log); break;
            case SCREEN_SHOP: ok = leaveshop(game) || fail(log, "the shop's way back"); break;
            default: ok = fail(log, "an unexpected screen"); break;
        }
        if (!ok) return false;
    }
    return fail(log, "too many steps");
}

std::vector<std::string> failedloads() {
    std::vector<std::string> failed;
    // rfind with position 0 matches only at the start of a line, so a prefix further along in a
    // message is not counted.
    for (const std::string& line : debuglog)
        if (line.rfind("i: ", 0) == 0 || line.rfind("s: ", 0) == 0) failed.push_back(line);
    return failed;
}
