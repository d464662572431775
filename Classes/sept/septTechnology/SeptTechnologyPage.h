#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "ObserverProtocol.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
namespace engine {
class CCScene;
}

// The clan's technologies, asked for on each visit; later updates keep the list's scroll position.
class SeptTechnologyPage : public engine::CCLayer,
                           public engine::extension::CCBMemberVariableAssigner,
                           public ObserverProtocol,
                           public CCTableViewExtDelegate,
                           public engine::extension::CCBSelectorResolver {
public:
    static const char* layoutFile() { return "ui_ccb/sept_technology_list_page.ccbi"; }

    static SeptTechnologyPage* create();
    // The registry's factory of "sept_technology_page"; null when the page cannot be made.
    static engine::CCScene* scene();
    ~SeptTechnologyPage() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;
    void onNotification(NotificationMsg* message) override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }

    CCTableViewExt* getTableView() const { return m_pTableViewExt; }

private:
    SeptTechnologyPage() = default;
    void onClickBackBtn(engine::CCObject* sender);

    CCTableViewExt* m_pTableViewExt = nullptr;
    CCAsynImageLoader m_imageLoader;
    bool m_bShownOnce = false;
};
