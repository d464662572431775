#include "CompoundStartBookDialog.h"

#include "BuyItemPage.h"
#include "CallbackTable.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "FreewarControls.h"
#include "FreewarDialog.h"
#include "ItemInfo.h"
#include "LoadingPage.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "QorvLanguage.h"
#include "SceneManager.h"
#include "RoleSenders.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "tools/CCBOwner.h"
#include "tools/CCTimerLabelTTF.h"

#include <cstring>

using namespace engine;

namespace {

const int kDialogZOrder = 100;
const int kDialogTag = -1;
const int kShieldNoteText = 43149;
const int kSecondsPerHour = 3600;
const int kPlainPrice = 1;

}  // namespace

CompoundStartBookDialog* CompoundStartBookDialog::createWithCCBI(const char* file) {
    CompoundStartBookDialog* dialog = new CompoundStartBookDialog();
    if (!dialog->initWithCCBI(file) || !dialog->getRootNode()) {
        CCLogError("CompoundStartBookDialog: %s cannot be read", file);
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

CCNode* CompoundStartBookDialog::member(const char* name) {
    return dynamic_cast<CCNode*>(getCCBOwner()->getMemberVariable(name));
}

void CompoundStartBookDialog::setLabel(const char* name, const std::string& text) {
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(member(name))) label->setString(text.c_str());
}

void CompoundStartBookDialog::showHeld(const ItemInfo* item) {
    m_pItem = item;
    setLabel("m_pLabelItemNum", std::to_string(item ? item->stack_size : 0));
    if (CCNode* buy = member("m_pBuyBtn")) buy->setVisible(!item);
    if (CCNode* use = member("m_pUseBtn")) use->setVisible(item != nullptr);
}

void CompoundStartBookDialog::showWithItem(const ItemInfo* item) {
    SceneManager::getInstance()->addChild(this, kDialogZOrder, kDialogTag);
    setLabel("m_pLabelDesc1", QorvLanguage::getInstance()->getText(kShieldNoteText));
    const GameItemCfg* config = item ? item->cfg : ConfigDataManager::getInstance()->getGameItemCfg(kBoughtItem);
    // Without a held item the offer names one hour, whatever the bought item holds.
    setLabel("m_pLabelDesc2", FreewarDialog::hoursText(item && config ? config->value / kSecondsPerHour : 1));
    if (config) {
        setLabel("m_pLabelItemName", config->name);
        setLabel("m_pLabelPrice", std::to_string(config->price));
        FreewarDialog::setItemIcon(member("m_pSpriteAvatar"), config, &m_imageLoader);
    }
    showHeld(item);
    if (CCTimerLabelTTF* compound = dynamic_cast<CCTimerLabelTTF*>(member("m_pLabelCompoundTime")))
        compound->setCountdown(kCompoundSeconds);
}

void CompoundStartBookDialog::onEnter() {
    CCDialog::onEnter();
    NotificationManager::getInstance()->addObserver(this, {kRemainingDurations, kItemPurchased});
    RoleSenders::sendGetRemainingDuration();
}

void CompoundStartBookDialog::onExit() {
    CCDialog::onExit();
    NotificationManager::getInstance()->removeObserver(this);
}

void CompoundStartBookDialog::onNotification(NotificationMsg* message) {
    if (message->id == kRemainingDurations) {
        if (CCTimerLabelTTF* shield = dynamic_cast<CCTimerLabelTTF*>(member("m_pLabelFreewarTime")))
            shield->setCountdown(FreewarControls::peaceSecondsOf(message));
    } else if (message->id == kItemPurchased) {
        CCInteger* result = dynamic_cast<CCInteger*>(message->first);
        DataManager::Item bought = DataManager::getInstance()->findItemByInfoId(kBoughtItem);
        if (result && result->getValue() == 0 && bought) showHeld(bought.get());
        LoadingPage::getInstance()->hide();
    }
}

SEL_MenuHandler CompoundStartBookDialog::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    static const CallbackTable<CompoundStartBookDialog> callbacks(
        {{"onClickUseBtn", &CompoundStartBookDialog::onClickUseBtn},
         {"onClickCloseBtn", &CompoundStartBookDialog::onClickCloseBtn},
         {"onClickBuyItem", &CompoundStartBookDialog::onClickBuyItem}});
    if (SEL_MenuHandler handler = callbacks.menu(target, this, name)) return handler;
    return CCDialog::onResolveCCBCCMenuItemSelector(target, name);
}

void CompoundStartBookDialog::onClickUseBtn(CCObject*) {
    if (FreewarDialog::useShieldItem(m_pItem)) close();
}

void CompoundStartBookDialog::onClickCloseBtn(CCObject*) { close(); }

void CompoundStartBookDialog::onClickBuyItem(CCObject*) {
    BuyItemPage::showWithItem(ConfigDataManager::getInstance()->getGameItemCfg(kBoughtItem), kPlainPrice, -1);
}
