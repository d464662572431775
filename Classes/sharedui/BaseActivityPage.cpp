#include "BaseActivityPage.h"

#include "NotificationManager.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"

#include <string>

using namespace engine;

bool BaseActivityPage::init() { return CCLayer::init(); }

void BaseActivityPage::onEnter() {
    CCLayer::onEnter();
    const std::vector<int> notifications = observedNotifications();
    if (!notifications.empty()) NotificationManager::getInstance()->addObserver(this, notifications);
}

void BaseActivityPage::onExit() {
    CCLayer::onExit();
    NotificationManager::getInstance()->removeObserver(this);
}

bool BaseActivityPage::loadLayout(const char* file, int backgroundNumber, const char* className,
                                  extension::CCNodeLoader* loader) {
    CCNode* root = createNodeFromCCBI(file, this, nullptr, className, loader);
    if (!root) return false;
    if (m_pSpriteBG) {
        const std::string picture = "mainresource/activity/activity_" + std::to_string(backgroundNumber) + "_bg.png";
        m_imageLoader.loadImage(picture, m_pSpriteBG, true, nullptr, nullptr);
    }
    addChild(root);
    return true;
}
