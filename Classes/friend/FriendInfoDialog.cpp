#include "FriendInfoDialog.h"

#include "CallbackTable.h"
#include "BuddyInfo.h"
#include "ChatDialogManager.h"
#include "ConfirmDialog.h"
#include "FriendLineupDialog.h"
#include "LeaveMessageDialog.h"
#include "QorvLanguage.h"
#include "RankAvatar.h"
#include "FriendSenders.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"

using namespace engine;

namespace {

std::string range(int low, int high) { return std::to_string(low) + "-" + std::to_string(high); }

}  // namespace

FriendInfoDialog::FriendInfoDialog()
    : LayoutOwner("FriendInfoDialog",
                  {{"m_pLabelName", &m_pLabelName},
                   {"m_pLabelLevel", &m_pLabelLevel},
                   {"m_pLabelAttack", &m_pLabelAttack},
                   {"m_pLabelDefence", &m_pLabelDefence},
                   {"m_pLabelUnion", &m_pLabelUnion},
                   {"m_pHead", &m_pHead}},
                  {{"onClickWatchLineupBtn", &FriendInfoDialog::onClickWatchLineupBtn},
                   {"onClickDeleteFriendBtn", &FriendInfoDialog::onClickDeleteFriendBtn},
                   {"onClickPrivateChatBtn", &FriendInfoDialog::onClickPrivateChatBtn},
                   {"onClickLeaveMessageBtn", &FriendInfoDialog::onClickLeaveMessageBtn},
                   {"onClickCloseBtn", &FriendInfoDialog::onClickCloseBtn}}) {}

FriendInfoDialog* FriendInfoDialog::open(const BuddyInfo* buddy) {
    FriendInfoDialog* dialog = createWithCCBI(layoutFile());
    if (!dialog || !dialog->initView()) return nullptr;
    dialog->setBuddyInfo(buddy);
    dialog->show();
    return dialog;
}

std::string FriendInfoDialog::deleteQuestion(const std::string& text, const std::string& name) {
    static const std::string kMark = "#1#";
    std::string question = text;
    const size_t at = question.find(kMark);
    if (at != std::string::npos) question.replace(at, kMark.size(), name);
    return question;
}

void FriendInfoDialog::setBuddyInfo(const BuddyInfo* buddy) {
    if (!buddy) return;
    m_friendId = uint32_t(buddy->getId());
    m_friendName = buddy->getName();
    m_pLabelLevel->setString(std::to_string(buddy->getLevel()).c_str());
    m_pLabelName->setString(m_friendName.c_str());
    m_pLabelAttack->setString(range(buddy->getMinAttack(), buddy->getMaxAttack()).c_str());
    m_pLabelDefence->setString(range(buddy->getMinDefense(), buddy->getMaxDefense()).c_str());
    RankAvatar::show(m_pHead, &m_imageLoader, buddy->getFirstHeroInfoId(), RankAvatar::kNoFallback);
    m_pLabelUnion->setString(buddy->getSeptName().c_str());
}

void FriendInfoDialog::onClickWatchLineupBtn(CCObject*) { FriendLineupDialog::openForFriend(m_friendId); }

void FriendInfoDialog::onClickDeleteFriendBtn(CCObject*) {
    const std::string question =
        deleteQuestion(QorvLanguage::getInstance()->getText(kDeleteQuestionText), m_friendName);
    ConfirmDialog::show(ConfirmDialog::kModeOkCancel, question.c_str(), this,
                        menu_selector(FriendInfoDialog::onConfirmDelete), nullptr);
}

void FriendInfoDialog::onConfirmDelete(CCObject*) {
    FriendSenders::sendRequestDeleteFriend(m_friendId);
    close();
}

void FriendInfoDialog::onClickPrivateChatBtn(CCObject*) {
    ChatDialogManager::getInstance()->showPrivateChatDialog(CCString::create(m_friendName));
}

void FriendInfoDialog::onClickLeaveMessageBtn(CCObject*) { LeaveMessageDialog::openOverPage(m_friendId); }

void FriendInfoDialog::onClickCloseBtn(CCObject*) { close(); }
