#pragma once

#include <memory>
#include <vector>

#include "KnightComboSkill.h"

// The evaluated combos of one line-up slot, in the order its knight's row names them.
class KnightComboSkillList {
public:
    using Records = std::vector<std::unique_ptr<KnightComboSkill>>;

    void clear() { m_records.clear(); }
    void add(std::unique_ptr<KnightComboSkill> record) { m_records.push_back(std::move(record)); }
    const Records& records() const { return m_records; }
    bool empty() const { return m_records.empty(); }

private:
    Records m_records;
};

bool isComboSkillComplete(const KnightComboSkillList& list, int associationId);
// The first record of that association; null when none.
KnightComboSkill* findComboSkill(const KnightComboSkillList& list, int associationId);
