#include "VipShopPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "ListPageSupport.h"

#include <cstdio>
#include <string>

#include "ConfirmDialog.h"
#include "DataManager.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "QorvLanguage.h"
#include "SceneManager.h"
#include "VipSenders.h"
#include "ServerTime.h"
#include "ShopNodeHelpers.h"
#include "VipModel.h"
#include "VipShopItemTableViewCell.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCSceneBase.h"
#include "tools/CCTableViewAction.h"
#include "tools/CCTableViewMenu.h"

using namespace engine;
using namespace engine::extension;

namespace {
const char* const kLayout = "ui_ccb/vip_shop_page.ccbi";
const char* const kCellLayout = "ui_ccb/vip_shop_listcell.ccbi";
const CCSize kCellSize(621.4f, 262);
const uint32_t kSaleTab = 2;
const unsigned kLevelTooLowText = 34006;
const unsigned kBoughtPackText = 34008;
}  // namespace

CCScene* VipShopPage::scene() {
    CCSceneBase* scene = CCSceneBase::create("VipShopPage");
    if (!scene) return nullptr;
    if (VipShopPage* page = create())
        scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

VipShopPage::VipShopPage()
    : BasePage("VipShopPage", kLayout,
               {{"m_pContentNode", &m_pVipShopContentNode},
                PageMember::optional("m_pTabBtn1", &m_pTabBtns[0]),
                PageMember::optional("m_pTabBtn2", &m_pTabBtns[1]),
                PageMember::optional("pTmpMenu", &m_pRowMenu)},
               CallbackTable<VipShopPage>({{"onTabItemClick", &VipShopPage::onTabItemClick},
                                           {"onClickBack", &VipShopPage::onClickBack},
                                           {"onCellBuyBtnClick", &VipShopPage::onCellBuyBtnClick}})) {}

VipShopPage::~VipShopPage() {
    CC_SAFE_RELEASE(m_pImageLoader);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater("ui_shop.plist");
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater("ui_vip.plist");
}

bool VipShopPage::isSaleWindowOpen(uint64_t now, uint64_t start, uint64_t end) {
    return (start == 0 || start <= now) && (end == 0 || end >= now);
}

bool VipShopPage::onLoaded() {
    m_pImageLoader = new CCAsynImageLoader;
    m_cellSize = kCellSize;
    if (m_pTabBtns[0]) m_pTabBtns[0]->selected();
    if (m_pTabBtns[1]) {
        VipModel* model = VipModel::getInstance();
        const uint64_t now = uint64_t(int64_t(int32_t(ServerTime::getInstance()->getCurrentTime())));
        m_pTabBtns[1]->setVisible(model->getVipShopItemCountByTag(kSaleTab) != 0 &&
                                  isSaleWindowOpen(now, model->getShopStartTime(), model->getShopEndTime()));
    }
    createTableView();
    return true;
}

void VipShopPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
}

void VipShopPage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

void VipShopPage::createTableView() {
    if (m_pTableView) {
        m_pTableView->removeFromParent();
        m_pTableView = nullptr;
    }
    m_pTableView = CCTableView::create(this, CCSizeZero);
    m_pTableView->setDirection(kCCScrollViewDirectionVertical);
    m_pTableView->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_pTableView->ignoreAnchorPointForPosition(false);
    m_pTableView->setAnchorPoint(CCPoint(0.5f, 0.5f));
    const CCSize size = m_pVipShopContentNode->getContentSize();
    m_pTableView->setPosition(CCPoint(size.width / 2, size.height / 2));
    m_pTableView->setViewSize(size);
    m_pTableView->setDelegate(this);
    m_pVipShopContentNode->addChild(m_pTableView);
    m_pTableView->reloadData();
}

CCSize VipShopPage::cellSizeForTable(CCTableView*) { return m_cellSize; }

unsigned int VipShopPage::numberOfCellsInTableView(CCTableView*) {
    return unsigned(VipModel::getInstance()->getVipShopItemCountByTag(uint32_t(m_nCurrentTab)));
}

CCTableViewCell* VipShopPage::tableCellAtIndex(CCTableView* table, unsigned int index) {
    if (auto* cell = dynamic_cast<VipShopItemTableViewCell*>(table->dequeueCell())) {
        cell->setData(uint32_t(m_nCurrentTab), index);
        return cell;
    }
    auto* cell = dynamic_cast<VipShopItemTableViewCell*>(createNodeFromCCBI(
        kCellLayout, this, nullptr, "VipShopItemTableViewCell", VipShopItemTableViewCellLoader::loader()));
    if (!cell) return nullptr;
    ListPageSupport::bindRowMenu(m_pRowMenu);
    cell->setAnchorPoint(CCPointZero);
    cell->setPosition(CCPointZero);
    cell->setImageLoader(m_pImageLoader);
    cell->setData(uint32_t(m_nCurrentTab), index);
    return cell;
}

void VipShopPage::onTabItemClick(CCObject* sender) {
    auto* button = dynamic_cast<CCMenuItem*>(sender);
    const int tab = button ? button->getTag() : 1;
    if (tab == m_nCurrentTab) return;
    m_nCurrentTab = tab;
    if (!m_pTableView) {
        createTableView();
        return;
    }
    m_pTableView->reloadData();
    if (VipModel::getInstance()->getVipShopItemCountByTag(uint32_t(tab)) > 0)
        m_pTableView->runAction(CCTableViewAction::create(0.12f, 0.05f, CCTableViewAction::kFromRight));
}

void VipShopPage::onClickBack(CCObject*) { Payloads::post<kOpenVipPage>(); }

void VipShopPage::onCellBuyBtnClick(CCObject* sender) {
    auto* button = dynamic_cast<CCMenuItem*>(sender);
    if (!button) return;
    const int index = button->getTag();
    const VipModel::VipShopItemCfg* row =
        VipModel::getInstance()->getVipShopItemCfgByTag(uint32_t(m_nCurrentTab), uint32_t(index));
    if (!row) return;
    m_nSelectedIndex = index;
    if (uint32_t(DataManager::getInstance()->getRoleInfo().vip) < row->vipLevel) {
        showMessageTips(QorvLanguage::getInstance()->getText(kLevelTooLowText).c_str());
        return;
    }
    showRequestLoading();
    VipSenders::sendBuyVipBox(row->id);
}

NotificationHandlers<VipShopPage> VipShopPage::notifications() {
    return {on<kVipBoxBought>(&VipShopPage::onVipBoxBought)};
}

void VipShopPage::onVipBoxBought(engine::CCInteger* first, engine::CCDictionary* second) {
    hideRequestLoading();
    onBuyResult(first, second);
}

void VipShopPage::onBuyResult(CCObject* first, CCObject* second) {
    auto* ret = dynamic_cast<CCInteger*>(first);
    auto* rewards = dynamic_cast<CCDictionary*>(second);
    if (!ret || ret->getValue() != 0 || !rewards) return;
    const std::string gains = VipModel::getAwardListText(rewards);
    const VipModel::VipShopItemCfg* row =
        VipModel::getInstance()->getVipShopItemCfgByTag(uint32_t(m_nCurrentTab), uint32_t(m_nSelectedIndex));
    char level[32] = "";
    if (row) std::snprintf(level, sizeof level, "VIP%u", row->vipLevel);
    const std::string message = QorvLanguage::getInstance()->getTextWithStrings(kBoughtPackText, {level}) + gains;
    ConfirmDialog::show(ConfirmDialog::kModeOk, message.c_str(), nullptr, nullptr, nullptr);
    refreshSelectedCell();
}

void VipShopPage::refreshSelectedCell() {
    if (!m_pTableView || m_nSelectedIndex < 0) return;
    if (auto* cell = dynamic_cast<VipShopItemTableViewCell*>(m_pTableView->cellAtIndex(unsigned(m_nSelectedIndex))))
        cell->setData(uint32_t(m_nCurrentTab), unsigned(m_nSelectedIndex));
}
