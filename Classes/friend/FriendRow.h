#pragma once

#include "PageMember.h"

#include <vector>

class BuddyInfo;
class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// The members of the player row layout that the friend list and the friend search share: head
// icon, level, name, attack and defence, and the make-friend and leave-message buttons; bound
// and retained by the row that loads the layout, filled from a player.
class FriendRow {
public:
    static const char* layoutFile() { return "ui_ccb/friendlistcell.ccbi"; }

    FriendRow() = default;
    FriendRow(const FriendRow&) = delete;
    FriendRow& operator=(const FriendRow&) = delete;

    // The rows of the member table of the row that loads the layout: it binds and holds the nodes.
    std::vector<PageMember> members();
    // Level "LV n", name, the attack range "low-high", the defence range (or "?" when it is not
    // known) and the head icon.
    void show(const BuddyInfo& player, bool defenceKnown, CCAsynImageLoader* loader);

    engine::CCMenuItem* makeFriendButton() const { return m_pMakeFriendBtn; }
    engine::CCMenuItem* leaveMessageButton() const { return m_pLeaveMessageBtn; }

private:
    engine::CCSprite* m_pAvatarHead = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelAttack = nullptr;
    engine::CCLabelTTF* m_pLabelDefence = nullptr;
    engine::CCMenuItem* m_pMakeFriendBtn = nullptr;
    engine::CCMenuItem* m_pLeaveMessageBtn = nullptr;
};
