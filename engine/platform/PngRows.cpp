#include "platform/PngRows.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// sRGB's gamma as libpng keeps it (1/2.2 in units of 1/100000); libpng's simplified reader, which
// the image path decodes with, changes no 8-bit value for a file of this gamma or of none.
const png_fixed_point kSrgbGamma = 45455;

void premultiplyRow(uint8_t* row, unsigned width) {
    for (uint8_t* const end = row + size_t(width) * 4; row != end; row += 4) {
        const unsigned a = row[3];
        if (a == 0xFF) continue;
        for (int c = 0; c < 3; ++c) row[c] = uint8_t((row[c] * a + 127) / 255);
    }
}

}  // namespace

PngRows::PngRows()
    : m_png(nullptr),
      m_info(nullptr),
      m_bytes(nullptr),
      m_length(0),
      m_at(0),
      m_width(0),
      m_height(0),
      m_hasAlpha(false) {}

PngRows::~PngRows() { close(); }

void PngRows::close() {
    if (m_png) png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr);
    m_png = nullptr;
    m_info = nullptr;
}

void PngRows::readBytes(png_struct_def* png, unsigned char* out, size_t length) {
    PngRows* self = static_cast<PngRows*>(png_get_io_ptr(png));
    if (length > self->m_length - self->m_at) png_error(png, "the file ends early");
    std::memcpy(out, self->m_bytes + self->m_at, length);
    self->m_at += length;
}

void PngRows::fail(png_struct_def* png, const char*) { png_longjmp(png, 1); }

bool PngRows::open(const unsigned char* bytes, size_t length) {
    close();
    if (!bytes || length < 8 || png_sig_cmp(bytes, 0, 8) != 0) return false;
    m_bytes = bytes;
    m_length = length;
    m_at = 0;
    // Warnings (an unknown chunk, a profile libpng doubts) change no pixel: not printed.
    m_png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, &PngRows::fail, +[](png_structp, png_const_charp) {});
    if (!m_png) return false;
    m_info = png_create_info_struct(m_png);
    if (!m_info || setjmp(png_jmpbuf(m_png))) {
        close();
        return false;
    }
    png_set_read_fn(m_png, this, &PngRows::readBytes);
    png_read_info(m_png, m_info);
    if (!takes()) {
        close();
        return false;
    }
    if (!m_hasAlpha) png_set_filler(m_png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(m_png, m_info);
    return true;
}

bool PngRows::takes() {
    const int type = png_get_color_type(m_png, m_info);
    png_fixed_point gamma = 0;
    const bool otherGamma = png_get_gAMA_fixed(m_png, m_info, &gamma) && !png_get_valid(m_png, m_info, PNG_INFO_sRGB) &&
                            gamma != kSrgbGamma;
    m_width = png_get_image_width(m_png, m_info);
    m_height = png_get_image_height(m_png, m_info);
    m_hasAlpha = type == PNG_COLOR_TYPE_RGB_ALPHA;
    return (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGB_ALPHA) && png_get_bit_depth(m_png, m_info) == 8 &&
           png_get_interlace_type(m_png, m_info) == PNG_INTERLACE_NONE &&
           !png_get_valid(m_png, m_info, PNG_INFO_tRNS) && !otherGamma && m_width > 0 && m_height > 0 &&
           m_width <= 0xFFFF && m_height <= 0xFFFF;
}

bool PngRows::read(unsigned char* out, unsigned count) {
    if (!m_png) return false;
    if (setjmp(png_jmpbuf(m_png))) {
        close();
        return false;
    }
    for (unsigned i = 0; i < count; ++i) {
        uint8_t* row = out + size_t(i) * m_width * 4;
        png_read_row(m_png, row, nullptr);
        if (m_hasAlpha) premultiplyRow(row, m_width);
    }
    return true;
}

}  // namespace engine
