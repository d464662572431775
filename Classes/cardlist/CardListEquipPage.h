#pragma once

#include <string>

#include "BasePage.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "NotificationSubscription.h"
#include "cocoa/CCGeometry.h"

class CCTableViewMenu;
class CCAsynImageLoader;
class CardInfo;
class EquipCardListTableViewCell;
namespace engine {
class CCInteger;
class CCArray;
class CCLabelTTF;
class CCMenu;
class CCMenuItem;
class CCScene;
}  // namespace engine

// The chooser the line-up pushes for an empty place: the bag's cards of the place's kind, sorted
// by the card order key, each with its choose and exchange buttons. A chosen card goes back to the
// line-up page (1204); the chooser closes when the equip answer comes.
class CardListEquipPage : public BasePage, public engine::extension::CCTableViewDataSource {
public:
    static const char* layoutFile() { return "ui_ccb/lineup_equipmentlistpage.ccbi"; }

    static CardListEquipPage* create();
    static engine::CCScene* scene();
    ~CardListEquipPage() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;

    virtual void refreshCardList(int slotType);
    std::string getEmptyListTip() const;
    void updateCell(EquipCardListTableViewCell* cell, CardInfo* card);
    static int getCardIdOfSender(engine::CCObject* sender);
    // The slot type a scene parameter names: a CCInteger, or a CCString "type:..."; 0 otherwise.
    static int slotTypeOfParameter(engine::CCObject* parameter);

    int getSlotType() const { return m_nSlotType; }
    engine::CCArray* getCardList() const { return m_pCardList; }
    engine::extension::CCTableView* getTableView() const { return m_pTableView; }
    engine::CCNode* getArrowNode() const { return m_pArrowNode; }
    engine::CCLabelTTF* getArrowLabel() const { return m_pArrowLabelDesc; }

protected:
    friend class ListPageSupport;
    CardListEquipPage();
    // A page built on the chooser names itself in log lines.
    explicit CardListEquipPage(const char* owner, const CallbackRows& callbacks = {});
    // The line-up's sheet is there before the layout that shows its frames is read.
    engine::CCNode* readLayout(const char* layout) override;
    // The list of the kind the scene names, under the tab titled with that kind.
    bool onLoaded() override;
    int rootZOrder() const override { return 10; }
    CardInfo* findCard(int id) const;

    engine::CCNode* m_pCardListNode = nullptr;
    engine::CCNode* m_pArrowNode = nullptr;
    engine::CCLabelTTF* m_pArrowLabelDesc = nullptr;
    engine::CCMenu* m_pArrowMenu = nullptr;
    engine::CCMenuItem* m_pTabBtn[1] = {};
    engine::CCArray* m_pCardList = nullptr;
    engine::extension::CCTableView* m_pTableView = nullptr;
    // The menu of the row read last: it takes touches inside the table only.
    CCTableViewMenu* m_pRowMenu = nullptr;
    int m_nSlotType = 0;
    int m_nExchangeCardId = -1;
    engine::CCSize m_cellSize;
    CCAsynImageLoader* m_pImageLoader = nullptr;

private:
    // Hears kFragmentsExchanged.
    void onFragmentsExchanged(engine::CCInteger* first);
    // Hears kRefreshShown.
    void onRefreshShown();
    // Hears kCardEquipped.
    void onCardEquipped(engine::CCInteger* first);
    void onTabItemClick(engine::CCObject* sender);
    void onBackItemClick(engine::CCObject* sender);
    void onCellAvatarClick(engine::CCObject* sender);
    void onCellButtonClick(engine::CCObject* sender);
    void onCellExchangeClick(engine::CCObject* sender);
    void onForwardClick(engine::CCObject* sender);
    void onExchangeConfirmed(engine::CCObject* sender);
    void setTabTitle(const std::string& title);

    // What it hears, for its life.
    static NotificationHandlers<CardListEquipPage> notifications();
    NotificationSubscription<CardListEquipPage> m_notifications{*this, notifications()};
};
