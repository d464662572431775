#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "ObserverProtocol.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

#include <string>

class CCTableViewExt;
class CCTimerLabelTTF;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCScene;
}  // namespace engine

// The screen of a player without a clan: the clans ten at a time with their apply buttons, a last
// row that fetches the next ten, the creation dialog and the creation cool-down. Once the player
// has founded a clan it gives way to the clan main page.
class SeptListPage : public engine::CCLayer,
                     public ObserverProtocol,
                     public engine::extension::CCBSelectorResolver,
                     public engine::extension::CCBMemberVariableAssigner,
                     public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/sept_list_page.ccbi"; }

    static SeptListPage* create();
    // The registry's factory of "sept_list_page"; null when the page cannot be made.
    static engine::CCScene* scene();
    ~SeptListPage() override;

    bool init() override;
    void onNotification(NotificationMsg* message) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    CCTableViewExt* getTableView() const { return m_pTableView; }

private:
    SeptListPage();
    void refreshColdTime();
    void onColdTimeFinished(engine::CCNode* sender);
    void reloadList();
    void onApplySucceeded(const std::string& name);
    void onClickCreateSeptBtn(engine::CCObject* sender);

    CCTableViewExt* m_pTableView = nullptr;
    engine::CCMenuItem* m_pTabBtn = nullptr;
    CCTimerLabelTTF* m_pLabelTimer = nullptr;
    engine::CCLabelTTF* m_pLabelColdTimeTitle = nullptr;
    CCAsynImageLoader m_imageLoader;
};
