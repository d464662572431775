#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

namespace engine {
class CCArray;
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine
class CCTableViewMenu;
class IRechargePlatform;

// One recharge offer: its price, the gold it buys and gives on top, the first-charge flag and the
// buy button, which hands the offer to the platform adapter's payment.
class RechargeItemCell : public LayoutOwner<RechargeItemCell, CCTableViewItem> {
public:
    static const char* layoutFile() { return "ui_ccb/recharge_dialog_listcell.ccbi"; }

    RechargeItemCell();
    ~RechargeItemCell() override;

    void updateItem(CCTableViewExt* table, unsigned int index) override;
    void setRechargeList(engine::CCArray* offers);
    void setTouchPriority(int priority) { m_nTouchPriority = priority; }
    void setRechargeInfo(unsigned int index);
    void onClickBuy(engine::CCObject* sender);

    // The factor from a table amount to the price charged: 10 / rate on a payment platform.
    static float priceFactor(IRechargePlatform* platform);
    float getPriceFactor() const { return m_fPriceFactor; }

private:
    engine::CCLabelTTF* m_pGoldNum = nullptr;
    engine::CCLabelTTF* m_pGoldGive = nullptr;
    engine::CCLabelTTF* m_pPrice = nullptr;
    engine::CCSprite* m_pFlagFirstCharge = nullptr;
    CCTableViewMenu* m_pMenu = nullptr;
    engine::CCMenuItem* m_pButton = nullptr;
    engine::CCArray* m_pOffers = nullptr;
    int m_nTouchPriority = 0;
    float m_fPriceFactor = 1.0f;
};
