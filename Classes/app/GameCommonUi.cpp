#include "GameCommonUi.h"

#include "CardAttributeUnit.h"
#include "CardConfigInfoDialog.h"
#include "CardInfoOpeners.h"
#include "ComPurchaseDialog.h"
#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "ExpandBagDialog.h"
#include "BuyItemPage.h"
#include "FirstChargeDialog.h"
#include "LevelUp.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "ScrollCardInfoDialog.h"
#include "TaskModel.h"
#include "WaittingPage.h"
#include "cocoa/CCString.h"

namespace {

// The shop's price and no tip line on the buy dialog.
const int kShopPriceKind = 1;
const int kNoTipText = -1;
// A book's row has no scrolling dialog.
const int kBookCardType = 4;

}  // namespace

GameCommonUi* GameCommonUi::getInstance() {
    static GameCommonUi instance;
    return &instance;
}

void GameCommonUi::showErrorTips(int ret) { ::showErrorTips(ret); }

bool GameCommonUi::offerBagExpansion() { return ExpandBagDialog::offerWhenFull(); }

void GameCommonUi::showMessageTips(const std::string& text) { ::showMessageTips(text.c_str()); }

void GameCommonUi::setLevelUpPending(bool pending) { LevelUp::setLevelUpPending(pending); }

// A notice with one button that only closes it.
void GameCommonUi::showConfirmDialog(const std::string& text) {
    ConfirmDialog::show(ConfirmDialog::kModeOk, text.c_str(), nullptr, nullptr, nullptr);
}

void GameCommonUi::hideLoadingPage() { LoadingPage::getInstance()->hide(); }

void GameCommonUi::showAwardScene(int cardType, int cardId, int itemId) {
    TaskModel::AwardData* award = TaskModel::createAwardData(
        TaskModel::createAwardDictionary(uint32_t(cardType), uint32_t(cardId), uint32_t(itemId)));
    WaittingPage* wait = WaittingPage::getInstance();
    if (!award || award->picture.empty() || !wait) return;
    wait->addImageFile(engine::CCString::create(award->picture));
    wait->addImageFile(engine::CCString::create(CardAttributeUnit::getCardBgByStar(award->star)));
    wait->startLoading<kPushAwardScene>(nullptr, award);
}

void GameCommonUi::showPurchaseDialog(int shortageType) {
    if (ComPurchaseDialog* dialog = ComPurchaseDialog::create(shortageType)) dialog->show();
}

void GameCommonUi::showBuyItemDialog(int itemId) {
    BuyItemPage::showWithItem(ConfigDataManager::getInstance()->getGameItemCfg(itemId), kShopPriceKind, kNoTipText);
}

void GameCommonUi::showShopItemDialog(const ItemCfg* item, int priceKind) {
    BuyItemPage::showWithItem(item, priceKind, kNoTipText);
}

void GameCommonUi::showFirstChargeDialog() { FirstChargeDialog::open(); }

void GameCommonUi::showCardRowInfo(const CardCfg* row) {
    if (!row) return;
    if (row->card_type == kBookCardType) {
        CardConfigInfoDialog::createWithCardCfg(CardInfoDialog::kNormal, row, nullptr, nullptr, nullptr, nullptr);
        return;
    }
    if (ScrollCardInfoDialog* dialog =
            ScrollCardInfoDialog::createWithCardCfg(CardInfoDialog::kNormal, row, nullptr, nullptr, nullptr, nullptr))
        dialog->hideButtons();
}

void GameCommonUi::showCardInfo(const CardInfo* card) { showCardInfoDialog(card); }
