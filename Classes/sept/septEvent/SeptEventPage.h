#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "ObserverProtocol.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"

class CCTabMenuItem;
class SeptEventTableView;
class SeptLineupPage;
namespace engine {
class CCScene;
}

// The clan events page: the clan line-up tab and the event list tab. Each tab is made on its first
// showing and kept, so switching back shows it as it was left.
class SeptEventPage : public engine::CCLayer,
                      public ObserverProtocol,
                      public engine::extension::CCBSelectorResolver,
                      public engine::extension::CCBMemberVariableAssigner {
public:
    static const char* layoutFile() { return "ui_ccb/sept_event_page.ccbi"; }
    static constexpr int kLineupTab = 1;

    static SeptEventPage* create();
    // The registry's factory of "sept_event_page"; null when the page cannot be made.
    static engine::CCScene* scene();
    ~SeptEventPage() override;

    bool init() override;
    void onNotification(NotificationMsg* message) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }

    int getCurrentTab() const { return m_nCurrentTab; }
    SeptLineupPage* getLineupPage() const { return m_pLineupPage; }
    SeptEventTableView* getEventList() const { return m_pEventList; }

private:
    SeptEventPage();
    void showTab(int tag);
    engine::CCLayer* currentLayer() const;
    void onClickBackBtn(engine::CCObject* sender);
    void onClickTabBtn(engine::CCObject* sender);

    CCTabMenuItem* m_pLineupBtn = nullptr;
    CCTabMenuItem* m_pEventBtn = nullptr;
    int m_nCurrentTab = kLineupTab;
    SeptLineupPage* m_pLineupPage = nullptr;
    SeptEventTableView* m_pEventList = nullptr;
};
