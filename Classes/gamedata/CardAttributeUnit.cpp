#include "CardAttributeUnit.h"

#include <cstdio>

#include "QorvLanguage.h"

namespace {

const unsigned kValueTypeTexts = 43014;
const unsigned kUpperValueTypeTexts = 43158;

}  // namespace

std::string CardAttributeUnit::getEquipmentValueString(int type, int value) {
    char text[64];
    if (type == 1 || type == 2)
        std::snprintf(text, sizeof text, "%d-%d", value, value);
    else if (isPercent(type))
        std::snprintf(text, sizeof text, "%d%%", value / 10);
    else
        std::snprintf(text, sizeof text, "%d", value);
    return text;
}

std::string CardAttributeUnit::getEquipmentValueTypeComment(int type) {
    unsigned id = kValueTypeTexts;
    if (type >= 1 && type <= 12)
        id += static_cast<unsigned>(type);
    else if (type >= 13 && type <= 16)
        id = kUpperValueTypeTexts + static_cast<unsigned>(type - 13);
    return QorvLanguage::getInstance()->getText(id);
}

std::string CardAttributeUnit::getEquipmentValueComment(int type, int value) {
    char text[128];
    if (isPercent(type)) {
        const int v = value / 10;
        std::snprintf(text, sizeof text, "%d%%(%s%d%%)", v, getEquipmentValueTypeComment(type).c_str(), v);
    } else if (type == 1 || type == 2 || (type >= 13 && type <= 16)) {
        std::snprintf(text, sizeof text, "%d(%s%d)", value, getEquipmentValueTypeComment(type).c_str(), value);
    } else {
        std::snprintf(text, sizeof text, "%d", value);
    }
    return text;
}
