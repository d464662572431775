#include "SeptRightDialog.h"

#include "BuddyDataManager.h"
#include "CallbackTable.h"
#include "ChatDialogManager.h"
#include "ConfirmDialog.h"
#include "DataManager.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "PlayerDialogs.h"
#include "QorvLanguage.h"
#include "FriendSenders.h"
#include "SeptSenders.h"
#include "SeptDataManager.h"
#include "SeptMarkers.h"
#include "SeptMemberInfo.h"
#include "cocoa/CCString.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCCustomUtils.h"

#include <string>

using namespace engine;

namespace {

const unsigned kThatIsYouText = 40026;
const unsigned kAlreadyFriendText = 28009;
const unsigned kFriendRequestText = 16001;
const unsigned kKickConfirmText = 41043;
const int kRequestTimeout = 15;
const char* kAddFriendImage = "sept_operation_btn_add_friend.png";
const char* kChatImage = "sept_operation_btn_chat.png";
const char* kKickFrame = "sept_operation_btn_kick_member.png";
const char* kKickDisabledFrame = "sept_operation_btn_kick_member_disable.png";
const char* kSheet = "ui_sept_appoint.plist";

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

void showLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

}  // namespace

SeptRightDialog::~SeptRightDialog() { CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet); }

SeptRightDialog::SeptRightDialog()
    : LayoutOwner("SeptRightDialog",
                  {{"m_pAddFriendBtn", &m_pAddFriendBtn},
                   {"m_pSpriteAddFriend", &m_pSpriteAddFriend},
                   {"m_pChatBtn", &m_pChatBtn},
                   {"m_pSpriteChat", &m_pSpriteChat},
                   {"m_pKickMemberBtn", &m_pKickMemberBtn},
                   {"m_pSpriteKickMember", &m_pSpriteKickMember}},
                  {{"onClickCloseBtn", &SeptRightDialog::onClickCloseBtn},
                   {"onClickAddFriendBtn", &SeptRightDialog::onClickAddFriendBtn},
                   {"onClickChatBtn", &SeptRightDialog::onClickChatBtn},
                   {"onClickKickMemberBtn", &SeptRightDialog::onClickKickMemberBtn},
                   {"onClickLeaveBtn", &SeptRightDialog::onClickLeaveBtn}}) {}

void SeptRightDialog::onEnter() {
    CCDialog::onEnter();
    refreshButtons();
}

void SeptRightDialog::setMember(const SeptMemberInfo* member) { m_nMemberId = member ? member->getId() : 0; }

SeptMemberInfo* SeptRightDialog::member() const { return SeptDataManager::getInstance()->findMemberById(m_nMemberId); }

bool SeptRightDialog::mayKick(int rights, int ownPosition, int memberPosition) {
    return (rights & kKickRight) != 0 && SeptDataManager::comparePositions(ownPosition, memberPosition) == 1;
}

void SeptRightDialog::refreshButtons() {
    m_pAddFriendBtn->setEnabled(true);
    m_pChatBtn->setEnabled(true);
    m_pSpriteAddFriend->initWithFile(kAddFriendImage);
    m_pSpriteChat->initWithFile(kChatImage);
    SeptDataManager* septs = SeptDataManager::getInstance();
    const int own = septs->getMemberPositionById(int(DataManager::getInstance()->getRoleInfo().id));
    const SeptMemberInfo* shown = member();
    const bool kick = shown && mayKick(septs->getMyPositionRights(), own, shown->getPosition());
    m_pKickMemberBtn->setEnabled(kick);
    if (CCSpriteFrame* frame =
            CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kick ? kKickFrame : kKickDisabledFrame))
        m_pSpriteKickMember->setDisplayFrame(frame);
}

void SeptRightDialog::onClickAddFriendBtn(CCObject*) {
    const SeptMemberInfo* shown = member();
    if (!shown) return;
    if (uint32_t(shown->getId()) == DataManager::getInstance()->getRoleInfo().id)
        return showMessageTips(text(kThatIsYouText).c_str());
    if (BuddyDataManager::getInstance()->hasFriend(shown->getId()))
        return showMessageTips(text(kAlreadyFriendText).c_str());
    FriendSenders::sendRequestAddFriend(uint32_t(shown->getId()), text(kFriendRequestText));
    showLoading();
    close();
}

// The private conversation with the member, over the chat window; this dialog goes.
void SeptRightDialog::onClickChatBtn(CCObject*) {
    const SeptMemberInfo* shown = member();
    if (!shown) return;
    ChatDialogManager::getInstance()->showPrivateChatDialog(CCString::create(shown->getName()));
    close();
}

// The message dialog opens over this one, which stays; it sends the message itself.
void SeptRightDialog::onClickLeaveBtn(CCObject*) {
    if (const SeptMemberInfo* shown = member())
        PlayerDialogs::open(PlayerDialogs::Kind::LeaveMessage, uint32_t(shown->getId()));
}

void SeptRightDialog::onClickKickMemberBtn(CCObject*) {
    const SeptMemberInfo* shown = member();
    if (!shown) return;
    std::string message = text(kKickConfirmText);
    replaceSeptMarker(message, 1, shown->getName());
    ConfirmDialog::show(ConfirmDialog::kModeOkCancel, message.c_str(), this,
                        menu_selector(SeptRightDialog::onConfirmKick), nullptr);
}

void SeptRightDialog::onConfirmKick(CCObject*) {
    const SeptMemberInfo* shown = member();
    if (!shown) return;
    SeptSenders::sendDeleteMember(uint32_t(shown->getId()));
    showLoading();
    close();
}
