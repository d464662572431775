#pragma once

#include "ItemShopPage.h"

class ItemCfg;
namespace engine {
class CCScene;
}

// The score shop: the items of the item table (tab 0) and the sale items (tab 1) marked for the
// shop, each row bought with the rotary-table score, used by its item type or exchanged into a
// card. The soul shop is the same page with its own currency, rows and way back.
class ScoreShopPage : public ItemShopPage {
public:
    static ScoreShopPage* create();
    static engine::CCScene* scene();

protected:
    ScoreShopPage() : ScoreShopPage("ScoreShopPage", "ui_ccb/score_shop_page.ccbi") {}
    // A shop built like this one, under its own class name and layout.
    ScoreShopPage(const char* owner, const char* layout)
        : ItemShopPage(owner, layout, "m_pTabBtnItem", "m_pTabBtnBox") {}
    engine::CCArray* listedGoods(int tab) const override;
    ItemShopRow* createRow() const override;
    int backNotification() const override;
    // The rows this shop lists.
    virtual bool isListed(const ItemCfg& item) const;
};
