// Paths, streams, folders and the per-user folder.
//
// Everything the game writes goes to a temporary file beside its target and is renamed
// over it only once every byte is on disk, so a crash or a full disk never leaves a
// half-written settings or player file behind; a step that fails is told to the caller.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL.h>

#include "internal.h"
#include "platform.h"
#include "testing.h"

namespace {

int lasterror = 0;  // errno of the last file operation that failed

// Between a target's name and the random end of its temporary copy's: a name that no one
// but us would give a file, so that the copies can be told from the player's own files.
const char* const tempmark = ".saving.";

bool fail(int error) {
    lasterror = error != 0 ? error : EIO;
    return false;
}

std::string folderof(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// A rename lasts through a power cut only once its folder is on disk too. A file system
// that keeps no folder to sync says so with EINVAL.
bool syncfolder(const std::string& path) {
    int fd = open(folderof(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    bool ok = fsync(fd) == 0 || errno == EINVAL || fail(errno);
    ::close(fd);
    return ok;
}

}  // namespace

struct PlatformStream {
    std::FILE* file = nullptr;
    bool writing = false;
    bool failed = false;  // a write failed: the target must stay as it was
    std::string target;   // writing: the file to replace
    std::string temp;     // writing: where the bytes go first

    ~PlatformStream() { close(false); }

    // Closes the file; a written file is renamed into place only when commit is true
    // and nothing failed, otherwise its temporary file is removed. True when all went well.
    bool close(bool commit) {
        if (!file) return !failed;
        std::FILE* f = file;
        file = nullptr;
        if (!writing) return std::fclose(f) == 0;
        bool ok = commit && !failed;
        if (ok && std::fflush(f) != 0) ok = fail(errno);
        if (ok && fsync(fileno(f)) != 0) ok = fail(errno);
        if (std::fclose(f) != 0 && ok) ok = fail(errno);
        if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = fail(errno);
        if (!ok) {
            failed = true;
            std::remove(temp.c_str());
            return false;
        }
        if (syncfolder(target)) return true;
        failed = true;
        return false;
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

// A FIFO or a device would block the open, or the reads, for ever: only a regular file is
// opened, and the check is made on what was opened, without waiting.
std::FILE* openregular(const std::string& resolved) {
    int fd = open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        PrintLine("Not a regular file, taken as missing: " + resolved);
        return nullptr;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags != -1) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* f = fdopen(fd, "rb");
    if (!f) ::close(fd);
    return f;
}

bool isreading(const TStream& s) { return s && s->file && !s->writing; }
bool iswriting(const TStream& s) { return s && s->file && s->writing; }

void writebytes(const TStream& s, const void* bytes, std::size_t n) {
    if (!iswriting(s)) return;
    if (s->failed) throw StreamError("write failed: " + s->target);
    if (std::fwrite(bytes, 1, n, s->file) != n) {
        s->failed = true;
        fail(errno);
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

namespace {

bool cachingdecoded = false;

}  // namespace

void CacheDecodedFiles(bool on) { cachingdecoded = on; }

std::string plat::DecodedKey(const std::vector<std::uint8_t>& bytes, std::int64_t also) {
    if (!cachingdecoded) return "";
    std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return std::to_string(bytes.size()) + ":" + std::to_string(std::hash<std::string_view>{}(all)) + ":" +
           std::to_string(also);
}

bool plat::ReadWholeFile(const std::string& resolved, std::vector<std::uint8_t>& out) {
    out.clear();
    std::FILE* f = openregular(resolved);
    if (!f) return false;
    std::uint8_t buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.insert(out.end(), buffer, buffer + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// ---------------------------------------------------------------------------
// Streams

TStream OpenForReading(const std::string& path) {
    std::FILE* f = openregular(plat::ResolvePath(path));
    if (!f) return nullptr;
    auto s = std::make_shared<PlatformStream>();
    s->file = f;
    return s;
}

TStream OpenForWriting(const std::string& path) {
    auto s = std::make_shared<PlatformStream>();
    s->target = plat::ResolvePath(path);
    s->temp = s->target + tempmark + "XXXXXX";
    int fd = mkstemp(s->temp.data());
    if (fd < 0) {
        fail(errno);
        return nullptr;
    }
    fchmod(fd, 0600);
    s->file = fdopen(fd, "wb");
    if (!s->file) {
        fail(errno);
        ::close(fd);
        std::remove(s->temp.c_str());
        return nullptr;
    }
    s->writing = true;
    return s;
}

std::int32_t CloseStream(const TStream& s) { return s && s->close(true) ? 1 : 0; }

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

std::int32_t GetFileError() {
    switch (lasterror) {
        case 0: return 0;
        case ENOSPC:
        case EDQUOT: return FILE_NOSPACE;
        case EROFS: return FILE_READONLY;
        case EACCES:
        case EPERM: return FILE_DENIED;
        case ENOENT:
        case ENOTDIR: return FILE_NOFOLDER;
        default: return FILE_FAILED;
    }
}

std::string GetFileErrorText() { return lasterror != 0 ? std::strerror(lasterror) : ""; }

std::string GetSystemPath(const std::string& path) { return plat::ResolvePath(path); }

std::int32_t RenameFile(const std::string& from, const std::string& to) {
    if (std::rename(plat::ResolvePath(from).c_str(), plat::ResolvePath(to).c_str()) == 0) return 1;
    return fail(errno);
}

// Only the names OpenForWriting gives, mkstemp's six letters and digits after the mark;
// nothing else beside the file is touched.
std::int32_t RemoveInterruptedWrites(const std::string& path) {
    std::string target = plat::ResolvePath(path);
    std::string folder = folderof(target);
    std::string prefix = target.substr(target.rfind('/') + 1) + tempmark;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return 0;
    std::int32_t removed = 0;
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        bool temporary = true;
        for (std::size_t i = prefix.size(); i < name.size(); ++i)
            temporary = temporary && std::isalnum(static_cast<unsigned char>(name[i]));
        std::string full = folder + "/" + name;
        struct stat info;
        if (!temporary || lstat(full.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (std::remove(full.c_str()) == 0) {
            PrintLine("Removed the temporary copy of an interrupted save: " + full);
            removed += 1;
        }
    }
    closedir(dir);
    return removed;
}
