#include "platform/CCImage.h"

#include "platform/CCFileUtils.h"

#include <webp/decode.h>

#include <cstring>
#include <string>

namespace engine {

namespace {

// The most pixels a WebP file may ask for, the bound the system decoder keeps too: 128 MB of RGBA.
const size_t kMaxWebpPixels = size_t(1) << 25;

}  // namespace

CCImage::CCImage()
    : m_nWidth(0), m_nHeight(0), m_nBitsPerComponent(0), m_pData(nullptr), m_bHasAlpha(false), m_bPreMulti(false) {}

CCImage::~CCImage() { delete[] m_pData; }

bool CCImage::initWithImageFile(const char* strPath, EImageFormat imageType) {
    const std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(strPath);
    return initWithFullPath(fullPath.c_str(), imageType);
}

// On the image-loading thread: the file is read without the shared file utilities, which the main
// thread may purge (the director's end) while an image is being loaded.
bool CCImage::initWithImageFileThreadSafe(const char* fullpath, EImageFormat imageType) {
    unsigned long size = 0;
    unsigned char* data = CCFileUtils::readWholeFile(fullpath, "rb", &size);
    return initWithFileData(data, size, imageType);
}

bool CCImage::initWithFullPath(const char* fullpath, EImageFormat imageType) {
    unsigned long size = 0;
    unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData(fullpath, "rb", &size);
    return initWithFileData(data, size, imageType);
}

bool CCImage::initWithFileData(unsigned char* data, unsigned long size, EImageFormat imageType) {
    bool ok = false;
    if (data && size > 0 && size <= 0x7FFFFFFFul) {
        ok = initWithImageData(data, int(size), imageType);
    }
    delete[] data;
    return ok;
}

bool CCImage::initWithImageData(void* pData, int nDataLen, EImageFormat eFmt, int nWidth, int nHeight,
                                int nBitsPerComponent) {
    if (!pData || nDataLen <= 0) {
        return false;
    }
    if (eFmt == kFmtWebp) {
        return initWithWebpData(pData, nDataLen);
    }
    if (eFmt == kFmtRawData) {
        return initWithRawData(pData, nDataLen, nWidth, nHeight, nBitsPerComponent);
    }
    return initWithSystemDecoder(pData, nDataLen);
}

bool CCImage::initWithRawData(void* pData, int, int nWidth, int nHeight, int nBitsPerComponent) {
    if (nWidth <= 0 || nHeight <= 0 || nWidth > 0xFFFF || nHeight > 0xFFFF) {
        return false;
    }
    m_nBitsPerComponent = nBitsPerComponent;
    m_nHeight = static_cast<unsigned short>(nHeight);
    m_nWidth = static_cast<unsigned short>(nWidth);
    m_bHasAlpha = true;
    const size_t bytes = size_t(nWidth) * size_t(nHeight) * 4;
    delete[] m_pData;
    m_pData = new unsigned char[bytes];
    std::memcpy(m_pData, pData, bytes);
    return true;
}

bool CCImage::initWithWebpData(void* pData, int nDataLen) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) {
        return false;
    }
    if (WebPGetFeatures(static_cast<const uint8_t*>(pData), size_t(nDataLen), &config.input) != VP8_STATUS_OK) {
        return false;
    }
    const int width = config.input.width;
    const int height = config.input.height;
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF ||
        size_t(width) * size_t(height) > kMaxWebpPixels) {
        return false;
    }
    const size_t bytes = size_t(width) * 4 * size_t(height);
    delete[] m_pData;
    m_pData = new unsigned char[bytes];
    config.output.colorspace = MODE_RGBA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = m_pData;
    config.output.u.RGBA.stride = width * 4;
    config.output.u.RGBA.size = bytes;
    m_nBitsPerComponent = 8;
    m_nWidth = static_cast<unsigned short>(width);
    m_nHeight = static_cast<unsigned short>(height);
    m_bHasAlpha = true;
    if (WebPDecode(static_cast<const uint8_t*>(pData), size_t(nDataLen), &config) != VP8_STATUS_OK) {
        delete[] m_pData;
        m_pData = nullptr;
        m_nWidth = 0;
        m_nHeight = 0;
        return false;
    }
    return true;
}

bool CCImage::initWithString(const char* pText, int nWidth, int nHeight, ETextAlign eAlignMask, const char* pFontName,
                             int nSize) {
    return initWithStringShadowStroke(pText, nWidth, nHeight, eAlignMask, pFontName, nSize, 1, 1, 1, false, 0, 0, 0, 0,
                                      false, 1, 1, 1, 1);
}

}  // namespace engine
