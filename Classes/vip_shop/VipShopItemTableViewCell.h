#pragma once

#include <cstdint>

#include "CCBReader/CCNodeLoader.h"
#include "ShopItemTableViewCell.h"

// One offer of the VIP shop: a shop row that shows a VIP gift pack with its list and sale price,
// the VIP level it needs and how often it was bought of the times allowed.
class VipShopItemTableViewCell : public ShopItemTableViewCell {
public:
    static VipShopItemTableViewCell* create();

    // Fills the row with the offer at the index of the shop tab; nothing without one.
    void setData(uint32_t tag, unsigned int index);

    engine::CCLabelTTF* getNeedVip() const { return m_pNeedVIP; }
    engine::CCLabelTTF* getLimitBuy() const { return m_pLimitBuy; }

private:
    VipShopItemTableViewCell();

    engine::CCLabelTTF* m_pNeedVIP = nullptr;
    engine::CCLabelTTF* m_pLimitBuy = nullptr;
};

class VipShopItemTableViewCellLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(VipShopItemTableViewCellLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return VipShopItemTableViewCell::create();
    }
};
