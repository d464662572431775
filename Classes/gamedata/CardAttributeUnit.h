#pragma once

#include <string>

// Texts of equipment values by value type.
class CardAttributeUnit {
public:
    static std::string getEquipmentValueString(int type, int value);
    static std::string getEquipmentValueTypeComment(int type);
    static std::string getEquipmentValueComment(int type, int value);

private:
    static bool isPercent(int type) { return type >= 3 && type <= 12; }
};
