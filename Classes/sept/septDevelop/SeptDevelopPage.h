#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "ObserverProtocol.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
namespace engine {
class CCMenuItemImage;
class CCScene;
}  // namespace engine

// The clan development page: the chapters of the clan's task line, entered to play their tasks, and
// the reset of the clan tasks for the members the clan record allows.
class SeptDevelopPage : public engine::CCLayer,
                        public engine::extension::CCBSelectorResolver,
                        public engine::extension::CCBMemberVariableAssigner,
                        public CCTableViewExtDelegate,
                        public ObserverProtocol {
public:
    static const char* layoutFile() { return "ui_ccb/sept_develop_chapter_page.ccbi"; }

    static SeptDevelopPage* create();
    // The registry's factory of "sept_develop_page"; null when the page cannot be made.
    static engine::CCScene* scene();
    ~SeptDevelopPage() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    void onNotification(NotificationMsg* message) override;

    CCTableViewExt* getTableView() const { return m_pTableViewExt; }

private:
    SeptDevelopPage() = default;
    void refreshResetButton();
    void reloadChapters();
    void onClickRefreshBtn(engine::CCObject* sender);
    void onClickBackBtn(engine::CCObject* sender);

    CCTableViewExt* m_pTableViewExt = nullptr;
    engine::CCMenuItemImage* m_refeshBtn = nullptr;
    CCAsynImageLoader m_imageLoader;
};
