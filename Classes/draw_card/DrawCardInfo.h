#pragma once

#include <cstdint>
#include <vector>

#include "cocoa/CCObject.h"

namespace out_base {
class DrawCardStatus;
}
class DrawCardCfg;

// One card-draw offer: its description, its counts and window, and the cards it previews.
class DrawCardInfo : public engine::CCObject {
public:
    // A knight (card type 0) or an equipment card, by its table row.
    struct ShowCard {
        int32_t cardType = 0;
        int32_t cfgId = 0;
    };

    // Null without a description, or when its preview names a group or card the tables lack.
    static DrawCardInfo* create(DrawCardCfg* cfg);
    ~DrawCardInfo() override;

    bool initWithCfg(DrawCardCfg* cfg);
    void updateStatus(const out_base::DrawCardStatus& message);

    uint32_t drawnCount = 0;
    uint32_t status = 0;
    int32_t singleLeftCount = 0;  // -1 unlimited, -2 not available
    int32_t continuousLeftCount = 0;
    int32_t serverLeftCount = 0;
    uint64_t startTime = 0;
    uint64_t endTime = 0;
    DrawCardCfg* cfg = nullptr;  // retained
    std::vector<ShowCard> showCards;
};
