#pragma once

namespace brel {
class S2C_Guide;
}

// What one step of the new-player guide awarded.
struct GuideAwardInfo {
    void initWithMessage(const brel::S2C_Guide& message);

    int guide_info_id = -1;
    int exp = 0;
    int money = 0;
    int item_id = 0;
    int card_id = 0;
    int card_type = 0;
};
