#include "layers_scenes_transitions_nodes/CCLayer.h"

#include "CCDirector.h"
#include "keypad_dispatcher/CCKeypadDispatcher.h"
#include "platform/ios/CCAccelerometer.h"
#include "script_support/CCScriptSupport.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

namespace engine {

namespace {

enum { kTouchPhaseBegan = 0, kTouchPhaseMoved, kTouchPhaseEnded, kTouchPhaseCancelled };
enum { kKeypadBack = 0, kKeypadMenu = 1 };

}  // namespace

CCLayer::CCLayer()
    : m_bTouchEnabled(false),
      m_bAccelerometerEnabled(false),
      m_bKeypadEnabled(false),
      m_pScriptTouchHandlerEntry(nullptr),
      m_nTouchPriority(0),
      m_eTouchMode(kCCTouchesAllAtOnce) {
    m_bIgnoreAnchorPointForPosition = true;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
}

CCLayer::~CCLayer() { unregisterScriptTouchHandler(); }

CCLayer* CCLayer::create() {
    CCLayer* layer = new CCLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CCLayer::init() {
    CCDirector* director = CCDirector::sharedDirector();
    if (!director) {
        return false;
    }
    setContentSize(director->getWinSize());
    m_bTouchEnabled = false;
    m_bAccelerometerEnabled = false;
    return true;
}

CCScriptEngine* CCLayer::scriptEngineForEvents() const {
    if (m_eScriptType == kScriptTypeNone) {
        return nullptr;
    }
    return CCScriptEngineManager::sharedManager()->getScriptEngine();
}

void CCLayer::registerWithTouchDispatcher() {
    CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    if (m_pScriptTouchHandlerEntry) {
        if (!m_pScriptTouchHandlerEntry->isMultiTouches()) {
            dispatcher->addTargetedDelegate(this, m_pScriptTouchHandlerEntry->getPriority(),
                                            m_pScriptTouchHandlerEntry->getSwallowsTouches());
        } else {
            dispatcher->addStandardDelegate(this, 0);
        }
        return;
    }
    if (m_eTouchMode != kCCTouchesAllAtOnce) {
        dispatcher->addTargetedDelegate(this, m_nTouchPriority, true);
    } else {
        dispatcher->addStandardDelegate(this, 0);
    }
}

void CCLayer::registerScriptTouchHandler(int handler, bool isMultiTouches, int priority, bool swallowsTouches) {
    unregisterScriptTouchHandler();
    m_pScriptTouchHandlerEntry = CCTouchScriptHandlerEntry::create(handler, isMultiTouches, priority, swallowsTouches);
    m_pScriptTouchHandlerEntry->retain();
}

void CCLayer::unregisterScriptTouchHandler() { CC_SAFE_RELEASE_NULL(m_pScriptTouchHandlerEntry); }

bool CCLayer::isTouchEnabled() { return m_bTouchEnabled; }

void CCLayer::setTouchEnabled(bool enabled) {
    if (m_bTouchEnabled == enabled) {
        return;
    }
    m_bTouchEnabled = enabled;
    if (!m_bRunning) {
        return;
    }
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    }
}

void CCLayer::setTouchMode(int mode) {
    if (m_eTouchMode == mode) {
        return;
    }
    m_eTouchMode = mode;
    if (m_bTouchEnabled) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

int CCLayer::getTouchMode() { return m_eTouchMode; }

void CCLayer::setTouchPriority(int priority) {
    if (m_nTouchPriority == priority) {
        return;
    }
    m_nTouchPriority = priority;
    if (m_bTouchEnabled) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

int CCLayer::getTouchPriority() { return m_nTouchPriority; }
bool CCLayer::isAccelerometerEnabled() { return m_bAccelerometerEnabled; }

void CCLayer::setAccelerometerEnabled(bool enabled) {
    if (m_bAccelerometerEnabled == enabled) {
        return;
    }
    m_bAccelerometerEnabled = enabled;
    if (m_bRunning) {
        CCDirector::sharedDirector()->getAccelerometer()->setDelegate(enabled ? this : nullptr);
    }
}

void CCLayer::setAccelerometerInterval(double interval) {
    if (m_bAccelerometerEnabled && m_bRunning) {
        CCDirector::sharedDirector()->getAccelerometer()->setAccelerometerInterval(static_cast<float>(interval));
    }
}

bool CCLayer::isKeypadEnabled() { return m_bKeypadEnabled; }

void CCLayer::setKeypadEnabled(bool enabled) {
    if (m_bKeypadEnabled == enabled) {
        return;
    }
    m_bKeypadEnabled = enabled;
    if (!m_bRunning) {
        return;
    }
    CCKeypadDispatcher* dispatcher = CCDirector::sharedDirector()->getKeypadDispatcher();
    if (enabled) {
        dispatcher->addDelegate(this);
    } else {
        dispatcher->removeDelegate(this);
    }
}

void CCLayer::keyBackClicked() {
    if (CCScriptEngine* engine = scriptEngineForEvents()) {
        engine->runKeypadEvent(this, kKeypadBack);
    }
}

void CCLayer::keyMenuClicked() {
    if (CCScriptEngine* engine = scriptEngineForEvents()) {
        engine->runKeypadEvent(this, kKeypadMenu);
    }
}

void CCLayer::onEnter() {
    CCDirector* director = CCDirector::sharedDirector();
    if (m_bTouchEnabled) {
        registerWithTouchDispatcher();
    }
    CCNode::onEnter();
    if (m_bAccelerometerEnabled) {
        director->getAccelerometer()->setDelegate(this);
    }
    if (m_bKeypadEnabled) {
        director->getKeypadDispatcher()->addDelegate(this);
    }
}

void CCLayer::onEnterTransitionDidFinish() {
    if (m_bAccelerometerEnabled) {
        CCDirector::sharedDirector()->getAccelerometer()->setDelegate(this);
    }
    CCNode::onEnterTransitionDidFinish();
}

void CCLayer::onExit() {
    CCDirector* director = CCDirector::sharedDirector();
    if (m_bTouchEnabled) {
        director->getTouchDispatcher()->removeDelegate(this);
    }
    if (m_bAccelerometerEnabled) {
        director->getAccelerometer()->setDelegate(nullptr);
    }
    if (m_bKeypadEnabled) {
        director->getKeypadDispatcher()->removeDelegate(this);
    }
    CCNode::onExit();
}

bool CCLayer::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (CCScriptEngine* engine = scriptEngineForEvents()) {
        return engine->runTouchEvent(this, kTouchPhaseBegan, touch) != 0;
    }
    return true;
}

void CCLayer::ccTouchMoved(CCTouch* touch, CCEvent*) {
    if (CCScriptEngine* engine = scriptEngineForEvents()) {
        engine->runTouchEvent(this, kTouchPhaseMoved, touch);
    }
}

void CCLayer::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (CCScriptEngine* engine = scriptEngineForEvents()) {
        engine->runTouchEvent(this, kTouchPhaseEnded, touch);
    }
}

void CCLayer::ccTouchCancelled(CCTouch* touch, CCEvent*) {
    if (CCScriptEngine* engine = scriptEngineForEvents()) {
        engine->runTouchEvent(this, kTouchPhaseCancelled, touch);
    }
}

void CCLayer::ccTouchesBegan(CCSet* touches, CCEvent*) {
    if (CCScriptEngine* engine = scriptEngineForEvents()) {
        engine->runTouchesEvent(this, kTouchPhaseBegan, touches);
    }
}

void CCLayer::ccTouchesMoved(CCSet* touches, CCEvent*) {
    if (CCScriptEngine* engine = scriptEngineForEvents()) {
        engine->runTouchesEvent(this, kTouchPhaseMoved, touches);
    }
}

void CCLayer::ccTouchesEnded(CCSet* touches, CCEvent*) {
    if (CCScriptEngine* engine = scriptEngineForEvents()) {
        engine->runTouchesEvent(this, kTouchPhaseEnded, touches);
    }
}

void CCLayer::ccTouchesCancelled(CCSet* touches, CCEvent*) {
    if (CCScriptEngine* engine = scriptEngineForEvents()) {
        engine->runTouchesEvent(this, kTouchPhaseCancelled, touches);
    }
}

void CCLayer::didAccelerate(CCAcceleration* acceleration) {
    if (CCScriptEngine* engine = scriptEngineForEvents()) {
        engine->runAccelerometerEvent(this, acceleration);
    }
}

}  // namespace engine
