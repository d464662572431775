#pragma once

#include <string>

// One talent or strengthen line of a card.
struct SkillInfo {
    std::string name;
    std::string desc;
    bool unlocked = false;
};
