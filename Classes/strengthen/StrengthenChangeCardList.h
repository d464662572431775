#pragma once

#include "PackagePage.h"

// The chooser of the card to strengthen: the bag page's five tabs, each listing the player's cards of
// that kind below their maximum level. A chosen card opens the strengthen page on it; back
// returns to the card the strengthen page showed.
class StrengthenChangeCardList : public PackagePage {
public:
    static const char* changeLayoutFile() { return "ui_ccb/changecardlistpage.ccbi"; }

    static StrengthenChangeCardList* create();
    static engine::CCScene* scene();

    bool init() override;
    void loadCardList(int tab) override;

private:
    friend class ListPageSupport;
    StrengthenChangeCardList();

    void onBackClicked(engine::CCObject* sender);
    void onCellButtonClick(engine::CCObject* sender);

    int m_nCallerType = -1;
    int m_nCallerCardId = -1;
};
