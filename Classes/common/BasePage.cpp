#include "BasePage.h"

#include "ListPageSupport.h"
#include "NotificationManager.h"
#include "platform/CCLog.h"
#include "tools/CCBLoading.h"

#include <cstring>
#include <utility>

using namespace engine;

BasePage::BasePage(const char* owner, const char* layout, std::vector<PageMember> members)
    : m_owner(owner), m_layout(layout), m_members(std::move(members)) {}

BasePage::~BasePage() {
    for (CCNode* node : m_held) node->release();
}

CCScene* BasePage::wrapInScene(CCNode* page, const char* sceneName) {
    return ListPageSupport::wrapInScene(page, sceneName);
}

bool BasePage::init() {
    if (!CCLayer::init()) return false;
    CCNode* root = readLayout(m_layout);
    if (!root) {
        CCLog("%s: %s cannot be read", m_owner, m_layout);
        return false;
    }
    if (!allBound()) return false;
    m_pRootNode = root;
    addChild(m_pRootNode, rootZOrder());
    return onLoaded();
}

CCNode* BasePage::readLayout(const char* layout) { return createNodeFromCCBI(layout, this); }

bool BasePage::allBound() const {
    bool all = true;
    for (const PageMember& member : m_members) {
        if (!member.isMissing()) continue;
        CCLog("%s: %s binds no %s of the member's class", m_owner, m_layout, member.name());
        all = false;
    }
    return all;
}

void BasePage::onEnter() {
    CCLayer::onEnter();
    if (m_pObserver) NotificationManager::getInstance()->addObserver(m_pObserver);
}

void BasePage::onExit() {
    if (m_pObserver) NotificationManager::getInstance()->removeObserver(m_pObserver);
    CCLayer::onExit();
}

void BasePage::close() { removeFromParentAndCleanup(true); }

bool BasePage::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (target != this || !memberName) return false;
    for (const PageMember& member : m_members) {
        if (std::strcmp(member.name(), memberName) != 0) continue;
        CCNode* bound = member.bind(node, m_owner);
        if (bound) m_held.push_back(bound);
        return bound != nullptr;
    }
    return false;
}

SEL_MenuHandler BasePage::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

extension::SEL_CCControlHandler BasePage::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }
