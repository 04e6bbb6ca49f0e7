/*
 * Reads and writes whole files as byte vectors and appends little-endian numbers to such vectors.
 * A write goes to a temporary file beside the target, which is then renamed into place; failures
 * come back as false.
 */
#include "makedata/files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;

namespace makedata {

bool writebytes(const std::string& path, const Bytes& bytes) {
    std::error_code err;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), err);
    if (err) return false;
    // The temporary name is unique per thread, so two writers never share one.
    std::string temp = path + ".part" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a late write error shows in the check below, before the
        // rename.
        out.close();
        if (!out) {
            fs::remove(temp, err);
            return false;
        }
    }
    fs::rename(temp, target, err);
    if (err) {
        fs::remove(temp, err);
        return false;
    }
    return true;
}

bool readbytes(const std::string& path, Bytes& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

void put16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(Bytes& out, std::uint32_t v) {
    // Low half first: 0x12345678 is appended as 78 56 34 12.
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

}  // namespace makedata
