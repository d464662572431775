#include "EliteDungeonManager.h"

EliteDungeonManager* EliteDungeonManager::getInstance() {
    static EliteDungeonManager* manager = new EliteDungeonManager;
    return manager;
}
