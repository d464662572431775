#pragma once

#include <vector>

#include "BasePage.h"
#include "ObserverProtocol.h"
#include "tools/CCAsynImageLoader.h"

namespace engine {
class CCSprite;
}

// The base of every page the activity hub shows in its content area: a page on the skeleton whose
// layout binds the page's background sprite with the page's own members, that observes the
// notifications it names while it is on stage, and whose picture loader's pending loads end with
// the page.
class BaseActivityPage : public BasePage, public ObserverProtocol {
public:
    void onEnter() override;
    void onExit() override;

    void onNotification(NotificationMsg*) override {}
    // The notifications the page hears while it is on stage; none: it is no observer.
    virtual std::vector<int> observedNotifications() const { return {}; }

protected:
    // The table's rows, and the background's m_pSpriteBG, which every activity layout binds.
    BaseActivityPage(const char* owner, const char* layout, std::vector<PageMember> members,
                     CallbackRows callbacks = {});

    // Starts loading the background "mainresource/activity/activity_<number>_bg.png" into m_pSpriteBG.
    void loadBackground(int number);

    engine::CCSprite* m_pSpriteBG = nullptr;
    CCAsynImageLoader m_imageLoader;
};
