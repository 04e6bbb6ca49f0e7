/*
 * Checks, encodes and writes what jobs produce, and runs those jobs on several threads. runjobs
 * hands one Context to all workers; its data methods check the path, encode if needed, claim the
 * full path in the shared ledger and only then touch the disk. Failures travel as exceptions up to
 * the worker, which turns them into messages, so one failed job does not stop the rest. The ledger
 * is the only thing a Context changes after construction, and its mutex guards each access.
 */
#include "makedata/registry.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include <stdlib.h>

#include "makedata/audiofile.h"
#include "makedata/imagefile.h"

namespace fs = std::filesystem;

namespace makedata {

// Held through a shared_ptr, so copies of a Context still refuse each other's duplicates. Hold the
// lock for any use of paths.
struct Ledger {
    std::mutex lock;
    std::set<std::string> paths;
};

namespace {

[[noreturn]] void fail(const std::string& rel, const std::string& why) { throw std::runtime_error(rel + ": " + why); }

bool opaque(const Canvas& c) {
    // The limit is half a step below 255, so alpha that rounds to 255 in eight bits passes: 0.999
    // does, 0.99 does not.
    for (const Color& p : c.pixels())
        if (p.a < 254.5f / 255.0f) return false;
    return true;
}

}  // namespace

void checkpath(const std::string& rel) {
    if (rel.empty() || rel.front() == '/' || rel.back() == '/') fail(rel, "not a relative file path");
    for (char ch : rel) {
        bool ok = (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '/' || ch == '.' || ch == '_' || ch == '-';
        if (!ok) fail(rel, "paths are lower-case letters, digits, '.', '_', '-' and '/'");
    }
    size_t start = 0;
    // For "ui/cursor.png" (13 characters) the parts are "ui" and "cursor.png"; start then becomes
    // 14 and the loop ends. A doubled slash, as in "ui//a.png", gives an empty part and is
    // refused.
    while (start <= rel.size()) {
        size_t end = rel.find('/', start);
        if (end == std::string::npos) end = rel.size();
        std::string part = rel.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") fail(rel, "empty, '.' or '..' part");
        start = end + 1;
    }
}

Context::Context(std::string datadir, std::string srcdir, std::string iconpath)
    : data_(std::move(datadir)), src_(std::move(srcdir)), icon_(std::move(iconpath)), ledger_(std::make_shared<Ledger>()) {}

void Context::write(const std::string& rel, const std::string& fullpath, const Bytes& b) const {
    // An encoder signals failure with an empty result, so this must be tested before the path is
    // claimed.
    if (b.empty()) fail(rel, "could not be encoded");
    {
        // Claiming before writing means two parallel jobs can never both open the same file. The
        // lock ends with this block, so slow disk writes do not hold up other jobs. A path stays
        // claimed even if its write then fails.
        std::lock_guard<std::mutex> hold(ledger_->lock);
        if (!ledger_->paths.insert(fullpath).second) fail(rel, "written twice");
    }
    if (!writebytes(fullpath, b)) fail(rel, "cannot write " + fullpath);
}

void Context::png(const std::string& rel, const Canvas& c) const {
    checkpath(rel);
    write(rel, data_ + "/" + rel, encodepng(c));
}

void Context::jpg(const std::string& rel, const Canvas& c, int quality) const {
    checkpath(rel);
    if (!opaque(c)) fail(rel, "a JPEG must be fully opaque");
    write(rel, data_ + "/" + rel, encodejpeg(c, quality));
}

void Context::ogg(const std::string& rel, const Sound& s, float quality) const {
    checkpath(rel);
    if (s.samples.empty()) fail(rel, "empty sound");
    write(rel, data_ + "/" + rel, encodeogg(s, quality));
}

void Context::wav(const std::string& rel, const Sound& s) const {
    checkpath(rel);
    if (s.samples.empty()) fail(rel, "empty sound");
    write(rel, data_ + "/" + rel, encodewav(s));
}

// Claims the path itself instead of calling write, which takes empty data for a failed encoding;
// here an empty file is valid content.
void Context::bytes(const std::string& rel, const Bytes& b) const {
    checkpath(rel);
    std::string full = data_ + "/" + rel;
    {
        std::lock_guard<std::mutex> hold(ledger_->lock);
        if (!ledger_->paths.insert(full).second) fail(rel, "written twice");
    }
    if (!writebytes(full, b)) fail(rel, "cannot write " + full);
}

void Context::copy(const std::string& rel) const {
    // Checked before the read too, so a ".." part cannot lead outside the source folder; bytes
    // checks again before writing.
    checkpath(rel);
    Bytes b;
    if (src_.empty() || !readbytes(src_ + "/" + rel, b)) fail(rel, "cannot read it from " + src_);
    bytes(rel, b);
}

void Context::icon(const Canvas& c) const {
    if (icon_.empty()) return;
    // The icon path is used whole, not placed under data_, so checkpath does not apply; "icon"
    // only labels error messages. It still counts in filecount.
    write("icon", icon_, encodeico(c));
}

int Context::filecount() const {
    std::lock_guard<std::mutex> hold(ledger_->lock);
    return static_cast<int>(ledger_->paths.size());
}

namespace {

// A fresh folder under the system's temporary folder, removed with its contents at the end.
struct Staging {
    std::string path;
    Staging() {
        std::string pattern = (fs::temp_directory_path() / "makedata-XXXXXX").string();
        // mkdtemp replaces the X's inside the string, which is why it needs a writable buffer and
        // why path is set only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a staging folder");
        path = pattern;
    }
    ~Staging() {
        // The error_code form keeps the destructor from throwing over a file system error, which
        // would end the program if another exception were already unwinding.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

}  // namespace

Job folderjob(std::string name, std::function<bool(const std::string& folder)> writer) {
    return {name, [name, writer](const Context& ctx) {
                Staging staging;
                if (!writer(staging.path)) throw std::runtime_error("the writer reported a failure");
                std::vector<fs::path> files;
                for (const auto& e : fs::recursive_directory_iterator(staging.path))
                    if (e.is_regular_file()) files.push_back(e.path());
                // Directory iteration has no set order; sorting makes the writes, and which file
                // fails first, repeatable.
                std::sort(files.begin(), files.end());
                for (const fs::path& f : files) {
                    Bytes b;
                    if (!readbytes(f.string(), b)) throw std::runtime_error("cannot read back " + f.string());
                    // generic_string gives '/' on each platform, as checkpath demands. Files
                    // passed on before a failure stay written.
                    ctx.bytes(fs::relative(f, staging.path).generic_string(), b);
                }
            }};
}

std::vector<Job> selectjobs(const std::vector<Job>& jobs, const std::vector<std::string>& prefixes) {
    if (prefixes.empty()) return jobs;
    std::vector<Job> out;
    // Walking the jobs rather than the prefixes keeps table order and lists a job once even if
    // several prefixes match it.
    for (const Job& j : jobs)
        if (std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& p) { return j.name.rfind(p, 0) == 0; }))
            out.push_back(j);
    return out;
}

std::vector<std::string> runjobs(const std::vector<Job>& jobs, const Context& ctx, int threads,
                                 std::vector<double>* seconds) {
    int n = threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // No more workers than jobs: 8 threads for 3 jobs gives 3. An empty table still gives 1, and
    // that worker returns at once.
    n = std::min(n, static_cast<int>(std::max<size_t>(1, jobs.size())));
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::vector<std::pair<size_t, std::string>> errors;
    // Sized before the workers start, so each one writes only its own job's slot and needs no
    // lock.
    std::vector<double> times(jobs.size(), 0.0);
    auto worker = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            auto start = std::chrono::steady_clock::now();
            std::string error;
            // An exception leaving a thread's function would terminate the program, so both
            // handlers are needed.
            try {
                jobs[i].run(ctx);
            } catch (const std::exception& e) {
                error = e.what();
            } catch (...) {
                error = "unknown failure";
            }
            times[i] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (!error.empty()) {
                std::lock_guard<std::mutex> hold(lock);
                errors.push_back({i, jobs[i].name + ": " + error});
            }
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread is a worker too.
    for (int t = 1; t < n; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();
    if (seconds) *seconds = times;
    // Reported in table order, whichever worker failed first.
    std::sort(errors.begin(), errors.end());
    std::vector<std::string> out;
    for (auto& e : errors) out.push_back(e.second);
    return out;
}

}  // namespace makedata
