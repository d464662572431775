#pragma once

#include "ScoreShopPage.h"

// The soul shop: the score shop's page for the rows marked for soul, bought with the role's soul;
// its back button returns to the world boss in the activity hub.
class SoulShopPage : public ScoreShopPage {
public:
    static SoulShopPage* create();
    static engine::CCScene* scene();

    void onClickBackBtn(engine::CCObject* sender) override;

protected:
    bool isListed(const ItemCfg& item) const override;
    ItemShopRow* createRow() const override;

private:
    SoulShopPage() : ScoreShopPage("SoulShopPage", "ui_ccb/soul_shop_page.ccbi") {}
};
