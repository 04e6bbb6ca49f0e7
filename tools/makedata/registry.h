// The generator's job table and what a job writes through.
//
// A job draws or synthesises one file or a small group and hands it to its Context,
// which checks the path (lower-case, '/', inside data/), refuses a second write of the
// same path, encodes and writes. Any failure throws, and the runner reports it by the
// job's name. Jobs run in parallel, so a job shares nothing but what it reads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "makedata/canvas.h"
#include "makedata/files.h"
#include "makedata/synth.h"

namespace makedata {

struct Ledger;  // the paths written so far, shared by every job of a run

class Context {
public:
    Context(std::string datadir, std::string srcdir, std::string iconpath);
    const std::string& datadir() const { return data_; }
    const std::string& srcdir() const { return src_; }
    const std::string& iconpath() const { return icon_; }

    // rel is a path inside data/, such as "ui/cursor.png".
    void png(const std::string& rel, const Canvas& c) const;
    // Refuses a canvas that is not fully opaque: JPEGs carry no alpha.
    void jpg(const std::string& rel, const Canvas& c, int quality = 90) const;
    void ogg(const std::string& rel, const Sound& s, float quality = 0.4f) const;
    void wav(const std::string& rel, const Sound& s) const;
    void bytes(const std::string& rel, const Bytes& b) const;
    // Copies datasrc/rel to data/rel.
    void copy(const std::string& rel) const;
    // The icon beside the program; nothing when no icon path was given.
    void icon(const Canvas& c) const;

    int filecount() const;

private:
    void write(const std::string& rel, const std::string& fullpath, const Bytes& b) const;
    std::string data_, src_, icon_;
    std::shared_ptr<Ledger> ledger_;
};

struct Job {
    std::string name;
    std::function<void(const Context&)> run;
};

// A job around a writer that fills a folder by itself (true on success): it runs in a
// private staging folder, then every file it made goes through the context, so its paths
// are checked and a file that another job also makes is caught like any other.
Job folderjob(std::string name, std::function<bool(const std::string& folder)> writer);

// Every job, in the order they start: put slow ones early so the pool stays busy.
std::vector<Job> alljobs();

// The jobs whose names start with one of the prefixes (all of them for none).
std::vector<Job> selectjobs(const std::vector<Job>& jobs, const std::vector<std::string>& prefixes);

// Runs the jobs on `threads` workers (0: one per core); gives one message per failed job.
// `seconds`, when given, receives each job's running time, in table order.
std::vector<std::string> runjobs(const std::vector<Job>& jobs, const Context& ctx, int threads = 0,
                                 std::vector<double>* seconds = nullptr);

// Throws unless rel is a clean relative path of lower-case names separated by '/'.
void checkpath(const std::string& rel);

}  // namespace makedata
