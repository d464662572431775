#pragma once

#include "NotificationSubscription.h"

#include "BaseOpenAnimationPage.h"

// The opening's fifth page: waits below the screen until page 4 leaves (1345), rises, shows one
// line in its bubble for 3 s, asks for the bubble page and fades out over it.
class OpenAnimationPage5 : public BaseOpenAnimationPage {
public:
    bool init() override;
    void onEnter() override;
    void finishPage() override;

private:
    // Hears kOpeningPage4Leaving.
    void onOpeningPage4Leaving();
    void onRise(float dt);
    void onLineShown();

    engine::CCSprite* m_pCloud1 = nullptr;
    engine::CCSprite* m_pCloud2 = nullptr;
    engine::CCSprite* m_pBubble = nullptr;
    FadeDisplayTextTTF* m_pBubbleLabel = nullptr;
    int m_nSpeed = 150;

    // What it hears while on the stage.
    static NotificationHandlers<OpenAnimationPage5> notifications();
    INotificationSubscription* stageSubscription() override { return &m_notifications; }
    NotificationSubscription<OpenAnimationPage5> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
