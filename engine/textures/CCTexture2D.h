#ifndef ENGINE_TEXTURES_CCTEXTURE2D_H
#define ENGINE_TEXTURES_CCTEXTURE2D_H

#include "GLES/GLES.h"
#include "cocoa/CCGeometry.h"
#include "cocoa/CCObject.h"
#include "textures/ccFontDefinition.h"

namespace engine {

class CCImage;
class CCGLProgram;
class PngRows;

typedef enum {
    kCCTexture2DPixelFormat_RGBA8888 = 0,
    kCCTexture2DPixelFormat_RGB888,
    kCCTexture2DPixelFormat_RGB565,
    kCCTexture2DPixelFormat_A8,
    kCCTexture2DPixelFormat_I8,
    kCCTexture2DPixelFormat_AI88,
    kCCTexture2DPixelFormat_RGBA4444,
    kCCTexture2DPixelFormat_RGB5A1,
    kCCTexture2DPixelFormat_PVRTC4,
    kCCTexture2DPixelFormat_PVRTC2,
    kCCTexture2DPixelFormat_Default = kCCTexture2DPixelFormat_RGBA8888,
} CCTexture2DPixelFormat;

// One GL 2D texture: uploaded pixels, rendered text or an adopted PVR texture.
class CCTexture2D : public CCObject {
public:
    CCTexture2D();
    virtual ~CCTexture2D();

    virtual CCTexture2DPixelFormat getPixelFormat();
    virtual unsigned int getPixelsWide();
    virtual unsigned int getPixelsHigh();
    virtual GLuint getName();
    virtual GLfloat getMaxS();
    virtual void setMaxS(GLfloat maxS);
    virtual GLfloat getMaxT();
    virtual void setMaxT(GLfloat maxT);
    // In points.
    virtual CCSize getContentSize();
    virtual CCGLProgram* getShaderProgram();
    virtual void setShaderProgram(CCGLProgram* program);

    bool initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                      unsigned int pixelsHigh, const CCSize& contentSize);
    bool initWithImage(CCImage* uiImage);
    bool initPremultipliedATextureWithImage(CCImage* image, unsigned int pixelsWide, unsigned int pixelsHigh);
    // The pixels a PNG file's image would give, uploaded a band of rows at a time as they are
    // decoded: the texture's storage is all that holds the whole picture. False when the file is
    // too large for the GPU or damaged.
    bool initWithPngRows(PngRows& rows);
    bool initWithString(const char* text, ccFontDefinition* textDefinition);
    bool initWithPVRFile(const char* file);
    bool initWithETCFile(const char* file);

    void setAliasTexParameters();
    unsigned int bitsPerPixelForFormat();
    static unsigned int bitsPerPixelForFormat(CCTexture2DPixelFormat format);
    const CCSize& getContentSizeInPixels() { return m_tContentSize; }
    bool hasPremultipliedAlpha() { return m_bHasPremultipliedAlpha; }
    // Made from an image whose alpha is straight (not premultiplied) and full in every pixel, so
    // that every texel samples with alpha 1.
    bool hasOpaqueStraightAlpha() const { return m_bOpaqueStraightAlpha; }
    bool hasMipmaps() { return m_bHasMipmaps; }

    static void setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format);
    static CCTexture2DPixelFormat defaultAlphaPixelFormat();
    static void PVRImagesHavePremultipliedAlpha(bool haveAlphaPremultiplied);

protected:
    CCTexture2DPixelFormat m_ePixelFormat;
    unsigned int m_uPixelsWide;
    unsigned int m_uPixelsHigh;
    GLuint m_uName;
    GLfloat m_fMaxS;
    GLfloat m_fMaxT;
    CCSize m_tContentSize;
    bool m_bHasPremultipliedAlpha;
    bool m_bHasMipmaps;
    bool m_bOpaqueStraightAlpha;
    CCGLProgram* m_pShaderProgram;
    // The program is the built-in position-texture one, not yet looked up.
    bool m_bDefaultProgram;

private:
    CCTexture2D(const CCTexture2D&);
    CCTexture2D& operator=(const CCTexture2D&);
};

}  // namespace engine

#endif
