#ifndef ENGINE_TEXTURES_CCFONTDEFINITION_H
#define ENGINE_TEXTURES_CCFONTDEFINITION_H

#include <string>

#include "ccTypes.h"
#include "cocoa/CCGeometry.h"

namespace engine {

typedef enum {
    kCCTextAlignmentLeft = 0,
    kCCTextAlignmentCenter = 1,
    kCCTextAlignmentRight = 2,
} CCTextAlignment;

typedef enum {
    kCCVerticalTextAlignmentTop = 0,
    kCCVerticalTextAlignmentCenter = 1,
    kCCVerticalTextAlignmentBottom = 2,
} CCVerticalTextAlignment;

struct ccFontShadow {
    bool m_shadowEnabled = false;
    CCSize m_shadowOffset;
    float m_shadowBlur;
    float m_shadowOpacity;
};

struct ccFontStroke {
    bool m_strokeEnabled = false;
    ccColor3B m_strokeColor;
    float m_strokeSize;
};

// One text-rendering request.
typedef struct _ccFontDefinition {
    std::string m_fontName;
    int m_fontSize;
    CCTextAlignment m_alignment = kCCTextAlignmentCenter;
    CCVerticalTextAlignment m_vertAlignment = kCCVerticalTextAlignmentTop;
    CCSize m_dimensions;
    ccColor3B m_fontFillColor = {255, 255, 255};
    ccFontShadow m_shadow;
    ccFontStroke m_stroke;
} ccFontDefinition;

}  // namespace engine

#endif
