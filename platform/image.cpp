// Picture decoding, loading whole or as cells, handles and the pixel-exact overlap test.
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include <malloc.h>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "canvas.h"
#include "internal.h"
#include "platform.h"

// ---------------------------------------------------------------------------
// Decoders

bool plat::FitsLargestSide(std::uint32_t w, std::uint32_t h) {
    // The limit itself is allowed. Comparing unsigned keeps a declared side of 2^31 or more huge
    // instead of negative.
    return w <= static_cast<std::uint32_t>(largestpictureside) && h <= static_cast<std::uint32_t>(largestpictureside);
}

// Reads the header first and allocates only once the declared size is within the limit. On success
// out holds four bytes a pixel, rows packed from the top.
bool plat::DecodePng(const std::uint8_t* data, std::size_t size, Pixels& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    image.format = PNG_FORMAT_RGBA;
    if (image.width == 0 || image.height == 0 || !plat::FitsLargestSide(image.width, image.height)) {
        // libpng keeps state between the begin and the finish call, so leaving in between must
        // free it.
        png_image_free(&image);
        return false;
    }
    out.w = static_cast<std::int32_t>(image.width);
    out.h = static_cast<std::int32_t>(image.height);
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        // Nothing half decoded is left for the caller to mistake for a picture.
        out = Pixels{};
        return false;
    }
    return true;
}

namespace {

struct JpegError {
    // Must stay the first member: libjpeg knows only this part, and jpegfail casts its address
    // back to the whole JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg's own error_exit ends the process, and a replacement must not return either, so this
// jumps back to the setjmp in decodejpeg.
void jpegfail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
// Keeps warnings off the output; they don't fail the decode.
void jpegquiet(j_common_ptr, int) {}

// Runs the whole decode inside one frame with no destructors, so the error jump is safe.
bool decodejpeg(const std::uint8_t* data, std::size_t size, std::uint8_t* rows, std::int32_t& w, std::int32_t& h,
                bool measureonly) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegfail;
    err.mgr.emit_message = jpegquiet;
    // Zero on the first pass; a libjpeg error lands here again with 1, and what libjpeg allocated
    // is released.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    w = static_cast<std::int32_t>(info.image_width);
    h = static_cast<std::int32_t>(info.image_height);
    // The measuring pass stops after the header, so rows may be null then.
    if (!measureonly) {
        // Makes libjpeg write four bytes a pixel with alpha 255, the same layout DecodePng gives.
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        // The caller sized rows for w x h, so any other output size must not be written into it.
        if (static_cast<std::int32_t>(info.output_width) != w || static_cast<std::int32_t>(info.output_height) != h) {
            jpeg_destroy_decompress(&info);
            return false;
        }
        while (info.output_scanline < info.output_height) {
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
    // The first pass gets the size from the header, and the buffer is allocated only when that
    // size is allowed; the second pass fills it.
    if (!decodejpeg(data, size, nullptr, w, h, true) || w <= 0 || h <= 0 ||
        !FitsLargestSide(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)))
        return false;
    out.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    if (!decodejpeg(data, size, out.rgba.data(), w, h, false)) {
        out = Pixels{};
        return false;
    }
    out.w = w;
    out.h = h;
    return true;
}

// The first bytes decide the decoder, not the file's name. Each length test comes before the bytes
// are looked at, so empty data is simply refused.
bool plat::DecodePicture(const std::uint8_t* data, std::size_t size, Pixels& out) {
    static const std::uint8_t pngsig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size >= 8 && std::memcmp(data, pngsig, 8) == 0) return DecodePng(data, size, out);
    if (size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff) return DecodeJpeg(data, size, out);
    return false;
}

namespace {

// PNG stores its numbers with the highest byte first: 00 00 00 0d is 13.
std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Whether every chunk of a PNG lies whole in the file with a true checksum, up to IEND.
bool pngchunkswhole(const std::uint8_t* data, std::size_t size) {
    // Starts past the signature, so the caller must have matched those 8 bytes already; size - at
    // can't then go below zero.
    std::size_t at = 8;
    for (;;) {
        // Length, type and checksum take 12 bytes, the least a chunk can have.
        if (size - at < 12) return false;
        std::uint32_t length = be32(data + at);
        // Compared by subtracting from the size, since adding a huge declared length could
        // overflow.
        if (length > size - at - 12) return false;
        const std::uint8_t* type = data + at + 4;
        // The checksum covers the type and the data but not the length, hence length + 4 bytes
        // from the type on.
        if (crc32(0, type, length + 4) != be32(type + 4 + length)) return false;
        if (std::memcmp(type, "IEND", 4) == 0) return true;
        // For a header chunk of 13 data bytes, at goes from 8 to 33.
        at += 12 + length;
    }
}

// The declared size, refused past the largest side; false with the reason otherwise.
bool sizeallowed(std::uint32_t w, std::uint32_t h, std::string& why) {
    if (plat::FitsLargestSide(w, h)) return true;
    why = "declares " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
          std::to_string(plat::largestpictureside) + " a side";
    return false;
}

// Returns false so that callers can set the reason and fail in one return.
bool damaged(std::string& why) {
    why = "damaged";
    return false;
}

}  // namespace

// Checks as much as can be told without decoding pixels. Compressed data that is bad in itself can
// still pass here; decodepending deals with it later.
bool plat::MeasurePicture(const std::uint8_t* data, std::size_t size, std::int32_t& w, std::int32_t& h,
                          std::string& why) {
    static const std::uint8_t pngsig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size >= 8 && std::memcmp(data, pngsig, 8) == 0) {
        // The size is read from the header itself, so that no size is too large to name.
        if (!pngchunkswhole(data, size) || be32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0)
            return damaged(why);
        // Signature, chunk length and type fill the first 16 bytes; width and height follow, four
        // bytes each.
        if (!sizeallowed(be32(data + 16), be32(data + 20), why)) return false;
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, data, size)) return damaged(why);
        w = static_cast<std::int32_t>(image.width), h = static_cast<std::int32_t>(image.height);
        png_image_free(&image);
        return (w > 0 && h > 0) || damaged(why);
    }
    if (size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff) {
        // For a JPEG only the header is read, so damage further in goes unseen here.
        if (!decodejpeg(data, size, nullptr, w, h, true) || w <= 0 || h <= 0) return damaged(why);
        return sizeallowed(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h), why);
    }
    why = "not a PNG or JPEG picture";
    return false;
}

namespace {
// Why the latest picture load failed. loadpicture resets it at the start, so an old reason doesn't
// survive into the next load.
std::string lastloadfailure;
}  // namespace

void plat::NoteLoadFailure(const std::string& why) { lastloadfailure = why; }

std::string GetLoadFailure() { return lastloadfailure; }

bool plat::ReadForLoad(const std::string& path, std::vector<std::uint8_t>& out) {
    std::string resolved = ResolvePath(path);
    bool read = ReadWholeFile(resolved, out);
    // A file that was read but holds no bytes fails too, with a reason of its own.
    if (read && !out.empty()) return true;
    namespace fs = std::filesystem;
    // With an error code given, fs::status reports trouble through it and doesn't throw.
    std::error_code ignored;
    fs::file_status st = fs::status(resolved, ignored);
    // Anything but a regular file in its place counts as missing, as for every file read.
    if (read) NoteLoadFailure("empty");
    else NoteLoadFailure(fs::is_regular_file(st) ? "unreadable" : "missing");
    return false;
}

// Decodes at once on the calling thread, unlike loadpicture, and leaves no failure reason behind.
bool plat::LoadPixels(const std::string& path, Pixels& out) {
    std::vector<std::uint8_t> bytes;
    return ReadWholeFile(ResolvePath(path), bytes) && DecodePicture(bytes.data(), bytes.size(), out);
}

// The path is used as given, without ResolvePath. px.rgba must hold w * h * 4 bytes.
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

PlatformImage::~PlatformImage() { plat::ForgetFrames(*this); }

// A picture whose pixels are still being decoded on another thread.
struct PendingPicture {
    // Guards finished and sheet, through which the decoder hands over its result.
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    // The file's content; once the job is queued it belongs to the decoder, which frees it when
    // done.
    std::vector<std::uint8_t> bytes;
    std::string path;
    std::vector<std::uint32_t> sheet;  // premultiplied, filled in by the decoder
};

namespace {

void givememoryback() {
#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer keeps a heap of its own
    // Hands free heap memory back to the system, as decoding leaves large freed blocks behind.
    malloc_trim(0);
#endif
}

// A few threads that decode pictures while the game goes on loading the next ones.
class Decoders {
public:
    void add(std::function<void()> job) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            jobs_.push_back(std::move(job));
            // Threads are made on demand: one more only when none is idle and the cap isn't
            // reached, so a program that loads little keeps few.
            if (threads_.size() < wanted() && idle_ == 0) threads_.emplace_back([this] { run(); });
        }
        // Notified after the lock is released, so the woken thread doesn't run straight into it.
        wake_.notify_one();
    }
    // Jobs still queued are run, not dropped, because run returns only when the queue is empty.
    ~Decoders() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

private:
    // Leaves one core to the rest of the game, within 1 to 7 threads: 4 cores give 3, 16 give 7,
    // and an unknown count, reported as 0, gives 1.
    static std::size_t wanted() { return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 8) - 1; }
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            // Changed only with the mutex held; add reads it to decide whether a new thread is
            // needed.
            ++idle_;
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            --idle_;
            if (jobs_.empty()) return;  // stopping, with nothing left to do
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            // The job runs unlocked, so other threads can take jobs and the game can add more
            // meanwhile.
            lock.unlock();
            job();
            lock.lock();
            // A burst of loading is over: give back what the decoding borrowed, which this
            // thread's own heap would otherwise keep.
            if (jobs_.empty()) {
                // Trimming can take a while and needs nothing of the queue, so it doesn't hold up
                // add.
                lock.unlock();
                givememoryback();
                lock.lock();
            }
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stop_ = false;
};

Decoders& decoders() {
    // Made at the first load and destroyed at normal exit, which waits for the decoders to finish.
    static Decoders d;
    return d;
}

std::vector<std::uint32_t> premultiplied(const plat::Pixels& px) {
    std::vector<std::uint32_t> sheet(static_cast<std::size_t>(px.w) * px.h);
    const std::uint8_t* s = px.rgba.data();
    for (std::uint32_t& d : sheet) {
        std::uint32_t a = s[3];
        // Adding 127 rounds to the nearest value: colour 100 at alpha 130 gives 13127 / 255 = 51,
        // where plain division would give 50. Alpha 255 leaves a colour as it was.
        auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
        // Alpha goes in the top byte, then red, green and blue, from bytes that come in the order
        // red, green, blue, alpha.
        d = (a << 24) | (pre(s[0]) << 16) | (pre(s[1]) << 8) | pre(s[2]);
        s += 4;
    }
    return sheet;
}

// Once for each file, like the game's failed loads: a screen that loads it again says
// nothing new.
void tellundecodable(const std::string& path) {
    // Several decoders can fail at the same time, so the set needs a lock of its own.
    static std::mutex mutex;
    static std::set<std::string> told;
    std::lock_guard<std::mutex> lock(mutex);
    if (told.insert(path).second) PrintLine("Picture could not be decoded: " + path);
}

// Never destroyed: a decoder may still be at work while the program ends.
plat::DecodedCache<std::vector<std::uint32_t>>& decodedsheets() {
    static auto* kept = new plat::DecodedCache<std::vector<std::uint32_t>>;
    return *kept;
}

// Runs on a decoder thread. It must always end with finished set and a sheet of w x h pixels,
// whatever the bytes hold, because PictureReady waits without a time limit and then points frames
// into that sheet.
void decodepending(PendingPicture& p, std::int32_t w, std::int32_t h) {
    plat::Pixels px;
    std::vector<std::uint32_t> sheet;
    // An empty key means that caching is off; then nothing is looked up or kept.
    std::string key = plat::DecodedKey(p.bytes);
    bool kept = !key.empty() && decodedsheets().find(key, sheet);
    if (kept) {
        // Decoded before, from the same bytes.
    } else if (plat::DecodePicture(p.bytes.data(), p.bytes.size(), px) && px.w == w && px.h == h) {
        sheet = premultiplied(px);
        if (!key.empty()) decodedsheets().keep(key, sheet);
    } else {
        // Damaged past its header: the picture stays, wholly clear.
        tellundecodable(p.path);
        sheet.assign(static_cast<std::size_t>(w) * h, 0);
    }
    // Locked only to hand over the result; the slow decoding above runs without it.
    std::lock_guard<std::mutex> lock(p.mutex);
    p.sheet = std::move(sheet);
    // Swapping with an empty vector frees the memory at once, where clear would keep the capacity.
    std::vector<std::uint8_t>().swap(p.bytes);
    p.finished = true;
    p.done.notify_all();
}

// A picture of w x h cut into count frames of cw x ch from cell `first` on; its pixels
// arrive later (see plat::PictureReady).
TImage makeimage(std::int32_t w, std::int32_t h, std::int32_t cw, std::int32_t ch, std::int32_t first,
                 std::int32_t count) {
    // Also keeps a zero cell size out of the divisions below.
    if (cw <= 0 || ch <= 0 || first < 0 || count <= 0) return nullptr;
    std::int32_t perrow = w / cw, rows = h / ch;
    // Added in 64 bits, so that large arguments can't wrap round and pass. A 100 x 50 sheet of 32
    // x 32 cells holds 3 x 1 cells; the strips left over at the right and bottom are never used.
    if (static_cast<std::int64_t>(first) + count > static_cast<std::int64_t>(perrow) * rows) return nullptr;
    auto img = std::make_shared<PlatformImage>();
    img->w = cw;
    img->h = ch;
    img->sheetw = w;
    img->sheeth = h;
    img->first = first;
    img->frame.resize(static_cast<std::size_t>(count));
    for (PlatformFrame& f : img->frame) f.serial = plat::NewFrameSerial();
    // The setting counts at load time; changing it later doesn't move the handles of pictures
    // already loaded.
    if (plat::drawstate.autocenter) img->handlex = cw / 2, img->handley = ch / 2;
    return img;
}

// Reads and measures the file on the calling thread, so a missing or refused file is known at
// once, and leaves the pixels to a decoder. The returned image has its sizes and handle, but its
// frames have no bits until PictureReady.
TImage loadpicture(const std::string& path, std::int32_t cw, std::int32_t ch, std::int32_t first,
                   std::int32_t count, bool whole) {
    plat::NoteLoadFailure("");
    auto pending = std::make_shared<PendingPicture>();
    std::int32_t w = 0, h = 0;
    std::string why;
    if (!plat::ReadForLoad(path, pending->bytes)) return nullptr;
    if (!plat::MeasurePicture(pending->bytes.data(), pending->bytes.size(), w, h, why)) {
        plat::NoteLoadFailure(why);
        return nullptr;
    }
    TImage img = whole ? makeimage(w, h, w, h, 0, 1) : makeimage(w, h, cw, ch, first, count);
    if (!img) {
        plat::NoteLoadFailure(std::to_string(w) + " x " + std::to_string(h) + " pixels do not hold " +
                              std::to_string(count) + " cells of " + std::to_string(cw) + " x " + std::to_string(ch));
        return nullptr;
    }
    pending->path = path;
    img->pending = pending;
    // The job holds its own share of pending, so the image may be dropped before the decoding is
    // done.
    decoders().add([pending, w, h] { decodepending(*pending, w, h); });
    return img;
}

}  // namespace

// Must run before anything reads a frame's pixels; later calls return at once. The image itself
// has no lock, so two threads must not do this for the same picture together.
void plat::PictureReady(PlatformImage& img) {
    if (!img.pending) return;
    {
        std::unique_lock<std::mutex> lock(img.pending->mutex);
        // Testing finished covers a decoder that was done before the wait began.
        img.pending->done.wait(lock, [&] { return img.pending->finished; });
        img.sheet = std::move(img.pending->sheet);
    }
    // Only after the lock has gone, since this may destroy the very mutex it held.
    img.pending.reset();
    std::int32_t perrow = img.sheetw / img.w;
    for (std::size_t i = 0; i < img.frame.size(); ++i) {
        PlatformFrame& f = img.frame[i];
        std::int32_t k = img.first + static_cast<std::int32_t>(i);
        // Cells count along the rows. On a sheet 96 wide with 32 x 32 cells, cell 5 is in column 2
        // of row 1, so left is 64 and top is 32.
        std::int32_t left = (k % perrow) * img.w, top = (k / perrow) * img.h;
        // Points into img.sheet, which must therefore not be resized or replaced while the frames
        // are in use.
        f.bits = &img.sheet[static_cast<std::size_t>(top) * img.sheetw + left];
        f.stride = img.sheetw;
        f.opaque = true;
        // One pixel with an alpha other than 255 settles it, and both loops stop.
        for (std::int32_t y = 0; y < img.h && f.opaque; ++y)
            for (std::int32_t x = 0; x < img.w; ++x)
                if (f.alphaat(x, y) != 255) {
                    f.opaque = false;
                    break;
                }
    }
}

TImage LoadImageFile(const std::string& path, std::int32_t) { return loadpicture(path, 0, 0, 0, 1, true); }

TImage LoadImageCells(const std::string& path, std::int32_t cw, std::int32_t ch, std::int32_t first,
                      std::int32_t count, std::int32_t) {
    return loadpicture(path, cw, ch, first, count, false);
}

void SetAutoCenterHandle(std::int32_t on) { plat::drawstate.autocenter = on != 0; }

void CenterImageHandle(const TImage& img) {
    // Whole pixels only: a picture 5 wide gets its handle at 2.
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
    // Both pointers are borrowed, so a Placed must not outlive its image.
    const PlatformImage* img;
    const PlatformFrame* frame;
    float ox, oy;        // canvas position of the handle, in whole pixels
    float sx, sy;        // scale
    float cosr, sinr;    // rotation
    float minx, miny, maxx, maxy;  // canvas bounding box

    Placed(const PlatformImage& image, float x, float y, std::int32_t frame, const plat::DrawState& st)
        : img(&image), frame(&image.frame[static_cast<std::size_t>(frame)]),
          ox(static_cast<float>(TruncateToInt(x))), oy(static_cast<float>(TruncateToInt(y))),
          sx(st.scalex), sy(st.scaley), cosr(CosDeg(st.rotation)), sinr(SinDeg(st.rotation)) {
        // Starts inside out, so that the first corner sets all four sides.
        minx = miny = INFINITY;
        maxx = maxy = -INFINITY;
        const float corners[4][2] = {{0, 0}, {float(image.w), 0}, {0, float(image.h)}, {float(image.w), float(image.h)}};
        for (const auto& c : corners) {
            // Each corner is scaled about the handle, turned, then moved to the canvas. At 90
            // degrees a corner 10 to the right of the handle lands 10 below it.
            float lx = (c[0] - image.handlex) * sx, ly = (c[1] - image.handley) * sy;
            float cx = ox + lx * cosr - ly * sinr, cy = oy + lx * sinr + ly * cosr;
            minx = std::min(minx, cx), maxx = std::max(maxx, cx);
            miny = std::min(miny, cy), maxy = std::max(maxy, cy);
        }
    }

    // Whether the canvas point falls on an opaque pixel of the frame.
    bool opaqueat(float cx, float cy) const {
        float dx = cx - ox, dy = cy - oy;
        // Undoes the placing in reverse order: turn back, divide by the scale, add the handle. The
        // scale must not be zero, which TestImagesOverlap checks before any Placed is made.
        float u = (dx * cosr + dy * sinr) / sx + img->handlex;
        float v = (-dx * sinr + dy * cosr) / sy + img->handley;
        // Written as a negated test so that a NaN counts as outside, too.
        if (!(u >= 0 && v >= 0 && u < img->w && v < img->h)) return false;
        // A pixel counts as solid from about half alpha up; fainter edges don't collide.
        return frame->alphaat(static_cast<std::int32_t>(u), static_cast<std::int32_t>(v)) >= 128;
    }
};

bool validframe(const TImage& img, std::int32_t frame) { return img && frame >= 0 && frame < img->frames(); }

}  // namespace

bool TestImagesOverlap(const TImage& img, float x, float y, std::int32_t frame, const TImage& probe, float px,
                       float py, std::int32_t pframe) {
    const plat::DrawState& st = plat::drawstate;
    if (!validframe(img, frame) || !validframe(probe, pframe) || st.scalex == 0 || st.scaley == 0) return false;
    // Both sheets must have arrived, as opaqueat reads the frames' alpha.
    plat::PictureReady(*img);
    plat::PictureReady(*probe);
    // The one current scale and rotation apply to both pictures.
    Placed a(*img, x, y, frame, st), b(*probe, px, py, pframe, st);
    // Only the area common to both bounding boxes is searched. Boxes that merely touch along an
    // edge share none.
    float left = std::max(a.minx, b.minx), right = std::min(a.maxx, b.maxx);
    float top = std::max(a.miny, b.miny), bottom = std::min(a.maxy, b.maxy);
    if (left >= right || top >= bottom) return false;
    for (std::int32_t cy = static_cast<std::int32_t>(std::floor(top)); cy < std::ceil(bottom); ++cy)
        for (std::int32_t cx = static_cast<std::int32_t>(std::floor(left)); cx < std::ceil(right); ++cx) {
            // Samples the middle of each canvas pixel, so that a position on the border between
            // two picture pixels doesn't decide the result.
            float fx = cx + 0.5f, fy = cy + 0.5f;
            if (a.opaqueat(fx, fy) && b.opaqueat(fx, fy)) return true;
        }
    return false;
}
