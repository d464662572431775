#pragma once

#include <string>
#include <utility>
#include <vector>

#include "BasePage.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "NotificationSubscription.h"
#include "cocoa/CCGeometry.h"
#include "tools/CCAsynImageLoader.h"

class CCTableViewMenu;
class CardInfo;
class OldCardInfo;
class StrengthenTableViewCell;
namespace engine {
class CCDictionary;
class CCString;
class CCArray;
class CCLabelTTF;
class CCMenuItem;
class CCMenuItemImage;
class CCScene;
}  // namespace engine

// The strengthen page: one target card, a grid of bag cards to give it as materials, the
// experience still needed and the estimate the selection gives, the money cost and the player's
// money. One request strengthens; its reply opens the animation page with the target as it was.
class StrengthenPage : public BasePage, public engine::extension::CCTableViewDataSource {
public:
    static const char* layoutFile() { return "ui_ccb/strengthen_page.ccbi"; }
    static const char* rowFile() { return "ui_ccb/strengthen_materialcell.ccbi"; }
    static constexpr int kInfoNodeTag = 6;

    static StrengthenPage* create();
    static engine::CCScene* scene();
    ~StrengthenPage() override;

    void onEnterTransitionDidFinish() override;
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    virtual void refreshMaterialList();

    void setMainCard(const CardInfo* card);
    void updateExpAndCost();
    // Adds or removes a material; false when refused (with a floating tip when tips are shown).
    bool toggleMaterial(const CardInfo* card, bool select, bool showTips, bool confirmed);

    const CardInfo* getTarget() const { return m_pTarget; }
    engine::CCArray* getMaterialList() const { return m_pMaterialList; }
    std::vector<int> getSelectedIds() const;
    int getSelectedExp() const { return m_nSelectedExp; }
    int getSelectedCost() const { return m_nSelectedCost; }
    engine::extension::CCTableView* getTableView() const { return m_pTableView; }
    // A label of the info node: child `node` (4 experience, 5 money) and its label `label`.
    engine::CCLabelTTF* infoLabel(int node, int label) const;

private:
    // Hears kCardStrengthened.
    void onCardStrengthened(engine::CCString* first, engine::CCDictionary* second);
    // Hears kSaleItemPurchased, kItemPurchased.
    void onSaleItemPurchased();
    // Hears kRefreshShown.
    void onRefreshShown();
    friend class ListPageSupport;
    StrengthenPage();

    engine::CCNode* readLayout(const char* layout) override;
    bool onLoaded() override;
    int rootZOrder() const override { return 10; }
    void onStrengthenCardReply(engine::CCObject* result, engine::CCObject* reply);
    void fillInfoNode();
    void showAvatar();
    engine::CCNode* selectAllMark();
    const CardInfo* findListedMaterial(int id) const;
    // The selection's experience and cost with one more card; cards gone from the game count nothing.
    std::pair<int, int> sumsWith(const CardInfo* extra) const;
    bool targetAtTop() const;
    bool targetIsKnight() const;
    StrengthenTableViewCell* loadRow();

    void onBackClicked(engine::CCObject* sender);
    void onAvatarClicked(engine::CCObject* sender);
    void onChangeClicked(engine::CCObject* sender);
    void onButtonClicked(engine::CCObject* sender);
    void onSelectAllClicked(engine::CCObject* sender);
    void onMaterialClicked(engine::CCObject* sender);
    void onMaterialConfirmed(engine::CCObject* sender);
    void onForwardClick(engine::CCObject* sender);

    engine::CCArray* m_pMaterialList = nullptr;
    engine::CCNode* m_pContentNode = nullptr;
    engine::CCNode* m_pAvatarNode = nullptr;
    engine::CCSize m_cellSize;
    engine::extension::CCTableView* m_pTableView = nullptr;
    // The menu of the row read last (the rows are read with the page as their owner): it takes
    // touches inside the table only.
    CCTableViewMenu* m_pRowMenu = nullptr;
    CardInfo* m_pTarget = nullptr;
    OldCardInfo* m_pOldCardInfo = nullptr;
    int m_nSelectedExp = 0;
    int m_nSelectedCost = 0;
    // Material card id and its configuration type, in the order chosen.
    std::vector<std::pair<int, int>> m_selection;
    engine::CCMenuItemImage* m_pSelectAllBtn = nullptr;
    engine::CCNode* m_pNullCardInfo = nullptr;
    engine::CCNode* m_pMaterialTitle = nullptr;
    engine::CCNode* m_pMainCardInfo = nullptr;
    engine::CCMenuItem* m_pAvatarBtn = nullptr;
    engine::CCNode* m_pArrowNode = nullptr;
    engine::CCLabelTTF* m_pArrowLabelDesc = nullptr;
    engine::CCMenuItemImage* m_pArrowButton = nullptr;
    CCAsynImageLoader m_imageLoader;

    // What it hears, for its life.
    static NotificationHandlers<StrengthenPage> notifications();
    NotificationSubscription<StrengthenPage> m_notifications{*this, notifications()};
};
