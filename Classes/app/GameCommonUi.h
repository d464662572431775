#pragma once

#include "ICommonUi.h"

// The common pages behind what the receivers and the pages show: floating tips and error tips,
// the confirm dialog, the loading page, the pending level-up page, the award scene of a won or
// bought card or item, and the dialogs several features open.
class GameCommonUi : public ICommonUi {
public:
    static GameCommonUi* getInstance();

    void showErrorTips(int ret) override;
    bool offerBagExpansion() override;
    void showMessageTips(const std::string& text) override;
    void showConfirmDialog(const std::string& text) override;
    void hideLoadingPage() override;
    void setLevelUpPending(bool pending) override;
    // Pushes the award scene once the wait page has loaded the award's picture and card frame;
    // nothing for a reward the player does not hold or one without a picture.
    void showAwardScene(int cardType, int cardId, int itemId) override;
    // Nothing for a type without a dialog.
    void showPurchaseDialog(int shortageType) override;
    // Nothing for an item without a row.
    void showBuyItemDialog(int itemId) override;
    void showShopItemDialog(const ItemCfg* item, int priceKind) override;
    void showFirstChargeDialog() override;
    void showCardRowInfo(const CardCfg* row) override;
    void showCardInfo(const CardInfo* card) override;
};
