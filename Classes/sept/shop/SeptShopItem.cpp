#include "SeptShopItem.h"

#include "CoreTableRecords.h"
#include "SeptDataManager.h"
#include "SeptDetailInfo.h"

namespace {

const int kPaidInContribution = 1;
const unsigned kClanLevelText = 43128;
const unsigned kContributionText = 43129;

}  // namespace

SeptShopItem* SeptShopItem::create() {
    SeptShopItem* row = new SeptShopItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

unsigned SeptShopItem::buyRefusal(const ItemCfg& item, int clanLevel, int contribution, int held) {
    if (clanLevel < item.sept_open_level) return kClanLevelText;
    if (item.price_type_2 == kPaidInContribution && contribution < item.price_2) return kContributionText;
    return stackRefusal(item, held);
}

int SeptShopItem::priceOf(const ItemCfg& item) const { return item.price_2; }

unsigned SeptShopItem::purchaseRefusal(int held) const {
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    return buyRefusal(*getItem(), sept ? sept->getLevel() : 0, sept ? sept->getMyContribute() : 0, held);
}
