#include "FriendTableViewCell.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "BuddyDataManager.h"
#include "BuddyInfo.h"
#include "FriendInfoDialog.h"
#include "NotificationIds.h"
#include "platform/CCLog.h"
#include "tools/CCBLoading.h"

#include <string>

using namespace engine;

namespace {

const char* const kOwner = "FriendTableViewCell";

}  // namespace

FriendTableViewCell* FriendTableViewCell::create() {
    FriendTableViewCell* cell = new FriendTableViewCell();
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

FriendTableViewCell::FriendTableViewCell()
    : LayoutOwner(kOwner, {}, {{"onClickLeaveMessageBtn", &FriendTableViewCell::onClickLeaveMessageBtn}}) {
    members().add(m_row.members());
}

bool FriendTableViewCell::init() {
    if (!CCNode::init()) return false;
    m_pRootNode = createNodeFromCCBI(layoutFile(), this);
    if (!m_pRootNode || !members().allBound(layoutFile())) {
        CCLogError("FriendTableViewCell: %s cannot be read or lacks a member", layoutFile());
        return false;
    }
    addChild(m_pRootNode);
    // The row's touches and taps are measured against its size.
    setContentSize(m_pRootNode->getContentSize());
    m_row.makeFriendButton()->setVisible(false);
    m_row.leaveMessageButton()->setVisible(true);
    return true;
}

CCSize FriendTableViewCell::getLayoutSize() const { return m_pRootNode->getContentSize(); }

void FriendTableViewCell::setBuddyInfo(const BuddyInfo* buddy) {
    if (!buddy) return;
    m_friendId = uint32_t(buddy->getId());
    m_row.show(*buddy, true, m_pImageLoader);
}

void FriendTableViewCell::onClickLeaveMessageBtn(CCObject*) {
    m_buttonTouched = true;
    FriendInfoDialog::open(BuddyDataManager::getInstance()->findBuddyById(int(m_friendId)).get());
}

NotificationHandlers<FriendTableViewCell> FriendTableViewCell::notifications() {
    return {on<kLeaveMessageClosed>(&FriendTableViewCell::onLeaveMessageClosed)};
}

void FriendTableViewCell::onLeaveMessageClosed() { m_buttonTouched = false; }
