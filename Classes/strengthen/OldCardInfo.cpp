#include "OldCardInfo.h"

#include "EquipmentInfo.h"
#include "KnightInfo.h"

OldCardInfo* OldCardInfo::create() { return engine::ccFinishCreate(new OldCardInfo(), true); }

void OldCardInfo::fillFrom(const CardInfo& card) {
    level = card.level;
    exp = card.exp;
    if (const KnightInfo* knight = dynamic_cast<const KnightInfo*>(&card)) {
        minAttack = knight->getMinAttack();
        maxAttack = knight->getMaxAttack();
        minDefend = knight->getMinDefend();
        maxDefend = knight->getMaxDefend();
    } else if (const EquipmentInfo* equipment = dynamic_cast<const EquipmentInfo*>(&card)) {
        value = equipment->getValue();
        valueText = equipment->getValueString();
    }
}
