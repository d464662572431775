#include "LootPlayerDetailLayer.h"

#include "ComPurchaseDialog.h"
#include "NotificationHandlers.h"
#include "DataManager.h"
#include "GameServices.h"
#include "IBattleStarter.h"
#include "IGuideSteps.h"
#include "LoadingPage.h"
#include "LootDataManager.h"
#include "LootPlayerTableViewCell.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "PreviewResult.h"
#include "RoleInfo.h"
#include "UserInfo.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "tools/CCTableViewAction.h"
#include "tools/CCTableViewExt.h"

using namespace engine;

namespace {

const char* const kLayout = "ui_ccb/lootplayerdetaillayer.ccbi";
const CCSize kCellSize(622, 142 + 14);
const unsigned kInitialRows = 10;
const int kLoadingSeconds = 15;
const int kLootGuideStep = 55;
const int kPhysicalShortage = 2;
const float kSlideTime = 0.12f;
const float kSlideDelay = 0.05f;

struct LevelRange {
    int upTo, low, high;
};
const LevelRange kLevelRanges[] = {{10, 1, 10}, {20, 11, 20}, {70, 21, 70}};

}  // namespace

LootPlayerDetailLayer::LootPlayerDetailLayer() : BasePage("LootPlayerDetailLayer", kLayout, {}) {}

std::string LootPlayerDetailLayer::getLevelRangeText(int level) {
    int low = 71, high = 500;
    for (const LevelRange& range : kLevelRanges) {
        if (level > range.upTo) continue;
        low = range.low;
        high = range.high;
        break;
    }
    return "LV" + std::to_string(low) + "-LV" + std::to_string(high);
}

bool LootPlayerDetailLayer::onLoaded() {
    CCNode* root = getRootNode();
    CCNode* back = root->getChildByTag(kReturnTag);
    CCMenuItem* item = back ? dynamic_cast<CCMenuItem*>(back->getChildByTag(kReturnItemTag)) : nullptr;
    m_pLevelRange = dynamic_cast<CCLabelTTF*>(root->getChildByTag(kLevelRangeTag));
    m_pUserInfo = dynamic_cast<UserInfo*>(root->getChildByTag(kUserInfoTag));
    if (!item || !getTableView() || !m_pLevelRange || !m_pUserInfo) {
        CCLogError("LootPlayerDetailLayer: %s lacks the return item, list, range or info bar", kLayout);
        return false;
    }
    item->setTarget(this, menu_selector(LootPlayerDetailLayer::onReturn));
    CCTableViewExt* table = getTableView();
    table->m_pExtDelegate = this;
    table->m_tCellSize = kCellSize;
    table->m_uRowCount = kInitialRows;
    m_pUserInfo->setIgnoreUpdates(true);
    return true;
}

CCTableViewExt* LootPlayerDetailLayer::getTableView() const {
    return getRootNode() ? dynamic_cast<CCTableViewExt*>(getRootNode()->getChildByTag(kTableTag)) : nullptr;
}

void LootPlayerDetailLayer::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    CCInteger* piece = dynamic_cast<CCInteger*>(getUserObject());
    LootDataManager* loots = LootDataManager::getInstance();
    if (piece) loots->setLootItemId(uint32_t(piece->getValue()));
    IGuideSteps* guide = GameServices::guide();
    if (guide && guide->getCurrentGuideId() == kLootGuideStep) {
        if (IBattleStarter* battles = GameServices::battles()) battles->scheduleGuideLootList();
    } else if (!m_bListRequested) {
        m_bListRequested = true;
        loots->requestLootRoles();
        LoadingPage::getInstance()->show(kLoadingSeconds);
    }
    std::string range = m_pLevelRange->getString();
    const size_t placeholder = range.find("#1#");
    if (placeholder == std::string::npos) return;
    range.replace(placeholder, 3, getLevelRangeText(DataManager::getInstance()->getRoleInfo().level));
    m_pLevelRange->setString(range.c_str());
}

void LootPlayerDetailLayer::onEnterTransitionDidFinish() {
    BasePage::onEnterTransitionDidFinish();
    m_pUserInfo->refresh();
    Notification::post<kPageShown>();
}

void LootPlayerDetailLayer::onExit() {
    BasePage::onExit();
    m_notifications.stop();
    LoadingPage::getInstance()->hide();
}

void LootPlayerDetailLayer::onReturn(CCObject*) { Notification::post<kBackToLootBooks>(); }

NotificationHandlers<LootPlayerDetailLayer> LootPlayerDetailLayer::notifications() {
    return {on<kLootRolesChanged>(&LootPlayerDetailLayer::onLootRolesChanged),
            on<kNoPoster1>(&LootPlayerDetailLayer::onNoPoster1), on<kNoPoster2>(&LootPlayerDetailLayer::onNoPoster1),
            on<kFightAgain>(&LootPlayerDetailLayer::onFightAgain),
            on<kPhysicalTooLow>(&LootPlayerDetailLayer::onPhysicalTooLow)};
}

void LootPlayerDetailLayer::onLootRolesChanged(LootDataManager* loot) {
    if (!loot) return;
    CCTableViewExt* table = getTableView();
    table->m_uRowCount = unsigned(loot->getLootRoles().size()) + 1;
    table->reloadData();
    LoadingPage::getInstance()->hide();
    if (table->getContainer() && table->getContainer()->getChildrenCount() > 0)
        table->runAction(CCTableViewAction::create(kSlideTime, kSlideDelay, CCTableViewAction::kFromRight));
}

void LootPlayerDetailLayer::onNoPoster1() { Notification::post<kBackToLootBooks>(); }

void LootPlayerDetailLayer::onFightAgain() { PreviewResult::showForPreviewRole(); }

void LootPlayerDetailLayer::onPhysicalTooLow() {
    if (ComPurchaseDialog* shortage = ComPurchaseDialog::create(kPhysicalShortage)) shortage->show();
}

CCTableViewItem* LootPlayerDetailLayer::createTableViewItem(CCTableViewExt* table, unsigned int index) {
    const bool refreshRow = index + 1 >= table->m_uRowCount;
    LootPlayerTableViewCell* row = LootPlayerTableViewCell::createWithCCBI(
        refreshRow ? LootPlayerTableViewCell::refreshFile() : LootPlayerTableViewCell::playerFile());
    if (row) row->setImageLoader(&m_imageLoader);
    return row;
}
