#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"

class CCTabMenuItem;
class SeptEventTableView;
class SeptLineupPage;
namespace engine {
class CCScene;
}

// The clan events page: the clan line-up tab and the event list tab. Each tab is made on its first
// showing and kept, so switching back shows it as it was left.
class SeptEventPage : public BasePage {
public:
    static const char* layoutFile() { return "ui_ccb/sept_event_page.ccbi"; }
    static constexpr int kLineupTab = 1;

    static SeptEventPage* create() { return BasePage::create<SeptEventPage>(); }
    // The registry's factory of "sept_event_page"; null when the page cannot be made.
    static engine::CCScene* scene();
    ~SeptEventPage() override;

    int getCurrentTab() const { return m_nCurrentTab; }
    SeptLineupPage* getLineupPage() const { return m_pLineupPage; }
    SeptEventTableView* getEventList() const { return m_pEventList; }

private:
    // Hears kNoSept.
    void onNoSept();
    friend class ListPageSupport;
    SeptEventPage();

    bool onLoaded() override;
    void showTab(int tag);
    engine::CCLayer* currentLayer() const;
    void onClickBackBtn(engine::CCObject* sender);
    void onClickTabBtn(engine::CCObject* sender);

    CCTabMenuItem* m_pLineupBtn = nullptr;
    CCTabMenuItem* m_pEventBtn = nullptr;
    int m_nCurrentTab = kLineupTab;
    SeptLineupPage* m_pLineupPage = nullptr;
    SeptEventTableView* m_pEventList = nullptr;

    // What it hears, for its life.
    static NotificationHandlers<SeptEventPage> notifications();
    NotificationSubscription<SeptEventPage> m_notifications{*this, notifications()};
};
