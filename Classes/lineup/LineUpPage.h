#pragma once

#include "BasePage.h"
#include <map>

#include "GUI/CCScrollView/CCTableView.h"
#include "NotificationSubscription.h"
#include "OldSlotInfo.h"
#include "cocoa/CCGeometry.h"

class CCTableViewMenu;
class CCAsynImageLoader;
class CardInfo;
class SlotInfo;
namespace engine {
class CCDictionary;
class CCInteger;
class CCScene;
}  // namespace engine

// The line-up: one row per slot and a locked row telling how the next slot is won. A filled place
// opens its card's information with its actions, an empty place the chooser; the chooser's pick is sent as an equip
// request; the answer refreshes the rows, floats the combo tip and plays the place's sound.
class LineUpPage : public BasePage, public engine::extension::CCTableViewDataSource {
public:
    static const char* layoutFile() { return "ui_ccb/lineup_page.ccbi"; }
    static const char* rowFile() { return "ui_ccb/lineup_slotnode.ccbi"; }
    static const unsigned kMaxRows = 23;
    static const int kTipZOrder = 100;

    static LineUpPage* create() { return BasePage::create<LineUpPage>(); }
    static engine::CCScene* scene();
    ~LineUpPage() override;

    void onEnter() override;

    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;

    void refreshSlotRow(SlotInfo* slot);
    engine::extension::CCTableView* getTableView() const { return m_pTableView; }
    int getCurrentSlot() const { return m_nCurrentSlot; }

private:
    // Hears kCardEquipped, kCardUnequipped.
    void onCardEquipped(engine::CCInteger* first, engine::CCDictionary* second);
    // Hears kCardPicked.
    void hearCardPicked(engine::CCInteger* first, engine::CCInteger* second);
    // Hears kRefreshShown.
    void onRefreshShown();
    friend class ListPageSupport;
    LineUpPage();

    bool onLoaded() override;
    engine::CCNode* readLayout(const char* layout) override;
    int rootZOrder() const override { return 10; }
    void onPlaceClicked(engine::CCObject* sender, int slotType);
    void onSlotKnightClicked(engine::CCObject* sender);
    void onSlotWeaponClicked(engine::CCObject* sender);
    void onSlotArmorClicked(engine::CCObject* sender);
    void onSlotHorseClicked(engine::CCObject* sender);
    void onSlotBookClicked(engine::CCObject* sender);
    void onCardPicked(engine::CCObject* cardId, engine::CCObject* slotType);
    void onPlaceChanged(engine::CCObject* ret, engine::CCObject* change);
    // The take-off callbacks of the equipment dialogs: the dialog shows the card to take off.
    void onTakeOffEquipment(engine::CCObject* dialog);
    void onTakeOffBook(engine::CCObject* dialog);
    void takeOff(const CardInfo* card);

    engine::CCNode* m_pSlotListNode = nullptr;
    engine::CCSize m_cellSize;
    int m_nCurrentSlot = -1;
    engine::extension::CCTableView* m_pTableView = nullptr;
    // The menu of the row read last (the rows are read with the page as their owner): it takes
    // touches inside the table only.
    CCTableViewMenu* m_pRowMenu = nullptr;
    std::map<int, unsigned> m_rowOfSlot;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    OldSlotInfo m_oldSlotInfo;

    // What it hears, for its life.
    static NotificationHandlers<LineUpPage> notifications();
    NotificationSubscription<LineUpPage> m_notifications{*this, notifications()};
};
