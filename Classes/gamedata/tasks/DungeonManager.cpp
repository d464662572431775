#include "DungeonManager.h"

namespace qorv {

DungeonManager* DungeonManager::getInstance() {
    static DungeonManager* manager = new DungeonManager;
    return manager;
}

}  // namespace qorv
