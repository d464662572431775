#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
class SeptTechnologyDataManager;
namespace engine {
class CCScene;
}

// The clan's technologies, asked for on each visit; later updates keep the list's scroll position.
class SeptTechnologyPage : public BasePage, public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/sept_technology_list_page.ccbi"; }

    static SeptTechnologyPage* create() { return BasePage::create<SeptTechnologyPage>(); }
    // The registry's factory of "sept_technology_page"; null when the page cannot be made.
    static engine::CCScene* scene();
    ~SeptTechnologyPage() override;

    void onEnter() override;
    void onExit() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    CCTableViewExt* getTableView() const { return m_pTableViewExt; }

private:
    // Hears kSeptTechnologies: the rows of the technologies it carries, kept where they were
    // scrolled after the first time.
    void onSeptTechnologies(SeptTechnologyDataManager* technologies);
    // Hears kSeptBossOpened: the rows again.
    void reloadRows();
    void showRows(const SeptTechnologyDataManager& technologies);
    friend class ListPageSupport;
    SeptTechnologyPage();

    bool onLoaded() override;
    void onClickBackBtn(engine::CCObject* sender);

    CCTableViewExt* m_pTableViewExt = nullptr;
    CCAsynImageLoader m_imageLoader;
    bool m_bShownOnce = false;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SeptTechnologyPage> notifications();
    NotificationSubscription<SeptTechnologyPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
