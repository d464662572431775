#include "platform/ios/CCDirectorCaller.h"

#include "CCDirector.h"
#include "Foundation/NSRunLoop.h"
#include "QuartzCore/CADisplayLink.h"

namespace engine {

namespace {

CCDirectorCaller* s_sharedDirectorCaller = nullptr;

} // namespace

CCDirectorCaller::CCDirectorCaller()
    : m_nInterval(1)
{
}

CCDirectorCaller::~CCDirectorCaller()
{
    if (m_displayLink) {
        m_displayLink->invalidate();
    }
}

CCDirectorCaller* CCDirectorCaller::sharedDirectorCaller()
{
    if (!s_sharedDirectorCaller) {
        s_sharedDirectorCaller = new CCDirectorCaller();
    }
    return s_sharedDirectorCaller;
}

void CCDirectorCaller::destroy()
{
    delete s_sharedDirectorCaller;
    s_sharedDirectorCaller = nullptr;
}

void CCDirectorCaller::restartDisplayLink()
{
    if (m_displayLink) {
        m_displayLink->invalidate();
    }
    m_displayLink = CADisplayLink::displayLinkWithTarget(
        [this](CADisplayLink* sender) { doCaller(sender); });
    m_displayLink->setFrameInterval(m_nInterval);
    m_displayLink->addToRunLoop(NSRunLoop::currentRunLoop());
}

void CCDirectorCaller::setAnimationInterval(double interval)
{
    m_nInterval = static_cast<int>(interval * 60.0);
    restartDisplayLink();
}

void CCDirectorCaller::startMainLoop() { restartDisplayLink(); }

void CCDirectorCaller::doCaller(CADisplayLink*) { CCDirector::sharedDirector()->mainLoop(); }

} // namespace engine
