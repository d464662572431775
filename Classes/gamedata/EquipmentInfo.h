#pragma once

#include <string>

#include "CardInfo.h"

namespace out_base {
class Equipment;
}

// A piece of equipment: weapon, armour, horse or book.
class EquipmentInfo : public CardInfo {
public:
    EquipmentInfo() = default;

    EquipmentInfo* clone() const override;
    void copyTo(CardInfo* other) const override;

    void initWithMessage(const out_base::Equipment& message);

    int getValueType() const;
    int getValue() const;
    std::string getValueString() const;
};
