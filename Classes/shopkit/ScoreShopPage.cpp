#include "ScoreShopPage.h"

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "ScoreShopItem.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "tools/CCSceneBase.h"

using namespace engine;

ScoreShopPage* ScoreShopPage::create() {
    ScoreShopPage* page = new ScoreShopPage();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

CCScene* ScoreShopPage::scene() {
    CCSceneBase* scene = CCSceneBase::create("ScoreShopPage");
    if (!scene) return nullptr;
    if (ScoreShopPage* page = create())
        scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

bool ScoreShopPage::isListed(const ItemCfg& item) const { return item.is_score_show; }

ItemShopRow* ScoreShopPage::createRow() const { return ScoreShopItem::create(); }

int ScoreShopPage::backNotification() const { return kOpenRotaryTable; }

CCArray* ScoreShopPage::listedGoods(int tab) const {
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
