#ifndef ENGINE_SPRITE_NODES_CCSPRITEFRAMECACHE_H
#define ENGINE_SPRITE_NODES_CCSPRITEFRAMECACHE_H

#include "cocoa/CCObject.h"

#include <set>
#include <string>

namespace engine {

class CCDictionary;
class CCSpriteFrame;
class CCTexture2D;

// The process-wide store of sprite frames by name, filled from sprite-sheet property lists.
class CCSpriteFrameCache : public CCObject {
public:
    CCSpriteFrameCache();
    virtual ~CCSpriteFrameCache();

    static CCSpriteFrameCache* sharedSpriteFrameCache();
    static void purgeSharedSpriteFrameCache();

    // Loads the sheet's texture and its frames once; a sheet whose texture cannot be loaded is
    // tried again next time.
    void addSpriteFramesWithFile(const char* plist);
    void addSpriteFramesWithDictionary(CCDictionary* dictionary, CCTexture2D* texture);
    void removeSpriteFramesFromFile(const char* plist);
    void removeSpriteFramesFromDictionary(CCDictionary* dictionary);

    // The frame under the name or under the name an alias points to; null otherwise.
    CCSpriteFrame* spriteFrameByName(const char* name);

private:
    CCDictionary* m_pSpriteFrames;
    CCDictionary* m_pSpriteFramesAliases;
    std::set<std::string> m_loadedFileNames;
};

}  // namespace engine

#endif
