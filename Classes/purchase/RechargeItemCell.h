#pragma once

#include "LayoutFactory.h"
#include "tools/CCTableViewItem.h"

namespace engine {
class CCArray;
}
class IRechargePlatform;

// One recharge offer: its price, the gold it buys and gives on top, the first-charge flag and the
// buy button, which hands the offer to the platform adapter's payment.
class RechargeItemCell : public CCTableViewItem {
public:
    static const char* layoutFile() { return "ui_ccb/recharge_dialog_listcell.ccbi"; }

    static RechargeItemCell* createWithCCBI(const char* file) { return LayoutFactory::create<RechargeItemCell>(file); }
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
    friend class LayoutFactory;
    RechargeItemCell() = default;

    engine::CCArray* m_pOffers = nullptr;
    int m_nTouchPriority = 0;
    float m_fPriceFactor = 1.0f;
};
