#pragma once

#include "BaseOpenAnimationPage.h"

// The opening's fifth page: waits below the screen until page 4 leaves (1345), rises, shows one
// line in its bubble for 3 s, asks for the bubble page and fades out over it.
class OpenAnimationPage5 : public BaseOpenAnimationPage {
public:
    bool init() override;
    void onEnter() override;
    void onNotification(NotificationMsg* message) override;
    std::vector<int> observedNotifications() const override;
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
};
