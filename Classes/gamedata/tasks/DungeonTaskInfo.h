#pragma once

#include "cocoa/CCObject.h"

namespace qorv {

// One copy fight as the server last reported it: 1 locked, 2 open, 3 defeated.
class DungeonTaskInfo : public engine::CCObject {
public:
    static DungeonTaskInfo* create();

    unsigned id = 0;
    unsigned status = 0;
    unsigned count = 0;
};

}  // namespace qorv
