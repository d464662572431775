#include "ChatBubble.h"

#include "CCBReader/CCBAnimationManager.h"
#include "NotificationHandlers.h"
#include "ChatDialogManager.h"
#include "ChatModel.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "cocoa/CCArray.h"
#include "tools/CCCustomLoaderRegistry.h"
#include "tools/CCDialogStack.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kNewcome = "newcome";
const int kNoMove = -1;

}  // namespace

ChatBubble* ChatBubble::create() {
    ChatBubble* bubble = new ChatBubble();
    if (!bubble->init()) {
        bubble->release();
        return nullptr;
    }
    bubble->autorelease();
    return bubble;
}

void ChatBubble::registerLoader() {
    CCCustomLoaderRegistry::sharedRegistry()->addLoader("ChatBubble", ChatBubbleLoader::loader());
}

ChatBubble::~ChatBubble() { CC_SAFE_RELEASE(m_pAnimationManager); }

bool ChatBubble::init() {
    if (!CCSprite::init()) return false;
    setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority);
    setDirection(kNoMove);
    setActionDelegate(this);
    return true;
}

void ChatBubble::bindAnimationManager() {
    CC_SAFE_RELEASE_NULL(m_pAnimationManager);
    m_pAnimationManager = dynamic_cast<CCBAnimationManager*>(getUserObject());
    CC_SAFE_RETAIN(m_pAnimationManager);
}

void ChatBubble::onEnter() {
    CCDraggableSprite::onEnter();
    m_notifications.start();
    if (ChatModel::getInstance()->has_new_message) playNewcome();
}

void ChatBubble::onExit() {
    CCDraggableSprite::onExit();
    m_notifications.stop();
}

void ChatBubble::playNewcome() {
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed(kNewcome);
}

void ChatBubble::draggableSpriteClicked(CCDraggableSprite*) { onClicked(); }

void ChatBubble::onClicked() {
    Notification::post<kGuideProgress>();
    ChatDialogManager::openChatDialog();
    hideAllChildren();
}

void ChatBubble::hideAllChildren() {
    stopAllActions();
    CCObject* child = nullptr;
    CCARRAY_FOREACH(getChildren(), child) static_cast<CCNode*>(child)->setVisible(false);
}

void ChatBubble::hideMark() {
    CCNode* mark = getChildByTag(kMarkTag);
    if (!mark || !mark->isVisible()) return;
    mark->stopAllActions();
    mark->setVisible(false);
}

NotificationHandlers<ChatBubble> ChatBubble::notifications() {
    return {on<kChatArrived>(&ChatBubble::onChatArrived), on<kPrivateChatOpened>(&ChatBubble::onPrivateChatOpened)};
}

void ChatBubble::onChatArrived() {
    if (!ChatDialogManager::getInstance()->isChatShowing()) playNewcome();
}

void ChatBubble::onPrivateChatOpened() { hideMark(); }
