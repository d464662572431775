#include "VipMainPage.h"

#include <string>

#include "MessageTips.h"
#include "NotificationIds.h"
#include "NotificationMsg.h"
#include "NotificationManager.h"
#include "SceneManager.h"
#include "ShopNodeHelpers.h"
#include "VipDailyGiftNode.h"
#include "VipMainInfoNode.h"
#include "VipModel.h"
#include "VipRechargeNode.h"
#include "VipRightInfoNode.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCSceneBase.h"

using namespace engine;

namespace {
const char* const kLayout = "ui_ccb/vip_main_page.ccbi";
}  // namespace

VipMainPage* VipMainPage::create() {
    VipMainPage* page = new VipMainPage;
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

CCScene* VipMainPage::scene() {
    CCSceneBase* scene = CCSceneBase::create("VipMainPage");
    if (!scene) return nullptr;
    if (VipMainPage* page = create())
        scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

VipMainPage::~VipMainPage() {
    CC_SAFE_RELEASE(m_pRoot);
    CC_SAFE_RELEASE(m_pContentNode);
    for (CCMenuItem*& button : m_pTabBtns) CC_SAFE_RELEASE(button);
    CC_SAFE_RELEASE(m_pMainInfo);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater("ui_vip.plist");
}

bool VipMainPage::init() {
    if (!CCLayer::init()) return false;
    m_pRoot = createNodeFromCCBI(kLayout, this, nullptr, "VipMainInfoNode", VipMainInfoNodeLoader::loader());
    if (!m_pRoot) {
        CCLog("VipMainPage: %s did not load", kLayout);
        return false;
    }
    m_pRoot->retain();
    addChild(m_pRoot);
    if (m_pMainInfo) m_pMainInfo->updateInfo();
    if (m_pTabBtns[0]) m_pTabBtns[0]->selected();
    showContent(VipRechargeNode::create());
    return true;
}

void VipMainPage::onEnter() {
    CCLayer::onEnter();
    NotificationManager::getInstance()->addObserver(this, {kVipDailyBoxTaken, kVipStatusChanged});
}

void VipMainPage::onExit() {
    CCLayer::onExit();
    NotificationManager::getInstance()->removeObserver(this);
}

bool VipMainPage::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (target != this || !memberName) return false;
    const std::string name = memberName;
    const char* owner = "VipMainPage";
    if (name == "m_pContentNode") return bindCCBMember(m_pContentNode, node, owner, memberName);
    if (name == "m_pMainInfo") return bindCCBMember(m_pMainInfo, node, owner, memberName);
    for (int i = 0; i < kTabCount; ++i)
        if (name == "m_pTabBtn" + std::to_string(i + 1)) return bindCCBMember(m_pTabBtns[i], node, owner, memberName);
    return false;
}

SEL_MenuHandler VipMainPage::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && name && std::string(name) == "onTabItemClick")
        return menu_selector(VipMainPage::onTabItemClick);
    return nullptr;
}

CCNode* VipMainPage::getContent() const { return m_pRoot ? m_pRoot->getChildByTag(kContentTag) : nullptr; }

void VipMainPage::showContent(CCNode* node) {
    if (!node || !m_pMainInfo) return;
    m_pRoot->removeChildByTag(kContentTag, true);
    m_pRoot->addChild(node, 1, kContentTag);
    node->setPositionY(m_pMainInfo->getPositionY());
}

void VipMainPage::onTabItemClick(CCObject* sender) {
    auto* button = dynamic_cast<CCMenuItem*>(sender);
    const int tab = button ? button->getTag() : 1;
    if (tab == m_nCurrentTab) return;
    CCNode* content = nullptr;
    if (tab == 3)
        content = VipDailyGiftNode::create();
    else if (tab == 2)
        content = VipRightInfoNode::create();
    else if (tab == 1)
        content = VipRechargeNode::create();
    m_nCurrentTab = tab;
    showContent(content);
}

void VipMainPage::onNotification(NotificationMsg* message) {
    if (message->id == kVipDailyBoxTaken) {
        hideRequestLoading();
        auto* ret = dynamic_cast<CCInteger*>(message->first);
        auto* rewards = dynamic_cast<CCDictionary*>(message->second);
        if (ret && ret->getValue() == 0 && rewards) showMessageTips(VipModel::getAwardListText(rewards).c_str());
    } else if (message->id == kVipStatusChanged && m_pMainInfo) {
        m_pMainInfo->updateInfo();
    }
}
