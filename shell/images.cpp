/*
 * Wraps the platform's picture loading and drawing so that callers need not test for a missing
 * picture. A failed load goes through reportfailedload to the printed log and to debuglog, and the
 * empty image is still returned; the draw functions test it again. Blend, alpha, scale, rotation
 * and colour persist between draws, so setdrawstate comes before a draw and resetdrawstate after
 * it.
 */
#include "shell/images.h"

#include <algorithm>
#include <set>

#include "shell/fade.h"
#include "shell/startup.h"
#include "shell/tables.h"

TImage loadimagechecked(const std::string& path) {
    TImage image = LoadImageFile(path, -1);
    if (!image) reportfailedload("i", path);
    return image;
}

TImage loadanimimagechecked(const std::string& path, int cellwidth, int cellheight, int count) {
    TImage image = LoadImageCells(path, cellwidth, cellheight, 0, count, -1);
    if (!image) reportfailedload("i", path);
    return image;
}

void drawimagechecked(const TImage& image, float x, float y) {
    if (!image) {
        debugvar("drawimage", "error");
        return;
    }
    DrawImageFrame(image, x, y, 0);
}

void drawimageframechecked(const TImage& image, float x, float y, int frame, int lastframe) {
    if (!image) {
        debugvar("drawimage", "error");
        return;
    }
    // A frame outside the range is skipped without an entry in debuglog.
    if (frame >= 0 && frame <= lastframe) DrawImageFrame(image, x, y, frame);
}

void drawimageculled(const TImage& image, float x, float y) {
    if (!image) return;
    float sx, sy;
    GetScale(sx, sy);
    // The handle counts as the centre; rotation is not considered.
    float hw = static_cast<float>(TruncateToInt((GetImageWidth(image) / 2) * sx));
    float hh = static_cast<float>(TruncateToInt((GetImageHeight(image) / 2) * sy));
    // A box that only touches an edge is skipped: x = -50 with hw = 50 gives 0, which is not above
    // 0.
    if (x + hw > 0 && x - hw < screenw && y + hh > 0 && y - hh < screenh) DrawImageFrame(image, x, y, 0);
}

void setdrawstate(float rotation, float scalex, float scaley, int blend, float alpha) {
    SetBlend(blend);
    SetAlpha(alpha);
    SetScale(scalex, scaley);
    SetRotation(rotation);
}

void resetdrawstate() {
    SetBlend(3);
    SetScale(1, 1);
    SetAlpha(1);
    SetViewport(0, 0, screenw, screenh);
    SetRotation(0);
    // Back to the fade level, not white, so later draws still darken during a screen change.
    SetColor(fadelevel, fadelevel, fadelevel);
}

float clamplow(float x) { return x >= 0 ? x : 0; }
float clamphigh(float x) { return x > 1 ? 1 : x; }

std::vector<std::string> debuglog;

void debugvar(const std::string& kind, const std::string& text) {
    std::string entry = kind + ": " + text;
    // Once 200 entries are held, new ones are dropped.
    if (debuglog.size() < 200 && std::find(debuglog.begin(), debuglog.end(), entry) == debuglog.end())
        debuglog.push_back(std::move(entry));
}

namespace {

std::set<std::string> toldlines;

}  // namespace

void logonce(const std::string& line) {
    // insert gives true only for a line not yet in the set.
    if (toldlines.insert(line).second) PrintLine(line);
}

void logfailedload(const std::string& kind, const std::string& path, const std::string& reason) {
    logonce((kind == "s" ? "Sound not loaded: " : "Picture not loaded: ") + path + " (" + reason + ")");
}

void reportfailedload(const std::string& kind, const std::string& path) {
    // GetLoadFailure describes the latest load, so call this before loading anything else.
    logfailedload(kind, path, GetLoadFailure());
    debugvar(kind, path);
}

// Every global of this file back to its value at start.
void resetimagesglobals() { resettostart(debuglog, toldlines); }
