#include "StrategyStrengthenPage.h"

#include <map>

#include "ListPageSupport.h"
#include "StrategyConfigTable.h"

StrategyStrengthenPage::StrategyStrengthenPage()
    : StrategyListPage({"ui_ccb/strategystrengthpage.ccbi", "ui_ccb/strategystrengthpagecell.ccbi", 2, false,
                        engine::CCSize(620, 120), 2}) {}

StrategyStrengthenPage* StrategyStrengthenPage::create() { return ListPageSupport::create<StrategyStrengthenPage>(); }

engine::CCScene* StrategyStrengthenPage::scene() {
    return ListPageSupport::scene<StrategyStrengthenPage>("StrategyStrengthenPage");
}

int StrategyStrengthenPage::notificationOf(const StrategyCfg& row) const {
    static const std::map<int, int> kTopicPages = {{5, 1331},  {6, 1333},  {7, 1336},  {8, 1330},  {9, 1334},
                                                   {10, 1329}, {11, 1328}, {12, 1335}, {13, 1332}, {29, 1337}};
    const auto found = kTopicPages.find(row.faction);
    return found == kTopicPages.end() ? 0 : found->second;
}
