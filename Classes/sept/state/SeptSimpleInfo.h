#pragma once

#include <cstdint>
#include <string>

#include "PreviewKnightInfo.h"

namespace out_base {
class SeptInfo;
}

// One clan of the clan list.
class SeptSimpleInfo {
public:
    SeptSimpleInfo() = default;
    virtual ~SeptSimpleInfo() = default;

    // Copies the record; a leading hero of config id 0 shows hero 126. Clears the applied mark.
    void initWithMessage(const out_base::SeptInfo& message);

    uint32_t getId() const { return id; }
    std::string getName() const { return name; }
    uint32_t getLevel() const { return level; }
    uint32_t getSize() const { return size; }
    std::string getMasterName() const { return masterName; }
    const PreviewKnightInfo* getPreviewKnightInfo() const { return &previewKnight; }
    bool isApplied() const { return applied; }
    void setApplied(bool value) { applied = value; }

    uint32_t id = 0;
    std::string name;
    uint32_t level = 0;
    uint32_t size = 0;
    std::string masterName;
    PreviewKnightInfo previewKnight;
    // The server accepted the player's application to this clan.
    bool applied = false;
};
