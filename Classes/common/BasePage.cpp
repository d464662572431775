#include "BasePage.h"

#include "INotificationSubscription.h"
#include "ListPageSupport.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "tools/CCBLoading.h"
#include "tools/CCDialog.h"

#include <utility>

using namespace engine;

BasePage::BasePage(const char* owner, const char* layout, std::vector<PageMember> members, CallbackRows callbacks)
    : m_owner(owner), m_layout(layout), m_members(owner, std::move(members)), m_callbacks(std::move(callbacks)) {}

CCScene* BasePage::wrapInScene(CCNode* page, const char* sceneName) {
    return ListPageSupport::wrapInScene(page, sceneName);
}

bool BasePage::init() {
    if (!CCLayer::init()) return false;
    CCNode* root = readLayout(m_layout);
    if (!root) {
        CCLogError("%s: %s cannot be read", m_owner, m_layout);
        return false;
    }
    if (!m_members.allBound(m_layout)) return false;
    m_pRootNode = root;
    addChild(m_pRootNode, rootZOrder());
    return onLoaded();
}

CCNode* BasePage::readLayout(const char* layout) { return createNodeFromCCBI(layout, this); }

void BasePage::onEnter() {
    CCLayer::onEnter();
    if (INotificationSubscription* subscription = stageSubscription()) subscription->start();
}

void BasePage::onExit() {
    if (INotificationSubscription* subscription = stageSubscription()) subscription->stop();
    CCLayer::onExit();
}

void BasePage::close() { removeFromParentAndCleanup(true); }

bool BasePage::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    return target == this && m_members.bind(memberName, node);
}

SEL_MenuHandler BasePage::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    return m_callbacks.menu(target, this, name);
}

extension::SEL_CCControlHandler BasePage::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
    return m_callbacks.control(target, this, name);
}

SEL_CallFuncN BasePage::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
    return m_callbacks.timeline(target, this, name);
}

bool BasePage::closeByKey() {
    const char* named[] = {backSelector(), nullptr};
    // A page that names no Back of its own has the one a close or back call-back of its layout calls.
    for (const char* const* name = named[0] ? named : CCDialog::closeSelectors(); *name; ++name) {
        const SEL_MenuHandler selector = onResolveCCBCCMenuItemSelector(this, *name);
        CCMenuItem* back = selector ? CCDialog::shownItemCalling(m_pRootNode, this, selector) : nullptr;
        if (!back || !back->isRunning()) continue;
        back->activate();
        return true;
    }
    return false;
}
