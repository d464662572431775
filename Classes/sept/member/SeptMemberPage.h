#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
namespace engine {
class CCLabelTTF;
class CCScene;
}  // namespace engine

// The members of the player's clan in office and exploit order, asked for afresh on each visit,
// with the member count against the level's cap and the way back to the clan main page.
class SeptMemberPage : public BasePage, public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/sept_member_list_page.ccbi"; }

    static SeptMemberPage* create() { return BasePage::create<SeptMemberPage>(); }
    // The registry's factory of "sept_member_page"; null when the page cannot be made.
    static engine::CCScene* scene();

    void onEnter() override;
    void onExit() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    CCTableViewExt* getTableView() const { return m_pTableViewExt; }

private:
    // Hears kSeptMembers.
    void onSeptMembers();
    // Hears kNoSept.
    void onNoSept();
    // Hears kSeptQuit.
    void onSeptQuit();
    friend class ListPageSupport;
    SeptMemberPage();

    bool onLoaded() override;
    void showMemberCount();
    void refreshList();
    void onClickBackBtn(engine::CCObject* sender);
    void onClickRecruitBtn(engine::CCObject* sender);

    CCTableViewExt* m_pTableViewExt = nullptr;
    engine::CCLabelTTF* m_pLabelMemberNum = nullptr;
    CCAsynImageLoader m_imageLoader;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SeptMemberPage> notifications();
    NotificationSubscription<SeptMemberPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
