#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cocoa/CCObject.h"

namespace out_base {
class DrawCardStatus;
}

// The fixed description of one card-draw offer, as the server lists it.
class DrawCardCfg : public engine::CCObject {
public:
    static DrawCardCfg* create(const out_base::DrawCardStatus& message);

    uint32_t drawInfoId = 0;
    std::string title1;
    std::string icon1Path;
    std::string title2;
    std::string icon2Path;  // empty without a second icon
    std::string markImage;  // the corner mark's frame; empty for none
    std::string comment;
    uint32_t drawCardType = 0;
    uint32_t drawMethod = 0;  // 1 single draw, 2 ten draw, 3 both
    uint32_t drawNum = 0;
    uint32_t priceType1 = 0;  // 1 gold, 2 money
    uint32_t price1 = 0;
    uint32_t priceType2 = 0;
    uint32_t price2 = 0;
    std::vector<uint32_t> limitTypes;
    std::vector<uint32_t> limitValues;
    uint32_t showGroupId = 0;
};
