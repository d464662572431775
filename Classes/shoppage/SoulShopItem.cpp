#include "SoulShopItem.h"

#include "CoreTableRecords.h"
#include "DataManager.h"
#include "RoleInfo.h"

SoulShopItem* SoulShopItem::create() {
    SoulShopItem* row = new SoulShopItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

int SoulShopItem::priceOf(const ItemCfg& item) const { return item.price_3; }

uint32_t SoulShopItem::balance() const {
    const int soul = DataManager::getInstance()->getRoleInfo().soul;
    return soul > 0 ? uint32_t(soul) : 0;
}

ItemShopRow::Picture SoulShopItem::pictureOf(const ItemCfg& item) const {
    Picture picture = ScoreShopItem::pictureOf(item);
    picture.star = -1;
    return picture;
}
