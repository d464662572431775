#ifndef ENGINE_COCOA_CCRECT_H
#define ENGINE_COCOA_CCRECT_H

#include "cocoa/CCPoint.h"
#include "cocoa/CCSize.h"

namespace engine {

// Origin and size; negative sizes are kept as they are.
class CCRect {
public:
    CCPoint origin;
    CCSize size;

    constexpr CCRect() {}
    constexpr CCRect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    void setRect(float x, float y, float width, float height);
    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    bool equals(const CCRect& rect) const;
    bool containsPoint(const CCPoint& point) const;
    bool intersectsRect(const CCRect& rect) const;
};

extern const CCRect CCRectZero;

}  // namespace engine

#endif
