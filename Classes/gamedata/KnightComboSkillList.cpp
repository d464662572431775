#include "KnightComboSkillList.h"

#include "CoreTableRecords.h"

KnightComboSkill* findComboSkill(const KnightComboSkillList& list, int associationId) {
    for (const auto& record : list.records())
        if (record->association && record->association->id == associationId) return record.get();
    return nullptr;
}

bool isComboSkillComplete(const KnightComboSkillList& list, int associationId) {
    const KnightComboSkill* record = findComboSkill(list, associationId);
    return record && record->complete;
}
