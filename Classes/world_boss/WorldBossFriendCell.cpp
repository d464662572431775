#include "WorldBossFriendCell.h"

#include "WorldBossManager.h"

void WorldBossFriendCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    showSortInfo(WorldBossManager::getInstance()->getSort(index));
}
