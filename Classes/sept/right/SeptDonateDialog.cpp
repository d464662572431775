#include "SeptDonateDialog.h"

#include "BuyItemPage.h"
#include "CallbackTable.h"
#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "HeldItems.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationHandlers.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "SeptSenders.h"
#include "SeptAvatar.h"
#include "SeptTexts.h"
#include "ShopRebateModule.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"

#include <string>

using namespace engine;

namespace {

const unsigned kDonatedText = 40031;
const unsigned kBlockUsedUpText = 99940;
const int kItemStars = 3;
const int kRequestTimeout = 15;
const int kShopPrice = 1;
const int kNoTips = -1;

GameItemCfg* itemRow(int id) { return ConfigDataManager::getInstance()->getGameItemCfg(id); }

}  // namespace

SeptDonateDialog* SeptDonateDialog::open() {
    SeptDonateDialog* dialog = createWithCCBI(layoutFile());
    if (!dialog) return nullptr;
    dialog->refresh();
    dialog->showDialog();
    return dialog;
}

SeptDonateDialog::SeptDonateDialog()
    : LayoutOwner("SeptDonateDialog",
                  {{"m_pLabelName1", &m_pLabelName1},
                   {"m_pLabelDesc1", &m_pLabelDesc1},
                   {"m_pSpriteAvatar1", &m_pSpriteAvatar1},
                   {"m_pLabelTipNum1", &m_pLabelTipNum1},
                   {"m_pLabelName2", &m_pLabelName2},
                   {"m_pLabelDesc2", &m_pLabelDesc2},
                   {"m_pSpriteAvatar2", &m_pSpriteAvatar2},
                   {"m_pLabelTipNum2", &m_pLabelTipNum2},
                   {"m_pLabelLimitCount", &m_pLabelLimitCount},
                   {"m_pLabelPrice", &m_pLabelPrice},
                   {"m_pUseGoldBtn", &m_pUseGoldBtn},
                   {"m_pUseGoldBlockBtn", &m_pUseGoldBlockBtn}},
                  {{"onClickUseGoldBtn", &SeptDonateDialog::onClickUseGoldBtn},
                   {"onClickUseGoldBlockBtn", &SeptDonateDialog::onClickUseGoldBlockBtn},
                   {"onClickGetGoldBtn", &SeptDonateDialog::onClickGetGoldBtn},
                   {"onClickBuyGoldBlockBtn", &SeptDonateDialog::onClickBuyGoldBlockBtn},
                   {"onClickCloseBtn", &SeptDonateDialog::onClickCloseBtn}}) {}

void SeptDonateDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
}

void SeptDonateDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
}

bool SeptDonateDialog::refresh() {
    const std::string background = CardAttributeUnit::getSmallCardBgByStar(kItemStars);
    if (const GameItemCfg* gold = itemRow(kGoldItem)) {
        m_pLabelName1->setString(gold->name.c_str());
        m_pLabelDesc1->setString(getSeptDonateText(gold->value, false).c_str());
        showSeptAvatar(m_pSpriteAvatar1, &m_imageLoader, background, gold->icon_path);
    }
    if (const GameItemCfg* block = itemRow(kGoldBlockItem)) {
        m_pLabelName2->setString(block->name.c_str());
        m_pLabelDesc2->setString(getSeptDonateText(block->value, true).c_str());
        m_pLabelPrice->setString(
            std::to_string(ShopRebateModule::getInstance()->getRebatePrice(block, kShopPrice)).c_str());
        showSeptAvatar(m_pSpriteAvatar2, &m_imageLoader, background, block->icon_path);
    }
    refreshCounts(DataManager::getInstance()->heldItems());
    return true;
}

void SeptDonateDialog::refreshCounts(const HeldItems& items) {
    const int gold = items.count(kGoldItem);
    const int blocks = items.count(kGoldBlockItem);
    m_pLabelTipNum1->setString(std::to_string(gold).c_str());
    m_pUseGoldBtn->setEnabled(gold > 0);
    m_pLabelTipNum2->setString(std::to_string(blocks).c_str());
    m_pUseGoldBlockBtn->setEnabled(blocks > 0);
    const GameItemCfg* block = itemRow(kGoldBlockItem);
    const std::string limit = std::to_string(ShopRebateModule::getInstance()->getItemUseCount(kGoldBlockItem)) + "/" +
                              std::to_string(DataManager::getItemMaxUse(block));
    m_pLabelLimitCount->setString(limit.c_str());
}

void SeptDonateDialog::donate(int itemInfoId) {
    const DataManager::Item item = DataManager::getInstance()->findItemByInfoId(itemInfoId);
    if (!item) return;
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    SeptSenders::sendDonateGoldBlock(item->id, 1);
}

void SeptDonateDialog::onClickUseGoldBtn(CCObject*) { donate(kGoldItem); }

void SeptDonateDialog::onClickUseGoldBlockBtn(CCObject*) {
    const DataManager::Item block = DataManager::getInstance()->findItemByInfoId(kGoldBlockItem);
    if (!ShopRebateModule::getInstance()->canUseItem(block.get())) {
        showMessageTips(QorvLanguage::getInstance()->getText(kBlockUsedUpText).c_str());
        return;
    }
    donate(kGoldBlockItem);
}

// The shop's buy dialog for the gold block, over this dialog.
void SeptDonateDialog::onClickBuyGoldBlockBtn(CCObject*) {
    if (const GameItemCfg* block = itemRow(kGoldBlockItem)) BuyItemPage::showWithItem(block, kShopPrice, kNoTips);
}

void SeptDonateDialog::onClickGetGoldBtn(CCObject*) {
    retain();
    close();
    Notification::post<kOpenSeptDevelopPage>();
    release();
}

NotificationHandlers<SeptDonateDialog> SeptDonateDialog::notifications() {
    return {on<kItemsChanged>([](SeptDonateDialog& dialog, HeldItems* items) {
                if (items) dialog.showDonated(*items, false);
            }),
            on<kGoldBlockDonated>(
                [](SeptDonateDialog& dialog) { dialog.showDonated(DataManager::getInstance()->heldItems(), true); })};
}

void SeptDonateDialog::showDonated(const HeldItems& items, bool goldBlock) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    refreshCounts(items);
    if (goldBlock) showMessageTips(QorvLanguage::getInstance()->getText(kDonatedText).c_str());
}
