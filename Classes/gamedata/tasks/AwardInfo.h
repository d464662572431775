#pragma once

#include <cstdint>

#include "cocoa/CCObject.h"

class AwardCfg;
namespace out_base {
class AwardUnit;
}

// The player's progress on one award of the award module, with its table row.
class AwardInfo : public engine::CCObject {
public:
    // Null without a row.
    static AwardInfo* create(AwardCfg* cfg);

    // Takes the row of the message's award id (null when the table lacks it) and its progress.
    void initWithMessage(const out_base::AwardUnit& message);
    // The progress has reached the row's target; never without a row.
    bool isFinished() const;
    AwardInfo* clone() const;

    uint32_t complete_num = 0;
    bool get_awarded = false;
    AwardCfg* cfg = nullptr;  // not owned
};
