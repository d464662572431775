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

// The clan's ordinary members as candidates for the post chosen on the appointment page; a row's
// button appoints its candidate, after which (or with the back button) the appointment page comes
// back in appointment mode.
class SeptAppointMemberListPage : public engine::CCLayer,
                                  public ObserverProtocol,
                                  public engine::extension::CCBSelectorResolver,
                                  public engine::extension::CCBMemberVariableAssigner,
                                  public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/sept_appoint_list_page.ccbi"; }

    static SeptAppointMemberListPage* create();
    // The registry's factory of "sept_appoint_list_page"; null when the page cannot be made.
    static engine::CCScene* scene();
    ~SeptAppointMemberListPage() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onNotification(NotificationMsg* message) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    CCTableViewExt* getTableView() const { return m_pTableViewExt; }
    int getTargetPosition() const { return m_nTargetPosition; }

private:
    SeptAppointMemberListPage() = default;
    void rebuildList();
    void onClickBackBtn(engine::CCObject* sender);

    CCTableViewExt* m_pTableViewExt = nullptr;
    CCAsynImageLoader m_imageLoader;
    int m_nTargetPosition = 0;
};
