#include "ScoreShopItem.h"

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "HappyTableManager.h"

namespace {

const int kEquipmentSale = 3, kHeroSale = 2;

}  // namespace

ScoreShopItem* ScoreShopItem::create() {
    ScoreShopItem* row = new ScoreShopItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

int ScoreShopItem::priceOf(const ItemCfg& item) const { return item.price_4; }

uint32_t ScoreShopItem::balance() const { return HappyTableManager::getInstance()->getScore(); }

unsigned ScoreShopItem::purchaseRefusal(int held) const {
    if (balance() < unsigned(priceOf(*getItem()))) return shortageText();
    return stackRefusal(*getItem(), held);
}

ItemShopRow::Picture ScoreShopItem::pictureOf(const ItemCfg& item) const {
    Picture picture = ItemShopRow::pictureOf(item);
    const SaleItemCfg* sale = dynamic_cast<const SaleItemCfg*>(&item);
    if (!sale || sale->value_2 > 1) return picture;
    ConfigDataManager* config = ConfigDataManager::getInstance();
    const CardCfg* card = nullptr;
    if (sale->sale_type == kEquipmentSale) card = config->getEquipmentCfg(unsigned(sale->value_1));
    if (sale->sale_type == kHeroSale) card = config->getHeroCfg(unsigned(sale->value_1));
    if (card) picture = {card->icon_path, card->star};
    return picture;
}
