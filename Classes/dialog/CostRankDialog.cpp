#include "CostRankDialog.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "CostRankDataManager.h"
#include "CostRankItem.h"
#include "NotificationIds.h"
#include "CostRankSenders.h"
#include "ShopNodeHelpers.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCDialogStack.h"
#include "tools/CCTableViewExt.h"

using namespace engine;

namespace {
const CCSize kCellSize(574, 49);
}  // namespace

// Without its table the dialog is not shown (setupTableView).
CostRankDialog::CostRankDialog()
    : LayoutOwner("CostRankDialog", {PageMember::optional("m_pTableViewExt", &m_pTableViewExt)},
                  {{"onClickCloseBtn", &CostRankDialog::onClickCloseBtn}}) {}

CostRankDialog::~CostRankDialog() {
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile("ui_cost_rank.plist");
}

bool CostRankDialog::setupTableView() {
    if (!m_pTableViewExt) return false;
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    m_pTableViewExt->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority);
    return true;
}

void CostRankDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
    CostRankSenders::sendCostSortList();
    showRequestLoading();
}

void CostRankDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
}

NotificationHandlers<CostRankDialog> CostRankDialog::notifications() {
    return {on<kCostRankingChanged>(&CostRankDialog::onCostRankingChanged)};
}

void CostRankDialog::onCostRankingChanged() {
    if (!m_pTableViewExt) return;
    m_pTableViewExt->m_uRowCount = unsigned(CostRankDataManager::getInstance()->getCount());
    m_pTableViewExt->reloadData();
}

void CostRankDialog::onClickCloseBtn(CCObject*) { close(); }

CCTableViewItem* CostRankDialog::createTableViewItem(CCTableViewExt*, unsigned int) {
    return CostRankItem::createWithCCBI(CostRankItem::layoutFile());
}
