// Animation files: read as the animation cache reads them, against a sprite-frame cache that
// holds the frames "frame0.png" and "frame1.png".
#include "FuzzSupport.h"
#include "SpriteSheet.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "platform/CCFileUtils.h"
#include "sprite_nodes/CCAnimation.h"
#include "sprite_nodes/CCAnimationCache.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

using namespace engine;

namespace {

const char kFrames[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
    "<key>frame0.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string><key>offset</key>"
    "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{2,2}</string></dict>"
    "<key>frame1.png</key><dict><key>frame</key><string>{{2,2},{2,2}}</string><key>offset</key>"
    "<string>{0,0}</string><key>rotated</key><true/><key>sourceSize</key><string>{2,2}</string></dict>"
    "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::requireGLContext();
    fuzzsupport::sheetTexture();
    CCFileUtils::sharedFileUtils()->setSearchPaths({fuzzsupport::scratchDirectory()});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzsupport::writeInput(data, size, "fuzz.plist");
    fuzzsupport::InputPool pool;
    fuzzsupport::addSheetFrames(kFrames);
    CCAnimationCache* cache = CCAnimationCache::sharedAnimationCache();
    cache->addAnimationsWithFile(path.c_str());
    if (CCDictionary* file = CCDictionary::createWithContentsOfFile(path.c_str())) {
        if (CCDictionary* animations = dynamic_cast<CCDictionary*>(file->objectForKey("animations"))) {
            CCDictElement* element = nullptr;
            CCDICT_FOREACH(animations, element) {
                if (CCAnimation* animation = cache->animationByName(element->getStrKey())) {
                    animation->getDuration();
                    animation->getFrames()->count();
                }
            }
        }
    }
    CCAnimationCache::purgeSharedAnimationCache();
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    return 0;
}
