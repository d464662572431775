#pragma once

#include <cstdint>

#include "base_nodes/CCNode.h"

class CCAsynImageLoader;

// One page of the daily-gift tab: the two awards of a level's daily gift, each with its icon, its
// card frame and its caption.
class VipDailyGiftUnitNode : public engine::CCNode {
public:
    static VipDailyGiftUnitNode* create();
    ~VipDailyGiftUnitNode() override;

    bool init() override;
    void setVipLevel(uint32_t levelId);
    // Award slot 1 or 2 of the layout.
    engine::CCNode* getSlot(int t) const { return m_pRoot ? m_pRoot->getChildByTag(t) : nullptr; }

private:
    VipDailyGiftUnitNode() = default;

    engine::CCNode* m_pRoot = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
};
