#ifndef ENGINE_TEXTURES_CCTEXTURECACHE_H
#define ENGINE_TEXTURES_CCTEXTURECACHE_H

#include "cocoa/CCObject.h"

namespace engine {

class CCDictionary;
class CCImage;
class CCTexture2D;

// The process-wide cache of textures, keyed by the full path of the file they came from.
class CCTextureCache : public CCObject {
public:
    CCTextureCache();
    virtual ~CCTextureCache();

    static CCTextureCache* sharedTextureCache();
    static void purgeSharedTextureCache();

    // Owned by the cache; null when the file cannot be read or decoded.
    CCTexture2D* addImage(const char* path);
    CCTexture2D* addPVRImage(const char* path);
    CCTexture2D* addETCImage(const char* path);
    // With a key the texture is cached under its full path and autoreleased; without one a new
    // texture belongs to the caller.
    CCTexture2D* addUIImage(CCImage* image, const char* key);
    CCTexture2D* textureForKey(const char* key);
    void removeTextureForKey(const char* textureKeyName);
    // Drops the textures only the cache holds.
    void removeUnusedTextures();
    void dumpCachedTextureInfo();

private:
    // A texture from a loader, cached under the key and autoreleased; null when it fails.
    CCTexture2D* addCompressedImage(const char* key, bool (CCTexture2D::*load)(const char*));

    CCDictionary* m_pTextures;
};

}  // namespace engine

#endif
