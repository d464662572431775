#include "StrategyStrengthenPage.h"

#include <map>

#include "ListPageSupport.h"
#include "NotificationIds.h"
#include "StrategyConfigTable.h"

StrategyStrengthenPage::StrategyStrengthenPage()
    : StrategyListPage({"ui_ccb/strategystrengthpage.ccbi", "ui_ccb/strategystrengthpagecell.ccbi", 2, false,
                        engine::CCSize(620, 120), 2}) {}

StrategyStrengthenPage* StrategyStrengthenPage::create() { return ListPageSupport::create<StrategyStrengthenPage>(); }

engine::CCScene* StrategyStrengthenPage::scene() {
    return ListPageSupport::scene<StrategyStrengthenPage>("StrategyStrengthenPage");
}

int StrategyStrengthenPage::notificationOf(const StrategyCfg& row) const {
    static const std::map<int, int> kTopicPages = {{5, kOpenStrategyLevelUpPage},   {6, kOpenStrategyMoneyPage},
                                                   {7, kOpenStrategyEquipPage},     {8, kOpenStrategyBookPage},
                                                   {9, kOpenStrategyHeroPage},      {10, kOpenStrategyAdvancePage},
                                                   {11, kOpenBecomeStrongerPage},   {12, kOpenStrategyRmbPage},
                                                   {13, kOpenStrategyPhysicalPage}, {29, kOpenStrategyRefineStonePage}};
    const auto found = kTopicPages.find(row.faction);
    return found == kTopicPages.end() ? 0 : found->second;
}
