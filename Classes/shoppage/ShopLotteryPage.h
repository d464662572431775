#pragma once

#include <cstdint>

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "base_nodes/CCNode.h"

namespace engine {
class CCInteger;
class CCDictionary;
}  // namespace engine

// The shop's lottery tab: three draw slots, each free when its cool-down has run out or else paid
// in gold, with a countdown to the next free draw. The slots' state is fetched whenever the panel
// comes on stage, after each draw and when a countdown ends.
class ShopLotteryPage : public LayoutOwner<ShopLotteryPage, engine::CCNode> {
public:
    static constexpr int kSlotCount = 3;
    static constexpr uint32_t kPrices[kSlotCount] = {8, 58, 268};

    static ShopLotteryPage* create();
    ~ShopLotteryPage() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Slot k (1 to 3) of the layout.
    engine::CCNode* getSlot(int k) const;
    uint32_t getCooldown(int k) const { return m_cooldowns[k - 1]; }
    uint32_t getTimer() const { return m_timer; }

    void onClickLottery(engine::CCObject* sender);
    void onClickBackToGame(engine::CCObject* sender);

private:
    // Hears kLoginRewarded.
    void onLoginRewarded(engine::CCInteger* first, engine::CCDictionary* second);
    // Hears kLoginDrawn.
    void onLoginDrawn(engine::CCInteger* first, engine::CCDictionary* second);
    ShopLotteryPage();
    void onLoginRewardResult(engine::CCObject* ret, engine::CCDictionary* reward);
    void onLoginRewardBranchResult(engine::CCObject* ret, engine::CCDictionary* award);
    void onTimerFinished(engine::CCNode* timer);
    void refresh();
    void refreshSlot(int k);
    using engine::CCNode::draw;
    void draw(int k, bool paid);
    uint32_t effectiveCooldown(int k) const;

    engine::CCNode* m_pRoot = nullptr;
    uint32_t m_cooldowns[kSlotCount] = {};
    int m_statuses[kSlotCount] = {};
    uint32_t m_timer = 0;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<ShopLotteryPage> notifications();
    NotificationSubscription<ShopLotteryPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
