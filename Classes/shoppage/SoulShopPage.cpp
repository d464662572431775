#include "SoulShopPage.h"

#include "CoreTableRecords.h"
#include "ListPageSupport.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "SoulShopItem.h"
#include "cocoa/CCInteger.h"

using namespace engine;

namespace {

const int kWorldBossEntry = 301, kBattleTab = 4;

}  // namespace

SoulShopPage* SoulShopPage::create() { return ListPageSupport::create<SoulShopPage>(); }

CCScene* SoulShopPage::scene() { return ListPageSupport::scene<SoulShopPage>("SoulShopPage"); }

bool SoulShopPage::isListed(const ItemCfg& item) const { return item.is_soul_show; }

ItemShopRow* SoulShopPage::createRow() const { return SoulShopItem::create(); }

int SoulShopPage::backNotification() const { return kOpenActivityPage; }

// The activity hub opens on the world boss's entry of its battle tab.
void SoulShopPage::onClickBackBtn(CCObject*) {
    Notification::post<kOpenActivityPage>(nullptr, CCInteger::create(kWorldBossEntry), CCInteger::create(kBattleTab));
}
