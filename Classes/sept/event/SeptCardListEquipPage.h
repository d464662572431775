#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTabMenuItem;
class CCTableViewExt;
namespace engine {
class CCInteger;
class CCScene;
}  // namespace engine

// The choice of a knight of the player's own line-up for a free place of a clan line-up. It is
// pushed with the clan slot and the line-up as its scene parameters and pops itself once the
// choice has been applied, or on back.
class SeptCardListEquipPage : public BasePage, public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/sept_equip_list_page.ccbi"; }

    static SeptCardListEquipPage* create() { return BasePage::create<SeptCardListEquipPage>(); }
    // The registry's factory of "sept_card_list_equip_page"; null when the page cannot be made.
    static engine::CCScene* scene();
    ~SeptCardListEquipPage() override;

    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    // Sends the clan slot's equip with the player's line-up slot that holds the knight; nothing
    // for a knight outside the player's line-up.
    void equipCard(engine::CCObject* cardId);
    int getSlotNumber() const { return m_nSlotNumber; }
    int getLineupType() const { return m_nLineupType; }

private:
    // Hears kSeptSlotEquipped, kSeptSlotUnequipped.
    void onSeptSlotEquipped();
    // Hears kSeptCardChosen.
    void onSeptCardChosen(engine::CCInteger* first);
    friend class ListPageSupport;
    SeptCardListEquipPage();

    bool onLoaded() override;
    void onClickBackBtn(engine::CCObject* sender);

    CCTableViewExt* m_pTableViewExt = nullptr;
    CCTabMenuItem* m_pTabBtn = nullptr;
    int m_nSlotNumber = -1;
    int m_nLineupType = -1;
    CCAsynImageLoader m_imageLoader;

    // What it hears, for its life.
    static NotificationHandlers<SeptCardListEquipPage> notifications();
    NotificationSubscription<SeptCardListEquipPage> m_notifications{*this, notifications()};
};
