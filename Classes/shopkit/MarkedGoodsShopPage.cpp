#include "MarkedGoodsShopPage.h"

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"

using namespace engine;

CCArray* MarkedGoodsShopPage::listedGoods(int tab) const {
    CCArray* goods = CCArray::create();
    ConfigDataManager* config = ConfigDataManager::getInstance();
    CCDictionary* rows = tab == 0 ? config->getGameItemCfgs() : tab == 1 ? config->getSaleItemCfgs() : nullptr;
    if (!rows) return goods;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(rows, element) {
        auto* item = dynamic_cast<ItemCfg*>(element->getObject());
        if (item && isListed(*item)) goods->addObject(item);
    }
    return goods;
}
