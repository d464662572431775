#include "sprite_nodes/CCPlistInfoCache.h"

#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCString.h"
#include "sprite_nodes/SpriteSheetFile.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"

#include <cstdlib>

namespace engine {

namespace {

CCPlistInfoCache* s_sharedPlistInfoCache = nullptr;

}  // namespace

CCPlistInfoCache::CCPlistInfoCache() : m_pFrameNames(new CCDictionary()), m_pTexturePaths(new CCDictionary()) {}

CCPlistInfoCache::~CCPlistInfoCache() {
    CC_SAFE_RELEASE(m_pFrameNames);
    CC_SAFE_RELEASE(m_pTexturePaths);
}

CCPlistInfoCache* CCPlistInfoCache::sharedPlistInfoCache() {
    if (!s_sharedPlistInfoCache) {
        s_sharedPlistInfoCache = new CCPlistInfoCache();
        std::atexit(&CCPlistInfoCache::destroy);
    }
    return s_sharedPlistInfoCache;
}

void CCPlistInfoCache::destroy() {
    delete s_sharedPlistInfoCache;
    s_sharedPlistInfoCache = nullptr;
}

bool CCPlistInfoCache::loadPlistInfo(const char* plist) {
    if (!plist) {
        return false;
    }
    if (m_recordedPlists.count(plist)) {
        return true;
    }
    CCDictionary* sheet = spritesheet::read(plist);
    if (!sheet) {
        return false;
    }
    std::string texturePath = spritesheet::texturePath(sheet, plist);
    bool recorded = !m_excludedTextures.count(texturePath);
    if (recorded) {
        recordPlistInfo(sheet, plist, texturePath);
        m_recordedPlists.insert(plist);
    }
    sheet->release();
    return recorded;
}

void CCPlistInfoCache::recordPlistInfo(CCDictionary* sheet, const char* plist, const std::string& texturePath) {
    CCArray* names = dynamic_cast<CCArray*>(m_pFrameNames->objectForKey(plist));
    if (names) {
        names->removeAllObjects();
    } else {
        names = CCArray::create();
        m_pFrameNames->setObject(names, plist);
    }
    m_pTexturePaths->setObject(CCString::create(texturePath), plist);

    CCDictionary* frames = spritesheet::frames(sheet);
    if (!frames) {
        return;
    }
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(frames, element) { names->addObject(CCString::create(element->getStrKey())); }
}

CCArray* CCPlistInfoCache::getFrameNames(const char* plist) {
    if (!plist) {
        return nullptr;
    }
    if (CCArray* names = dynamic_cast<CCArray*>(m_pFrameNames->objectForKey(plist))) {
        return names;
    }
    if (!loadPlistInfo(plist)) {
        return nullptr;
    }
    return dynamic_cast<CCArray*>(m_pFrameNames->objectForKey(plist));
}

int CCPlistInfoCache::getFrameCount(const char* plist) {
    CCArray* names = getFrameNames(plist);
    return names ? static_cast<int>(names->count()) : 0;
}

unsigned int CCPlistInfoCache::getTextureRetainCount(const char* plist) {
    if (!plist) {
        return 0;
    }
    CCString* path = dynamic_cast<CCString*>(m_pTexturePaths->objectForKey(plist));
    if (!path) {
        return 0;
    }
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->textureForKey(path->getCString());
    return texture ? texture->retainCount() : 0;
}

void CCPlistInfoCache::excludeTexture(const char* texturePath) {
    if (texturePath) {
        m_excludedTextures.insert(texturePath);
    }
}

}  // namespace engine
