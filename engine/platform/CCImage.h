#ifndef ENGINE_PLATFORM_CCIMAGE_H
#define ENGINE_PLATFORM_CCIMAGE_H

#include "cocoa/CCObject.h"

namespace engine {

// An in-memory bitmap of 8-bit R, G, B, A pixels, rows top to bottom: decoded from an image
// file, copied from raw pixels, or text rendered with the platform's fonts.
class CCImage : public CCObject {
public:
    typedef enum {
        kFmtJpg = 0,
        kFmtPng,
        kFmtTiff,
        kFmtWebp,
        kFmtRawData,
        kFmtUnKnown,
    } EImageFormat;

    // Low four bits horizontal (1 left, 2 right, 3 centre), high four bits vertical
    // (1 top, 2 bottom, 3 centre).
    typedef enum {
        kAlignCenter = 0x33,
        kAlignTop = 0x13,
        kAlignTopRight = 0x12,
        kAlignRight = 0x32,
        kAlignBottomRight = 0x22,
        kAlignBottom = 0x23,
        kAlignBottomLeft = 0x21,
        kAlignLeft = 0x31,
        kAlignTopLeft = 0x11,
    } ETextAlign;

    CCImage();
    virtual ~CCImage();

    bool initWithImageFile(const char* strPath, EImageFormat imageType = kFmtPng);
    // The path is used as it stands; safe on a loader thread.
    bool initWithImageFileThreadSafe(const char* fullpath, EImageFormat imageType = kFmtPng);
    bool initWithImageData(void* pData, int nDataLen, EImageFormat eFmt = kFmtUnKnown, int nWidth = 0, int nHeight = 0,
                           int nBitsPerComponent = 8);
    // Copies width x height x 4 bytes; the caller guarantees the data holds them.
    bool initWithRawData(void* pData, int nDataLen, int nWidth, int nHeight, int nBitsPerComponent);
    bool initWithWebpData(void* pData, int nDataLen);

    // Width and height 0 mean no limit. Main thread only.
    bool initWithString(const char* pText, int nWidth = 0, int nHeight = 0, ETextAlign eAlignMask = kAlignCenter,
                        const char* pFontName = nullptr, int nSize = 0);
    bool initWithStringShadowStroke(const char* pText, int nWidth, int nHeight, ETextAlign eAlignMask,
                                    const char* pFontName, int nSize, float textTintR, float textTintG, float textTintB,
                                    bool shadow, float shadowOffsetX, float shadowOffsetY, float shadowOpacity,
                                    float shadowBlur, bool stroke, float strokeR, float strokeG, float strokeB,
                                    float strokeSize);

    unsigned char* getData() { return m_pData; }
    int getDataLen() { return int(m_nWidth) * int(m_nHeight) * 4; }
    bool hasAlpha() { return m_bHasAlpha; }
    bool isPremultipliedAlpha() { return m_bPreMulti; }
    unsigned short getWidth() { return m_nWidth; }
    unsigned short getHeight() { return m_nHeight; }
    int getBitsPerComponent() { return m_nBitsPerComponent; }

protected:
    // Reads the file at a full path and decodes it.
    bool initWithFullPath(const char* fullpath, EImageFormat imageType);
    // Decodes a file's new[] bytes and frees them.
    bool initWithFileData(unsigned char* data, unsigned long size, EImageFormat imageType);
    // The platform decoder for PNG, JPEG and data it recognises by itself.
    bool initWithSystemDecoder(void* pData, int nDataLen);

    unsigned short m_nWidth;
    unsigned short m_nHeight;
    int m_nBitsPerComponent;
    unsigned char* m_pData;
    bool m_bHasAlpha;
    bool m_bPreMulti;

private:
    CCImage(const CCImage&);
    CCImage& operator=(const CCImage&);
};

}  // namespace engine

#endif
