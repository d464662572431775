#include "SeptBattleRankDialog.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "LoadingPage.h"
#include "NotificationIds.h"
#include "SeptWarSenders.h"
#include "SeptBattleDataManager.h"
#include "SeptBattleRankBadge.h"
#include "SeptBattleRankCell.h"
#include "SeptDataManager.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCDialogStack.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;

namespace {

const int kRequestTimeout = 15;
const CCSize kCellSize(580, 50);
const char* kOverallTitle = "sept_battle_rank_title2.png";
const char* kCurrentTitle = "sept_battle_rank_title.png";
const char* kSuffixFrame = "sept_battle_rank_th.png";

}  // namespace

SeptBattleRankDialog::~SeptBattleRankDialog() {}

SeptBattleRankDialog::SeptBattleRankDialog()
    : LayoutOwner("SeptBattleRankDialog",
                  {{"m_pTableViewExt", &m_pTableViewExt},
                   {"m_pLabelName", &m_pLabelName},
                   {"m_pLabelLevel", &m_pLabelLevel},
                   {"m_pLabelScore", &m_pLabelScore},
                   {"m_pSpriteRank", &m_pSpriteRank},
                   {"m_pSpriteTitle", &m_pSpriteTitle}},
                  {{"onClickCloseBtn", &SeptBattleRankDialog::onClickCloseBtn}}) {}

void SeptBattleRankDialog::onClickCloseBtn(CCObject*) { close(); }

CCTableViewItem* SeptBattleRankDialog::createTableViewItem(CCTableViewExt*, unsigned int) {
    return SeptBattleRankCell::createWithCCBI(SeptBattleRankCell::layoutFile());
}

void SeptBattleRankDialog::setAllFlag(int allFlag) {
    m_bAllFlag = allFlag != 0;
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    m_pTableViewExt->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority - 1);
    if (CCSpriteFrame* title =
            CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(m_bAllFlag ? kOverallTitle : kCurrentTitle))
        m_pSpriteTitle->setDisplayFrame(title);
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    SeptWarSenders::sendGetSeptPointBattleStatic(uint32_t(allFlag));
    showOwnSeptDefault();
}

NotificationHandlers<SeptBattleRankDialog> SeptBattleRankDialog::notifications() {
    return {on<kPointBattleRanking>(&SeptBattleRankDialog::onPointBattleRanking)};
}

void SeptBattleRankDialog::onPointBattleRanking() {
    SeptBattleDataManager* battle = SeptBattleDataManager::getInstance();
    m_pTableViewExt->m_uRowCount = unsigned(battle->getRankCount(m_bAllFlag ? 1 : 0));
    m_pTableViewExt->reloadData();
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    const SeptBattleRankInfo* own = sept ? battle->getRankInfoBySeptId(unsigned(sept->getId())) : nullptr;
    if (!own) return showOwnSeptDefault();
    m_pLabelName->setString(own->getName().c_str());
    m_pLabelLevel->setString(std::to_string(own->getLevel()).c_str());
    m_pLabelScore->setString(std::to_string(own->getScore()).c_str());
    showOwnRank(int(own->getRank()));
}

void SeptBattleRankDialog::showOwnSeptDefault() {
    if (const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo()) {
        m_pLabelName->setString(sept->getName().c_str());
        m_pLabelLevel->setString(std::to_string(sept->getLevel()).c_str());
    }
    m_pLabelScore->setString("0");
    showOwnRank(0);
}

void SeptBattleRankDialog::showOwnRank(int rank) {
    showSeptBattleRankBadge(m_pSpriteRank, m_pRankNumber, rank, kSuffixFrame);
}
