#include "devserver/SolidPng.h"

#include <zlib.h>

#include <vector>

namespace devserver {

namespace {

void putBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((value >> shift) & 0xff));
}

void putChunk(std::string& out, const char* type, const std::string& data) {
    putBigEndian(out, uint32_t(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    putBigEndian(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
}

}  // namespace

std::string solidPng(unsigned width, unsigned height, uint32_t rgb) {
    std::string header;
    putBigEndian(header, width);
    putBigEndian(header, height);
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, no interlace

    std::vector<unsigned char> rows;
    rows.reserve(size_t(height) * (width * 3 + 1));
    for (unsigned y = 0; y < height; ++y) {
        rows.push_back(0);  // no filter
        for (unsigned x = 0; x < width; ++x) {
            rows.push_back((rgb >> 16) & 0xff);
            rows.push_back((rgb >> 8) & 0xff);
            rows.push_back(rgb & 0xff);
        }
    }
    uLongf packedSize = compressBound(uLong(rows.size()));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(&packed[0]), &packedSize, rows.data(), uLong(rows.size()));
    packed.resize(packedSize);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", std::string());
    return png;
}

}  // namespace devserver
