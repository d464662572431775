#pragma once

#include <cstdint>
#include <string>

#include "LayoutOwner.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

class BuddyInfo;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// A friend's information: name, level, attack and defence ranges, clan and head icon, with the
// buttons that watch the friend's line-up, delete the friend after a question, start a private
// chat, leave a message and close. It keeps the friend's id and name, so a list replaced while it
// is open leaves it sound.
class FriendInfoDialog : public LayoutOwner<FriendInfoDialog, CCDialog> {
public:
    FriendInfoDialog();
    static const char* layoutFile() { return "ui_ccb/friend_simple_info.ccbi"; }
    static const int kDeleteQuestionText = 16004;

    // The dialog made, set up and given the friend, added over the running page; null on failure.
    static FriendInfoDialog* open(const BuddyInfo* buddy);
    // Language text 16004 with the first "#1#" replaced by the name.
    static std::string deleteQuestion(const std::string& text, const std::string& name);

    bool initView() { return true; }
    // Nothing for null.
    void setBuddyInfo(const BuddyInfo* buddy);

    uint32_t getFriendId() const { return m_friendId; }

private:
    void onClickWatchLineupBtn(engine::CCObject* sender);
    void onClickDeleteFriendBtn(engine::CCObject* sender);
    void onClickPrivateChatBtn(engine::CCObject* sender);
    void onClickLeaveMessageBtn(engine::CCObject* sender);
    void onClickCloseBtn(engine::CCObject* sender);
    void onConfirmDelete(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCLabelTTF* m_pLabelAttack = nullptr;
    engine::CCLabelTTF* m_pLabelDefence = nullptr;
    engine::CCLabelTTF* m_pLabelUnion = nullptr;
    engine::CCSprite* m_pHead = nullptr;
    uint32_t m_friendId = 0;
    std::string m_friendName;
    CCAsynImageLoader m_imageLoader;
};
