#pragma once

#include <cstdint>
#include <string>

#include "cocoa/CCObject.h"

namespace engine {
class CCArray;
}
namespace out_base {
class RankActivity;
}
class RankingActivityChildInfo;

// A timed contest: players are ranked until the settle time, and each band's award may be
// claimed from then until the end time.
class RankingActivityInfo : public engine::CCObject {
public:
    static RankingActivityInfo* create();
    ~RankingActivityInfo() override;

    bool initWithMessage(const out_base::RankActivity& message);
    // The n-th band in ascending id, counting from 1; null for 0 or past the end.
    RankingActivityChildInfo* getChildInfo(uint32_t n) const;
    engine::CCArray* getChildren() const { return children; }

    // On the server clock, both ends included.
    bool isOpen() const;
    bool isReceivePeriod() const;
    // Seconds to the settle time; 0 from then on.
    uint64_t getRemainingSettleTime() const;

    uint32_t id = 0;
    uint32_t type = 0;
    uint32_t tag = 0;
    uint64_t start_time = 0;
    uint64_t settle_time = 0;
    uint64_t end_time = 0;
    std::string title;
    std::string desc;
    std::string icon_file;
    std::string icon_name;

private:
    RankingActivityInfo();

    engine::CCArray* children;
};
