#pragma once

#include "ItemShopRow.h"

// One good of the clan shop: priced in clan contribution, showing the clan level it needs; a
// purchase is checked against the clan's level and the buyer's contribution.
class SeptShopItem : public ItemShopRow {
public:
    // Null when the layout cannot be read or lacks one of its members.
    static SeptShopItem* create();

    // The refusal text of a purchase, or 0 when the buy dialog may open; the first check that
    // fails wins: the clan's level, the buyer's contribution, the holding limit.
    static unsigned buyRefusal(const ItemCfg& item, int clanLevel, int contribution, int held);

private:
    SeptShopItem() : ItemShopRow("SeptShopItem") {}
    const char* layoutFile() const override { return "ui_ccb/sept_shop_item.ccbi"; }
    int priceOf(const ItemCfg& item) const override;
    unsigned purchaseRefusal(int held) const override;
    int priceKind() const override { return 2; }
    bool showsOpenLevel() const override { return true; }
    int beautyLevel() const override { return 10; }
};
