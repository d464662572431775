#pragma once

#include <cstdint>

#include "LayoutOwner.h"
#include "tools/CCDialog.h"

class CCEditBoxExt;
class ItemCfg;

// The one dialog through which an item is bought in one of the four price kinds (1 shop, 2 clan,
// 3 soul, 4 rotary score): the item with its unit price and the number held, an amount with minus,
// plus and maximum buttons, and the buy button that checks level and funds before it sends.
class BuyItemPage : public LayoutOwner<BuyItemPage, CCDialog> {
public:
    BuyItemPage();
    static BuyItemPage* showWithItem(const ItemCfg* item, int priceKind, int tipTextId);
    ~BuyItemPage() override = default;

    void setItem(const ItemCfg* item);
    void setTipsText(int textId);
    int getAmount();
    void setAmount(int amount);
    bool canAfford(uint32_t count) const;

    int getMaxAmount() const { return m_nMaxAmount; }
    uint32_t getUnitPrice() const { return m_uUnitPrice; }
    uint32_t getPriceType() const { return m_uPriceType; }

    void onClickCloseBtn(engine::CCObject* sender);
    void onClickBuyBtn(engine::CCObject* sender);
    void onClickDecreaseBtn(engine::CCObject* sender);
    void onClickIncreaseBtn(engine::CCObject* sender);
    void onClickMaxBtn(engine::CCObject* sender);

private:
    static BuyItemPage* createAndBind(const char* file);
    void bindControls();
    // The balance of the price kind; false when the player has none to pay with.
    bool balance(uint32_t& amount) const;
    // Level and funds for the total; true when the request may go. Tips or follow-up dialogs otherwise.
    bool checkPurchase(const ItemCfg* item, uint32_t total, bool clanPriceChecked);
    void buySaleItem();
    void buyGameItem();
    void onEditClicked(engine::CCObject* sender, engine::extension::CCControlEvent event);

    bool m_bItemSet = false;
    bool m_bSaleItem = false;
    uint32_t m_uItemId = 0;
    uint32_t m_uPriceType = 0;
    uint32_t m_uUnitPrice = 0;
    int m_nMaxAmount = 0;
    int m_nPriceKind = 1;
    // Both optional: without the edit box the amount stays 0, without the frame no icon is shown.
    CCEditBoxExt* m_pEditBox = nullptr;
    engine::CCNode* m_pAvatarFrame = nullptr;
};
