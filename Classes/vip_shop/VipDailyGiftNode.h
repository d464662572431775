#pragma once

#include <cstdint>
#include <ctime>

#include "VipSlideContentNode.h"

// The VIP page's daily-gift tab: each level's daily gift, one page a level, and the button that
// takes today's gift of the player's own level.
class VipStatus;

class VipDailyGiftNode : public VipSlideContentNode {
public:
    static VipDailyGiftNode* create();

    // The gift of level row rowId may be taken now: it is the player's level and the last gift
    // was taken on another local day.
    static bool canTakeGift(uint32_t rowId, int vip, time_t now, time_t last);

    engine::CCMenuItem* getAwardBtn() const { return m_pGetAwardBtn; }
    // Offers the gift of the page shown when that status lets it be taken now, greys the button
    // otherwise.
    void refreshAwardBtn(const VipStatus& status);
    void onClickGetAward(engine::CCObject* sender);

protected:
    engine::CCNode* loadContent() override;
    engine::CCArray* createPages() override;
    void onPageShown(int index) override;
    void onSlideShowPageChanged(int index) override;

private:
    VipDailyGiftNode();

    engine::CCMenuItem* m_pGetAwardBtn = nullptr;
};
