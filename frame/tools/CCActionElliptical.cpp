#include "tools/CCActionElliptical.h"

#include <algorithm>
#include <cmath>

#include "actions/CCActionSupport.h"
#include "base_nodes/CCNode.h"
#include "base_nodes/CCRGBAProtocol.h"

namespace engine {

namespace {

const double kTurn = 6.2831852;

// An angle brought into [0, 1]; exactly 1 stays 1.
float wrapped(float a) {
    if (a < 0) {
        return a < -1 ? a - std::trunc(a) + 1 : a + 1;
    }
    if (a > 1) {
        return a - std::trunc(a);
    }
    return a;
}

}  // namespace

CCActionElliptical* CCActionElliptical::create(float duration, const CCEllipseConfig& config, float speed,
                                               bool clockwise) {
    CCActionElliptical* action = new CCActionElliptical();
    action->init(duration, config, speed, clockwise);
    action->autorelease();
    return action;
}

bool CCActionElliptical::init(float duration, const CCEllipseConfig& config, float speed, bool clockwise) {
    initWithDuration(duration);
    m_config = config;
    m_fSpeed = speed;
    m_bClockwise = clockwise;
    m_fAngle = config.startAngle;
    m_fScaleBase = 2 * config.middleScale - config.frontScale;
    m_fScaleSlope = config.ry > 0 ? (config.frontScale - config.middleScale) / config.ry : config.middleScale;
    return true;
}

CCActionElliptical::~CCActionElliptical() {
    if (m_pFinishTarget && m_pfnFinish) {
        (m_pFinishTarget->*m_pfnFinish)(m_pFinishArgument);
    }
    CC_SAFE_RELEASE(m_pFinishArgument);
}

CCObject* CCActionElliptical::copyWithZone(CCZone* zone) {
    CCActionCopy<CCActionElliptical> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->init(m_fDuration, m_config, m_fSpeed, m_bClockwise);
    return copy.object();
}

CCActionInterval* CCActionElliptical::reverse() { return create(m_fDuration, m_config, m_fSpeed, !m_bClockwise); }

void CCActionElliptical::setUpdateListener(CCObject* target, SEL_EllipticalUpdate callback) {
    m_pUpdateTarget = target;
    m_pfnUpdate = callback;
}

void CCActionElliptical::setFinishListener(CCObject* target, SEL_CallFuncO callback, CCObject* argument) {
    m_pFinishTarget = target;
    m_pfnFinish = callback;
    assignRetained(m_pFinishArgument, argument);
}

void CCActionElliptical::setDuration(float duration) {
    initWithDuration(duration);
    m_elapsed = 0;
    m_bFirstTick = true;
}

void CCActionElliptical::update(float t) {
    if (!m_pTarget) {
        return;
    }
    float a = m_config.startAngle;
    if (m_fDuration > 0.000001f && t > 0.000001f) {
        a = wrapped(m_bClockwise ? a + m_fSpeed * t : a - m_fSpeed * t);
    }
    double theta = a * kTurn;
    CCPoint offset(static_cast<float>(-m_config.rx * std::cos(theta)),
                   static_cast<float>(m_config.ry * std::sin(theta)));
    m_pTarget->setPosition(m_config.centre + offset);
    float depth = m_config.ry - offset.y;  // 0 at the back, 2 ry at the front
    m_pTarget->setScale(m_fScaleBase + m_fScaleSlope * depth);
    if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(m_pTarget)) {
        float front = m_config.ry > 0 ? std::clamp(depth / (2 * m_config.ry), 0.0f, 1.0f) : 1.0f;
        float opacity = m_config.secondAlpha + (m_config.firstAlpha - m_config.secondAlpha) * front;
        rgba->setOpacity(static_cast<unsigned char>(std::lround(opacity)));
    }
    if (m_pUpdateTarget && m_pfnUpdate) {
        (m_pUpdateTarget->*m_pfnUpdate)(this, a);
    }
    m_fAngle = a;
}

float CCActionElliptical::angleForPoint(const CCPoint& point) const {
    float dx = point.x - m_config.centre.x;
    float dy = point.y - m_config.centre.y;
    double theta = m_config.rx > m_config.ry ? std::acos(std::clamp(-dx / m_config.rx, -1.0f, 1.0f))
                                             : std::asin(std::clamp(dy / m_config.ry, -1.0f, 1.0f));
    float f = wrapped(static_cast<float>(theta / 6.283185));
    bool right = std::trunc(point.x) > std::trunc(m_config.centre.x);
    bool upper = std::trunc(point.y) > std::trunc(m_config.centre.y);
    if (right && upper) {
        if (f > 0 && f <= 0.25f) return 0.5f - f;
        if (f > 0.5f && f <= 0.75f) return 1 - f;
        if (f > 0.75f && f <= 1) return f - 0.5f;
    } else if (upper) {
        if (f > 0.25f && f <= 0.5f) return 0.5f - f;
        if (f > 0.5f && f <= 0.75f) return f - 0.5f;
        if (f > 0.75f && f <= 1) return 1 - f;
    } else if (!right) {
        if (f > 0 && f <= 0.25f) return 1 - f;
        if (f > 0.25f && f <= 0.5f) return f + 0.5f;
        if (f > 0.5f && f <= 0.75f) return 1.5f - f;
    } else {
        if (f > 0 && f <= 0.25f) return f + 0.5f;
        if (f > 0.25f && f <= 0.5f) return 1 - f;
        if (f > 0.75f && f <= 1) return 1.5f - f;
    }
    return f;
}

}  // namespace engine
