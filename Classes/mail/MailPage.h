#pragma once

#include "BasePage.h"
#include <cstdint>

#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

#include "MailRows.h"

#include <memory>
#include <vector>

class CCTableViewExt;
class MailInfo;
class TipsNum;
template <class Record>
class SharedRecords;
namespace engine {
class CCInteger;
class CCMenuItem;
class CCScene;
}  // namespace engine

// The mailbox page: the mails under the tabs all, battle, friend and system with the number still
// waiting on each, and the dialog of a mail with the actions of its kind. It sends the mail
// requests and shows the store as the server's answers change it.
class MailPage : public BasePage, public CCTableViewExtDelegate, public MailRows {
public:
    static const int kTableTag = 1000;
    static const int kTabCount = 4;

    static engine::CCScene* scene();
    static MailPage* create() { return BasePage::create<MailPage>(); }
    // The store tag of a tab: all, battle, friend, system.
    static int storeTagOfTab(int tab);
    ~MailPage() override;

    void onEnter() override;
    void onExit() override;

    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    const MailInfo* mailAtRow(unsigned row) const override;

    // The rows of the tab's mails among the mails last given.
    void showTab(int tab);
    // The mails still waiting under each tab, among the mails last given.
    void updateTabCounters();
    void onMailSelected(int row);

    int getCurrentTab() const { return m_nCurrentTab; }
    uint32_t getCurrentMailId() const { return m_currentMailId; }
    CCTableViewExt* getTableView() const { return m_pTableView; }
    engine::CCMenuItem* getTabItem(int tab) const { return m_pTabItems[tab]; }
    TipsNum* getTabCounter(int tab) const { return m_pTipNums[tab]; }

private:
    // Hears kMailsChanged: the tab's rows and the counters of the mails it carries.
    void onMailsChanged(SharedRecords<MailInfo>* mails);
    // Hears kMailProcessed.
    void onMailProcessed();
    // Hears kMailDealPressed.
    void onMailDealPressed(engine::CCInteger* row);
    // Hears kMailReplyReady.
    void onMailReplyReady(engine::CCObject* data);
    friend class ListPageSupport;
    MailPage();

    bool onLoaded() override;
    engine::CCNode* readLayout(const char* layout) override;
    int rootZOrder() const override;

    // The root node's list, with this page making its rows; false when the layout has none.
    bool setupTableView();
    void openMailDialog(const MailInfo& mail);
    void processCurrentMail();
    void confirmCurrentMail(bool accept);
    void sendReply(engine::CCObject* dialog);

    void onTabItemClick(engine::CCObject* sender);
    void onClickBackBtn(engine::CCObject* sender);
    // The dialog buttons.
    void onProcessMail(engine::CCObject* sender);
    void onAcceptRequest(engine::CCObject* sender);
    void onRefuseRequest(engine::CCObject* sender);
    void onRevenge(engine::CCObject* sender);
    void onReply(engine::CCObject* sender);

    CCAsynImageLoader m_imageLoader;
    int m_nCurrentTab = 0;
    CCTableViewExt* m_pTableView = nullptr;
    uint32_t m_currentMailId = 0;
    // Every mail as last given (by the store when the page came, then by the mails' post), and
    // the current tab's rows among them.
    std::vector<std::shared_ptr<MailInfo>> m_mails;
    std::vector<std::shared_ptr<MailInfo>> m_shown;
    engine::CCMenuItem* m_pTabItems[kTabCount] = {};
    TipsNum* m_pTipNums[kTabCount] = {};

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<MailPage> notifications();
    NotificationSubscription<MailPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
