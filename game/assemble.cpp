/*
 * Ties the card game, the screens and the popups to the shell through function pointers, most of
 * them held in three constant tables. assemblegame() hands over the tables row by row, then
 * registers the start-up steps, the frame step, the effect kinds and the before-save hook one at a
 * time. resetgamestate() calls the modules' reset functions and ends in assemblegame(), so both
 * ways in finish with the same wiring.
 */
#include "game/assemble.h"

#include "cards/cardstate.h"
#include "cards/columns.h"
#include "cards/hud.h"
#include "cards/ingame.h"
#include "cards/items.h"
#include "cards/leveltables.h"
#include "cards/playstep.h"
#include "cards/previews.h"
#include "cards/result.h"
#include "cards/scoring.h"
#include "cards/shop.h"
#include "cards/stock.h"
#include "cards/tutorial.h"
#include "popups/popupframes.h"
#include "screens/chapters.h"
#include "screens/loadscreen.h"
#include "screens/map.h"
#include "screens/maproll.h"
#include "screens/menu.h"
#include "screens/splash.h"
#include "screens/story.h"
#include "shell/backgrounds.h"
#include "shell/display.h"
#include "shell/effects.h"
#include "shell/fade.h"
#include "shell/fonts.h"
#include "shell/images.h"
#include "shell/interface.h"
#include "shell/players.h"
#include "shell/popups.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/texts.h"

namespace {

// The id travels with its hooks, so the order of the rows need not follow the values of the ids.
struct Screen {
    int id;
    ScreenHooks hooks;
};
// The lambdas accept the int given to the first hook and drop it, because instmenu() and its like
// are called without one; instintro and inststory go in directly. Hooks left off the end of a row,
// as in all but the menu and game rows, keep the defaults of ScreenHooks.
const Screen screentable[] = {
    {SCREEN_SPLASH, {instintro, showintro}},
    {SCREEN_LOAD, {[](int) { instload(); }, showload}},
    {SCREEN_MENU, {[](int) { instmenu(); }, showmenu, menubeforepointer}},
    {SCREEN_GAME, {[](int) { instgame(); }, showgame, gamebeforepointer, gameafterpointer}},
    {SCREEN_MAP, {[](int) { instadventuremap(); }, showadventuremap}},
    {SCREEN_STORY, {inststory, showstory}},
    {SCREEN_SHOP, {[](int) { instshop(); }, showshop}},
};

// The frame function takes no arguments and returns nothing, so a popup has to keep its state
// outside the call.
struct Popup {
    int id;
    void (*frame)();
};
const Popup popuptable[] = {
    {POPUP_QUIT, popup_quitconfirm},     {POPUP_OPTIONS, popup_options},
    {POPUP_TEXTPAGE, popup_textpage},    {POPUP_HELP, showhelp},
    {POPUP_PLAYERLIST, popup_players},   {POPUP_NAMEENTRY, popup_entername},
    {POPUP_DELETEPLAYER, popup_deleteplayer}, {POPUP_RESUME, popup_resumegame},
    {POPUP_HIGHSCORES, popup_highscores}, {POPUP_GAMEMENU, popup_gamemenu},
    {POPUP_NAMEEXISTS, popup_nameexists}, {POPUP_RESTART, popup_restartconfirm},
    {POPUP_NEWGAME, popup_newgameconfirm}, {POPUP_NOSOUND, popup_info440},
    {POPUP_NOTSAVED, popup_notsaved},    {POPUP_CARDBACK, popup_choice444},
};

struct Pictures {
    unsigned group;
    void (*release)();
};
// A new picture group needs a row here, or its release function is not handed over with the
// others.
const Pictures picturetable[] = {
    {PICTURES_LOAD, deleteloadstuff_dynamic},   {PICTURES_MAP, deletemapstuff_dynamic},
    {PICTURES_GAME, deletegamestuff_dynamic},   {PICTURES_MENU, deletemenustuff_dynamic},
    {PICTURES_STORY, deletestorystuff_dynamic}, {PICTURES_SHOP, deleteshopstuff_dynamic},
    {PICTURES_TITLEBG, deletetitlebg},          {PICTURES_GAMEBG, deletegamebg},
    {PICTURES_INTRO, deleteintrostuff_dynamic},
};

}  // namespace

// Since resetgamestate() comes through here on each reset, anything registered here must bear
// being registered again.
void assemblegame() {
    for (const Screen& s : screentable) registerscreen(s.id, s.hooks);
    for (const Popup& p : popuptable) registerpopup(p.id, p.frame);
    for (const Pictures& p : picturetable) registerpictures(p.group, p.release);
    // Start-up: the level previews and the tables before any picture, then the card
    // pictures and the map's marks after the shell's own.
    registerstartstep(StartStep::data, load_tableau_for_preview);
    registerstartstep(StartStep::data, inititemlevels);
    registerstartstep(StartStep::data, initstagetable);
    registerstartstep(StartStep::pictures, loadcardimages);
    registerstartstep(StartStep::pictures, loadmapstuff);
    registerframestep(updatecurstage);
    // The two numbers are the first and last kind: 897 to 897 is a single kind, 8000 to 8060 is 61
    // of them.
    registereffectkinds(897, 897, stableglow);
    registereffectkinds(8000, 8060, cardtrail);
    registerbeforesave(settlebeforesave);
}

// A module that gains globals of its own needs its reset call in this list, or their values carry
// over into the next start within the process.
void resetgamestate() {
    resetbackgroundsglobals();
    resetdisplayglobals();
    reseteffectsglobals();
    resetfadeglobals();
    resetfontsglobals();
    resetimagesglobals();
    resetinterfaceglobals();
    resetplayersglobals();
    resetpopupsglobals();
    resetsettingsglobals();
    resetsoundglobals();
    resetstartupglobals();
    resettextsglobals();
    resetcardstateglobals();
    resetcolumnsglobals();
    resethudglobals();
    resetingameglobals();
    resetitemsglobals();
    resetleveltablesglobals();
    resetplaystepglobals();
    resetpreviewsglobals();
    resetresultglobals();
    resetscoringglobals();
    resetshopglobals();
    resetstockglobals();
    resettutorialglobals();
    resetchapter1globals();
    resetchapter2globals();
    resetchapter3globals();
    resetchapter4globals();
    resetchapter5globals();
    resetchapter6globals();
    resetchapter7globals();
    resetchapter8globals();
    resetchapter9globals();
    resetloadscreenglobals();
    resetmapglobals();
    resetmaprollglobals();
    resetmenuglobals();
    resetsplashglobals();
    resetstoryglobals();
    resetpopupoptionsglobals();
    resetpopupprofilesglobals();
    // Last, so that no reset above can undo what it registers.
    assemblegame();
}
