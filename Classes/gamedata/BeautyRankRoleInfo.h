#pragma once

#include <cstdint>
#include <string>

#include "PreviewKnightInfo.h"

namespace out_base {
class BeautySortInfo;
}

// One row of the beauty ranking of all players.
class BeautyRankRoleInfo {
public:
    virtual ~BeautyRankRoleInfo() = default;

    void initWithMessage(const out_base::BeautySortInfo& message);

    uint32_t getRoleId() const { return role_id; }
    const std::string& getName() const { return name; }
    uint32_t getLevel() const { return level; }
    uint32_t getStar() const { return star; }
    uint32_t getBeautyNum() const { return beauty_num; }
    const PreviewKnightInfo& getPreviewKnight() const { return preview_knight; }
    uint32_t getRank() const { return rank; }

private:
    uint32_t role_id = 0;
    std::string name;
    uint32_t star = 0;
    uint32_t beauty_num = 0;
    uint32_t level = 0;
    PreviewKnightInfo preview_knight;
    uint32_t rank = 0;
};
