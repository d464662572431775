#include "FriendRow.h"

#include "BuddyInfo.h"
#include "RankAvatar.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"

#include <string>

using namespace engine;

namespace {

std::string range(int low, int high) { return std::to_string(low) + "-" + std::to_string(high); }

}  // namespace

std::vector<PageMember> FriendRow::members() {
    return {{"m_pLabelName", &m_pLabelName},         {"m_pLabelLevel", &m_pLabelLevel},
            {"m_pLabelAttack", &m_pLabelAttack},     {"m_pLabelDefence", &m_pLabelDefence},
            {"m_pMakeFriendBtn", &m_pMakeFriendBtn}, {"m_pLeaveMessageBtn", &m_pLeaveMessageBtn},
            {"m_pAvatarHead", &m_pAvatarHead}};
}

void FriendRow::show(const BuddyInfo& player, bool defenceKnown, CCAsynImageLoader* loader) {
    m_pLabelLevel->setString(("LV " + std::to_string(player.getLevel())).c_str());
    m_pLabelName->setString(player.getName().c_str());
    m_pLabelAttack->setString(range(player.getMinAttack(), player.getMaxAttack()).c_str());
    m_pLabelDefence->setString(defenceKnown ? range(player.getMinDefense(), player.getMaxDefense()).c_str() : "?");
    RankAvatar::show(m_pAvatarHead, loader, player.getFirstHeroInfoId(), RankAvatar::kNoFallback);
}
