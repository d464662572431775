#pragma once

#include "MarkedGoodsShopPage.h"

namespace engine {
class CCScene;
}

// The soul shop: the goods marked for soul, bought with the role's soul, on the score shop's
// layout of rows; its back button returns to the world boss in the activity hub.
class SoulShopPage : public MarkedGoodsShopPage {
public:
    static SoulShopPage* create();
    static engine::CCScene* scene();

    void onClickBackBtn(engine::CCObject* sender) override;

private:
    friend class ListPageSupport;
    SoulShopPage() : MarkedGoodsShopPage("SoulShopPage", "ui_ccb/soul_shop_page.ccbi") {}
    bool isListed(const ItemCfg& item) const override;
    ItemShopRow* createRow() const override;
    int backNotification() const override;
};
