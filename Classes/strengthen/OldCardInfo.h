#pragma once

#include <string>

#include "cocoa/CCObject.h"

class CardInfo;

// The target as it was before a strengthening, for the animation page to compare with.
class OldCardInfo : public engine::CCObject {
public:
    static OldCardInfo* create();
    // Level and experience, and the knight's attack and defence or the equipment's value.
    void fillFrom(const CardInfo& card);

    int level = 0;
    int exp = 0;
    int minAttack = 0;
    int maxAttack = 0;
    int minDefend = 0;
    int maxDefend = 0;
    int value = 0;
    std::string valueText;
};
