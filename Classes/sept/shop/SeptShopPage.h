#pragma once

#include "ItemShopPage.h"

namespace engine {
class CCArray;
class CCScene;
}  // namespace engine

// The clan shop: boxes (tab 0) and items (tab 1) sold for clan contribution, as the tables flag
// them; a row also uses or exchanges what the player holds.
class SeptShopPage : public ItemShopPage {
public:
    static constexpr int kBoxTab = 0;
    static constexpr int kItemTab = 1;

    static SeptShopPage* create();
    // The registry's factory of "sept_shop_page"; null when the page cannot be made.
    static engine::CCScene* scene();

    // The goods of a tab in the tables' order: the clan shop's boxes, or every item it sells.
    static engine::CCArray* goodsOfTab(int tab);

private:
    SeptShopPage() : ItemShopPage("SeptShopPage", "ui_ccb/sept_shop_page.ccbi", "m_pTabBtnBox", "m_pTabBtnItem") {}
    engine::CCArray* listedGoods(int tab) const override { return goodsOfTab(tab); }
    ItemShopRow* createRow() const override;
    int backNotification() const override;
};
