#pragma once

#include "ScoreShopItem.h"

// One row of the soul shop: the score shop's row priced and paid in soul, with the layout's own
// price icon and no card star.
class SoulShopItem : public ScoreShopItem {
public:
    static SoulShopItem* create();

protected:
    int priceOf(const ItemCfg& item) const override;
    uint32_t balance() const override;
    unsigned shortageText() const override { return 45080; }
    int priceKind() const override { return 3; }
    Picture pictureOf(const ItemCfg& item) const override;
    const char* priceIconFrame() const override { return nullptr; }

private:
    SoulShopItem() : ScoreShopItem("SoulShopItem") {}
};
