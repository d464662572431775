#include "WhiteTexture.h"

#include <png.h>

#include <cstdint>
#include <vector>

#include "platform/CCImage.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"

engine::CCTexture2D* whiteTexture(int side, const char* key) {
    const std::vector<uint8_t> texels(size_t(side) * size_t(side) * 4, 0xFF);
    png_image description{};
    description.version = PNG_IMAGE_VERSION;
    description.width = png_uint_32(side);
    description.height = png_uint_32(side);
    description.format = PNG_FORMAT_RGBA;
    png_alloc_size_t bytes = 0;
    if (!png_image_write_get_memory_size(description, bytes, 0, texels.data(), 0, nullptr)) return nullptr;
    std::vector<uint8_t> file(bytes);
    if (!png_image_write_to_memory(&description, file.data(), &bytes, 0, texels.data(), 0, nullptr)) return nullptr;
    engine::CCImage* image = new engine::CCImage();
    engine::CCTexture2D* texture = nullptr;
    if (image->initWithImageData(file.data(), int(bytes), engine::CCImage::kFmtPng) && image->isPremultipliedAlpha())
        texture = engine::CCTextureCache::sharedTextureCache()->addUIImage(image, key);
    image->release();
    return texture;
}
