#include "WorldBossFriendCell.h"

#include "WorldBossManager.h"

WorldBossFriendCell* WorldBossFriendCell::createWithCCBI(const char* file) {
    WorldBossFriendCell* cell = new WorldBossFriendCell();
    return initCell(cell, file) ? cell : nullptr;
}

void WorldBossFriendCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    showSortInfo(WorldBossManager::getInstance()->getSort(index));
}
