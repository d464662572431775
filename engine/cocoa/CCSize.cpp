#include "cocoa/CCSize.h"

#include <cfloat>
#include <cmath>

namespace engine {

const CCSize CCSizeZero = CCSize(0, 0);

void CCSize::setSize(float w, float h) {
    width = w;
    height = h;
}

bool CCSize::equals(const CCSize& target) const {
    return std::fabs(width - target.width) < FLT_EPSILON && std::fabs(height - target.height) < FLT_EPSILON;
}

}  // namespace engine
