#include "SeptDamageRankItem.h"

#include "BossBattleSort.h"
#include "CallbackTable.h"
#include "DataManager.h"
#include "LoadingPage.h"
#include "PlayerDialogs.h"
#include "SeptAvatar.h"
#include "SeptBattleRankBadge.h"
#include "SeptBossBattleDataManager.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCDialogStack.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace {

const char* kKillerFrame = "sept_boss_battle_last_kill_title.png";
const char* kTopFrames[] = {"sept_boss_battle_rank_top1.png", "sept_boss_battle_rank_top2.png",
                            "sept_boss_battle_rank_top3.png"};
const char* kSuffixFrame = "sept_boss_rank_th.png";
const int kRequestTimeout = 15;

}  // namespace

const char* SeptDamageRankItem::placeFrame(uint32_t lastKiller, uint32_t rank) {
    if (lastKiller == 1) return kKillerFrame;
    if (rank >= 1 && rank <= 3) return kTopFrames[rank - 1];
    return "";
}

SeptDamageRankItem::SeptDamageRankItem()
    : LayoutOwner("SeptDamageRankItem",
                  {{"m_pLabelName", &m_pLabelName},
                   {"m_pSpriteRank", &m_pSpriteRank},
                   {"m_pSpriteAvatar", &m_pSpriteAvatar},
                   {"m_pLabelDamage", &m_pLabelDamage},
                   {"m_pLabelAttack", &m_pLabelAttack},
                   {"m_pLineupBtn", &m_pLineupBtn},
                   {"m_pMenu", &m_pMenu}},
                  {{"onClickLineupBtn", &SeptDamageRankItem::onClickLineupBtn}}) {}

void SeptDamageRankItem::onClickLineupBtn(CCObject*) {
    if (!PlayerDialogs::open(PlayerDialogs::Kind::RankedLineup, m_entryId)) return;
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

const BossBattleSort* SeptDamageRankItem::entryAt(unsigned int index) const {
    return SeptBossBattleDataManager::getInstance()->getFinalRanking(index);
}

void SeptDamageRankItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    if (const BossBattleSort* entry = entryAt(index)) showEntry(*entry);
}

void SeptDamageRankItem::showEntry(const BossBattleSort& entry) {
    m_entryId = entry.getId();
    m_pMenu->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority);
    char line[160];
    std::snprintf(line, sizeof line, "%s  LV %u", entry.getName().c_str(), entry.getLevel());
    m_pLabelName->setString(line);
    std::snprintf(line, sizeof line, "%u-%u", entry.getMinAttack(), entry.getMaxAttack());
    m_pLabelAttack->setString(line);
    m_pLabelDamage->setString(std::to_string(entry.getDamage()).c_str());
    const std::string frameName = placeFrame(entry.getLastKiller(), entry.getRank());
    if (frameName.empty()) {
        showSeptBattleRankBadge(m_pSpriteRank, m_pRankNode, int(entry.getRank()), kSuffixFrame);
    } else {
        m_pSpriteRank->setVisible(true);
        if (m_pRankNode) m_pRankNode->setVisible(false);
        if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str()))
            m_pSpriteRank->setDisplayFrame(frame);
    }
    showAvatar(entry.getPreviewKnight().getKnightInfoId());
    m_pLineupBtn->setVisible(m_entryId != DataManager::getInstance()->getRoleInfo().id);
}

void SeptDamageRankItem::showAvatar(int heroId) { showSeptHeroAvatar(m_pSpriteAvatar, m_pImageLoader, heroId); }
