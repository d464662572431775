#include "SeptLineupCell.h"

#include "CallbackTable.h"
#include "CardInfoOpeners.h"
#include "DataManager.h"
#include "KnightInfo.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "ScrollCardInfoDialog.h"
#include "SeptWarSenders.h"
#include "SeptCardAvatar.h"
#include "SeptConfig.h"
#include "SeptDataManager.h"
#include "SeptDetailInfo.h"
#include "SeptSlotManager.h"
#include "SeptTexts.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCTableViewExt.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace {

const int kAttack = 1;
const int kDefence = 2;
const int kAvatarTag = 1001;
const int kChangeMode = 7;
const int kRemoveMode = 8;
const int kMaster = 1;
const int kViceMaster = 2;
const unsigned kFreePlaceText = 920432;
const unsigned kMasterSlotText = 920433;
const int kRequestTimeout = 15;
const char* kLockFrame = "home_lock_cell.png";
const char* kAddFrame = "sept_lineup_add_cell.png";
const char* kAttackFrame = "icon_attr_attack.png";
const char* kDefenceFrame = "icon_attr_defense.png";

int playerPosition() {
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    return sept ? sept->getPosition() : 0;
}

void setFrame(CCSprite* sprite, const char* name) {
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name))
        sprite->setDisplayFrame(frame);
}

}  // namespace

SeptLineupCell::SeptLineupCell()
    : LayoutOwner("SeptLineupCell",
                  {{"m_pLabelName", &m_pLabelName},
                   {"m_pLabelPosition", &m_pLabelPosition},
                   {"m_pLabelAttack", &m_pLabelAttack},
                   {"m_pLabelDesc", &m_pLabelDesc},
                   {"m_pAvatarBtn", &m_pAvatarBtn},
                   {"m_pSpriteAttackIcon", &m_pSpriteAttackIcon},
                   {"m_pSpriteLock", &m_pSpriteLock}},
                  {{"onClickAvatarBtn", &SeptLineupCell::onClickAvatarBtn}}) {}

SeptSlotInfo* SeptLineupCell::slot() const {
    if (m_nRowState == kLocked) return nullptr;
    return SeptSlotManager::getInstance()->findSlot(m_nSlotNumber, uint32_t(m_nLineupType));
}

void SeptLineupCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    m_nLineupType = table->getTag() == kAttackTableTag ? kAttack : kDefence;
    showSlot(SeptSlotManager::getInstance()->getSlotAt(index, uint32_t(m_nLineupType)));
}

SeptLineupCell::State SeptLineupCell::stateOf(const SeptSlotInfo* slot, unsigned rowIndex, int position) {
    if (!slot) return kLocked;
    if (slot->getKnightInfo()) return kOccupied;
    return rowIndex == 0 && slot->getPosition() == position ? kOwnFreePlace : kOtherFreePlace;
}

void SeptLineupCell::showSlot(const SeptSlotInfo* shown) {
    removeSeptCardAvatar(m_pAvatarBtn, kAvatarTag);
    m_pLabelDesc->setString("");
    m_nSlotNumber = shown ? shown->slot : 0;
    showState(stateOf(shown, unsigned(getRowIndex()), playerPosition()), shown);
}

void SeptLineupCell::showState(State state, const SeptSlotInfo* shown) {
    m_nRowState = state;
    const std::string freePlace = QorvLanguage::getInstance()->getText(kFreePlaceText);
    const std::string position = shown ? SeptConfig::getInstance()->getPositionName(shown->getPosition()) : "";
    m_pAvatarBtn->setEnabled(state == kOwnFreePlace || state == kOccupied);
    m_pSpriteLock->setVisible(state == kLocked || state == kOwnFreePlace);
    m_pLabelPosition->setString(position.c_str());
    switch (state) {
        case kLocked: {
            setFrame(m_pSpriteLock, kLockFrame);
            m_pLabelName->setString("");
            const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
            m_pLabelDesc->setString(getSeptLineupIndexText((sept ? sept->getLevel() : 0) + 1).c_str());
            break;
        }
        case kOwnFreePlace:
            setFrame(m_pSpriteLock, kAddFrame);
            m_pLabelName->setString(freePlace.c_str());
            break;
        case kOtherFreePlace:
            m_pLabelName->setString(freePlace.c_str());
            break;
        case kOccupied:
            showSeptCardAvatar(m_pAvatarBtn, m_pImageLoader, kAvatarTag, shown->getKnightInfo());
            m_pLabelName->setString(shown->getRoleName().c_str());
            break;
    }
    char values[32] = "0-0";
    if (shown && m_nLineupType == kAttack)
        std::snprintf(values, sizeof values, "%d-%d", shown->min_attack, shown->max_attack);
    else if (shown)
        std::snprintf(values, sizeof values, "%d-%d", shown->min_defend, shown->max_defend);
    m_pLabelAttack->setString(values);
    setFrame(m_pSpriteAttackIcon, m_nLineupType == kAttack ? kAttackFrame : kDefenceFrame);
}

void SeptLineupCell::postCardChoice() {
    Notification::post<kOpenSeptCardChooser>(nullptr, CCInteger::create(m_nSlotNumber),
                                             CCInteger::create(m_nLineupType));
}

void SeptLineupCell::onClickAvatarBtn(CCObject*) {
    SeptSlotInfo* shown = slot();
    if (!shown) return;
    if (m_nRowState == kOwnFreePlace) {
        postCardChoice();
    } else if (m_nRowState == kOccupied) {
        if (KnightInfo* knight = shown->getKnightInfo()) showCardDialog(*shown, knight);
    }
}

void SeptLineupCell::showCardDialog(const SeptSlotInfo& shown, KnightInfo* knight) {
    const bool own = shown.getRoleId() == DataManager::getInstance()->getRoleInfo().id;
    const int position = playerPosition();
    if (!own && position != kMaster && position != kViceMaster) {
        showCardInfoDialog(knight, m_nLineupType);
        return;
    }
    ScrollCardInfoDialog* dialog =
        own ? ScrollCardInfoDialog::createWithCard(kChangeMode, knight, nullptr, nullptr, this,
                                                   menu_selector(SeptLineupCell::onChangeCard), m_nLineupType)
            : ScrollCardInfoDialog::createWithCard(kRemoveMode, knight, nullptr, nullptr, this,
                                                   menu_selector(SeptLineupCell::onRemoveCard), m_nLineupType);
    if (dialog) dialog->show();
}

void SeptLineupCell::onChangeCard(CCObject*) {
    if (!slot()) {
        CCLogError("error:m_slotInfo is Empty");
        return;
    }
    postCardChoice();
}

void SeptLineupCell::onRemoveCard(CCObject*) {
    const SeptSlotInfo* shown = slot();
    if (!shown) return;
    if (playerPosition() == kViceMaster && shown->getPosition() == kMaster) {
        showMessageTips(QorvLanguage::getInstance()->getText(kMasterSlotText).c_str());
        return;
    }
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    SeptWarSenders::sendUnEquipSeptSlot(uint32_t(shown->slot), uint32_t(m_nLineupType));
}
