#include "SoulShopPage.h"

#include "CoreTableRecords.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "SceneManager.h"
#include "SoulShopItem.h"
#include "cocoa/CCInteger.h"
#include "tools/CCSceneBase.h"

using namespace engine;

namespace {

const int kWorldBossEntry = 301, kBattleTab = 4;

}  // namespace

SoulShopPage* SoulShopPage::create() {
    SoulShopPage* page = new SoulShopPage();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

CCScene* SoulShopPage::scene() {
    CCSceneBase* scene = CCSceneBase::create("SoulShopPage");
    if (!scene) return nullptr;
    if (SoulShopPage* page = create())
        scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

bool SoulShopPage::isListed(const ItemCfg& item) const { return item.is_soul_show; }

ItemShopRow* SoulShopPage::createRow() const { return SoulShopItem::create(); }

void SoulShopPage::onClickBackBtn(CCObject*) {
    NotificationManager::getInstance()->postNotification(kOpenActivityPage, nullptr, CCInteger::create(kWorldBossEntry),
                                                         CCInteger::create(kBattleTab));
}
