#include "textures/CCTextureCache.h"

#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "platform/CCDamagedFiles.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"
#include "platform/CCLog.h"
#include "platform/PngRows.h"
#include "textures/CCTexture2D.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace engine {

namespace {

CCTextureCache* g_sharedTextureCache = nullptr;

std::string fullPathOf(const char* name) {
    return CCFileUtils::sharedFileUtils()->fullPathForFilename(name ? name : "");
}

// The image format a file name names, searched anywhere in the lower-cased name.
CCImage::EImageFormat formatForName(const std::string& lower) {
    struct Marker {
        const char* text;
        CCImage::EImageFormat format;
    };
    static const Marker markers[] = {
        {".png", CCImage::kFmtPng},  {".jpg", CCImage::kFmtJpg},   {".jpeg", CCImage::kFmtJpg},
        {".tif", CCImage::kFmtTiff}, {".tiff", CCImage::kFmtTiff}, {".webp", CCImage::kFmtWebp},
    };
    for (const Marker& m : markers) {
        if (lower.find(m.text) != std::string::npos) {
            return m.format;
        }
    }
    return CCImage::kFmtUnKnown;
}

// A PNG file that the row reader takes goes to its texture a band of rows at a time; null for
// any other, which is decoded whole.
CCTexture2D* addPngByRows(CCDictionary* textures, const std::string& key, const unsigned char* data,
                          unsigned long size) {
    PngRows rows;
    if (!rows.open(data, size)) {
        return nullptr;
    }
    CCTexture2D* texture = new CCTexture2D();
    if (!texture->initWithPngRows(rows)) {
        texture->release();
        return nullptr;
    }
    textures->setObject(texture, key);
    texture->release();
    return texture;
}

// The file's bytes decoded whole into an image, then uploaded.
CCTexture2D* addDecodedImage(CCDictionary* textures, const std::string& key, unsigned char* data, unsigned long size,
                             CCImage::EImageFormat format) {
    CCTexture2D* texture = nullptr;
    CCImage* image = new CCImage();
    if (data && size > 0 && size <= 0x7FFFFFFFul && image->initWithImageData(data, int(size), format)) {
        texture = new CCTexture2D();
        if (texture->initWithImage(image)) {
            textures->setObject(texture, key);
            texture->release();
        } else {
            // Too large for the GPU: an empty texture that draws nothing, not cached.
            texture->autorelease();
        }
    }
    image->release();
    return texture;
}

}  // namespace

CCTextureCache::CCTextureCache() : m_pTextures(new CCDictionary()) {}

CCTextureCache::~CCTextureCache() { CC_SAFE_RELEASE(m_pTextures); }

CCTextureCache* CCTextureCache::sharedTextureCache() {
    if (!g_sharedTextureCache) {
        g_sharedTextureCache = new CCTextureCache();
    }
    return g_sharedTextureCache;
}

void CCTextureCache::purgeSharedTextureCache() { CC_SAFE_RELEASE_NULL(g_sharedTextureCache); }

CCTexture2D* CCTextureCache::addImage(const char* path) {
    const std::string key = fullPathOf(path);
    if (key.empty()) {
        return nullptr;
    }
    CCTexture2D* texture = static_cast<CCTexture2D*>(m_pTextures->objectForKey(key));
    if (texture) {
        return texture;
    }
    std::string lower = key;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.find(".pvr") != std::string::npos) {
        return addPVRImage(key.c_str());
    }
    if (lower.find(".pkm") != std::string::npos) {
        return addETCImage(key.c_str());
    }
    unsigned long size = 0;
    unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData(key.c_str(), "rb", &size);
    const CCImage::EImageFormat format = formatForName(lower);
    if (format == CCImage::kFmtPng) {
        texture = addPngByRows(m_pTextures, key, data, size);
    }
    if (!texture) {
        texture = addDecodedImage(m_pTextures, key, data, size, format);
    }
    delete[] data;
    if (texture) {
        return texture;
    }
    if (!CCFileUtils::sharedFileUtils()->isFileExist(key)) {
        CCLogError("cannot load the image %s", key.c_str());
        return nullptr;
    }
    // There but damaged: a downloaded copy gives way to the bundle's.
    const std::string other = CCDamagedFiles::report(key, "picture");
    return other.empty() ? nullptr : addImage(other.c_str());
}

CCTexture2D* CCTextureCache::addCompressedImage(const char* key, bool (CCTexture2D::*load)(const char*)) {
    CCTexture2D* texture = textureForKey(key);
    if (texture) {
        return texture;
    }
    texture = new CCTexture2D();
    if (!(texture->*load)(key)) {
        CCLogError("cannot load the texture %s", key);
        texture->release();
        return nullptr;
    }
    m_pTextures->setObject(texture, fullPathOf(key));
    texture->autorelease();
    return texture;
}

CCTexture2D* CCTextureCache::addPVRImage(const char* path) {
    return addCompressedImage(path, &CCTexture2D::initWithPVRFile);
}

CCTexture2D* CCTextureCache::addETCImage(const char* path) {
    return addCompressedImage(path, &CCTexture2D::initWithETCFile);
}

CCTexture2D* CCTextureCache::addUIImage(CCImage* image, const char* key) {
    std::string fullPath;
    if (key) {
        fullPath = fullPathOf(key);
        CCTexture2D* cached = static_cast<CCTexture2D*>(m_pTextures->objectForKey(fullPath));
        if (cached) {
            return cached;
        }
    }
    CCTexture2D* texture = new CCTexture2D();
    texture->initWithImage(image);
    if (key) {
        m_pTextures->setObject(texture, fullPath);
        texture->autorelease();
    }
    return texture;
}

CCTexture2D* CCTextureCache::textureForKey(const char* key) {
    return static_cast<CCTexture2D*>(m_pTextures->objectForKey(fullPathOf(key)));
}

void CCTextureCache::removeTextureForKey(const char* textureKeyName) {
    if (!textureKeyName) {
        return;
    }
    m_pTextures->removeObjectForKey(fullPathOf(textureKeyName));
}

void CCTextureCache::removeUnusedTextures() {
    std::vector<std::string> unused;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_pTextures, element) {
        if (element->getObject()->retainCount() == 1) {
            unused.push_back(element->getStrKey());
        }
    }
    for (const std::string& key : unused) {
        m_pTextures->removeObjectForKey(key);
    }
}

void CCTextureCache::dumpCachedTextureInfo() {}

}  // namespace engine
