#include "StrategyPage.h"

#include "ListPageSupport.h"
#include "StrategyConfigTable.h"

namespace {

const int kIntroduction = 1326;
const int kStrengthenTopics = 1327;
const int kHandbook = 1325;

}  // namespace

StrategyPage::StrategyPage()
    : StrategyListPage(
          {"ui_ccb/strategypage.ccbi", "ui_ccb/strategyPageListCell.ccbi", 1, true, engine::CCSize(610, 220), 0}) {}

StrategyPage* StrategyPage::create() { return ListPageSupport::create<StrategyPage>(); }

engine::CCScene* StrategyPage::scene() { return ListPageSupport::scene<StrategyPage>("StrategyPage"); }

// 4, the feedback dialog, is not offered by this build: the settings' dialogs are not part of it.
int StrategyPage::notificationOf(const StrategyCfg& row) const {
    switch (row.faction) {
        case 1:
            return kIntroduction;
        case 2:
            return kStrengthenTopics;
        case 3:
            return kHandbook;
        default:
            return 0;
    }
}
