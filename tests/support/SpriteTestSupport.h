#pragma once

#include "platform/CCImage.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"

#include <cstdint>
#include <vector>

namespace testsupport {

// A texture of width x height opaque pixels cached under the key, nearest-neighbour filtered so
// that each texel reads back as its own colour.
inline engine::CCTexture2D* rgbaTexture(const char* key, int width, int height, std::vector<std::uint8_t> rgba) {
    engine::CCImage* image = new engine::CCImage();
    engine::CCTexture2D* texture = nullptr;
    if (image->initWithImageData(rgba.data(), int(rgba.size()), engine::CCImage::kFmtRawData, width, height, 8)) {
        texture = engine::CCTextureCache::sharedTextureCache()->addUIImage(image, key);
        texture->setAliasTexParameters();
    }
    image->release();
    return texture;
}

// 2 x 2 texels, top row red and green, bottom row blue and white.
inline engine::CCTexture2D* quadrantTexture() {
    return rgbaTexture("quadrants", 2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
}

}  // namespace testsupport
