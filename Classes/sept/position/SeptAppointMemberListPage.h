#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
namespace engine {
class CCScene;
}

// The clan's ordinary members as candidates for the post chosen on the appointment page; a row's
// button appoints its candidate, after which (or with the back button) the appointment page comes
// back in appointment mode.
class SeptAppointMemberListPage : public BasePage, public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/sept_appoint_list_page.ccbi"; }

    static SeptAppointMemberListPage* create() { return BasePage::create<SeptAppointMemberListPage>(); }
    // The registry's factory of "sept_appoint_list_page"; null when the page cannot be made.
    static engine::CCScene* scene();

    void onEnter() override;
    void onExit() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    CCTableViewExt* getTableView() const { return m_pTableViewExt; }
    int getTargetPosition() const { return m_nTargetPosition; }

private:
    // Hears kSeptMembers.
    void onSeptMembers();
    // Hears kSeptPositionsChanged.
    void onSeptPositionsChanged();
    // Hears kNoSept.
    void onNoSept();
    friend class ListPageSupport;
    SeptAppointMemberListPage();

    bool onLoaded() override;
    void rebuildList();
    void onClickBackBtn(engine::CCObject* sender);

    CCTableViewExt* m_pTableViewExt = nullptr;
    CCAsynImageLoader m_imageLoader;
    int m_nTargetPosition = 0;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SeptAppointMemberListPage> notifications();
    NotificationSubscription<SeptAppointMemberListPage> m_notifications{*this, notifications(),
                                                                        SubscriptionStart::kStopped};
};
