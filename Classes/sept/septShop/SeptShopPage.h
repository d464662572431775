#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "ObserverProtocol.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "tools/CCAsynImageLoader.h"

namespace engine {
class CCArray;
class CCMenuItem;
class CCScene;
}  // namespace engine

// The clan shop: boxes (tab 0) and items (tab 1) sold for clan contribution, as the tables flag
// them; a row also uses or exchanges what the player holds.
class SeptShopPage : public engine::CCLayer,
                     public engine::extension::CCTableViewDataSource,
                     public ObserverProtocol,
                     public engine::extension::CCBSelectorResolver,
                     public engine::extension::CCBMemberVariableAssigner {
public:
    static const char* layoutFile() { return "ui_ccb/sept_shop_page.ccbi"; }
    static constexpr int kBoxTab = 0;
    static constexpr int kItemTab = 1;

    static SeptShopPage* create();
    // The registry's factory of "sept_shop_page"; null when the page cannot be made.
    static engine::CCScene* scene();
    ~SeptShopPage() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onNotification(NotificationMsg* message) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;

    // The goods of a tab in the tables' order: the clan shop's boxes, or every item it sells.
    static engine::CCArray* goodsOfTab(int tab);
    int getCurrentTab() const { return m_nCurrentTab; }
    engine::CCArray* getGoods() const { return m_pGoods; }
    engine::extension::CCTableView* getTableView() const { return m_pTableView; }

private:
    SeptShopPage() = default;
    void createTableView();
    void rebuildList();
    void onClickTabBtn(engine::CCObject* sender);
    void onClickBackBtn(engine::CCObject* sender);
    void onSaleItemPurchased(NotificationMsg* message);

    engine::CCNode* m_pTableViewNode = nullptr;
    engine::CCMenuItem* m_pTabBtn[2] = {};
    int m_nCurrentTab = kBoxTab;
    engine::CCArray* m_pGoods = nullptr;
    engine::extension::CCTableView* m_pTableView = nullptr;
    CCAsynImageLoader m_imageLoader;
};
