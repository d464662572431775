#include "ActivityDrawCardPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include <string>

#include "ActivityCountdown.h"
#include "ActivityDrawCardListCell.h"
#include "DrawCardInfo.h"
#include "DrawCardModel.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "RechargeDialog.h"
#include "RechargeGiftFlag.h"
#include "SceneManager.h"
#include "cocoa/CCFloat.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCSceneBase.h"
#include "tools/CCTableViewAction.h"
#include "tools/CCTableViewMenu.h"
#include "tools/CCTimerLabelTTF.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kSceneName = "ActivityDrawCardPage";
const char* const kLayout = "ui_ccb/activity_pick_card.ccbi";
const char* const kCellLayout = "ui_ccb/activity_pickcard_listcell.ccbi";
const char* const kSheet = "ui_draw_card.plist";
const int kPageZOrder = 10;
const int kPageTag = 1;
const float kSlideTime = 0.12f;
const float kSlideDelay = 0.05f;

}  // namespace

CCScene* ActivityDrawCardPage::scene() {
    ActivityDrawCardPage* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create(kSceneName);
    scene->addChild(page, kPageZOrder, kPageTag);
    return scene;
}

ActivityDrawCardPage::ActivityDrawCardPage()
    : BasePage(kSceneName, kLayout,
               {{"m_pContentNode", &m_pContentNode},
                PageMember::optional("pTmpMenu", &m_pRowMenu),
                PageMember::optional("m_pTitleSprite", &m_pTitleSprite),
                PageMember::optional("m_pFlagRechargeGift", &m_pFlagRechargeGift)},
               CallbackTable<ActivityDrawCardPage>({{"onChargeClick", &ActivityDrawCardPage::onChargeClick}})) {}

ActivityDrawCardPage::~ActivityDrawCardPage() {
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

bool ActivityDrawCardPage::onLoaded() {
    m_cellSize = CCSize(640, 230.4f);
    m_pTableView = CCTableView::create(this, CCSize());
    m_pTableView->setDirection(kCCScrollViewDirectionVertical);
    m_pTableView->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_pTableView->ignoreAnchorPointForPosition(false);
    m_pTableView->setAnchorPoint(CCPoint(0.5f, 0.5f));
    const CCSize area = m_pContentNode->getContentSize();
    m_pTableView->setPosition(CCPoint(area.width / 2, area.height / 2));
    m_pTableView->setViewSize(area);
    m_pTableView->setDelegate(this);
    m_pContentNode->addChild(m_pTableView);
    m_pTableView->reloadData();
    if (!DrawCardModel::getInstance()->isLoaded()) DrawCardModel::getInstance()->requestStatus();
    showRechargeGiftFlag(m_pFlagRechargeGift);
    return true;
}

void ActivityDrawCardPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    m_pTableView->reloadData();
    if (CCFloat* offset = dynamic_cast<CCFloat*>(SceneManager::getInstance()->getSceneParam2()))
        m_pTableView->setContentOffsetInDuration(CCPoint(0, offset->getValue()), 0);
    else if (DrawCardModel::getInstance()->getInfoCount() > 0)
        m_pTableView->runAction(CCTableViewAction::create(kSlideTime, kSlideDelay, 1));
}

void ActivityDrawCardPage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

NotificationHandlers<ActivityDrawCardPage> ActivityDrawCardPage::notifications() {
    return {on<kCardDrawStatusesApplied>(&ActivityDrawCardPage::onCardDrawStatusesApplied)};
}

void ActivityDrawCardPage::onCardDrawStatusesApplied() { m_pTableView->reloadData(); }

CCSize ActivityDrawCardPage::cellSizeForTable(CCTableView*) { return m_cellSize; }

unsigned int ActivityDrawCardPage::numberOfCellsInTableView(CCTableView*) {
    return DrawCardModel::getInstance()->getInfoCount();
}

CCTableViewCell* ActivityDrawCardPage::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    ActivityDrawCardListCell* cell = dynamic_cast<ActivityDrawCardListCell*>(table->dequeueCell());
    if (!cell) {
        cell = dynamic_cast<ActivityDrawCardListCell*>(createNodeFromCCBI(
            kCellLayout, this, nullptr, "ActivityDrawCardListCell", ActivityDrawCardListCellLoader::loader()));
        if (!cell) return nullptr;
        ListPageSupport::bindRowMenu(m_pRowMenu);
        cell->setAnchorPoint(CCPoint());
        cell->setPosition(CCPoint());
        cell->setImageLoader(&m_imageLoader);
        ActivityCountdown::setFormat(cell->getLeftTimeLabel());
    }
    if (DrawCardInfo* info = DrawCardModel::getInstance()->getInfoAt(idx)) {
        cell->setIndex(idx);
        cell->setInfo(info);
    }
    return cell;
}

void ActivityDrawCardPage::tableCellTouched(CCTableView* table, CCTableViewCell* touched) {
    ActivityDrawCardListCell* cell = dynamic_cast<ActivityDrawCardListCell*>(touched);
    DrawCardInfo* info = cell ? DrawCardModel::getInstance()->getInfoAt(cell->getIndex()) : nullptr;
    if (!info) return;
    Notification::post<kOpenCardDrawOffer>(nullptr, info, CCFloat::create(table->getContentOffset().y));
}

void ActivityDrawCardPage::onChargeClick(CCObject*) { RechargeDialog::showDialog(); }
