#pragma once

#include "NotificationSubscription.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"

namespace engine {
namespace extension {
class CCBAnimationManager;
}
}  // namespace engine

// The overlay shown while a request is pending: over everything on the running scene, it takes
// every touch that begins until the reply hides it or its time runs out. In the refresh mode the
// completed state refresh hides it and tells the page that asked for it; in the outcome mode it has
// no time of its own and stands until its road tells the outcome (the login's next page, a tip or
// the network-broken dialog), which every such road reaches.
class LoadingPage : public engine::CCLayerColor {
public:
    enum Mode { kModePlain = 0, kModeLogin = 1, kModeRefresh = 2, kModeUntilOutcome = 3 };
    static constexpr int kTouchPriority = -130;
    static constexpr int kZOrder = 100;

    // Created on first use and kept; null when the layout cannot be read.
    static LoadingPage* getInstance();

    void show(int seconds) { showWithMode(kModePlain, seconds); }
    void showWithMode(int mode, int seconds);
    void hide();

    bool isShown() { return getParent() != nullptr; }
    float getRemainingTime() const { return m_fRemainingTime; }

    bool init() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void onTick(float dt);

private:
    LoadingPage() = default;
    ~LoadingPage() override;

    float m_fRemainingTime = 10;
    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
    int m_nMode = kModePlain;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<LoadingPage> notifications();
    NotificationSubscription<LoadingPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
