#include "SeptPointInfoCell.h"

#include "CallbackTable.h"
#include "ConfirmDialog.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "SeptWarSenders.h"
#include "SeptAvatar.h"
#include "SeptBattleDataManager.h"
#include "SeptDataManager.h"
#include "SeptMarkers.h"
#include "SeptWarPointConfig.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

#include <string>

using namespace engine;

namespace {

const int kAvatarTag = 100;
const int kRequestTimeout = 15;
const int kCoolingDownCode = 10148;
const unsigned kEmptySlotText = 920563;
const unsigned kMoveConfirmText = 920572;
const char* kSheet = "ui_sept_inspire_dialog.plist";

std::string cityName(int city) {
    const SeptWarPointCfg* row = SeptWarPointConfig::getInstance()->getSeptWarPointCfg(city);
    return row ? row->base_name : std::to_string(city);
}

}  // namespace

SeptPointInfoCell::~SeptPointInfoCell() {
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(kSheet);
}

SeptPointInfoCell::SeptPointInfoCell()
    : LayoutOwner("SeptPointInfoCell",
                  {{"m_pLabelName", &m_pLabelName},
                   {"m_pLabelMasterName", &m_pLabelMasterName},
                   {"m_pLabelDefence", &m_pLabelDefence},
                   {"m_pAvatarHead", &m_pAvatarHead},
                   {"m_pConqureBtn", &m_pConqureBtn}},
                  {{"onClickBattleBtn", &SeptPointInfoCell::onClickBattleBtn}}) {}

void SeptPointInfoCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    setPreview(SeptBattleDataManager::getInstance()->getPointPreviewAt(index));
}

void SeptPointInfoCell::setAvatar(int knightInfoId) { showSeptHeroAvatar(m_pAvatarHead, m_pImageLoader, knightInfoId); }

void SeptPointInfoCell::setPreview(const SeptBattlePointPreviewInfo* preview) {
    m_nSeptId = preview ? preview->getSeptId() : 0;
    if (!preview) {
        m_pLabelName->setString(QorvLanguage::getInstance()->getText(kEmptySlotText).c_str());
        m_pLabelMasterName->setString("");
        m_pLabelDefence->setString("0-0");
        if (CCNode* avatar = m_pAvatarHead->getChildByTag(kAvatarTag)) avatar->removeFromParentAndCleanup(true);
        m_pConqureBtn->setVisible(true);
        return;
    }
    setAvatar(preview->getPk().getKnightInfoId());
    m_pLabelName->setString(preview->getName().c_str());
    m_pLabelMasterName->setString(preview->getMaster().c_str());
    m_pLabelDefence->setString(
        (std::to_string(preview->getMinAttack()) + "-" + std::to_string(preview->getMaxAttack())).c_str());
    const SeptDetailInfo* own = SeptDataManager::getInstance()->getSeptDetailInfo();
    m_pConqureBtn->setVisible(!own || unsigned(own->getId()) != preview->getSeptId());
}

void SeptPointInfoCell::onClickBattleBtn(CCObject*) {
    SeptBattleDataManager* battle = SeptBattleDataManager::getInstance();
    if (battle->getSeptBattleInfo()->getBattleCd() != 0) return showErrorTips(kCoolingDownCode);
    const int held = battle->getPointIndex();
    if (held == 0 || held == m_nPointIndex) return attackPoint();
    std::string message = QorvLanguage::getInstance()->getText(kMoveConfirmText);
    replaceSeptMarker(message, 1, cityName(held));
    replaceSeptMarker(message, 2, cityName(m_nPointIndex));
    ConfirmDialog::show(ConfirmDialog::kModeOkCancel, message.c_str(), this,
                        menu_selector(SeptPointInfoCell::onConfirmAttack), nullptr);
}

void SeptPointInfoCell::onConfirmAttack(CCObject*) { attackPoint(); }

void SeptPointInfoCell::attackPoint() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    SeptWarSenders::sendKillSeptPoint(m_nSeptId, uint32_t(m_nPointIndex));
}
