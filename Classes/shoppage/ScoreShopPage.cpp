#include "ScoreShopPage.h"

#include "CoreTableRecords.h"
#include "ListPageSupport.h"
#include "NotificationIds.h"
#include "ScoreShopItem.h"

using namespace engine;

ScoreShopPage* ScoreShopPage::create() { return ListPageSupport::create<ScoreShopPage>(); }

CCScene* ScoreShopPage::scene() { return ListPageSupport::scene<ScoreShopPage>("ScoreShopPage"); }

bool ScoreShopPage::isListed(const ItemCfg& item) const { return item.is_score_show; }

ItemShopRow* ScoreShopPage::createRow() const { return ScoreShopItem::create(); }

int ScoreShopPage::backNotification() const { return kOpenRotaryTable; }
