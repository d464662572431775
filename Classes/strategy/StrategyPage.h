#pragma once

#include "StrategyListPage.h"

// The strategy guide's index: the topics of group 1 with their texts, leading to the introduction
// picture, the strengthening topics and the handbook.
class StrategyPage : public StrategyListPage {
public:
    static StrategyPage* create();
    static engine::CCScene* scene();
    int notificationOf(const StrategyCfg& row) const override;

private:
    friend class ListPageSupport;
    StrategyPage();
};
