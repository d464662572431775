#include "sprite_nodes/SpriteSheetFile.h"

#include "cocoa/CCDictionary.h"
#include "cocoa/CCString.h"
#include "platform/CCFileUtils.h"

namespace engine {
namespace spritesheet {

namespace {

CCDictionary* metadata(CCDictionary* sheet) { return dynamic_cast<CCDictionary*>(sheet->objectForKey("metadata")); }

}  // namespace

CCDictionary* read(const char* plist) {
    std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(plist);
    return CCDictionary::createWithContentsOfFileThreadSafe(fullPath.c_str());
}

std::string texturePath(CCDictionary* sheet, const char* plist) {
    CCDictionary* meta = metadata(sheet);
    std::string textureFileName = meta ? meta->valueForKey("textureFileName")->getCString() : "";
    if (!textureFileName.empty()) {
        return CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(textureFileName.c_str(), plist);
    }
    std::string path = plist;
    std::string::size_type dot = path.rfind('.');
    if (dot == std::string::npos) {
        return std::string();
    }
    return path.substr(0, dot) + ".png";
}

int format(CCDictionary* sheet) {
    CCDictionary* meta = metadata(sheet);
    return meta ? meta->valueForKey("format")->intValue() : 0;
}

CCDictionary* frames(CCDictionary* sheet) { return dynamic_cast<CCDictionary*>(sheet->objectForKey("frames")); }

}  // namespace spritesheet
}  // namespace engine
