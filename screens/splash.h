// The branding splash pages: full-screen pictures whose files, times and skip rule come
// from the branding folder's configuration, so the pages change without a new program.
#pragma once

#include <string>

#include "platform/platform.h"
#include "shell/tables.h"

constexpr int INTROPAGES = 6;

extern Table<std::string, INTROPAGES + 1> introfile;
extern Table<int, INTROPAGES + 1> introtime, introskip;  // frames; 1 = keys may end the page
extern Table<TImage, INTROPAGES + 1> introimg;
extern int intropagecount, intropage, introtimer;

// The configuration of the data folder; readintrosettingsfrom reads any file the same way.
void readintrosettings();
void readintrosettingsfrom(const std::string& path);
// A file value names a picture only when it is a plain name inside the branding folder.
bool plainbrandingname(const std::string& name);
void instintro(int page);
void showintro();
void deleteintrostuff_dynamic();

// Puts every global of this file back to its value at start; resetgamestate() calls it.
void resetsplashglobals();
