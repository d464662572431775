#include "CoreGraphics/ImageDecoders.h"

#include <png.h>

#include <cstring>

namespace coregraphics {

bool isPNG(const uint8_t* bytes, size_t length) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return length >= sizeof(signature) && std::memcmp(bytes, signature, sizeof(signature)) == 0;
}

bool decodePNG(const uint8_t* bytes, size_t length, DecodedImage& out) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes, length) || !isAcceptableImageSize(image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    out.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    out.width = image.width;
    out.height = image.height;
    // Every byte is the decoder's.
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        out.pixels.clear();
        return false;
    }
    return true;
}

}  // namespace coregraphics
