#include "CoreGraphics/ImageDecoders.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace coregraphics {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    jmp_buf escape;
};

void failDecoding(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1); }

// Warnings mean damaged data (a cut-off file among them): the image is refused.
void failOnWarning(j_common_ptr info, int level) {
    if (level < 0) {
        failDecoding(info);
    }
}

void discardMessage(j_common_ptr) {}

bool isInk(J_COLOR_SPACE space) { return space == JCS_CMYK || space == JCS_YCCK; }

// CMYK (libjpeg turns YCCK into it) to RGB in place. Files with Adobe's marker, as Photoshop
// writes them, store every ink inverted.
void inkToRGB(uint8_t* pixels, size_t bytes, bool inverted) {
    for (size_t i = 0; i + 3 < bytes; i += 4) {
        uint8_t* p = &pixels[i];
        const unsigned k = inverted ? p[3] : 255u - p[3];
        for (int c = 0; c < 3; ++c) {
            const unsigned ink = inverted ? p[c] : 255u - p[c];
            p[c] = uint8_t((ink * k + 127) / 255);
        }
        p[3] = 0xFF;
    }
}

// Decodes into out; false when libjpeg reports an error. Kept free of objects with destructors
// because an error leaves through longjmp.
bool readScanlines(jpeg_decompress_struct& info, ErrorManager& errors, const uint8_t* bytes, size_t length,
                   DecodedImage& out) {
    if (setjmp(errors.escape)) {
        return false;
    }
    jpeg_CreateDecompress(&info, JPEG_LIB_VERSION, sizeof info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(length));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
        !isAcceptableImageSize(info.image_width, info.image_height)) {
        return false;
    }
    info.out_color_space = isInk(info.jpeg_color_space) ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    out.width = info.output_width;
    out.height = info.output_height;
    // Every row is read, or the decoding fails: no fill before.
    out.pixels.reset(new uint8_t[out.byteCount()]);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.pixels.get() + static_cast<size_t>(info.output_scanline) * out.width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    if (info.out_color_space == JCS_CMYK) {
        inkToRGB(out.pixels.get(), out.byteCount(), info.saw_Adobe_marker);
    }
    return true;
}

}  // namespace

bool isJPEG(const uint8_t* bytes, size_t length) {
    return length >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

bool decodeJPEG(const uint8_t* bytes, size_t length, DecodedImage& out) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = failDecoding;
    errors.base.emit_message = failOnWarning;
    errors.base.output_message = discardMessage;
    const bool ok = readScanlines(info, errors, bytes, length, out);
    jpeg_destroy_decompress(&info);
    if (!ok) {
        out.pixels.reset();
    }
    out.hasAlpha = false;
    return ok;
}

}  // namespace coregraphics
