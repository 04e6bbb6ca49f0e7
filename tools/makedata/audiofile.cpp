/*
 * Encodes float samples as a complete Ogg Vorbis or WAV file in memory, which the two write
 * functions then put on disk. Both encoders first ask encodable and give back empty bytes on
 * refusal, and the writers then write nothing. The Vorbis path sends out its headers, feeds the
 * samples in chunks with drainblocks after each, and ends with an empty chunk that closes the
 * stream.
 */
#include "makedata/audiofile.h"

#include <algorithm>
#include <cmath>

#include <vorbis/vorbisenc.h>

namespace makedata {

namespace {

// The channel count is tested first, so the remainder below cannot divide by zero. A sound without
// samples passes, as 0 is a whole number of frames.
bool encodable(const Sound& s) {
    return (s.channels == 1 || s.channels == 2) && s.rate >= 8000 && s.rate <= 192000 &&
           s.samples.size() % static_cast<size_t>(s.channels) == 0;
}

// NaN would poison the encoder's analysis, so it becomes silence.
float clean(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f); }

void append(Bytes& out, const unsigned char* p, long n) { out.insert(out.end(), p, p + n); }

void appendpage(Bytes& out, const ogg_page& page) {
    append(out, page.header, page.header_len);
    append(out, page.body, page.body_len);
}

void puttag(Bytes& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Feeds the analysed blocks to the stream; pages are written as they fill.
void drainblocks(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, Bytes& out) {
    ogg_packet packet;
    ogg_page page;
    // A block comes out only once enough samples have gathered; the rest wait in dsp for the next
    // chunk.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        // No packet is asked for here because the bitrate calls below hand the packets out.
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page)) appendpage(out, page);
        }
    }
}

}  // namespace

Bytes encodeogg(const Sound& s, float quality) {
    // Written as a negated range so that a NaN quality is refused too.
    if (!encodable(s) || !(quality >= -0.1f && quality <= 1.0f)) return {};
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, s.channels, s.rate, quality) != 0) {
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    // A fixed serial keeps the bytes the same on every run.
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x4d6f7276);

    Bytes out;
    ogg_packet header, headercomment, headercode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headercomment, &headercode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headercomment);
    ogg_stream_packetin(&stream, &headercode);
    // Flushing closes the header pages even if they are not full, so the audio starts on a page of
    // its own, as Vorbis in Ogg requires.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) appendpage(out, page);

    const int chunk = 4096;
    // Counted in frames: 10000 stereo samples are 5000 frames, fed as 4096 and then 904.
    int total = static_cast<int>(s.samples.size()) / s.channels;
    for (int done = 0; done < total; done += chunk) {
        int n = std::min(chunk, total - done);
        float** buffer = vorbis_analysis_buffer(&dsp, n);
        for (int c = 0; c < s.channels; ++c)
            for (int i = 0; i < n; ++i)
                buffer[c][i] = clean(s.samples[static_cast<size_t>(done + i) * s.channels + c]);
        vorbis_analysis_wrote(&dsp, n);
        drainblocks(dsp, block, stream, out);
    }
    // Zero samples mark the end, which lets the encoder release its last blocks.
    vorbis_analysis_wrote(&dsp, 0);
    drainblocks(dsp, block, stream, out);
    while (ogg_stream_flush(&stream, &page)) appendpage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

Bytes encodewav(const Sound& s) {
    if (!encodable(s)) return {};
    uint32_t datasize = static_cast<uint32_t>(s.samples.size() * 2);
    uint32_t blockalign = static_cast<uint32_t>(s.channels) * 2;
    Bytes out;
    out.reserve(44 + datasize);
    puttag(out, "RIFF");
    // The RIFF size leaves out its own first eight bytes: 44 - 8 = 36, plus the data.
    put32(out, 36 + datasize);
    puttag(out, "WAVE");
    puttag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, static_cast<uint32_t>(s.channels));
    put32(out, static_cast<uint32_t>(s.rate));
    put32(out, static_cast<uint32_t>(s.rate) * blockalign);
    put16(out, blockalign);
    put16(out, 16);
    puttag(out, "data");
    put32(out, datasize);
    for (float v : s.samples) {
        // Scaling by 32767 maps -1 to -32767 and 1 to 32767, so neither end overflows 16 bits.
        int32_t q = static_cast<int32_t>(std::lround(clean(v) * 32767.0f));
        put16(out, static_cast<uint32_t>(q) & 0xffff);
    }
    return out;
}

bool writeogg(const std::string& path, const Sound& s, float quality) {
    Bytes bytes = encodeogg(s, quality);
    return !bytes.empty() && writebytes(path, bytes);
}

bool writewav(const std::string& path, const Sound& s) {
    Bytes bytes = encodewav(s);
    return !bytes.empty() && writebytes(path, bytes);
}

}  // namespace makedata
