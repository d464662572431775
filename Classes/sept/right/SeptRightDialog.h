#pragma once

#include "LayoutOwner.h"
#include "SeptBaseDialog.h"

class SeptMemberInfo;
namespace engine {
class CCMenuItem;
class CCSprite;
}  // namespace engine

// The operations on one other member of the clan: a friend request, a private chat, a message left
// for the member, and expelling the member, which needs the kick right and an office above the
// member's.
class SeptRightDialog : public LayoutOwner<SeptRightDialog, SeptBaseDialog> {
public:
    static const char* layoutFile() { return "ui_ccb/sept_right_dialog.ccbi"; }
    static const int kKickRight = 0x80;

    ~SeptRightDialog() override;

    // The member acted on, set before the dialog is shown. The dialog keeps the member's id and
    // finds the member in the clan store when acting, since a new member list replaces the records.
    void setMember(const SeptMemberInfo* member);
    // The player may expel a member of that position: the kick right and a higher office.
    static bool mayKick(int rights, int ownPosition, int memberPosition);

    void onEnter() override;

    engine::CCMenuItem* getKickMemberBtn() const { return m_pKickMemberBtn; }
    void onConfirmKick(engine::CCObject* sender);

public:
    SeptRightDialog();
    // Null once the member has left the store's list.

private:
    SeptMemberInfo* member() const;
    void refreshButtons();
    void onClickAddFriendBtn(engine::CCObject* sender);
    void onClickChatBtn(engine::CCObject* sender);
    void onClickKickMemberBtn(engine::CCObject* sender);
    void onClickLeaveBtn(engine::CCObject* sender);

    int m_nMemberId = 0;
    engine::CCMenuItem* m_pAddFriendBtn = nullptr;
    engine::CCSprite* m_pSpriteAddFriend = nullptr;
    engine::CCMenuItem* m_pChatBtn = nullptr;
    engine::CCSprite* m_pSpriteChat = nullptr;
    engine::CCMenuItem* m_pKickMemberBtn = nullptr;
    engine::CCSprite* m_pSpriteKickMember = nullptr;
};
