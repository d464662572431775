#include "TransparentMaskLayer.h"

#include "CCDirector.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCDialogStack.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

using namespace engine;

namespace {

const int kMaskZOrder = 10000;
const int kPriorityBelowDialogs = 6;

TransparentMaskLayer* g_shared = nullptr;

}  // namespace

TransparentMaskLayer* TransparentMaskLayer::create() {
    TransparentMaskLayer* layer = new TransparentMaskLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

TransparentMaskLayer* TransparentMaskLayer::getInstance() {
    if (!g_shared) {
        g_shared = create();
        CC_SAFE_RETAIN(g_shared);
    }
    return g_shared;
}

void TransparentMaskLayer::destroyInstance() {
    if (!g_shared) return;
    if (g_shared->getParent()) g_shared->removeFromParentAndCleanup(true);
    CC_SAFE_RELEASE_NULL(g_shared);
}

bool TransparentMaskLayer::init() {
    if (!CCLayer::init()) return false;
    setTouchEnabled(true);
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority - kPriorityBelowDialogs);
    setScale(CCCustomUtils::getScreenFitScale());
    return true;
}

void TransparentMaskLayer::onEnter() {
    if (m_bRegistered) CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    m_bRegistered = true;
    CCLayer::onEnter();
}

void TransparentMaskLayer::onExit() {
    m_bRegistered = false;
    CCLayer::onExit();
}

bool TransparentMaskLayer::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void TransparentMaskLayer::show() {
    if (getParent()) removeFromParentAndCleanup(false);
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    if (scene) scene->addChild(this, kMaskZOrder);
    if (!m_bRegistered) {
        m_bRegistered = true;
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
    }
}

void TransparentMaskLayer::hide() {
    removeFromParentAndCleanup(false);
    m_bRegistered = false;
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
}
