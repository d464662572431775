#include "SeptShopPage.h"

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "SeptShopItem.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "tools/CCSceneBase.h"

using namespace engine;

namespace {

const int kBoxTag = 1;

}  // namespace

SeptShopPage* SeptShopPage::create() {
    SeptShopPage* page = new SeptShopPage();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

CCScene* SeptShopPage::scene() {
    SeptShopPage* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create("SeptShopPage");
    scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

CCArray* SeptShopPage::goodsOfTab(int tab) {
    CCArray* goods = CCArray::create();
    ConfigDataManager* config = ConfigDataManager::getInstance();
    CCDictionary* sales = config->getSaleItemCfgs();
    CCDictionary* items = config->getGameItemCfgs();
    CCDictElement* element = nullptr;
    if (tab == kBoxTab) {
        CCDICT_FOREACH(sales, element) {
            auto* sale = dynamic_cast<SaleItemCfg*>(element->getObject());
            if (sale && sale->tag == kBoxTag && sale->is_sept_show) goods->addObject(sale);
        }
    } else {
        CCDICT_FOREACH(items, element) {
            auto* item = dynamic_cast<GameItemCfg*>(element->getObject());
            if (item && item->is_sept_show) goods->addObject(item);
        }
    }
    return goods;
}

ItemShopRow* SeptShopPage::createRow() const { return SeptShopItem::create(); }

int SeptShopPage::backNotification() const { return kOpenSeptMainPage; }
