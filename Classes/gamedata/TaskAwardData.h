#pragma once

#include <string>

#include "cocoa/CCObject.h"

// What a reward the player received looks like on an award page: its name, description and
// picture, the star, the attribute icon with its value texts, and the award's type.
class TaskAwardData : public engine::CCObject {
public:
    static TaskAwardData* create();
    std::string name;
    std::string description;
    std::string picture;
    int star = 0;
    std::string attributeIcon;
    std::string valueText;
    std::string secondValueText;
    int type = 0;
};
