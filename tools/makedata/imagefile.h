// Picture files. Every writer makes the parent folders and reports failure with false.
#pragma once

#include <string>

#include "makedata/canvas.h"
#include "makedata/files.h"

namespace makedata {

// 8-bit RGBA with straight alpha.
bool writepng(const std::string& path, const Canvas& c);
// Baseline and opaque: whatever transparency the canvas has is flattened onto black,
// so callers draw opaque pictures. quality 1..100.
bool writejpeg(const std::string& path, const Canvas& c, int quality = 90);
// An icon of one entry holding the canvas (at most 256 x 256) as a PNG.
bool writeico(const std::string& path, const Canvas& c);

// The same files in memory; empty on failure (an empty canvas included).
Bytes encodepng(const Canvas& c);
Bytes encodejpeg(const Canvas& c, int quality = 90);
Bytes encodeico(const Canvas& c);

}  // namespace makedata
