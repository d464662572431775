#pragma once

#include <vector>

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCNodeLoader.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "ObserverProtocol.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "tools/CCAsynImageLoader.h"

namespace engine {
class CCSprite;
}

// The base of every page the activity hub shows in its content area: a plain layer that observes
// the notifications while it is on stage, answers the layout's bindings with nothing unless the
// page overrides them, and carries the page's background sprite and its picture loader, whose
// pending loads end with the page.
class BaseActivityPage : public engine::CCLayer,
                         public ObserverProtocol,
                         public engine::extension::CCBSelectorResolver,
                         public engine::extension::CCBMemberVariableAssigner {
public:
    ~BaseActivityPage() override = default;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void onNotification(NotificationMsg*) override {}
    // The notifications the page hears while it is on stage; none: it is no observer.
    virtual std::vector<int> observedNotifications() const { return {}; }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject*, const char*) override { return nullptr; }
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::CCObject*, const char*, engine::CCNode*) override { return false; }

protected:
    BaseActivityPage() = default;

    // Reads the page's layout with the page as owner and adds its root; starts loading the page's
    // background "mainresource/activity/activity_<number>_bg.png" into m_pSpriteBG when it is bound.
    // False when the layout cannot be read.
    bool loadLayout(const char* file, int backgroundNumber, const char* className = nullptr,
                    engine::extension::CCNodeLoader* loader = nullptr);

    engine::CCSprite* m_pSpriteBG = nullptr;
    CCAsynImageLoader m_imageLoader;
};
