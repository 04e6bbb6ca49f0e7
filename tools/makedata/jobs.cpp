/*
 * Gathers the job lists of the separate groups into one table and adds two jobs that copy
 * ready-made source files into the output. Each group is a function returning its own jobs, so the
 * table follows the order of the calls. The copy jobs look for their files when they run and hand
 * the bytes to the Context under a lower-case relative name.
 */
#include "makedata/jobs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace makedata {

std::vector<Job> alljobs() {
    std::vector<Job> all;
    for (auto group : {musicjobs, bgjobs, soundjobs, tableaujobs, uijobs, gamejobs, effectsjobs, fontjobs, signjobs, chapterjobs1to4,
                        chapterjobs5to10, handwrittenjobs}) {
        std::vector<Job> jobs = group();
        all.insert(all.end(), jobs.begin(), jobs.end());
    }
    return all;
}

namespace {

// Every file under datasrc/<folder> into data/<folder>, names lower-cased as the game
// looks them up; hidden files (.gitkeep) stay behind.
void copyfolder(const Context& ctx, const std::string& folder) {
    if (ctx.srcdir().empty()) return;
    fs::path root = fs::path(ctx.srcdir()) / folder;
    std::error_code err;
    if (!fs::is_directory(root, err)) return;
    std::vector<fs::path> files;
    // A failed step sets err and ends the loop, so the check after it catches errors from the
    // start and from later steps.
    for (auto it = fs::recursive_directory_iterator(root, err); !err && it != fs::recursive_directory_iterator();
         it.increment(err)) {
        if (it->path().filename().string().front() == '.') {
            // This must come before the increment, or the walk would enter the hidden folder.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) files.push_back(it->path());
    }
    if (err) throw std::runtime_error("cannot list " + root.string());
    // Directory order is unspecified; sorting fixes the order of writing.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::string rel = folder + "/" + fs::relative(file, root).generic_string();
        std::transform(rel.begin(), rel.end(), rel.begin(), [](unsigned char c) { return std::tolower(c); });
        Bytes b;
        if (!readbytes(file.string(), b)) throw std::runtime_error("cannot read " + file.string());
        ctx.bytes(rel, b);
    }
}

}  // namespace

std::vector<Job> handwrittenjobs() {
    return {
        {"texts", [](const Context& ctx) { copyfolder(ctx, "texts"); }},
        {"branding", [](const Context& ctx) { copyfolder(ctx, "branding"); }},
    };
}

}  // namespace makedata
