#pragma once

#include "NotificationSubscription.h"

#include "BaseOpenAnimationPage.h"

// The opening's fourth page: waits above the screen until page 2's dialogue has ended (1344),
// comes down, asks for page 5, rests 2 s, tells page 5 to rise (1345) and goes back up.
class OpenAnimationPage4 : public BaseOpenAnimationPage {
public:
    bool init() override;
    void onEnter() override;
    void finishPage() override;
    // The host floats up and down for ever.
    void runFloatAction();

private:
    // Hears kOpeningDialogueEnded.
    void onOpeningDialogueEnded();
    void onDescend(float dt);
    void onRested();
    void onRise(float dt);

    engine::CCSprite* m_pCloud1 = nullptr;
    engine::CCSprite* m_pCloud2 = nullptr;
    engine::CCSprite* m_pHost = nullptr;
    int m_nSpeed = 150;

    // What it hears while on the stage.
    static NotificationHandlers<OpenAnimationPage4> notifications();
    INotificationSubscription* stageSubscription() override { return &m_notifications; }
    NotificationSubscription<OpenAnimationPage4> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
