#pragma once

#include "DungeonProgress.h"

namespace qorv {

// The player's progress in the normal copies.
class DungeonManager : public DungeonProgress<NormalDungeonMode> {
public:
    static DungeonManager* getInstance();
    // The re-login reset: nothing is known until the next list.
    void reset() { clear(); }

private:
    DungeonManager() = default;
};

}  // namespace qorv
