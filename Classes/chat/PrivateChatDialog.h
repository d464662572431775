#pragma once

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

// The conversation with one player, named by role name: its lines as the server pushed them back,
// a send row without cool-down or speaker, and a button that deletes the conversation. Opening it
// and every new line mark the conversation read.
class PrivateChatDialog : public LayoutOwner<PrivateChatDialog, CCTableViewDialog>,
                          public CCTableViewExtDelegate,
                          public ChatDialogDelegate {
public:
    PrivateChatDialog();
    static const int kRowWidth = 567;
    static const int kRowHeight = 113;

    ~PrivateChatDialog() override;

    bool initWithCCBI(const char* file) override;
    void onEnter() override;
    void onExit() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    ChatInfo* getChatInfo(unsigned index) override;
    bool isPrivateList() override { return false; }
    void openConversation(engine::CCString* partner) override;
    // The keeper told of the private conversations this dialog opens and of its leaving.
    void setWindows(IChatWindows* windows) { m_pWindows = windows; }

    // Retains the name (may be null), titles the dialog after it and shows its conversation.
    void setChatTarget(engine::CCString* name);
    void reloadChatList();
    // The sent content: the text, a blank and the device clock's local time as "[hh:mm:ss]".
    static std::string stampedContent(const std::string& text);

    engine::CCString* getChatTarget() const { return m_pChatTarget; }
    CCTableViewExt* getTableView() const { return m_pTableView; }
    CCEditBoxExt* getEditBox() const { return m_pEditBox; }

private:
    // Hears kChatArrived.
    void onChatArrived();
    // Hears kChatAnswered.
    void onChatAnswered(engine::CCInteger* ret);
    // Hears kItemPurchased.
    void onItemPurchased();
    // Hears kItemsChanged: the speakers among the items it carries.
    void onItemsChanged(HeldItems* held);
    engine::CCArray* conversation() const;
    void markRead();
    void refreshSpeakerNum();

    void onClickBackBtn(engine::CCObject* sender);
    void onClickSendBtn(engine::CCObject* sender);
    void onClickDeleteBtn(engine::CCObject* sender);

    IChatWindows* m_pWindows = nullptr;
    CCTableViewExt* m_pTableView = nullptr;
    engine::CCLabelTTF* m_pChatToName = nullptr;
    engine::CCMenuItem* m_pSendBtn = nullptr;
    engine::CCMenuItem* m_pDeleteBtn = nullptr;
    CCEditBoxExt* m_pEditBox = nullptr;
    engine::CCLabelTTF* m_pSpeakerNum = nullptr;
    engine::CCSize m_listSize;
    engine::CCString* m_pChatTarget = nullptr;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<PrivateChatDialog> notifications();
    NotificationSubscription<PrivateChatDialog> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
