#include "textures/CCTexturePVR.h"

#include "CCConfiguration.h"
#include "platform/CCFileUtils.h"
#include "shaders/ccGLStateCache.h"
#include "support/zip_support/ZipUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

namespace {

const GLenum kUnused = 0xFFFFFFFFu;

enum PVRFormat {
    kBGRA8888,
    kRGBA8888,
    kRGBA4444,
    kRGBA5551,
    kRGB565,
    kRGB888,
    kA8,
    kL8,
    kLA88,
    kPVRTC2RGB,
    kPVRTC2RGBA,
    kPVRTC4RGB,
    kPVRTC4RGBA,
};

const ccPVRTexturePixelFormatInfo kFormats[] = {
    {GL_RGBA, GL_BGRA_EXT, GL_UNSIGNED_BYTE, 32, false, true, kCCTexture2DPixelFormat_RGBA8888},
    {GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, 32, false, true, kCCTexture2DPixelFormat_RGBA8888},
    {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 16, false, true, kCCTexture2DPixelFormat_RGBA4444},
    {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 16, false, true, kCCTexture2DPixelFormat_RGB5A1},
    {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 16, false, false, kCCTexture2DPixelFormat_RGB565},
    {GL_RGB, GL_RGB, GL_UNSIGNED_BYTE, 24, false, false, kCCTexture2DPixelFormat_RGB888},
    {GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE, 8, false, false, kCCTexture2DPixelFormat_A8},
    {GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE, 8, false, false, kCCTexture2DPixelFormat_I8},
    {GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 16, false, true, kCCTexture2DPixelFormat_AI88},
    {GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG, kUnused, kUnused, 2, true, false, kCCTexture2DPixelFormat_PVRTC2},
    {GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG, kUnused, kUnused, 2, true, true, kCCTexture2DPixelFormat_PVRTC2},
    {GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG, kUnused, kUnused, 4, true, false, kCCTexture2DPixelFormat_PVRTC4},
    {GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, kUnused, kUnused, 4, true, true, kCCTexture2DPixelFormat_PVRTC4},
};

struct V2Type {
    uint32_t pixelType;
    PVRFormat format;
};

const V2Type kV2Types[] = {
    {0x1A, kBGRA8888}, {0x12, kRGBA8888}, {0x10, kRGBA4444}, {0x11, kRGBA5551},   {0x13, kRGB565},     {0x15, kRGB888},
    {0x1B, kA8},       {0x16, kL8},       {0x17, kLA88},     {0x18, kPVRTC2RGBA}, {0x19, kPVRTC4RGBA},
};

struct V3Type {
    uint32_t low;
    uint32_t high;
    PVRFormat format;
};

const V3Type kV3Types[] = {
    {0x61726762, 0x08080808, kBGRA8888},
    {0x61626772, 0x08080808, kRGBA8888},
    {0x61626772, 0x04040404, kRGBA4444},
    {0x61626772, 0x01050505, kRGBA5551},
    {0x00626772, 0x00050605, kRGB565},
    {0x00626772, 0x00080808, kRGB888},
    {0x00000061, 0x00000008, kA8},
    {0x0000006C, 0x00000008, kL8},
    {0x0000616C, 0x00000808, kLA88},
    {0, 0, kPVRTC2RGB},
    {1, 0, kPVRTC2RGBA},
    {2, 0, kPVRTC4RGB},
    {3, 0, kPVRTC4RGBA},
};

const uint32_t kPVRv2Tag = 0x21525650;
const uint32_t kPVRv3Version = 0x03525650;
const unsigned int kHeaderLength = 52;

uint32_t word(const unsigned char* data, unsigned int offset) {
    return uint32_t(data[offset]) | uint32_t(data[offset + 1]) << 8 | uint32_t(data[offset + 2]) << 16 |
           uint32_t(data[offset + 3]) << 24;
}

bool isPowerOfTwo(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

// PVRTC formats are known only where the GPU takes them.
const ccPVRTexturePixelFormatInfo* usableFormat(PVRFormat format) {
    const ccPVRTexturePixelFormatInfo* info = &kFormats[format];
    if (info->compressed && !CCConfiguration::sharedConfiguration()->supportsPVRTC()) {
        return nullptr;
    }
    return info;
}

// Bytes the GL upload of one level reads, in 64 bits: a large level's size does not fit in 32.
uint64_t uploadBytes(const ccPVRTexturePixelFormatInfo* info, uint64_t computed, uint32_t w, uint32_t h) {
    return info->compressed ? computed : uint64_t(w) * h * info->bpp / 8;
}

// Level 0 must fit the GPU's texture size; the driver is not asked for anything larger.
bool fitsTheGPU(uint32_t width, uint32_t height) {
    const int maxSize = CCConfiguration::sharedConfiguration()->getMaxTextureSize();
    return maxSize <= 0 || (width <= uint32_t(maxSize) && height <= uint32_t(maxSize));
}

}  // namespace

CCTexturePVR::CCTexturePVR()
    : m_uNumberOfMipmaps(0),
      m_uWidth(0),
      m_uHeight(0),
      m_uName(0),
      m_bHasAlpha(false),
      m_bHasPremultipliedAlpha(false),
      m_bForcePremultipliedAlpha(false),
      m_bRetainName(false),
      m_eFormat(kCCTexture2DPixelFormat_RGBA8888),
      m_pPixelFormatInfo(nullptr) {
    std::memset(m_asMipmaps, 0, sizeof(m_asMipmaps));
}

CCTexturePVR::~CCTexturePVR() {
    if (m_uName != 0 && !m_bRetainName) {
        ccGLDeleteTexture(m_uName);
    }
}

void CCTexturePVR::setPixelFormat(const ccPVRTexturePixelFormatInfo* info) {
    m_pPixelFormatInfo = info;
    m_eFormat = info->ccPixelFormat;
}

bool CCTexturePVR::cutLevels(unsigned char* data, unsigned int budget, unsigned int count) {
    const ccPVRTexturePixelFormatInfo* info = m_pPixelFormatInfo;
    if (info == &kFormats[kBGRA8888] && !CCConfiguration::sharedConfiguration()->supportsBGRA8888()) {
        return false;
    }
    unsigned int blockSize = 1;
    unsigned int blockWidth = 1;
    unsigned int blockHeight = 1;
    if (info->ccPixelFormat == kCCTexture2DPixelFormat_PVRTC4) {
        blockSize = 16;
        blockWidth = 4;
        blockHeight = 4;
    } else if (info->ccPixelFormat == kCCTexture2DPixelFormat_PVRTC2) {
        blockSize = 32;
        blockWidth = 8;
        blockHeight = 4;
    }
    unsigned int w = m_uWidth;
    unsigned int h = m_uHeight;
    unsigned int used = 0;
    m_uNumberOfMipmaps = 0;
    while (count == 0 ? used < budget : m_uNumberOfMipmaps < count) {
        if (m_uNumberOfMipmaps >= CC_PVRMIPMAP_MAX) {
            return false;
        }
        const uint64_t across = std::max(w / blockWidth, 2u);
        const uint64_t down = std::max(h / blockHeight, 2u);
        const uint64_t computed = across * down * (blockSize * info->bpp / 8);
        const unsigned int size = unsigned(std::min<uint64_t>(computed, budget - used));
        // A level the data holds only in part fails the load: the upload would read past it.
        if (size < uploadBytes(info, computed, w, h)) {
            return false;
        }
        m_asMipmaps[m_uNumberOfMipmaps].address = data + used;
        m_asMipmaps[m_uNumberOfMipmaps].len = size;
        ++m_uNumberOfMipmaps;
        used += size;
        w = std::max(w >> 1, 1u);
        h = std::max(h >> 1, 1u);
    }
    return true;
}

bool CCTexturePVR::unpackPVRv2Data(unsigned char* data, unsigned int len) {
    if (len < kHeaderLength || word(data, 44) != kPVRv2Tag) {
        return false;
    }
    const uint32_t height = word(data, 4);
    const uint32_t width = word(data, 8);
    const uint32_t pixelType = word(data, 16) & 0xFF;
    const uint32_t dataLength = word(data, 20);
    if (!fitsTheGPU(width, height) ||
        (!CCConfiguration::sharedConfiguration()->supportsNPOT() && (!isPowerOfTwo(width) || !isPowerOfTwo(height)))) {
        return false;
    }
    const ccPVRTexturePixelFormatInfo* info = nullptr;
    for (const V2Type& type : kV2Types) {
        if (type.pixelType == pixelType) {
            info = usableFormat(type.format);
        }
    }
    if (!info) {
        return false;
    }
    setPixelFormat(info);
    m_uWidth = width;
    m_uHeight = height;
    m_bHasAlpha = word(data, 40) != 0;
    m_uNumberOfMipmaps = 0;
    if (dataLength == 0) {
        return true;
    }
    if (dataLength > len - kHeaderLength) {
        return false;
    }
    return cutLevels(data + kHeaderLength, dataLength, 0);
}

bool CCTexturePVR::unpackPVRv3Data(unsigned char* data, unsigned int len) {
    if (len < kHeaderLength || word(data, 0) != kPVRv3Version) {
        return false;
    }
    const uint32_t low = word(data, 8);
    const uint32_t high = word(data, 12);
    const ccPVRTexturePixelFormatInfo* info = nullptr;
    for (const V3Type& type : kV3Types) {
        if (type.low == low && type.high == high) {
            info = usableFormat(type.format);
        }
    }
    if (!info) {
        return false;
    }
    setPixelFormat(info);
    m_bHasAlpha = info->alpha;
    m_bForcePremultipliedAlpha = true;
    m_bHasPremultipliedAlpha = (word(data, 4) & 2) != 0;
    m_uHeight = word(data, 24);
    m_uWidth = word(data, 28);
    if (!fitsTheGPU(m_uWidth, m_uHeight)) {
        return false;
    }
    const uint32_t levels = word(data, 44);
    const uint32_t metadataLength = word(data, 48);
    m_uNumberOfMipmaps = 0;
    if (levels == 0) {
        return true;
    }
    if (metadataLength > len - kHeaderLength || levels > CC_PVRMIPMAP_MAX) {
        return false;
    }
    const unsigned int start = kHeaderLength + metadataLength;
    return cutLevels(data + start, len - start, levels);
}

bool CCTexturePVR::createGLTexture() {
    if (m_uNumberOfMipmaps == 0) {
        return true;
    }
    if (m_uName != 0) {
        ccGLDeleteTexture(m_uName);
        m_uName = 0;
    }
    const ccPVRTexturePixelFormatInfo* info = m_pPixelFormatInfo;
    if (info->compressed && !CCConfiguration::sharedConfiguration()->supportsPVRTC()) {
        return false;
    }
    while (glGetError() != GL_NO_ERROR) {
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenTextures(1, &m_uName);
    ccGLBindTexture2D(m_uName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    m_uNumberOfMipmaps == 1 ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    GLsizei w = GLsizei(m_uWidth);
    GLsizei h = GLsizei(m_uHeight);
    for (unsigned int i = 0; i < m_uNumberOfMipmaps; ++i) {
        const CCPVRMipmap& level = m_asMipmaps[i];
        if (info->compressed) {
            glCompressedTexImage2D(GL_TEXTURE_2D, GLint(i), info->internalFormat, w, h, 0, GLsizei(level.len),
                                   level.address);
        } else {
            glTexImage2D(GL_TEXTURE_2D, GLint(i), GLint(info->internalFormat), w, h, 0, info->format, info->type,
                         level.address);
        }
        if (glGetError() != GL_NO_ERROR) {
            return false;
        }
        w = std::max(w >> 1, 1);
        h = std::max(h >> 1, 1);
    }
    return true;
}

bool CCTexturePVR::initWithContentsOfFile(const char* path) {
    std::string lower = path ? path : "";
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    unsigned char* data = nullptr;
    long length = 0;
    bool fromMalloc = true;
    if (lower.find(".ccz") != std::string::npos) {
        length = ZipUtils::ccInflateCCZFile(path, &data);
    } else if (lower.find(".gz") != std::string::npos) {
        length = ZipUtils::ccInflateGZipFile(path, &data);
    } else {
        unsigned long size = 0;
        data = CCFileUtils::sharedFileUtils()->getFileData(path, "rb", &size);
        length = data ? long(std::min<unsigned long>(size, 0x7FFFFFFFul)) : -1;
        fromMalloc = false;
    }

    m_pPixelFormatInfo = nullptr;
    m_bHasAlpha = false;
    m_bHasPremultipliedAlpha = false;
    m_bForcePremultipliedAlpha = false;
    m_bRetainName = false;
    m_uNumberOfMipmaps = 0;
    m_uWidth = 0;
    m_uHeight = 0;
    m_uName = 0;

    bool ok = false;
    if (length >= 0 && data) {
        const unsigned int len = unsigned(length);
        ok = (unpackPVRv2Data(data, len) || unpackPVRv3Data(data, len)) && createGLTexture();
    }
    if (fromMalloc) {
        std::free(data);
    } else {
        delete[] data;
    }
    std::memset(m_asMipmaps, 0, sizeof(m_asMipmaps));
    if (!ok) {
        release();
    }
    return ok;
}

}  // namespace engine
