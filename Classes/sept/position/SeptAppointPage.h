#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"

class SeptMemberInfo;
namespace engine {
class CCScene;
}

// The eight posts of the player's clan, one cell each with its holder. In appointment mode an empty
// post offers the candidate list and a post held by someone other than the master and the player
// offers dismissal; in master-change mode every post held by someone other than the master offers
// the mastership. The mode comes with the notification that opened the page.
class SeptAppointPage : public BasePage {
public:
    static const char* layoutFile() { return "ui_ccb/sept_appoint_page.ccbi"; }
    static const int kPosts = 8;
    enum CellTag { kAvatarTag = 1, kLevelTag = 3, kNameTag = 4, kButtonsTag = 8 };
    enum ButtonTag { kNoButton = 0, kChangeMasterTag = 5, kAppointTag = 6, kDismissTag = 7 };

    // The button a cell shows: holderPosition is -1 for an empty post.
    static int buttonFor(bool masterChangeMode, int holderPosition, bool holderIsPlayer);

    static SeptAppointPage* create() { return BasePage::create<SeptAppointPage>(); }
    // The registry's factory of "sept_appoint_page"; null when the page cannot be made.
    static engine::CCScene* scene();
    ~SeptAppointPage() override;

    void onEnter() override;
    void onExit() override;

    bool isMasterChangeMode() const { return m_bMasterChange; }
    engine::CCNode* getCell(int position) const;

private:
    // Hears kSeptMembers.
    void onSeptMembers();
    // Hears kSeptPositionsChanged.
    void onSeptPositionsChanged();
    // Hears kNoSept.
    void onNoSept();
    friend class ListPageSupport;
    SeptAppointPage();

    bool onLoaded() override;
    void refreshCells();
    void fillCell(engine::CCNode* cell, SeptMemberInfo* holder);
    void showButtons(engine::CCNode* cell, SeptMemberInfo* holder);
    void onClickAppointBtn(engine::CCObject* sender);
    void onClickOutgoingBtn(engine::CCObject* sender);
    void onClickChangeMasterBtn(engine::CCObject* sender);
    void onClickBackBtn(engine::CCObject* sender);
    void onConfirmOutgoing(engine::CCObject* sender);
    void onConfirmChangeMaster(engine::CCObject* sender);

    engine::CCNode* m_pCellList[kPosts] = {};
    CCAsynImageLoader m_imageLoader;
    bool m_bMasterChange = false;
    unsigned m_nChosenRoleId = 0;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SeptAppointPage> notifications();
    NotificationSubscription<SeptAppointPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
