#include "CCBReader/CCBRelativePositioning.h"

#include <climits>
#include <cmath>

#include "CCBReader/CCBReader.h"
#include "base_nodes/CCNode.h"

namespace engine {
namespace extension {

CCPoint getAbsolutePosition(const CCPoint& pt, int nType, const CCSize& containerSize, const char*) {
    switch (nType) {
        case kCCBPositionTypeRelativeBottomLeft:
            return pt;
        case kCCBPositionTypeRelativeTopLeft:
            return CCPoint(pt.x, containerSize.height - pt.y);
        case kCCBPositionTypeRelativeTopRight:
            return CCPoint(containerSize.width - pt.x, containerSize.height - pt.y);
        case kCCBPositionTypeRelativeBottomRight:
            return CCPoint(containerSize.width - pt.x, pt.y);
        case kCCBPositionTypePercent:
            return CCPoint(ccbTruncate(pt.x * containerSize.width / 100.0f),
                           ccbTruncate(pt.y * containerSize.height / 100.0f));
        case kCCBPositionTypeMultiplyResolution: {
            float scale = CCBReader::getResolutionScale();
            return CCPoint(pt.x * scale, pt.y * scale);
        }
        default:
            return CCPoint(0, 0);
    }
}

float ccbTruncate(float value) {
    if (std::isnan(value)) {
        return 0.0f;
    }
    // INT_MAX is not a float: 2^31 is the first value past the range.
    if (value >= 2147483648.0f) {
        return static_cast<float>(INT_MAX);
    }
    if (value <= static_cast<float>(INT_MIN)) {
        return static_cast<float>(INT_MIN);
    }
    return static_cast<float>(static_cast<int>(value));
}

void setRelativeScale(CCNode* pNode, float fScaleX, float fScaleY, int nType, const char*) {
    if (nType == kCCBScaleTypeMultiplyResolution) {
        float scale = CCBReader::getResolutionScale();
        fScaleX *= scale;
        fScaleY *= scale;
    }
    pNode->setScaleX(fScaleX);
    pNode->setScaleY(fScaleY);
}

}  // namespace extension
}  // namespace engine
