#include "touch_dispatcher/CCTouch.h"

#include "CCDirector.h"

namespace engine {

CCTouch::CCTouch() : m_nId(0), m_startPointCaptured(false) {}

CCPoint CCTouch::getLocation() const { return CCDirector::sharedDirector()->convertToGL(m_point); }

CCPoint CCTouch::getPreviousLocation() const { return CCDirector::sharedDirector()->convertToGL(m_prevPoint); }

CCPoint CCTouch::getLocationInView() const { return m_point; }
CCPoint CCTouch::getPreviousLocationInView() const { return m_prevPoint; }

void CCTouch::setTouchInfo(int id, float x, float y) {
    m_nId = id;
    m_prevPoint = m_point;
    m_point.x = x;
    m_point.y = y;
    if (!m_startPointCaptured) {
        m_startPoint = m_point;
        m_startPointCaptured = true;
    }
}

int CCTouch::getID() const { return m_nId; }

}  // namespace engine
