#pragma once

#include <cstdint>
#include <vector>

struct AssociationCfg;

// One combo of a slot's knight, evaluated against the line-up: which members are missing.
struct KnightComboSkill {
    // Looks the association up; false (record unchanged) when the table has no such row.
    bool initWithAssociation(int associationId);

    bool complete = false;
    const AssociationCfg* association = nullptr;
    std::vector<uint32_t> memberIds;
    std::vector<uint32_t> missingIds;
};
