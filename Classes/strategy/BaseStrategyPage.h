#pragma once

#include "StrategyListPage.h"

// A topic list of the strategy guide: the rows of one group of the strategy table, each with its
// go-to button, under the group's title picture; back leads to the strengthening topics.
class BaseStrategyPage : public StrategyListPage {
public:
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    // The rows act through their buttons, not when touched.
    int notificationOf(const StrategyCfg&) const override { return 0; }

protected:
    explicit BaseStrategyPage(int group);
};
