#include "sprite_nodes/CCSpriteFrameCache.h"

#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCNS.h"
#include "cocoa/CCString.h"
#include "platform/CCDamagedFiles.h"
#include "platform/CCFileUtils.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSpriteFrame.h"
#include "sprite_nodes/SpriteSheetFile.h"
#include "textures/CCTextureCache.h"

#include <cstdlib>

namespace engine {

namespace {

CCSpriteFrameCache* s_sharedSpriteFrameCache = nullptr;

float real(CCDictionary* d, const char* key) { return d->valueForKey(key)->floatValue(); }
const char* text(CCDictionary* d, const char* key) { return d->valueForKey(key)->getCString(); }

// A new frame (reference 1) read from a frame dictionary of formats 0 to 2.
CCSpriteFrame* frameOfFormat0To2(CCDictionary* d, int format, CCTexture2D* texture) {
    CCRect rect;
    CCPoint offset;
    CCSize original;
    bool rotated = false;
    if (format == 0) {
        rect = CCRect(real(d, "x"), real(d, "y"), real(d, "width"), real(d, "height"));
        offset = CCPoint(real(d, "offsetX"), real(d, "offsetY"));
        original = CCSize(float(std::abs(d->valueForKey("originalWidth")->intValue())),
                          float(std::abs(d->valueForKey("originalHeight")->intValue())));
    } else {
        rect = CCRectFromString(text(d, "frame"));
        offset = CCPointFromString(text(d, "offset"));
        original = CCSizeFromString(text(d, "sourceSize"));
        rotated = format == 2 && d->valueForKey("rotated")->boolValue();
    }
    CCSpriteFrame* frame = new CCSpriteFrame();
    frame->initWithTexture(texture, rect, rotated, offset, original);
    return frame;
}

}  // namespace

CCSpriteFrameCache::CCSpriteFrameCache()
    : m_pSpriteFrames(new CCDictionary()), m_pSpriteFramesAliases(new CCDictionary()) {}

CCSpriteFrameCache::~CCSpriteFrameCache() {
    CC_SAFE_RELEASE(m_pSpriteFrames);
    CC_SAFE_RELEASE(m_pSpriteFramesAliases);
}

CCSpriteFrameCache* CCSpriteFrameCache::sharedSpriteFrameCache() {
    if (!s_sharedSpriteFrameCache) {
        s_sharedSpriteFrameCache = new CCSpriteFrameCache();
    }
    return s_sharedSpriteFrameCache;
}

void CCSpriteFrameCache::purgeSharedSpriteFrameCache() { CC_SAFE_RELEASE_NULL(s_sharedSpriteFrameCache); }

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist) {
    if (m_loadedFileNames.count(plist)) {
        return;
    }
    CCDictionary* sheet = spritesheet::read(plist);
    if (!sheet) {
        CCFileUtils* files = CCFileUtils::sharedFileUtils();
        const std::string fullPath = files->fullPathForFilename(plist);
        if (!files->isFileExist(fullPath)) {
            CCLogError("engine: sprite sheet %s cannot be read", plist);
            return;
        }
        // There but damaged: a downloaded copy gives way to the bundle's.
        const std::string other = CCDamagedFiles::report(fullPath, "sprite sheet");
        if (!other.empty()) addSpriteFramesWithFile(other.c_str());
        return;
    }
    std::string texturePath = spritesheet::texturePath(sheet, plist);
    CCTexture2D* texture =
        texturePath.empty() ? nullptr : CCTextureCache::sharedTextureCache()->addImage(texturePath.c_str());
    if (texture) {
        addSpriteFramesWithDictionary(sheet, texture);
        m_loadedFileNames.insert(plist);
    } else {
        CCLogError("engine: no texture for sprite sheet %s", plist);
    }
    sheet->release();
}

void CCSpriteFrameCache::addSpriteFramesWithDictionary(CCDictionary* dictionary, CCTexture2D* texture) {
    const int format = spritesheet::format(dictionary);
    CCDictionary* frames = spritesheet::frames(dictionary);
    if (!frames) {
        return;
    }
    if (format < 0 || format > 3) {
        CCLogWarning("engine: sprite sheet format %d is not supported; its frames are skipped", format);
        return;
    }
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(frames, element) {
        const char* name = element->getStrKey();
        CCDictionary* d = dynamic_cast<CCDictionary*>(element->getObject());
        if (!d || m_pSpriteFrames->objectForKey(name)) {
            continue;
        }
        CCSpriteFrame* frame = nullptr;
        if (format == 3) {
            CCString* owner = CCString::create(name);
            if (CCArray* aliases = dynamic_cast<CCArray*>(d->objectForKey("aliases"))) {
                for (unsigned int i = 0; i < aliases->count(); ++i) {
                    if (CCString* alias = dynamic_cast<CCString*>(aliases->objectAtIndex(i))) {
                        m_pSpriteFramesAliases->setObject(owner, alias->getCString());
                    }
                }
            }
            CCSize size = CCSizeFromString(text(d, "spriteSize"));
            CCRect textureRect = CCRectFromString(text(d, "textureRect"));
            frame = new CCSpriteFrame();
            frame->initWithTexture(texture, CCRect(textureRect.origin.x, textureRect.origin.y, size.width, size.height),
                                   d->valueForKey("textureRotated")->boolValue(),
                                   CCPointFromString(text(d, "spriteOffset")),
                                   CCSizeFromString(text(d, "spriteSourceSize")));
        } else {
            frame = frameOfFormat0To2(d, format, texture);
        }
        m_pSpriteFrames->setObject(frame, name);
        frame->release();
    }
}

void CCSpriteFrameCache::removeSpriteFramesFromFile(const char* plist) {
    CCDictionary* sheet = spritesheet::read(plist);
    if (!sheet) {
        return;
    }
    removeSpriteFramesFromDictionary(sheet);
    m_loadedFileNames.erase(plist);
    sheet->release();
}

void CCSpriteFrameCache::removeSpriteFramesFromDictionary(CCDictionary* dictionary) {
    CCDictionary* frames = spritesheet::frames(dictionary);
    if (!frames) {
        return;
    }
    CCArray* keys = CCArray::create();
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(frames, element) {
        if (m_pSpriteFrames->objectForKey(element->getStrKey())) {
            keys->addObject(CCString::create(element->getStrKey()));
        }
    }
    m_pSpriteFrames->removeObjectsForKeys(keys);
}

CCSpriteFrame* CCSpriteFrameCache::spriteFrameByName(const char* name) {
    if (!name) {
        return nullptr;
    }
    CCSpriteFrame* frame = static_cast<CCSpriteFrame*>(m_pSpriteFrames->objectForKey(name));
    if (frame) {
        return frame;
    }
    CCString* owner = dynamic_cast<CCString*>(m_pSpriteFramesAliases->objectForKey(name));
    return owner ? static_cast<CCSpriteFrame*>(m_pSpriteFrames->objectForKey(owner->getCString())) : nullptr;
}

}  // namespace engine
