#ifndef ENGINE_SPRITE_NODES_CCPLISTINFOCACHE_H
#define ENGINE_SPRITE_NODES_CCPLISTINFOCACHE_H

#include <set>
#include <string>

namespace engine {

class CCArray;
class CCDictionary;

// Remembers, per sprite-sheet property list, the frame names it defines and its texture path,
// without loading the texture or making frames. Sheets using an excluded texture are never recorded.
class CCPlistInfoCache {
public:
    static CCPlistInfoCache* sharedPlistInfoCache();

    bool loadPlistInfo(const char* plist);
    // The recorded frame names (CCString), read from the file on first use; null when unreadable.
    CCArray* getFrameNames(const char* plist);
    int getFrameCount(const char* plist);
    // The reference count of the sheet's texture in the texture cache; 0 when it is not there.
    unsigned int getTextureRetainCount(const char* plist);
    void excludeTexture(const char* texturePath);

private:
    CCPlistInfoCache();
    ~CCPlistInfoCache();
    CCPlistInfoCache(const CCPlistInfoCache&) = delete;
    CCPlistInfoCache& operator=(const CCPlistInfoCache&) = delete;
    static void destroy();

    void recordPlistInfo(CCDictionary* sheet, const char* plist, const std::string& texturePath);

    CCDictionary* m_pFrameNames;
    CCDictionary* m_pTexturePaths;
    std::set<std::string> m_recordedPlists;
    std::set<std::string> m_excludedTextures;
};

}  // namespace engine

#endif
