#include "tools/CCNumberTTF.h"

#include <algorithm>
#include <cstdio>

#include "CCDirector.h"

namespace engine {

CCNumberTTF* CCNumberTTF::create() {
    CCNumberTTF* label = new CCNumberTTF();
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

void CCNumberTTF::show(int value) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    setString(text);
    m_nShown = value;
}

void CCNumberTTF::stopCounting() {
    m_nStep = 0;
    if (m_bCounting) {
        unscheduleUpdate();
        m_bCounting = false;
    }
}

void CCNumberTTF::setNumber(int value, bool animated, float duration) {
    m_nTarget = value;
    float frames = animated ? duration / CCDirector::sharedDirector()->getDeltaTime() : 0;
    if (frames >= 1) {
        // Counted from the number on display, so a new target behind a running count is reached too.
        m_nStep = static_cast<int>(static_cast<float>(m_nTarget - m_nShown) / frames);
        if (m_nStep != 0) {
            if (!m_bCounting) {
                scheduleUpdate();
                m_bCounting = true;
            }
            return;
        }
    }
    show(value);
    m_nBase = value;
    stopCounting();
}

void CCNumberTTF::update(float) {
    int next = m_nShown + m_nStep;
    int low = std::min(m_nShown, next);
    int high = std::max(m_nShown, next);
    if (high < m_nTarget || low > m_nTarget) {
        show(next);
        return;
    }
    show(m_nTarget);
    m_nBase = m_nTarget;
    stopCounting();
}

}  // namespace engine
