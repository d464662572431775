#pragma once

#include "CardListEquipPage.h"

namespace engine {
class CCString;
}

// The chooser of the card to reincarnate: the knights, or all the equipment, at their maximum level
// that can be reincarnated (in god mode, the knights that can be god-reincarnated). A chosen card
// opens the reincarnate page on it; back returns to the card the page showed.
class ReincarnateChangeCardList : public CardListEquipPage {
public:
    static const char* rowFile() { return "ui_ccb/reincarnate_cardlist_cell.ccbi"; }

    static ReincarnateChangeCardList* create();
    static engine::CCScene* scene();

    bool init() override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    void refreshCardList(int listType) override;

    bool isGodMode() const { return m_bGodMode; }

private:
    friend class ListPageSupport;
    ReincarnateChangeCardList();

    void onBackItemClick(engine::CCObject* sender);
    void onCellButtonClick(engine::CCObject* sender);
    engine::CCString* modeParameter() const;

    int m_nCallerType = -1;
    int m_nCallerCardId = -1;
    bool m_bGodMode = false;
};
