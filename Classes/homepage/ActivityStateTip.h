#pragma once

#include "LayoutOwner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "CCBReader/CCNodeLoader.h"
#include "NotificationSubscription.h"
#include "base_nodes/CCNode.h"

class CCTimerLabelTTF;
namespace engine {
class CCDictionary;
class CCLabelTTF;
}  // namespace engine

// The home page's note of the timed battle running now (the clan boss, the world boss or the clan
// point battle) with the time it has left; a tap leads to it. It asks on every entry and hides
// while nothing runs.
class ActivityStateTip : public LayoutOwner<ActivityStateTip, engine::CCNode> {
public:
    enum Type { kNone = -1, kClanBoss = 1, kWorldBoss = 2, kPointBattle = 3 };

    static ActivityStateTip* create();
    // Makes the scene-file class "ActivityStateTip" known to every layout read after this.
    static void registerLoader();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }

    // Shows what the reply's dictionary ("type", "state", "remainTime") says runs.
    void updateState(engine::CCDictionary* state);
    int getType() const { return m_nType; }
    void onClickBtn(engine::CCObject* sender);

private:
    // Hears kActivityNotice.
    void onActivityNotice(engine::CCDictionary* first);
    ActivityStateTip();
    void onCountdownEnd(engine::CCNode* label);

    CCTimerLabelTTF* m_pLabelTimer = nullptr;
    engine::CCLabelTTF* m_pLabelName = nullptr;
    int m_nType = kNone;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<ActivityStateTip> notifications();
    NotificationSubscription<ActivityStateTip> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};

// Scene-file class "ActivityStateTip".
class ActivityStateTipLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(ActivityStateTipLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return ActivityStateTip::create();
    }
};
