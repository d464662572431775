#include "CoreGraphics/ImageDecoders.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "Foundation/SystemLibrary.h"

namespace coregraphics {

namespace {

// libjpeg, opened at the first JPEG file: the functions the decoder calls.
struct JPEGFunctions {
    decltype(&jpeg_std_error) stdError;
    decltype(&jpeg_CreateDecompress) createDecompress;
    decltype(&jpeg_mem_src) memorySource;
    decltype(&jpeg_read_header) readHeader;
    decltype(&jpeg_start_decompress) startDecompress;
    decltype(&jpeg_read_scanlines) readScanlines;
    decltype(&jpeg_finish_decompress) finishDecompress;
    decltype(&jpeg_destroy_decompress) destroyDecompress;
};

// Null when the library cannot be loaded (logged). Its name carries the version of the interface
// the header declares (JPEG_LIB_VERSION).
const JPEGFunctions* jpegLibrary() {
    static const SystemLibrary library("libjpeg.so.62");
    static JPEGFunctions f{};
    static const bool resolved =
        library.resolve("jpeg_std_error", f.stdError) && library.resolve("jpeg_CreateDecompress", f.createDecompress) &&
        library.resolve("jpeg_mem_src", f.memorySource) && library.resolve("jpeg_read_header", f.readHeader) &&
        library.resolve("jpeg_start_decompress", f.startDecompress) &&
        library.resolve("jpeg_read_scanlines", f.readScanlines) &&
        library.resolve("jpeg_finish_decompress", f.finishDecompress) &&
        library.resolve("jpeg_destroy_decompress", f.destroyDecompress);
    return resolved ? &f : nullptr;
}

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
void inkToRGB(PixelBuffer& pixels, bool inverted) {
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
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
bool readScanlines(const JPEGFunctions& jpeg, jpeg_decompress_struct& info, ErrorManager& errors, const uint8_t* bytes,
                   size_t length, DecodedImage& out) {
    if (setjmp(errors.escape)) {
        return false;
    }
    jpeg.createDecompress(&info, JPEG_LIB_VERSION, sizeof info);
    jpeg.memorySource(&info, bytes, static_cast<unsigned long>(length));
    if (jpeg.readHeader(&info, TRUE) != JPEG_HEADER_OK || !isAcceptableImageSize(info.image_width, info.image_height)) {
        return false;
    }
    info.out_color_space = isInk(info.jpeg_color_space) ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg.startDecompress(&info);
    out.width = info.output_width;
    out.height = info.output_height;
    out.pixels.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.pixels.data() + static_cast<size_t>(info.output_scanline) * out.width * 4;
        jpeg.readScanlines(&info, &row, 1);
    }
    jpeg.finishDecompress(&info);
    if (info.out_color_space == JCS_CMYK) {
        inkToRGB(out.pixels, info.saw_Adobe_marker);
    }
    return true;
}

}  // namespace

bool isJPEG(const uint8_t* bytes, size_t length) {
    return length >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

bool decodeJPEG(const uint8_t* bytes, size_t length, DecodedImage& out) {
    const JPEGFunctions* jpeg = jpegLibrary();
    if (!jpeg) {
        return false;
    }
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg->stdError(&errors.base);
    errors.base.error_exit = failDecoding;
    errors.base.emit_message = failOnWarning;
    errors.base.output_message = discardMessage;
    const bool ok = readScanlines(*jpeg, info, errors, bytes, length, out);
    jpeg->destroyDecompress(&info);
    if (!ok) {
        out.pixels.clear();
    }
    out.hasAlpha = false;
    return ok;
}

}  // namespace coregraphics
