#pragma once

#include <string>
#include <vector>

#include "PreviewKnightInfo.h"

namespace out_base {
class SeptEvent;
}

// One entry of the clan's event log: its type, server time, text arguments and actor.
class SeptEventInfo {
public:
    SeptEventInfo() = default;
    virtual ~SeptEventInfo() = default;

    // An actor without a hero shows hero 128.
    void initWithMessage(const out_base::SeptEvent& message);

    int getType() const { return type; }
    int getTime() const { return time; }
    std::vector<std::string> getInfo() const { return info; }
    const PreviewKnightInfo* getPreviewKnightInfo() const { return &pk; }

    int type = 0;
    int time = 0;
    std::vector<std::string> info;
    PreviewKnightInfo pk;
};
