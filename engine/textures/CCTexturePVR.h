#ifndef ENGINE_TEXTURES_CCTEXTUREPVR_H
#define ENGINE_TEXTURES_CCTEXTUREPVR_H

#include "GLES/GLES.h"
#include "cocoa/CCObject.h"
#include "textures/CCTexture2D.h"

namespace engine {

struct ccPVRTexturePixelFormatInfo {
    GLenum internalFormat;
    GLenum format;
    GLenum type;
    uint32_t bpp;
    bool compressed;
    bool alpha;
    CCTexture2DPixelFormat ccPixelFormat;
};

struct CCPVRMipmap {
    unsigned char* address;
    unsigned int len;
};

enum {
    CC_PVRMIPMAP_MAX = 16,
};

// Loads a PowerVR texture file (version 2 or 3; plain, .ccz or .gz) and creates its GL texture
// with every mipmap level.
class CCTexturePVR : public CCObject {
public:
    CCTexturePVR();
    virtual ~CCTexturePVR();

    // On failure the loader has released itself.
    bool initWithContentsOfFile(const char* path);

    bool unpackPVRv2Data(unsigned char* data, unsigned int len);
    bool unpackPVRv3Data(unsigned char* data, unsigned int len);
    bool createGLTexture();

    GLuint getName() const { return m_uName; }
    unsigned int getWidth() const { return m_uWidth; }
    unsigned int getHeight() const { return m_uHeight; }
    bool hasAlpha() const { return m_bHasAlpha; }
    bool hasPremultipliedAlpha() const { return m_bHasPremultipliedAlpha; }
    bool isForcePremultipliedAlpha() const { return m_bForcePremultipliedAlpha; }
    unsigned int getNumberOfMipmaps() const { return m_uNumberOfMipmaps; }
    CCTexture2DPixelFormat getFormat() const { return m_eFormat; }
    const CCPVRMipmap& getMipmap(unsigned int level) const { return m_asMipmaps[level]; }
    bool isRetainName() const { return m_bRetainName; }
    void setRetainName(bool retainName) { m_bRetainName = retainName; }

private:
    void setPixelFormat(const ccPVRTexturePixelFormatInfo* info);
    // Cuts levels of the current format from data until the byte budget is used or count
    // levels are cut (count 0: no limit); false when they need more than 16 slots or BGRA8888
    // textures are not supported.
    bool cutLevels(unsigned char* data, unsigned int budget, unsigned int count);

    CCPVRMipmap m_asMipmaps[CC_PVRMIPMAP_MAX];
    unsigned int m_uNumberOfMipmaps;
    unsigned int m_uWidth;
    unsigned int m_uHeight;
    GLuint m_uName;
    bool m_bHasAlpha;
    bool m_bHasPremultipliedAlpha;
    bool m_bForcePremultipliedAlpha;
    bool m_bRetainName;
    CCTexture2DPixelFormat m_eFormat;
    const ccPVRTexturePixelFormatInfo* m_pPixelFormatInfo;
};

}  // namespace engine

#endif
