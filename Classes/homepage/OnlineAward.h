#pragma once

#include <cstdint>

#include "LayoutOwner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "CCBReader/CCNodeLoader.h"
#include "NotificationSubscription.h"
#include "base_nodes/CCNode.h"

class CCTimerLabelTTF;
struct ActivityCfgData;
namespace engine {
class CCDictionary;
class CCInteger;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// The home page's online-gift button: a chain of gifts, each ready a set number of seconds after
// the one before it was collected. It counts down to the next gift, shows a sign once it is ready
// and collects it when touched.
class OnlineAward : public LayoutOwner<OnlineAward, engine::CCNode> {
public:
    static const int kGiftType = 5;
    static OnlineAward* create();
    // Makes the class known to every scene file read after this.
    static void registerLoader();

    void onEnter() override;
    void onExit() override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }
    void onClickBtn(engine::CCObject* sender);

    void refreshState();
    // Seconds until a gift waiting `wait` seconds after `since` is ready, at `now`.
    static int getRemainingTime(uint64_t since, int wait, uint64_t now);

    CCTimerLabelTTF* getTimer() const { return m_pLabelTimer; }
    engine::CCMenuItem* getButton() const { return m_pOnlineGiftBtn; }
    engine::CCSprite* getSign() const { return m_pSpriteSign; }
    const ActivityCfgData* getNextGift() const { return m_pNextGift; }

private:
    // Hears kActivityStatesChanged.
    void onActivityStatesChanged();
    // Hears kActivityFinished.
    void onActivityFinished(engine::CCInteger* ret, engine::CCDictionary* reply);
    OnlineAward();
    void onCountdownFinished(engine::CCNode* sender);
    void showReady(bool ready);

    CCTimerLabelTTF* m_pLabelTimer = nullptr;
    const ActivityCfgData* m_pNextGift = nullptr;
    engine::CCMenuItem* m_pOnlineGiftBtn = nullptr;
    const ActivityCfgData* m_pPendingGift = nullptr;
    engine::CCSprite* m_pSpriteSign = nullptr;
    engine::CCSprite* m_pSpriteLabelBG = nullptr;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<OnlineAward> notifications();
    NotificationSubscription<OnlineAward> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};

// Scene-file class "OnlineAward".
class OnlineAwardLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(OnlineAwardLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return OnlineAward::create();
    }
};
