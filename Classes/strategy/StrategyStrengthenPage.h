#pragma once

#include "StrategyListPage.h"

// The strengthening topics of the strategy guide (group 2), each leading to its topic list.
class StrategyStrengthenPage : public StrategyListPage {
public:
    static StrategyStrengthenPage* create();
    static engine::CCScene* scene();
    int notificationOf(const StrategyCfg& row) const override;

private:
    friend class ListPageSupport;
    StrategyStrengthenPage();
};
