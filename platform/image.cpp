// Picture decoding, loading whole or as cells, handles and the pixel-exact overlap test.
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

#include "internal.h"
#include "platform.h"

// ---------------------------------------------------------------------------
// Decoders

bool plat::DecodePng(const std::uint8_t* data, std::size_t size, Pixels& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    image.format = PNG_FORMAT_RGBA;
    // The size is checked before out is touched or memory is reserved. At the limit of 16384 x
    // 16384 the pixels take 1 GiB.
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
        png_image_free(&image);
        return false;
    }
    out.w = static_cast<std::int32_t>(image.width);
    out.h = static_cast<std::int32_t>(image.height);
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    // The zero stride asks libpng for tightly packed rows of w * 4 bytes, the layout makeimage
    // indexes. A failure here empties out, so no half-decoded picture is left.
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        out = Pixels{};
        return false;
    }
    return true;
}

namespace {

// mgr must stay the first member: libjpeg passes back a pointer to it, and jpegfail casts that
// pointer to the whole JpegError to find jump.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg expects error_exit not to return, and its default ends the process. The jump goes back
// to the setjmp in decodejpeg, which then returns false.
void jpegfail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
void jpegquiet(j_common_ptr, int) {}

// Runs the whole decode inside one frame with no destructors, so the error jump is safe.
bool decodejpeg(const std::uint8_t* data, std::size_t size, std::uint8_t* rows, std::int32_t& w, std::int32_t& h,
                bool measureonly) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegfail;
    err.mgr.emit_message = jpegquiet;
    // The jump target must be set before the first libjpeg call that can fail. setjmp returns 0 at
    // first and 1 when jpegfail jumps here.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Four bytes per pixel with opaque alpha, so JPEG pixels share the layout of PNG ones. It must
    // be set after the header is read, which resets the output format, and before decompression
    // starts.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    w = static_cast<std::int32_t>(info.output_width);
    h = static_cast<std::int32_t>(info.output_height);
    if (!measureonly) {
        while (info.output_scanline < info.output_height) {
            // output_scanline advances with each row read, so it gives both the loop condition and
            // the row's offset in the buffer.
            JSAMPROW row = rows + static_cast<std::size_t>(info.output_scanline) * w * 4;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

bool plat::DecodeJpeg(const std::uint8_t* data, std::size_t size, Pixels& out) {
    std::int32_t w = 0, h = 0;
    // The first pass only measures, with rows null, so that the buffer can be sized outside the
    // function that longjmp may leave. The second pass decodes the same bytes into it.
    if (!decodejpeg(data, size, nullptr, w, h, true) || w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
    out.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    if (!decodejpeg(data, size, out.rgba.data(), w, h, false)) {
        out = Pixels{};
        return false;
    }
    out.w = w;
    out.h = h;
    return true;
}

bool plat::DecodePicture(const std::uint8_t* data, std::size_t size, Pixels& out) {
    static const std::uint8_t pngsig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The format is chosen by the leading bytes, not the file extension. The size tests come
    // first, so an empty or very short file is rejected without reading past its end.
    if (size >= 8 && std::memcmp(data, pngsig, 8) == 0) return DecodePng(data, size, out);
    if (size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff) return DecodeJpeg(data, size, out);
    return false;
}

bool plat::LoadPixels(const std::string& path, Pixels& out) {
    std::vector<std::uint8_t> bytes;
    return ReadWholeFile(ResolvePath(path), bytes) && DecodePicture(bytes.data(), bytes.size(), out);
}

// path goes to libpng as given, without ResolvePath, and rgba must hold w * h * 4 bytes. Returns
// false when the file can't be written.
bool plat::WritePng(const std::string& path, const Pixels& px) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(px.w);
    image.height = static_cast<png_uint_32>(px.h);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, px.rgba.data(), 0, nullptr) != 0;
}

// ---------------------------------------------------------------------------
// Loading

PlatformImage::~PlatformImage() { plat::DestroyTextures(*this); }

namespace {

// Cuts count frames of cw x ch from the picture, from cell `first` on.
TImage makeimage(const plat::Pixels& px, std::int32_t cw, std::int32_t ch, std::int32_t first, std::int32_t count) {
    if (cw <= 0 || ch <= 0 || first < 0 || count <= 0) return nullptr;
    // Partial cells at the right and bottom edges are dropped: a picture 100 wide with cells 32
    // wide has 3 per row, not 4.
    std::int32_t perrow = px.w / cw, rows = px.h / ch;
    // This also rejects cells larger than the picture. perrow or rows is then 0, the product is 0
    // and count is at least 1, so the loop never divides by a zero perrow. The sum is taken in 64
    // bits so that large arguments can't overflow.
    if (static_cast<std::int64_t>(first) + count > static_cast<std::int64_t>(perrow) * rows) return nullptr;
    auto img = std::make_shared<PlatformImage>();
    img->w = cw;
    img->h = ch;
    for (std::int32_t k = first; k < first + count; ++k) {
        // Cells are numbered row by row. With 3 per row and cells of 32 x 32, cell 4 starts at
        // left 32, top 32.
        std::int32_t left = (k % perrow) * cw, top = (k / perrow) * ch;
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(cw) * ch * 4), alpha(static_cast<std::size_t>(cw) * ch);
        for (std::int32_t y = 0; y < ch; ++y) {
            const std::uint8_t* src = &px.rgba[(static_cast<std::size_t>(top + y) * px.w + left) * 4];
            std::memcpy(&rgba[static_cast<std::size_t>(y) * cw * 4], src, static_cast<std::size_t>(cw) * 4);
            // Alpha is kept a second time as one byte per pixel, so the overlap test can read it
            // without stepping through the colours.
            for (std::int32_t x = 0; x < cw; ++x) alpha[static_cast<std::size_t>(y) * cw + x] = src[x * 4 + 3];
        }
        img->pixels.push_back(std::move(rgba));
        img->alpha.push_back(std::move(alpha));
    }
    // One empty slot per frame, so a frame number indexes pixels, alpha and textures alike.
    img->textures.assign(img->pixels.size(), nullptr);
    if (plat::drawstate.autocenter) img->handlex = cw / 2, img->handley = ch / 2;
    return img;
}

}  // namespace

TImage LoadImageFile(const std::string& path, std::int32_t) {
    plat::Pixels px;
    if (!plat::LoadPixels(path, px)) return nullptr;
    // The whole picture is loaded as a single cell of its own size.
    return makeimage(px, px.w, px.h, 0, 1);
}

TImage LoadImageCells(const std::string& path, std::int32_t cw, std::int32_t ch, std::int32_t first,
                      std::int32_t count, std::int32_t) {
    plat::Pixels px;
    if (!plat::LoadPixels(path, px)) return nullptr;
    return makeimage(px, cw, ch, first, count);
}

// Affects only images made afterwards, since makeimage reads the flag once. Existing images need
// CenterImageHandle.
void SetAutoCenterHandle(std::int32_t on) { plat::drawstate.autocenter = on != 0; }

void CenterImageHandle(const TImage& img) {
    if (img) img->handlex = img->w / 2, img->handley = img->h / 2;
}

void SetImageHandlePoint(const TImage& img, std::int32_t x, std::int32_t y) {
    if (img) img->handlex = x, img->handley = y;
}

std::int32_t GetImageWidth(const TImage& img) { return img ? img->w : 0; }
std::int32_t GetImageHeight(const TImage& img) { return img ? img->h : 0; }

void CollectGarbage() {}

// ---------------------------------------------------------------------------
// Overlap

namespace {

// One frame placed on the canvas as it would be drawn.
struct Placed {
    const PlatformImage* img;
    const std::uint8_t* alpha;
    float ox, oy;        // canvas position of the handle, in whole pixels
    float sx, sy;        // scale
    float cosr, sinr;    // rotation
    float minx, miny, maxx, maxy;  // canvas bounding box

    // frame must already be valid, as alpha is indexed unchecked. The alpha pointer refers into
    // the image, so the image must outlive this object.
    Placed(const PlatformImage& image, float x, float y, std::int32_t frame, const plat::DrawState& st)
        : img(&image), alpha(image.alpha[static_cast<std::size_t>(frame)].data()),
          ox(static_cast<float>(TruncateToInt(x))), oy(static_cast<float>(TruncateToInt(y))),
          sx(st.scalex), sy(st.scaley), cosr(CosDeg(st.rotation)), sinr(SinDeg(st.rotation)) {
        // The box starts inside out, so the first corner sets all four bounds.
        minx = miny = INFINITY;
        maxx = maxy = -INFINITY;
        const float corners[4][2] = {{0, 0}, {float(image.w), 0}, {0, float(image.h)}, {float(image.w), float(image.h)}};
        for (const auto& c : corners) {
            // Corners are taken relative to the handle, scaled, then rotated about it. Taking min
            // and max over all four keeps the box right for rotated frames and for negative,
            // mirroring scales.
            float lx = (c[0] - image.handlex) * sx, ly = (c[1] - image.handley) * sy;
            float cx = ox + lx * cosr - ly * sinr, cy = oy + lx * sinr + ly * cosr;
            minx = std::min(minx, cx), maxx = std::max(maxx, cx);
            miny = std::min(miny, cy), maxy = std::max(maxy, cy);
        }
    }

    // Whether the canvas point falls on an opaque pixel of the frame.
    bool opaqueat(float cx, float cy) const {
        float dx = cx - ox, dy = cy - oy;
        // Undoes the drawing in reverse: rotate back, divide by the scale, add the handle. With ox
        // 100, scale 2, handle 16 and no rotation, canvas x 110.5 gives 10.5 / 2 + 16 = 21.25,
        // which is column 21.
        float u = (dx * cosr + dy * sinr) / sx + img->handlex;
        float v = (-dx * sinr + dy * cosr) / sy + img->handley;
        // Written as a negated test so that a NaN coordinate is rejected too, before u and v
        // become an index.
        if (!(u >= 0 && v >= 0 && u < img->w && v < img->h)) return false;
        return alpha[static_cast<std::size_t>(v) * img->w + static_cast<std::size_t>(u)] >= 128;
    }
};

bool validframe(const TImage& img, std::int32_t frame) { return img && frame >= 0 && frame < img->frames(); }

}  // namespace

bool TestImagesOverlap(const TImage& img, float x, float y, std::int32_t frame, const TImage& probe, float px,
                       float py, std::int32_t pframe) {
    const plat::DrawState& st = plat::drawstate;
    // A zero scale draws nothing and would make opaqueat divide by zero.
    if (!validframe(img, frame) || !validframe(probe, pframe) || st.scalex == 0 || st.scaley == 0) return false;
    // Both images are placed with the same current scale and rotation, and only position and frame
    // differ.
    Placed a(*img, x, y, frame, st), b(*probe, px, py, pframe, st);
    float left = std::max(a.minx, b.minx), right = std::min(a.maxx, b.maxx);
    float top = std::max(a.miny, b.miny), bottom = std::min(a.maxy, b.maxy);
    // Boxes that merely touch at an edge don't overlap, and stopping here skips the pixel scan for
    // images that are apart.
    if (left >= right || top >= bottom) return false;
    for (std::int32_t cy = static_cast<std::int32_t>(std::floor(top)); cy < std::ceil(bottom); ++cy)
        for (std::int32_t cx = static_cast<std::int32_t>(std::floor(left)); cx < std::ceil(right); ++cx) {
            // Each canvas pixel is sampled at its centre, and the first one opaque in both images
            // settles the answer.
            float fx = cx + 0.5f, fy = cy + 0.5f;
            if (a.opaqueat(fx, fy) && b.opaqueat(fx, fy)) return true;
        }
    return false;
}
