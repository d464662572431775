#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

#include <string>

class CCTableViewExt;
class CCTimerLabelTTF;
namespace engine {
class CCString;
class CCInteger;
class CCLabelTTF;
class CCMenuItem;
class CCScene;
}  // namespace engine

// The screen of a player without a clan: the clans ten at a time with their apply buttons, a last
// row that fetches the next ten, the creation dialog and the creation cool-down. Once the player
// has founded a clan it gives way to the clan main page.
class SeptListPage : public BasePage, public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/sept_list_page.ccbi"; }

    static SeptListPage* create() { return BasePage::create<SeptListPage>(); }
    // The registry's factory of "sept_list_page"; null when the page cannot be made.
    static engine::CCScene* scene();
    ~SeptListPage() override;

    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    CCTableViewExt* getTableView() const { return m_pTableView; }

private:
    // Hears kSeptCreated.
    void onSeptCreated();
    // Hears kSeptCreateCooldown.
    void onSeptCreateCooldown();
    // Hears kSeptsListed.
    void onSeptsListed();
    // Hears kSeptApplied.
    void onSeptApplied(engine::CCInteger*, engine::CCString* name);
    friend class ListPageSupport;
    SeptListPage();

    bool onLoaded() override;
    void refreshColdTime();
    void onColdTimeFinished(engine::CCNode* sender);
    void reloadList();
    void onApplySucceeded(const std::string& name);
    void onClickCreateSeptBtn(engine::CCObject* sender);

    CCTableViewExt* m_pTableView = nullptr;
    engine::CCMenuItem* m_pTabBtn = nullptr;
    CCTimerLabelTTF* m_pLabelTimer = nullptr;
    engine::CCLabelTTF* m_pLabelColdTimeTitle = nullptr;
    CCAsynImageLoader m_imageLoader;

    // What it hears, for its life.
    static NotificationHandlers<SeptListPage> notifications();
    NotificationSubscription<SeptListPage> m_notifications{*this, notifications()};
};
