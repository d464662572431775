#pragma once

#include <cstdint>
#include <string>

#include "cocoa/CCObject.h"

namespace engine {
class CCArray;
}
namespace out_base {
class ConfigurableActivity;
}
namespace brel {
class S2C_EnterActivityUI;
class S2C_ConfigurableActivityState;
}  // namespace brel
class DynamicActivityChildInfo;

// A configurable activity as listed, then detailed (title, type, branches), then stated (the
// branches' counters).
class DynamicActivityInfo : public engine::CCObject {
public:
    static DynamicActivityInfo* create();
    ~DynamicActivityInfo() override;

    bool initWithActivity(const out_base::ConfigurableActivity& message);
    // False for a failed reply, one without an activity, or one naming another activity.
    bool initWithMessage(const brel::S2C_EnterActivityUI& message);
    bool updateState(const brel::S2C_ConfigurableActivityState& message);

    // The n-th branch in ascending id, counting from 1; null for 0 or past the end.
    DynamicActivityChildInfo* getChildInfo(uint32_t n) const;
    engine::CCArray* getChildren() const { return children; }

    // Between start and end time on the server clock, both included.
    bool isOpen() const;
    // Seconds to the end time; 0 from then on.
    uint64_t getRemainingTime() const;
    // The detail was never applied, or a newer version was listed since.
    bool needsDetail() const { return seen_version == 0 || seen_version != version; }

    uint32_t id = 0;
    uint32_t type = 0;
    uint32_t tag = 0;
    uint32_t version = 0;
    uint32_t seen_version = 0;
    uint64_t start_time = 0;
    uint64_t end_time = 0;
    std::string title;
    std::string des;
    std::string icon_file;
    std::string icon_name;

private:
    DynamicActivityInfo();

    engine::CCArray* children;
};
