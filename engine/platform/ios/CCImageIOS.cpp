#include "platform/CCImage.h"

#include "CoreGraphics/CGContext.h"
#include "UIKit/UIFont.h"
#include "UIKit/UIGraphics.h"
#include "UIKit/UIStringDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace engine {

namespace {

const CGFloat kNoLimit = 2147483648.0;

bool alphaInfoHasAlpha(CGImageAlphaInfo info) {
    return info == kCGImageAlphaPremultipliedLast || info == kCGImageAlphaPremultipliedFirst ||
           info == kCGImageAlphaLast || info == kCGImageAlphaFirst;
}

// The face name of a font given as a file: last path component without its extension.
std::string faceName(const char* fontName) {
    std::string name = fontName ? fontName : "";
    const size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) {
        name = name.substr(slash + 1);
    }
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) {
        name = name.substr(0, dot);
    }
    return name;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

CGSize measureLines(const std::string& text, const UIFont& font, int width, int height) {
    const CGSize constraint = CGSizeMake(width > 0 ? width : kNoLimit, height > 0 ? height : kNoLimit);
    CGSize measured = CGSizeMake(0, 0);
    for (const std::string& line : splitLines(text)) {
        const CGSize size = UIStringSizeWithFont(line, font, constraint, UILineBreakModeWordWrap);
        measured.width = std::max(measured.width, size.width);
        measured.height += size.height;
    }
    return measured;
}

int verticalStart(int height, CGFloat measuredHeight, int verticalAlignment) {
    if (height <= measuredHeight) {
        return 0;
    }
    if (verticalAlignment == 1) {
        return 0;
    }
    if (verticalAlignment == 3) {
        return int((height - measuredHeight) / 2);
    }
    return int(height - measuredHeight);
}

UITextAlignment horizontalAlignment(int code) {
    if (code == 2) {
        return UITextAlignmentRight;
    }
    return code == 3 ? UITextAlignmentCenter : UITextAlignmentLeft;
}

}  // namespace

bool CCImage::initWithSystemDecoder(void* pData, int nDataLen) {
    CGImageRef image = CGImageCreateWithData(pData, size_t(nDataLen));
    if (!image) {
        return false;
    }
    const size_t width = CGImageGetWidth(image);
    const size_t height = CGImageGetHeight(image);
    const bool hasAlpha = alphaInfoHasAlpha(CGImageGetAlphaInfo(image));
    CGColorSpaceRef space = CGColorSpaceRetain(CGImageGetColorSpace(image));
    // Sizes are kept in 16 bits: larger images are refused rather than cut.
    if (!space || width > 0xFFFF || height > 0xFFFF) {
        CGColorSpaceRelease(space);
        CGImageRelease(image);
        return false;
    }
    unsigned char* data = new unsigned char[width * height * 4];
    const uint32_t info =
        (hasAlpha ? kCGImageAlphaPremultipliedLast : kCGImageAlphaNoneSkipLast) | kCGBitmapByteOrder32Big;
    CGContextRef context = CGBitmapContextCreate(data, width, height, 8, width * 4, space, info);
    CGColorSpaceRelease(space);
    if (!context) {
        delete[] data;
        CGImageRelease(image);
        return false;
    }
    const CGRect whole = CGRectMake(0, 0, CGFloat(width), CGFloat(height));
    CGContextClearRect(context, whole);
    CGContextDrawImage(context, whole, image);
    CGContextRelease(context);
    CGImageRelease(image);

    delete[] m_pData;
    m_pData = data;
    m_nWidth = static_cast<unsigned short>(width);
    m_nHeight = static_cast<unsigned short>(height);
    m_nBitsPerComponent = 8;
    m_bHasAlpha = true;
    m_bPreMulti = hasAlpha;
    return true;
}

bool CCImage::initWithStringShadowStroke(const char* pText, int nWidth, int nHeight, ETextAlign eAlignMask,
                                         const char* pFontName, int nSize, float textTintR, float textTintG,
                                         float textTintB, bool shadow, float shadowOffsetX, float shadowOffsetY, float,
                                         float shadowBlur, bool stroke, float strokeR, float strokeG, float strokeB,
                                         float strokeSize) {
    if (!pText) {
        return false;
    }
    std::shared_ptr<UIFont> font = UIFont::fontWithName(faceName(pFontName), nSize);
    if (!font) {
        font = UIFont::systemFontOfSize(nSize);
    }
    if (!font) {
        return false;
    }
    const std::string text = pText;
    const CGSize measured = measureLines(text, *font, nWidth, nHeight);
    const int startY = verticalStart(nHeight, measured.height, (eAlignMask >> 4) & 0x0F);

    const int strokeMargin = stroke ? int(std::ceil(strokeSize)) : 0;
    int marginX = strokeMargin;
    int marginY = strokeMargin;
    if (shadow) {
        marginX = std::max(strokeMargin, std::abs(int(shadowOffsetX)));
        marginY = std::max(strokeMargin, std::abs(int(shadowOffsetY)));
    }
    const int bitmapWidth = (nWidth > 0 && nWidth > measured.width ? nWidth : int(measured.width)) + marginX;
    const int bitmapHeight = (nHeight > 0 && nHeight > measured.height ? nHeight : int(measured.height)) + marginY;
    if (bitmapWidth <= 0 || bitmapHeight <= 0 || bitmapWidth > 0xFFFF || bitmapHeight > 0xFFFF) {
        return false;
    }
    const size_t bytes = size_t(bitmapWidth) * size_t(bitmapHeight) * 4;
    unsigned char* data = new unsigned char[bytes];
    std::memset(data, 0, bytes);

    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGContextRef context =
        CGBitmapContextCreate(data, size_t(bitmapWidth), size_t(bitmapHeight), 8, size_t(bitmapWidth) * 4, space,
                              kCGImageAlphaPremultipliedLast | kCGBitmapByteOrder32Big);
    CGColorSpaceRelease(space);
    if (!context) {
        delete[] data;
        return false;
    }
    CGContextSetRGBFillColor(context, textTintR, textTintG, textTintB, 1);
    CGContextTranslateCTM(context, 0, bitmapHeight - marginY);
    CGContextScaleCTM(context, 1, -1);
    UIGraphicsPushContext(context);
    if (stroke) {
        CGContextSetTextDrawingMode(context, kCGTextFillStroke);
        CGContextSetRGBStrokeColor(context, strokeR, strokeG, strokeB, 1);
        CGContextSetLineWidth(context, strokeSize);
    }
    if (shadow) {
        CGContextSetShadow(context, CGSizeMake(shadowOffsetX, shadowOffsetY), shadowBlur);
    }
    const CGRect rect = CGRectMake(shadowOffsetX < 0 ? marginX : 0, shadowOffsetY > 0 ? startY : startY - marginY,
                                   bitmapWidth - marginX, bitmapHeight - marginY);
    UIStringDrawInRect(text, rect, *font, UILineBreakModeWordWrap, horizontalAlignment(eAlignMask & 0x0F));
    UIGraphicsPopContext();
    CGContextRelease(context);

    delete[] m_pData;
    m_pData = data;
    m_nWidth = static_cast<unsigned short>(bitmapWidth);
    m_nHeight = static_cast<unsigned short>(bitmapHeight);
    m_nBitsPerComponent = 8;
    m_bHasAlpha = true;
    m_bPreMulti = true;
    return true;
}

}  // namespace engine
