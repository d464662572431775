#include "SeptCardListEquipCell.h"

#include "CallbackTable.h"
#include "CardInfoOpeners.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "KnightInfo.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "SeptCardAvatar.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace {

const int kAvatarTag = 1001;

}  // namespace

SeptCardListEquipCell::SeptCardListEquipCell()
    : LayoutOwner(
          "SeptCardListEquipCell",
          {{"m_pNameLevelLabel", &m_pNameLevelLabel}, {"m_pStarNode", &m_pStarNode}, {"m_pAvatarBtn", &m_pAvatarBtn}},
          {{"onClickEquipBtn", &SeptCardListEquipCell::onClickEquipBtn},
           {"onClickAvatarBtn", &SeptCardListEquipCell::onClickAvatarBtn}}) {}

KnightInfo* SeptCardListEquipCell::knight() const {
    return m_nKnightId ? DataManager::getInstance()->findEquippedKnightById(m_nKnightId) : nullptr;
}

void SeptCardListEquipCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    if (const KnightInfo* shown = DataManager::getInstance()->getEquippedKnightAt(index)) showKnight(shown);
}

void SeptCardListEquipCell::showKnight(const KnightInfo* shown) {
    m_nKnightId = shown->id;
    const HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(unsigned(shown->info_id));
    int stars = 1;
    if (hero) {
        char text[128];
        std::snprintf(text, sizeof text, "%s LV%d", hero->name.c_str(), shown->level);
        m_pNameLevelLabel->setString(text);
        stars = hero->star;
    } else {
        m_pNameLevelLabel->setString("");
    }
    for (int tag = 1; tag <= kStars; ++tag)
        if (CCNode* star = m_pStarNode->getChildByTag(tag)) star->setVisible(tag - 1 < stars);
    if (hero) showSeptCardAvatar(m_pAvatarBtn, m_pImageLoader, kAvatarTag, shown);
}

void SeptCardListEquipCell::onClickEquipBtn(CCObject*) {
    if (!m_nKnightId) return;
    Notification::post<kSeptCardChosen>(nullptr, CCInteger::create(int(m_nKnightId)));
}

void SeptCardListEquipCell::onClickAvatarBtn(CCObject*) {
    if (const KnightInfo* shown = knight()) showCardInfoDialog(shown, m_nLineupType);
}
