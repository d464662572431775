#pragma once

#include <cstddef>

struct png_struct_def;
struct png_info_def;

namespace engine {

// A PNG file's rows decoded a band at a time, as the RGBA bytes the image path makes of them
// (premultiplied by their alpha; an image without alpha opaque): a large sheet goes to its texture
// without a whole decoded copy of it beside the texture's own. Only files that the image path
// decodes row for row to the same bytes are taken: 8 bits a channel, RGB or RGBA, not interlaced,
// without a transparency chunk, and without a gamma other than sRGB's.
class PngRows {
public:
    PngRows();
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    // False when the bytes are not a PNG file this reader takes (the image path decodes those whole).
    bool open(const unsigned char* bytes, size_t length);
    unsigned width() const { return m_width; }
    unsigned height() const { return m_height; }
    bool hasAlpha() const { return m_hasAlpha; }
    // The next count rows into out, width * 4 bytes each; false when the file is damaged.
    bool read(unsigned char* out, unsigned count);

private:
    static void readBytes(png_struct_def* png, unsigned char* out, size_t length);
    static void fail(png_struct_def* png, const char* message);
    bool takes();
    void close();

    png_struct_def* m_png;
    png_info_def* m_info;
    const unsigned char* m_bytes;
    size_t m_length;
    size_t m_at;
    unsigned m_width;
    unsigned m_height;
    bool m_hasAlpha;
};

}  // namespace engine
