#pragma once

#include "DungeonProgress.h"

// The player's progress in the elite copies. It keeps what it knows across a re-login, so the
// elite list is asked for once per process.
class EliteDungeonManager : public qorv::DungeonProgress<qorv::EliteDungeonMode> {
public:
    static EliteDungeonManager* getInstance();
    // The client's end (not a re-login): nothing is known until the next list.
    void reset() { clear(); }

private:
    EliteDungeonManager() = default;
};
