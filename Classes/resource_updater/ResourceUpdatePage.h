#pragma once

#include "BasePage.h"

class CCProgress;

namespace engine {
class CCLabelTTF;
}

// The page shown while resources download and unpack: a progress bar and one line of text. It
// swallows every touch while it is open.
class ResourceUpdatePage : public BasePage {
public:
    static const char* layoutFile() { return "resource_update_page.ccbi"; }
    static constexpr int kTouchPriority = -133;
    static constexpr int kZOrder = 100;

    // Null when the layout cannot be read.
    static ResourceUpdatePage* create() { return BasePage::create<ResourceUpdatePage>(); }

    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    void setPercent(int percent);
    // Null is ignored.
    void setDescription(const char* text);
    // Adds the page to the running scene at the screen-fit scale, once.
    void show();

    CCProgress* getProgress() const { return m_pProgress; }
    engine::CCLabelTTF* getDescription() const { return m_pDesc; }

private:
    friend class ListPageSupport;
    ResourceUpdatePage();

    // Swallows touches, keeps the bar's overlay above the bar, and shows 0% with no text.
    bool onLoaded() override;

    CCProgress* m_pProgress = nullptr;
    engine::CCLabelTTF* m_pDesc = nullptr;
};
