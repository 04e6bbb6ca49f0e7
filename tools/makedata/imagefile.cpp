/*
 * Turns a canvas into PNG, JPEG or ICO bytes in memory and, through the write functions, into
 * files. Pixels go from the canvas through tobytes to a run function that drives libpng or
 * libjpeg, and an icon wraps the finished PNG. Both libraries report errors by longjmp, so the run
 * functions hold the setjmp and turn an error into false. From there on an empty result means
 * failure, and writeencoded refuses to write one.
 */
#include "makedata/imagefile.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>

namespace makedata {

namespace {

// libpng calls this repeatedly with pieces of the file; the io pointer is the Bytes given to
// png_set_write_fn.
void pngappend(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

// Deliberately does nothing, but must be passed: with a null flush function libpng falls back to
// its own, which treats the io pointer as a FILE.
void pngflush(png_structp) {}

struct PngFail {
    std::jmp_buf jump;
};

// libpng requires that an error handler never returns, hence the jump back into pngrun, whose
// frame still holds the PngFail.
void pngerror(png_structp png, png_const_charp) { std::longjmp(static_cast<PngFail*>(png_get_error_ptr(png))->jump, 1); }

void pngwarning(png_structp, png_const_charp) {}

// Kept free of destructors: libpng leaves by longjmp on an error.
bool pngrun(const std::vector<uint8_t>& rgba, int w, int h, Bytes& out) {
    PngFail fail;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &fail, pngerror, pngwarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Neither png nor info is assigned between this point and a jump, so their values are still
    // valid for the clean-up here.
    if (!info || setjmp(fail.jump)) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, pngappend, pngflush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows are packed with no padding, w * 4 bytes apart. The cast comes first so that the product
    // is computed in size_t and not in int.
    for (int y = 0; y < h; ++y) png_write_row(png, &rgba[static_cast<size_t>(y) * w * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The manager must stay the first member: jpegerror gets a pointer to it and casts that to the
// whole struct.
struct JpegFail {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void jpegerror(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegFail*>(info->err)->jump, 1); }

void jpegmessage(j_common_ptr, int) {}

bool jpegrun(const std::vector<uint8_t>& rgb, int w, int h, int quality, unsigned char** buffer, unsigned long* size) {
    jpeg_compress_struct info;
    JpegFail fail;
    info.err = jpeg_std_error(&fail.mgr);
    fail.mgr.error_exit = jpegerror;
    fail.mgr.emit_message = jpegmessage;
    if (setjmp(fail.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    // The component count and colour space have to be set before jpeg_set_defaults, which picks
    // its settings from the colour space.
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline itself, so the loop has no counter of its own.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&rgb[static_cast<size_t>(info.next_scanline) * w * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

bool writeencoded(const std::string& path, const Bytes& bytes) { return !bytes.empty() && writebytes(path, bytes); }

}  // namespace

Bytes encodepng(const Canvas& c) {
    Bytes out;
    if (c.width() == 0 || c.height() == 0) return out;
    // An error halfway leaves part of a file in out, so it is cleared to keep empty as the sign of
    // failure.
    if (!pngrun(tobytes(c), c.width(), c.height(), out)) out.clear();
    return out;
}

Bytes encodejpeg(const Canvas& c, int quality) {
    if (c.width() == 0 || c.height() == 0 || quality < 1 || quality > 100) return {};
    std::vector<uint8_t> rgba = tobytes(c);
    // Adding 127 before dividing by 255 rounds to nearest: 201 at alpha 128 gives 25728, plus 127
    // is 25855, and the result is 101 where plain division gives 100.
    std::vector<uint8_t> rgb(static_cast<size_t>(c.width()) * c.height() * 3);
    // Straight colour times alpha: the premultiplied colour, i.e. flattened onto black.
    for (size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3)
        for (int k = 0; k < 3; ++k) rgb[j + k] = static_cast<uint8_t>((rgba[i + k] * rgba[i + 3] + 127) / 255);
    // A null buffer and zero size make jpeg_mem_dest allocate with malloc, so the release below is
    // free and not delete.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    Bytes out;
    if (jpegrun(rgb, c.width(), c.height(), quality, &buffer, &size)) out.assign(buffer, buffer + size);
    std::free(buffer);
    return out;
}

Bytes encodeico(const Canvas& c) {
    // The size fields hold one byte each, so 256 is the largest side they can express. An empty
    // canvas is caught by encodepng.
    if (c.width() > 256 || c.height() > 256) return {};
    Bytes png = encodepng(c);
    if (png.empty()) return {};
    Bytes out;
    put16(out, 0);  // reserved
    put16(out, 1);  // icon
    put16(out, 1);  // one entry
    out.push_back(static_cast<uint8_t>(c.width() & 255));  // 256 is written as 0
    out.push_back(static_cast<uint8_t>(c.height() & 255));
    out.push_back(0);  // no palette
    out.push_back(0);
    put16(out, 1);   // planes
    put16(out, 32);  // bits per pixel
    put32(out, static_cast<uint32_t>(png.size()));
    // Offset of the picture: a 6 byte header and one 16 byte entry make 22. The PNG has to follow
    // directly, and a further entry would move it by 16.
    put32(out, 6 + 16);
    out.insert(out.end(), png.begin(), png.end());
    return out;
}

bool writepng(const std::string& path, const Canvas& c) { return writeencoded(path, encodepng(c)); }

bool writejpeg(const std::string& path, const Canvas& c, int quality) { return writeencoded(path, encodejpeg(c, quality)); }

bool writeico(const std::string& path, const Canvas& c) { return writeencoded(path, encodeico(c)); }

}  // namespace makedata
