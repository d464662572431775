#pragma once

#include <vector>

#include "BasePage.h"
#include "tools/CCAsynImageLoader.h"

namespace engine {
class CCSprite;
}

// The base of every page the activity hub shows in its content area: a page on the skeleton whose
// layout binds the page's background sprite with the page's own members, that hears the
// notifications of its subscription while it is on stage (`stageSubscription`), and whose picture
// loader's pending loads end with the page.
class BaseActivityPage : public BasePage {
protected:
    // The table's rows, and the background's m_pSpriteBG, which every activity layout binds.
    BaseActivityPage(const char* owner, const char* layout, std::vector<PageMember> members,
                     CallbackRows callbacks = {});

    // Starts loading the background "mainresource/activity/activity_<number>_bg.png" into m_pSpriteBG.
    void loadBackground(int number);

    engine::CCSprite* m_pSpriteBG = nullptr;
    CCAsynImageLoader m_imageLoader;
};
