#pragma once

#include "ItemShopPage.h"

class ItemCfg;

// A shop of the goods the tables mark for it: the items of the item table (tab 0) and the sale
// items (tab 1), in the tables' order, under the tab buttons "m_pTabBtnItem" and "m_pTabBtnBox".
// The score and soul shops are built on it, each with its mark, its rows and its way back.
class MarkedGoodsShopPage : public ItemShopPage {
protected:
    // The shop's class name and its layout.
    MarkedGoodsShopPage(const char* owner, const char* layout)
        : ItemShopPage(owner, layout, "m_pTabBtnItem", "m_pTabBtnBox") {}
    engine::CCArray* listedGoods(int tab) const override;
    // True for the rows this shop lists.
    virtual bool isListed(const ItemCfg& item) const = 0;
};
