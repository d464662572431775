#include "WorldBossScrollTextArea.h"

#include "WorldBossManager.h"

CCTableViewItem* WorldBossScrollTextArea::createTableViewItem(CCTableViewExt*, unsigned int) {
    return WorldBossMessageItem::createWithCCBI(ScrollTextAreaItem::layoutFile());
}

void WorldBossMessageItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    WorldBossManager* store = WorldBossManager::getInstance();
    const WorldBossBattleMessage* message =
        store->getMessage(ScrollTextArea::messageIndexOfLine(index, store->getMessageCount()));
    showText(message ? message->getText() : "");
}
