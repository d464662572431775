#include "SearchFriendCell.h"

#include "BuddyDataManager.h"
#include "BuddyInfo.h"
#include "MakeFriendDialog.h"
#include "QorvLanguage.h"
#include "RankAvatar.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCBOwner.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;

namespace {

const char* const kOwner = "SearchFriendCell";
const char* const kRefreshButton = "m_pBtnRefresh";

}  // namespace

SearchFriendCell* SearchFriendCell::createWithCCBI(const char* file) {
    SearchFriendCell* cell = new SearchFriendCell();
    if (!cell->initWithCCBI(file)) {
        CCLog("SearchFriendCell: %s cannot be read", file);
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

SearchFriendCell::~SearchFriendCell() { releaseMembers(); }

void SearchFriendCell::releaseMembers() {
    CC_SAFE_RELEASE_NULL(m_pLabelLevel);
    CC_SAFE_RELEASE_NULL(m_pLabelName);
    CC_SAFE_RELEASE_NULL(m_pLabelAttack);
    CC_SAFE_RELEASE_NULL(m_pLabelDefence);
    CC_SAFE_RELEASE_NULL(m_pMakeFriendBtn);
    CC_SAFE_RELEASE_NULL(m_pLeaveMessageBtn);
    CC_SAFE_RELEASE_NULL(m_pAvatarHead);
}

bool SearchFriendCell::hasPlayerMembers() const {
    return m_pLabelLevel && m_pLabelName && m_pLabelAttack && m_pLabelDefence && m_pMakeFriendBtn &&
           m_pLeaveMessageBtn && m_pAvatarHead;
}

bool SearchFriendCell::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (target != this || !memberName) return false;
    const std::string name = memberName;
    if (name == "m_pLabelName") return bindCCBMember(m_pLabelName, node, kOwner, memberName);
    if (name == "m_pLabelLevel") return bindCCBMember(m_pLabelLevel, node, kOwner, memberName);
    if (name == "m_pLabelAttack") return bindCCBMember(m_pLabelAttack, node, kOwner, memberName);
    if (name == "m_pLabelDefence") return bindCCBMember(m_pLabelDefence, node, kOwner, memberName);
    if (name == "m_pLeaveMessageBtn") return bindCCBMember(m_pLeaveMessageBtn, node, kOwner, memberName);
    if (name == "m_pMakeFriendBtn") return bindCCBMember(m_pMakeFriendBtn, node, kOwner, memberName);
    if (name == "m_pAvatarHead") return bindCCBMember(m_pAvatarHead, node, kOwner, memberName);
    return false;
}

SEL_MenuHandler SearchFriendCell::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && name && std::string(name) == "onClickMakeFriendBtn")
        return menu_selector(SearchFriendCell::onClickMakeFriendBtn);
    return nullptr;
}

// Every row but the last shows a player; the last is the refresh row.
void SearchFriendCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    m_index = index;
    m_refreshRow = !table || index + 1 >= table->m_uRowCount;
    releaseMembers();
    if (!m_refreshRow) {
        loadCCBI(playerLayoutFile());
        if (!hasPlayerMembers()) return CCLog("SearchFriendCell: %s lacks a member", playerLayoutFile());
        setBuddyInfo(BuddyDataManager::getInstance()->getSearchResultAt(index).get());
        return;
    }
    loadCCBI(refreshLayoutFile());
    if (CCMenuItem* refresh = dynamic_cast<CCMenuItem*>(getCCBOwner()->getMemberVariable(kRefreshButton)))
        refresh->setTarget(this, menu_selector(SearchFriendCell::onClickRefreshBtn));
}

void SearchFriendCell::setBuddyInfo(const BuddyInfo* buddy) {
    m_pLeaveMessageBtn->setVisible(false);
    m_pMakeFriendBtn->setVisible(true);
    if (!buddy) return;
    m_roleId = uint32_t(buddy->getId());
    m_pLabelLevel->setString(("LV " + std::to_string(buddy->getLevel())).c_str());
    m_pLabelName->setString(buddy->getName().c_str());
    m_pLabelAttack->setString(
        (std::to_string(buddy->getMinAttack()) + "-" + std::to_string(buddy->getMaxAttack())).c_str());
    m_pLabelDefence->setString("?");
    m_pLeaveMessageBtn->setTag(int(m_roleId));
    m_pMakeFriendBtn->setTag(int(m_roleId));
    RankAvatar::show(m_pAvatarHead, m_pImageLoader, buddy->getFirstHeroInfoId(), RankAvatar::kNoFallback);
}

void SearchFriendCell::onClickMakeFriendBtn(CCObject*) {
    MakeFriendDialog::open(m_roleId, QorvLanguage::getInstance()->getText(kRequestText));
}

void SearchFriendCell::onClickRefreshBtn(CCObject*) { BuddyDataManager::getInstance()->requestSearchList(); }
