#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;

// The event tab of the clan events page: the clan's events ten at a time, newest first, with a last
// row that fetches the next ten. The first page is asked for when the tab is made.
class SeptEventTableView : public BasePage, public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/sept_event_table_view.ccbi"; }

    static SeptEventTableView* create() { return BasePage::create<SeptEventTableView>(); }
    ~SeptEventTableView() override;

    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    CCTableViewExt* getTableView() const { return m_pTableViewExt; }

private:
    // Hears kSeptEvents.
    void onSeptEvents();
    friend class ListPageSupport;
    SeptEventTableView();

    bool onLoaded() override;
    void reloadEvents();

    CCTableViewExt* m_pTableViewExt = nullptr;
    CCAsynImageLoader m_imageLoader;

    // What it hears, for its life.
    static NotificationHandlers<SeptEventTableView> notifications();
    NotificationSubscription<SeptEventTableView> m_notifications{*this, notifications()};
};
