#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

// PowerVR texture files written in the test.
namespace pvrfixtures {

typedef std::vector<uint8_t> Bytes;

inline void put32(Bytes& out, size_t offset, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out[offset + size_t(i)] = uint8_t(v >> (8 * i));
    }
}

// Version 2: header, then the image data; dataLength as given (or the data's size).
inline Bytes v2(uint32_t width, uint32_t height, uint32_t pixelType, uint32_t alphaMask, const Bytes& data,
                long dataLength = -1) {
    Bytes out(52, 0);
    put32(out, 0, 52);
    put32(out, 4, height);
    put32(out, 8, width);
    put32(out, 16, pixelType | 0x8000);
    put32(out, 20, dataLength < 0 ? uint32_t(data.size()) : uint32_t(dataLength));
    put32(out, 40, alphaMask);
    put32(out, 44, 0x21525650);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Version 3: header, metadata, then the image data.
inline Bytes v3(uint32_t width, uint32_t height, uint32_t formatLow, uint32_t formatHigh, uint32_t levels,
                uint32_t flags, const Bytes& metadata, const Bytes& data) {
    Bytes out(52, 0);
    put32(out, 0, 0x03525650);
    put32(out, 4, flags);
    put32(out, 8, formatLow);
    put32(out, 12, formatHigh);
    put32(out, 24, height);
    put32(out, 28, width);
    put32(out, 32, 1);
    put32(out, 36, 1);
    put32(out, 40, 1);
    put32(out, 44, levels);
    put32(out, 48, uint32_t(metadata.size()));
    out.insert(out.end(), metadata.begin(), metadata.end());
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// The engine's compressed container: "CCZ!", zlib compression, version 2, the length, the stream.
inline Bytes ccz(const Bytes& plain) {
    uLongf size = compressBound(uLong(plain.size()));
    Bytes packed(size);
    compress(packed.data(), &size, plain.data(), uLong(plain.size()));
    packed.resize(size);
    Bytes out = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0};
    const uint32_t len = uint32_t(plain.size());
    for (int shift : {24, 16, 8, 0}) {
        out.push_back(uint8_t(len >> shift));
    }
    out.insert(out.end(), packed.begin(), packed.end());
    return out;
}

inline void writeGzip(const std::string& path, const Bytes& plain) {
    gzFile file = gzopen(path.c_str(), "wb");
    gzwrite(file, plain.data(), unsigned(plain.size()));
    gzclose(file);
}

inline std::string text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Distinct bytes, so that levels can be told apart.
inline Bytes pattern(size_t count) {
    Bytes out(count);
    for (size_t i = 0; i < count; ++i) {
        out[i] = uint8_t(i * 7 + 3);
    }
    return out;
}

}  // namespace pvrfixtures
