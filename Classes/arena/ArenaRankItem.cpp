#include "ArenaRankItem.h"

#include "ArenaDataManager.h"
#include "ArenaRoleInfo.h"
#include "CallbackTable.h"
#include "QorvLanguage.h"
#include "RankAvatar.h"
#include "PlayerDialogs.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"

#include <string>

using namespace engine;

namespace {

const unsigned kRankText = 17004;

}  // namespace

ArenaRankItem::ArenaRankItem()
    : LayoutOwner("ArenaRankItem",
                  {{"m_pLabelName", &m_pLabelName},
                   {"m_pLabelRank", &m_pLabelRank},
                   {"m_pLabelLevel", &m_pLabelLevel},
                   {"m_pLabelAttack", &m_pLabelAttack},
                   {"m_pLabelDefence", &m_pLabelDefence},
                   {"m_pAvatarHead", &m_pAvatarHead},
                   {"m_pSpriteRank", &m_pSpriteRank}},
                  {{"onClickLineupBtn", &ArenaRankItem::onClickLineupBtn}}) {}

void ArenaRankItem::onClickLineupBtn(CCObject*) { PlayerDialogs::open(PlayerDialogs::Kind::RankedLineup, m_roleId); }

void ArenaRankItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    const std::vector<ArenaRoleInfo>* ranking = ArenaDataManager::getInstance()->getRankingList();
    if (index < ranking->size()) fill((*ranking)[index]);
}

void ArenaRankItem::fill(const ArenaRoleInfo& entry) {
    m_roleId = uint32_t(entry.getId());
    m_pLabelName->setString(entry.getName().c_str());
    m_pLabelLevel->setString(("LV " + std::to_string(entry.getLevel())).c_str());
    const std::string rank = std::to_string(entry.getRank());
    m_pLabelRank->setString(QorvLanguage::getInstance()->getTextWithStrings(kRankText, {rank.c_str()}).c_str());
    m_pLabelAttack->setString(
        (std::to_string(entry.getMinAttack()) + "-" + std::to_string(entry.getMaxAttack())).c_str());
    m_pLabelDefence->setString("?");
    showAvatar(int(entry.getFirstHeroInfoId()));
    RankAvatar::showBadge(m_pSpriteRank, m_pImageLoader, entry.getRank());
}

void ArenaRankItem::showAvatar(int heroId) { RankAvatar::show(m_pAvatarHead, m_pImageLoader, heroId); }
