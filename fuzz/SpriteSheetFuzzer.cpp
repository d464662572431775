// Sprite sheets: the sheet file read as the sprite-frame cache reads it, its frames cut from a
// texture of the process's own and made into sprites.
#include "FuzzSupport.h"
#include "SpriteSheet.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCString.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "sprite_nodes/SpriteSheetFile.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::requireGLContext();
    fuzzsupport::sheetTexture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzsupport::writeInput(data, size, "fuzz.plist");
    fuzzsupport::InputPool pool;
    CCDictionary* sheet = spritesheet::read(path.c_str());
    if (!sheet) return 0;
    spritesheet::texturePath(sheet, path.c_str());
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithDictionary(sheet, fuzzsupport::sheetTexture());
    if (CCDictionary* frames = spritesheet::frames(sheet)) {
        CCDictElement* element = nullptr;
        CCDICT_FOREACH(frames, element) {
            if (CCSpriteFrame* frame = cache->spriteFrameByName(element->getStrKey()))
                CCSprite::createWithSpriteFrame(frame);
        }
    }
    cache->removeSpriteFramesFromDictionary(sheet);
    sheet->release();
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    return 0;
}
