#include "FriendTableViewCell.h"

#include "BuddyDataManager.h"
#include "BuddyInfo.h"
#include "FriendInfoDialog.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "RankAvatar.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"

#include <string>

using namespace engine;

namespace {

const char* const kOwner = "FriendTableViewCell";

std::string range(int low, int high) { return std::to_string(low) + "-" + std::to_string(high); }

}  // namespace

FriendTableViewCell* FriendTableViewCell::create() {
    FriendTableViewCell* cell = new FriendTableViewCell();
    NotificationManager::getInstance()->addObserver(cell);
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

FriendTableViewCell::~FriendTableViewCell() {
    NotificationManager::getInstance()->removeObserver(this);
    CC_SAFE_RELEASE(m_pAvatarHead);
    CC_SAFE_RELEASE(m_pLabelLevel);
    CC_SAFE_RELEASE(m_pLabelName);
    CC_SAFE_RELEASE(m_pLabelAttack);
    CC_SAFE_RELEASE(m_pLabelDefence);
    CC_SAFE_RELEASE(m_pMakeFriendBtn);
    CC_SAFE_RELEASE(m_pLeaveMessageBtn);
}

bool FriendTableViewCell::init() {
    if (!CCNode::init()) return false;
    m_pRootNode = createNodeFromCCBI(layoutFile(), this);
    if (!m_pRootNode || !m_pAvatarHead || !m_pLabelLevel || !m_pLabelName || !m_pLabelAttack || !m_pLabelDefence ||
        !m_pMakeFriendBtn || !m_pLeaveMessageBtn) {
        CCLog("FriendTableViewCell: %s cannot be read or lacks a member", layoutFile());
        return false;
    }
    addChild(m_pRootNode);
    // The row's touches and taps are measured against its size.
    setContentSize(m_pRootNode->getContentSize());
    m_pMakeFriendBtn->setVisible(false);
    m_pLeaveMessageBtn->setVisible(true);
    return true;
}

CCSize FriendTableViewCell::getLayoutSize() const { return m_pRootNode->getContentSize(); }

bool FriendTableViewCell::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (target != this || !memberName) return false;
    const std::string name = memberName;
    if (name == "m_pLabelName") return bindCCBMember(m_pLabelName, node, kOwner, memberName);
    if (name == "m_pLabelLevel") return bindCCBMember(m_pLabelLevel, node, kOwner, memberName);
    if (name == "m_pLabelAttack") return bindCCBMember(m_pLabelAttack, node, kOwner, memberName);
    if (name == "m_pLabelDefence") return bindCCBMember(m_pLabelDefence, node, kOwner, memberName);
    if (name == "m_pMakeFriendBtn") return bindCCBMember(m_pMakeFriendBtn, node, kOwner, memberName);
    if (name == "m_pLeaveMessageBtn") return bindCCBMember(m_pLeaveMessageBtn, node, kOwner, memberName);
    if (name == "m_pAvatarHead") return bindCCBMember(m_pAvatarHead, node, kOwner, memberName);
    return false;
}

SEL_MenuHandler FriendTableViewCell::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && name && std::string(name) == "onClickLeaveMessageBtn")
        return menu_selector(FriendTableViewCell::onClickLeaveMessageBtn);
    return nullptr;
}

void FriendTableViewCell::setBuddyInfo(const BuddyInfo* buddy) {
    if (!buddy) return;
    m_friendId = uint32_t(buddy->getId());
    m_pLabelLevel->setString(("LV " + std::to_string(buddy->getLevel())).c_str());
    m_pLabelName->setString(buddy->getName().c_str());
    m_pLabelAttack->setString(range(buddy->getMinAttack(), buddy->getMaxAttack()).c_str());
    m_pLabelDefence->setString(range(buddy->getMinDefense(), buddy->getMaxDefense()).c_str());
    RankAvatar::show(m_pAvatarHead, m_pImageLoader, buddy->getFirstHeroInfoId(), RankAvatar::kNoFallback);
}

void FriendTableViewCell::onClickLeaveMessageBtn(CCObject*) {
    m_buttonTouched = true;
    FriendInfoDialog::open(BuddyDataManager::getInstance()->findBuddyById(int(m_friendId)).get());
}

void FriendTableViewCell::onNotification(NotificationMsg* message) {
    if (message->id == kLeaveMessageClosed) m_buttonTouched = false;
}
