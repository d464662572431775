#include "SpriteSheet.h"

#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "cocoa/CCDictionary.h"
#include "platform/CCImage.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "sprite_nodes/SpriteSheetFile.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"

using namespace engine;

namespace fuzzsupport {

CCTexture2D* sheetTexture() {
    static CCTexture2D* texture = [] {
        std::vector<unsigned char> pixels(4 * 4 * 4, 0xFF);
        CCImage* image = new CCImage();
        CCTexture2D* made = nullptr;
        if (image->initWithImageData(pixels.data(), int(pixels.size()), CCImage::kFmtRawData, 4, 4, 8)) {
            made = CCTextureCache::sharedTextureCache()->addUIImage(image, "fuzz-sheet");
            made->retain();
        }
        image->release();
        return made;
    }();
    return texture;
}

void addSheetFrames(const char* plistText) {
    const std::string path =
        writeInput(reinterpret_cast<const uint8_t*>(plistText), std::strlen(plistText), "frames.plist");
    if (CCDictionary* sheet = spritesheet::read(path.c_str())) {
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(sheet, sheetTexture());
        sheet->release();
    }
}

}  // namespace fuzzsupport
