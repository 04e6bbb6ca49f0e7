// Sound: WAV and Ogg Vorbis decoded whole into the mixer's format (stereo, signed 16-bit,
// the mixer's rate), channels, and our own mixer that the SDL audio callback runs.
// Every channel operation takes the device lock, so the callback never sees a channel
// half changed, and sample data is only ever released outside the callback.
#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include "internal.h"
#include "platform.h"
#include "testing.h"

namespace {

enum class ChannelState { empty, cued, playing, paused, ended, stopped };

// Interleaved stereo frames. Shared by the handle and every channel playing it, so it
// lives as long as any of them; `alive` goes false when the last handle is dropped.
struct SoundData {
    std::vector<std::int16_t> samples;
    bool loop = false;
    bool alive = true;
    std::int32_t session = 0;  // of the mixer it was decoded for
    std::int32_t frames() const { return static_cast<std::int32_t>(samples.size() / 2); }
};

}  // namespace

struct PlatformSound {
    std::shared_ptr<SoundData> data;
    ~PlatformSound();
};

struct PlatformChannel {
    std::shared_ptr<SoundData> data;
    ChannelState state = ChannelState::empty;
    std::int32_t pos = 0;  // next frame to mix
    float volume = 1.0f, pan = 0.0f;
    bool held = false;  // in the mixer's list
};

namespace {

struct Mixer {
    SDL_AudioDeviceID device = 0;
    std::int32_t rate = 0;     // 0: no mixer, and no sound loads
    std::int32_t session = 0;  // bumped on close: what an earlier mixer decoded or played is stopped
    // Every channel that was playing when last looked at. Holding them here lets the game
    // drop a handle and the sound play on; they leave only on the game's side, under the lock.
    std::vector<TChannel> playing;
};
// Never destroyed: the audio thread may still be mixing while the process exits.
Mixer& mixer = *new Mixer;

constexpr std::int32_t lowestrate = 4000, highestrate = 192000;

struct DeviceLock {
    SDL_AudioDeviceID device = mixer.device;
    DeviceLock() {
        if (device) SDL_LockAudioDevice(device);
    }
    ~DeviceLock() {
        if (device) SDL_UnlockAudioDevice(device);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;
};

// NaN lands on lo.
float clampf(float v, float lo, float hi) { return v > hi ? hi : (v >= lo ? v : lo); }

// The state the game sees: a channel of a dropped sound has ended, one of a closed mixer stopped.
ChannelState stateof(const PlatformChannel& ch) {
    ChannelState s = ch.state;
    if (s != ChannelState::cued && s != ChannelState::playing && s != ChannelState::paused) return s;
    if (ch.data->session != mixer.session) return ChannelState::stopped;
    return ch.data->alive ? s : ChannelState::ended;
}

// ---------------------------------------------------------------------------
// Mixing (in the callback, under the lock)

void mixchannel(PlatformChannel& ch, std::int32_t* sum, std::int32_t frames) {
    const SoundData& d = *ch.data;
    float left = ch.volume * (ch.pan > 0.0f ? 1.0f - ch.pan : 1.0f);
    float right = ch.volume * (ch.pan < 0.0f ? 1.0f + ch.pan : 1.0f);
    for (std::int32_t i = 0; i < frames; ++i) {
        const std::int16_t* s = &d.samples[static_cast<std::size_t>(ch.pos) * 2];
        sum[i * 2] += static_cast<std::int32_t>(s[0] * left);
        sum[i * 2 + 1] += static_cast<std::int32_t>(s[1] * right);
        if (++ch.pos < d.frames()) continue;
        ch.pos = 0;
        if (d.loop) continue;
        // Ended as soon as the last frame is out, so the game notices in the same frame.
        ch.state = ChannelState::ended;
        return;
    }
}

void mixinto(std::int16_t* out, std::int32_t frames) {
    constexpr std::int32_t block = 512;
    std::int32_t sum[block * 2];
    while (frames > 0) {
        std::int32_t n = std::min(frames, block);
        std::fill(sum, sum + n * 2, 0);
        for (const TChannel& ch : mixer.playing)
            if (stateof(*ch) == ChannelState::playing) mixchannel(*ch, sum, n);
        for (std::int32_t k = 0; k < n * 2; ++k) out[k] = static_cast<std::int16_t>(std::clamp(sum[k], -32768, 32767));
        out += n * 2;
        frames -= n;
    }
}

void SDLCALL audiocallback(void*, Uint8* stream, int len) {
    std::memset(stream, 0, static_cast<std::size_t>(len));
    mixinto(reinterpret_cast<std::int16_t*>(stream), len / 4);
}

// ---------------------------------------------------------------------------
// Decoding

// PCM as the file holds it, before conversion.
struct Pcm {
    SDL_AudioFormat format = AUDIO_S16LSB;
    std::int32_t channels = 0;
    std::int32_t rate = 0;
    std::vector<std::uint8_t> bytes;
};

bool rateok(long rate) { return rate >= lowestrate && rate <= highestrate; }

// Longer sounds are refused before they are decoded: ten minutes already take about
// 100 MB of samples at 44.1 kHz.
constexpr std::int64_t longestseconds = 600;

// Why a sound is refused; "" when it was not.
using Refusal = std::string;
const char* const damaged = "damaged";
const char* const unsupported = "unsupported format";
const char* const notasound = "not a WAV or Ogg Vorbis sound";
const char* const nosound = "holds no sound";

// A sound of `frames` at `rate`: "" when it is short enough.
Refusal lengthrefusal(std::int64_t frames, std::int64_t rate) {
    if (frames <= longestseconds * rate) return "";
    return "lasts " + std::to_string((frames + rate - 1) / rate) + " seconds, longer than ten minutes";
}

std::uint32_t le16(const std::uint8_t* p) { return p[0] | p[1] << 8; }
std::uint32_t le32(const std::uint8_t* p) { return le16(p) | le16(p + 2) << 16; }

Refusal decodewav(const std::uint8_t* p, std::size_t n, Pcm& out) {
    if (n < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) return notasound;
    const std::uint8_t *fmt = nullptr, *data = nullptr;
    std::uint32_t fmtsize = 0, datasize = 0;
    for (std::size_t at = 12; at + 8 <= n;) {
        std::uint32_t size = le32(p + at + 4);
        // A chunk running past the end is a cut or corrupt file, not something to guess at.
        if (size > n - at - 8) return damaged;
        if (!fmt && std::memcmp(p + at, "fmt ", 4) == 0) fmt = p + at + 8, fmtsize = size;
        if (!data && std::memcmp(p + at, "data", 4) == 0) data = p + at + 8, datasize = size;
        at += 8 + static_cast<std::size_t>(size) + (size & 1);  // chunks are word-aligned
    }
    if (!fmt || !data || fmtsize < 16) return damaged;
    std::uint32_t tag = le16(fmt), channels = le16(fmt + 2), rate = le32(fmt + 4);
    std::uint32_t align = le16(fmt + 12), bits = le16(fmt + 14);
    if (tag == 0xfffe && fmtsize >= 26) tag = le16(fmt + 24);  // extensible: the sub-format's tag
    if (tag != 1 || (bits != 8 && bits != 16) || channels < 1 || channels > 2 ||
        align != channels * bits / 8 || !rateok(rate))
        return unsupported;
    if (Refusal r = lengthrefusal(datasize / align, rate); !r.empty()) return r;
    out.format = bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    out.channels = static_cast<std::int32_t>(channels);
    out.rate = static_cast<std::int32_t>(rate);
    out.bytes.assign(data, data + (datasize - datasize % align));
    return "";
}

struct MemoryFile {
    const std::uint8_t* p;
    std::size_t n, at;
};

std::size_t oggread(void* dst, std::size_t size, std::size_t count, void* src) {
    MemoryFile& f = *static_cast<MemoryFile*>(src);
    if (size == 0) return 0;
    std::size_t take = std::min(count, (f.n - f.at) / size);
    std::memcpy(dst, f.p + f.at, take * size);
    f.at += take * size;
    return take;
}

int oggseek(void* src, ogg_int64_t offset, int whence) {
    MemoryFile& f = *static_cast<MemoryFile*>(src);
    ogg_int64_t base = whence == SEEK_CUR ? static_cast<ogg_int64_t>(f.at)
                       : whence == SEEK_END ? static_cast<ogg_int64_t>(f.n)
                                            : 0;
    if (offset < -base || offset > static_cast<ogg_int64_t>(f.n) - base) return -1;
    f.at = static_cast<std::size_t>(base + offset);
    return 0;
}

long oggtell(void* src) { return static_cast<long>(static_cast<MemoryFile*>(src)->at); }

// Reads PCM until the end; a file whose links change format or rate is not ours to mix.
// Ten minutes bound what is kept here too, should the packets decode to more than the
// pages declare.
Refusal readogg(OggVorbis_File& vf, Pcm& out) {
    char buffer[16384];
    const std::size_t framebytes = static_cast<std::size_t>(out.channels) * 2;
    for (;;) {
        int link = 0;
        long got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &link);
        if (got == 0) return "";
        if (got == OV_HOLE) continue;
        if (got < 0) return damaged;
        vorbis_info* info = ov_info(&vf, link);
        if (!info || info->channels != out.channels || info->rate != out.rate) return damaged;
        out.bytes.insert(out.bytes.end(), buffer, buffer + got);
        std::int64_t frames = static_cast<std::int64_t>(out.bytes.size() / framebytes);
        if (Refusal r = lengthrefusal(frames, out.rate); !r.empty()) return r;
    }
}

Refusal decodeogg(const std::uint8_t* p, std::size_t n, Pcm& out) {
    MemoryFile file{p, n, 0};
    OggVorbis_File vf;
    if (ov_open_callbacks(&file, &vf, nullptr, 0, ov_callbacks{oggread, oggseek, nullptr, oggtell}) != 0)
        return damaged;
    vorbis_info* info = ov_info(&vf, -1);
    Refusal r;
    if (!info || info->channels < 1 || info->channels > 2 || !rateok(info->rate)) r = unsupported;
    else if (ogg_int64_t total = ov_pcm_total(&vf, -1); total < 0) r = damaged;
    else r = lengthrefusal(total, info->rate);
    if (r.empty()) {
        out.format = AUDIO_S16LSB;
        out.channels = info->channels;
        out.rate = static_cast<std::int32_t>(info->rate);
        r = readogg(vf, out);
    }
    ov_clear(&vf);
    return r;
}

// To stereo S16 at the mixer's rate, the whole sound in one pass: SDL's audio stream of
// this generation keeps back the tail of a resampled sound on flush and clicks at the
// seams when fed in slices.
bool convert(Pcm& in, std::vector<std::int16_t>& out) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, in.format, static_cast<Uint8>(in.channels), in.rate, AUDIO_S16SYS, 2,
                          mixer.rate) < 0)
        return false;
    std::size_t len = in.bytes.size();
    if (len > static_cast<std::size_t>(INT_MAX / cvt.len_mult)) return false;
    in.bytes.resize(len * static_cast<std::size_t>(cvt.len_mult));
    cvt.buf = in.bytes.data();
    cvt.len = static_cast<int>(len);
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    out.resize(static_cast<std::size_t>(cvt.len_cvt) / 4 * 2);
    std::memcpy(out.data(), in.bytes.data(), out.size() * 2);
    return true;
}

// By content, not by the name's extension.
Refusal decode(const std::vector<std::uint8_t>& bytes, std::vector<std::int16_t>& out) {
    Pcm pcm;
    bool riff = bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0;
    bool ogg = bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
    Refusal r = riff  ? decodewav(bytes.data(), bytes.size(), pcm)
                : ogg ? decodeogg(bytes.data(), bytes.size(), pcm)
                      : Refusal(notasound);
    if (!r.empty()) return r;
    if (pcm.bytes.empty()) return nosound;
    if (!convert(pcm, out)) return "could not be converted for the mixer";
    // Nothing to play, and a loop of nothing never ends.
    return out.empty() ? nosound : "";
}

// ---------------------------------------------------------------------------
// Channels (on the game's side, under the lock)

// Lets go of every channel that is no longer playing; a paused one lives on in the game's handle.
void prune() {
    std::erase_if(mixer.playing, [](const TChannel& ch) {
        ch->held = stateof(*ch) == ChannelState::playing;
        return !ch->held;
    });
}

void hold(const TChannel& ch) {
    if (ch->held) return;
    ch->held = true;
    mixer.playing.push_back(ch);
}

// A given channel is reused exactly as a new one would start: volume 1, pan 0. A sound
// decoded for a mixer since closed is as good as none.
TChannel start(const TSound& sound, const TChannel& given, ChannelState state) {
    if (!sound || sound->data->session != mixer.session) return nullptr;
    TChannel ch = given ? given : std::make_shared<PlatformChannel>();
    DeviceLock lock;
    prune();
    ch->data = sound->data;
    ch->state = state;
    ch->pos = 0;
    ch->volume = 1.0f;
    ch->pan = 0.0f;
    if (state == ChannelState::playing) hold(ch);
    return ch;
}

}  // namespace

PlatformSound::~PlatformSound() {
    DeviceLock lock;
    data->alive = false;
}

// ---------------------------------------------------------------------------
// Device

void plat::OpenAudio() {
    CloseAudio();
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return;  // audio did not start: the game runs silent
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = audiocallback;
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        PrintLine(std::string("No sound: ") + SDL_GetError());
        return;
    }
    if (!rateok(have.freq)) {
        SDL_CloseAudioDevice(device);
        return;
    }
    mixer.device = device;
    mixer.rate = have.freq;
    SDL_PauseAudioDevice(device, 0);
}

void plat::CloseAudio() {
    if (mixer.device) SDL_CloseAudioDevice(mixer.device);
    mixer.device = 0;
    mixer.rate = 0;
    ++mixer.session;
    for (const TChannel& ch : mixer.playing) ch->held = false;
    mixer.playing.clear();
}

void OpenMixerWithoutDevice(std::int32_t rate) {
    plat::CloseAudio();
    if (rateok(rate)) mixer.rate = rate;
}

void MixSamples(std::int16_t* out, std::int32_t frames) {
    if (!out || frames <= 0) return;
    DeviceLock lock;
    mixinto(out, frames);
}

std::int32_t MixerRate() { return mixer.rate; }

// ---------------------------------------------------------------------------
// Sounds and channels

TSound LoadSound(const std::string& path, std::int32_t flags) {
    plat::NoteLoadFailure("");
    if (mixer.rate == 0) {
        plat::NoteLoadFailure("no sound device");
        return nullptr;
    }
    std::vector<std::uint8_t> bytes;
    auto data = std::make_shared<SoundData>();
    if (!plat::ReadForLoad(path, bytes)) return nullptr;
    static auto* decoded = new plat::DecodedCache<std::vector<std::int16_t>>;  // lives to the end
    std::string key = plat::DecodedKey(bytes, mixer.rate);
    if (key.empty() || !decoded->find(key, data->samples)) {
        if (Refusal r = decode(bytes, data->samples); !r.empty()) {
            plat::NoteLoadFailure(r);
            return nullptr;
        }
        if (!key.empty()) decoded->keep(key, data->samples);
    }
    data->loop = (flags & 1) != 0;
    data->session = mixer.session;
    auto sound = std::make_shared<PlatformSound>();
    sound->data = std::move(data);
    return sound;
}

TChannel AllocChannel() { return std::make_shared<PlatformChannel>(); }

TChannel PlaySoundOn(const TSound& sound, const TChannel& channel) {
    return start(sound, channel, ChannelState::playing);
}

TChannel CueSoundOn(const TSound& sound, const TChannel& channel) {
    return start(sound, channel, ChannelState::cued);
}

void ResumeChannel(const TChannel& ch) {
    if (!ch) return;
    DeviceLock lock;
    ChannelState s = stateof(*ch);
    if (s != ChannelState::cued && s != ChannelState::paused) return;
    if (s == ChannelState::cued) ch->pos = 0;
    ch->state = ChannelState::playing;
    hold(ch);
}

void PauseChannel(const TChannel& ch) {
    if (!ch) return;
    DeviceLock lock;
    if (stateof(*ch) == ChannelState::playing) ch->state = ChannelState::paused;
}

void StopChannel(const TChannel& ch) {
    if (!ch) return;
    DeviceLock lock;
    if (ch->state != ChannelState::empty) ch->state = ChannelState::stopped;
}

std::int32_t IsChannelPlaying(const TChannel& ch) {
    if (!ch) return 0;
    DeviceLock lock;
    return stateof(*ch) == ChannelState::playing ? 1 : 0;
}

void SetVolume(const TChannel& ch, float v) {
    if (!ch) return;
    DeviceLock lock;
    if (ch->state != ChannelState::empty) ch->volume = clampf(v, 0.0f, 1.0f);
}

void SetPan(const TChannel& ch, float p) {
    if (!ch) return;
    DeviceLock lock;
    if (ch->state != ChannelState::empty) ch->pan = clampf(p, -1.0f, 1.0f);
}
