#pragma once

#include "MarkedGoodsShopPage.h"

namespace engine {
class CCScene;
}

// The score shop: the items of the item table (tab 0) and the sale items (tab 1) marked for the
// shop, each row bought with the rotary-table score, used by its item type or exchanged into a
// card; its back button returns to the rotary table.
class ScoreShopPage : public MarkedGoodsShopPage {
public:
    static ScoreShopPage* create();
    static engine::CCScene* scene();

private:
    friend class ListPageSupport;
    ScoreShopPage() : MarkedGoodsShopPage("ScoreShopPage", "ui_ccb/score_shop_page.ccbi") {}
    bool isListed(const ItemCfg& item) const override;
    ItemShopRow* createRow() const override;
    int backNotification() const override;
};
