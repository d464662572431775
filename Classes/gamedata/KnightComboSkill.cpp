#include "KnightComboSkill.h"

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"

bool KnightComboSkill::initWithAssociation(int associationId) {
    const AssociationCfg* row =
        ConfigDataManager::getInstance()->getAssociationCfg(static_cast<unsigned>(associationId));
    if (!row) return false;
    memberIds.clear();
    missingIds.clear();
    association = row;
    for (int id : row->info_values) memberIds.push_back(static_cast<uint32_t>(id));
    return true;
}
