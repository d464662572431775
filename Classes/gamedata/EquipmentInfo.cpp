#include "EquipmentInfo.h"

#include "CardAttributeUnit.h"
#include "CoreTableRecords.h"
#include "out_base.pb.h"

EquipmentInfo* EquipmentInfo::clone() const { return cloneInto(new EquipmentInfo()); }

void EquipmentInfo::copyTo(CardInfo* other) const { CardInfo::copyTo(other); }

void EquipmentInfo::initWithMessage(const out_base::Equipment& message) {
    id = message.id();
    level = static_cast<int>(message.level());
    exp = static_cast<int>(message.exp());
    skill_info_id = static_cast<int>(message.skill_info_id());
    time = static_cast<int>(message.time());
    is_equipment = 1;
    reloadCfg(static_cast<int>(message.equipment_info_id()));
}

int EquipmentInfo::getValueType() const { return cfg ? static_cast<const EquipmentCfg*>(cfg)->value_type : 0; }

int EquipmentInfo::getValue() const {
    if (!cfg) return 0;
    const EquipmentCfg* row = static_cast<const EquipmentCfg*>(cfg);
    return static_cast<int>(static_cast<float>(row->value) + static_cast<float>(row->value_growth) * (level - 1));
}

std::string EquipmentInfo::getValueString() const {
    if (!cfg) return "0";
    return CardAttributeUnit::getEquipmentValueString(getValueType(), getValue());
}
