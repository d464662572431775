#include "CCDisplayLinkDirector.h"

#include "cocoa/CCAutoreleasePool.h"
#include "platform/CCTime.h"
#include "platform/ios/CCApplication.h"

namespace engine {

CCDisplayLinkDirector::CCDisplayLinkDirector() : m_bInvalid(false) {}

void CCDisplayLinkDirector::mainLoop() {
    if (m_bPurgeDirecotorInNextLoop) {
        m_bPurgeDirecotorInNextLoop = false;
        purgeDirector();
        return;
    }
    if (m_bInvalid) {
        return;
    }
    drawScene();
    CCPoolManager::sharedPoolManager()->pop();
}

void CCDisplayLinkDirector::setAnimationInterval(double interval) {
    m_dAnimationInterval = interval;
    if (!m_bInvalid) {
        stopAnimation();
        startAnimation();
    }
}

void CCDisplayLinkDirector::startAnimation() {
    CCTime::gettimeofdayEngine(m_pLastUpdate, nullptr);
    m_bInvalid = false;
    CCApplication::sharedApplication()->setAnimationInterval(m_dAnimationInterval);
}

void CCDisplayLinkDirector::stopAnimation() { m_bInvalid = true; }

}  // namespace engine
