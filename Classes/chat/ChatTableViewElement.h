#pragma once

#include "LayoutOwner.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewItem.h"

class CCTableViewMenu;
class ChatDialogDelegate;
class ChatInfo;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
namespace extension {
class CCScale9Sprite;
}
}  // namespace engine

// One row of the chat lists: the speaker's name with its VIP tag, the line and the avatar, in the
// player's own layout for a line the player sent, else in the others' layout with a friend-request
// button. In the list of private conversations it shows the partner and the start of the last line.
class ChatTableViewElement : public LayoutOwner<ChatTableViewElement, CCTableViewItem> {
public:
    ChatTableViewElement();
    static const int kVipTagTag = 1;
    static const int kAvatarTag = 10011;
    static const int kBlinkActionTag = 199;
    static const unsigned kPreviewLength = 10;
    static const unsigned kDefaultAvatarHero = 128;

    // The speaker's name and VIP tag as the row shows them ("[VIP3]", or empty for 0).
    static std::string vipTag(int vip);
    // A conversation's last line cut to its first ten characters, with "..." when longer.
    static std::string preview(const std::string& text);

    void loadCCBI(const char* file) override;
    void updateItem(CCTableViewExt* table, unsigned int index) override;
    void setDelegate(ChatDialogDelegate* delegate) { m_pDelegate = delegate; }
    void setChatInfo(const ChatInfo* info);
    bool isMine() const { return m_bMine; }
    engine::CCLabelTTF* getNameLabel() const { return m_pName; }
    engine::CCLabelTTF* getTextLabel() const { return m_pText; }
    engine::extension::CCScale9Sprite* getCellBg() const { return m_pCellBg; }

private:
    void blinkWhileUnread(const std::string& partner);
    void onClickAvatarBtn(engine::CCObject* sender);
    void onClickCheckBtn(engine::CCObject* sender);
    void openConversation(engine::CCObject* sender);
    void onClickAddFriendBtn(engine::CCObject* sender);
    void onConfirmAddFriend(engine::CCObject* sender);

    CCAsynImageLoader m_imageLoader;
    ChatDialogDelegate* m_pDelegate = nullptr;
    bool m_bMine = false;
    // Of the layout read last; the player's own layout has no friend request and no check button.
    engine::extension::CCScale9Sprite* m_pCellBg = nullptr;
    CCTableViewMenu* m_pTableViewMenu = nullptr;
    engine::CCMenuItem* m_pAvatarBtn = nullptr;
    engine::CCLabelTTF* m_pName = nullptr;
    engine::CCLabelTTF* m_pText = nullptr;
    CCTableViewMenu* m_pAddFriendMenu = nullptr;
    engine::CCMenuItem* m_pAddFriend = nullptr;
    engine::CCMenuItem* m_pCheckBtn = nullptr;
};
