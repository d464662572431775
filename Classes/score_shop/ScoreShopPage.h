#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "ObserverProtocol.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "tools/CCAsynImageLoader.h"

class ItemCfg;
class ScoreShopItem;
namespace engine {
class CCArray;
class CCMenuItem;
class CCScene;
}  // namespace engine

// The score shop: the items of the item table and the sale items marked for the shop, in two
// tabs, each row bought with the rotary-table score, used by its item type or exchanged into a
// card. The soul shop is the same page with its own currency, rows and way back.
class ScoreShopPage : public engine::CCLayer,
                      public engine::extension::CCTableViewDataSource,
                      public ObserverProtocol,
                      public engine::extension::CCBSelectorResolver,
                      public engine::extension::CCBMemberVariableAssigner {
public:
    static ScoreShopPage* create();
    static engine::CCScene* scene();
    ~ScoreShopPage() override;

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

    void onClickTabBtn(engine::CCObject* sender);
    virtual void onClickBackBtn(engine::CCObject* sender);

    int getCurrentTab() const { return m_nCurrentTab; }
    engine::CCArray* getItemList() const { return m_pItemList; }
    engine::extension::CCTableView* getTableView() const { return m_pTableView; }
    engine::CCMenuItem* getTabButton(int tab) const { return tab == 0 || tab == 1 ? m_pTabBtn[tab] : nullptr; }

protected:
    ScoreShopPage() = default;
    virtual const char* layoutFile() const { return "ui_ccb/score_shop_page.ccbi"; }
    virtual const char* ownerName() const { return "ScoreShopPage"; }
    // The rows this shop lists.
    virtual bool isListed(const ItemCfg& item) const;
    virtual ScoreShopItem* createRow() const;

private:
    void buildList(int tab);

    engine::CCNode* m_pTableViewNode = nullptr;
    engine::CCMenuItem* m_pTabBtn[2] = {};
    int m_nCurrentTab = 0;
    engine::CCArray* m_pItemList = nullptr;
    engine::extension::CCTableView* m_pTableView = nullptr;
    CCAsynImageLoader m_imageLoader;
};
