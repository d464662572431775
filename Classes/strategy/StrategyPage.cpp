#include "StrategyPage.h"

#include "BugFeedbackDialog.h"
#include "ListPageSupport.h"
#include "NotificationIds.h"
#include "StrategyConfigTable.h"
#include "StrategyPageCell.h"

namespace {

const int kFeedback = 4;
const char kFeedbackLayout[] = "ui_ccb/setting_feedbug_dialog.ccbi";

}  // namespace

StrategyPage::StrategyPage()
    : StrategyListPage(
          {"ui_ccb/strategypage.ccbi", "ui_ccb/strategyPageListCell.ccbi", 1, true, engine::CCSize(610, 220), 0}) {}

StrategyPage* StrategyPage::create() { return ListPageSupport::create<StrategyPage>(); }

engine::CCScene* StrategyPage::scene() { return ListPageSupport::scene<StrategyPage>("StrategyPage"); }

int StrategyPage::notificationOf(const StrategyCfg& row) const {
    switch (row.faction) {
        case 1:
            return kOpenStrategyIntroduction;
        case 2:
            return kOpenStrategyStrengthenPage;
        case 3:
            return kOpenHandbookPage;
        default:
            return 0;
    }
}

void StrategyPage::tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) {
    auto* row = dynamic_cast<StrategyPageCell*>(cell);
    const StrategyCfg* cfg = row ? row->getStrategyCfg() : nullptr;
    if (!cfg || cfg->faction != kFeedback) {
        StrategyListPage::tableCellTouched(table, cell);
        return;
    }
    BugFeedbackDialog* dialog = BugFeedbackDialog::createWithCCBI(kFeedbackLayout);
    if (!dialog) return;
    dialog->initView();
    dialog->show();
}
