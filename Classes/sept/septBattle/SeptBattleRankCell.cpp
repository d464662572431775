#include "SeptBattleRankCell.h"

#include "SeptBattleDataManager.h"
#include "SeptBattleRankBadge.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBMemberBinding.h"

#include <string>

using namespace engine;

namespace {

const char* kSuffixFrame = "beauty_rank_th.png";

}  // namespace

SeptBattleRankCell* SeptBattleRankCell::createWithCCBI(const char* file) {
    SeptBattleRankCell* cell = new SeptBattleRankCell();
    if (!cell->initWithCCBI(file) || !cell->m_pLabelName || !cell->m_pLabelLevel || !cell->m_pLabelScore ||
        !cell->m_pSpriteRank || !cell->m_pSpriteBG) {
        CCLog("SeptBattleRankCell: %s cannot be read or lacks a member", file);
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

SeptBattleRankCell::~SeptBattleRankCell() {
    for (CCObject* member :
         std::initializer_list<CCObject*>{m_pLabelName, m_pLabelLevel, m_pLabelScore, m_pSpriteRank, m_pSpriteBG}) {
        CC_SAFE_RELEASE(member);
    }
}

bool SeptBattleRankCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    const char* owner = "SeptBattleRankCell";
    if (member == "m_pLabelName") return bindCCBMember(m_pLabelName, node, owner, name);
    if (member == "m_pLabelLevel") return bindCCBMember(m_pLabelLevel, node, owner, name);
    if (member == "m_pLabelScore") return bindCCBMember(m_pLabelScore, node, owner, name);
    if (member == "m_pSpriteRank") return bindCCBMember(m_pSpriteRank, node, owner, name);
    if (member == "m_pSpriteBG") return bindCCBMember(m_pSpriteBG, node, owner, name);
    return false;
}

void SeptBattleRankCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    m_pSpriteBG->setVisible(index % 2 == 0);
    if (const SeptBattleRankInfo* row = SeptBattleDataManager::getInstance()->getRankInfoAt(index)) showRankInfo(*row);
}

void SeptBattleRankCell::showRankInfo(const SeptBattleRankInfo& row) {
    m_pLabelName->setString(row.getName().c_str());
    m_pLabelLevel->setString(std::to_string(row.getLevel()).c_str());
    m_pLabelScore->setString(std::to_string(row.getScore()).c_str());
    showSeptBattleRankBadge(m_pSpriteRank, m_pRankNumber, int(row.getRank()), kSuffixFrame);
}
