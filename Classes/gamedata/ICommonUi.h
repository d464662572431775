#pragma once

#include <string>

class CardInfo;
class ItemCfg;
struct CardCfg;

// What the game state and the pages need of the common pages and of the dialogs that several
// features open: tips, the loading page, the level-up view, the purchase dialogs, the first-charge
// dialog and the information of a card row. The app puts its own in place.
class ICommonUi {
public:
    virtual ~ICommonUi() = default;
    // The error text of a result code as a floating tip ("error ret:%d" without one); a full
    // card bag opens the bag-expansion dialog instead.
    virtual void showErrorTips(int ret) = 0;
    virtual void showMessageTips(const std::string& text) = 0;
    // The text in the confirmation dialog with only its OK button.
    virtual void showConfirmDialog(const std::string& text) = 0;
    virtual void hideLoadingPage() = 0;
    virtual void setLevelUpPending(bool pending) = 0;
    // Opens the award scene of a card or item once its images are loaded (notification 1179).
    virtual void showAwardScene(int cardType, int cardId, int itemId) = 0;
    // The dialogs below are opened by pages only; an interface without pages opens none of them.
    // The dialog that offers more of what is short (1 energy, 2 physical strength, 4 gold), over
    // the running scene.
    virtual void showPurchaseDialog(int /*shortageType*/) {}
    // The dialog that buys an item of the shop at its shop price.
    virtual void showBuyItemDialog(int /*itemId*/) {}
    // The dialog that buys a shop row's item at the row's price kind (its price in gold, score, soul ...).
    virtual void showShopItemDialog(const ItemCfg* /*item*/, int /*priceKind*/) {}
    // The first-charge dialog over the running scene.
    virtual void showFirstChargeDialog() {}
    // The information of a knight's or an equipment's row without actions: the row's card dialog
    // for a book, the scrolling dialog without its page buttons for the rest.
    virtual void showCardRowInfo(const CardCfg* /*row*/) {}
    // The information of a held card, as its list row's picture opens it.
    virtual void showCardInfo(const CardInfo* /*card*/) {}
    // A full card bag: opens the bag-expansion notice while the bag can still grow; false when
    // nothing opened and the error is shown as text.
    virtual bool offerBagExpansion() { return false; }
};
