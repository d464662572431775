#include "cocoa/CCRect.h"

namespace engine {

const CCRect CCRectZero = CCRect(0, 0, 0, 0);

void CCRect::setRect(float x, float y, float width, float height) {
    origin = CCPoint(x, y);
    size.setSize(width, height);
}

bool CCRect::equals(const CCRect& rect) const { return origin.equals(rect.origin) && size.equals(rect.size); }

bool CCRect::containsPoint(const CCPoint& point) const {
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool CCRect::intersectsRect(const CCRect& rect) const {
    return !(getMaxX() < rect.getMinX() || rect.getMaxX() < getMinX() || getMaxY() < rect.getMinY() ||
             rect.getMaxY() < getMinY());
}

}  // namespace engine
