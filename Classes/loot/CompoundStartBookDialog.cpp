#include "CompoundStartBookDialog.h"

#include "BuyItemPage.h"
#include "NotificationHandlers.h"
#include "CallbackTable.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "FreewarControls.h"
#include "FreewarDialog.h"
#include "ItemInfo.h"
#include "LoadingPage.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RoleSenders.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCTimerLabelTTF.h"

using namespace engine;

namespace {

const int kShieldNoteText = 43149;
const int kSecondsPerHour = 3600;
const int kPlainPrice = 1;

}  // namespace

CompoundStartBookDialog::CompoundStartBookDialog()
    : LayoutOwner("CompoundStartBookDialog",
                  {{"m_pLabelDesc1", &m_pLabelDesc1},
                   {"m_pLabelDesc2", &m_pLabelDesc2},
                   {"m_pLabelItemName", &m_pLabelItemName},
                   {"m_pLabelPrice", &m_pLabelPrice},
                   {"m_pLabelItemNum", &m_pLabelItemNum},
                   {"m_pSpriteAvatar", &m_pSpriteAvatar},
                   {"m_pUseBtn", &m_pUseBtn},
                   {"m_pBuyBtn", &m_pBuyBtn},
                   {"m_pLabelCompoundTime", &m_pLabelCompoundTime},
                   {"m_pLabelFreewarTime", &m_pLabelFreewarTime}},
                  {{"onClickUseBtn", &CompoundStartBookDialog::onClickUseBtn},
                   {"onClickCloseBtn", &CompoundStartBookDialog::onClickCloseBtn},
                   {"onClickBuyItem", &CompoundStartBookDialog::onClickBuyItem}}) {}

void CompoundStartBookDialog::showHeld(const ItemInfo* item) {
    m_pItem = item;
    m_pLabelItemNum->setString(std::to_string(item ? item->stack_size : 0).c_str());
    m_pBuyBtn->setVisible(!item);
    m_pUseBtn->setVisible(item != nullptr);
}

void CompoundStartBookDialog::showWithItem(const ItemInfo* item) {
    show();
    m_pLabelDesc1->setString(QorvLanguage::getInstance()->getText(kShieldNoteText).c_str());
    const GameItemCfg* config = item ? item->cfg : ConfigDataManager::getInstance()->getGameItemCfg(kBoughtItem);
    // Without a held item the offer names one hour, whatever the bought item holds.
    m_pLabelDesc2->setString(FreewarDialog::hoursText(item && config ? config->value / kSecondsPerHour : 1).c_str());
    if (config) {
        m_pLabelItemName->setString(config->name.c_str());
        m_pLabelPrice->setString(std::to_string(config->price).c_str());
        FreewarDialog::setItemIcon(m_pSpriteAvatar, config, &m_imageLoader);
    }
    showHeld(item);
    m_pLabelCompoundTime->setCountdown(kCompoundSeconds);
}

void CompoundStartBookDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
    RoleSenders::sendGetRemainingDuration();
}

void CompoundStartBookDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
}

NotificationHandlers<CompoundStartBookDialog> CompoundStartBookDialog::notifications() {
    return {on<kRemainingDurations>(&CompoundStartBookDialog::onRemainingDurations),
            on<kItemPurchased>(&CompoundStartBookDialog::onItemPurchased)};
}

void CompoundStartBookDialog::onRemainingDurations(engine::CCDictionary* first) {
    m_pLabelFreewarTime->setCountdown(FreewarControls::peaceSecondsOf(first));
}

void CompoundStartBookDialog::onItemPurchased(engine::CCInteger* result) {
    DataManager::Item bought = DataManager::getInstance()->findItemByInfoId(kBoughtItem);
    if (result && result->getValue() == 0 && bought) showHeld(bought.get());
    LoadingPage::getInstance()->hide();
}

void CompoundStartBookDialog::onClickUseBtn(CCObject*) {
    if (FreewarDialog::useShieldItem(m_pItem)) close();
}

void CompoundStartBookDialog::onClickCloseBtn(CCObject*) { close(); }

void CompoundStartBookDialog::onClickBuyItem(CCObject*) {
    BuyItemPage::showWithItem(ConfigDataManager::getInstance()->getGameItemCfg(kBoughtItem), kPlainPrice, -1);
}
