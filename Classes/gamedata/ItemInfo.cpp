#include "ItemInfo.h"

#include "ConfigDataManager.h"
#include "out_base.pb.h"

void ItemInfo::initWithMessage(const out_base::Item& message) {
    id = message.id();
    stack_size = static_cast<int>(message.stack_size());
    const int infoId = static_cast<int>(message.item_info_id());
    if (infoId == item_info_id) return;
    item_info_id = infoId;
    reloadCfg();
}

void ItemInfo::reloadCfg() {
    if (GameItemCfg* row = ConfigDataManager::getInstance()->getGameItemCfg(item_info_id)) cfg = row;
}
