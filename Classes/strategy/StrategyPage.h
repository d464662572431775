#pragma once

#include "StrategyListPage.h"

// The strategy guide's index: the topics of group 1 with their texts, leading to the introduction
// picture, the strengthening topics and the handbook.
class StrategyPage : public StrategyListPage {
public:
    static StrategyPage* create();
    static engine::CCScene* scene();
    int notificationOf(const StrategyCfg& row) const override;
    // The feedback row opens the feedback dialog over the page; the others lead by notification.
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;

private:
    friend class ListPageSupport;
    StrategyPage();
};
