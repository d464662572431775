#pragma once

#include <cstdint>

#include "ItemShopRow.h"

// One row of the score shop: priced and paid in the rotary-table score, with its price icon and,
// for a sale item that is one card, that card's picture and star. The soul shop's row differs in
// the currency and leaves the price icon and the star alone.
class ScoreShopItem : public ItemShopRow {
public:
    static ScoreShopItem* create();

protected:
    explicit ScoreShopItem(const char* owner = "ScoreShopItem") : ItemShopRow(owner) {}
    const char* layoutFile() const override { return "ui_ccb/soul_shop_item.ccbi"; }
    int priceOf(const ItemCfg& item) const override;
    unsigned purchaseRefusal(int held) const override;
    int priceKind() const override { return 4; }
    Picture pictureOf(const ItemCfg& item) const override;
    const char* priceIconFrame() const override { return "common_rotary_point_icon.png"; }
    // What the player holds of the shop's currency and the tip when that is short.
    virtual uint32_t balance() const;
    virtual unsigned shortageText() const { return 40218; }
};
