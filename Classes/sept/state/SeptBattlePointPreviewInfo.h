#pragma once

#include <string>

#include "PreviewKnightInfo.h"

namespace out_base {
class SeptPointPreview;
}

// One clan at the city last looked at.
class SeptBattlePointPreviewInfo {
public:
    explicit SeptBattlePointPreviewInfo(const out_base::SeptPointPreview& message);

    unsigned getSeptId() const { return sept_id; }
    std::string getName() const { return name; }
    std::string getMaster() const { return master; }
    const PreviewKnightInfo& getPk() const { return pk; }
    unsigned getMinAttack() const { return min_attack; }
    unsigned getMaxAttack() const { return max_attack; }

    unsigned sept_id = 0;
    std::string name;
    std::string master;
    PreviewKnightInfo pk;
    unsigned min_attack = 0, max_attack = 0;
};
