#ifndef ENGINE_TOUCH_DISPATCHER_CCTOUCH_H
#define ENGINE_TOUCH_DISPATCHER_CCTOUCH_H

#include "cocoa/CCObject.h"
#include "cocoa/CCGeometry.h"

namespace engine {

// One finger on the screen, in design points with a top-left origin.
class CCTouch : public CCObject {
public:
    CCTouch();

    // Current and previous points converted to GL coordinates by the director.
    CCPoint getLocation() const;
    CCPoint getPreviousLocation() const;
    // The same points as stored (screen coordinates).
    CCPoint getLocationInView() const;
    CCPoint getPreviousLocationInView() const;

    void setTouchInfo(int id, float x, float y);
    int getID() const;

private:
    int m_nId;
    bool m_startPointCaptured;
    CCPoint m_startPoint;
    CCPoint m_point;
    CCPoint m_prevPoint;
};

}  // namespace engine

#endif
