#include "DungeonTaskInfo.h"

namespace qorv {

DungeonTaskInfo* DungeonTaskInfo::create() {
    DungeonTaskInfo* info = new DungeonTaskInfo;
    info->autorelease();
    return info;
}

}  // namespace qorv
