#include "BaseStrategyPage.h"

#include "BaseStrategyListCell.h"
#include "NotificationIds.h"

BaseStrategyPage::BaseStrategyPage(int group)
    : StrategyListPage({"ui_ccb/strategylistpage.ccbi", "ui_ccb/strategyListBigCell.ccbi", group, true,
                        engine::CCSize(620, 135), group, kOpenStrategyStrengthenPage}) {}

CCTableViewItem* BaseStrategyPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    return BaseStrategyListCell::createWithCCBI(look().rowLayout, look().group, imageLoader());
}
