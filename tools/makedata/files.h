// File writing shared by the encoders: parent folders are made, and a file appears
// under its name only once it is complete.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace makedata {

using Bytes = std::vector<std::uint8_t>;

bool writebytes(const std::string& path, const Bytes& bytes);
bool readbytes(const std::string& path, Bytes& out);

// Little-endian fields of the file formats we write.
void put16(Bytes& out, std::uint32_t v);
void put32(Bytes& out, std::uint32_t v);

}  // namespace makedata
