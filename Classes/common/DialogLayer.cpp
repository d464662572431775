#include "DialogLayer.h"

#include "CCDirector.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCBLoading.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

using namespace engine;

namespace {

const ccColor4B kTranslucentBlack = {0, 0, 0, 125};

}  // namespace

bool DialogLayer::init() { return CCLayerColor::initWithColor(kTranslucentBlack); }

void DialogLayer::onEnter() {
    CCLayerColor::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void DialogLayer::onExit() {
    CCLayerColor::onExit();
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
}

void DialogLayer::close() { removeFromParentAndCleanup(true); }

bool DialogLayer::closeByKey() {
    if (!m_pBackButton || !m_pBackButton->isEnabled() || !m_pBackButton->isRunning()) return false;
    for (CCNode* node = m_pBackButton; node; node = node->getParent())
        if (!node->isVisible()) return false;
    m_pBackButton->activate();
    return true;
}

CCNode* DialogLayer::loadCCBI(const char* file, bool claimAll) {
    return loadCCBIWithAnimationManager(file, claimAll, nullptr);
}

CCNode* DialogLayer::loadCCBIWithAnimationManager(const char* file, bool claimAll,
                                                  extension::CCBAnimationManager** animationManager) {
    m_bClaimAll = claimAll;
    CCNode* root = createNodeFromCCBI(file, this, animationManager);
    if (root) setContentSize(root->getContentSize());
    return root;
}

void DialogLayer::setTouchRect(const CCPoint& origin, const CCSize& size) {
    m_touchRect = CCRect(origin.x, origin.y, size.width, size.height);
}

CCTouchDelegate* DialogLayer::target() const { return dynamic_cast<CCTouchDelegate*>(m_pTouchTarget); }

bool DialogLayer::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    CCTouchDelegate* delegate = target();
    if (!delegate) return true;
    m_bTargetTookTouch = delegate->ccTouchBegan(touch, event);
    return m_bClaimAll || m_touchRect.containsPoint(touch->getLocation());
}

void DialogLayer::ccTouchMoved(CCTouch* touch, CCEvent* event) {
    if (CCTouchDelegate* delegate = target())
        if (m_bTargetTookTouch) delegate->ccTouchMoved(touch, event);
}

void DialogLayer::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    CCTouchDelegate* delegate = target();
    if (delegate && m_bTargetTookTouch) delegate->ccTouchEnded(touch, event);
    m_bTargetTookTouch = false;
}

// The target hears a cancelled touch as ended, so a pressed button is let go.
void DialogLayer::ccTouchCancelled(CCTouch* touch, CCEvent* event) { DialogLayer::ccTouchEnded(touch, event); }
