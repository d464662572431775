#include "FriendRow.h"

#include "BuddyInfo.h"
#include "RankAvatar.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBMemberBinding.h"

#include <string>

using namespace engine;

namespace {

std::string range(int low, int high) { return std::to_string(low) + "-" + std::to_string(high); }

}  // namespace

bool FriendRow::bind(const char* owner, const char* name, CCNode* node) {
    const std::string member = name;
    if (member == "m_pLabelName") return bindCCBMember(m_pLabelName, node, owner, name);
    if (member == "m_pLabelLevel") return bindCCBMember(m_pLabelLevel, node, owner, name);
    if (member == "m_pLabelAttack") return bindCCBMember(m_pLabelAttack, node, owner, name);
    if (member == "m_pLabelDefence") return bindCCBMember(m_pLabelDefence, node, owner, name);
    if (member == "m_pMakeFriendBtn") return bindCCBMember(m_pMakeFriendBtn, node, owner, name);
    if (member == "m_pLeaveMessageBtn") return bindCCBMember(m_pLeaveMessageBtn, node, owner, name);
    if (member == "m_pAvatarHead") return bindCCBMember(m_pAvatarHead, node, owner, name);
    return false;
}

bool FriendRow::isComplete() const {
    return m_pAvatarHead && m_pLabelLevel && m_pLabelName && m_pLabelAttack && m_pLabelDefence && m_pMakeFriendBtn &&
           m_pLeaveMessageBtn;
}

void FriendRow::release() {
    CC_SAFE_RELEASE_NULL(m_pAvatarHead);
    CC_SAFE_RELEASE_NULL(m_pLabelLevel);
    CC_SAFE_RELEASE_NULL(m_pLabelName);
    CC_SAFE_RELEASE_NULL(m_pLabelAttack);
    CC_SAFE_RELEASE_NULL(m_pLabelDefence);
    CC_SAFE_RELEASE_NULL(m_pMakeFriendBtn);
    CC_SAFE_RELEASE_NULL(m_pLeaveMessageBtn);
}

void FriendRow::show(const BuddyInfo& player, bool defenceKnown, CCAsynImageLoader* loader) {
    m_pLabelLevel->setString(("LV " + std::to_string(player.getLevel())).c_str());
    m_pLabelName->setString(player.getName().c_str());
    m_pLabelAttack->setString(range(player.getMinAttack(), player.getMaxAttack()).c_str());
    m_pLabelDefence->setString(defenceKnown ? range(player.getMinDefense(), player.getMaxDefense()).c_str() : "?");
    RankAvatar::show(m_pAvatarHead, loader, player.getFirstHeroInfoId(), RankAvatar::kNoFallback);
}
