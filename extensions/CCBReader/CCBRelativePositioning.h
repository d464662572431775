#ifndef EXTENSIONS_CCBREADER_CCBRELATIVEPOSITIONING_H
#define EXTENSIONS_CCBREADER_CCBRELATIVEPOSITIONING_H

#include "cocoa/CCGeometry.h"

namespace engine {
class CCNode;

namespace extension {

// Position types of scene documents.
enum {
    kCCBPositionTypeRelativeBottomLeft = 0,
    kCCBPositionTypeRelativeTopLeft = 1,
    kCCBPositionTypeRelativeTopRight = 2,
    kCCBPositionTypeRelativeBottomRight = 3,
    kCCBPositionTypePercent = 4,
    kCCBPositionTypeMultiplyResolution = 5,
};

enum {
    kCCBScaleTypeAbsolute = 0,
    kCCBScaleTypeMultiplyResolution = 1,
};

// A document point made absolute within its container.
CCPoint getAbsolutePosition(const CCPoint& pt, int nType, const CCSize& containerSize, const char* pPropName);

// Sets a node's scales, multiplied by the resolution scale for scale type 1.
void setRelativeScale(CCNode* pNode, float fScaleX, float fScaleY, int nType, const char* pPropName);

// Conversion to a 32-bit integer toward zero, back as float. Values past the range saturate and
// NaN gives 0, as the device's conversion does.
float ccbTruncate(float value);

}  // namespace extension
}  // namespace engine

#endif
