#include "TopRankItem.h"

#include "RankAvatar.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBMemberBinding.h"

#include <string>

using namespace engine;

namespace {

const char* const kOwner = "TopRankItem";

}  // namespace

TopRankItem::~TopRankItem() {
    CC_SAFE_RELEASE(m_pLabelName);
    CC_SAFE_RELEASE(m_pLabelRank);
    CC_SAFE_RELEASE(m_pLabelLevel);
    CC_SAFE_RELEASE(m_pAvatarHead);
    CC_SAFE_RELEASE(m_pSpriteRank);
}

bool TopRankItem::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (target != this || !memberName) return false;
    const std::string name = memberName;
    if (name == "m_pLabelName") return bindCCBMember(m_pLabelName, node, kOwner, memberName);
    if (name == "m_pLabelRank") return bindCCBMember(m_pLabelRank, node, kOwner, memberName);
    if (name == "m_pLabelLevel") return bindCCBMember(m_pLabelLevel, node, kOwner, memberName);
    if (name == "m_pAvatarHead") return bindCCBMember(m_pAvatarHead, node, kOwner, memberName);
    if (name == "m_pSpriteRank") return bindCCBMember(m_pSpriteRank, node, kOwner, memberName);
    return false;
}

bool TopRankItem::hasMembers() const {
    return m_pLabelName && m_pLabelRank && m_pLabelLevel && m_pAvatarHead && m_pSpriteRank;
}

void TopRankItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    m_index = index;
    refresh();
}

void TopRankItem::setHeadIcon(int heroId) { RankAvatar::show(m_pAvatarHead, m_pImageLoader, heroId); }

void TopRankItem::showEntry(const std::string& name, int level, int heroId, int rank) {
    m_pLabelName->setString(name.c_str());
    m_pLabelLevel->setString(("LV " + std::to_string(level)).c_str());
    setHeadIcon(heroId);
    RankAvatar::showBadge(m_pSpriteRank, m_pImageLoader, rank);
}
