#pragma once

#include <string>

#include "PreviewKnightInfo.h"

namespace out_base {
class SeptInfo;
}

// A clan of the clan ranking; every entry shows the display value 10.
class SeptRankInfo {
public:
    explicit SeptRankInfo(const out_base::SeptInfo& message);
    virtual ~SeptRankInfo() = default;

    int getId() const { return id; }
    std::string getName() const { return name; }
    int getLevel() const { return level; }
    int getRank() const { return rank; }
    int getDisplayValue() const { return display_value; }
    int getSize() const { return size; }
    std::string getMasterName() const { return master; }
    const PreviewKnightInfo& getPreviewKnightInfo() const { return pk; }

    int id = 0;
    std::string name;
    int level = 0, rank = 0, display_value = 10;
    PreviewKnightInfo pk;
    int size = 0;
    std::string master;
};
