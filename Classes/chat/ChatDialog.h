#pragma once

#include <cstdint>
#include <string>

#include "LayoutOwner.h"
#include "ChatDialogDelegate.h"
#include "NotificationSubscription.h"
#include "cocoa/CCGeometry.h"
#include "tools/CCTableViewDialog.h"
#include "tools/CCTableViewExtDelegate.h"

class CCEditBoxExt;
class HeldItems;
class IChatWindows;
class CCTableViewExt;
namespace engine {
class CCInteger;
class CCArray;
class CCLabelTTF;
class CCMenuItem;
class CCString;
}  // namespace engine

// The chat window: world lines, all lines, private conversations and clan lines under four tabs,
// and the input row that sends a line to the world or the clan channel once it passes the rules
// (length, black words, the world channel's cool-down). Lines show only when the server pushes
// them back.
class ChatDialog : public LayoutOwner<ChatDialog, CCTableViewDialog>,
                   public CCTableViewExtDelegate,
                   public ChatDialogDelegate {
public:
    ChatDialog();
    static const int kRowWidth = 567;
    static const int kRowHeight = 113;
    static const int kMaxLength = 50;
    static const int kSpeakerItem = 108;

    ~ChatDialog() override;

    bool initWithCCBI(const char* file) override;
    void onEnter() override;
    void onExit() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    ChatInfo* getChatInfo(unsigned index) override;
    bool isPrivateList() override { return m_nCurrentTab == 2; }
    void openConversation(engine::CCString* partner) override;
    // The keeper told of the private conversations this dialog opens and of its leaving.
    void setWindows(IChatWindows* windows) { m_pWindows = windows; }

    bool setInputText(const char* text);
    void switchTab(int tab);
    void reloadChatList();
    unsigned getChatCount();
    // The sent content: the text, a blank and the local time of the stamp as "[hh:mm:ss]".
    static std::string stampedContent(const std::string& text, int64_t serverTime);

    int getCurrentTab() const { return m_nCurrentTab; }
    CCTableViewExt* getTableView() const { return m_pTableView; }
    CCEditBoxExt* getEditBox() const { return m_pEditBox; }

private:
    // Hears kChatArrived.
    void onChatArrived(engine::CCInteger* first);
    // Hears kChatAnswered.
    void onChatAnswered(engine::CCInteger* first);
    // Hears kConversationDeleted.
    void onConversationDeleted();
    // Hears kPrivateChatOpened.
    void onPrivateChatOpened();
    // Hears kItemPurchased.
    void onItemPurchased();
    // Hears kItemsChanged: the speakers among the items it carries.
    void onItemsChanged(HeldItems* held);
    engine::CCArray* linesOfTab() const;
    void selectFirstTab();
    void refreshSpeakerNum();
    void setNewPrivateVisible(bool on);
    // On the private tab: the "no conversation" line exactly while there is none.
    void showNoConversation();
    void showRefusal(unsigned text);

    void onClickCloseBtn(engine::CCObject* sender);
    void onClickSendBtn(engine::CCObject* sender);
    void onClickSearchBtn(engine::CCObject* sender);
    void onClickTabBtn(engine::CCObject* sender);

    static const int kTabCount = 4;

    IChatWindows* m_pWindows = nullptr;
    CCTableViewExt* m_pTableView = nullptr;
    // The tabs, by index (their tags less one).
    engine::CCMenuItem* m_pTabs[kTabCount] = {};
    engine::CCMenuItem* m_pSendBtn = nullptr;
    engine::CCMenuItem* m_pSearchBtn = nullptr;
    engine::CCNode* m_pContentNode = nullptr;
    engine::CCNode* m_pSearchNode = nullptr;
    CCEditBoxExt* m_pEditBox = nullptr;
    CCEditBoxExt* m_pEditBoxSearch = nullptr;
    engine::CCNode* m_pPrivateBg = nullptr;
    engine::CCNode* m_pPrivateNullDesc = nullptr;
    engine::CCLabelTTF* m_pSpeakerNum = nullptr;
    engine::CCNode* m_pNewPrivate = nullptr;
    int m_nCurrentTab = 0;
    engine::CCSize m_contentSize, m_listSize;
    engine::CCPoint m_contentPosition, m_listPosition;
    int64_t m_lastSendTime = 0;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<ChatDialog> notifications();
    NotificationSubscription<ChatDialog> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
