#include "platform/ios/CCDirectorCaller.h"

#include "CCDirector.h"
#include "Foundation/NSRunLoop.h"
#include "QuartzCore/CADisplayLink.h"

namespace engine {

namespace {

CCDirectorCaller* s_sharedDirectorCaller = nullptr;

}  // namespace

CCDirectorCaller* CCDirectorCaller::sharedDirectorCaller() {
    if (!s_sharedDirectorCaller) {
        s_sharedDirectorCaller = new CCDirectorCaller();
    }
    return s_sharedDirectorCaller;
}

void CCDirectorCaller::destroy() {
    delete s_sharedDirectorCaller;
    s_sharedDirectorCaller = nullptr;
}

CCDirectorCaller::~CCDirectorCaller() = default;

void CCDirectorCaller::startMainLoop() {
    displayLink_.reset();
    displayLink_ = CADisplayLink::displayLinkWithTarget([this](CADisplayLink* sender) { doCaller(sender); });
    displayLink_->setFrameInterval(interval_);
    displayLink_->addToRunLoop(NSRunLoop::currentRunLoop());
}

void CCDirectorCaller::setAnimationInterval(double interval) {
    interval_ = static_cast<int>(interval * 60.0);
    startMainLoop();
}

void CCDirectorCaller::doCaller(CADisplayLink*) { CCDirector::sharedDirector()->mainLoop(); }

}  // namespace engine
