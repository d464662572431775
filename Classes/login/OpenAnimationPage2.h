#pragma once

#include "NotificationSubscription.h"

#include <vector>

#include "BaseOpenAnimationPage.h"

struct OpenAnimationCfg;

// The opening's second page: waits below the screen until page 1 rises (1341), climbs into the
// letterbox and narrates; then the letterbox opens, the bubble dialogue of group 1 runs (page 4 is
// asked for at its start), and at its end (1344) the page sinks away.
class OpenAnimationPage2 : public BaseOpenAnimationPage {
public:
    ~OpenAnimationPage2() override;
    bool init() override;
    void onEnter() override;
    void finishPage() override;

private:
    // Hears kOpeningRiseStarted.
    void onOpeningRiseStarted();
    void startPulse();
    void onRise(float dt);
    void onTextShown();
    void onBarsOpened();
    void dialogueStep();
    void onSink(float dt);

    engine::CCSprite* m_pAvatar = nullptr;
    engine::CCSprite* m_pBubble = nullptr;
    FadeDisplayTextTTF* m_pBubbleLabel = nullptr;
    std::vector<OpenAnimationCfg*> m_lines;
    unsigned m_nLine = 0;
    float m_fSpeed = 50;

    // What it hears while on the stage.
    static NotificationHandlers<OpenAnimationPage2> notifications();
    INotificationSubscription* stageSubscription() override { return &m_notifications; }
    NotificationSubscription<OpenAnimationPage2> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
