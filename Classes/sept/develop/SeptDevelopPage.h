#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
namespace engine {
class CCMenuItemImage;
class CCScene;
}  // namespace engine

// The clan development page: the chapters of the clan's task line, entered to play their tasks, and
// the reset of the clan tasks for the members the clan record allows.
class SeptDevelopPage : public BasePage, public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/sept_develop_chapter_page.ccbi"; }

    static SeptDevelopPage* create() { return BasePage::create<SeptDevelopPage>(); }
    // The registry's factory of "sept_develop_page"; null when the page cannot be made.
    static engine::CCScene* scene();

    void onEnter() override;
    void onExit() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    CCTableViewExt* getTableView() const { return m_pTableViewExt; }

private:
    // Hears kInSept.
    void onInSept();
    // Hears kNoSept.
    void onNoSept();
    // Hears kSeptTasksChanged.
    void onSeptTasksChanged();
    // Hears kSeptTasksMemberReset.
    void onSeptTasksMemberReset();
    friend class ListPageSupport;
    SeptDevelopPage();

    bool onLoaded() override;
    void refreshResetButton();
    void reloadChapters();
    void onClickRefreshBtn(engine::CCObject* sender);
    void onClickBackBtn(engine::CCObject* sender);

    CCTableViewExt* m_pTableViewExt = nullptr;
    engine::CCMenuItemImage* m_refeshBtn = nullptr;
    CCAsynImageLoader m_imageLoader;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SeptDevelopPage> notifications();
    NotificationSubscription<SeptDevelopPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
