#include "textures/CCTexture2D.h"

#include "CCConfiguration.h"
#include "CCDirector.h"
#include "platform/CCImage.h"
#include "platform/PngRows.h"
#include "shaders/CCGLProgram.h"
#include "shaders/CCShaderCache.h"
#include "shaders/ccGLStateCache.h"
#include "textures/CCTexturePVR.h"
#include "textures/CCTextureETC.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

CCTexture2DPixelFormat g_defaultAlphaPixelFormat = kCCTexture2DPixelFormat_Default;
bool g_PVRHaveAlphaPremultiplied = false;

struct GLUpload {
    GLenum format;
    GLenum type;
};

bool uploadFormat(CCTexture2DPixelFormat pixelFormat, GLUpload& out) {
    switch (pixelFormat) {
        case kCCTexture2DPixelFormat_RGBA8888:
            out = {GL_RGBA, GL_UNSIGNED_BYTE};
            return true;
        case kCCTexture2DPixelFormat_RGB888:
            out = {GL_RGB, GL_UNSIGNED_BYTE};
            return true;
        case kCCTexture2DPixelFormat_RGB565:
            out = {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
            return true;
        case kCCTexture2DPixelFormat_A8:
            out = {GL_ALPHA, GL_UNSIGNED_BYTE};
            return true;
        case kCCTexture2DPixelFormat_I8:
            out = {GL_LUMINANCE, GL_UNSIGNED_BYTE};
            return true;
        case kCCTexture2DPixelFormat_AI88:
            out = {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE};
            return true;
        case kCCTexture2DPixelFormat_RGBA4444:
            out = {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
            return true;
        case kCCTexture2DPixelFormat_RGB5A1:
            out = {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
            return true;
        default:
            return false;
    }
}

GLint unpackAlignment(unsigned int bytesPerRow) {
    if (bytesPerRow % 8 == 0) {
        return 8;
    }
    if (bytesPerRow % 4 == 0) {
        return 4;
    }
    return bytesPerRow % 2 == 0 ? 2 : 1;
}

// Pixels as the format stores them, from RGBA bytes (RGB bytes for an image without alpha).
std::vector<uint8_t> convertPixels(const uint8_t* in, size_t pixels, CCTexture2DPixelFormat format, bool hasAlpha) {
    std::vector<uint8_t> out;
    const size_t stride = hasAlpha ? 4 : 3;
    auto push16 = [&out](unsigned value) {
        const uint16_t v = static_cast<uint16_t>(value);
        const uint8_t* b = reinterpret_cast<const uint8_t*>(&v);
        out.push_back(b[0]);
        out.push_back(b[1]);
    };
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* p = in + i * stride;
        const unsigned r = p[0], g = p[1], b = p[2], a = hasAlpha ? p[3] : 0xFF;
        switch (format) {
            case kCCTexture2DPixelFormat_RGB565:
                push16(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
                break;
            case kCCTexture2DPixelFormat_RGBA4444:
                push16(((r >> 4) << 12) | ((g >> 4) << 8) | ((b >> 4) << 4) | (a >> 4));
                break;
            case kCCTexture2DPixelFormat_RGB5A1:
                push16(((r >> 3) << 11) | ((g >> 3) << 6) | ((b >> 3) << 1) | (a >> 7));
                break;
            case kCCTexture2DPixelFormat_A8:
                out.push_back(uint8_t(a));
                break;
            case kCCTexture2DPixelFormat_RGB888:
                out.push_back(uint8_t(r));
                out.push_back(uint8_t(g));
                out.push_back(uint8_t(b));
                break;
            default:
                break;
        }
    }
    return out;
}

bool keepsImageBytes(CCTexture2DPixelFormat format) {
    return format != kCCTexture2DPixelFormat_RGB565 && format != kCCTexture2DPixelFormat_RGBA4444 &&
           format != kCCTexture2DPixelFormat_RGB5A1 && format != kCCTexture2DPixelFormat_A8 &&
           format != kCCTexture2DPixelFormat_RGB888;
}

// Whether every pixel of the RGBA bytes has alpha 0xFF: in every format converted from them, each
// texel then samples with alpha 1.
bool isAlphaFull(const unsigned char* rgba, size_t pixels) {
    unsigned char all = 0xFF;
    for (size_t i = 0; i < pixels; ++i) {
        all &= rgba[i * 4 + 3];
    }
    return all == 0xFF;
}

// Rows of a PNG file decoded and uploaded at once: 64 rows of a 2048-wide sheet are 512 KiB.
const unsigned int kPngBandRows = 64;

}  // namespace

CCTexture2D::CCTexture2D()
    : m_ePixelFormat(kCCTexture2DPixelFormat_Default),
      m_uPixelsWide(0),
      m_uPixelsHigh(0),
      m_uName(0),
      m_fMaxS(0),
      m_fMaxT(0),
      m_bHasPremultipliedAlpha(false),
      m_bHasMipmaps(false),
      m_bOpaqueStraightAlpha(false),
      m_pShaderProgram(nullptr),
      m_bDefaultProgram(false) {}

CCTexture2D::~CCTexture2D() {
    CC_SAFE_RELEASE(m_pShaderProgram);
    if (m_uName) {
        ccGLDeleteTexture(m_uName);
    }
}

CCTexture2DPixelFormat CCTexture2D::getPixelFormat() { return m_ePixelFormat; }

unsigned int CCTexture2D::getPixelsWide() { return m_uPixelsWide; }

unsigned int CCTexture2D::getPixelsHigh() { return m_uPixelsHigh; }

GLuint CCTexture2D::getName() { return m_uName; }

GLfloat CCTexture2D::getMaxS() { return m_fMaxS; }

void CCTexture2D::setMaxS(GLfloat maxS) { m_fMaxS = maxS; }

GLfloat CCTexture2D::getMaxT() { return m_fMaxT; }

void CCTexture2D::setMaxT(GLfloat maxT) { m_fMaxT = maxT; }

CCSize CCTexture2D::getContentSize() {
    const float scale = CCDirector::sharedDirector()->getContentScaleFactor();
    return CCSize(m_tContentSize.width / scale, m_tContentSize.height / scale);
}

// An initialised texture without a program of its own has the built-in position-texture program,
// built when first asked for: start-up draws its textures with the sprites' program alone.
CCGLProgram* CCTexture2D::getShaderProgram() {
    if (m_bDefaultProgram) {
        setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture));
    }
    return m_pShaderProgram;
}

void CCTexture2D::setShaderProgram(CCGLProgram* program) {
    m_bDefaultProgram = false;
    CC_SAFE_RETAIN(program);
    CC_SAFE_RELEASE(m_pShaderProgram);
    m_pShaderProgram = program;
}

bool CCTexture2D::initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                               unsigned int pixelsHigh, const CCSize& contentSize) {
    const unsigned int bitsPerPixel =
        pixelFormat == kCCTexture2DPixelFormat_RGB888 ? 24 : bitsPerPixelForFormat(pixelFormat);
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment(pixelsWide * bitsPerPixel / 8));

    glGenTextures(1, &m_uName);
    ccGLBindTexture2D(m_uName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    GLUpload upload;
    if (uploadFormat(pixelFormat, upload)) {
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(upload.format), GLsizei(pixelsWide), GLsizei(pixelsHigh), 0, upload.format,
                     upload.type, data);
    }

    m_tContentSize = contentSize;
    m_uPixelsWide = pixelsWide;
    m_uPixelsHigh = pixelsHigh;
    m_ePixelFormat = pixelFormat;
    m_fMaxS = contentSize.width / static_cast<float>(pixelsWide);
    m_fMaxT = contentSize.height / static_cast<float>(pixelsHigh);
    m_bHasPremultipliedAlpha = false;
    m_bHasMipmaps = false;
    m_bOpaqueStraightAlpha = false;
    setShaderProgram(nullptr);
    m_bDefaultProgram = true;
    return true;
}

bool CCTexture2D::initWithImage(CCImage* uiImage) {
    if (!uiImage) {
        return false;
    }
    const unsigned int maxTextureSize =
        static_cast<unsigned int>(CCConfiguration::sharedConfiguration()->getMaxTextureSize());
    const unsigned int width = uiImage->getWidth();
    const unsigned int height = uiImage->getHeight();
    if (width > maxTextureSize || height > maxTextureSize) {
        return false;
    }
    return initPremultipliedATextureWithImage(uiImage, width, height);
}

bool CCTexture2D::initPremultipliedATextureWithImage(CCImage* image, unsigned int width, unsigned int height) {
    const bool hasAlpha = image->hasAlpha();
    CCTexture2DPixelFormat format = g_defaultAlphaPixelFormat;
    if (!hasAlpha) {
        format = image->getBitsPerComponent() >= 8 ? kCCTexture2DPixelFormat_RGB888 : kCCTexture2DPixelFormat_RGB565;
    }
    const CCSize imageSize(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight()));
    if (keepsImageBytes(format)) {
        initWithData(image->getData(), format, width, height, imageSize);
    } else {
        const std::vector<uint8_t> converted =
            convertPixels(image->getData(), size_t(width) * height, format, hasAlpha);
        initWithData(converted.data(), format, width, height, imageSize);
    }
    m_bHasPremultipliedAlpha = image->isPremultipliedAlpha();
    m_bOpaqueStraightAlpha =
        !m_bHasPremultipliedAlpha && (!hasAlpha || isAlphaFull(image->getData(), size_t(width) * height));
    return true;
}

bool CCTexture2D::initWithPngRows(PngRows& rows) {
    const unsigned int width = rows.width();
    const unsigned int height = rows.height();
    const unsigned int maxTextureSize =
        static_cast<unsigned int>(CCConfiguration::sharedConfiguration()->getMaxTextureSize());
    GLUpload upload;
    // Every decoded image has alpha (opaque when the file has none): the default format for alpha.
    const CCTexture2DPixelFormat format = g_defaultAlphaPixelFormat;
    if (width > maxTextureSize || height > maxTextureSize || !uploadFormat(format, upload)) {
        return false;
    }
    initWithData(nullptr, format, width, height, CCSize(float(width), float(height)));
    std::vector<uint8_t> band(size_t(width) * 4 * std::min(height, kPngBandRows));
    for (unsigned int y = 0; y < height; y += kPngBandRows) {
        const unsigned int count = std::min(kPngBandRows, height - y);
        if (!rows.read(band.data(), count)) {
            return false;
        }
        const size_t pixels = size_t(width) * count;
        const std::vector<uint8_t> converted =
            keepsImageBytes(format) ? std::vector<uint8_t>() : convertPixels(band.data(), pixels, format, true);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, GLint(y), GLsizei(width), GLsizei(count), upload.format, upload.type,
                        converted.empty() ? band.data() : converted.data());
    }
    m_bHasPremultipliedAlpha = rows.hasAlpha();
    // A file without alpha decodes opaque, its alpha straight.
    m_bOpaqueStraightAlpha = !rows.hasAlpha();
    return true;
}

bool CCTexture2D::initWithString(const char* text, ccFontDefinition* textDefinition) {
    int vertical = 0;
    switch (textDefinition->m_vertAlignment) {
        case kCCVerticalTextAlignmentTop:
            vertical = 0x10;
            break;
        case kCCVerticalTextAlignmentCenter:
            vertical = 0x30;
            break;
        case kCCVerticalTextAlignmentBottom:
            vertical = 0x20;
            break;
        default:
            return false;
    }
    int horizontal = 0x2;
    if (textDefinition->m_alignment == kCCTextAlignmentLeft) {
        horizontal = 0x1;
    } else if (textDefinition->m_alignment == kCCTextAlignmentCenter) {
        horizontal = 0x3;
    }
    const ccFontShadow& shadow = textDefinition->m_shadow;
    const ccFontStroke& stroke = textDefinition->m_stroke;
    const bool shadowOn = shadow.m_shadowEnabled;
    const bool strokeOn = stroke.m_strokeEnabled;
    const ccColor3B& fill = textDefinition->m_fontFillColor;

    CCImage* image = new CCImage();
    const bool rendered = image->initWithStringShadowStroke(
        text, int(textDefinition->m_dimensions.width), int(textDefinition->m_dimensions.height),
        static_cast<CCImage::ETextAlign>(vertical | horizontal), textDefinition->m_fontName.c_str(),
        textDefinition->m_fontSize, fill.r / 255.0f, fill.g / 255.0f, fill.b / 255.0f, shadowOn,
        shadowOn ? shadow.m_shadowOffset.width : 0, shadowOn ? shadow.m_shadowOffset.height : 0,
        shadowOn ? shadow.m_shadowOpacity : 0, shadowOn ? shadow.m_shadowBlur : 0, strokeOn,
        strokeOn ? stroke.m_strokeColor.r / 255.0f : 0, strokeOn ? stroke.m_strokeColor.g / 255.0f : 0,
        strokeOn ? stroke.m_strokeColor.b / 255.0f : 0, strokeOn ? stroke.m_strokeSize : 0);
    const bool ok = rendered && initWithImage(image);
    image->release();
    return ok;
}

bool CCTexture2D::initWithPVRFile(const char* file) {
    CCTexturePVR* pvr = new CCTexturePVR();
    if (!pvr->initWithContentsOfFile(file)) {
        return false;  // the loader has released itself
    }
    pvr->setRetainName(true);
    m_uName = pvr->getName();
    m_fMaxS = 1.0f;
    m_fMaxT = 1.0f;
    m_uPixelsWide = pvr->getWidth();
    m_uPixelsHigh = pvr->getHeight();
    m_tContentSize = CCSize(static_cast<float>(m_uPixelsWide), static_cast<float>(m_uPixelsHigh));
    m_bHasPremultipliedAlpha = g_PVRHaveAlphaPremultiplied;
    m_ePixelFormat = pvr->getFormat();
    m_bHasMipmaps = pvr->getNumberOfMipmaps() > 1;
    pvr->release();
    return true;
}

bool CCTexture2D::initWithETCFile(const char* file) {
    CCTextureETC* etc = new CCTextureETC();
    const bool ok = etc->initWithFile(file);
    etc->release();
    return ok;
}

void CCTexture2D::setAliasTexParameters() {
    ccGLBindTexture2D(m_uName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_bHasMipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

unsigned int CCTexture2D::bitsPerPixelForFormat(CCTexture2DPixelFormat format) {
    switch (format) {
        case kCCTexture2DPixelFormat_RGBA8888:
        case kCCTexture2DPixelFormat_RGB888:
            return 32;
        case kCCTexture2DPixelFormat_RGB565:
        case kCCTexture2DPixelFormat_AI88:
        case kCCTexture2DPixelFormat_RGBA4444:
        case kCCTexture2DPixelFormat_RGB5A1:
            return 16;
        case kCCTexture2DPixelFormat_A8:
        case kCCTexture2DPixelFormat_I8:
            return 8;
        case kCCTexture2DPixelFormat_PVRTC4:
            return 4;
        case kCCTexture2DPixelFormat_PVRTC2:
            return 2;
        default:
            return static_cast<unsigned int>(-1);
    }
}

unsigned int CCTexture2D::bitsPerPixelForFormat() { return bitsPerPixelForFormat(m_ePixelFormat); }

void CCTexture2D::setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format) { g_defaultAlphaPixelFormat = format; }

CCTexture2DPixelFormat CCTexture2D::defaultAlphaPixelFormat() { return g_defaultAlphaPixelFormat; }

void CCTexture2D::PVRImagesHavePremultipliedAlpha(bool haveAlphaPremultiplied) {
    g_PVRHaveAlphaPremultiplied = haveAlphaPremultiplied;
}

}  // namespace engine
