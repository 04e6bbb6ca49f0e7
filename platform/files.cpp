// Paths, streams, folders and the per-user folder.
//
// Everything the game writes goes to a temporary file beside its target and is renamed
// over it only once every byte is on disk, so a crash or a full disk never leaves a
// half-written settings or player file behind.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL.h>

#include "internal.h"
#include "platform.h"
#include "testing.h"

// A stream is one open file in one direction, handed around as a shared TStream. The open
// functions fill it in, the read and write functions work on file, and a write stream reaches its
// target only through CloseStream, which calls close(true). If the last holder drops it unclosed,
// for instance while a StreamError unwinds, the destructor calls close(false) and the target keeps
// its old content.
struct PlatformStream {
    std::FILE* file = nullptr;
    bool writing = false;
    bool failed = false;  // a write failed: the target must stay as it was
    std::string target;   // writing: the file to replace
    std::string temp;     // writing: where the bytes go first

    ~PlatformStream() { close(false); }

    // Closes the file; a written file is renamed into place only when commit is true
    // and nothing failed, otherwise its temporary file is removed.
    void close(bool commit) {
        // A null file means already closed, so the destructor running after CloseStream does
        // nothing.
        if (!file) return;
        if (writing) {
            // fflush hands the buffered bytes to the system and fsync puts them on disk. Both must
            // succeed before the rename, or the new name could point at incomplete data.
            bool ok = commit && !failed && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
            // fclose comes first in the expression so that the file is closed even when ok is
            // already false.
            ok = (std::fclose(file) == 0) && ok;
            if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) std::remove(temp.c_str());
        } else {
            std::fclose(file);
        }
        file = nullptr;
    }
};

namespace {

// Either empty, meaning not set yet, or ending in a slash, so a relative path can be appended
// directly.
std::string basefolder;

std::string defaultbasefolder() {
    char* base = SDL_GetBasePath();
    std::string folder = base ? base : "./";
    SDL_free(base);
    return folder;
}

bool startswithnocase(const std::string& text, const char* prefix) {
    // Only text is folded to lower case, so prefix must be given in lower case.
    std::size_t n = std::strlen(prefix);
    if (text.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool isreading(const TStream& s) { return s && s->file && !s->writing; }
bool iswriting(const TStream& s) { return s && s->file && s->writing; }

// Writing to a null, closed or reading stream is silently ignored. After one failure each later
// write throws too, and close sees failed and discards the temporary file.
void writebytes(const TStream& s, const void* bytes, std::size_t n) {
    if (!iswriting(s)) return;
    if (s->failed || std::fwrite(bytes, 1, n, s->file) != n) {
        s->failed = true;
        throw StreamError("write failed: " + s->target);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Paths

void SetBaseFolder(const std::string& folder) {
    basefolder = folder;
    if (!basefolder.empty() && basefolder.back() != '/') basefolder += '/';
}

std::string GetBaseFolder() {
    if (basefolder.empty()) SetBaseFolder(defaultbasefolder());
    return basefolder;
}

std::string plat::NormaliseSlashes(const std::string& path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        // Backslashes are converted before the duplicate test, so mixed runs collapse too:
        // data\Gfx//a.png becomes data/Gfx/a.png.
        if (c == '\\') c = '/';
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out += c;
    }
    return out;
}

std::string plat::ResolvePath(const std::string& path) {
    std::string p = NormaliseSlashes(path);
    // The whole path is lowered, not just the prefix: Data\Gfx\A.PNG resolves to data/gfx/a.png
    // below the base folder. Files there need lower-case names on a case-sensitive disk, while
    // paths outside data/ keep their case.
    if (startswithnocase(p, "data/"))
        for (char& c : p) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!p.empty() && p.front() == '/') return p;
    return GetBaseFolder() + p;
}

bool plat::ReadWholeFile(const std::string& resolved, std::vector<std::uint8_t>& out) {
    out.clear();
    std::FILE* f = std::fopen(resolved.c_str(), "rb");
    if (!f) return false;
    std::uint8_t buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.insert(out.end(), buffer, buffer + n);
    // fread returns 0 both at the end and on an error, and ferror tells them apart. An empty file
    // therefore succeeds with out empty.
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// ---------------------------------------------------------------------------
// Streams

TStream OpenForReading(const std::string& path) {
    std::FILE* f = std::fopen(plat::ResolvePath(path).c_str(), "rb");
    if (!f) return nullptr;
    struct stat info;
    // fopen can succeed on a folder in read mode, so anything but a regular file is turned away
    // here.
    if (fstat(fileno(f), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fclose(f);
        return nullptr;
    }
    auto s = std::make_shared<PlatformStream>();
    s->file = f;
    return s;
}

TStream OpenForWriting(const std::string& path) {
    auto s = std::make_shared<PlatformStream>();
    s->target = plat::ResolvePath(path);
    // mkstemp overwrites the X letters in place, so temp then holds the real name. Staying in the
    // target's folder keeps the later rename within one file system.
    s->temp = s->target + ".XXXXXX";
    int fd = mkstemp(s->temp.data());
    if (fd < 0) return nullptr;
    fchmod(fd, 0600);
    s->file = fdopen(fd, "wb");
    // With file still null the destructor would skip its cleanup, so the descriptor and the
    // temporary file are released by hand.
    if (!s->file) {
        ::close(fd);
        std::remove(s->temp.c_str());
        return nullptr;
    }
    s->writing = true;
    return s;
}

void CloseStream(const TStream& s) {
    if (s) s->close(true);
}

std::int32_t IsStreamAtEnd(const TStream& s) {
    if (!isreading(s)) return 1;
    // End of file shows only after a read fails, so one byte is read and pushed back. Streams that
    // can't be read count as ended, which stops read loops.
    int c = std::fgetc(s->file);
    if (c == EOF) return 1;
    std::ungetc(c, s->file);
    return 0;
}

std::int32_t ReadInt(const TStream& s) {
    if (!isreading(s)) return 0;
    std::uint8_t b[4];
    if (std::fread(b, 1, 4, s->file) != 4) throw StreamError("short read");
    // Lowest byte first: 2, 1, 0, 0 gives 2 + 256 = 258. The top byte is widened to unsigned
    // before its shift because 128 << 24 doesn't fit a signed int.
    std::uint32_t v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return static_cast<std::int32_t>(v);
}

void WriteInt(const TStream& s, std::int32_t v) {
    std::uint32_t u = static_cast<std::uint32_t>(v);
    std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                         static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
    writebytes(s, b, 4);
}

// No length or terminator is stored with the text, so the caller must know n. Fewer than n bytes
// left throws instead of returning a partial string.
std::string ReadString(const TStream& s, std::int32_t n) {
    if (!isreading(s) || n <= 0) return "";
    std::string text(static_cast<std::size_t>(n), '\0');
    if (std::fread(text.data(), 1, text.size(), s->file) != text.size()) throw StreamError("short read");
    return text;
}

void WriteString(const TStream& s, const std::string& text) { writebytes(s, text.data(), text.size()); }

std::string ReadLine(const TStream& s) {
    std::string line;
    if (!isreading(s)) return line;
    int c;
    // A zero byte ends a line as well as a newline, and carriage returns are dropped wherever they
    // stand. An empty line and the end of the file both return "", so callers need IsStreamAtEnd
    // to tell them apart.
    while ((c = std::fgetc(s->file)) != EOF && c != '\n' && c != 0)
        if (c != '\r') line += static_cast<char>(c);
    return line;
}

void WriteLine(const TStream& s, const std::string& text) {
    WriteString(s, text);
    writebytes(s, "\r\n", 2);
}

// ---------------------------------------------------------------------------
// Folders

std::int32_t OpenDirectory(const std::string& path) {
    struct stat info;
    std::string p = plat::ResolvePath(path);
    return stat(p.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && access(p.c_str(), R_OK | X_OK) == 0;
}

std::int32_t MakeDirectory(const std::string& path, std::int32_t recursive) {
    std::string p = plat::ResolvePath(path);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    bool ok = true;
    // Each slash after the first character ends one level: recursive /x/y makes /x at i = 2 and
    // /x/y at i = 4. Without recursive only the full path at i = p.size() is made.
    for (std::size_t i = 1; i <= p.size(); ++i) {
        if (i < p.size() && (p[i] != '/' || !recursive)) continue;
        std::string level = p.substr(0, i);
        if (mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) ok = false;
    }
    return ok;
}

TItemIdList SHGetSpecialFolderLocation(std::int32_t, std::int32_t) {
    // The per-user data folder of the XDG base directories.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, and the HOME fallback is tried next.
    if (xdg && xdg[0] == '/') return std::make_shared<const std::string>(xdg);
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::make_shared<const std::string>(std::string(home) + "/.local/share");
    return nullptr;
}

std::string SHGetPathFromIDList(const TItemIdList& item) {
    if (!item) return "";
    // Trailing slashes are cut, but a lone "/" stays so that the root remains a valid path.
    std::string path = plat::NormaliseSlashes(*item);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}
