// Sound files: Ogg Vorbis through libvorbisenc and 16-bit PCM WAV. Both writers make
// the parent folders and fail (false) on a sound they cannot represent: a channel count
// other than 1 or 2, a rate outside 8000..192000, or samples not a whole number of frames.
#pragma once

#include <string>

#include "makedata/files.h"
#include "makedata/synth.h"

namespace makedata {

// quality -0.1..1 (libvorbis VBR scale); 0.4 is about 64 kbit/s mono at 44.1 kHz.
bool writeogg(const std::string& path, const Sound& s, float quality = 0.4f);
bool writewav(const std::string& path, const Sound& s);

// The same files in memory; empty when the sound cannot be encoded.
Bytes encodeogg(const Sound& s, float quality = 0.4f);
Bytes encodewav(const Sound& s);

}  // namespace makedata
