#include "VipMainPage.h"

#include <string>
#include "NotificationHandlers.h"

#include "CallbackTable.h"
#include "MessageTips.h"
#include "NotificationIds.h"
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
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCSceneBase.h"

using namespace engine;

namespace {
const char* const kLayout = "ui_ccb/vip_main_page.ccbi";
}  // namespace

CCScene* VipMainPage::scene() {
    CCSceneBase* scene = CCSceneBase::create("VipMainPage");
    if (!scene) return nullptr;
    if (VipMainPage* page = create())
        scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

VipMainPage::VipMainPage()
    : BasePage("VipMainPage", kLayout,
               {PageMember::optional("m_pContentNode", &m_pContentNode),
                PageMember::optional("m_pMainInfo", &m_pMainInfo), PageMember::optional("m_pTabBtn1", &m_pTabBtns[0]),
                PageMember::optional("m_pTabBtn2", &m_pTabBtns[1]), PageMember::optional("m_pTabBtn3", &m_pTabBtns[2])},
               CallbackTable<VipMainPage>({{"onTabItemClick", &VipMainPage::onTabItemClick}})) {}

VipMainPage::~VipMainPage() { CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater("ui_vip.plist"); }

CCNode* VipMainPage::readLayout(const char* layout) {
    return createNodeFromCCBI(layout, this, nullptr, "VipMainInfoNode", VipMainInfoNodeLoader::loader());
}

bool VipMainPage::onLoaded() {
    if (m_pMainInfo) m_pMainInfo->updateInfo(VipModel::getInstance()->getStatus());
    if (m_pTabBtns[0]) m_pTabBtns[0]->selected();
    showContent(VipRechargeNode::create());
    return true;
}

void VipMainPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
}

void VipMainPage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

CCNode* VipMainPage::getContent() const { return getRootNode() ? getRootNode()->getChildByTag(kContentTag) : nullptr; }

void VipMainPage::showContent(CCNode* node) {
    if (!node || !m_pMainInfo) return;
    getRootNode()->removeChildByTag(kContentTag, true);
    getRootNode()->addChild(node, 1, kContentTag);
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

NotificationHandlers<VipMainPage> VipMainPage::notifications() {
    return {on<kVipDailyBoxTaken>(&VipMainPage::onVipDailyBoxTaken),
            on<kVipStatusChanged>(&VipMainPage::onVipStatusChanged)};
}

void VipMainPage::onVipDailyBoxTaken(engine::CCInteger* ret, engine::CCDictionary* rewards) {
    hideRequestLoading();
    if (ret && ret->getValue() == 0 && rewards) showMessageTips(VipModel::getAwardListText(rewards).c_str());
}

void VipMainPage::onVipStatusChanged(VipStatus* status) {
    if (!status) return;
    if (m_pMainInfo) m_pMainInfo->updateInfo(*status);
    // A gift just taken is offered no more.
    if (auto* gifts = dynamic_cast<VipDailyGiftNode*>(getContent())) gifts->refreshAwardBtn(*status);
}
