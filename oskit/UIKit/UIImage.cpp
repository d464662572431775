#include "UIKit/UIImage.h"

#include <png.h>

#include <cstring>

namespace {

// Kept until the process ends, when it lets go of its images.
struct Album {
    std::vector<CGImageRef> images;
    ~Album() {
        for (CGImageRef image : images) CGImageRelease(image);
    }
};

std::vector<CGImageRef>& album() {
    static Album kept;
    return kept.images;
}

}  // namespace

std::vector<std::uint8_t> UIImagePNGRepresentation(CGImageRef image) {
    if (!image) return {};
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(CGImageGetWidth(image));
    png.height = png_uint_32(CGImageGetHeight(image));
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, CGImageGetPixels(image), 0, nullptr)) return {};
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, CGImageGetPixels(image), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

void UIImageWriteToSavedPhotosAlbum(CGImageRef image) {
    if (image) album().push_back(CGImageRetain(image));
}

size_t UIImageSavedPhotosAlbumCount() { return album().size(); }
