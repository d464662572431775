#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "ObserverProtocol.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "tools/CCAsynImageLoader.h"

namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCScene;
}  // namespace engine

// The friend page: one row per friend in the order the friends list holds them, the number of
// friends, and the add-friend button that opens the friend search. Touching a row opens the
// friend's information. A change of the list that the server pushes redraws the rows at the same
// scroll position.
class FriendListLayer : public engine::CCLayer,
                        public engine::extension::CCTableViewDataSource,
                        public engine::extension::CCTableViewDelegate,
                        public engine::extension::CCBMemberVariableAssigner,
                        public engine::extension::CCBSelectorResolver,
                        public ObserverProtocol {
public:
    static const char* layoutFile() { return "ui_ccb/friendlistpage.ccbi"; }

    static engine::CCScene* scene();
    static FriendListLayer* create();
    ~FriendListLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }
    void onNotification(NotificationMsg* message) override;

    engine::extension::CCTableView* getTableView() const { return m_pTableView; }

private:
    friend class ListPageSupport;
    FriendListLayer() = default;

    void createTableView();
    void showFriendCount();
    void refreshRows();
    void onClickAddFriendBtn(engine::CCObject* sender);

    engine::CCNode* m_pTableViewFrame = nullptr;
    engine::CCMenuItem* m_pTabBtn = nullptr;
    engine::CCLabelTTF* m_pLabelFriendCount = nullptr;
    engine::extension::CCTableView* m_pTableView = nullptr;
    engine::CCSize m_rowSize;
    CCAsynImageLoader m_imageLoader;
};
